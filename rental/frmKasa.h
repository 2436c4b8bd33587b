#pragma once
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmKasa;
}
class QGraphicsEffect;
class QLabel;
class TSkinFMXButton;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXPanel;
class TSkinFMXTimeEdit;

// The cash box (tab 7): money into or out of a cash account (the office
// cash, a bank or a card account), the account's balance and, in the list,
// each account's net movement over the range; a search lists movements.
// Movements the database writes from other records (the cash of a settled
// entry, a collected fine; ids below 1) are shown read-only with a way to
// their origin, and never travel.
class TfmKasa : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 7;
    // What the note field takes, and what is stored on insert as on update.
    static constexpr int NoteLimit = 30;
    // The direction (pnlGirisCikis' Tag).
    enum TDirection { DirectionIn = 1, DirectionOut = 2 };

    TfmKasa(TWindowServices &window, QWidget *parent);
    ~TfmKasa() override;

    TSkinFMXEdit *edtHesapno;   // HelpContext: the account (-1 after a clear)
    QLabel *lbTutar;            // the account's balance
    TSkinFMXPanel *pnlGirisCikis;
    TSkinFMXButton *rbCikis;    // "Nakit Giriş": money in (Tag 1)
    TSkinFMXButton *rbGiris;    // "Nakit Çıkış": money out (Tag 2)
    TSkinFMXEdit *edtOdeme;
    TSkinFMXDateEdit *edtTarih;
    TSkinFMXTimeEdit *edtSaat;
    TSkinFMXMemo *edtNotlar;
    QAbstractButton *btnGit;    // the origin of a generated movement
    TSkinFMXButton *btnDetay;   // the account's cash book
    QAbstractButton *btnHesap;  // the cash accounts of the settings
    QGraphicsEffect *efHesapno, *efMebla;

    // The account's kind (KASAHESAP.TID) as text; "-1" for none.
    QString AccountKind() const { return m_accountKind; }
    // A generated movement's origin: its record type and id (0 for none).
    int OriginType() const { return m_originType; }
    int OriginId() const { return m_originId; }

    // id "0": the account's newest movement; an empty account loads nothing.
    void DetayGetir(const QString &id, const QString &account = QString()) override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;

    // The fields of a movement open (1 or more) or locked.
    void KasaEnable(int n);
    void KasaHesapla();

public slots:
    void edtHesapnoClick();
    void edtHesapnoExit();
    void edtHesapnoChangeTracking();
    void edtOdemeChangeTracking();
    void edtTarihClosePicker();
    void edtSaatChange();
    void rbGirisChange(QAbstractButton *button);
    void btnDetayClick();
    void btnSilClick();
    void btnGitClick();

protected:
    TRecordColumns Columns() override;
    QString ExtraColumns() const override { return QStringLiteral(",KID"); }
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    void RefreshList() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The account id changed (typed code, picker): its kind, the balance,
    // edit mode.
    void AccountChanged();
    QString AmountText() const;

    std::unique_ptr<Ui::TfmKasa> ui;
    QString m_accountKind = QStringLiteral("-1");
    int m_originType = 0;
    int m_originId = 0;
    // The account field holds a code the user typed, not yet looked up.
    bool m_accountTyped = false;
};
