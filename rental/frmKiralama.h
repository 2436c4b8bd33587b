#pragma once
#include "MainList.h"
#include "RecordFrame.h"
#include "RentalAvailability.h"
#include "RentalLists.h"
#include "RentalPrice.h"

#include <QList>

#include <memory>

namespace Ui {
class TfmKiralama;
}
class QFrame;
class QGraphicsEffect;
class QLabel;
class TMainListView;
class TSkinFMXButton;
class TSkinFMXCheckBox;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXTimeEdit;

// The rental form (tab 1): who rents which car from when to when, at what
// daily price with which extras, where the car is handed over and taken
// back, the kilometres at both ends, the status and a note. Beside the
// record frame protocol it computes and shows the price after every change
// (RentalPrice.h), follows the status through hand-over and return
// (RentalStatus.h), checks the car's availability before a save
// (RentalAvailability.h), fills the rental tab's lists (RentalLists.h) and
// opens the customer, car, account entry and transfer as sub-forms.
class TfmKiralama : public TRentalFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 2;
    static constexpr int NoteLimit = 100;
    // The heights of the rows that open and close.
    static constexpr int FinalRowHeight = 35;
    static constexpr int ExtrasRowHeight = 50;
    static constexpr int StatementRowHeight = 32;
    static constexpr int StatementClearedHeight = 64;

    TfmKiralama(TWindowServices &window, QWidget *parent);
    ~TfmKiralama() override;

    // The controls (names of the layout).
    TSkinFMXDateEdit *edtTarih1, *edtTarih2, *edtTTarih;
    TSkinFMXTimeEdit *edtSaat1, *edtSaat2, *edtTSaat;
    TSkinFMXButton *btntarih1, *btnTarih2;
    TSkinFMXEdit *edtMusteri, *edtAraba, *cbVerilis, *cbTeslimyeri;
    TSkinFMXEdit *edtKira, *edtGunEk, *edtsigorta, *edtEkMasraf, *edtindirim, *edtKMV, *edtKM, *edtKMT;
    TSkinFMXCheckBox *cbNavigasyon, *cbkBebek, *cbEkSurucu, *cbEkMaliyet;
    TSkinFMXComboBox *cbDurumu;
    TSkinFMXMemo *edtNotlar;
    TSkinFMXButton *btnMEdit, *btnAEdit, *btnMusteriDetay, *btnArabaDetay, *btnEkMasraf, *btnTIdurum,
        *btnArtiEksi, *btnTransferEkle, *btnTrensferDetay;
    QLabel *edtTutar, *lbGun, *lbKM, *lbTarihSaat, *itemgDurum;
    QFrame *pnlT, *pnl5, *pnlO;
    TMainListView *CList;
    QGraphicsEffect *efAraba, *efmusteri, *efTarih, *efTTarih, *efDurum;

    void Show() override;
    void Hide() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void ArabaListe(TMainListModel &list) override;
    void NewForCar(int carId) override;
    void cNew() override;
    void cEdit() override;
    void FocusFirstField() override;

    // The price (Part of every change): days, allowance, the status
    // indicators and the formula.
    void TutarHasaplama();
    // The dates changed (a date edit, a one-day button, the status, the
    // picker, the main list): the planned return not before the start, the
    // final return following it, a new rental's daily price, the price.
    void edtTarihChange(QObject *sender);
    // A car was put into the car field from outside the form: its daily
    // price of the planned length's tier and its odometer.
    void edtArabaExit();
    // The return kilometres were left: the charge for the kilometres
    // beyond the allowance.
    void edtKMExit();
    // The status box changed: hand-over and return.
    void cbChange();
    // A click on an extra box (turned on or off by the click already).
    void ExtraClicked(TRentalExtra extra);
    // The rental's account statement in CList.
    void CariList(const QString &customerId);
    // The availability check of a save: false when a clash refuses it (its
    // toast is shown). The touching clashes the user must accept are kept
    // and asked about once every check passed.
    bool ArabaMusaitMi();

    // The planned length's tier, as the form's dates stand.
    TPriceTier PriceTier() const;
    // The form's three moments as wall-clock times.
    TRentalDates Dates() const;
    // The loaded status (0 after a clear).
    int LoadedStatus() const;

public slots:
    void btntarihClick();
    void btnAEditClick();
    void btnMusteriDetayClick();
    void btnArabaDetayClick();
    void btnEkMasrafClick();
    void btnOdemeClick();
    void btnTransferEkleClick();
    void btnTrensferDetayClick();
    void CListClickItem(int row);

protected:
    TRecordColumns Columns() override;
    QString ExtraColumns() const override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    void Recompute() override;
    void RefreshList() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetDates(const TRentalDates &dates);
    void SetRowHeight(QWidget *row, int height);
    void LockPlannedReturn(bool locked);
    void SetStatusPicture(int status);
    void ShowStatusIndicators(int status);
    void ShowPrice();
    void StatusStep(TStatusStep step);
    void edtBulListeClick(TSkinFMXEdit *field);
    void edtsayiEnter(TSkinFMXEdit *edit);
    void edtSayiExit(TSkinFMXEdit *edit);
    bool NumberEditKeyDown(TSkinFMXEdit *edit, const QKeyEvent &event) const;
    bool edtNotlarKeyDown(const QKeyEvent &event) const;
    void edtEnter(QWidget *field);
    void LoadLinks(int customerId);
    void OpenHistory(QWidget *button, int id);
    TRentalLists Lists() const;
    void FillList(TMainListModel &list, const QVector<TListRow> &rows, bool rentalTemplates);
    TAvailabilityRequest AvailabilityRequest() const;
    TRecordColumn FinalReturnColumn() const;
    void SaveAfterAvailability(bool insert);
    bool IsNumberEdit(const QObject *object) const;
    int CarId() const;
    int CustomerId() const;
    TSkinFMXCheckBox *ExtraBox(TRentalExtra extra) const;

    std::unique_ptr<Ui::TfmKiralama> ui;
    // The touching clashes the availability check of the last HataTest found:
    // asked after the other checks passed.
    QList<TAvailabilityQuestion> m_questions;
    bool m_asking = false;
};
