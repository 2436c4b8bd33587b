// The books kept by the database itself: rental totals and their debit rows,
// customer totals, fine mirror rows, generated cash rows and the car's state,
// driven by plain statements as downloaded changes would arrive.
#include "BookRows.h"
#include "BooksCheck.h"

#include <QtTest>

// Enters rentals, ledger entries, fines and accounts through TBookRows and reads back what the
// database's triggers made of them. Each run starts from its own TTestDatabase, so ids such as 100
// for the rental and 9 for the customer can be used again and again. Rows made by the triggers
// have a negative ID and carry the negated id of their origin in KID, while UID tells the source:
// -2 a rental's debit, -3 a fine's mirror, -4 an entry's cash row, -6 a collected fine's cash row.
// Changes are often applied twice, since a repeated statement must leave the same books.
class TestDatabaseLogic : public QObject
{
    Q_OBJECT
private slots:
    void rentalTotal_data();
    void rentalTotal();
    void rentalDebitFollowsRental_data();
    void rentalDebitFollowsRental();
    void totalIsTheDatabasesOwn();
    void shippedTriggersPriceToo();
    void collectionsSettleTheRental();
    void customerTotals_data();
    void customerTotals();
    void fineMirrorRow_data();
    void fineMirrorRow();
    void generatedCashRows_data();
    void generatedCashRows();
    void collectedFineEntersItsAccount();
    void generatedRowsIgnoreOutsideChanges();
    void accountSetupRebuildsCashRows();
    void accountChangeTouchesOnlyItsRows();
    void renamesReachTheLists();
    void renameOrderGivesTheSameFile();
    void customerCheckFindsWrongTotals();
    void carState_data();
    void carState();
    void movedRentalFreesTheOldCar();
};

void TestDatabaseLogic::rentalTotal_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<double>("daily");
    QTest::addColumn<double>("extras");
    QTest::addColumn<double>("oneOff");
    QTest::addColumn<double>("insurance");
    QTest::addColumn<double>("discount");
    QTest::addColumn<double>("total");
    // Extras count per day, insurance and discount once: 3 days x (1000 + 100) = 3300, + 200 - 50
    // = 3450.
    QTest::newRow("3 days with extras, insurance and discount")
        << At(1, 3, 2024) << At(4, 3, 2024) << 1000.0 << 100.0 << 0.0 << 200.0 << 50.0 << 3450.0;
    QTest::newRow("same day counts one")
        << At(1, 3, 2024, 9) << At(1, 3, 2024, 18) << 800.0 << 0.0 << 0.0 << 0.0 << 0.0 << 800.0;
    // Two hours apart, but the date changes once, so one day is charged. Days are the difference
    // between the dates, not hours divided by 24.
    QTest::newRow("times of day do not count")
        << At(1, 3, 2024, 23) << At(2, 3, 2024, 1) << 800.0 << 0.0 << 0.0 << 0.0 << 0.0 << 800.0;
    // 7 days x (500 + 20) = 3640, and the one-off 75 is added once, which makes 3715.
    QTest::newRow("one-off cost")
        << At(1, 3, 2024) << At(8, 3, 2024) << 500.0 << 20.0 << 75.0 << 0.0 << 0.0 << 3715.0;
    // From the 5th back to the 3rd is taken as 2 days, so the total is 200 and never negative.
    QTest::newRow("return before start counts without sign")
        << At(5, 3, 2024) << At(3, 3, 2024) << 100.0 << 0.0 << 0.0 << 0.0 << 0.0 << 200.0;
}

void TestDatabaseLogic::rentalTotal()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(double, daily);
    QFETCH(double, extras);
    QFETCH(double, oneOff);
    QFETCH(double, insurance);
    QFETCH(double, discount);
    QFETCH(double, total);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // The argument after the daily price is the rental's state, here 1 for a reservation. A
    // reservation already has its debit, so the checks below do not wait for the car to go out.
    QVERIFY(b.Rental(100, 9, 5, start, end, daily, 1, extras, oneOff, insurance, discount));
    QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), total);
    QCOMPARE(b.Text("SELECT COUNT(*) FROM CARI WHERE KID=-100"), QStringLiteral("1"));
    // Finds the debit by all its marks at once: the negated rental id, kind 2 for a debit, the
    // source mark -2 and a generated id.
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100 AND CID=2 AND UID=-2 AND ID<0"), total);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), total);
}

// All rows start from the same rental: 1 to 4 March at 100 a day, so 3 days and a debit of 300 for
// customer 9.
void TestDatabaseLogic::rentalDebitFollowsRental_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("debit");     // -1: no debit row
    QTest::addColumn<double>("borc9");
    QTest::addColumn<double>("borc10");
    QTest::newRow("price change") << "UPDATE KIRALAMA SET GKIRA=200, DID=1 WHERE ID=100" << 600.0 << 600.0 << 0.0;
    // The final return on the 6th replaces the planned one on the 4th: 5 days x 100 = 500.
    QTest::newRow("longer return") << "UPDATE KIRALAMA SET TTARIH='06.03.2024 10:00' WHERE ID=100" << 500.0 << 500.0 << 0.0;
    QTest::newRow("discount") << "UPDATE KIRALAMA SET INDIRIM=50 WHERE ID=100" << 250.0 << 250.0 << 0.0;
    // The 40 is added as it stands to the 300 for the days.
    QTest::newRow("extra kilometres") << "UPDATE KIRALAMA SET KMT=40 WHERE ID=100" << 340.0 << 340.0 << 0.0;
    QTest::newRow("cancelled") << "UPDATE KIRALAMA SET DURUM=5 WHERE ID=100" << -1.0 << 0.0 << 0.0;
    // The debit keeps its amount but changes hands: customer 9 falls back to 0 and customer 10 now
    // owes the 300.
    QTest::newRow("other customer") << "UPDATE KIRALAMA SET MID=10 WHERE ID=100" << 300.0 << 0.0 << 300.0;
    QTest::newRow("deleted") << "DELETE FROM KIRALAMA WHERE ID=100" << -1.0 << 0.0 << 0.0;
    // A price of 0 removes the debit row instead of leaving one with amount 0.
    QTest::newRow("priced at 0") << "UPDATE KIRALAMA SET GKIRA=0 WHERE ID=100" << -1.0 << 0.0 << 0.0;
    QTest::newRow("total written from outside") << "UPDATE KIRALAMA SET TOPLAM=999 WHERE ID=100" << 300.0 << 300.0 << 0.0;
    // The new price counts and the total sent along with it does not: 3 days x 200 = 600.
    QTest::newRow("total written with a new price")
        << "UPDATE KIRALAMA SET GKIRA=200, TOPLAM=1 WHERE ID=100" << 600.0 << 600.0 << 0.0;
    // Without TTARIH the days run to the planned return on the 4th, so the total stays at 300.
    QTest::newRow("no final return counts to the planned one")
        << "UPDATE KIRALAMA SET TTARIH=null WHERE ID=100" << 300.0 << 300.0 << 0.0;
}

void TestDatabaseLogic::rentalDebitFollowsRental()
{
    QFETCH(QString, change);
    QFETCH(double, debit);
    QFETCH(double, borc9);
    QFETCH(double, borc10);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Customer(10, "VELI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 1));
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 300.0);
    // Applied twice, as a re-downloaded change would be.
    QVERIFY(b.Exec(change));
    QVERIFY(b.Exec(change));
    const QString rows = b.Text("SELECT COUNT(*) FROM CARI WHERE KID=-100");
    // Without a debit the rental's own total is not compared, because the rental may be deleted or
    // cancelled. The customers' totals below are checked in both cases.
    if (debit < 0) {
        QCOMPARE(rows, QStringLiteral("0"));
    } else {
        QCOMPARE(rows, QStringLiteral("1"));
        QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100"), debit);
        QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), debit);
    }
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), borc9);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=10"), borc10);
}

void TestDatabaseLogic::totalIsTheDatabasesOwn()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // An insert that brings a total of its own and no final return: 4 days
    // to the planned return at 250.
    QVERIFY(b.Exec("INSERT INTO KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, TOPLAM) "
                   "VALUES (100, '01.03.2024 10:00', '05.03.2024 09:00', 9, 5, 250, 1, 7)"));
    // The dates give 4 days although the return hour is earlier than the start hour. 4 x 250 =
    // 1000 replaces the 7 sent with the insert.
    QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), 1000.0);
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100"), 1000.0);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 1000.0);
    // Returned a day late: the final return counts.
    QVERIFY(b.Exec("UPDATE KIRALAMA SET DURUM=3, TTARIH='06.03.2024 10:00', TOPLAM=0 WHERE ID=100"));
    // Now 1 to 6 March, 5 days x 250 = 1250. The 0 written to TOPLAM in the same statement has no
    // effect.
    QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), 1250.0);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 1250.0);
}

void TestDatabaseLogic::shippedTriggersPriceToo()
{
    // The file as it ships, before the first start upgrades it.
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // The same figures as the first row of rentalTotal, so the file before and after the upgrade
    // must agree on 3450. State 2 also sends the car out.
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 1000, 2, 100, 0, 200, 50));
    QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), 3450.0);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 3450.0);
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QStringLiteral("2"));
}

void TestDatabaseLogic::collectionsSettleTheRental()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 500, 2));
    // A balance below zero is money still owed: 3 days x 500 with nothing collected yet.
    QCOMPARE(b.RentalBalance(100), -1500.0);
    QVERIFY(b.Entry(200, 9, 1, 1000, At(1, 3, 2024, 11), 100));
    // An entry made for a rental holds the rental's id with a plus sign. The generated debit holds
    // it with a minus, so the two can be told apart.
    QCOMPARE(b.Text("SELECT KID FROM CARI WHERE ID=200"), QStringLiteral("100"));
    QCOMPARE(b.RentalBalance(100), -500.0);
    QVERIFY(b.Entry(201, 9, 1, 500, At(4, 3, 2024, 11), 100));
    QCOMPARE(b.RentalBalance(100), 0.0);
    // An entry not made for the rental does not count for it.
    QVERIFY(b.Entry(202, 9, 2, 80, At(4, 3, 2024, 12)));
    QCOMPARE(b.Text("SELECT KID FROM CARI WHERE ID=202"), QStringLiteral("0"));
    QCOMPARE(b.RentalBalance(100), 0.0);
    // The rental's 1500 and its collections cancel out, which leaves the separate debit of 80 on
    // the customer though the rental is settled.
    QCOMPARE(b.Number("SELECT BORC-ALACAK FROM MUSTERI WHERE ID=9"), 80.0);
}

void TestDatabaseLogic::customerTotals_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<double>("borc");
    QTest::addColumn<double>("alacak");
    // Starting rows: a collection 200 (id 200) and a debit 500 (id 201).
    QTest::newRow("as entered") << QStringList() << 500.0 << 200.0;
    // The total must follow the amount now stored, so the second run leaves 350 as it is and adds
    // nothing.
    QTest::newRow("amount changed twice the same")
        << QStringList{"UPDATE CARI SET MEBLA=350, DID=1 WHERE ID=200",
                       "UPDATE CARI SET MEBLA=350, DID=1 WHERE ID=200"} << 500.0 << 350.0;
    // The 200 leaves ALACAK and joins BORC: 500 + 200 = 700. A change of kind has to correct both
    // totals.
    QTest::newRow("kind changed") << QStringList{"UPDATE CARI SET CID=2 WHERE ID=200"} << 700.0 << 0.0;
    // Kind 4 is only planned money, so the 500 drops out of BORC until the entry gets a kind that
    // counts.
    QTest::newRow("scheduled does not count")
        << QStringList{"UPDATE CARI SET CID=4, TTARIH=null WHERE ID=201"} << 0.0 << 200.0;
    QTest::newRow("deleted") << QStringList{"DELETE FROM CARI WHERE ID=201"} << 0.0 << 200.0;
    QTest::newRow("moved to another customer")
        << QStringList{"UPDATE CARI SET MID=10 WHERE ID=201"} << 0.0 << 200.0;
    // The stored totals are derived from the entries. Values written to them directly give way to
    // the sums of CARI.
    QTest::newRow("written from outside")
        << QStringList{"UPDATE MUSTERI SET BORC=0, ALACAK=99 WHERE ID=9"} << 500.0 << 200.0;
    // The entries outlive the deleted customer row, so the insert with zeros must pick up their
    // sums again.
    QTest::newRow("customer row arrives again")
        << QStringList{"DELETE FROM MUSTERI WHERE ID=9",
                       "INSERT INTO MUSTERI (ID, ADI, ALACAK, BORC) VALUES (9, 'ALI', 0, 0)"}
        << 500.0 << 200.0;
}

void TestDatabaseLogic::customerTotals()
{
    QFETCH(QStringList, changes);
    QFETCH(double, borc);
    QFETCH(double, alacak);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Customer(10, "VELI"));
    QVERIFY(b.Entry(200, 9, 1, 200, At(1, 3, 2024)));
    QVERIFY(b.Entry(201, 9, 2, 500, At(2, 3, 2024)));
    for (const QString &sql : changes)
        QVERIFY(b.Exec(sql));
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), borc);
    QCOMPARE(b.Number("SELECT ALACAK FROM MUSTERI WHERE ID=9"), alacak);
    // Compared with the sum of the entries and not with a fixed number, so the same check serves
    // the row that moves the 500 to customer 10 and those that leave that customer at 0.
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=10"),
             b.Number("SELECT COALESCE(SUM(MEBLA),0) FROM CARI WHERE MID=10 AND CID=2"));
}

void TestDatabaseLogic::fineMirrorRow_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("customer");   // 0: no mirror row
    QTest::addColumn<double>("amount");
    QTest::newRow("as entered") << QString() << 9 << 250.0;
    QTest::newRow("amount changed") << "UPDATE ARABACEZA SET TUTAR=300 WHERE ID=300" << 9 << 300.0;
    QTest::newRow("renter changed") << "UPDATE ARABACEZA SET MID=10 WHERE ID=300" << 10 << 250.0;
    // Without a customer there is nobody to take the money from, so the mirror row goes although
    // the fine itself stays.
    QTest::newRow("no customer") << "UPDATE ARABACEZA SET MID=0 WHERE ID=300" << 0 << 0.0;
    QTest::newRow("deleted") << "DELETE FROM ARABACEZA WHERE ID=300" << 0 << 0.0;
}

void TestDatabaseLogic::fineMirrorRow()
{
    QFETCH(QString, change);
    QFETCH(int, customer);
    QFETCH(double, amount);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Customer(10, "VELI"));
    QVERIFY(b.Fine(300, 5, 9, At(3, 3, 2024, 14), 250));
    // The first data row has no statement and checks the fine just as it was entered. The others
    // run theirs twice.
    if (!change.isEmpty()) {
        QVERIFY(b.Exec(change));
        QVERIFY(b.Exec(change));
    }
    // Kind 3 marks money still to be taken, -3 a fine as the source. The count below uses KID
    // alone, so a second row with other marks would be noticed too.
    const QString where = QStringLiteral(" FROM CARI WHERE KID=-300 AND CID=3 AND UID=-3 AND ID<0");
    if (customer == 0) {
        QCOMPARE(b.Text("SELECT COUNT(*) FROM CARI WHERE KID=-300"), QStringLiteral("0"));
    } else {
        QCOMPARE(b.Text("SELECT COUNT(*) FROM CARI WHERE KID=-300"), QStringLiteral("1"));
        QCOMPARE(b.Text("SELECT MID" + where), QString::number(customer));
        QCOMPARE(b.Number("SELECT MEBLA" + where), amount);
    }
    // Money to be taken, not a settled debit.
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 0.0);
}

// Kind 1 is a collection, 2 a debit or payment, 3 a scheduled collection. The way of paying is 0
// for cash, 1 for transfer, 2 for card and 3 for a document.
void TestDatabaseLogic::generatedCashRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("payKind");
    QTest::addColumn<int>("account");
    QTest::addColumn<int>("expectedAccount");   // 0: no cash row
    QTest::addColumn<double>("in");
    QTest::addColumn<double>("out");
    QTest::newRow("collection by transfer") << 1 << 1 << 2 << 2 << 400.0 << 0.0;
    QTest::newRow("collection on card") << 1 << 2 << 3 << 3 << 400.0 << 0.0;
    // Only a cash collection may lack an account. It then goes to the office cash, which is
    // account 1 here.
    QTest::newRow("collection in cash goes to the office cash") << 1 << 0 << 0 << 1 << 400.0 << 0.0;
    QTest::newRow("payment from the bank") << 2 << 1 << 2 << 2 << 0.0 << 400.0;
    // Unlike a cash collection, a debit without an account gets no fallback. It is a debt on the
    // books and no money has left.
    QTest::newRow("debit without account moves no money") << 2 << 0 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("collection by document") << 1 << 3 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("scheduled collection") << 3 << 1 << 2 << 0 << 0.0 << 0.0;
    // Account 7 is not one of the three set up below, so the entry stays but no cash row is made
    // for it.
    QTest::newRow("account not set up") << 1 << 1 << 7 << 0 << 0.0 << 0.0;
}

void TestDatabaseLogic::generatedCashRows()
{
    QFETCH(int, kind);
    QFETCH(int, payKind);
    QFETCH(int, account);
    QFETCH(int, expectedAccount);
    QFETCH(double, in);
    QFETCH(double, out);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.ThreeAccounts());
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Entry(200, 9, kind, 400, At(2, 3, 2024), 0, payKind, account));
    const QString where = QStringLiteral(" FROM KASA WHERE ID<0 AND UID=-4 AND KID=-200");
    if (expectedAccount == 0) {
        QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
        // With no cash row there is nothing to compare or to follow, so the later steps are left
        // out for these data rows.
        return;
    }
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("1"));
    QCOMPARE(b.Text("SELECT HID" + where), QString::number(expectedAccount));
    QCOMPARE(b.Number("SELECT GIRIS" + where), in);
    QCOMPARE(b.Number("SELECT CIKIS" + where), out);
    // The cash row takes the date and hour of its entry, 10:00 being what At gives when no hour is
    // named.
    QCOMPARE(b.Text("SELECT TARIH" + where), QStringLiteral("02.03.2024 10:00:00"));
    // The row follows its entry, also when the change comes twice...
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=450, TARIH2='05.03.2024 09:00', TTARIH='05.03.2024 09:00' WHERE ID=200"));
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=450, TARIH2='05.03.2024 09:00', TTARIH='05.03.2024 09:00' WHERE ID=200"));
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("1"));
    // One of the two columns is 0, so their sum checks the new amount for collections and payments
    // alike.
    QCOMPARE(b.Number("SELECT GIRIS+CIKIS" + where), 450.0);
    QCOMPARE(b.Text("SELECT TARIH" + where), QStringLiteral("05.03.2024 09:00:00"));
    // ... and goes with it.
    QVERIFY(b.Exec("DELETE FROM CARI WHERE ID=200"));
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
}

void TestDatabaseLogic::collectedFineEntersItsAccount()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Account(1, "K", "Office", 0));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Fine(300, 5, 9, At(3, 3, 2024, 14), 250));
    const QString where = QStringLiteral(" FROM KASA WHERE ID<0 AND UID=-6 AND KID=-300");
    // An open fine is only a claim. No money is booked until it has been collected.
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
    QVERIFY(b.Exec("UPDATE ARABACEZA SET CID=0, TID=1, TTARIH='06.03.2024 12:00', HID=1 WHERE ID=300"));
    QCOMPARE(b.Number("SELECT GIRIS" + where), 250.0);
    QCOMPARE(b.Text("SELECT HID" + where), QStringLiteral("1"));
    // The mirror row in CARI also takes over the day of collection, so ledger and cash book agree
    // on when the fine was paid.
    QCOMPARE(b.Text("SELECT TTARIH FROM CARI WHERE KID=-300"), QStringLiteral("06.03.2024 12:00:00"));
    QVERIFY(b.Exec("DELETE FROM ARABACEZA WHERE ID=300"));
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
    // Counts the whole table: the mirror row must go with the fine even after it was collected.
    QCOMPARE(b.Text("SELECT COUNT(*) FROM CARI"), QStringLiteral("0"));
}

void TestDatabaseLogic::generatedRowsIgnoreOutsideChanges()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Account(2, "B", "Bank", 1));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 1));
    // Paid by transfer into account 2 for rental 100. The test now has one generated row in CARI,
    // from the rental, and one in KASA, from this entry.
    QVERIFY(b.Entry(200, 9, 1, 400, At(2, 3, 2024), 100, 1, 2));
    // Generated ids are this device's own: a statement naming one changes
    // nothing, and a deleted row comes back from its origin.
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=1 WHERE ID<0"));
    // Still 3 days x 100, so the 1 written by the statement above did not stay.
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100"), 300.0);
    QVERIFY(b.Exec("UPDATE KASA SET GIRIS=1 WHERE ID<0"));
    QCOMPARE(b.Number("SELECT GIRIS FROM KASA WHERE KID=-200"), 400.0);
    QVERIFY(b.Exec("DELETE FROM CARI WHERE ID<0"));
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100 AND ID<0"), 300.0);
    QVERIFY(b.Exec("DELETE FROM KASA WHERE ID<0"));
    QCOMPARE(b.Number("SELECT GIRIS FROM KASA WHERE KID=-200 AND ID<0"), 400.0);
    // Deleting a debit and getting it back must not move the customer's totals either: BORC is the
    // rental's 300 and ALACAK the entry's 400, each counted once.
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), 300.0);
    QCOMPARE(b.Number("SELECT ALACAK FROM MUSTERI WHERE ID=9"), 400.0);
}

void TestDatabaseLogic::accountSetupRebuildsCashRows()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Entry(200, 9, 1, 400, At(2, 3, 2024)));
    // The cash collection has nowhere to go while no account is set up, so it waits without a cash
    // row.
    QCOMPARE(b.Text("SELECT COUNT(*) FROM KASA"), QStringLiteral("0"));
    QVERIFY(b.Account(4, "K", "Office", 0));
    // The account created after the entry picks it up. The office cash is found by its kind and
    // not by a fixed id, so 4 serves as well as 1.
    QCOMPARE(b.Text("SELECT HID FROM KASA WHERE KID=-200"), QStringLiteral("4"));
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAP=null, HESAPAD=null WHERE ID=4"));
    // Clearing code and name takes the account out of use while its KASAHESAP row remains. The
    // entry is again left without a cash row.
    QCOMPARE(b.Text("SELECT COUNT(*) FROM KASA"), QStringLiteral("0"));
}

void TestDatabaseLogic::accountChangeTouchesOnlyItsRows()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.ThreeAccounts());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Entry(200, 9, 1, 100, At(2, 3, 2024)));              // cash: the office
    QVERIFY(b.Entry(201, 9, 1, 200, At(2, 3, 2024), 0, 1, 2));     // bank
    QVERIFY(b.Entry(202, 9, 1, 300, At(2, 3, 2024), 0, 2, 3));     // card
    QVERIFY(b.Fine(300, 5, 9, At(1, 3, 2024), 60));
    // Collects the fine into the bank, so that account 2 holds rows from two sources, an entry and
    // a fine.
    QVERIFY(b.Exec("UPDATE ARABACEZA SET TTARIH='03.03.2024 10:00', HID=2 WHERE ID=300"));
    // The cash rows as "origin:account" texts, and each row whole.
    const auto rows = [&] {
        QStringList out;
        // The fixed order makes two readings comparable. The row's own id is part of the text, so
        // a row deleted and made again under another id would show as a change.
        t.Db().OpenList("SELECT ID, KID, HID, CID, GIRIS, TARIH FROM KASA WHERE ID < 0 ORDER BY KID");
        for (TListResult &r = t.Db().SQLListe(); !r.Eof(); r.Next())
            out << QStringList{r.Text("ID"), r.Text("KID"), r.Text("HID"), r.Text("CID"), r.Text("GIRIS"), r.Text("TARIH")}.join(':');
        return out;
    };
    // A short form for reading by eye: "201:2" is the cash row of origin 201 in account 2. KID is
    // negative, so the descending order lists origin 200 first.
    const auto places = [&] {
        QStringList out;
        t.Db().OpenList("SELECT -KID AS ORIGIN, HID FROM KASA WHERE ID < 0 ORDER BY KID DESC");
        for (TListResult &r = t.Db().SQLListe(); !r.Eof(); r.Next())
            out << QStringList{r.Text("ORIGIN"), r.Text("HID")}.join(':');
        return out.join(' ');
    };
    QCOMPARE(places(), QStringLiteral("200:1 201:2 202:3 300:2"));
    const QStringList start = rows();
    // A new name or code changes nothing stored, nor does another kind of
    // an account that is not the office cash.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAPAD='Main bank', HESAP='B2' WHERE ID=2"));
    QCOMPARE(rows(), start);
    // Account 3 is named by its entry, so its kind plays no part in where the money lies. Kind
    // matters when a cash account has to be found for an entry without one.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET TID=1 WHERE ID=3"));
    QCOMPARE(rows(), start);
    // The bank removed: its rows go, the others stay as they were.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAP=null, HESAPAD=null WHERE ID=2"));
    QCOMPARE(places(), QStringLiteral("200:1 202:3"));
    // Takes out the rows of one origin. The colons on both sides keep the match to the KID field,
    // as the row's own id stands at the start with no colon before it.
    const auto without = [](QStringList list, const QString &origin) {
        list.removeIf([&](const QString &row) { return row.contains(":-" + origin + ":"); });
        return list;
    };
    // Both rows of the bank are gone, the entry's and the fine's. The others must be the same
    // texts as before, ids included.
    QCOMPARE(rows(), without(without(start, "201"), "300"));
    // A second cash account above the office changes nothing ...
    QVERIFY(b.Account(4, "K2", "Second cash", 0));
    QCOMPARE(places(), QStringLiteral("200:1 202:3"));
    // ... until the office goes, or turns into a bank account: then the cash
    // collections without account move to the next cash account.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET TID=1 WHERE ID=1"));
    QCOMPARE(places(), QStringLiteral("200:4 202:3"));
    // Of the cash accounts in use the one with the lowest id is the office. With 1 back among 1
    // and 4, the collection returns to 1.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET TID=0 WHERE ID=1"));
    QCOMPARE(places(), QStringLiteral("200:1 202:3"));
    // Clearing the code alone is enough to take the account out of use, as its name is still
    // there.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAP=null WHERE ID=1"));
    QCOMPARE(places(), QStringLiteral("200:4 202:3"));
    // Setting the code brings the bank back without a name. The rows of 201 and 300 are made again
    // from their origins, which kept naming account 2 all along.
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAP='B' WHERE ID=2"));
    QCOMPARE(places(), QStringLiteral("200:4 201:2 202:3 300:2"));
    // A last look at the whole file, since the steps above checked only the cash rows.
    const QStringList faults = BooksFaults(t.Db());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

namespace {

// A car, a customer, a rental with its debit, a collection on the bank for it
// and a fine collected into the bank.
void RenameFixture(TBookRows &b)
{
    QVERIFY(b.Account(2, "B", "Bank", 1));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 1));
    QVERIFY(b.Entry(200, 9, 1, 400, At(3, 3, 2024, 11), 100, 1, 2));
    QVERIFY(b.Fine(300, 5, 9, At(2, 3, 2024, 12), 60));
    // Collected on 3 March, the same day as entry 200, so that the list of one day shows a row
    // from each source.
    QVERIFY(b.Exec("UPDATE ARABACEZA SET TTARIH='03.03.2024 15:00', HID=2 WHERE ID=300"));
}

QStringList Listed(TDatabase &db, const QString &sql, const QString &column, const QVariantList &binds)
{
    QStringList out;
    // Reads through the connection's shared list, so rows that a caller still had open in SQLListe
    // are replaced.
    db.OpenList(sql, binds);
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        out << r.Text(column);
    db.SQLListe().Close();
    return out;
}

// The generated rows as stored.
QStringList GeneratedRows(TDatabase &db)
{
    QStringList out;
    // FileRows gives each row as text, starting with its table and id. A minus sign after "ID="
    // picks the generated rows of the ledger and the cash book.
    for (const QString &row : FileRows(db))
        if (row.startsWith("CARI|ID=-") || row.startsWith("KASA|ID=-"))
            out << row;
    return out;
}

} // namespace

void TestDatabaseLogic::renamesReachTheLists()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    TBookRows b(db);
    RenameFixture(b);
    // The condition on ID leaves only generated rows, the rental's debit and the fine's mirror.
    // Entry 200, typed by hand, is kept out.
    const QString statement = "SELECT ACIKLAMA FROM MUSCARIRAPOR(?, NULL, NULL) WHERE ID < 0";
    const QString month = "SELECT ACIKLAMA FROM CARIAYLIKRAPOR(?, ?) WHERE ID < 0";
    const QString day = "SELECT STR FROM KASARAPORUY(?) WHERE ID > 0";
    const QString book = "SELECT METIN FROM KASADEFTERHESAP(?, ?)";
    const QVariantList march{QDate(2024, 3, 1), QDate(2024, 3, 31)};
    // The debit is described by the car's model and plate, the mirror row by the plate and the
    // fine's note, so a rename of the car must reach both.
    QCOMPARE(Listed(db, statement, "ACIKLAMA", {9}), (QStringList{"Clio AB 1", "AB 1 speed"}));
    QCOMPARE(Listed(db, month, "ACIKLAMA", march), (QStringList{"ALI Clio AB 1", "ALI AB 1 speed"}));
    QCOMPARE(Listed(db, day, "STR", {QDate(2024, 3, 3)}), (QStringList{"Bank: ALI note", "Bank: AB 1 speed"}));
    QCOMPARE(Listed(db, book, "METIN", {2, 2}), (QStringList{"Collection: ALI note", "Fine: AB 1 speed"}));

    // Taken before the renames, to prove that the lists change while the stored rows do not. The
    // names must therefore be looked up when a list is read.
    const QStringList stored = GeneratedRows(db);
    QVERIFY(b.Exec("UPDATE ARABA SET MODEL='Megane', PLAKA='XY 9', DID=1 WHERE ID=5"));
    QVERIFY(b.Exec("UPDATE MUSTERI SET ADI='ALI VELI', DID=1 WHERE ID=9"));
    // No generated row is written by a rename ...
    QCOMPARE(GeneratedRows(db), stored);
    // ... and every list shows the names as they are now.
    QCOMPARE(Listed(db, statement, "ACIKLAMA", {9}), (QStringList{"Megane XY 9", "XY 9 speed"}));
    QCOMPARE(Listed(db, month, "ACIKLAMA", march), (QStringList{"ALI VELI Megane XY 9", "ALI VELI XY 9 speed"}));
    QCOMPARE(Listed(db, day, "STR", {QDate(2024, 3, 3)}), (QStringList{"Bank: ALI VELI note", "Bank: XY 9 speed"}));
    // The second argument selects the language of the label: with 2 it was "Collection" and "Fine"
    // above, with 1 it is "Tahsilat" and "Ceza". The names after it are the new ones in either
    // case.
    QCOMPARE(Listed(db, book, "METIN", {2, 1}), (QStringList{"Tahsilat: ALI VELI note", "Ceza: XY 9 speed"}));
    const QStringList faults = BooksFaults(db);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestDatabaseLogic::renameOrderGivesTheSameFile()
{
    // Two devices: one applies the renames before the later edits of the
    // rows that show the names, the other after them.
    const QStringList renames{"UPDATE ARABA SET PLAKA='XY 9', DID=1 WHERE ID=5",
                              "UPDATE MUSTERI SET ADI='ALI VELI', DID=1 WHERE ID=9"};
    // One edit each for the collection, the fine and the rental, so each kind of origin has its
    // generated rows written again after or before the renames.
    const QStringList edits{"UPDATE CARI SET NOTU='deposit', DID=1 WHERE ID=200",
                            "UPDATE ARABACEZA SET NOTU='red light', DID=1 WHERE ID=300",
                            "UPDATE KIRALAMA SET GKIRA=120, DID=1 WHERE ID=100"};
    TTestDatabase first, second;
    QVERIFY(first.IsValid() && second.IsValid());
    // Both files start from the same fixture, so a difference at the end can come only from the
    // order of the statements.
    TBookRows a(first.Db()), b(second.Db());
    RenameFixture(a);
    RenameFixture(b);
    for (const QString &sql : renames + edits)
        QVERIFY(a.Exec(sql));
    for (const QString &sql : edits + renames)
        QVERIFY(b.Exec(sql));
    // A generated row that kept the name from the time it was written could hold XY 9 in the first
    // file and AB 1 in the second. Generated ids are compared as well, so they must not depend on
    // the order either.
    QCOMPARE(FileRows(first.Db()), FileRows(second.Db()));
}

// MUSTERI_DENETIM lists customers whose stored totals differ from their entries. A plain update
// could not set up this case, as the triggers would correct it. A USER_TRANSACTION variable lasts
// only as long as its transaction, so the guard and the update have to share one block.
void TestDatabaseLogic::customerCheckFindsWrongTotals()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Customer(10, "VELI"));
    QVERIFY(b.Entry(200, 9, 2, 500, At(2, 3, 2024)));
    QVERIFY(b.Entry(201, 10, 1, 70, At(2, 3, 2024)));
    QCOMPARE(b.Text("SELECT COUNT(*) FROM MUSTERI_DENETIM"), QStringLiteral("0"));
    // Totals moved past the triggers' guard, as a damaged file might hold.
    QVERIFY(b.Exec("EXECUTE BLOCK AS DECLARE I INTEGER; BEGIN "
                   "I = RDB$SET_CONTEXT('USER_TRANSACTION', 'TURET', '1'); "
                   "UPDATE MUSTERI SET BORC = 450 WHERE ID = 9; END"));
    // Stored and calculated totals stand side by side: BORC is 450 but the entries give 500, while
    // ALACAK agrees at 0. The order is the customer, then the two pairs.
    QCOMPARE(b.Text("SELECT MID || ':' || BORC || ':' || HBORC || ':' || ALACAK || ':' || HALACAK FROM MUSTERI_DENETIM"),
             QStringLiteral("9:450.00:500.00:0.00:0.00"));
}

// For the car 0 is free, 1 reserved, 2 out and 4 passive. The rentals run from 0 for a
// pre-reservation through 1 reserved and 2 out to 3 and 4 returned and 5 cancelled.
void TestDatabaseLogic::carState_data()
{
    QTest::addColumn<int>("carState");
    QTest::addColumn<QList<int>>("rentalStates");
    QTest::addColumn<int>("expected");
    // A pre-reservation does not hold the car yet, so it stays free.
    QTest::newRow("pre-reservation") << 0 << QList<int>{0} << 0;
    QTest::newRow("reservation") << 0 << QList<int>{1} << 1;
    QTest::newRow("out") << 0 << QList<int>{2} << 2;
    // With several rentals the strongest state counts, not the last one written: out before
    // reserved, reserved before free.
    QTest::newRow("out wins over reserved") << 0 << QList<int>{1, 2} << 2;
    QTest::newRow("returned") << 0 << QList<int>{3, 4} << 0;
    QTest::newRow("cancelled") << 0 << QList<int>{5} << 0;
    // Passive is set by hand and must not be lost when a rental of the car changes its state.
    QTest::newRow("passive stays passive") << 4 << QList<int>{2} << 4;
}

void TestDatabaseLogic::carState()
{
    QFETCH(int, carState);
    QFETCH(QList<int>, rentalStates);
    QFETCH(int, expected);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1", carState));
    QVERIFY(b.Customer(9, "ALI"));
    int id = 100;
    for (int state : rentalStates) {
        // Entered as reservations, then moved to their state.
        QVERIFY(b.Rental(id, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 1));
        // Going through an update tests that a change of state reaches the car, not only the
        // insert of a rental.
        QVERIFY(b.Exec("UPDATE KIRALAMA SET DURUM=? WHERE ID=?", {state, id}));
        ++id;
    }
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QString::number(expected));
    // Saved as active again, the car takes its rentals' state.
    if (carState == 4) {
        QVERIFY(b.Exec("UPDATE ARABA SET DURUM=0 WHERE ID=5"));
        // The 0 written above does not stay, because the car still has a rental that is out. The
        // expected 2 is fixed here as the only passive data row has one rental in state 2. Another
        // passive row would need its own value.
        QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QStringLiteral("2"));
    }
}

void TestDatabaseLogic::movedRentalFreesTheOldCar()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Car(6, "AB 2"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 2));
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QStringLiteral("2"));
    QVERIFY(b.Exec("UPDATE KIRALAMA SET AID=6 WHERE ID=100"));
    // Moving a rental has to work out two cars again. If only the new one were updated, car 5
    // would stay out with no rental holding it.
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QStringLiteral("0"));
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=6"), QStringLiteral("2"));
    QVERIFY(b.Exec("DELETE FROM KIRALAMA WHERE ID=100"));
    // Deleting the rental frees the car it was on last, which is now car 6.
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=6"), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestDatabaseLogic)
#include "testDatabaseLogic.moc"
