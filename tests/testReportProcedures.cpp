// The list and report procedures of the database file: their rows, groups
// and columns over small sets of records.
#include "BookRows.h"

#include <QtTest>

namespace {
// Rows of a procedure as "col=value" texts joined by ";", one text per row.
QStringList Rows(TDatabase &db, const QString &sql, const QStringList &columns,
                 const QVariantList &binds = {})
{
    // Each row is copied out as text before the list is closed, so the result stays valid after
    // the next Rows() call reuses the same list of the database. Row order is kept, and since the
    // queries have no ORDER BY, comparing whole lists also checks the order in which a procedure
    // returns its rows. Only the named columns take part.
    QStringList rows;
    db.OpenList(sql, binds);
    TListResult &r = db.SQLListe();
    for (r.First(); !r.Eof(); r.Next()) {
        QStringList cells;
        // Null fields have no marker of their own: a column without a value reads as "DURUM=" with
        // nothing after the sign, which is what several expected rows rely on.
        for (const QString &c : columns)
            cells << c + "=" + r.Text(c);
        rows << cells.join(';');
    }
    r.Close();
    return rows;
}
} // namespace

// Every test builds its own TTestDatabase and fills it through TBookRows, so no test depends on
// the order of the slots and the same ids can be used again. Most ids follow a pattern that makes
// expected rows easier to read: customers from 9, rentals from 100, entries from 200, fines from
// 300, policies from 400 and cash movements from 500.
class TestReportProcedures : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per data
    // row. The names must therefore be changed together.
    void rentalGroups_data();
    void rentalGroups();
    void rentalGroupsComeWhole();
    void rentalStatement();
    void customerStatement();
    void accountList();
    void accountListSearchAndLanguage();
    void monthlyAccounts();
    void monthlyAccountLines();
    void cashTotals();
    void dayCashReport();
    void cashBook();
    void dependentRecords_data();
    void dependentRecords();
    void customerSearch_data();
    void customerSearch();
    void calendarCells();
    void calendarDetails();
    void fineAndPolicyLists();
};

// Group D depends on the state, the dates and, for returned rentals, on what is still owed. A
// rental that is out (state 2) falls in group 2 when it ends on day 20, past the range, in 3 when
// it was due on day -20, and in 4 when it is due on day 4.
void TestReportProcedures::rentalGroups_data()
{
    // Days relative to today; the range is today - 2 .. today + 12.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<double>("paid");
    QTest::addColumn<QString>("group");   // empty: not listed
    QTest::addColumn<QString>("payment");
    // The payment column follows the amount paid of the 1000: -1 for nothing, 1 for a part such as
    // 100 or 400, 2 for all of it. The cancelled rental is the exception and expects 2 with
    // nothing paid.
    QTest::newRow("pre-reservation") << 0 << 3 << 5 << 0.0 << "0" << "-1";
    QTest::newRow("reservation") << 1 << 3 << 5 << 0.0 << "1" << "-1";
    QTest::newRow("reservation partly paid") << 1 << 3 << 5 << 100.0 << "1" << "1";
    QTest::newRow("out beyond the range") << 2 << -1 << 20 << 0.0 << "2" << "-1";
    QTest::newRow("out and overdue") << 2 << -30 << -20 << 0.0 << "3" << "-1";
    QTest::newRow("due back in the range") << 2 << -1 << 4 << 0.0 << "4" << "-1";
    QTest::newRow("returned and paid") << 3 << -5 << -1 << 1000.0 << "5" << "2";
    QTest::newRow("returned with defects, paid") << 4 << -5 << -1 << 1000.0 << "5" << "2";
    QTest::newRow("cancelled") << 5 << 3 << 5 << 0.0 << "6" << "2";
    // This row and the next differ only in the amount paid. With 400 of 1000 paid the rental stays
    // listed in group 7 although it ended long before the range; with 1000 paid it drops out.
    QTest::newRow("returned long ago, owing") << 3 << -60 << -50 << 400.0 << "7" << "1";
    QTest::newRow("returned long ago, paid") << 3 << -60 << -50 << 1000.0 << QString() << "";
    QTest::newRow("reservation after the range") << 1 << 30 << 32 << 0.0 << QString() << "";
}

void TestReportProcedures::rentalGroups()
{
    QFETCH(int, state);
    QFETCH(int, startDay);
    QFETCH(int, endDay);
    QFETCH(double, paid);
    QFETCH(QString, group);
    QFETCH(QString, payment);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    // The date is read once, and the rental and the range are both counted from it, so they keep
    // the same distance to each other on whatever day the test runs.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate today = now.date();
    const QDateTime start(today.addDays(startDay), QTime(10, 0));
    const QDateTime end(today.addDays(endDay), QTime(10, 0));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // Priced at 1000 in all.
    QVERIFY(b.Rental(100, 9, 5, start, end, 0, 1, 0, 1000));
    // The rental is first stored with state 1 for every data row; this update then gives it the
    // state under test while price and dates stay the same.
    QVERIFY(b.Exec("UPDATE KIRALAMA SET DURUM=? WHERE ID=100", {state}));
    // The last argument ties the entry to rental 100. A paid amount of 0 creates no entry at all,
    // rather than an entry of zero.
    if (paid > 0)
        QVERIFY(b.Entry(200, 9, 1, paid, start, 100));
    // An invalid QTime with a valid date makes QDateTime use midnight, so the range runs from
    // 00:00 two days ago to 00:00 twelve days ahead.
    const QStringList rows = Rows(t.Db(), "SELECT ID, D, TID, DURUM, ADI, ARABA, SAHIBI FROM KIRALIKBUL(?, ?)",
                                  {"ID", "D", "TID", "DURUM", "ADI", "ARABA", "SAHIBI"},
                                  {QDateTime(today.addDays(-2), QTime()), QDateTime(today.addDays(12), QTime())});
    // A rental outside every group must give no row at all, not a row with an empty D.
    if (group.isEmpty()) {
        QCOMPARE(rows, QStringList());
        return;
    }
    QCOMPARE(rows, QStringList{QStringLiteral("ID=100;D=%1;TID=%2;DURUM=%3;ADI=ALI;ARABA=Clio AB 1;SAHIBI=1")
                                   .arg(group, payment).arg(state)});
}

// Checks many rentals in one list, where rentalGroups() looks at one at a time: the rows of a
// group must stand together, or the list would show the same header twice.
void TestReportProcedures::rentalGroupsComeWhole()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    const QDate today = QDate::currentDate();
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.RentalsOfEveryGroup(today));
    // The ids inside a group are not ascending, for example 106 before 102 in group 0, so a list
    // sorted by id would not pass.
    const QStringList rows = Rows(t.Db(), "SELECT D, ID FROM KIRALIKBUL(?, ?)", {"D", "ID"},
                                  {QDateTime(today.addDays(-2), QTime()), QDateTime(today.addDays(12), QTime())});
    // Group by group in the list's order, each by the rentals' start.
    QCOMPARE(rows, (QStringList{"D=0;ID=106", "D=0;ID=102", "D=1;ID=108", "D=1;ID=101", "D=2;ID=103",
                                "D=3;ID=104", "D=3;ID=111", "D=4;ID=112", "D=4;ID=107", "D=5;ID=109",
                                "D=5;ID=113", "D=6;ID=110", "D=7;ID=114", "D=7;ID=105"}));
    // The rental list starts a group wherever D changes: one header each.
    int headers = 0;
    QString last;
    for (const QString &row : rows) {
        const QString group = row.section(';', 0, 0);
        // The comparison adds 1 when the group differs from the row before and 0 otherwise. "last"
        // starts empty, so the first row counts too. Groups in the order 0, 1, 0 would give 3
        // headers for 2 groups; the 14 rows here must give 8 for D from 0 to 7.
        headers += group != last;
        last = group;
    }
    QCOMPARE(headers, 8);
}

// The statement of one rental: its price as a debit, the payments made for it, and a closing
// balance line. Three days from 1 to 4 March at 500 make the debit of 1500; the payment of 1000
// leaves 500.
void TestReportProcedures::rentalStatement()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 500, 2));
    QVERIFY(b.Entry(200, 9, 1, 1000, At(1, 3, 2024, 11), 100));
    QVERIFY(b.Entry(201, 9, 1, 70, At(2, 3, 2024), 0));      // not for this rental
    QVERIFY(b.Entry(202, 9, 3, 500, At(9, 3, 2024), 100));   // scheduled
    const QStringList cols{"ID", "ISLEMTIPI", "ALACAK", "BORC", "GTUTAR", "DURUM"};
    const QString sql = QStringLiteral("SELECT * FROM MUSCARIRAPOR(?, 1, ?)");
    // The binds are the customer and the rental. Entry 201 is left out because it carries rental
    // 0, and entry 202 because the fixed 1 in the query leaves out scheduled entries.
    QStringList rows = Rows(t.Db(), sql, cols, {9, 100});
    QCOMPARE(rows.size(), 3);
    // The rental's own line is generated and has a negative id. Its exact number is not part of
    // the check, so the row is compared in two pieces around it.
    QVERIFY(rows[0].startsWith("ID=-"));
    QVERIFY(rows[0].endsWith("ISLEMTIPI=2;ALACAK=0;BORC=1500;GTUTAR=1500;DURUM=0"));
    QCOMPARE(rows[1], QStringLiteral("ID=200;ISLEMTIPI=1;ALACAK=1000;BORC=0;GTUTAR=500;DURUM=0"));
    // The closing line has ID 0 and ISLEMTIPI 4 and holds the sums of both columns. DURUM 1 means
    // the customer still owes the 500; after the second payment the same line shows 0 and 0.
    QCOMPARE(rows[2], QStringLiteral("ID=0;ISLEMTIPI=4;ALACAK=1000;BORC=1500;GTUTAR=500;DURUM=1"));
    // Paid in full: the last line says nothing is left.
    QVERIFY(b.Entry(203, 9, 1, 500, At(4, 3, 2024, 11), 100));
    rows = Rows(t.Db(), sql, cols, {9, 100});
    QCOMPARE(rows.last(), QStringLiteral("ID=0;ISLEMTIPI=4;ALACAK=1500;BORC=1500;GTUTAR=0;DURUM=0"));
    // No lines, no balance line.
    QCOMPARE(Rows(t.Db(), sql, cols, {9, 999}), QStringList());
}

// GTUTAR is a running balance of debits less credits: 300 after the first entry, then 300 - 500 =
// -200. The closing line shows the amount without its sign, 200, and tells the direction by DURUM
// 2, the customer being in credit.
void TestReportProcedures::customerStatement()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Entry(200, 9, 2, 300, At(1, 3, 2024)));
    QVERIFY(b.Entry(201, 9, 1, 500, At(2, 3, 2024)));
    QVERIFY(b.Entry(202, 9, 4, 50, At(3, 3, 2024)));
    QVERIFY(b.Fine(300, 5, 9, At(2, 3, 2024, 12), 80));
    const QStringList cols{"ID", "ISLEMTIPI", "ALACAK", "BORC", "GTUTAR", "DURUM"};
    // Null in place of the rental asks for all of the customer's entries. With 1 as second value
    // the planned payment and the fine are left out; with null, as further down, they are
    // included.
    const QStringList settled = Rows(t.Db(), "SELECT * FROM MUSCARIRAPOR(?, 1, null)", cols, {9});
    QCOMPARE(settled, (QStringList{"ID=200;ISLEMTIPI=2;ALACAK=0;BORC=300;GTUTAR=300;DURUM=0",
                                   "ID=201;ISLEMTIPI=1;ALACAK=500;BORC=0;GTUTAR=-200;DURUM=0",
                                   "ID=0;ISLEMTIPI=4;ALACAK=500;BORC=300;GTUTAR=200;DURUM=2"}));
    // The complete statement also shows the plans and the fine, which do
    // not move the balance.
    const QStringList all = Rows(t.Db(), "SELECT * FROM MUSCARIRAPOR(?, null, null)", cols, {9});
    // Five rows: two settled entries, the fine, the planned payment and the closing line. The
    // fine, at noon on 2 March, comes before the plan of 3 March.
    QCOMPARE(all.size(), 5);
    QVERIFY(all[2].endsWith("ISLEMTIPI=3;ALACAK=80;BORC=0;GTUTAR=-200;DURUM=4"));
    // The entry was stored with kind 4 but is returned as ISLEMTIPI 5, since 4 marks the closing
    // line in this result. GTUTAR stays at -200 and DURUM 4 sets such rows apart.
    QCOMPARE(all[3], QStringLiteral("ID=202;ISLEMTIPI=5;ALACAK=0;BORC=50;GTUTAR=-200;DURUM=4"));
    // The closing line must be the same as in the short statement, which proves that the extra
    // rows do not enter its sums.
    QCOMPARE(all[4], settled[2]);
}

// Two sorts of rows share this list. Balances come as one row per customer with ID 0, T being 1
// when open and 2 when settled; scheduled entries come one by one with their own id, T being 3 for
// money to take and 4 for money to pay.
void TestReportProcedures::accountList()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    const QDate today = QDate::currentDate();
    const QDateTime inRange(today, QTime(9, 0));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "BERK"));
    QVERIFY(b.Customer(10, "ALI"));
    QVERIFY(b.Customer(11, "CEM"));
    QVERIFY(b.Customer(12, "DEMIR"));
    QVERIFY(b.Entry(200, 9, 2, 300, inRange));                        // owes 300
    QVERIFY(b.Entry(201, 10, 1, 100, inRange.addDays(-400)));         // in credit, long ago
    QVERIFY(b.Entry(202, 11, 2, 50, inRange));
    QVERIFY(b.Entry(203, 11, 1, 50, inRange));                        // settled
    QVERIFY(b.Entry(204, 12, 3, 70, inRange.addDays(2)));             // to be taken
    QVERIFY(b.Entry(205, 12, 4, 40, inRange.addDays(3)));             // to be paid
    QVERIFY(b.Entry(206, 12, 3, 90, inRange.addDays(60)));            // due after the range
    // The range limits only the scheduled entries: 206, due in 60 days, is missing, while ALI's
    // balance from 400 days ago is still listed. MEBLA has no sign, so DURUM tells owing (1) from
    // credit (2). ALI comes before BERK although his id is higher.
    const QStringList rows = Rows(t.Db(), "SELECT * FROM MUSCARI(?, ?, ?, ?)",
                                  {"ID", "MID", "ADI", "MEBLA", "DURUM", "T"},
                                  {today.addDays(-5), today.addDays(10), QString(), 2});
    QCOMPARE(rows, (QStringList{"ID=0;MID=10;ADI=ALI;MEBLA=100;DURUM=2;T=1",
                                "ID=0;MID=9;ADI=BERK;MEBLA=300;DURUM=1;T=1",
                                "ID=0;MID=11;ADI=CEM;MEBLA=0;DURUM=0;T=2",
                                "ID=204;MID=12;ADI=DEMIR;MEBLA=70;DURUM=3;T=3",
                                "ID=205;MID=12;ADI=DEMIR;MEBLA=40;DURUM=3;T=4"}));
}

// The fine appears as an amount to be taken (T=3) under the customer's name, with a word added in
// the language chosen by the fourth value: "Ceza" for 1, "Fine" for 4.
void TestReportProcedures::accountListSearchAndLanguage()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    const QDate today = QDate::currentDate();
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI VELI", "12ALI3", "5551234"));
    QVERIFY(b.Customer(10, "BERK"));
    QVERIFY(b.Fine(300, 5, 9, QDateTime(today, QTime(8, 0)), 80));
    QVERIFY(b.Entry(200, 10, 3, 10, QDateTime(today, QTime(8, 0))));
    const QStringList cols{"MID", "ADI", "T"};
    const QVariant from = today.addDays(-1), to = today.addDays(1);
    // "%VEL%" occurs only in the name. The next search, "%555%", finds the same customer by the
    // phone number 5551234. BERK has an entry in the range as well but matches neither.
    QCOMPARE(Rows(t.Db(), "SELECT * FROM MUSCARI(?, ?, ?, ?)", cols, {from, to, "%VEL%", 1}),
             QStringList{"MID=9;ADI=ALI VELI (Ceza);T=3"});
    QCOMPARE(Rows(t.Db(), "SELECT * FROM MUSCARI(?, ?, ?, ?)", cols, {from, to, "%555%", 4}),
             QStringList{"MID=9;ADI=ALI VELI (Fine);T=3"});
    QCOMPARE(Rows(t.Db(), "SELECT * FROM MUSCARI(?, ?, ?, ?)", cols, {from, to, "%XYZ%", 1}),
             QStringList());
}

// One row per month, dated with the month's last day, 29 February in the leap year 2024. TAHSILAT
// is the money received, KALAN what is still to be taken, and TOPLAM their sum: 200 + 70 = 270 for
// February.
void TestReportProcedures::monthlyAccounts()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    // This entry at 23:00 on the last day of January and the next one at 00:00 on 1 February pin
    // the month boundary: 300 must count for January and 200 for February.
    QVERIFY(b.Entry(200, 9, 1, 300, At(31, 1, 2024, 23)));
    QVERIFY(b.Entry(201, 9, 1, 200, At(1, 2, 2024, 0)));
    QVERIFY(b.Entry(202, 9, 2, 999, At(2, 2, 2024)));        // a debit is no income
    QVERIFY(b.Entry(203, 9, 3, 70, At(29, 2, 2024)));        // to be taken in February
    QVERIFY(b.Fine(300, 5, 9, At(10, 3, 2024), 80));         // to be taken in March
    QVERIFY(b.Fine(301, 5, 9, At(11, 3, 2024), 20));
    // With a collection date the fine of 20 leaves KALAN, so March shows 80 and not 100. It is not
    // added to TAHSILAT either, which stays 0.
    QVERIFY(b.Exec("UPDATE ARABACEZA SET TTARIH='12.03.2024 10:00' WHERE ID=301"));   // collected
    const QStringList rows = Rows(t.Db(), "SELECT * FROM CARIAYLIK(?, ?)",
                                  {"GUN", "AY", "YIL", "TAHSILAT", "KALAN", "TOPLAM"},
                                  {QDate(2024, 1, 1), QDate(2024, 3, 31)});
    QCOMPARE(rows, (QStringList{"GUN=31;AY=1;YIL=2024;TAHSILAT=300;KALAN=0;TOPLAM=300",
                                "GUN=29;AY=2;YIL=2024;TAHSILAT=200;KALAN=70;TOPLAM=270",
                                "GUN=31;AY=3;YIL=2024;TAHSILAT=0;KALAN=80;TOPLAM=80"}));
}

// The balance runs per customer and starts from what was owed before the month. ALI brings 500
// from January, so his lines show 500 - 200 = 300 and then 200, while BERK's line between them
// shows only his own 40. The January entry itself is not listed.
void TestReportProcedures::monthlyAccountLines()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Customer(10, "BERK"));
    QVERIFY(b.Entry(200, 9, 2, 500, At(20, 1, 2024)));       // before the month
    QVERIFY(b.Entry(201, 9, 1, 200, At(3, 2, 2024)));
    QVERIFY(b.Entry(202, 10, 2, 40, At(4, 2, 2024)));
    QVERIFY(b.Entry(203, 9, 1, 100, At(5, 2, 2024)));
    const QStringList rows = Rows(t.Db(), "SELECT * FROM CARIAYLIKRAPOR(?, ?)",
                                  {"ID", "ACIKLAMA", "ISLEMTIPI", "ALACAK", "BORC", "GTUTAR"},
                                  {QDate(2024, 2, 1), QDate(2024, 2, 29)});
    QCOMPARE(rows, (QStringList{"ID=201;ACIKLAMA=ALI note;ISLEMTIPI=1;ALACAK=200;BORC=0;GTUTAR=300",
                                "ID=202;ACIKLAMA=BERK note;ISLEMTIPI=2;ALACAK=0;BORC=40;GTUTAR=40",
                                "ID=203;ACIKLAMA=ALI note;ISLEMTIPI=1;ALACAK=100;BORC=0;GTUTAR=200"}));
}

// Each account shows its net movement on one side only. Account 1 took in 100 and paid out 250,
// which gives CIKIS 150 and GIRIS 0. Account 3 has no movements and is still listed, with zeros.
void TestReportProcedures::cashTotals()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.ThreeAccounts());
    QVERIFY(b.Cash(500, 1, At(2, 3, 2024), 100, 0));
    QVERIFY(b.Cash(501, 1, At(3, 3, 2024), 0, 250));
    QVERIFY(b.Cash(502, 2, At(3, 3, 2024), 80, 0));
    QVERIFY(b.Cash(503, 2, At(1, 4, 2024), 999, 0));         // outside the range
    const QStringList rows = Rows(t.Db(), "SELECT * FROM KASABLANCO(?, ?)", {"HID", "GIRIS", "CIKIS"},
                                  {QDate(2024, 3, 1), QDate(2024, 3, 31)});
    QCOMPARE(rows, (QStringList{"HID=1;GIRIS=0;CIKIS=150", "HID=2;GIRIS=80;CIKIS=0",
                                "HID=3;GIRIS=0;CIKIS=0"}));
}

// The day's report joins three sources: cash movements entered by hand, account entries and
// collected fines. Money going out appears twice in its row, as SIN -250 and SOUT 250. The total
// row with ID -1 adds only the incoming amounts to SIN, 400 + 60 = 460, and keeps the 250 in SOUT.
void TestReportProcedures::dayCashReport()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Account(1, "K", "Office", 0));
    QVERIFY(b.Account(2, "B", "Bank", 1));
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Cash(500, 1, At(3, 3, 2024, 9), 0, 250, 7));
    // The last two arguments put the entry on account 2, shown as "Bank" in the report, and under
    // user 8. That is why it is missing from the report of user 7.
    QVERIFY(b.Entry(200, 9, 1, 400, At(3, 3, 2024, 11), 0, 1, 2, 8));
    QVERIFY(b.Fine(300, 5, 9, At(1, 3, 2024), 60));
    // The fine dates from 1 March but was collected on 3 March, and the report goes by the
    // collection. TID names the collecting user and HID the account that received the money.
    QVERIFY(b.Exec("UPDATE ARABACEZA SET TID=7, TTARIH='03.03.2024 15:00', HID=1 WHERE ID=300"));
    QVERIFY(b.Cash(501, 1, At(4, 3, 2024), 1000, 0, 7));      // another day
    const QStringList cols{"ID", "CID", "FID", "STR", "SIN", "SOUT", "DURUM"};
    QCOMPARE(Rows(t.Db(), "SELECT * FROM KASARAPORUY(?)", cols, {QDate(2024, 3, 3)}),
             (QStringList{"ID=200;CID=1;FID=4;STR=Bank: ALI note;SIN=400;SOUT=0;DURUM=2",
                          "ID=500;CID=0;FID=7;STR=Office: by hand;SIN=-250;SOUT=250;DURUM=1",
                          "ID=300;CID=0;FID=6;STR=Office: AB 1 speed;SIN=60;SOUT=0;DURUM=2",
                          "ID=-1;CID=;FID=0;STR=;SIN=460;SOUT=250;DURUM=2"}));
    // One user's movements: the fine counts for the one who collected it.
    QCOMPARE(Rows(t.Db(), "SELECT * FROM KASARAPORUYID(?, ?)", {"ID", "FID", "SIN", "SOUT"},
                  {QDate(2024, 3, 3), 7}),
             (QStringList{"ID=500;FID=7;SIN=-250;SOUT=250", "ID=300;FID=6;SIN=60;SOUT=0",
                          "ID=-1;FID=0;SIN=60;SOUT=250"}));
    // A user without movements gets an empty result: the total row is not produced on its own.
    QCOMPARE(Rows(t.Db(), "SELECT * FROM KASARAPORUYID(?, ?)", {"ID"}, {QDate(2024, 3, 3), 99}),
             QStringList());
}

// The cash book mixes movements by hand with the payment of a customer, in order of date, and
// MEBLA carries the balance: 100, then 100 + 400 = 500, then 500 - 150 = 350. DURUM is 2 for money
// in and 1 for money out.
void TestReportProcedures::cashBook()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Account(1, "K", "Office", 0));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Cash(500, 1, At(2, 3, 2024), 100, 0));
    QVERIFY(b.Entry(200, 9, 1, 400, At(3, 3, 2024)));
    QVERIFY(b.Cash(501, 1, At(4, 3, 2024), 0, 150));
    const QStringList cols{"METIN", "GIRIS", "CIKIS", "MEBLA", "DURUM"};
    QCOMPARE(Rows(t.Db(), "SELECT * FROM KASADEFTERHESAP(?, ?)", cols, {1, 1}),
             (QStringList{"METIN=by hand;GIRIS=100;CIKIS=0;MEBLA=100;DURUM=2",
                          "METIN=Tahsilat: ALI note;GIRIS=400;CIKIS=0;MEBLA=500;DURUM=2",
                          "METIN=by hand;GIRIS=0;CIKIS=150;MEBLA=350;DURUM=1"}));
    // The row made from an account entry has a negative id, so ID<0 picks it out from the two
    // movements by hand. The second value selects the language of its prefix: "Tahsilat" for 1,
    // "Collection" for 3.
    QCOMPARE(Rows(t.Db(), "SELECT METIN FROM KASADEFTERHESAP(?, ?) WHERE ID<0", {"METIN"}, {1, 3}),
             QStringList{"METIN=Collection: ALI note"});
}

// "tab" tells KAYITNO which kind of record the id belongs to, as the same number could exist in
// several tables. The count is text because the test reads it through Text().
void TestReportProcedures::dependentRecords_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("count");
    QTest::newRow("rental with one payment") << 1 << 100 << "1";
    QTest::newRow("rental without payments") << 1 << 101 << "0";
    // Two rentals, one fine and two policies make 5. Customer 9 also reaches 5, by two rentals,
    // two entries and one fine.
    QTest::newRow("car with two rentals, a fine and two policies") << 2 << 5 << "5";
    QTest::newRow("car without records") << 2 << 6 << "0";
    QTest::newRow("customer with rentals, entries and a fine") << 3 << 9 << "5";
    QTest::newRow("customer without records") << 3 << 10 << "0";
    QTest::newRow("account entry") << 4 << 200 << "0";
    // Generated rows have negative ids and expect 1, even though this test stores no entry -1.
    QTest::newRow("generated account row") << 4 << -1 << "1";
    QTest::newRow("policy with follow-up") << 5 << 400 << "1";
    QTest::newRow("follow-up policy") << 5 << 401 << "0";
    QTest::newRow("fine") << 6 << 300 << "0";
    QTest::newRow("generated cash row") << 7 << -5 << "1";
    QTest::newRow("transfer") << 8 << 1 << "0";
}

// The same records are built in a new database for each of the two versions, and both must give
// the same count. A failed check leaves the function, so version 20 is not tried after a failure
// in 10; the message names the version for that reason.
void TestReportProcedures::dependentRecords()
{
    QFETCH(int, tab);
    QFETCH(int, id);
    QFETCH(QString, count);
    for (int version : {10, 20}) {
        TTestDatabase t(version);
        QVERIFY(t.IsValid());
        TBookRows b(t.Db());
        QVERIFY(b.Car(5, "AB 1"));
        QVERIFY(b.Car(6, "AB 2"));
        QVERIFY(b.Customer(9, "ALI"));
        QVERIFY(b.Customer(10, "BERK"));
        QVERIFY(b.Rental(100, 9, 5, At(1, 3, 2024), At(4, 3, 2024), 100, 3));
        QVERIFY(b.Rental(101, 9, 5, At(5, 3, 2024), At(6, 3, 2024), 100, 1));
        QVERIFY(b.Entry(200, 9, 1, 100, At(2, 3, 2024), 100));
        QVERIFY(b.Entry(201, 9, 2, 100, At(2, 3, 2024)));
        QVERIFY(b.Fine(300, 5, 9, At(2, 3, 2024, 12), 80));
        QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (400, 5, '01.05.2024', '', 1, 0, 1)"));
        // OID 400 makes this policy the follow-up of the one above. Policy 400 thus has one
        // dependent record and 401 has none.
        QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (401, 5, '01.05.2025', '', 0, 400, 1)"));
        QVERIFY(b.Exec("INSERT INTO KASA (ID, HID, TARIH, GIRIS, CIKIS, UID, KID) VALUES (-5, 1, '01.03.2024', 1, 0, -4, -201)"));
        const QString n = b.Text("SELECT DURUM FROM KAYITNO(?, ?)", {tab, id});
        QVERIFY2(n == count, qPrintable(QStringLiteral("version %1: %2").arg(version).arg(n)));
    }
}

// Each pattern fits one column only: "BDUL" is in the name ABDULLAH but not in the code 1ABDU2.
// The ids are listed in the order of the result, which is by name: ABBAS, ABDULLAH, CAN.
void TestReportProcedures::customerSearch_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("ids");
    QTest::newRow("all") << "%%" << "10,9,11";
    QTest::newRow("name") << "%BDUL%" << "9";
    QTest::newRow("code") << "%7BER%" << "10";
    QTest::newRow("phone") << "%4567%" << "9";
    QTest::newRow("second phone") << "%999%" << "11";
    QTest::newRow("nothing") << "%QQ%" << "";
}

void TestReportProcedures::customerSearch()
{
    QFETCH(QString, pattern);
    QFETCH(QString, ids);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Customer(9, "ABDULLAH", "1ABDU2", "5554567"));
    QVERIFY(b.Customer(10, "ABBAS", "7BERK8", "5550000"));
    QVERIFY(b.Customer(11, "CAN", "3CAN4", "5551111"));
    QVERIFY(b.Exec("UPDATE MUSTERI SET CEP2='999' WHERE ID=11"));
    QStringList found;
    // Cuts off the four characters of "MID=", which leaves the bare id.
    for (const QString &row : Rows(t.Db(), "SELECT MID FROM MUSBUL(?)", {"MID"}, {pattern}))
        found << row.mid(4);
    QCOMPARE(found.join(','), ids);
    if (ids == "9")
        QCOMPARE(Rows(t.Db(), "SELECT * FROM MUSBUL(?)", {"ADI", "KODU", "CEP"}, {pattern}),
                 QStringList{"ADI=ABDULLAH;KODU=1ABDU2;CEP=5554567"});
}

// Every listed car has a row with SIRA 1 and no GUN, even AA 1 without a rental. Days follow from
// SIRA 2 for the first day of the range, so 2 March is 3 and 4 March is 5. GUN holds the state of
// the rental on that day, and days without one have no row.
void TestReportProcedures::calendarCells()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "BB 2"));
    QVERIFY(b.Car(6, "AA 1"));
    QVERIFY(b.Car(7, "CC 3", 4));                             // passive, no rental
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(2, 3, 2024), At(3, 3, 2024), 100, 1));
    // Both rentals of the car touch 3 March, yet the day gets a single cell, with state 1 from
    // rental 100. State 0 of this rental shows only on 4 March.
    QVERIFY(b.Rental(101, 9, 5, At(3, 3, 2024, 15), At(4, 3, 2024), 100, 0));
    // The cancelled rental must leave no trace: there is no cell with SIRA 2 for 1 March, and 2
    // March keeps state 1.
    QVERIFY(b.Rental(102, 9, 5, At(1, 3, 2024), At(2, 3, 2024), 100, 5));   // cancelled
    const QStringList rows = Rows(t.Db(), "SELECT * FROM KIRALAMARAPOR(?, ?)",
                                  {"PLAKA", "AID", "SIRA", "GUN", "SAYI"},
                                  {QDate(2024, 3, 1), QDate(2024, 3, 5)});
    QCOMPARE(rows, (QStringList{"PLAKA=AA 1;AID=6;SIRA=1;GUN=;SAYI=2",
                                "PLAKA=BB 2;AID=5;SIRA=1;GUN=;SAYI=2",
                                "PLAKA=BB 2;AID=5;SIRA=3;GUN=1;SAYI=2",
                                "PLAKA=BB 2;AID=5;SIRA=4;GUN=1;SAYI=2",
                                "PLAKA=BB 2;AID=5;SIRA=5;GUN=0;SAYI=2"}));
}

void TestReportProcedures::calendarDetails()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "BB 2"));
    QVERIFY(b.Car(6, "AA 1"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Rental(100, 9, 5, At(2, 3, 2024, 9, 30), At(3, 3, 2024, 18), 100, 1));
    QVERIFY(b.Rental(101, 9, 6, At(4, 3, 2024), At(8, 3, 2024), 100, 2));
    const QStringList cols{"ID", "MODEL", "PLAKA", "DURUM", "METIN"};
    // The text "0" in place of a plate asks for all cars. Rental 101 is listed although it ends on
    // 8 March, after the range; overlapping it is enough.
    const QStringList all = Rows(t.Db(), "SELECT * FROM KIRALAMARAPORDETAY(?, ?, ?)", cols,
                                 {QDate(2024, 3, 1), QDate(2024, 3, 5), "0"});
    QCOMPARE(all.size(), 2);
    QVERIFY(all[0].startsWith("ID=101;MODEL=Clio;PLAKA=AA 1;DURUM=2"));
    const QStringList one = Rows(t.Db(), "SELECT METIN FROM KIRALAMARAPORDETAY(?, ?, ?)", {"METIN"},
                                 {QDate(2024, 3, 1), QDate(2024, 3, 5), "BB 2"});
    QCOMPARE(one.size(), 1);
    // Drops the six characters of "METIN=", so that positions below count from the start of the
    // field itself. Anything that reads the dates by position depends on this layout.
    const QString text = one[0].mid(6);
    // Two date-times at characters 1-19 and 26-44, then the customer.
    QVERIFY(text.size() > 45);
    QCOMPARE(text.mid(0, 19), QStringLiteral("02.03.2024 09:30:00"));
    QCOMPARE(text.mid(25, 19), QStringLiteral("03.03.2024 18:00:00"));
    QVERIFY(text.endsWith("ALI"));
}

void TestReportProcedures::fineAndPolicyLists()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TBookRows b(t.Db());
    QVERIFY(b.Car(5, "AB 1"));
    QVERIFY(b.Car(6, "XY 9"));
    QVERIFY(b.Customer(9, "ALI"));
    QVERIFY(b.Fine(300, 5, 9, At(2, 3, 2024), 80));
    QVERIFY(b.Fine(301, 6, 9, At(5, 3, 2024), 90));
    QVERIFY(b.Fine(302, 6, 9, At(5, 4, 2024), 95));            // outside the range
    const QVariant from = QDate(2024, 3, 1), to = QDate(2024, 3, 31);
    // Fines come with the newest first, 5 March before 2 March, whereas the policies further down
    // come with the oldest first.
    QCOMPARE(Rows(t.Db(), "SELECT * FROM CEZABUL(?, ?, ?)", {"ID", "ARAC", "TUTUR", "MUS"}, {from, to, ""}),
             (QStringList{"ID=301;ARAC=Clio XY 9;TUTUR=90;MUS=ALI", "ID=300;ARAC=Clio AB 1;TUTUR=80;MUS=ALI"}));
    // The search text is given without percent signs here, unlike for MUSBUL, and matches a part
    // of the plate. For policies "KASK" matches a part of the note.
    QCOMPARE(Rows(t.Db(), "SELECT ID FROM CEZABUL(?, ?, ?)", {"ID"}, {from, to, "AB"}),
             QStringList{"ID=300"});
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (400, 5, '10.03.2024', 'KASKO', 0, 0, 1)"));
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (401, 6, '05.03.2024', '', 1, 0, 1)"));
    // Saved without a status: -1 as the form stores it, or Null; both stay
    // listed. Only a follow-up switched off (-1 with OID) is hidden.
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (402, 6, '06.03.2024', '', -1, 0, 1)"));
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (403, 6, '07.03.2024', '', null, null, 1)"));
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (404, 5, '08.03.2024', '', -1, 400, 1)"));
    QVERIFY(b.Exec("INSERT INTO BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) VALUES (405, 5, '09.03.2024', '', 0, 401, 1)"));
    // Policy 404 is the only one missing: it has status -1 and an OID. 402 has -1 without an OID
    // and 405 has an OID with status 0, so neither condition alone hides a row.
    QCOMPARE(Rows(t.Db(), "SELECT * FROM BAKIMBUL(?, ?, ?)", {"ID", "ARAC", "TARIH", "DURUM"}, {from, to, ""}),
             (QStringList{"ID=401;ARAC=Clio XY 9;TARIH=05.03.2024;DURUM=1",
                          "ID=402;ARAC=Clio XY 9;TARIH=06.03.2024;DURUM=-1",
                          "ID=403;ARAC=Clio XY 9;TARIH=07.03.2024;DURUM=",
                          "ID=405;ARAC=Clio AB 1;TARIH=09.03.2024;DURUM=0",
                          "ID=400;ARAC=Clio AB 1;TARIH=10.03.2024;DURUM=0"}));
    QCOMPARE(Rows(t.Db(), "SELECT ID FROM BAKIMBUL(?, ?, ?)", {"ID"}, {from, to, "KASK"}),
             QStringList{"ID=400"});
}

// Runs the tests without a GUI application object. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestReportProcedures)
#include "testReportProcedures.moc"
