// The change lines of a download reply and the statements they become.
#include "ChangeLine.h"
#include "SyncTables.h"

#include <QtTest>

namespace {

QString Columns(int code)
{
    return QString::fromLatin1(SyncTableByCode(code)->Columns);
}

} // namespace

class TestChangeLine : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void tableCodeZeroKeepsPreviousTable();
    void generalUpdateBecomesCurrentTable();
    void unreadableRecordEndsBatch_data();
    void unreadableRecordEndsBatch();
    void recordsSplitAtCrAndLf();
};

void TestChangeLine::kinds_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<qlonglong>("changeNo");
    QTest::addColumn<QString>("statement");
    QTest::newRow("0 insert") << "0020121;7,'01.12.2026','05.12.2026',3" << 121LL
                              << "INSERT INTO KIRALAMA (" + Columns(2) + ") VALUES (7,'01.12.2026','05.12.2026',3)";
    QTest::newRow("1 update keeps the SET list whole at the first colon")
        << "1030107;5:ADI='x',SAAT1='10:30:00'" << 107LL
        << "UPDATE MUSTERI SET ADI='x',SAAT1='10:30:00' Where ID=5";
    QTest::newRow("2 statement head") << "2010108;9:DELETE FROM ARABA" << 108LL << "DELETE FROM ARABA Where ID=9";
    QTest::newRow("3 whole statement") << "3000109;DELETE FROM TYER WHERE ID=1" << 109LL
                                       << "DELETE FROM TYER WHERE ID=1";
    QTest::newRow("4 picture row") << "4000110;x:1,5,'a.jpg',7" << 110LL
                                   << "INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (1,5,'a.jpg',7)";
    QTest::newRow("5 general table 7") << "5000111;7:HESAPAD='Bank' WHERE ID=3" << 111LL
                                       << "UPDATE KASAHESAP SET HESAPAD='Bank' WHERE ID=3";
    QTest::newRow("5 code naming no table is dropped") << "5000112;8:A=1 WHERE ID=3" << 112LL << "";
    QTest::newRow("6 prefixed statement") << "6000113;p:UPDATE KASA SET CID=1 WHERE ID=2" << 113LL
                                          << "UPDATE KASA SET CID=1 WHERE ID=2";
    QTest::newRow("other kind counts as 3") << "9070114;DELETE FROM KASA WHERE ID=4" << 114LL
                                            << "DELETE FROM KASA WHERE ID=4";
    QTest::newRow("empty data is dropped") << "3000115;" << 115LL << "";
    QTest::newRow("insert without a table is dropped") << "0000116;1,2" << 116LL << "";
    QTest::newRow("semicolon inside data") << "3000117;UPDATE KASA SET NOTU='a;b' WHERE ID=1" << 117LL
                                           << "UPDATE KASA SET NOTU='a;b' WHERE ID=1";
}

void TestChangeLine::kinds()
{
    QFETCH(QString, record);
    QFETCH(qlonglong, changeNo);
    QFETCH(QString, statement);
    TChangeBatchTable current;
    const std::optional<TChangeRecord> parsed = ParseChangeLine(record, current);
    QVERIFY(parsed);
    QCOMPARE(parsed->ChangeNo, changeNo);
    QCOMPARE(parsed->Statement, statement);
}

void TestChangeLine::tableCodeZeroKeepsPreviousTable()
{
    const TChangeBatch batch = ParseChangeReply(
        QStringLiteral("1020201;4:DURUM=2\r0000202;9,'01.12.2026'\r1000203;9:DURUM=1"));
    QVERIFY(batch.Complete);
    QCOMPARE(batch.Records.size(), 3);
    QCOMPARE(batch.Records.at(1).Statement,
             "INSERT INTO KIRALAMA (" + Columns(2) + ") VALUES (9,'01.12.2026')");
    QCOMPARE(batch.Records.at(2).Statement, QStringLiteral("UPDATE KIRALAMA SET DURUM=1 Where ID=9"));
    // A new batch starts without a table.
    QCOMPARE(ParseChangeReply(QStringLiteral("0000204;9,'01.12.2026'")).Records.first().Statement, QString());
}

void TestChangeLine::generalUpdateBecomesCurrentTable()
{
    const TChangeBatch batch =
        ParseChangeReply(QStringLiteral("1070301;2:CID=1\r5000302;0:ADI='Port' WHERE ID=2\r1000303;2:ADI='Quay'"));
    QCOMPARE(batch.Records.at(0).Statement, QStringLiteral("UPDATE KASA SET CID=1 Where ID=2"));
    QCOMPARE(batch.Records.at(1).Statement, QStringLiteral("UPDATE TYER SET ADI='Port' WHERE ID=2"));
    QCOMPARE(batch.Records.at(2).Statement, QStringLiteral("UPDATE TYER SET ADI='Quay' Where ID=2"));
}

void TestChangeLine::unreadableRecordEndsBatch_data()
{
    QTest::addColumn<QString>("bad");
    QTest::newRow("no semicolon") << "3000402 DELETE FROM KASA";
    QTest::newRow("change number no number") << "30004x2;DELETE FROM KASA";
    QTest::newRow("empty change number") << "3000;DELETE FROM KASA";
    QTest::newRow("too short") << "300";
}

void TestChangeLine::unreadableRecordEndsBatch()
{
    QFETCH(QString, bad);
    const TChangeBatch batch = ParseChangeReply(QStringLiteral("3000401;DELETE FROM BAKIM WHERE ID=1\r") + bad
                                                + QStringLiteral("\r3000403;DELETE FROM BAKIM WHERE ID=3"));
    QVERIFY(!batch.Complete);
    QCOMPARE(batch.Records.size(), 1);
    QCOMPARE(batch.Records.first().ChangeNo, 401LL);
}

void TestChangeLine::recordsSplitAtCrAndLf()
{
    const TChangeBatch batch = ParseChangeReply(
        QStringLiteral("3000501;A\r\n3000502;B\n3000503;C\r"));
    QVERIFY(batch.Complete);
    QCOMPARE(batch.Records.size(), 3);
    QCOMPARE(batch.Records.at(2).Statement, QStringLiteral("C"));
    QVERIFY(ParseChangeReply(QString()).Records.isEmpty());
}

QTEST_GUILESS_MAIN(TestChangeLine)
#include "testChangeLine.moc"
