#pragma once
#include "FineQuery.h"
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmArabaCeza;
}
class QGraphicsEffect;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXTimeEdit;

// The traffic fines of the cars (tab 6): the moment of the offence, the car,
// the customer who had the car then, the amount and a note. As soon as a car
// and a moment are known the frame looks up the rental that held the car at
// that moment (TFineQuery::RenterAt) and takes its customer as the fine's,
// locking the customer field; when no rental held it, or the look-up could
// not be read, the field is open for the user's choice. The look-up runs
// again whenever the car, the date or the time changes, so that a corrected
// moment never keeps an earlier renter. The program writes no account entry
// for a fine: the database mirrors it in the customer's account.
class TfmArabaCeza : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 6;
    static constexpr int NoteLimit = 199;

    TfmArabaCeza(TWindowServices &window, QWidget *parent);
    ~TfmArabaCeza() override;

    TSkinFMXDateEdit *edtTarih;
    TSkinFMXTimeEdit *edtSaat;
    TSkinFMXEdit *edtAraba;
    TSkinFMXEdit *edtMusteri;
    TSkinFMXEdit *edtTutar;
    TSkinFMXMemo *edtNotlar;
    QGraphicsEffect *efAraba;
    QGraphicsEffect *efMusteri;
    QGraphicsEffect *efTutar;

    void Show() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;

    // The renter look-up: the car and the moment from the controls.
    void CezaGetir();
    // The moment of the offence as the controls show it (to the minute).
    QDateTime Moment() const;

public slots:
    void edtChangeTracking();
    void edtNotlarChangeTracking();
    void edtArabaClick();
    void edtMusteriClick();
    // The car or customer field left: edit mode when its id changed, then
    // the renter look-up.
    void edtArabaExit(QWidget *sender);
    void edtTarihClosePicker();
    void edtSaatChange();
    void edtEnter(QWidget *field);

protected:
    TRecordColumns Columns() override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The customer the look-up found, locked; or the field opened.
    void TakeRenter(const TRenter &renter);

    std::unique_ptr<Ui::TfmArabaCeza> ui;
    // The customer shown came from the look-up (not from the user or the
    // stored fine): a later look-up that finds nobody takes it away again.
    bool m_customerIsRenter = false;
};
