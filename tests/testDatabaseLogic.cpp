// The books kept by the database itself: rental totals and their debit rows,
// customer totals, fine mirror rows, generated cash rows and the car's state,
// driven by plain statements as downloaded changes would arrive.
#include "BookRows.h"

#include <QtTest>

class TestDatabaseLogic : public QObject
{
    Q_OBJECT
private slots:
    void rentalTotal_data();
    void rentalTotal();
    void rentalDebitFollowsRental_data();
    void rentalDebitFollowsRental();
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
    QTest::newRow("3 days with extras, insurance and discount")
        << At(1, 3, 2024) << At(4, 3, 2024) << 1000.0 << 100.0 << 0.0 << 200.0 << 50.0 << 3450.0;
    QTest::newRow("same day counts one")
        << At(1, 3, 2024, 9) << At(1, 3, 2024, 18) << 800.0 << 0.0 << 0.0 << 0.0 << 0.0 << 800.0;
    QTest::newRow("times of day do not count")
        << At(1, 3, 2024, 23) << At(2, 3, 2024, 1) << 800.0 << 0.0 << 0.0 << 0.0 << 0.0 << 800.0;
    QTest::newRow("one-off cost")
        << At(1, 3, 2024) << At(8, 3, 2024) << 500.0 << 20.0 << 75.0 << 0.0 << 0.0 << 3715.0;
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
    QVERIFY(b.Rental(100, 9, 5, start, end, daily, 1, extras, oneOff, insurance, discount));
    QCOMPARE(b.Number("SELECT TOPLAM FROM KIRALAMA WHERE ID=100"), total);
    QCOMPARE(b.Text("SELECT COUNT(*) FROM CARI WHERE KID=-100"), QStringLiteral("1"));
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100 AND CID=2 AND UID=-2 AND ID<0"), total);
    QCOMPARE(b.Number("SELECT BORC FROM MUSTERI WHERE ID=9"), total);
}

void TestDatabaseLogic::rentalDebitFollowsRental_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<double>("debit");     // -1: no debit row
    QTest::addColumn<double>("borc9");
    QTest::addColumn<double>("borc10");
    QTest::newRow("price change") << "UPDATE KIRALAMA SET GKIRA=200, DID=1 WHERE ID=100" << 600.0 << 600.0 << 0.0;
    QTest::newRow("longer return") << "UPDATE KIRALAMA SET TTARIH='06.03.2024 10:00' WHERE ID=100" << 500.0 << 500.0 << 0.0;
    QTest::newRow("discount") << "UPDATE KIRALAMA SET INDIRIM=50 WHERE ID=100" << 250.0 << 250.0 << 0.0;
    QTest::newRow("extra kilometres") << "UPDATE KIRALAMA SET KMT=40 WHERE ID=100" << 340.0 << 340.0 << 0.0;
    QTest::newRow("cancelled") << "UPDATE KIRALAMA SET DURUM=5 WHERE ID=100" << -1.0 << 0.0 << 0.0;
    QTest::newRow("other customer") << "UPDATE KIRALAMA SET MID=10 WHERE ID=100" << 300.0 << 0.0 << 300.0;
    QTest::newRow("deleted") << "DELETE FROM KIRALAMA WHERE ID=100" << -1.0 << 0.0 << 0.0;
    QTest::newRow("priced at 0") << "UPDATE KIRALAMA SET GKIRA=0 WHERE ID=100" << -1.0 << 0.0 << 0.0;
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

void TestDatabaseLogic::shippedTriggersPriceToo()
{
    // The file as it ships, before the first start upgrades it.
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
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
    QCOMPARE(b.RentalBalance(100), -1500.0);
    QVERIFY(b.Entry(200, 9, 1, 1000, At(1, 3, 2024, 11), 100));
    QCOMPARE(b.Text("SELECT KID FROM CARI WHERE ID=200"), QStringLiteral("100"));
    QCOMPARE(b.RentalBalance(100), -500.0);
    QVERIFY(b.Entry(201, 9, 1, 500, At(4, 3, 2024, 11), 100));
    QCOMPARE(b.RentalBalance(100), 0.0);
    // An entry not made for the rental does not count for it.
    QVERIFY(b.Entry(202, 9, 2, 80, At(4, 3, 2024, 12)));
    QCOMPARE(b.Text("SELECT KID FROM CARI WHERE ID=202"), QStringLiteral("0"));
    QCOMPARE(b.RentalBalance(100), 0.0);
    QCOMPARE(b.Number("SELECT BORC-ALACAK FROM MUSTERI WHERE ID=9"), 80.0);
}

void TestDatabaseLogic::customerTotals_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<double>("borc");
    QTest::addColumn<double>("alacak");
    // Starting rows: a collection 200 (id 200) and a debit 500 (id 201).
    QTest::newRow("as entered") << QStringList() << 500.0 << 200.0;
    QTest::newRow("amount changed twice the same")
        << QStringList{"UPDATE CARI SET MEBLA=350, DID=1 WHERE ID=200",
                       "UPDATE CARI SET MEBLA=350, DID=1 WHERE ID=200"} << 500.0 << 350.0;
    QTest::newRow("kind changed") << QStringList{"UPDATE CARI SET CID=2 WHERE ID=200"} << 700.0 << 0.0;
    QTest::newRow("scheduled does not count")
        << QStringList{"UPDATE CARI SET CID=4, TTARIH=null WHERE ID=201"} << 0.0 << 200.0;
    QTest::newRow("deleted") << QStringList{"DELETE FROM CARI WHERE ID=201"} << 0.0 << 200.0;
    QTest::newRow("moved to another customer")
        << QStringList{"UPDATE CARI SET MID=10 WHERE ID=201"} << 0.0 << 200.0;
    QTest::newRow("written from outside")
        << QStringList{"UPDATE MUSTERI SET BORC=0, ALACAK=99 WHERE ID=9"} << 500.0 << 200.0;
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
    if (!change.isEmpty()) {
        QVERIFY(b.Exec(change));
        QVERIFY(b.Exec(change));
    }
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
    QTest::newRow("collection in cash goes to the office cash") << 1 << 0 << 0 << 1 << 400.0 << 0.0;
    QTest::newRow("payment from the bank") << 2 << 1 << 2 << 2 << 0.0 << 400.0;
    QTest::newRow("debit without account moves no money") << 2 << 0 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("collection by document") << 1 << 3 << 0 << 0 << 0.0 << 0.0;
    QTest::newRow("scheduled collection") << 3 << 1 << 2 << 0 << 0.0 << 0.0;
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
    QVERIFY(b.Account(1, "K", "Office", 0));
    QVERIFY(b.Account(2, "B", "Bank", 1));
    QVERIFY(b.Account(3, "C", "Card", 2));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Entry(200, 9, kind, 400, At(2, 3, 2024), 0, payKind, account));
    const QString where = QStringLiteral(" FROM KASA WHERE ID<0 AND UID=-4 AND KID=-200");
    if (expectedAccount == 0) {
        QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
        return;
    }
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("1"));
    QCOMPARE(b.Text("SELECT HID" + where), QString::number(expectedAccount));
    QCOMPARE(b.Number("SELECT GIRIS" + where), in);
    QCOMPARE(b.Number("SELECT CIKIS" + where), out);
    QCOMPARE(b.Text("SELECT TARIH" + where), QStringLiteral("02.03.2024 10:00:00"));
    // The row follows its entry, also when the change comes twice...
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=450, TARIH2='05.03.2024 09:00', TTARIH='05.03.2024 09:00' WHERE ID=200"));
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=450, TARIH2='05.03.2024 09:00', TTARIH='05.03.2024 09:00' WHERE ID=200"));
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("1"));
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
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
    QVERIFY(b.Exec("UPDATE ARABACEZA SET CID=0, TID=1, TTARIH='06.03.2024 12:00', HID=1 WHERE ID=300"));
    QCOMPARE(b.Number("SELECT GIRIS" + where), 250.0);
    QCOMPARE(b.Text("SELECT HID" + where), QStringLiteral("1"));
    QCOMPARE(b.Text("SELECT TTARIH FROM CARI WHERE KID=-300"), QStringLiteral("06.03.2024 12:00:00"));
    QVERIFY(b.Exec("DELETE FROM ARABACEZA WHERE ID=300"));
    QCOMPARE(b.Text("SELECT COUNT(*)" + where), QStringLiteral("0"));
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
    QVERIFY(b.Entry(200, 9, 1, 400, At(2, 3, 2024), 100, 1, 2));
    // Generated ids are this device's own: a statement naming one changes
    // nothing, and a deleted row comes back from its origin.
    QVERIFY(b.Exec("UPDATE CARI SET MEBLA=1 WHERE ID<0"));
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100"), 300.0);
    QVERIFY(b.Exec("UPDATE KASA SET GIRIS=1 WHERE ID<0"));
    QCOMPARE(b.Number("SELECT GIRIS FROM KASA WHERE KID=-200"), 400.0);
    QVERIFY(b.Exec("DELETE FROM CARI WHERE ID<0"));
    QCOMPARE(b.Number("SELECT MEBLA FROM CARI WHERE KID=-100 AND ID<0"), 300.0);
    QVERIFY(b.Exec("DELETE FROM KASA WHERE ID<0"));
    QCOMPARE(b.Number("SELECT GIRIS FROM KASA WHERE KID=-200 AND ID<0"), 400.0);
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
    QCOMPARE(b.Text("SELECT COUNT(*) FROM KASA"), QStringLiteral("0"));
    QVERIFY(b.Account(4, "K", "Office", 0));
    QCOMPARE(b.Text("SELECT HID FROM KASA WHERE KID=-200"), QStringLiteral("4"));
    QVERIFY(b.Exec("UPDATE KASAHESAP SET HESAP=null, HESAPAD=null WHERE ID=4"));
    QCOMPARE(b.Text("SELECT COUNT(*) FROM KASA"), QStringLiteral("0"));
}

void TestDatabaseLogic::carState_data()
{
    QTest::addColumn<int>("carState");
    QTest::addColumn<QList<int>>("rentalStates");
    QTest::addColumn<int>("expected");
    QTest::newRow("pre-reservation") << 0 << QList<int>{0} << 0;
    QTest::newRow("reservation") << 0 << QList<int>{1} << 1;
    QTest::newRow("out") << 0 << QList<int>{2} << 2;
    QTest::newRow("out wins over reserved") << 0 << QList<int>{1, 2} << 2;
    QTest::newRow("returned") << 0 << QList<int>{3, 4} << 0;
    QTest::newRow("cancelled") << 0 << QList<int>{5} << 0;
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
        QVERIFY(b.Exec("UPDATE KIRALAMA SET DURUM=? WHERE ID=?", {state, id}));
        ++id;
    }
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QString::number(expected));
    // Saved as active again, the car takes its rentals' state.
    if (carState == 4) {
        QVERIFY(b.Exec("UPDATE ARABA SET DURUM=0 WHERE ID=5"));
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
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=5"), QStringLiteral("0"));
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=6"), QStringLiteral("2"));
    QVERIFY(b.Exec("DELETE FROM KIRALAMA WHERE ID=100"));
    QCOMPARE(b.Text("SELECT DURUM FROM ARABA WHERE ID=6"), QStringLiteral("0"));
}

QTEST_GUILESS_MAIN(TestDatabaseLogic)
#include "testDatabaseLogic.moc"
