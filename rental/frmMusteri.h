#pragma once
#include "RecordFrame.h"

#include <memory>

namespace Ui {
class TfmMusteri;
}
class QGraphicsEffect;
class QLabel;
class TSkinFMXButton;
class TSkinFMXEdit;
class TSkinFMXMemo;

// The customers (tab 3): a person or company that rents cars, and equally
// the driver or employer of a transfer: name, national id or tax number,
// tax office, two phones, address, e-mail, the driving licence and a note.
// The form makes up the customer's code when it is saved the first time.
// It also opens as a sub-form for a customer field of another frame (the
// picker's "Add new customer record." row, the rental's customer button)
// and hands the saved customer back to that field.
class TfmMusteri : public TRecordFrame
{
    Q_OBJECT
public:
    static constexpr int RecordType = 3;
    // What the columns keep (EHLIYET, ADRES and NOTU are VARCHAR(100)).
    static constexpr int MemoLimit = 100;

    TfmMusteri(TWindowServices &window, QWidget *parent);
    ~TfmMusteri() override;

    TSkinFMXEdit *edtAdi;
    TSkinFMXEdit *edtVNo;
    TSkinFMXEdit *edtVDaire;
    TSkinFMXEdit *edtTel1;
    TSkinFMXEdit *edtTel2;
    TSkinFMXEdit *edtAdres;
    TSkinFMXEdit *edtEposta;
    TSkinFMXMemo *edtEhliyet;
    TSkinFMXMemo *edtNotlar;
    QWidget *pnl0;
    QLabel *edtDurum;
    TSkinFMXButton *btnDetay;
    QGraphicsEffect *efAdi, *efVNo, *efTel1, *efTel2, *efEposta;

    void Show() override;
    void Hide() override;
    void Liste(const TListArgs &args, TMainListModel &list) override;
    void KayitListe(const QString &search, TMainListModel &list) override;
    void FocusFirstField() override;

public slots:
    // Entering and leaving a single-line field: its prompt, the warnings.
    void edtiEnter(TSkinFMXEdit *field);
    void edtiExit(TSkinFMXEdit *field);
    // Entering and leaving the memos: the licence template.
    void edtMEnter(TSkinFMXMemo *memo);
    void edtMExit(TSkinFMXMemo *memo);
    void edtEhliyet0ChangeTracking();
    void btnDetayClick();

protected:
    TRecordColumns Columns() override;
    void ClearControls() override;
    void FillControls(const TListResult &row) override;
    void Checks() override;
    void RefreshList() override;
    QString SubFormName() const override;
    void NothingChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The single-line fields in the order Enter and the arrow keys move
    // through, then the memos.
    QList<QWidget *> FieldOrder() const;
    // Enter and Down move to the next field, Up to the one before; Enter
    // itself is swallowed. True when the key was taken.
    bool edtDown(TSkinFMXEdit *field, int key);

    std::unique_ptr<Ui::TfmMusteri> ui;
    // The licence text when the memo was entered (trimmed).
    QString m_licenceEntered;
    // The warnings of the id and e-mail fields not put right yet, latest
    // last (Turkish interface).
    QList<std::pair<TSkinFMXEdit *, QString>> m_warnings;
};

// A new customer's code: the first random number (0 to 999), the first four
// characters of the name (fewer for a shorter name), the second random
// number: 417Ayse88 for Ayse Yilmaz, 417 and 88. Never checked for
// uniqueness and never changed afterwards.
QString CustomerCode(const QString &name, quint32 first, quint32 second);
