#pragma once
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmBakim;
}
class QGraphicsEffect;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;

// The insurance policies of the cars (tab 5): which car, when the policy
// expires, a note and a status.
class TfmBakim : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 5;
    static constexpr int NoteLimit = 99;

    TfmBakim(TWindowServices &window, QWidget *parent);
    ~TfmBakim() override;

    // Status codes (DURUM); -1 is a hidden policy.
    enum TStatus { StatusDue = 0, StatusContinues = 1, StatusCompleted = 2, StatusDontFollow = 3 };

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
    void RefreshList() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The note stops taking characters once it is longer than the limit.
    bool edtNotlarKeyDown(const QKeyEvent &event) const;

    std::unique_ptr<Ui::TfmBakim> ui;
};
