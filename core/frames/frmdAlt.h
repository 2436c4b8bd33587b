#pragma once
#include <QSet>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TfmAlt;
}
class THostedFrame;
class TPictureSlot;
class TWindowServices;

// The record footer every record frame carries in its fmAlt placeholder
// (TRecordFrame fills it when the frame binds its record): once a record is
// loaded and the program is online it shows who created the record, up to
// five picture thumbnails with the add-picture image in the first free
// place (a click opens the pictures frame), and the delete button.
//
// Each frame has a footer of its own, so that what a footer does concerns
// its own record: the dependency count asks about that record (its frame's
// tab), a delete refreshes that frame (also a sub-form over another tab),
// and a download's completion rebuilds the footer only while it still shows
// the record that started it. Thumbnails the device lacks are downloaded
// once per opening of the record: an id tried since the record was opened
// is not asked for again until it is opened anew, so a picture the service
// cannot deliver never starts the download over and over.
class TfmAlt : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MaxPictures = 5;

    // owner: the record frame whose placeholder this footer fills.
    TfmAlt(TWindowServices &window, THostedFrame &owner, QWidget *placeholder);
    ~TfmAlt() override;

    // Whether the owner frame is in edit mode (its record changed, not
    // saved): the pictures frame then returns to that edit.
    std::function<bool()> OwnerEditing;

    // After the owner loaded a record: its record type, id, table and the
    // creating and last editing user.
    void Open(int formTag, const QString &id, const QString &table, const QString &uid, const QString &did);
    // Rebuilds the thumbnails of record id.
    void DetayResim(const QString &id);
    void btnSilClick();
    void ImgAdd1Click(TPictureSlot *slot);

    // The record shown last.
    int AltFormTag = 0;
    QString AltRecordId;
    QString AltTable;
    QString AltUID;
    QString AltDID;

    TPictureSlot *Slot(int n) const { return m_slots.at(n); } // 0..4
    QString CreatorText() const;
    bool PicturesShown() const;
    QWidget *DeleteButton() const;
    // Picture ids asked of the service since the record was opened.
    const QSet<QString> &TriedDownloads() const { return m_tried; }

private:
    bool Shows(int recordType, qlonglong recordId) const;

    std::unique_ptr<Ui::TfmAlt> ui;
    TWindowServices &m_window;
    THostedFrame &m_owner;
    QWidget *m_placeholder;
    std::array<TPictureSlot *, MaxPictures> m_slots{};
    QSet<QString> m_tried;
};
