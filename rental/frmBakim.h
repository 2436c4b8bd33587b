#pragma once
#include "PolicyRenewal.h"
#include "RecordFrame.h"

#include <memory>
#include <optional>

namespace Ui {
class TfmBakim;
}
class QGraphicsEffect;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;

// The insurance policies of the cars (tab 5): which car, when the policy
// expires, a note and a status. Saving a stored policy renews it for next
// year by its status (PolicyRenewal.h); the renewal goes to the server as
// an upload of its own once the policy's own upload has been written here,
// or at once when the save changed nothing.
class TfmBakim : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 5;
    static constexpr int NoteLimit = 99;

    TfmBakim(TWindowServices &window, QWidget *parent);
    ~TfmBakim() override;

    TSkinFMXEdit *edtAraba;
    TSkinFMXDateEdit *edtTarih;
    TSkinFMXMemo *edtNotlar;
    TSkinFMXComboBox *cbDurumu;
    QGraphicsEffect *efAraba;

    void Show() override;
    void Hide() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;
    void cEdit() override;
    void AfterUpdateUpload() override;

public slots:
    void edtArabaChangeTracking();
    void edtArabaClick();
    void cbDurumuChange();
    void edtTarihClosePicker();
    void edtNotlarChangeTracking();
    // Title := the prompt of the field entered.
    void edtEnter(QWidget *field);

protected:
    TRecordColumns Columns() override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The note stops taking characters once it is longer than the limit.
    bool edtNotlarKeyDown(const QKeyEvent &event) const;

    // What a save of a stored policy renews: the policy as it was saved.
    struct TRenewal
    {
        int Policy = 0;
        int Status = PolicyNoStatus;
        int Car = 0;
        QDate Expiry;
    };
    // Decides on the local database and stages the renewal's upload.
    void StageRenewal(const TRenewal &renewal);
    // The renewal waiting for the completion of the policy's own update.
    std::optional<TRenewal> m_renewal;

    std::unique_ptr<Ui::TfmBakim> ui;
};
