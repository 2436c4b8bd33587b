#pragma once
#include "AccountEntry.h"
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmCari;
}
class QGraphicsEffect;
class QLabel;
class TMainListView;
class TSkinFMXButton;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXPanel;
class TSkinFMXTimeEdit;

// The entries of the customers' current accounts (tab 4): collections and
// debits, settled when they are made, and collections or payments planned
// for a due date; each with its payment kind and, for transfers and cards,
// the account that took or paid the money. Beside the entry: the
// customer's balance and statement. It also opens over the rental form as a
// sub-form (a payment for the rental, or one of its entries).
//
// Rows the database writes itself (a rental's debit, a fine's mirror entry;
// ids below 1) are shown read-only: every field is locked, so no edit
// starts and nothing travels.
class TfmCari : public TRecordFrame, public TAccountEntryOpen
{
    Q_OBJECT
public:
    static constexpr int RecordType = 4;
    // What the note field takes, and what is stored: all of it.
    static constexpr int NoteLimit = 50;

    TfmCari(TWindowServices &window, QWidget *parent);
    ~TfmCari() override;

    // The fields (the layout's names).
    TSkinFMXButton *lblTarih; // when the entry was made; its Tag lists the statement in the picker
    QLabel *lblTarih2;     // when it was settled
    QLabel *lbTutar;       // the customer's balance
    QLabel *lbTutar2;      // the linked rental
    TSkinFMXEdit *edtMusteri;
    TSkinFMXPanel *pnlBorcAlacak;   // Tag: the kind (CID)
    TSkinFMXButton *rbOdeme;        // kind 1
    TSkinFMXButton *rbBorclanma;    // kind 2
    TSkinFMXEdit *edtOdeme;
    QLabel *imgOdeme;
    TSkinFMXPanel *pnlOdemeSekli;   // Tag: the payment kind (OID)
    TSkinFMXButton *rbNakit, *rbHavale, *rbKard, *rbEvrak;
    QWidget *pnl7;                  // the account row
    TSkinFMXComboBox *cbHesaplar;   // HelpContext: the account (HID)
    QWidget *pnlZaman;
    TSkinFMXButton *btnNow, *btn7, *btn15, *btnDay;
    QWidget *pnl3;                  // the due date row
    TSkinFMXDateEdit *edtTarih1;
    TSkinFMXTimeEdit *edtSaat1;
    TSkinFMXMemo *edtNotlar;
    QWidget *pnlO;                  // the statement
    TMainListView *CList;
    QAbstractButton *btnYeniEkle;
    QGraphicsEffect *efMusteri, *efFiyat, *efHata;

    // TID: the record the entry was opened for (0 for none).
    int LinkedId() const { return m_linkedId; }
    // The state of the kind buttons (efHata's Tag in the layout).
    TKindState KindState() const { return m_kindState; }
    // The entry is the database's own and cannot be changed.
    bool ReadOnlyEntry() const { return m_readOnly; }
    bool OpenAsSubForm() const { return m_subForm; }

    // --- The record frame protocol ----------------------------------------
    // id "0": the customer's newest entry.
    void DetayGetir(const QString &id, const QString &customerId = QString()) override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;
    void btncancel2Click() override;
    // Over another frame (fopenYeni with the entry's ids): a new entry of
    // the customer for the record linkedId, prefilled with what is still
    // owed for it, or the entry entryId. The saved entry goes back to
    // sender (its HandedBack), whose frame refreshes its statement.
    void OpenEntry(QWidget *sender, const QString &entryId, const QString &customerId,
                   const QString &linkedId) override;

    // --- Balance and statement ---------------------------------------------
    void Borcdurum();
    void CariList(int customer);
    void CListClickItem(int row);

    // The due date d decides the kind and the buttons.
    void Daysetting(const QDate &d);

public slots:
    void btnZamanClick(QAbstractButton *button);
    void btnDayClick();
    void rbTipiChange(QAbstractButton *button);
    void rbOdemeSekliChange(QAbstractButton *button);
    void cbHesaplarChange();
    void edtMusteriClick();
    void edtMusteriExit();
    void edtOdemeExit();
    void edtEdtTracking();
    void edtOdemeChangeTracking();
    void edtSaat1Change();
    void edtTarih1ClosePicker();
    void btnYeniEkleClick();

protected:
    TRecordColumns Columns() override;
    QString ExtraColumns() const override { return QStringLiteral(",KID"); }
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    void RefreshList() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetKind(int kind);
    void ShowKind(const TDueStep &look);
    void SetPayment(int payment);
    void FillAccounts(int payment, bool selectDefault);
    void LockFields(bool locked);
    void SetCustomer(int customer);
    QString NowLiteral() const;
    QDate Today() const;

    std::unique_ptr<Ui::TfmCari> ui;
    int m_linkedId = 0;
    TKindState m_kindState = TKindState::Normal;
    bool m_readOnly = false;
    bool m_subForm = false;
    // btnDay's caption as designed (translated), for a due date of 0, 7 or 15 days.
    QString m_dayCaption;
};
