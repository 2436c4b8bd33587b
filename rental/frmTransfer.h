#pragma once
#include "RecordFrame.h"

#include <QHash>

#include <memory>

namespace Ui {
class TfmTransfer;
}
class QAbstractButton;
class QGraphicsEffect;
class QRadioButton;
class TSkinFMXButton;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXPanel;
class TSkinFMXTimeEdit;

// The transfer jobs (tab 8): a customer carried with a car by a driver, on
// behalf of an employer or broker, between places, on one or two legs (the
// first arrival and the last departure), with a price per leg, persons, an
// address, a note and a status whose choice stamps the actual times
// (TransferStatus.h). Drivers and employers are customers. A one-leg job
// keeps its hidden last leg equal to its first.
//
// The rental form opens it as a sub-form for a new transfer of the rental:
// Window().OpenSubForm(TFrameKind::Transfer, its add-transfer button), then
// OpenForRental(...) on this frame. Only a transfer the upload wrote here
// with an id above 0 goes back: the button's help context takes the new id,
// the sub-form closes and the button hands back (TSkinFMXButton::HandedBack);
// a refused save keeps the user's values for another try.
class TfmTransfer : public TRecordFrame, public TRentalTransferOpen
{
    Q_OBJECT
public:
    static constexpr int RecordType = 8;
    static constexpr int NoteLimit = 100;
    // KISI is a SMALLINT.
    static constexpr int MaxPersons = 32767;

    TfmTransfer(TWindowServices &window, QWidget *parent);
    ~TfmTransfer() override;

    TSkinFMXDateEdit *edtTarih1;
    TSkinFMXTimeEdit *edtSaat1;
    TSkinFMXDateEdit *edtTarih2;
    TSkinFMXTimeEdit *edtSaat2;
    TSkinFMXTimeEdit *edttSaat1; // actual time of the first leg, set by the status
    TSkinFMXTimeEdit *edttSaat2; // actual time of the last leg
    TSkinFMXEdit *edtMusteri;
    TSkinFMXEdit *edtAraba;
    TSkinFMXEdit *edtAraci;      // employer or broker
    TSkinFMXEdit *edtSofer;      // driver
    TSkinFMXEdit *edtPara1;
    TSkinFMXEdit *edtPara2;
    TSkinFMXEdit *cbVerilis;     // YER1
    TSkinFMXEdit *cbTeslimyeri;  // YER2
    TSkinFMXEdit *cbKonum;       // YER3: airport, ship port
    TSkinFMXEdit *edtkisi;       // persons; its help context holds the rental link (RID)
    TSkinFMXEdit *edtkonum;      // address
    TSkinFMXMemo *edtNotlar;
    TSkinFMXPanel *pnlTipi;      // the trip type in its Tag
    QRadioButton *rbGelis;
    QRadioButton *rbGidis;
    QRadioButton *rbikiside;
    TSkinFMXComboBox *cbDurumu;
    QWidget *pnl2;               // the last leg's row
    TSkinFMXButton *btnMusteriDetay;
    TSkinFMXButton *btnArabaDetay;
    TSkinFMXButton *btnSoferDetay;
    TSkinFMXButton *btnAraciDetay;
    QGraphicsEffect *efAraba;
    QGraphicsEffect *efmusteri;
    QGraphicsEffect *efTarih;
    QGraphicsEffect *efDurum;
    QGraphicsEffect *efKisi;

    void Show() override;
    void Hide() override;
    // Kind 0: the month rows, then the transfers of the range; kind 1: the
    // month rows, then the transfers of one month. The month rows always
    // span the window's rental range, whatever the arguments.
    void Liste(const TListArgs &args, TMainListModel &list) override;
    // The search list; the window's search passes its text upper-cased.
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;

    // Always a new transfer.
    void fopenYeni(QWidget *sender) override;
    void btncancel2Click() override;
    // The rental form's part of the opening (after OpenSubForm): the new
    // transfer belongs to the rental and starts from its delivery and return
    // places.
    void OpenForRental(QWidget *sender, int rentalId, const TPlaceField &delivery,
                       const TPlaceField &returnPlace) override;

public slots:
    void edtBulListeClick(TSkinFMXEdit *edit);
    void btnListeDetayClick(TSkinFMXButton *button);
    void edtChangeITracking();
    void edChangeTracking();
    void edtNotlarChangeTracking();
    void cbDurumuChange();
    void edtTarihClosePicker();
    void edtSaatChange();
    void rbTipiClick(QAbstractButton *button);
    void edtEnter(QWidget *field);

protected:
    TRecordColumns Columns() override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool OneLeg() const;
    // A one-leg job: the last leg takes the first leg's date and time.
    void LinkLastLeg();
    void SetTripType(int type);
    void EnableHistories(bool enabled);
    QList<TSkinFMXEdit *> LookupEdits() const;

    std::unique_ptr<Ui::TfmTransfer> ui;
    QHash<QAbstractButton *, int> m_tripTypes;
};
