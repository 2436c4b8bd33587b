// The current-account form against the fake sync server: new entries of
// every kind, the due-date buttons, changes of single fields, the accounts
// by their place in the list, the database's own rows read-only, the
// balance and the statement, the account list, and the sub-form over the
// rental form with the open amount prefilled.
#include "AnsweringPicker.h"
#include "BookRows.h"
#include "MainListView.h"
#include "PaymentCaller.h"
#include "RecordFrameProgram.h"
#include "frmCari.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// Today is 21.12.2026 10:00.
const QString Now = "'21.12.2026 10:00:00'";

// The fixture seeds a database, loads the lookups and then fetches the form, so a test starts with
// customers 8 and 9, car 5, four accounts, rental 31 and entries 40 to 42. With tab 4 the form is
// the tab's own frame and `f` is used. With tab 1 the tests first let the caller open it and then
// ask `Cari()`.
struct TProgram : TRecordFrameProgram
{
    // tab 1: the rentals tab shows a frame that opens this one over itself.
    explicit TProgram(int tab = 4)
        : TRecordFrameProgram(TFrameKind::Cari, [](TWindowServices &w, QWidget *p) { return new TfmCari(w, p); }, tab,
                              [](TFrameFactory &frames) {
                                  frames.Register(TFrameKind::Kiralama, [](TWindowServices &w, QWidget *p) {
                                      return new TPaymentCaller(w, p);
                                  });
                              })
    {
        TBookRows b(dmod.Db);
        QVERIFY(b.Customer(8, "Ayse Kaya", "AK", "5321234567"));
        QVERIFY(b.Customer(9, "Mehmet Oz"));
        QVERIFY(b.Car(5, "34 AB 12"));
        // The model is written separately because it shows up in the rental's label, "3 D Fiat
        // Egea 34 AB 12".
        dmod.Db.ExecuteSql("UPDATE ARABA SET MODEL='Fiat Egea' WHERE ID=5");
        // The last argument is the account's payment method and matches OID: 0 cash, 1 transfer, 2
        // card. It decides which accounts the form offers after a method button is clicked.
        QVERIFY(b.Account(1, "K", "Office", 0));
        // Two bank accounts of one name: only the position tells them apart.
        QVERIFY(b.Account(5, "B1", "Bank", 1));
        QVERIFY(b.Account(9, "B2", "Bank", 1));
        QVERIFY(b.Account(3, "C", "Card", 2));
        // Rental 31 of customer 8: 3 days at 500, 1,500 owed, 1,350 collected.
        QVERIFY(b.Rental(31, 8, 5, At(1, 12, 2026), At(4, 12, 2026), 500, 3));
        // Entry 40 is linked to rental 31, so 1,500 - 1,350 leaves 150 open on the rental. The
        // sub-form tests take their prefilled amount from this gap.
        QVERIFY(b.Entry(40, 8, 1, 1350, At(4, 12, 2026, 11), 31));
        // A bank collection on account 9, and a plan.
        QVERIFY(b.Entry(41, 8, 1, 200, At(10, 12, 2026, 9, 30), 0, 1, 9));
        // Kind 3 is a plan. It is the only entry of customer 9, which lets the tests show that a
        // plan leaves the balance at 0.
        QVERIFY(b.Entry(42, 9, 3, 75.5, At(28, 12, 2026, 12)));
        // The lookups come after the inserts and before the frame, so that what they load already
        // holds the seeded accounts and customers.
        dmod.Lookups.LoadAll();
        f = Frame<TfmCari>(TFrameKind::Cari);
    }
    // Reads one stored entry back as its columns joined by '|', with the due date first;
    // `newEntry()` compares only that start. A missing id gives an empty string, which fails such
    // a comparison instead of stopping the test.
    QString Entry(int id)
    {
        if (dmod.Db.OpenList("SELECT TARIH2, MID, NOTU, CID, OID, MEBLA, TID, TTARIH, HID, KID FROM CARI WHERE ID=?",
                             {id}) == 0)
            return {};
        const TListResult &row = dmod.Db.SQLListe();
        QStringList values;
        for (const char *column : {"TARIH2", "MID", "NOTU", "CID", "OID", "MEBLA", "TID", "TTARIH", "HID", "KID"})
            values << row.Text(column);
        return values.join('|');
    }
    // Sets the customer without going through the picker. The name is only for show: the id
    // travels in the help context and is what goes out as MID.
    void ChooseCustomer(int id, const QString &name)
    {
        f->edtMusteri->setText(name);
        f->edtMusteri->SetHelpContext(id);
    }
    void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The cast is unchecked. It holds because the constructor registers TPaymentCaller for this
    // kind.
    TPaymentCaller *Caller() const { return static_cast<TPaymentCaller *>(w->Host().Frame(TFrameKind::Kiralama)); }
    TfmCari *Cari() const { return Frame<TfmCari>(TFrameKind::Cari); }
    TfmCari *f = nullptr;
};

} // namespace

// Every test function builds its own TProgram, so changed rows, server replies and form state do
// not carry over from one test or data row to the next.
class TestFrmCari : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void clearedForANewEntry();
    void newEntry_data();
    void newEntry();
    void dueDateButtons_data();
    void dueDateButtons();
    void kindButtonSettlesAPlan();
    void planMovedBackToTodayAsksForAKind();
    void loadsAnEntry();
    void loadsTheNewestEntryOfACustomer();
    void accountByItsPlace();
    void editSendsChangedFieldsOnly_data();
    void editSendsChangedFieldsOnly();
    void noteKeepsAllItAccepts();
    void generatedRowsAreReadOnly_data();
    void generatedRowsAreReadOnly();
    void checks();
    void balanceAndStatement();
    void statementBalanceLineOpensThePicker();
    void amountFormattedOnLeaving();
    void accountListAndSearch();
    void subFormPrefillsTheOpenAmount_data();
    void subFormPrefillsTheOpenAmount();
    void subFormSaveClosesAndRefreshesTheCaller();
    void subFormOpensAnEntry();
};

void TestFrmCari::registeredForItsTab()
{
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 4);
    QCOMPARE(p.f->Hint, QString("CARI"));
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.w->RecordFrameOfTab(4), p.f);
    // The form must also offer this interface, which is separate from its widget base, hence the
    // dynamic cast. It yields null if the inheritance is lost.
    QVERIFY(dynamic_cast<TAccountEntryOpen *>(p.f));
}

void TestFrmCari::clearedForANewEntry()
{
    TProgram p;
    // Loads the transfer to account 9 first, so that clearing has a customer, a method, an account
    // and a statement to remove. On a fresh form the checks below would prove little.
    p.f->DetayGetir("41");
    p.f->FormClear();
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->edtMusteri->text().isEmpty());
    QCOMPARE(p.f->edtMusteri->HelpContext(), 0);
    // The panels' tags carry the values that are stored: 1 here is CID for a collection, and 0
    // below is OID for cash.
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 1);
    QVERIFY(p.f->rbOdeme->isChecked());
    QCOMPARE(p.f->pnlOdemeSekli->Tag(), 0);
    QVERIFY(p.f->rbNakit->isChecked());
    QVERIFY(p.f->btnNow->isChecked());
    QCOMPARE(p.f->edtTarih1->date(), QDate(2026, 12, 21));
    QVERIFY(p.f->pnl3->isHidden() && p.f->pnl7->isHidden() && p.f->pnlO->isHidden());
    QVERIFY(!p.f->cbHesaplar->isEnabled());
    QCOMPARE(p.f->cbHesaplar->HelpContext(), 0);
    QVERIFY(p.f->btnYeniEkle->isHidden());
    QVERIFY(p.f->lbTutar->text().isEmpty() && p.f->lbTutar2->text().isEmpty());
    QCOMPARE(p.f->LinkedId(), 0);
    QCOMPARE(p.f->KindState(), TKindState::Normal);
    QCOMPARE(p.sync.Tables.CurrentTable, QString("CARI"));
    QVERIFY(p.f->OpenFrm);
}

// A step list is split at spaces, so a note in it cannot contain one; '|' stands for a line break.
// In the expected values CID is 1 collection, 2 debit, 3 planned collection, 4 planned payment,
// and OID is 0 cash, 1 transfer, 2 card, 3 document. A plan has null as its payment date, a
// settled entry has the current time.
void TestFrmCari::newEntry_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("values");
    // TARIH1, TARIH2, MID, NOTU, CID, OID, MEBLA, TID, TTARIH, HID
    QTest::newRow("collection in cash")
        << "amount:1,500.50 note:paid"
        << Now + ",'21.12.2026 10:00',8,'paid',1,0,1500.50,0," + Now + ",0";
    // A method with a single account picks it unasked, so HID is 3 without an account step. With
    // two banks, as in the next row, nothing is picked and 0 is sent.
    QTest::newRow("debit by card: the only card account")
        << "debit card amount:99"
        << Now + ",'21.12.2026 10:00',8,Null,2,2,99,0," + Now + ",3";
    QTest::newRow("transfer: two banks, none chosen")
        << "transfer amount:10" << Now + ",'21.12.2026 10:00',8,Null,1,1,10,0," + Now + ",0";
    // The number is a position in the combo box, where 0 means no choice. Position 2 is the second
    // account named "Bank", id 9.
    QTest::newRow("transfer to the second bank")
        << "transfer account:2 amount:10" << Now + ",'21.12.2026 10:00',8,Null,1,1,10,0," + Now + ",9";
    QTest::newRow("plan in 7 days") << "7 amount:250"
                                    << Now + ",'28.12.2026 10:00',8,Null,3,0,250,0,null,0";
    // The order of the steps matters. Debit first and then 15 days gives kind 4, while a debit
    // click after the plan would settle it as kind 2. 21.12. plus 15 days crosses the year to
    // 05.01.2027.
    QTest::newRow("payment plan in 15 days") << "debit 15 amount:250 document"
                                             << Now + ",'05.01.2027 10:00',8,Null,4,3,250,0,null,0";
    // A quote is doubled for the SQL text, and a line break travels as 'Æ'.
    QTest::newRow("two lines and a quote") << "amount:5 note:O'Brien|twice"
                                           << Now + ",'21.12.2026 10:00',8,'O''BrienÆtwice',1,0,5,0," + Now + ",0";
}

void TestFrmCari::newEntry()
{
    QFETCH(QString, steps);
    QFETCH(QString, values);
    TProgram p;
    // The first number of the reply is the id the server gave the new entry. The form must take it
    // over as its FormID and store the row under it.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.ChooseCustomer(8, "Ayse Kaya");
    // Changing is false once a change from outside has been noticed. While the form holds only
    // values it filled in itself the flag stays true, as the sub-form test shows.
    QVERIFY(!p.f->Changing);
    // A step that matches no branch is skipped silently, so a misspelt step in a data row shows
    // only through wrong expected values.
    for (const QString &step : steps.split(' ')) {
        if (step.startsWith("amount:"))
            p.f->edtOdeme->setText(step.mid(7));
        else if (step.startsWith("note:"))
            p.f->edtNotlar->setPlainText(step.mid(5).replace('|', '\n'));
        else if (step.startsWith("account:"))
            p.f->cbHesaplar->setCurrentIndex(step.mid(8).toInt());
        else if (step == "debit")
            p.Click(p.f->rbBorclanma);
        else if (step == "card")
            p.Click(p.f->rbKard);
        else if (step == "transfer")
            p.Click(p.f->rbHavale);
        else if (step == "document")
            p.Click(p.f->rbEvrak);
        else if (step == "7")
            p.Click(p.f->btn7);
        else if (step == "15")
            p.Click(p.f->btn15);
    }
    p.Click(p.f->btnKaydet);
    QVERIFY(p.WaitInsert());
    // Comparing the whole list also proves that exactly one insert was sent.
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("345"));
    QVERIFY(!p.w->BackdropShown());
    // The second comma-separated value is the due date. Without its quotes it must be the start of
    // the stored row, for example 21.12.2026 10:00.
    QVERIFY(p.Entry(345).startsWith(values.section(',', 1, 1).remove('\'')));
}

// A name starting with "btn" is a button to click, while "+3" and "-2" are day offsets set in the
// date field. Only such an offset changes the caption of the day button. A date in the past makes
// a plan too, so -2 also expects kind 3.
void TestFrmCari::dueDateButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("due");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("dayCaption");
    QTest::newRow("7 days") << "btn7" << QDate(2026, 12, 28) << 3 << "Other";
    QTest::newRow("15 days") << "btn15" << QDate(2027, 1, 5) << 3 << "Other";
    QTest::newRow("now") << "btnNow" << QDate(2026, 12, 21) << 1 << "Other";
    QTest::newRow("3 days by the calendar") << "+3" << QDate(2026, 12, 24) << 3 << "3 Day";
    QTest::newRow("2 days back") << "-2" << QDate(2026, 12, 19) << 3 << "-2 Day";
}

void TestFrmCari::dueDateButtons()
{
    QFETCH(QString, button);
    QFETCH(QDate, due);
    QFETCH(int, kind);
    QFETCH(QString, dayCaption);
    TProgram p;
    if (button.startsWith('+') || button.startsWith('-')) {
        p.Click(p.f->btnDay);
        QVERIFY(!p.f->pnl3->isHidden());
        // `toInt()` accepts the sign, so "+3" becomes 3 and "-2" goes back two days. Setting the
        // date directly stands for a choice in the calendar.
        p.f->edtTarih1->setDate(QDate(2026, 12, 21).addDays(button.toInt()));
        QVERIFY(p.f->btnDay->isChecked());
    } else {
        p.Click(p.f->findChild<QAbstractButton *>(button));
        QVERIFY(p.f->findChild<QAbstractButton *>(button)->isChecked());
    }
    QCOMPARE(p.f->edtTarih1->date(), due);
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), kind);
    QCOMPARE(p.f->btnDay->text(), dayCaption);
    // The date panel is open after each of these choices, even "now", although a freshly cleared
    // form hides it.
    QVERIFY(!p.f->pnl3->isHidden());
    // A plan shows it in the amount's mark; a plan's kind buttons both show
    // their plan pictures with the debit button pushed.
    QCOMPARE(p.f->imgOdeme->pixmap().isNull(), kind == 1);
    QCOMPARE(p.f->rbBorclanma->isChecked(), kind == 3);
    // A new entry's first change.
    QVERIFY(p.Editing(*p.f));
}

void TestFrmCari::kindButtonSettlesAPlan()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("346,1"));
    p.ChooseCustomer(9, "Mehmet Oz");
    p.f->edtOdeme->setText("80");
    p.Click(p.f->btn15);
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 3);
    // The debit button turns the plan into a settled debit; the due date
    // stays in the future.
    p.Click(p.f->rbBorclanma);
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 2);
    QVERIFY(p.f->btnNow->isChecked());
    QCOMPARE(p.f->edtTarih1->date(), QDate(2027, 1, 5));
    QVERIFY(p.f->imgOdeme->pixmap().isNull());
    QVERIFY(!p.f->efHata->isEnabled());
    p.Click(p.f->btnKaydet);
    QVERIFY(p.WaitInsert());
    // Kind 2 goes out with a payment date of now and a due date still 15 days ahead. The kind
    // therefore comes from the buttons at saving and is not worked out from the due date.
    QCOMPARE(p.Inserts(), QStringList{Now + ",'05.01.2027 10:00',9,Null,2,0,80,0," + Now + ",0"});
}

// Moving the date away from today turns a settled entry into a plan, but moving it back does not
// undo that, since the form cannot know whether a collection or a debit is meant. The glow stays
// on until a kind button answers.
void TestFrmCari::planMovedBackToTodayAsksForAKind()
{
    TProgram p;
    p.ChooseCustomer(9, "Mehmet Oz");
    p.Click(p.f->btn7);
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 3);
    QVERIFY(!p.f->efHata->isEnabled());
    p.Click(p.f->btnNow);
    // Still a plan: the glow asks for a kind button.
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 3);
    QVERIFY(p.f->efHata->isEnabled());
    p.Click(p.f->rbOdeme);
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 1);
    QVERIFY(!p.f->efHata->isEnabled());
    // A settled entry dated today has nothing to choose.
    p.Click(p.f->btnNow);
    QVERIFY(!p.f->efHata->isEnabled());
}

void TestFrmCari::loadsAnEntry()
{
    TProgram p;
    p.f->DetayGetir("42");
    QCOMPARE(p.f->FormID, QString("42"));
    QCOMPARE(p.f->edtMusteri->text(), QString("Mehmet Oz"));
    QCOMPARE(p.f->edtMusteri->HelpContext(), 9);
    QCOMPARE(p.f->edtOdeme->text(), QString("75.50"));
    QCOMPARE(p.f->edtTarih1->date(), QDate(2026, 12, 28));
    QCOMPARE(p.f->edtSaat1->time(), QTime(12, 0));
    QCOMPARE(p.f->lblTarih->text(), QString("28.12.2026 12:00"));
    // A plan has not been paid, so the payment date line stays empty. Entry 40 further down fills
    // it.
    QVERIFY(p.f->lblTarih2->text().isEmpty());
    // A loaded plan: its state, the glow, the 7-day button.
    QCOMPARE(p.f->pnlBorcAlacak->Tag(), 3);
    QCOMPARE(p.f->KindState(), TKindState::ScheduledLoaded);
    QVERIFY(p.f->efHata->isEnabled());
    // The button is derived from the loaded date: 28.12. is seven days after today, 21.12.
    QVERIFY(p.f->btn7->isChecked());
    QVERIFY(!p.f->pnl3->isHidden());
    // The customer's 75.50 is only planned, and plans do not count towards the balance.
    QCOMPARE(p.f->lbTutar->text(), QString("0 Balance"));
    QVERIFY(!p.f->btnYeniEkle->isHidden());
    QVERIFY(!p.Editing(*p.f));

    // Loads a settled entry over the plan without clearing in between, so the glow, the plan state
    // and the open date panel must all be reset by the load itself.
    p.f->DetayGetir("40");
    QCOMPARE(p.f->lblTarih2->text(), QString("Payment date: 04.12.2026 11:00"));
    QCOMPARE(p.f->lbTutar2->text(), QString("3 D Fiat Egea 34 AB 12"));
    QCOMPARE(p.f->KindState(), TKindState::Normal);
    QVERIFY(!p.f->efHata->isEnabled());
    QVERIFY(p.f->rbOdeme->isChecked());
    QVERIFY(p.f->pnl3->isHidden());
}

void TestFrmCari::loadsTheNewestEntryOfACustomer()
{
    TProgram p;
    // Id 0 together with a customer asks for that customer's newest entry. Entry 41 of 10.12. wins
    // over 40 of 04.12.
    p.f->DetayGetir("0", "8");
    QCOMPARE(p.f->FormID, QString("41"));
    p.f->FormClear();
    TBookRows(p.dmod.Db).Customer(12, "Nobody");
    // A customer without entries leaves the form as cleared: no id and no name, not a half-filled
    // new entry.
    p.f->DetayGetir("0", "12");
    QCOMPARE(p.f->FormID, QString("0"));
    QVERIFY(p.f->edtMusteri->text().isEmpty());
}

void TestFrmCari::accountByItsPlace()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("41");
    // Account 9 is the second of the two named "Bank".
    QVERIFY(!p.f->pnl7->isHidden());
    QVERIFY(p.f->rbHavale->isChecked());
    // Position 2 stands for id 9. A search by the text "Bank" would stop at position 1 and show
    // account 5.
    QCOMPARE(p.f->cbHesaplar->currentIndex(), 2);
    QCOMPARE(p.f->cbHesaplar->HelpContext(), 9);
    // Loading sets the value later changes are measured against, so the position put there by the
    // form itself does not count as an edit.
    QVERIFY(!p.f->cbHesaplar->Changed());
    p.f->cbHesaplar->setCurrentIndex(1);
    QCOMPARE(p.f->cbHesaplar->HelpContext(), 5);
    QVERIFY(p.Editing(*p.f));
    p.Click(p.f->btnEdit);
    QVERIFY(p.WaitUpdate());
    // Only HID is sent, because the method is still a transfer. The trailing space belongs to the
    // text the client sends.
    QCOMPARE(p.Updates(), QStringList{QString("id=41") + UpdateIdMark + "HID=5 "});
    QCOMPARE(p.Row("SELECT HID FROM CARI WHERE ID=41"), QString("5"));
    QCOMPARE(p.f->cbHesaplar->currentIndex(), 1);
}

// Each row expects just the columns that differ from the loaded entry at the moment of saving,
// whatever was clicked on the way there. An empty text means that no request may go out.
void TestFrmCari::editSendsChangedFieldsOnly_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sent");
    // Entry 40: a cash collection of 1,350 due 04.12.2026 11:00; 41: a
    // transfer of 200 to bank account 9; 42: a plan of 75.50.
    QTest::newRow("amount") << 40 << "amount" << "MEBLA=1400";
    // A change of kind stamps a new payment date, so the two columns go together.
    QTest::newRow("kind") << 40 << "debit" << "CID=2,TTARIH=" + Now;
    QTest::newRow("card") << 40 << "card" << "HID=3,OID=2";
    // Card picks account 3, and cash takes it back to 0. Both columns equal the loaded ones again,
    // so nothing is left to send.
    QTest::newRow("card and back") << 40 << "card cash" << "";
    QTest::newRow("transfer to cash") << 41 << "cash" << "HID=0,OID=0";
    // The 7 days count from today, not from the old due date, and the entry's own time of 11:00 is
    // kept: 28.12.2026 11:00. The button then returns the kind to the loaded 1, so neither CID nor
    // TTARIH is sent.
    QTest::newRow("plan by the date, settled by the button") << 40 << "plan collection"
                                                             << "TARIH2='28.12.2026 11:00'";
    QTest::newRow("plan settled") << 42 << "collection" << "CID=1,TTARIH=" + Now;
    QTest::newRow("note") << 40 << "note" << "NOTU='changed'";
    QTest::newRow("due time") << 40 << "time" << "TARIH2='04.12.2026 12:15'";
    QTest::newRow("customer") << 40 << "customer" << "MID=9";
    QTest::newRow("nothing") << 40 << "" << "";
}

void TestFrmCari::editSendsChangedFieldsOnly()
{
    QFETCH(int, entry);
    QFETCH(QString, change);
    QFETCH(QString, sent);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir(QString::number(entry));
    // Empty parts are skipped so that the row without changes runs no step at all.
    for (const QString &step : change.split(' ', Qt::SkipEmptyParts)) {
        if (step == "amount")
            p.f->edtOdeme->setText("1,400");
        else if (step == "debit")
            p.Click(p.f->rbBorclanma);
        else if (step == "collection")
            p.Click(p.f->rbOdeme);
        else if (step == "card")
            p.Click(p.f->rbKard);
        else if (step == "cash")
            p.Click(p.f->rbNakit);
        else if (step == "plan")
            p.Click(p.f->btn7);
        else if (step == "note")
            p.f->edtNotlar->setPlainText("changed");
        else if (step == "time")
            p.f->edtSaat1->setTime(QTime(12, 15));
        else if (step == "customer")
            p.ChooseCustomer(9, "Mehmet Oz");
    }
    // Calls the save directly, because the edit button is disabled when nothing has changed and a
    // click on it would do nothing.
    p.f->cEdit();
    if (sent.isEmpty()) {
        // An unwanted upload would arrive later, so the test gives it some time before it checks
        // that there was none.
        QTest::qWait(100);
        QVERIFY(p.Updates().isEmpty());
        QVERIFY(!p.f->btnEdit->isEnabled());
        return;
    }
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=%1").arg(entry) + UpdateIdMark + sent + ' '});
    QCOMPARE(p.f->FormID, QString::number(entry));
    QVERIFY(p.f->btnEdit->isEnabled());
}

void TestFrmCari::noteKeepsAllItAccepts()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("347,1"));
    // The typed keys and the focus need the form's window to be the active one.
    p.w->activateWindow();
    p.ChooseCustomer(8, "Ayse Kaya");
    p.f->edtOdeme->setText("5");
    p.f->edtNotlar->setFocus();
    const QString typed = QString("Ödeme ").repeated(12); // 72 characters
    QTest::keyClicks(p.f->edtNotlar, typed);
    // The text is 6 characters repeated 12 times. The limit of 50 keeps eight repeats and "Öd",
    // and it has to hold for typing as well as for text inserted in one piece, which takes another
    // way into the field.
    QCOMPARE(p.f->edtNotlar->toPlainText(), typed.left(50));
    p.f->edtNotlar->clear();
    p.f->edtNotlar->insertPlainText(typed);
    QCOMPARE(p.f->edtNotlar->toPlainText(), typed.left(50));
    p.Click(p.f->btnKaydet);
    QVERIFY(p.WaitInsert());
    // All 50 characters go to the server and into the file.
    QCOMPARE(p.Inserts().first().section(',', 3, 3), "'" + typed.left(50).trimmed() + "'");
    QCOMPARE(p.Row("SELECT NOTU FROM CARI WHERE ID=347"), typed.left(50).trimmed());
}

// The label names the rental behind an entry. A fine has none, so its label stays empty.
void TestFrmCari::generatedRowsAreReadOnly_data()
{
    QTest::addColumn<QString>("origin");
    QTest::addColumn<QString>("label");
    QTest::newRow("a rental's debit") << "rental" << "3 D Fiat Egea 34 AB 12";
    QTest::newRow("a fine's mirror") << "fine" << "";
}

void TestFrmCari::generatedRowsAreReadOnly()
{
    QFETCH(QString, origin);
    QFETCH(QString, label);
    TProgram p;
    // The fine's row is inserted only for its own case. Its entry in CARI is written by the
    // database, not by this test.
    if (origin == "fine")
        QVERIFY(TBookRows(p.dmod.Db).Fine(70, 5, 9, At(15, 12, 2026), 120));
    // Generated rows are recognised by their source: KID is the negated id of the rental or fine,
    // and UID tells which of the two it is. Their own ids are negative as well, which keeps them
    // apart from the ids the server gives.
    const QString id = origin == "rental" ? p.Row("SELECT ID FROM CARI WHERE KID=-31 AND UID=-2")
                                          : p.Row("SELECT ID FROM CARI WHERE KID=-70 AND UID=-3");
    QVERIFY(id.toInt() < 0);
    p.f->DetayGetir(id);
    QCOMPARE(p.f->FormID, id);
    QVERIFY(p.f->ReadOnlyEntry());
    QCOMPARE(p.f->lbTutar2->text(), label);
    for (QWidget *field : {static_cast<QWidget *>(p.f->edtMusteri), static_cast<QWidget *>(p.f->edtOdeme),
                           static_cast<QWidget *>(p.f->pnlBorcAlacak), static_cast<QWidget *>(p.f->pnlOdemeSekli),
                           static_cast<QWidget *>(p.f->edtNotlar), static_cast<QWidget *>(p.f->pnlZaman)})
        QVERIFY(!field->isEnabled());
    QVERIFY(p.f->fmAlt->isHidden());
    // A click on a locked field changes nothing, starts no edit, sends nothing.
    p.Click(p.f->rbKard);
    QTest::keyClicks(p.f->edtOdeme, "9");
    QVERIFY(!p.Editing(*p.f));
    // The button bar is hidden, so the save is called directly to show that it sends nothing even
    // when reached another way.
    p.f->cEdit();
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
    // The next entry opens unlocked.
    p.f->DetayGetir("41");
    QVERIFY(!p.f->ReadOnlyEntry());
    QVERIFY(p.f->edtOdeme->isEnabled());
}

// The checks do not stop at the first failure: with only a note filled in, both the customer and
// the amount light up. A failed check must also leave the save button usable for the next try.
void TestFrmCari::checks()
{
    TProgram p;
    p.f->edtNotlar->setPlainText("nothing else");
    p.Click(p.f->btnKaydet);
    QVERIFY(p.f->efMusteri->isEnabled());
    QVERIFY(p.f->efFiyat->isEnabled());
    // The last failed check's message is the one shown.
    QCOMPARE(p.f->Title->text(), QString("Price should be greater than ZERO"));
    QCOMPARE(Toast().Text(), QString("Price should be greater than ZERO"));
    QVERIFY(p.f->btnKaydet->isEnabled());
    p.f->edtOdeme->setText("0.00");
    p.ChooseCustomer(8, "Ayse Kaya");
    QVERIFY(!p.f->HataTest());
    QVERIFY(!p.f->efMusteri->isEnabled());
    // The smallest amount above zero passes, while "0.00" just before did not. `HataTest()`
    // returns true when the entry may be saved, and a pass also clears the old message.
    p.f->edtOdeme->setText("0.01");
    QVERIFY(p.f->HataTest());
    QVERIFY(p.f->Title->text().isEmpty());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

void TestFrmCari::balanceAndStatement()
{
    TProgram p;
    p.f->DetayGetir("40");
    // 1,500 owed, 1,350 and 200 collected: the company owes 50.
    QCOMPARE(p.f->lbTutar->text(), QString("50.00 Payee"));
    TMainListModel &statement = p.f->CList->Items();
    // The lines are the rental's debit, entries 40 and 41, and the closing balance line.
    QCOMPARE(statement.Count(), 4);
    QVERIFY(!p.f->pnlO->isHidden());
    // The list grows with its content: four lines of 32 pixels plus the frame at the top and
    // bottom, so it needs no scrolling of its own.
    QCOMPARE(p.f->CList->height(), 4 * 32 + 2 * p.f->CList->frameWidth());
    QCOMPARE(int(statement.Row(0).Kind), int(sitItem3)); // the rental's debit
    QCOMPARE(statement.Row(0).Details[1], QString("1,500"));
    QCOMPARE(statement.Row(1).Tag, 40);
    // The third detail is the running balance: 1,500 - 1,350 = 150 after entry 40. Entry 41 then
    // takes it to 50 in credit.
    QCOMPARE(statement.Row(1).Details[2], QString("150.00"));
    QCOMPARE(int(statement.Row(3).Kind), int(sitItem2)); // the balance line: in credit
    QCOMPARE(statement.Row(3).Details[1], QString("50"));
    // The balance line has no entry behind it. The tag 0 is how a click on it can be told from a
    // click on an entry.
    QCOMPARE(statement.Row(3).Tag, 0);
    // A statement line opens its entry.
    p.f->CListClickItem(2);
    QCOMPARE(p.f->FormID, QString("41"));
}

void TestFrmCari::statementBalanceLineOpensThePicker()
{
    TProgram p;
    // The picker is replaced by one that answers on demand. It has to be registered before the
    // click that opens it.
    p.frames.Register(TFrameKind::Picker, AnsweringPickerMaker());
    p.f->DetayGetir("41");
    // The last line is the balance. It opens the picker for the customer of the loaded entry, and
    // the chosen id is then loaded like any other entry.
    p.f->CListClickItem(p.f->CList->Items().Count() - 1);
    auto *picker = static_cast<TAnsweringPicker *>(p.w->Host().Frame(TFrameKind::Picker));
    QVERIFY(picker);
    QCOMPARE(picker->code, 21);
    QCOMPARE(picker->id, 8);
    picker->Choose(40);
    QCOMPARE(p.f->FormID, QString("40"));
}

void TestFrmCari::amountFormattedOnLeaving()
{
    TProgram p;
    // Formatting hangs on losing the focus, and focus events arrive only in an active window.
    QApplication::setActiveWindow(p.w.get());
    QVERIFY(QTest::qWaitForWindowActive(p.w.get()));
    p.ChooseCustomer(8, "Ayse Kaya");
    p.f->edtOdeme->setFocus();
    QTest::keyClicks(p.f->edtOdeme, "1250,5");
    // While typing, a comma becomes the decimal point, so "1250,5" means 1250.5. The commas that
    // group thousands are added only on leaving the field.
    QCOMPARE(p.f->edtOdeme->text(), QString("1250.5"));
    p.f->edtNotlar->setFocus();
    QCOMPARE(p.f->edtOdeme->text(), QString("1,250.50"));
    // A zero is emptied on leaving, so the field shows no amount rather than "0".
    p.f->edtOdeme->setText("0");
    p.f->edtOdeme->setFocus();
    p.f->edtNotlar->setFocus();
    QVERIFY(p.f->edtOdeme->text().isEmpty());
}

void TestFrmCari::accountListAndSearch()
{
    TProgram p;
    TMainListModel &list = p.w->ListItems();
    // The accounts tab's range: 01.10.2026 .. 28.02.2027.
    p.w->btnAramaClick();
    QStringList captions;
    for (int i = 0; i < list.Count(); ++i)
        captions << list.Row(i).Caption;
    QCOMPARE(captions, (QStringList{" LAYOUT SITUATIONS", "Ayse Kaya", " MONEY WILL BE TAKEN", "Mehmet Oz"}));
    // A balance line belongs to a customer and not to an entry: its Tag is 0 and Tag1 holds the
    // customer's id. The plan below carries its own entry id, 42.
    QCOMPARE(list.Row(1).Tag, 0);
    QCOMPARE(list.Row(1).Tag1, 8);
    QCOMPARE(list.Row(1).Details[0], QString("50"));
    QCOMPARE(list.Row(3).Tag, 42);
    // A click on the balance line opens the customer's newest entry.
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->FormID, QString("41"));
    // The search box filters the customers.
    p.w->findChild<QLineEdit *>("edtArama")->setText("MEHMET");
    p.w->btnAramaClick();
    captions.clear();
    for (int i = 0; i < list.Count(); ++i)
        captions << list.Row(i).Caption;
    QCOMPARE(captions, (QStringList{" SEARCH RESULTS", " MONEY WILL BE TAKEN", "Mehmet Oz"}));

    p.f->KayitListe("ayse", list);
    QCOMPARE(list.Count(), 4);
    // The entry list puts the newest entry first and starts its caption with the entry's id.
    QCOMPARE(list.Row(1).Caption, QString("41. Ayse Kaya"));
    QCOMPARE(list.Row(1).Detail, QString("10.12.2026 09:30:00 Tahsilat"));
    QCOMPARE(list.Row(1).Details[1], QString("200"));
}

// The prefill is the rental's 1,500 less what was collected. At zero or below, as with 1,600
// collected, the field stays empty instead of showing a negative amount.
void TestFrmCari::subFormPrefillsTheOpenAmount_data()
{
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QString>("prefill");
    QTest::newRow("150 still owed") << "1350" << "150.00";
    QTest::newRow("paid") << "1500" << "";
    QTest::newRow("paid too much") << "1600" << "";
}

void TestFrmCari::subFormPrefillsTheOpenAmount()
{
    QFETCH(QString, collected);
    QFETCH(QString, prefill);
    TProgram p(1);
    // The collected sum is changed before the form opens, because the open amount is read at that
    // moment.
    p.dmod.Db.ExecuteSql("UPDATE CARI SET MEBLA=? WHERE ID=40", {collected.toInt()});
    p.Caller()->Pay(8, 31);
    TfmCari *f = p.Cari();
    QVERIFY(f && !f->isHidden());
    QVERIFY(f->OpenAsSubForm());
    QCOMPARE(p.w->SubFormState(), TSubFormState::Open);
    QCOMPARE(f->edtOdeme->text(), prefill);
    QCOMPARE(f->LinkedId(), 31);
    QCOMPARE(f->TTitle->text(), QString("Money Transactions"));
    QCOMPARE(f->edtMusteri->HelpContext(), 8);
    QVERIFY(!f->lbTutar->text().isEmpty());
    // Customer 8 does have statement lines, but the sub-form leaves them out, and the button for
    // another entry too. It serves the one payment it was opened for.
    QVERIFY(f->pnlO->isHidden());
    QVERIFY(!f->btnKaydet->isHidden() && f->btnKaydet->isEnabled());
    QVERIFY(!f->btncancel2->isHidden());
    QVERIFY(f->btnYeniEkle->isHidden());
    // Filled by the form: no edit yet.
    QVERIFY(f->Changing);
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmCari::subFormSaveClosesAndRefreshesTheCaller()
{
    TProgram p(1);
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("348,1"));
    p.Caller()->Pay(8, 31);
    TfmCari *f = p.Cari();
    QCOMPARE(f->edtOdeme->text(), QString("150.00"));
    p.Click(f->btnKaydet);
    QVERIFY(p.WaitInsert());
    // The prefilled amount is sent as it stands, without any edit by the user. The rental's id
    // goes out in the eighth value, TID, and is stored as KID.
    QCOMPARE(p.Inserts(), QStringList{Now + ",'21.12.2026 10:00',8,Null,1,0,150.00,31," + Now + ",0"});
    // Written, linked to the rental, which owes nothing more.
    QCOMPARE(p.Row("SELECT KID FROM CARI WHERE ID=348"), QString("31"));
    // The rental's generated debit has KID -31 and its collections have 31, so both signs are
    // needed: 1,350 + 150 - 1,500 = 0.
    QCOMPARE(p.Row("SELECT SUM(CASE CID WHEN 1 THEN MEBLA WHEN 2 THEN -MEBLA END) FROM CARI "
                   "WHERE KID=31 OR KID=-31"), QString("0"));
    // The caller heard of the saved entry, and it is on top again.
    QCOMPARE(p.Caller()->saved, QStringList{"payment:348"});
    QVERIFY(f->isHidden());
    QVERIFY(!f->OpenAsSubForm());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.w->Host().CurrentKind(), TFrameKind::Kiralama);
    QVERIFY(!p.w->BackdropShown());
    QVERIFY(f->btncancel2->isHidden() && f->btnKaydet->isHidden());
    // A refused payment keeps the sub-form and its values for another try.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("0,0"));
    p.Caller()->Pay(8, 31);
    f->edtOdeme->setText("20");
    p.Click(f->btnKaydet);
    QVERIFY(p.WaitInsert());
    QVERIFY(!f->isHidden());
    QCOMPARE(f->edtOdeme->text(), QString("20"));
    QVERIFY(f->btnKaydet->isEnabled());
    QCOMPARE(p.Caller()->saved.size(), 1);
}

void TestFrmCari::subFormOpensAnEntry()
{
    TProgram p(1);
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.Caller()->OpenRow(40, 31);
    TfmCari *f = p.Cari();
    QCOMPARE(f->FormID, QString("40"));
    QVERIFY(!f->btnEdit->isHidden());
    QVERIFY(f->pnlO->isHidden());
    QVERIFY(f->btnYeniEkle->isHidden());
    f->edtOdeme->setText("1,500");
    p.Click(f->btnEdit);
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{QString("id=40") + UpdateIdMark + "MEBLA=1500 "});
    // The caller gets back the word it opened the form with, "row" here and "payment" for a new
    // one, so it can tell which of its requests was saved.
    QCOMPARE(p.Caller()->saved, QStringList{"row:40"});
    QVERIFY(f->isHidden());
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    // Closing it unsaved leaves the caller as it was.
    p.Caller()->OpenRow(41, 31);
    QVERIFY(!f->isHidden());
    p.Click(f->btncancel2);
    QVERIFY(f->isHidden());
    // The count is still 1 from entry 40: cancelling returns to the rental form without reporting
    // a save.
    QCOMPARE(p.Caller()->saved.size(), 1);
    QCOMPARE(p.w->SubFormState(), TSubFormState::None);
    QCOMPARE(p.w->Host().CurrentKind(), TFrameKind::Kiralama);
}

// The test class is declared in this source file, so the generated meta-object code has to be
// included below it. QTEST_MAIN supplies the application object that the widgets need.
QTEST_MAIN(TestFrmCari)
#include "testFrmCari.moc"
