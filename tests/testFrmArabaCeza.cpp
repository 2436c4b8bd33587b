// The traffic fine form against the project's server: the renter found for
// the moment, the values of a new fine and the mirror entry it gets, the
// look-up again after a corrected moment, checks, edits and the lists.
#include "RecordFrameProgram.h"
#include "frmArabaCeza.h"
#include "frmListe.h"

#include <QGraphicsEffect>
#include <QLabel>

namespace {

// Every test builds its own TProgram, so seeded rows and scripted replies do not pass from one
// test to the next. The constructor fills the database and then fetches the form, and the helpers
// drive the form through its own fields and handlers.
struct TProgram : TRecordFrameProgram
{
    TProgram()
        : TRecordFrameProgram(TFrameKind::ArabaCeza,
                              [](TWindowServices &w, QWidget *p) { return new TfmArabaCeza(w, p); }, 6)
    {
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (5,'F5','Fiat Egea','34 AB 12')");
        Exec("INSERT INTO ARABA (ID,KODU,MODEL,PLAKA) VALUES (6,'R6','Renault Clio','06 CD 34')");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (9,'Ali Veli','0532 111',7)");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (11,'Ayse Kaya','0533 222',7)");
        Exec("INSERT INTO MUSTERI (ID,ADI,CEP1,UID) VALUES (13,'Can Demir','0534 333',7)");
        // Car 5: customer 9 from 21.12.2026 08:00 to 23.12.2026 18:00, then
        // customer 13 from 23.12.2026 18:00 to 22:00; a cancelled rental of
        // customer 11 over the 24th.
        Rental(100, 9, 5, "21.12.2026 08:00", "23.12.2026 18:00", 2);
        // Starts at the minute rental 100 ends. So 23.12.2026 17:00 belongs to customer 9, 19:00
        // to customer 13, and 23:00 lies after both, with the car back in the yard.
        Rental(101, 13, 5, "23.12.2026 18:00", "23.12.2026 22:00", 1);
        Rental(102, 11, 5, "24.12.2026 00:00", "24.12.2026 23:00", 5);
        f = Frame<TfmArabaCeza>(TFrameKind::ArabaCeza);
    }
    // QCOMPARE returns from this helper on a mismatch, not from the test that called it. The
    // failure is recorded, but the caller goes on with its next line.
    void Exec(const QString &sql) { QCOMPARE(dmod.Db.ExecuteSql(sql), QStringLiteral("ok")); }
    // The two-argument arg() fills %2 and %3 in one pass, and %3 stands twice, so TTARIH gets the
    // end of the rental as well. Rental(100, 9, 5, ...) gives 100, from, to, 9, 5, 100, 2, 0, -1,
    // to, 7; the second 100 is the fixed GKIRA.
    void Rental(int id, int customer, int car, const QString &from, const QString &to, int status)
    {
        Exec(QString("INSERT INTO KIRALAMA (ID,TARIH1,TARIH2,MID,AID,GKIRA,DURUM,CID,TID,TTARIH,UID) "
                     "VALUES (%1,'%2','%3',%4,%5,100,%6,0,-1,'%3',7)")
                 .arg(id).arg(from, to).arg(customer).arg(car).arg(status));
    }
    // What the picker does on a choice: text and id, then the form's own
    // action.
    void ChooseCar(int id, const QString &text)
    {
        // Text and id go in before edtArabaExit, because the call hands over just the field.
        // Whatever the handler needs of the choice must already be in it.
        f->edtAraba->setText(text);
        f->edtAraba->SetHelpContext(id);
        f->edtArabaExit(f->edtAraba);
    }
    // The same handler serves both fields, and its argument tells it which one was left.
    void ChooseCustomer(int id, const QString &text)
    {
        f->edtMusteri->setText(text);
        f->edtMusteri->SetHelpContext(id);
        f->edtArabaExit(f->edtMusteri);
    }
    // With a car already chosen, each setter can start a look-up of its own, the first one with
    // the new date and the old time. Callers therefore set the moment before they choose the car.
    void At(const QDate &date, const QTime &time)
    {
        f->edtTarih->setDate(date);
        f->edtSaat->setTime(time);
    }
    // Gives the stored fine as one comparable text, for example "5|9|22.12.2026
    // 14:00:00|speed|90|4|7", or an empty string when no row has this id. The moment reads back
    // with seconds although it was written without them.
    QString Fine(int id)
    {
        if (dmod.Db.OpenList("SELECT AID, MID, TARIH, NOTU, TUTAR, CID, DID FROM ARABACEZA WHERE ID=?", {id}) == 0)
            return {};
        const TListResult &row = dmod.Db.SQLListe();
        QStringList values;
        for (const char *column : {"AID", "MID", "TARIH", "NOTU", "TUTAR", "CID", "DID"})
            values << row.Text(column);
        return values.join('|');
    }
    TfmArabaCeza *f = nullptr;
};

// The date a fresh or cleared form shows. It is also the first day of rental 100, so from 08:00 on
// car 5 leads to customer 9.
const QDate Day(2026, 12, 21);

} // namespace

class TestFrmArabaCeza : public QObject
{
    Q_OBJECT
private slots:
    void registeredForItsTab();
    void newFine_data();
    void newFine();
    void pickingTheCarFindsTheRenter();
    void aCorrectedMomentFindsTheRenterAgain();
    void aFailedLookUpLeavesTheCustomerOpen();
    void checks_data();
    void checks();
    void loadingShowsTheRenterAndSavesIt();
    void changingTheDateSendsTheWholeMoment();
    void clearingOpensTheCustomer();
    void lists();
    void noteStopsAtItsLimit();
};

void TestFrmArabaCeza::registeredForItsTab()
{
    TProgram p;
    QVERIFY(p.f);
    QCOMPARE(p.f->Tag, 6);
    QCOMPARE(p.f->Hint, QString("ARABACEZA"));
    QCOMPARE(p.w->RecordFrameOfTab(6), p.f);
    // isHidden() tells that the button itself is hidden. A check on isVisible() would also pass
    // for a child of a window that is not shown.
    QVERIFY(p.f->btnGeri->isHidden());
    QCOMPARE(p.f->edtTarih->date(), Day);
    QVERIFY(p.f->edtMusteri->isEnabled());
}

// "values" is the uploaded line: car, customer, moment, note, null, amount and fixed fields.
// "mirror" is what the account table must hold afterwards for the same fine.
void TestFrmArabaCeza::newFine_data()
{
    QTest::addColumn<int>("car");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("chosenCustomer"); // 0: none chosen
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("mirror"); // the account entry: customer|kind|user|amount
    // The amount loses its thousands comma, the note its outer blanks, and the line break inside
    // it travels as Æ. 14:00 lies in rental 100, so customer 9 comes from the look-up.
    QTest::newRow("the renter's, amount with a comma, two lines")
        << 5 << QTime(14, 0) << 0 << "1,250.50" << "  red light\nat night  "
        << "5,9,'21.12.2026 14:00','red lightÆat night',null,1250.50,null,4,0,null,0" << "9|3|-3|1250.50";
    // Car 6 has no rental, so the customer has to be chosen by hand. An empty note is sent as Null
    // rather than as an empty text.
    QTest::newRow("car in the yard: the chosen customer")
        << 6 << QTime(14, 0) << 11 << "80" << "" << "6,11,'21.12.2026 14:00',Null,null,80,null,4,0,null,0" << "11|3|-3|80.00";
    // The sign is kept in the upload and in the mirror. The quote is doubled, which keeps the SQL
    // text closed at the right place.
    QTest::newRow("a credit of -50 passes, a quote in the note")
        << 5 << QTime(9, 30) << 0 << "-50" << "O'Brien" << "5,9,'21.12.2026 09:30','O''Brien',null,-50,null,4,0,null,0"
        << "9|3|-3|-50.00";
}

void TestFrmArabaCeza::newFine()
{
    QFETCH(int, car);
    QFETCH(QTime, time);
    QFETCH(int, chosenCustomer);
    QFETCH(QString, amount);
    QFETCH(QString, note);
    QFETCH(QString, values);
    QFETCH(QString, mirror);
    TProgram p;
    // The reply has to be scripted before the save. Its 345 becomes FormID, and the mirror entry
    // is then found under the negative id, KID=-345.
    p.server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply("345,1"));
    p.f->FormClear();
    p.At(Day, time);
    p.ChooseCar(car, car == 5 ? "Fiat Egea 34 AB 12" : "Renault Clio 06 CD 34");
    // Choosing the car on a new fine brings up the backdrop, which must be gone again once the
    // insert has been answered.
    QVERIFY(p.w->BackdropShown());
    QCOMPARE(p.f->edtMusteri->isEnabled(), chosenCustomer != 0);
    if (chosenCustomer)
        p.ChooseCustomer(chosenCustomer, "Ayse Kaya");
    else
        QCOMPARE(p.f->edtMusteri->text(), QString("Ali Veli ,  0532 111"));
    p.f->edtTutar->setText(amount);
    p.f->edtNotlar->setPlainText(note);
    p.f->btnKaydet->click();
    // The new id comes with the server's reply, so FormID may be compared after this wait and not
    // straight after the click.
    QVERIFY(p.WaitInsert());
    QCOMPARE(p.Inserts(), QStringList{values});
    QCOMPARE(p.f->FormID, QString("345"));
    QVERIFY(!p.w->BackdropShown());
    // The database mirrors the fine in that customer's account.
    QCOMPARE(p.Row("SELECT MID || '|' || CID || '|' || UID || '|' || MEBLA FROM CARI WHERE KID=-345"), mirror);
}

void TestFrmArabaCeza::pickingTheCarFindsTheRenter()
{
    TProgram p;
    // The picker must be registered before the click on the car field asks for it.
    RegisterPickerFrame(p.frames);
    p.f->FormClear();
    p.At(Day, QTime(14, 0));
    p.f->show();
    QTest::mouseClick(p.f->edtAraba, Qt::LeftButton);
    auto *picker = p.Frame<TfmListe>(TFrameKind::Picker);
    QVERIFY(picker && !picker->isHidden());
    QCOMPARE(picker->Code(), 4);
    // The row is looked up by the car's id in Tag, so the test does not depend on the list's
    // order. If the car is missing, -1 stops the test before ListClickItem gets a bad index.
    int row = -1;
    for (int i = 0; i < picker->Rows().size(); ++i)
        if (picker->Rows().at(i).Row.Tag == 5)
            row = i;
    QVERIFY(row >= 0);
    picker->ListClickItem(row);
    QCOMPARE(p.f->edtAraba->HelpContext(), 5);
    QCOMPARE(p.f->edtMusteri->HelpContext(), 9);
    QCOMPARE(p.f->edtMusteri->text(), QString("Ali Veli ,  0532 111"));
    QVERIFY(!p.f->edtMusteri->isEnabled());
    QVERIFY(p.w->BackdropShown());
}

void TestFrmArabaCeza::aCorrectedMomentFindsTheRenterAgain()
{
    TProgram p;
    p.f->FormClear();
    p.At(QDate(2026, 12, 23), QTime(17, 0));
    p.ChooseCar(5, "Fiat Egea 34 AB 12");
    QCOMPARE(p.f->edtMusteri->HelpContext(), 9);
    // Only the time corrected: the next renter's.
    p.f->edtSaat->setTime(QTime(19, 0));
    QCOMPARE(p.f->edtMusteri->HelpContext(), 13);
    QVERIFY(!p.f->edtMusteri->isEnabled());
    // Nobody had the car: the earlier renter goes, the field opens.
    p.f->edtSaat->setTime(QTime(23, 0));
    // Id 0 stands for no customer. Id, text and the open field are checked together, since an old
    // id behind an empty text would be saved with the fine.
    QCOMPARE(p.f->edtMusteri->HelpContext(), 0);
    QVERIFY(p.f->edtMusteri->text().isEmpty());
    QVERIFY(p.f->edtMusteri->isEnabled());
    // A customer chosen by the user stays when the moment moves on in the yard.
    p.ChooseCustomer(11, "Ayse Kaya");
    p.f->edtTarih->setDate(QDate(2026, 12, 24)); // the cancelled rental's day
    QCOMPARE(p.f->edtMusteri->HelpContext(), 11);
    QVERIFY(p.f->edtMusteri->isEnabled());
    // Back into a rental: its renter replaces the choice.
    p.f->edtTarih->setDate(QDate(2026, 12, 22));
    // The time field still holds 23:00 from above, so the moment is 22.12.2026 23:00, inside
    // rental 100.
    QCOMPARE(p.f->edtMusteri->HelpContext(), 9);
    QVERIFY(!p.f->edtMusteri->isEnabled());
}

void TestFrmArabaCeza::aFailedLookUpLeavesTheCustomerOpen()
{
    TProgram p;
    p.f->FormClear();
    p.At(Day, QTime(14, 0));
    // The injector sees each statement's text. An error is returned for those that read KIRALAMA
    // and nullopt lets the others run, so just the renter's look-up fails.
    p.dmod.Db.SetFailureInjector([](const QString &sql) -> std::optional<QSqlError> {
        if (sql.contains(QLatin1String("FROM KIRALAMA")))
            return QSqlError(QStringLiteral("lock"), QStringLiteral("lock conflict"), QSqlError::TransactionError);
        return std::nullopt;
    });
    p.ChooseCar(5, "Fiat Egea 34 AB 12");
    QVERIFY(p.f->edtMusteri->isEnabled());
    QCOMPARE(p.f->edtMusteri->HelpContext(), 0);
    p.dmod.Db.SetFailureInjector({});
}

void TestFrmArabaCeza::checks_data()
{
    QTest::addColumn<int>("car");
    QTest::addColumn<int>("customer");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("glows"); // of car, customer, amount
    QTest::newRow("no car") << 0 << 11 << "80" << "Insert the Car" << "100";
    QTest::newRow("no customer") << 6 << 0 << "80" << "Insert the Client" << "010";
    QTest::newRow("amount 0") << 6 << 11 << "0" << "Price should be greater than ZERO" << "001";
    QTest::newRow("no amount") << 6 << 11 << "" << "Price should be greater than ZERO" << "001";
    QTest::newRow("no number") << 6 << 11 << "12abc" << "Price should be greater than ZERO" << "001";
    // The checks do not stop at the first failure: each lights its own field and overwrites the
    // title, so the amount's message is the one left.
    QTest::newRow("all three: the last message") << 0 << 0 << "" << "Price should be greater than ZERO" << "111";
    QTest::newRow("a negative amount passes") << 6 << 11 << "-50" << "" << "000";
}

void TestFrmArabaCeza::checks()
{
    QFETCH(int, car);
    QFETCH(int, customer);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    QFETCH(QString, glows);
    TProgram p;
    p.f->FormClear();
    // 0 skips the choice and leaves the id at 0 from FormClear. Car 6 has no rental, so no renter
    // is filled in to hide a missing customer.
    if (car)
        p.ChooseCar(car, "Renault Clio 06 CD 34");
    if (customer)
        p.ChooseCustomer(customer, "Ayse Kaya");
    p.f->edtTutar->setText(amount);
    QCOMPARE(p.f->HataTest(), message.isEmpty());
    QCOMPARE(p.f->Title->text(), message);
    // Each bool prints as 0 or 1, so "010" means that just the customer field glows.
    const QString shown = QString::number(p.f->efAraba->isEnabled()) + QString::number(p.f->efMusteri->isEnabled())
                          + QString::number(p.f->efTutar->isEnabled());
    QCOMPARE(shown, glows);
}

void TestFrmArabaCeza::loadingShowsTheRenterAndSavesIt()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    // Stored on customer 11, at a moment customer 9 had the car.
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (300,5,11,'22.12.2026 14:00','speed',80,4,0,0,7)");
    p.f->DetayGetir("300");
    QCOMPARE(p.f->FormID, QString("300"));
    QCOMPARE(p.f->edtTutar->text(), QString("80.00"));
    // The look-up wins over the stored customer: 22.12.2026 14:00 lies in rental 100, so 9
    // replaces the 11 in the row.
    QCOMPARE(p.f->edtMusteri->HelpContext(), 9);
    QVERIFY(!p.f->edtMusteri->isEnabled());
    QVERIFY(!p.w->BackdropShown());
    p.f->edtTutar->setText("90");
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    // An update carries changed columns alone. MID is in it because loading corrected the renter,
    // TUTAR because of the typed 90; car, note and moment are left out.
    QCOMPARE(p.Updates(), QStringList{QString("id=300") + UpdateIdMark + "MID=9,TUTAR=90 "});
    QCOMPARE(p.Fine(300), QString("5|9|22.12.2026 14:00:00|speed|90|4|7"));
    QCOMPARE(p.Row("SELECT MID || '|' || MEBLA FROM CARI WHERE KID=-300"), QString("9|90.00"));
}

void TestFrmArabaCeza::changingTheDateSendsTheWholeMoment()
{
    TProgram p;
    p.server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply("1"));
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (300,5,9,'21.12.2026 14:00','speed',80,4,0,0,7)");
    p.f->DetayGetir("300");
    p.f->edtTarih->setDate(QDate(2026, 12, 22));
    QVERIFY(p.Editing(*p.f));
    p.f->btnEdit->click();
    QVERIFY(p.WaitUpdate());
    // Date and time are two fields but one column, so the unchanged 14:00 goes along. The new
    // moment is still in rental 100, so no MID is sent.
    QCOMPARE(p.Updates(), QStringList{QString("id=300") + UpdateIdMark + "TARIH='22.12.2026 14:00' "});
}

void TestFrmArabaCeza::clearingOpensTheCustomer()
{
    TProgram p;
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (300,5,9,'21.12.2026 14:00','speed',80,4,0,0,7)");
    p.f->DetayGetir("300");
    QVERIFY(!p.f->edtMusteri->isEnabled());
    p.f->FormClear();
    QCOMPARE(p.f->edtAraba->HelpContext(), 0);
    QCOMPARE(p.f->edtMusteri->HelpContext(), 0);
    QVERIFY(p.f->edtMusteri->text().isEmpty());
    QVERIFY(p.f->edtMusteri->isEnabled());
    QCOMPARE(p.f->edtTarih->date(), Day);
    QCOMPARE(p.f->edtSaat->time(), QTime(10, 0));
}

void TestFrmArabaCeza::lists()
{
    TProgram p;
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (300,5,9,'21.12.2026 14:00','speed',80,4,0,0,7)");
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (301,6,11,'26.12.2026 09:15','parking',35.5,4,0,0,7)");
    p.Exec("INSERT INTO ARABACEZA (ID,AID,MID,TARIH,NOTU,TUTAR,CID,TID,HID,UID) "
           "VALUES (302,6,11,'02.02.2027 09:15','later',20,4,0,0,7)");
    // Another tab is opened first, so the step to 6 is a real change of tab.
    p.w->TabMenu(5);
    p.w->TabMenu(6);
    const TMainListModel &list = p.w->ListItems();
    QStringList rows;
    for (int i = 0; i < list.Count(); ++i) {
        const TListRow &row = list.Row(i);
        rows << QStringList{row.Caption, row.Detail, row.Details[0], row.Details[1], QString::number(row.Tag)}.join('|');
    }
    // A heading with Tag 0 takes row 0, then the newest fine comes first. Fine 302 of February
    // 2027 does not appear here, while the search below finds it.
    QCOMPARE(rows, (QStringList{" CAR FINES||||0", "Renault Clio 06 CD 34|26.12.2026 09:15:00|Ayse Kaya|35.5|301",
                                "Fiat Egea 34 AB 12|21.12.2026 14:00:00|Ali Veli|80|300"}));
    p.w->ListeClickItem(1);
    QCOMPARE(p.f->FormID, QString("301"));
    // The search list: newest first, by customer or car, no range.
    p.f->KayitListe("CLIO", p.w->ListItems());
    // "CLIO" matches "Renault Clio" in spite of its case: fines 302 and 301, plus the row above
    // them.
    QCOMPARE(list.Count(), 3);
    QCOMPARE(list.Row(1).Caption, QString("302. Ayse Kaya"));
    QCOMPARE(list.Row(1).Details[0], QString("Renault Clio 02.02.2027"));
}

void TestFrmArabaCeza::noteStopsAtItsLimit()
{
    TProgram p;
    p.f->FormClear();
    p.f->edtNotlar->setFocus();
    p.f->edtNotlar->setPlainText(QString(200, 'a'));
    // setPlainText leaves the cursor at the start; moving it makes the typed letters an attempt to
    // append to a full note.
    p.f->edtNotlar->moveCursor(QTextCursor::End);
    QTest::keyClicks(p.f->edtNotlar, "bc");
    QCOMPARE(p.f->edtNotlar->toPlainText(), QString(200, 'a'));
    // The memo holds 200 characters, but the literal made with NoteLimit carries 199 of them
    // between its quotes.
    QCOMPARE(MemoLiteral(p.f->edtNotlar, TfmArabaCeza::NoteLimit), '\'' + QString(199, 'a') + '\'');
}

QTEST_MAIN(TestFrmArabaCeza)
#include "testFrmArabaCeza.moc"
