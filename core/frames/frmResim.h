#pragma once
#include "FrameHost.h"
#include "PictureService.h"

#include <QLatin1StringView>

#include <QImage>
#include <QString>

#include <array>
#include <functional>
#include <memory>

namespace Ui {
class TfmResim;
}
class QAbstractButton;
class TPictureSlot;
class TWindowServices;

// The pictures of one record (up to five), over the record's frame: one
// shown large, the thumbnails below, a file chosen and turned before its
// upload, and the delete. A record footer opens it; an upload or a delete
// reaches this device's pictures table only through the synchronisation
// round that follows it (the service hands the change to every device).
//
// Opened while the record's frame is in edit mode (or as a sub-form's
// pictures), it leaves edit mode as it found it: back returns to that edit.
class TfmResim : public THostedFrame
{
    Q_OBJECT
public:
    TfmResim(TWindowServices &window, QWidget *parent);
    ~TfmResim() override;

    static constexpr int MaxPictures = 5;
    // What the open-file dialog offers.
    static constexpr QLatin1StringView FileFilter{"*.jpg *.JPG *.bmp *.BMP"};

    // How the frame was opened and what back does.
    struct TOpening
    {
        // The window is in edit mode already (the record is being edited, or
        // a sub-form lies over the tab's frame): opening and back leave it so.
        bool KeepsEditMode = false;
        // Runs on back (the footer rebuilds its thumbnails).
        std::function<void()> OnBack;
    };
    // The pictures of record kid of type tid; id "0" for none shown, else
    // the picture shown large.
    void Open(int tid, const QString &kid, const QString &id, TOpening opening);
    // The same with the opening kept (after an upload or a delete).
    void openform(int tid, const QString &kid, const QString &id);
    void resimGet(const QString &id);
    void DetayResim(const QString &kid);

    void btnTakePhotoClick();
    void btnImageRotatingClick();
    void btnCancelClick();
    void btnImageAddClick();
    void btnImageDeleteClick();
    void btnGeriClick();
    void ImgAdd5Click(TPictureSlot *slot);

    // The record type and id shown, the picture shown large ("0": none), the
    // chosen picture waiting for its upload.
    int RecordType() const { return m_tag; }
    qlonglong RecordId() const { return m_kid; }
    QString ShownPicture() const { return m_shown; }
    const QImage &ChosenPicture() const { return m_chosen; }
    TPictureSlot *Slot(int n) const { return m_slots.at(n); } // 0..4
    QAbstractButton *Button(const char *name) const;

private:
    void UploadDone(const TPictureService::TUploadResult &result);
    void DeleteDone(const QString &id, const TPictureService::TDeleteResult &result);
    void ShowChosen(bool chosen);
    void Refresh();

    std::unique_ptr<Ui::TfmResim> ui;
    TWindowServices &m_window;
    std::array<TPictureSlot *, MaxPictures> m_slots{};
    TOpening m_opening;
    int m_tag = 0;
    qlonglong m_kid = 0;
    QString m_shown = QStringLiteral("0");
    // 1 while fewer than five pictures are shown: another may be chosen.
    int m_takePhotoTag = 1;
    QImage m_chosen;
    // The window's caption before the frame was opened, back on leaving.
    QString m_caption;
};

// Makes the pictures frame the frame host's frame of its kind.
void RegisterPictureFrame(TFrameFactory &factory = ProgramFrames());
