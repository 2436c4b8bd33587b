// The schema upgrade on database files of every older release, and the
// triggers and procedures it installs.
#include "BooksCheck.h"
#include "ChangeLog.h"
#include "RentalPrice.h"
#include "SchemaUpgrade.h"
#include "SqlScript.h"
#include "TestDatabase.h"

#include <QtTest>

namespace {

// Stands for a server that doesn't answer: the empty reply makes the upgrade set the change
// counter to 0, as the "no reply" row of changeCounterReset shows.
QString NoServer(const QString &, const QString &, const QString &)
{
    return {};
}

int Version(TDatabase &db)
{
    return db.QueryScalar(QStringLiteral("Select VERID From TVER where ID=1")).toInt();
}

// Firebird keeps unquoted names in capitals in its system tables, so the names given to these
// look-ups have to be in capitals too.
bool HasRelation(TDatabase &db, const QString &name)
{
    return db.QueryScalar(QStringLiteral("select count(*) from RDB$RELATIONS where RDB$RELATION_NAME=?"), {name}) == "1";
}

bool HasTrigger(TDatabase &db, const QString &name)
{
    return db.QueryScalar(QStringLiteral("select count(*) from RDB$TRIGGERS where RDB$TRIGGER_NAME=?"), {name}) == "1";
}

bool HasProcedure(TDatabase &db, const QString &name)
{
    return db.QueryScalar(QStringLiteral("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME=?"), {name}) == "1";
}

bool HasColumn(TDatabase &db, const QString &table, const QString &column)
{
    return db.QueryScalar(QStringLiteral("select count(*) from RDB$RELATION_FIELDS where RDB$RELATION_NAME=? and RDB$FIELD_NAME=?"),
                          {table, column}) == "1";
}

// Fails the test unless the statement reports "ok"; the warning adds the statement and the
// database's own error. A failed QCOMPARE returns from this helper alone, so the test is marked as
// failed but goes on with its next line.
void Exec(TDatabase &db, const QString &sql, const QVariantList &binds = {})
{
    const QString result = db.ExecuteSql(sql, binds);
    if (result != QLatin1String("ok"))
        qWarning() << sql << db.LastError();
    QCOMPARE(result, QStringLiteral("ok"));
}

// Defaults to 10:00 in December 2026, so the tests can speak in days: At(10) is 10.12.2026 10:00,
// and At(31, 23, 30) is 23:30 on the 31st.
QDateTime At(int day, int hour = 10, int minute = 0, int month = 12)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// A car with its four daily prices and an optional daily cost.
void AddCar(TDatabase &db, int id, double kira = 100, double gkira = 0, int durum = 0)
{
    // The longer tiers follow from kira: 100 gives 90, 80 and 70, so the price found tells which
    // tier was taken. The plate ends in the ID, which gives the names carIncome expects, such as
    // "Egea 34 AB 1".
    Exec(db, QStringLiteral("insert into ARABA (ID, KODU, MODEL, PLAKA, KIRA, KIRA7, KIRA15, KIRA30, GKIRA, SAHIBI, DURUM, UID) "
                            "values (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, 1)"),
         {id, QStringLiteral("C%1").arg(id), QStringLiteral("Egea"), QStringLiteral("34 AB %1").arg(id), kira, kira - 10,
          kira - 20, kira - 30, gkira, durum});
}

void AddCustomer(TDatabase &db, int id, const QString &name)
{
    Exec(db, QStringLiteral("insert into MUSTERI (ID, KODU, ADI, UID) values (?, ?, ?, 1)"),
         {id, QStringLiteral("K%1").arg(id), name});
}

// The end goes into both TARIH2 and TTARIH, so the two agree in these tests. Mind the order: the
// helper takes the car before the customer, while the statement binds the customer (MID) before
// the car (AID).
void AddRental(TDatabase &db, int id, int car, const QDateTime &from, const QDateTime &to, int durum, int customer = 1)
{
    Exec(db, QStringLiteral("insert into KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID) "
                            "values (?, ?, ?, ?, ?, 100, ?, 0, -1, ?, 0, 1)"),
         {id, from, to, customer, car, durum, to});
}

// The total is the database's own: a rental gets a given total by its
// one-off cost.
void PriceAt(TDatabase &db, int id, int total)
{
    // With a rate of 0 the days add nothing, so the trigger's total equals EKMASRAF: 0 + 300 gives
    // 300. It is read back because the sums checked later rest on it.
    Exec(db, "update KIRALAMA set GKIRA=0, EKMASRAF=? where ID=?", {total, id});
    QCOMPARE(db.QueryScalar("select TOPLAM from KIRALAMA where ID=?", {id}), QString::number(total));
}

} // namespace

// TTestDatabase with a version gives a file of that release, without one a file that has the
// current triggers and procedures. Each test makes its own, so it may change the structure and use
// fixed IDs.
class TestSchemaUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void upgradePaths_data();
    void upgradePaths();
    void currentSchemaObjects();
    void everyStatementSucceeds_data();
    void everyStatementSucceeds();
    void changeCounterReset_data();
    void changeCounterReset();
    void countRequestUsesTheLoginRow();
    void upgradeWithoutDatabaseStillAsksTheServer();
    void odometerCounters_data();
    void odometerCounters();
    void rentalSetsOdometer_data();
    void rentalSetsOdometer();
    void transferTotals();
    void countryEmoji();
    void availabilityTiers_data();
    void availabilityTiers();
    void overlapRule_data();
    void overlapRule();
    void availabilityCounts();
    void monthlyRentalSums();
    void transferList();
    void transferMonthlySums();
    void policyListOfAnOlderFile();
    void carIncome();
    void olderFileKeepsItsBooks_data();
    void olderFileKeepsItsBooks();
};

void TestSchemaUpgrade::upgradePaths_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("shipped 10") << 10 << CurrentSchemaVersion;
    QTest::newRow("13") << 13 << CurrentSchemaVersion;
    // A version without an upgrade step stops the upgrade: the file stays at 14 and gets none of
    // the newer objects.
    QTest::newRow("14 has no step") << 14 << 14;
    QTest::newRow("15") << 15 << CurrentSchemaVersion;
    QTest::newRow("19") << 19 << CurrentSchemaVersion;
    QTest::newRow("20, the books of the older logic") << 20 << CurrentSchemaVersion;
    QTest::newRow("21") << 21 << CurrentSchemaVersion;
    QTest::newRow("22, the car list's tier by elapsed days") << 22 << CurrentSchemaVersion;
    QTest::newRow("current") << CurrentSchemaVersion << CurrentSchemaVersion;
}

void TestSchemaUpgrade::upgradePaths()
{
    QFETCH(int, from);
    QFETCH(int, to);
    TTestDatabase t(from);
    QVERIFY(t.IsValid());
    QStringList statements;
    // The callback collects the statements as they run. A file that has nowhere to go, current or
    // without a step, must not get a single one.
    UpgradeSchemaUntil(t.Db(), from, CurrentSchemaVersion, NoServer,
                       [&](const QString &sql, const QString &) { statements << sql; });
    QCOMPARE(Version(t.Db()), to);
    if (from == to)
        QVERIFY2(statements.isEmpty(), qPrintable(statements.join('\n')));
    const bool upgraded = to == CurrentSchemaVersion;
    QCOMPARE(HasRelation(t.Db(), "TRANSFER"), upgraded);
    QCOMPARE(HasProcedure(t.Db(), "ARABABULDURUM"), upgraded);
}

void TestSchemaUpgrade::currentSchemaObjects()
{
    TTestDatabase t(10);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // Starts from the oldest release tested here, so the steps from there to the current version
    // all take part in what is checked below.
    UpgradeSchema(db, 10, NoServer);
    QCOMPARE(Version(db), CurrentSchemaVersion);
    for (const char *table : {"XCOUNTRIES", "XSTATES", "XCITIES", "TRANSFER"})
        QVERIFY2(HasRelation(db, table), table);
    for (const char *trigger : {"TRANSFER_BI", "TRANSFER_AU", "ARABA_AU1", "KIRALAMA_AI", "KIRALAMA_AU"})
        QVERIFY2(HasTrigger(db, trigger), trigger);
    QVERIFY(!HasTrigger(db, "ARABA_AU0"));
    for (const char *proc : {"TRANSFERBUL", "TRANSFERAYLIK", "KIRAAYLIK", "ARABABUL", "ARABABULDURUM", "ARABAKAZANC",
                             "ARABAKAZANCLISTE"})
        QVERIFY2(HasProcedure(db, proc), proc);
    for (const char *column : {"STATE_ID", "COUNTRY_ID", "CITIES_ID", "KONUMU", "ADRES", "DURUM", "SID"})
        QVERIFY2(HasColumn(db, "TYER", column), column);
    // The login row's password key.
    QVERIFY(HasColumn(db, "YUSERS", "PHASH"));
    // The look-ups of the triggers and the lists, each by its columns.
    const QList<std::pair<const char *, const char *>> indexes{
        {"IX_KIRALAMA_AID", "AID,DURUM"}, {"IX_CARI_MID", "MID"},   {"IX_CARI_KID", "KID"},
        {"IX_CARI_HID", "HID"},           {"IX_KASA_HID", "HID"},   {"IX_KASA_KID", "KID"},
        {"IX_KASA_TARIH", "TARIH"},       {"IX_ARABACEZA_AID", "AID"}, {"IX_ARABACEZA_MID", "MID"},
        {"IX_BAKIM_AID", "AID"},          {"IX_BAKIM_OID", "OID"},  {"IX_TRANSFER_MID", "MID"},
        {"IX_TRANSFER_AID", "AID"},       {"IX_TRANSFER_KID", "KID"}, {"IX_TRANSFER_OID", "OID"},
        {"IX_TRANSFER_YER1", "YER1"},     {"IX_TRANSFER_YER2", "YER2"}, {"IX_TRANSFER_YER3", "YER3"}};
    // The columns are read by their position in the index, since the order decides its use:
    // "AID,DURUM" serves a search by AID alone, "DURUM,AID" would not.
    for (const auto &[index, columns] : indexes)
        QCOMPARE(db.QueryScalar("select list(trim(RDB$FIELD_NAME), ',') from (select RDB$FIELD_NAME from RDB$INDEX_SEGMENTS "
                                "where RDB$INDEX_NAME=? order by RDB$FIELD_POSITION)", {QString::fromLatin1(index)}),
                 QString::fromLatin1(columns));
    // Firebird uses an index on an expression only where a query has the same expression, so the
    // stored text is compared to the letter, parentheses included.
    QCOMPARE(db.QueryScalar("select trim(cast(RDB$EXPRESSION_SOURCE as varchar(100))) from RDB$INDICES where RDB$INDEX_NAME='IX_CARI_TARIH'"),
             QStringLiteral("(COALESCE(TARIH2, TARIH1))"));
    QCOMPARE(db.QueryScalar("select CARIDURUM from ZAYARLAR where ID=1"), QStringLiteral("1"));
    // Without a row the scalar is empty. The insert below doesn't name SAYI, so the 0 found
    // afterwards is filled in by the database itself.
    QCOMPARE(db.QueryScalar("select SAYI from XCOUNTRIES where ID=1"), QString());
    Exec(db, "insert into XCOUNTRIES (ID, NAME) values (1, 'Türkiye')");
    QCOMPARE(db.QueryScalar("select SAYI from XCOUNTRIES where ID=1"), QStringLiteral("0"));
    // The user id columns of transfers hold any user id.
    Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, UID) values (1, ?, ?, 1, 70000)", {At(1), At(2)});
    // 70000 and 70001 lie beyond 32767, the largest SMALLINT, so a column of that type would
    // refuse them. UID is tried on insert, DID on update.
    Exec(db, "update TRANSFER set DID=70001 where ID=1");
}

void TestSchemaUpgrade::everyStatementSucceeds_data()
{
    QTest::addColumn<int>("from");
    for (int v : {10, 13, 15, 19, 20})
        QTest::newRow(qPrintable(QString::number(v))) << v;
}

void TestSchemaUpgrade::everyStatementSucceeds()
{
    QFETCH(int, from);
    TTestDatabase t(from);
    QVERIFY(t.IsValid());
    QStringList failed;
    int total = 0;
    // Counts the statements as well as collecting the failures: without the count, an upgrade that
    // ran nothing would pass. LastError() is read inside the callback, while the failed statement
    // is still the latest.
    UpgradeSchemaUntil(t.Db(), from, CurrentSchemaVersion, NoServer, [&](const QString &sql, const QString &result) {
        ++total;
        if (result != QLatin1String("ok"))
            failed << sql + QLatin1String(": ") + t.Db().LastError();
    });
    QVERIFY(total > 0);
    // The old write into the engine's field table matches no row and stays
    // harmless; every other statement must succeed.
    QVERIFY2(failed.isEmpty(), qPrintable(failed.join('\n')));
}

void TestSchemaUpgrade::changeCounterReset_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("counter");
    // The counter is the reply less a tenth, the tenth cut to a whole number: 1234 - 123 = 1111
    // and 10 - 1 = 9, while 9 loses nothing. Without a usable number it is 0.
    QTest::newRow("1234") << "1234" << "1111";
    QTest::newRow("9") << "9" << "9";
    QTest::newRow("10") << "10" << "9";
    QTest::newRow("0") << "0" << "0";
    QTest::newRow("no reply") << "" << "0";
    QTest::newRow("not a number") << "12x" << "0";
    // Blanks around the number are accepted: 100 - 10 = 90. A letter, as in "12x", spoils the
    // whole reply; the leading 12 isn't taken.
    QTest::newRow("blanks around") << " 100 " << "90";
}

void TestSchemaUpgrade::changeCounterReset()
{
    QFETCH(QString, reply);
    QFETCH(QString, counter);
    TTestDatabase t(15);
    QVERIFY(t.IsValid());
    // 5000 is a value that no row expects, so a counter left untouched can't pass.
    Exec(t.Db(), "update TUPDATE set KID=5000 where TID=0");
    UpgradeSchema(t.Db(), 15, [&](const QString &, const QString &, const QString &) { return reply; });
    QCOMPARE(t.Db().QueryScalar("select KID from TUPDATE where TID=0"), counter);
    // The version moves on even when the reply was of no use: it affects the counter, not the
    // upgrade.
    QCOMPARE(Version(t.Db()), CurrentSchemaVersion);
}

void TestSchemaUpgrade::countRequestUsesTheLoginRow()
{
    TTestDatabase t(15);
    QVERIFY(t.IsValid());
    // The quote is doubled in the literal and single in the table. The password has to reach the
    // request in its stored form, se'cret.
    Exec(t.Db(), "insert into YUSERS (UID, FID, PASS, DURUM) values (7, 31, 'se''cret', 1)");
    QStringList asked;
    UpgradeSchema(t.Db(), 15, [&](const QString &fid, const QString &uid, const QString &pass) {
        asked << fid << uid << pass;
        return QStringLiteral("50");
    });
    QCOMPARE(asked, QStringList({"31", "7", "se'cret"}));
    QCOMPARE(t.Db().QueryScalar("select KID from TUPDATE where TID=0"), QStringLiteral("45"));
}

void TestSchemaUpgrade::upgradeWithoutDatabaseStillAsksTheServer()
{
    TDatabase db(QStringLiteral("nofile"));
    QTemporaryDir dir;
    // The directory exists but the file doesn't, so the statements have no database to run on.
    // That must not keep the upgrade from reaching its server request, which is to go out once and
    // not once a step.
    db.SetDatabaseFile(dir.path() + "/ADBY.GDB");
    int asked = 0;
    // An unreadable version counts as 0: every step from the second runs.
    UpgradeSchema(db, 0, [&](const QString &, const QString &, const QString &) {
        ++asked;
        return QStringLiteral("10");
    });
    QCOMPARE(asked, 1);
}

void TestSchemaUpgrade::odometerCounters_data()
{
    QTest::addColumn<QStringList>("updates");
    QTest::addColumn<int>("km");
    QTest::addColumn<int>("kml");
    QTest::addColumn<int>("kmb");
    // A car in use: KM 10000, KML 2000, KMB 3000.
    const QString inUse = QStringLiteral("KM=10000, KML=2000, KMB=3000");
    // KML and KMB move by the same distance as KM: +120 here, -50 in the next row, so a corrected
    // reading takes back what it had added.
    QTest::newRow("up 120") << QStringList{inUse, "KM=10120"} << 10120 << 2120 << 3120;
    QTest::newRow("down 50") << QStringList{inUse, "KM=9950"} << 9950 << 1950 << 2950;
    // A counter written in the same update keeps the written value; the other still takes the
    // distance: 3000 + 100 = 3100.
    QTest::newRow("tyre change with the odometer") << QStringList{inUse, "KM=10100, KML=0"} << 10100 << 0 << 3100;
    QTest::newRow("maintenance with the odometer") << QStringList{inUse, "KM=10100, KMB=5"} << 10100 << 2100 << 5;
    QTest::newRow("both counters set") << QStringList{inUse, "KM=10100, KML=1, KMB=2"} << 10100 << 1 << 2;
    QTest::newRow("counter alone") << QStringList{inUse, "KML=0"} << 10000 << 0 << 3000;
    QTest::newRow("other column") << QStringList{inUse, "NOTU='x'"} << 10000 << 2000 << 3000;
    QTest::newRow("null odometer keeps it") << QStringList{inUse, "KM=Null"} << 10000 << 2000 << 3000;
    QTest::newRow("null counters keep them") << QStringList{inUse, "KML=Null, KMB=Null"} << 10000 << 2000 << 3000;
    // A new car starts at 0: its first reading is no distance driven.
    QTest::newRow("first reading: the new car's follow-up") << QStringList{"KM=12000, KMB=0, KML=0"} << 12000 << 0 << 0;
    QTest::newRow("first reading: the odometer alone") << QStringList{"KM=12000"} << 12000 << 0 << 0;
    QTest::newRow("first reading: counters given with it")
        << QStringList{"KM=12000, KMB=300, KML=200"} << 12000 << 200 << 300;
    // 12000 is the starting point, so 12150 adds 150 to both counters. In the next row 12400 adds
    // 250 more: KMB reaches 400, while KML is reset in the same update.
    QTest::newRow("first reading, then driven")
        << QStringList{"KM=12000, KMB=0, KML=0", "KM=12150"} << 12150 << 150 << 150;
    QTest::newRow("first reading, driven, tyres changed")
        << QStringList{"KM=12000, KMB=0, KML=0", "KM=12150", "KM=12400, KML=0"} << 12400 << 0 << 400;
}

void TestSchemaUpgrade::odometerCounters()
{
    QFETCH(QStringList, updates);
    QFETCH(int, km);
    QFETCH(int, kml);
    QFETCH(int, kmb);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCar(db, 1);
    // Joined in SQL, where one Null makes the whole text Null, so a lost counter shows as an empty
    // result.
    const auto counters = [&] { return db.QueryScalar("select KM || ' ' || KML || ' ' || KMB from ARABA where ID=1"); };
    for (const QString &update : updates) {
        // Every device applies its own update again when it comes back.
        Exec(db, "update ARABA set " + update + " where ID=1");
        // The second run has to change nothing: KM already has the new value, so the distance is 0
        // and the counters stay.
        const QString once = counters();
        Exec(db, "update ARABA set " + update + " where ID=1");
        QCOMPARE(counters(), once);
    }
    QCOMPARE(counters(), QStringLiteral("%1 %2 %3").arg(km).arg(kml).arg(kmb));
}

void TestSchemaUpgrade::rentalSetsOdometer_data()
{
    QTest::addColumn<int>("handover");
    QTest::addColumn<QString>("update");
    QTest::addColumn<int>("carKm");
    QTest::newRow("handover 0 leaves the car") << 0 << "" << 40000;
    QTest::newRow("handover 45000 sets it") << 45000 << "" << 45000;
    QTest::newRow("return km set") << 0 << "KM=47000" << 47000;
    // In both readings, handover and return, 0 means that none was given, so it must not set the
    // car back.
    QTest::newRow("return km 0 leaves it") << 0 << "KM=0" << 40000;
    QTest::newRow("editing an old rental keeps a newer odometer") << 0 << "NOTU='late edit'" << 40000;
}

void TestSchemaUpgrade::rentalSetsOdometer()
{
    QFETCH(int, handover);
    QFETCH(QString, update);
    QFETCH(int, carKm);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCar(db, 1);
    AddCustomer(db, 1, "Ayşe");
    Exec(db, "update ARABA set KM=30000 where ID=1");
    // An old rental that already carries return kilometres.
    Exec(db, "insert into KIRALAMA (ID, TARIH1, TARIH2, MID, AID, GKIRA, DURUM, CID, TID, TTARIH, HID, UID, KM) "
             "values (5, ?, ?, 1, 1, 100, 3, 0, -1, ?, ?, 1, 31000)",
         {At(1), At(3), At(3), handover});
    // Puts the car ahead of the rental's 31000. If an edit of NOTU applied that old reading again,
    // the car would fall from 40000 to 31000. With a handover reading the car is left alone, so
    // that the 45000 from the insert can be seen.
    if (handover == 0)
        Exec(db, "update ARABA set KM=40000 where ID=1");
    if (!update.isEmpty())
        Exec(db, "update KIRALAMA set " + update + " where ID=5");
    QCOMPARE(db.QueryScalar("select KM from ARABA where ID=1").toInt(), carKm);
}

void TestSchemaUpgrade::transferTotals()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // The 999 must not survive: the database computes TOPLAM from the two parts, 40 + 60 = 100.
    Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, TUTAR1, TUTAR2, TOPLAM, DURUM, UID) values (77, ?, ?, 1, 40, 60, 999, 0, 1)",
         {At(1), At(2)});
    QCOMPARE(db.QueryScalar("select TOPLAM from TRANSFER where ID=77"), QStringLiteral("100"));
    QCOMPARE(db.QueryScalar("select KID from TUPDATE where TID=8"), QStringLiteral("77"));
    Exec(db, "update TRANSFER set TUTAR2=15.5 where ID=77");
    QCOMPARE(db.QueryScalar("select TOPLAM from TRANSFER where ID=77"), QStringLiteral("55.5"));
    // Null counts as 0 here; a plain SQL addition would make the total Null.
    Exec(db, "update TRANSFER set TUTAR1=Null where ID=77");
    QCOMPARE(db.QueryScalar("select TOPLAM from TRANSFER where ID=77"), QStringLiteral("15.5"));
    // A generated (negative) id does not move the counter.
    Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, UID) values (-4, ?, ?, 1, 1)", {At(1), At(2)});
    QCOMPARE(db.QueryScalar("select KID from TUPDATE where TID=8"), QStringLiteral("77"));
}

void TestSchemaUpgrade::countryEmoji()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    // Two characters of four UTF-8 bytes each. A column limited to shorter characters would lose
    // them, and the two-byte letter in the name would not show it.
    const QString flag = QString::fromUtf8("\xF0\x9F\x87\xB9\xF0\x9F\x87\xB7");
    Exec(t.Db(), "insert into XCOUNTRIES (ID, NAME, EMOJI) values (90, ?, ?)", {QStringLiteral("Türkiye"), flag});
    QCOMPARE(t.Db().QueryScalar("select EMOJI from XCOUNTRIES where ID=90"), flag);
    // Written as a literal, as a downloaded change carries it.
    Exec(t.Db(), QStringLiteral("insert into XCOUNTRIES (ID, NAME, EMOJI) values (91, 'Deutschland', '%1')")
                     .arg(QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA")));
    QCOMPARE(t.Db().QueryScalar("select EMOJI from XCOUNTRIES where ID=91"),
             QString::fromUtf8("\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA"));
}

void TestSchemaUpgrade::availabilityTiers_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("price");
    // Car prices: KIRA 100, KIRA7 90, KIRA15 80, KIRA30 70. The tier goes by
    // the calendar days a rental of the period is charged for, as in the
    // rental form; the times of day do not count.
    QTest::newRow("within a day") << At(1, 9) << At(1, 18) << "100";
    QTest::newRow("6 days") << At(1) << At(7) << "100";
    // From the 1st at 23:00 to the 8th at 01:00 is 6 days and 2 hours, but 8 - 1 = 7 calendar
    // days, and 7 is where KIRA7 begins.
    QTest::newRow("7 days of the calendar, 6 of the clock") << At(1, 23) << At(8, 1) << "90";
    QTest::newRow("6 days of the calendar, nearly 7 of the clock") << At(1, 1) << At(7, 23) << "100";
    QTest::newRow("14 days of the calendar, nearly 15 of the clock") << At(1, 1) << At(15, 23) << "90";
    QTest::newRow("15 days") << At(1) << At(16) << "80";
    QTest::newRow("29 days") << At(1) << At(30) << "80";
    // 21 days from the 10th to the 31st and 9 more in January make 30, the first count that gets
    // KIRA30.
    QTest::newRow("30 days, into the next year") << At(10) << QDateTime(QDate(2027, 1, 9), QTime(8, 0)) << "70";
}

void TestSchemaUpgrade::availabilityTiers()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, price);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    AddCar(t.Db(), 1);
    QCOMPARE(t.Db().OpenList("select * from ARABABUL(?, ?)", {from, to}), 1);
    TListResult &row = t.Db().SQLListe();
    // D is 10 for a free car, and KID is 0 because no rental stands in the way.
    QCOMPARE(row.Text("D"), QStringLiteral("10"));
    QCOMPARE(row.Text("KIRA"), price);
    QCOMPARE(row.Text("SAHIBI"), QStringLiteral("1"));
    QCOMPARE(row.Text("KID"), QStringLiteral("0"));
    // The form's rule names the same price.
    const QString column = PriceTierColumn(PriceTierOf(from.date(), to.date()));
    // The tier rule exists twice, in the procedure and in PriceTierOf, and this check holds them
    // together: whoever moves a limit in one has to move it in the other. The column goes into the
    // statement as text because a name can't be bound.
    QCOMPARE(t.Db().QueryScalar("select " + column + " from ARABA where ID=1"), price);
}

void TestSchemaUpgrade::overlapRule_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<bool>("overlaps");
    // The asked period is 10.12. 10:00 to 12.12. 10:00.
    QTest::newRow("spans the period") << At(9) << At(13) << true;
    QTest::newRow("starts inside") << At(11) << At(20) << true;
    QTest::newRow("ends inside") << At(5) << At(11) << true;
    // Touching counts as overlapping: a rental that ends at 10:00 blocks a period that starts at
    // 10:00.
    QTest::newRow("ends at the start") << At(5) << At(10) << true;
    QTest::newRow("ends on the first day after the start") << At(5) << At(10, 12) << true;
    // The time of day decides here, unlike with the price tiers: on the same day an end at 08:00
    // leaves the car free and one at 12:00 doesn't.
    QTest::newRow("ends on the first day before the start") << At(5) << At(10, 8) << false;
    QTest::newRow("starts on the last day before the end") << At(12, 8) << At(14) << true;
    QTest::newRow("starts on the last day after the end") << At(12, 11) << At(14) << false;
    QTest::newRow("entirely before") << At(1) << At(9) << false;
    QTest::newRow("entirely after") << At(13) << At(15) << false;
}

void TestSchemaUpgrade::overlapRule()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(bool, overlaps);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCar(db, 1);
    AddCustomer(db, 1, "Can");
    AddRental(db, 9, 1, start, end, 1);
    // One row in both cases: a taken car stays in the list and is told apart by D, 12 instead of
    // 10, and by the KID of the rental.
    QCOMPARE(db.OpenList("select ID, KID, D from ARABABUL(?, ?) order by D", {At(10), At(12)}), 1);
    QCOMPARE(db.SQLListe().Text("D"), overlaps ? QStringLiteral("12") : QStringLiteral("10"));
    if (overlaps)
        QCOMPARE(db.SQLListe().Text("KID"), QStringLiteral("9"));
}

void TestSchemaUpgrade::availabilityCounts()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCustomer(db, 1, "Can");
    for (int car = 1; car <= 5; ++car)
        AddCar(db, car);
    AddCar(db, 6, 100, 0, 4); // passive: never offered
    AddRental(db, 1, 1, At(9), At(13), 2);  // out
    AddRental(db, 2, 2, At(11), At(12), 0); // pre-reserved
    AddRental(db, 3, 3, At(11), At(12), 1); // reserved
    AddRental(db, 4, 4, At(11), At(12), 3); // returned: the car is free
    AddRental(db, 5, 5, At(11), At(12), 5); // cancelled: the car is free

    QCOMPARE(db.OpenList("select * from ARABABULDURUM(?, ?)", {At(10), At(12)}), 1);
    TListResult &c = db.SQLListe();
    // Cars 4 and 5 are free (2), car 1 is out (1), cars 2 and 3 are reserved in some form (2).
    // DOLU is 1 + 2 = 3 and TOPLAM 2 + 3 = 5; the passive sixth car is in none of them.
    QCOMPARE(c.Text("BOS"), QStringLiteral("2"));
    QCOMPARE(c.Text("TESLIM"), QStringLiteral("1"));
    QCOMPARE(c.Text("IADE"), QStringLiteral("2"));
    QCOMPARE(c.Text("DOLU"), QStringLiteral("3"));
    QCOMPARE(c.Text("TOPLAM"), QStringLiteral("5"));

    // No order by is given, so the order is the procedure's own: free cars, then the one that is
    // out (11), then the reserved (12). Taken cars have no price, hence the empty end of
    // "11:1:1:".
    QCOMPARE(db.OpenList("select ID, KID, D, KIRA from ARABABUL(?, ?)", {At(10), At(12)}), 5);
    QStringList rows;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << r.Text("D") + ":" + r.Text("ID") + ":" + r.Text("KID") + ":" + r.Text("KIRA");
    QCOMPARE(rows, QStringList({"10:4:0:100", "10:5:0:100", "11:1:1:", "12:2:2:", "12:3:3:"}));
}

void TestSchemaUpgrade::monthlyRentalSums()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCar(db, 1);
    AddCustomer(db, 1, "Can");
    // Returned on the 31st of December, still out in December, returned in
    // January, cancelled.
    AddRental(db, 1, 1, At(28), At(31, 23, 30), 3);
    // Status 2 is still out, so its 1000 is open money (KALAN); 3 and 4 both count as collected
    // (TAHSILAT).
    AddRental(db, 2, 1, At(20), At(30), 2);
    // Starts on 30 December and ends on 1 January. The end picks the month, so its 200 belongs to
    // January.
    AddRental(db, 3, 1, At(30), QDateTime(QDate(2027, 1, 1), QTime(9, 0)), 4);
    AddRental(db, 4, 1, At(5), At(6), 5);
    const QList<std::pair<int, int>> totals = {{1, 300}, {2, 1000}, {3, 200}, {4, 50}};
    for (const auto &[id, total] : totals)
        PriceAt(db, id, total);

    // November has no rental and still gets its row of zeros. The end at 23:30 on the 31st belongs
    // to December; a bare comparison with that date, meaning midnight, would miss it.
    QCOMPARE(db.OpenList("select * from KIRAAYLIK(?, ?)", {QDate(2026, 11, 1), QDate(2027, 1, 31)}), 3);
    QStringList rows;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << QStringList{r.Text("AY"), r.Text("YIL"), r.Text("GUN"), r.Text("TAHSILAT"), r.Text("KALAN"), r.Text("TOPLAM")}.join(' ');
    QCOMPARE(rows, QStringList({"11 2026 30 0 0 0", "12 2026 31 300 1000 1300", "1 2027 31 200 0 200"}));
}

void TestSchemaUpgrade::transferList()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCustomer(db, 1, "Deniz");
    for (int state = 0; state <= 4; ++state)
        Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, TUTAR1, TUTAR2, DURUM, TID, UID) values (?, ?, ?, 1, 10, 5, ?, 3, 1)",
             {state + 1, At(10 + state, 8), At(10 + state, 20), state});
    // Without its customer a transfer is not listed; outside the range neither.
    Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, DURUM, TID, UID) values (9, ?, ?, 99, 1, 0, 1)", {At(11), At(11)});
    Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, DURUM, TID, UID) values (8, ?, ?, 1, 1, 0, 1)", {At(25), At(25)});

    // Five of the seven remain: transfer 8 on the 25th lies after the upper bound, and transfer 9
    // points to customer 99, who doesn't exist.
    QCOMPARE(db.OpenList("select * from TRANSFERBUL(?, ?)", {QDate(2026, 12, 1), QDate(2026, 12, 20)}), 5);
    QStringList rows;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << QStringList{r.Text("ID"), r.Text("MUSTERI"), r.Text("DURUM"), r.Text("TARIH"), r.Text("ODEME"), r.Text("TOPLAM")}.join('|');
    // DURUM comes out as the stored state plus 7. States 0 and 1 show the first date (08:00), the
    // later ones the second (20:00). ODEME is -1 for state 0 and the row's TID, 3, for the others;
    // TOPLAM is 10 + 5.
    QCOMPARE(rows, QStringList({"1|Deniz|7|10.12.2026 08:00:00|-1|15", "2|Deniz|8|11.12.2026 08:00:00|3|15",
                                "3|Deniz|9|12.12.2026 20:00:00|3|15", "4|Deniz|10|13.12.2026 20:00:00|3|15",
                                "5|Deniz|11|14.12.2026 20:00:00|3|15"}));
}

void TestSchemaUpgrade::transferMonthlySums()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // state: first leg 100, last leg 50 each.
    for (int state = 0; state <= 4; ++state)
        Exec(db, "insert into TRANSFER (ID, TARIH1, TARIH2, MID, TUTAR1, TUTAR2, DURUM, UID) values (?, ?, ?, 1, 100, 50, ?, 1)",
             {state + 1, At(3), At(4), state});
    // One month gives one row. Five transfers of 150 would make 750, but the total below is 600:
    // one of the states counts in neither sum.
    QCOMPARE(db.OpenList("select * from TRANSFERAYLIK(?, ?)", {QDate(2026, 12, 1), QDate(2026, 12, 31)}), 1);
    TListResult &r = db.SQLListe();
    // Pending (0, 1): 2 x 150 open; first leg done: 100 in, 50 open; done: 150 in.
    QCOMPARE(r.Text("TAHSILAT"), QStringLiteral("250"));
    QCOMPARE(r.Text("KALAN"), QStringLiteral("350"));
    QCOMPARE(r.Text("TOPLAM"), QStringLiteral("600"));
    QCOMPARE(r.Text("GUN"), QStringLiteral("31"));
}

void TestSchemaUpgrade::policyListOfAnOlderFile()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // A file of version 23 with its policy list: no policy without a
    // status.
    Exec(db, "Update TVER set VERID=23 where ID=1");
    // Puts the earlier procedure in place of the current one. Its condition DURUM > -1 leaves out
    // both policies below, whose DURUM is -1.
    Exec(db, "CREATE OR ALTER PROCEDURE BAKIMBUL (TARIH1 DATE, TARIH2 DATE, ARA VARCHAR(100)) "
             "RETURNS (ID INTEGER, ARAC VARCHAR(80), TARIH DATE, DURUM SMALLINT) AS BEGIN "
             "FOR SELECT B.ID, '', B.TARIH, B.DURUM FROM BAKIM B WHERE B.DURUM > -1 "
             "AND B.TARIH BETWEEN :TARIH1 AND :TARIH2 INTO :ID, :ARAC, :TARIH, :DURUM DO SUSPEND; END");
    AddCar(db, 5);
    Exec(db, "insert into BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) values (1, 5, '10.12.2026', '', -1, 0, 1)");
    Exec(db, "insert into BAKIM (ID, AID, TARIH, NOTU, DURUM, OID, UID) values (2, 5, '11.12.2026', '', -1, 1, 1)");
    const QVariantList december{QDate(2026, 12, 1), QDate(2026, 12, 31), QString()};
    // Proves that the earlier list is in force; without this, the row found after the upgrade
    // would say nothing about the upgrade.
    QCOMPARE(db.OpenList("select ID from BAKIMBUL(?, ?, ?)", december), 0);
    UpgradeSchema(db, 23, NoServer);
    QCOMPARE(Version(db), CurrentSchemaVersion);
    // Both rows lie in December with DURUM -1. The one with OID 0 is now listed, the one with OID
    // 1 still isn't.
    QCOMPARE(db.OpenList("select ID from BAKIMBUL(?, ?, ?)", december), 1);
    QCOMPARE(db.SQLListe().Text("ID"), QStringLiteral("1"));
}

void TestSchemaUpgrade::carIncome()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    AddCustomer(db, 1, "Ece");
    AddCar(db, 1, 100, 0);  // no daily cost
    AddCar(db, 2, 100, 20); // 20 a day
    AddRental(db, 1, 1, At(1, 9), At(1, 18), 3);   // same day: one day
    AddRental(db, 2, 2, At(2), At(5), 3);          // 3 days
    AddRental(db, 3, 2, At(6), At(7), 4);          // 1 day
    AddRental(db, 4, 2, At(8), At(9), 5);          // cancelled: not counted
    AddRental(db, 5, 2, At(8), At(9), 0);          // pre-reservation: not counted
    // PriceAt sets the rental's GKIRA to 0, not the car's. In ARABA the column is the daily cost,
    // so the 20 a day of car 2 stays in force.
    const QList<std::pair<int, int>> totals = {{1, 100}, {2, 300}, {3, 120}, {4, 999}, {5, 999}};
    for (const auto &[id, total] : totals)
        PriceAt(db, id, total);

    // Car 2: 300 + 120 = 420 income, 3 + 1 days at 20 = 80 cost, 340 left, 2 rentals. The 999 of
    // the cancelled and the pre-reserved rental would stand out at once.
    QCOMPARE(db.OpenList("select * from ARABAKAZANC(?, ?) order by ARABAID", {QDate(2026, 12, 1), QDate(2026, 12, 31)}), 2);
    QStringList rows;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << QStringList{r.Text("ARABAID"), r.Text("ARABA"), r.Text("TUTAR"), r.Text("MASRAF"), r.Text("KALAN"), r.Text("SAYI")}.join('|');
    QCOMPARE(rows, QStringList({"1|Egea 34 AB 1|100|0|100|1", "2|Egea 34 AB 2|420|80|340|2"}));

    // The list for one car splits the same sums by rental: 240 + 100 gives the 340 above.
    QCOMPARE(db.OpenList("select * from ARABAKAZANCLISTE(?, ?, ?)", {2, QDate(2026, 12, 1), QDate(2026, 12, 31)}), 2);
    rows.clear();
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        rows << QStringList{r.Text("ID"), r.Text("TAR1"), r.Text("MUSTERI"), r.Text("GUN"), r.Text("TUTAR"), r.Text("MASRAF"), r.Text("KALAN")}.join('|');
    QCOMPARE(rows, QStringList({"2|02.12.2026|Ece|3|300|60|240", "3|06.12.2026|Ece|1|120|20|100"}));
}

void TestSchemaUpgrade::olderFileKeepsItsBooks_data()
{
    QTest::addColumn<int>("from");
    QTest::newRow("as shipped, 10") << 10;
    QTest::newRow("upgraded before, 20") << 20;
}

// A customer's file from before version 22: its books were made by the
// older logic (totals recomputed from every row, the rental total written
// with the debit, names copied into generated rows). The upgrade brings the
// current logic without moving an amount.
void TestSchemaUpgrade::olderFileKeepsItsBooks()
{
    QFETCH(int, from);
    TTestDatabase t(from);
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    // The script brings the triggers of the older logic into the file and is run one statement at
    // a time. The two trigger checks after it confirm which logic is in force before the work
    // starts.
    QFile older(QStringLiteral(QUELVARIN_TEST_DATA "/books_release20.sql"));
    QVERIFY(older.open(QIODevice::ReadOnly));
    for (const QString &sql : SplitSqlScript(QString::fromUtf8(older.readAll())))
        Exec(db, sql);
    QVERIFY(HasTrigger(db, "KIRALAMA_AU_BORC"));
    QVERIFY(!HasTrigger(db, "KIRALAMA_BIU_TOPLAM"));

    // Months of an office's work under the older logic, renames included.
    TChangeLogShape shape;
    // The seed is fixed, so a failure can be repeated with the same statements. OutsideWrites is
    // off because the test makes its one outside write itself, further down. Release 10 has no
    // TRANSFER table, so its log has no transfers.
    shape.Cars = 8;
    shape.Customers = 12;
    shape.Statements = 700;
    shape.Seed = 5;
    shape.OutsideWrites = false;
    shape.Transfers = from > 10;
    const auto run = [&](const QList<TChange> &log) {
        // Runs a whole log as one batch on the same file, committed before db reads the sums. A
        // failed check returns from the lambda alone, so the test goes on after it.
        TStatementBatch batch(t.File());
        QVERIFY(batch.Begin());
        for (const TChange &change : log)
            QVERIFY2(batch.Exec(change.Sql), qPrintable(change.Sql + ": " + batch.LastError()));
        QVERIFY(batch.Commit());
    };
    run(MakeChangeLog(shape));
    // A total written from outside stuck there and went into the books
    // (release 10's own rental trigger priced every write again).
    const QString rental = db.QueryScalar("select min(ID) from KIRALAMA where DURUM <> 5 and MID > 0");
    Exec(db, "update KIRALAMA set TOPLAM=12345 where ID=" + rental);
    const bool stuck = from > 10;
    // The debit of a rental is the CARI row with UID -2 and the rental's negated ID as KID, -3 for
    // rental 3. Release 10 computes the total again on the write, so there 12345 must not arrive.
    QCOMPARE(db.QueryScalar("select MEBLA from CARI where UID=-2 and KID=-" + rental) == "12345", stuck);

    // Taken after the outside write, so the comparison covers the 12345 too: the upgrade has to
    // carry it over and not correct it.
    const QStringList before = BookSums(db);
    UpgradeSchema(db, from, NoServer);
    QCOMPARE(Version(db), CurrentSchemaVersion);
    QCOMPARE(BookSums(db), before);
    QVERIFY(!HasTrigger(db, "KIRALAMA_AU_BORC"));
    QVERIFY(HasTrigger(db, "KIRALAMA_BIU_TOPLAM"));
    QCOMPARE(db.QueryScalar("select count(*) from RDB$INDEX_SEGMENTS where RDB$INDEX_NAME='IX_KIRALAMA_AID'"), QStringLiteral("2"));
    // The generated rows now hold their origins' own notes and the lists the
    // current names; the faults left are the total from outside and its
    // debit, which the upgrade leaves as the books have them ...
    QStringList faults = BooksFaults(db);
    const QStringList expected = stuck ? QStringList{"rental " + rental + ": TOPLAM 12345,",
                                                     "rental debit " + rental + ": MEBLA is 12345,"}
                                       : QStringList();
    // The size is checked first because the loop below reads expected at the same positions. The
    // faults are compared by their beginnings, since the rest of the text isn't fixed here.
    QVERIFY2(faults.size() == expected.size(), qPrintable(faults.join('\n')));
    for (int i = 0; i < faults.size(); ++i)
        QVERIFY2(faults[i].startsWith(expected[i]), qPrintable(faults[i]));
    // ... until the rental is written again.
    Exec(db, "update KIRALAMA set NOTU='checked', DID=1 where ID=" + rental);
    // The update touches no price, yet writing the row has TOPLAM computed again, and the debit
    // follows. Both faults go with one write.
    faults = BooksFaults(db);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));

    // The current logic carries on from the books it found.
    shape.IdBase = 100000;
    // IdBase keeps the new rows clear of those of the first log, and another seed gives other
    // statements. Transfers can be on for both files now, since the upgrade has created the table.
    shape.Seed = 6;
    shape.Transfers = true;
    run(MakeChangeLog(shape));
    faults = BooksFaults(db);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join('\n')));
}

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "testSchemaUpgrade.moc"
