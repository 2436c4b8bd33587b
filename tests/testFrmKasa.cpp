// The cash box form against the fake sync server: new movements in and
// out, the account by its code or the picker with its kind following every
// change, changed fields only, the database's own movements read-only with
// the way to their origin, the balance, the totals list and the search.
#include "AnsweringPicker.h"
#include "BookRows.h"
#include "RecordFrameProgram.h"
#include "MainList.h"
#include "frmKasa.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// Drives the cash box form by clicks, key events and direct calls, and compares the line it
// uploads, the row left in the database and the text it shows. Each test builds its own TProgram,
// which seeds three accounts, two plain movements and one that the database makes from an account
// entry, then creates the form on that data. Tests that save set the server's reply first, act on
// the form, wait for the upload and only then read KASA. The picker is one the test answers
// itself, so a choice there runs the form's own follow-up.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::Kasa, [](TWindowServices &w, QWidget *p) { return new TfmKasa(w, p); }, 7)
    {
        // Registered before the form is made, so that the first click on a field already opens the
        // answering picker.
        frames.Register(TFrameKind::Picker, AnsweringPickerMaker());
        TBookRows b(dmod.Db);
        QVERIFY(b.ThreeAccounts()); // 1 Office (cash), 2 Bank, 3 Card
        QVERIFY(b.Customer(8, "Ayse Kaya"));
        QVERIFY(b.Cash(20, 1, At(18, 12, 2026, 9), 100, 0));
        QVERIFY(b.Cash(21, 1, At(19, 12, 2026, 16, 45), 0, 250));
        // A cash collection: the database books it on the office cash.
        QVERIFY(b.Entry(40, 8, 1, 300, At(20, 12, 2026, 11)));
        // The lookups load after the rows above are in; loaded earlier, they would miss the three
        // accounts.
        dmod.Lookups.LoadAll();
        f = Frame<TfmKasa>(TFrameKind::Kasa);
    }
    // The static_cast holds only because the constructor registered the answering picker for this
    // kind.
    TAnsweringPicker *Picker() const { return static_cast<TAnsweringPicker *>(w->Host().Frame(TFrameKind::Picker)); }
    // The user picks an account in the picker.
    void PickAccount(int id, const QString &name)
    {
        QTest::mouseClick(f->edtHesapno, Qt::LeftButton);
        QVERIFY(Picker());
        QCOMPARE(Picker()->code, 3);
        Picker()->Choose(id, name);
    }
    // Entry 40's movement carries its source negated, UID=-4 and KID=-40; the form gives these
    // back as OriginType 4 and OriginId 40.
    QString Generated() { return Row("SELECT ID FROM KASA WHERE UID=-4 AND KID=-40"); }
    void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Stays null if a check in the constructor fails, since QVERIFY then returns before the form
    // is made.
    TfmKasa *f = nullptr;
};

} // namespace

// Qt Test runs the private slots in order and calls a test once per row of its _data slot. No
// program state passes from one test to the next, so tests can be added or moved freely.
class TestFrmKasa : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void clearedForANewMovement();
    void newMovement_data();
    void newMovement();
    void noteKeepsAllItAccepts();
    void accountByTypedCode_data();
    void accountByTypedCode();
    void kindFollowsEveryAccountChange();
    void editSendsChangedFieldsOnly_data();
    void editSendsChangedFieldsOnly();
    void generatedMovementIsReadOnly();
    void newestMovementOfAnAccount();
    void checks();
    void totalsListAndSearch();
    void cashBookOpensAMovement();
    void accountButtonOpensTheSettings();
};

void TestFrmKasa::registeredForItsTab()
{
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 7);
    QCOMPARE(p.f->Hint, QString("KASA"));
    // isHidden reads the button's own hide flag, so the answer does not depend on the window being
    // on screen.
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.w->RecordFrameOfTab(7), p.f);
}

void TestFrmKasa::clearedForANewMovement()
{
    TProgram p;
    // A loaded movement first, so that FormClear has an account, an amount and a balance to
    // remove.
    p.f->DetayGetir("20");
    p.f->FormClear();
    QCOMPARE(p.f->FormID, QString("0"));
    // A cleared form holds -1 as its account, while a typed code that matches nothing leaves 0.
    QCOMPARE(p.f->edtHesapno->HelpContext(), -1);
    QCOMPARE(p.f->AccountKind(), QString("-1"));
    QCOMPARE(p.f->pnlGirisCikis->Tag(), 2);
    // A new movement starts as money going out: rbGiris is the button that fills CIKIS.
    QVERIFY(p.f->rbGiris->isChecked());
    QVERIFY(p.f->btnGit->isHidden());
    QVERIFY(p.f->edtOdeme->text().isEmpty() && p.f->lbTutar->text().isEmpty());
    QCOMPARE(p.f->edtTarih->date(), QDate(2026, 12, 21));
    QVERIFY(p.f->edtOdeme->isEnabled());
    QCOMPARE(p.sync.Tables.CurrentTable, QString("KASA"));
}

void TestFrmKasa::newMovement_data()
{
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("in");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("values");
    // HID, TARIH, NOTU, GIRIS, CIKIS, CID: the office cash is kind 0, sent as Null.
    QTest::newRow("in, office cash") << 1 << "Office" << true << "12.5" << "" << "1,'21.12.2026 10:00',Null,12.5,0,Null";
    QTest::newRow("out, bank") << 2 << "Bank" << false << "12.5" << "rent" << "2,'21.12.2026 10:00','rent',0,12.5,1";
    // The grouping comma must go before the upload: 1,250.75 typed is sent as 1250.75, as a comma
    // would split the value list.
    QTest::newRow("out, card, grouped") << 3 << "Card" << false << "1,250.75" << "fuel"
                                        << "3,'21.12.2026 10:00','fuel',0,1250.75,2";
}

void TestFrmKasa::newMovement()
{
    QFETCH(int, account);
    QFETCH(QString, name);
    QFETCH(bool, in);
    QFETCH(QString, amount);
    QFETCH(QString, note);
    QFETCH(QString, values);
    TProgram p;
    // The reply's first number is the new record's id, which the form takes as its FormID and the
    // database row gets as its ID.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("501,1"));
    p.PickAccount(account, name);
    QVERIFY(!p.f->Changing);
    // The seeded accounts 1, 2 and 3 have the kinds 0, 1 and 2.
    QCOMPARE(p.f->AccountKind(), QString::number(account - 1));
    // The buttons run opposite to the column names: rbCikis checked books the amount in GIRIS.
    // Outgoing rows need no click, as that is the form's starting state.
    if (in)
        p.Click(p.f->rbCikis);
    p.f->edtOdeme->setText(amount);
    p.f->edtNotlar->setPlainText(note);
    p.Click(p.f->btnKaydet);
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("501"));
    QCOMPARE(p.Row("SELECT HID FROM KASA WHERE ID=501"), QString::number(account));
    QVERIFY(!p.w->BackdropShown());
}

void TestFrmKasa::noteKeepsAllItAccepts()
{
    TProgram p;
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("502,1"));
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.PickAccount(2, "Bank");
    p.f->edtOdeme->setText("10");
    p.f->edtNotlar->setFocus();
    // Typing arrives key by key and insertPlainText below in one piece; the limit has to hold on
    // both ways. The 35 characters stop after "kesi", the 30th.
    QTest::keyClicks(p.f->edtNotlar, "Cek no 4411 odendi, banka kesintisi");
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString("Cek no 4411 odendi, banka kesi"));
    // Also 35 characters, with two letters outside ASCII: the limit counts characters, so these
    // must not use up two places each.
    const QString typed = "Çek no 4411 ödendi, banka kesintisi";
    p.f->edtNotlar->clear();
    p.f->edtNotlar->insertPlainText(typed);
    QCOMPARE(p.f->edtNotlar->toPlainText(), typed.left(30));
    p.Click(p.f->btnKaydet);
    QVERIFY(p.WaitInsert());
    // The 30 characters the field takes, on insert...
    QCOMPARE(p.Row("SELECT NOTU FROM KASA WHERE ID=502"), typed.left(30));
    // ... and on update.
    p.f->edtNotlar->clear();
    // The last 30 characters of the text plus 4 more, cut back to those 30. They differ from the
    // stored note, so the update has a change to send.
    p.f->edtNotlar->insertPlainText(typed.right(30) + "more");
    QCOMPARE(p.f->edtNotlar->toPlainText(), typed.right(30));
    p.Click(p.f->btnEdit);
    QVERIFY(p.WaitUpdate());
    QCOMPARE(p.Updates(), QStringList{"id=502" + QString(UpdateIdMark) + "NOTU='" + typed.right(30) + "' "});
    QCOMPARE(p.Row("SELECT NOTU FROM KASA WHERE ID=502"), typed.right(30));
}

void TestFrmKasa::accountByTypedCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("account");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kind");
    // A lower-case code finds its account, and the account's name then replaces the code in the
    // field.
    QTest::newRow("bank by its code") << "b" << 2 << "Bank" << "1";
    QTest::newRow("office") << "K" << 1 << "Office" << "0";
    // Without a match the text stays, in capitals, with account 0 and kind -1.
    QTest::newRow("no such code") << "zz" << 0 << "ZZ" << "-1";
}

void TestFrmKasa::accountByTypedCode()
{
    QFETCH(QString, typed);
    QFETCH(int, account);
    QFETCH(QString, shown);
    QFETCH(QString, kind);
    TProgram p;
    // The code is looked up when the field loses the focus, and Qt delivers focus changes only in
    // an active window.
    QApplication::setActiveWindow(p.w.get());
    QVERIFY(QTest::qWaitForWindowActive(p.w.get()));
    p.f->edtHesapno->setFocus();
    QTest::keyClicks(p.f->edtHesapno, typed);
    p.f->edtOdeme->setFocus();
    QCOMPARE(p.f->edtHesapno->HelpContext(), account);
    QCOMPARE(p.f->edtHesapno->text(), shown);
    QCOMPARE(p.f->AccountKind(), kind);
    // A balance shows only when there is an account to total.
    QCOMPARE(p.f->lbTutar->text().isEmpty(), account == 0);
    // Leaving it again keeps the account: a name is no code.
    p.f->edtHesapno->setFocus();
    p.f->edtOdeme->setFocus();
    QCOMPARE(p.f->edtHesapno->HelpContext(), account);
}

void TestFrmKasa::kindFollowsEveryAccountChange()
{
    TProgram p;
    // Reply "1" accepts the update; the stored row is compared after it.
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir("21");
    QCOMPARE(p.f->AccountKind(), QString("0"));
    QCOMPARE(p.f->edtHesapno->text(), QString("Office"));
    // A choice in the picker takes the chosen account's kind, too.
    p.PickAccount(3, "Card");
    QCOMPARE(p.f->AccountKind(), QString("2"));
    QVERIFY(p.Editing(*p.f));
    p.Click(p.f->btnEdit);
    QVERIFY(p.WaitUpdate());
    // The new account brings its kind along: HID and CID go out together although the user changed
    // one field. The trailing space belongs to the line.
    QCOMPARE(p.Updates(), QStringList{"id=21" + QString(UpdateIdMark) + "HID=3,CID=2 "});
    QCOMPARE(p.Row("SELECT HID || '|' || CID FROM KASA WHERE ID=21"), QString("3|2"));
}

void TestFrmKasa::editSendsChangedFieldsOnly_data()
{
    QTest::addColumn<int>("movement");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("stored");
    // 20: 100 in on 18.12. 09:00; 21: 250 out on 19.12. 16:45.
    QTest::newRow("amount out") << 21 << "amount" << "CIKIS='300', GIRIS=0" << "0|300";
    // Only the direction changes here: rbGiris moves the 100 from GIRIS to CIKIS, and the amount
    // goes out as the field shows it, "100.00", not as a retyped number.
    QTest::newRow("now in") << 20 << "out" << "CIKIS='100.00', GIRIS=0" << "0|100";
    QTest::newRow("now out") << 21 << "in" << "GIRIS='250.00', CIKIS=0" << "250|0";
    // Date and time share the column TARIH, so a new time sends the unchanged date with it.
    QTest::newRow("time") << 21 << "time" << "TARIH='19.12.2026 17:00'" << "0|250";
    QTest::newRow("nothing") << 20 << "" << "" << "100|0";
}

void TestFrmKasa::editSendsChangedFieldsOnly()
{
    QFETCH(int, movement);
    QFETCH(QString, change);
    QFETCH(QString, sent);
    QFETCH(QString, stored);
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.f->DetayGetir(QString::number(movement));
    if (change == "amount")
        p.f->edtOdeme->setText("300");
    else if (change == "out")
        p.Click(p.f->rbGiris);
    else if (change == "in")
        p.Click(p.f->rbCikis);
    else if (change == "time")
        p.f->edtSaat->setTime(QTime(17, 0));
    p.f->cEdit();
    if (sent.isEmpty()) {
        // Proving that nothing is sent needs a pause, in which an unwanted upload could still
        // arrive.
        QTest::qWait(100);
        QVERIFY(p.Updates().isEmpty());
    } else {
        QVERIFY(p.WaitUpdate());
        QCOMPARE(p.Updates(), QStringList{QString("id=%1").arg(movement) + UpdateIdMark + sent + ' '});
    }
    // Dropping ".00" makes "0|300" and "0|300.00" compare equal; the test is about the value, not
    // its notation.
    QCOMPARE(p.Row(QString("SELECT GIRIS || '|' || CIKIS FROM KASA WHERE ID=%1").arg(movement)).replace(".00", ""),
             stored);
}

void TestFrmKasa::generatedMovementIsReadOnly()
{
    TProgram p;
    const QString id = p.Generated();
    // The database's own movements have negative ids, apart from the positive ones the server
    // hands out.
    QVERIFY(id.toInt() < 0);
    p.f->DetayGetir(id, "1");
    QCOMPARE(p.f->FormID, id);
    QCOMPARE(p.f->edtHesapno->text(), QString("Office"));
    QCOMPARE(p.f->edtOdeme->text(), QString("300.00"));
    // The collection of 300 is money coming in, which is the rbCikis side.
    QVERIFY(p.f->rbCikis->isChecked());
    for (QWidget *field : {static_cast<QWidget *>(p.f->edtHesapno), static_cast<QWidget *>(p.f->edtOdeme),
                           static_cast<QWidget *>(p.f->edtNotlar), static_cast<QWidget *>(p.f->pnlGirisCikis),
                           static_cast<QWidget *>(p.f->edtTarih)})
        QVERIFY(!field->isEnabled());
    QVERIFY(p.f->fmAlt->isHidden());
    // It comes from account entry 40: the button opens it in its own tab.
    QCOMPARE(p.f->OriginType(), 4);
    QCOMPARE(p.f->OriginId(), 40);
    QVERIFY(!p.f->btnGit->isHidden());
    p.f->cEdit();
    QTest::qWait(50);
    QVERIFY(p.Updates().isEmpty());
    p.Click(p.f->btnGit);
    QCOMPARE(p.dmod.ActiveTab, 4);
    QCOMPARE(p.Frame<TRecordFrame>(TFrameKind::Cari)->FormID, QString("40"));
    // Back in the cash box, a movement of its own opens unlocked.
    p.w->TabMenu(7);
    p.f->DetayGetir("20");
    // Loading must also undo the lock: the fields were disabled by the movement before.
    QVERIFY(p.f->edtOdeme->isEnabled());
    QVERIFY(p.f->btnGit->isHidden());
}

void TestFrmKasa::newestMovementOfAnAccount()
{
    TProgram p;
    // Id "0" with an account asks for that account's newest movement. The generated one is dated
    // 20.12., a day after 21, yet 21 opens, so the date alone does not decide.
    p.f->DetayGetir("0", "1");
    QCOMPARE(p.f->FormID, QString("21"));
    // 100 + 300 in, 250 out.
    QCOMPARE(p.f->lbTutar->text(), QString("150.00 Cash Inflow"));
    // An account without movements, or none: the frame stays as it was.
    p.f->DetayGetir("0", "3");
    QCOMPARE(p.f->FormID, QString("21"));
    p.f->DetayGetir("0", "");
    QCOMPARE(p.f->FormID, QString("21"));
    // Written straight into the database, so the next call must read the table anew. With 0 in and
    // 40.5 out the balance is -40.5, shown without its sign and worded as an outflow.
    TBookRows(p.dmod.Db).Cash(22, 3, At(20, 12, 2026), 0, 40.5);
    p.f->DetayGetir("0", "3");
    QCOMPARE(p.f->lbTutar->text(), QString("40.50 Cash Outflow"));
}

void TestFrmKasa::checks()
{
    TProgram p;
    p.f->edtNotlar->setPlainText("no account");
    p.Click(p.f->btnKaydet);
    QVERIFY(p.f->efHesapno->isEnabled());
    QVERIFY(p.f->efMebla->isEnabled());
    // Both checks fail and both fields glow, but the title has room for one message: the amount's.
    // The account's message appears once the amount is filled in.
    QCOMPARE(p.f->Title->text(), QString("Price should be greater than ZERO"));
    p.f->edtOdeme->setText("5");
    QVERIFY(!p.f->HataTest());
    QCOMPARE(p.f->Title->text(), QString("INSERT THE ACCOUNT CODE"));
    // Each check run also turns off the glow of a field that has since been put right.
    QVERIFY(!p.f->efMebla->isEnabled());
    QTest::qWait(50);
    QVERIFY(p.Inserts().isEmpty());
}

void TestFrmKasa::totalsListAndSearch()
{
    TProgram p;
    TMainListModel &list = p.w->ListItems();
    p.w->btnAramaClick();
    // The range 14.12. .. 28.12.2026: the office took 150 net, the others nothing.
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Row(0).Caption, QString(" Cash Outflow Inflow"));
    QStringList rows;
    for (int i = 1; i < list.Count(); ++i)
        rows << list.Row(i).Caption + '|' + list.Row(i).Details[0] + '|' + QString::number(list.Row(i).PictureIndex);
    // The rows come by account name, not by id, which puts Office at index 3 for the click below.
    // Picture 2 goes with its positive balance, 0 with the empty ones.
    QCOMPARE(rows, (QStringList{"Bank|0.00|0", "Card|0.00|0", "Office|150.00|2"}));
    // A totals row opens the account's newest movement.
    p.w->ListeClickItem(3);
    QCOMPARE(p.f->FormID, QString("21"));
    // The search finds the database's own movement by its customer's name.
    p.w->findChild<QLineEdit *>("edtArama")->setText("AYSE");
    p.w->btnAramaClick();
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.Row(1).Caption, p.Generated() + ". Office");
    // The side without money stays blank instead of showing 0.
    QCOMPARE(list.Row(1).Detail, QString("20.12.2026 11:00,  Cash Inflow: 300, Cash Outflow: "));
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->FormID, p.Generated());
}

void TestFrmKasa::cashBookOpensAMovement()
{
    TProgram p;
    p.f->DetayGetir("21");
    p.Click(p.f->btnDetay);
    QCOMPARE(p.Picker()->code, 22);
    // The picker is given the account of the loaded movement, Office, not the movement's id; what
    // it returns is a movement's id.
    QCOMPARE(p.Picker()->id, 1);
    p.Picker()->Choose(20);
    QCOMPARE(p.f->FormID, QString("20"));
}

void TestFrmKasa::accountButtonOpensTheSettings()
{
    TProgram p;
    p.Click(qobject_cast<QAbstractButton *>(p.f->btnHesap));
    QCOMPARE(p.w->Host().CurrentKind(), TFrameKind::Ayarlar);
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestFrmKasa)
#include "testFrmKasa.moc"
