// The sync table registry: record type codes, column lists, server keys and
// general table codes, and the current table that the frames read.
#include "BuildSettings.h"
#include "SyncTables.h"

#include <QSet>
#include <QtTest>

class TestSyncTables : public QObject
{
    Q_OBJECT
private slots:
    void lookupUpperCasesAndSetsCurrentTable();
    void otherTableKeepsColumnList();
    void typeCodes_data();
    void typeCodes();
    void generalTables_data();
    void generalTables();
    void everyListRunsFromIdToUid();
    void serverKeysAreDistinctSevenCharacterKeys();
};

void TestSyncTables::lookupUpperCasesAndSetsCurrentTable()
{
    TSyncTables t;
    QCOMPARE(t.SyncTableInfo(QStringLiteral("kasa")), QString::fromLatin1(BuildSettings::TableKeyKASA));
    QCOMPARE(t.CurrentTable, QStringLiteral("KASA"));
    QCOMPARE(t.CurrentFieldList, QStringLiteral("ID,HID,TARIH,NOTU,GIRIS,CIKIS,CID,UID"));
}

void TestSyncTables::otherTableKeepsColumnList()
{
    TSyncTables t;
    // A first lookup of a table with its own list gives CurrentFieldList a known value. TYER then
    // gets the default key and becomes the current table, yet the list of BAKIM stays, so
    // CurrentFieldList need not belong to CurrentTable.
    t.SyncTableInfo(QStringLiteral("BAKIM"));
    QCOMPARE(t.SyncTableInfo(QStringLiteral("TYER")), QString::fromLatin1(BuildSettings::TableKeyDefault));
    QCOMPARE(t.CurrentTable, QStringLiteral("TYER"));
    QCOMPARE(t.CurrentFieldList, QStringLiteral("ID,AID,TARIH,NOTU,DURUM,OID,UID"));
}

void TestSyncTables::typeCodes_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("code");
    QTest::newRow("cars") << "ARABA" << "1";
    QTest::newRow("rentals") << "KIRALAMA" << "2";
    QTest::newRow("customers") << "MUSTERI" << "3";
    QTest::newRow("accounts") << "CARI" << "4";
    QTest::newRow("policies") << "BAKIM" << "5";
    QTest::newRow("fines") << "ARABACEZA" << "6";
    QTest::newRow("cash") << "KASA" << "7";
    QTest::newRow("transfers") << "TRANSFER" << "8";
    // SyncTypeCode compares the name as given. The upper-casing done by SyncTableInfo does not
    // happen here, so callers must pass upper case.
    QTest::newRow("lower case is no match") << "kasa" << "";
    QTest::newRow("general table") << "TYER" << "";
}

void TestSyncTables::typeCodes()
{
    QFETCH(QString, table);
    QFETCH(QString, code);
    QCOMPARE(SyncTypeCode(table), code);
    // Rows without a code stop here: an empty text converts to 0, and SyncTableByCode(0) is null,
    // so the -> below would dereference a null pointer.
    if (!code.isEmpty()) {
        QCOMPARE(SyncTableByCode(code.toInt())->Name, table.toLatin1());
        // Full circle through the server key: KASA yields its key, the key finds the row, and the
        // row's code is 7 again.
        QCOMPARE(QString::number(SyncTableByServerKey(TSyncTables().SyncTableInfo(table))->Code), code);
    }
}

void TestSyncTables::generalTables_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("table");
    QTest::newRow("0") << "0" << "TYER";
    QTest::newRow("1") << "1" << "TMESAJ";
    QTest::newRow("2") << "2" << "TDESTEK";
    QTest::newRow("5") << "5" << "TRESIM";
    QTest::newRow("6") << "6" << "TSORULAR";
    QTest::newRow("7") << "7" << "KASAHESAP";
    QTest::newRow("9") << "9" << "ZAYARLAR";
    QTest::newRow("8 names none") << "8" << "";
    QTest::newRow("3 names none") << "3" << "";
    QTest::newRow("empty") << "" << "";
    // The code is matched as text, not as a number: 07 read as a number would be 7 and name
    // KASAHESAP.
    QTest::newRow("two digits") << "07" << "";
}

void TestSyncTables::generalTables()
{
    QFETCH(QString, code);
    QFETCH(QString, table);
    QCOMPARE(GeneralTableByCode(code), table);
}

void TestSyncTables::everyListRunsFromIdToUid()
{
    QCOMPARE(SyncTableList().size(), size_t(8));
    for (const TSyncTable &t : SyncTableList()) {
        const QStringList columns = QString::fromLatin1(t.Columns).split(QLatin1Char(','));
        QCOMPARE(columns.first(), QStringLiteral("ID"));
        QCOMPARE(columns.last(), QStringLiteral("UID"));
        // split keeps blanks, so a list written as "ID, HID" would yield a column name with a
        // leading blank.
        QVERIFY(!QString::fromLatin1(t.Columns).contains(QLatin1Char(' ')));
    }
    // Codes run from 1 to 8, so these are the nearest values outside at each end; both must give
    // null rather than a row.
    QCOMPARE(SyncTableByCode(0), nullptr);
    QCOMPARE(SyncTableByCode(9), nullptr);
}

void TestSyncTables::serverKeysAreDistinctSevenCharacterKeys()
{
    // The set starts with the default key, so eight distinct table keys make 9. A key used twice,
    // or equal to the default one, collapses in the set and lowers the count.
    QSet<QString> keys{DefaultServerTableKey()};
    for (const TSyncTable &t : SyncTableList())
        keys.insert(QString::fromLatin1(t.ServerKey));
    QCOMPARE(keys.size(), 9);
    static const QRegularExpression format(QStringLiteral("^[A-Za-z0-9]{7}$"));
    for (const QString &key : keys)
        QVERIFY2(format.match(key).hasMatch(), qPrintable(key));
}

QTEST_GUILESS_MAIN(TestSyncTables)
#include "testSyncTables.moc"
