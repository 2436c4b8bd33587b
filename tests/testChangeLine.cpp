// The change lines of a download reply and the statements they become.
#include "ChangeLine.h"
#include "SyncTables.h"

#include <QtTest>

namespace {

// Takes the expected column list from the same table definition the parser uses, so a new column
// does not break the expected statements. The lookup result is dereferenced unchecked: pass only
// codes that name a table, such as the 5 and 7 used here.
QString Columns(int code)
{
    return QString::fromLatin1(SyncTableByCode(code)->Columns);
}

} // namespace

// Qt Test runs each slot ending in _data first and then calls the slot of the same name once per
// row. Single records go through ParseChangeLine with their own batch table; the later tests hand
// a whole reply to ParseChangeReply, where the records share one.
class TestChangeLine : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
    void hostileChangesAreRefused_data();
    void hostileChangesAreRefused();
    void tableCodeZeroKeepsPreviousTable();
    void generalUpdateBecomesCurrentTable();
    void unreadableRecordIsOneRefusedChange_data();
    void unreadableRecordIsOneRefusedChange();
    void recordsSplitAtCrAndLf();
};

// Lets the enum travel in the QVariant behind addColumn and QFETCH. It has to stand outside any
// namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(TChangeVerdict)

void TestChangeLine::kinds_data()
{
    // In a record the first character is the kind, the next two are the table code, and the change
    // number runs from the fifth character to the semicolon. So 0070121 is kind 0, table 7 (KASA),
    // change 121.
    QTest::addColumn<QString>("record");
    QTest::addColumn<qlonglong>("changeNo");
    QTest::addColumn<TChangeVerdict>("verdict");
    QTest::addColumn<QString>("statement");
    const TChangeVerdict apply = TChangeVerdict::Apply;
    const TChangeVerdict dropped = TChangeVerdict::Dropped;
    // Kind 0 carries only the values; the column list comes from the table. Colons are no
    // separators here, so both 10:30 texts must come through uncut.
    QTest::newRow("0 insert with every column")
        << "0070121;7,3,'21.12.2026 10:30','rent: 10:30',150.5,0,-1,9" << 121LL << apply
        << "INSERT INTO KASA (" + Columns(7) + ") VALUES (7,3,'21.12.2026 10:30','rent: 10:30',150.5,0,-1,9)";
    // Blanks around a bare value go, so "8, 3 " becomes "8,3", while a text literal keeps its
    // doubled quote and its semicolon. Only the first semicolon of the record divides header from
    // data.
    QTest::newRow("0 insert: blanks and Null")
        << "0050122;8, 3 ,Null,'O''Neil;s',0,0,7" << 122LL << apply
        << "INSERT INTO BAKIM (" + Columns(5) + ") VALUES (8,3,Null,'O''Neil;s',0,0,7)";
    // The id stands before the first colon and the rest is the SET list. Splitting at every colon
    // would tear 10:30:00 apart.
    QTest::newRow("1 update keeps the SET list whole at the first colon")
        << "1030107;5:ADI='x',SAAT1='10:30:00'" << 107LL << apply
        << "UPDATE MUSTERI SET ADI='x',SAAT1='10:30:00' Where ID=5";
    QTest::newRow("1 update of a local column") << "1010108;4:KM=120500,KMB=Null" << 108LL << apply
                                                << "UPDATE ARABA SET KM=120500,KMB=Null Where ID=4";
    // Kind 2 brings the statement up to its condition, and the id before the colon is appended as
    // the Where clause.
    QTest::newRow("2 statement head") << "2010108;9:DELETE FROM ARABA" << 108LL << apply
                                      << "DELETE FROM ARABA Where ID=9";
    QTest::newRow("3 whole statement") << "3000109;DELETE FROM TYER WHERE ID=1" << 109LL << apply
                                       << "DELETE FROM TYER WHERE ID=1";
    // For kind 4 the text up to the colon is discarded and the rest becomes the values of a fixed
    // TRESIM column list; the header's table code is 00.
    QTest::newRow("4 picture row") << "4000110;x:1,5,'a.jpg',7" << 110LL << apply
                                   << "INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (1,5,'a.jpg',7)";
    // Kind 5 names its table by the number before the colon, and that numbering is not the
    // header's: 7 is KASAHESAP here, but 07 in a header is KASA. The condition comes with the
    // data, so no id is appended.
    QTest::newRow("5 general table 7") << "5000111;7:HESAPAD='Bank' WHERE ID=3" << 111LL << apply
                                       << "UPDATE KASAHESAP SET HESAPAD='Bank' WHERE ID=3";
    // An unknown general code gives Dropped with an empty statement, not Refused. The change
    // number is still read.
    QTest::newRow("5 code naming no table is dropped") << "5000112;8:A=1 WHERE ID=3" << 112LL << dropped << "";
    QTest::newRow("6 prefixed statement") << "6000113;p:UPDATE KASA SET CID=1 WHERE ID=2" << 113LL << apply
                                          << "UPDATE KASA SET CID=1 WHERE ID=2";
    QTest::newRow("other kind counts as 3") << "9070114;DELETE FROM KASA WHERE ID=4" << 114LL << apply
                                            << "DELETE FROM KASA WHERE ID=4";
    QTest::newRow("empty data is dropped") << "3000115;" << 115LL << dropped << "";
    // Counterpart of the refused "second statement" row: a semicolon counts as a separator only
    // outside a text literal.
    QTest::newRow("semicolon inside a text literal") << "3000117;UPDATE KASA SET NOTU='a;b' WHERE ID=1" << 117LL
                                                     << apply << "UPDATE KASA SET NOTU='a;b' WHERE ID=1";
    // Parentheses as such are allowed. This list of plain numbers passes, whereas a SELECT in
    // parentheses is refused below.
    QTest::newRow("IN list") << "3000118;DELETE FROM KASA WHERE ID IN (1, 2) AND CID<>-3" << 118LL << apply
                             << "DELETE FROM KASA WHERE ID IN (1, 2) AND CID<>-3";
}

void TestChangeLine::kinds()
{
    QFETCH(QString, record);
    QFETCH(qlonglong, changeNo);
    QFETCH(TChangeVerdict, verdict);
    QFETCH(QString, statement);
    // A fresh batch table for each row, so that a record with table code 00 cannot pick up the
    // table of the row before.
    TChangeBatchTable current;
    const TChangeRecord parsed = ParseChangeLine(record, current);
    QCOMPARE(parsed.ChangeNo, changeNo);
    QCOMPARE(parsed.Verdict, verdict);
    QCOMPARE(parsed.Statement, statement);
}

// Every one of these is a failed change: never run, remembered as it came,
// its number kept.
void TestChangeLine::hostileChangesAreRefused_data()
{
    QTest::addColumn<QString>("record");
    // What is remembered is the assembled statement, not the raw record. The check therefore comes
    // after the parts are joined, and the expected text shows the offending part in its final
    // place.
    QTest::addColumn<QString>("remembered");
    QTest::newRow("DDL") << "3000201;CREATE TABLE X (A INTEGER)" << "CREATE TABLE X (A INTEGER)";
    QTest::newRow("drop table") << "3000202;DROP TABLE TSORULAR" << "DROP TABLE TSORULAR";
    QTest::newRow("execute block")
        << "3000203;EXECUTE BLOCK AS BEGIN UPDATE MUSTERI SET ADI='x'; END"
        << "EXECUTE BLOCK AS BEGIN UPDATE MUSTERI SET ADI='x'; END";
    // The id is pasted unquoted behind "Where ID=", so it must be a plain number. "2 OR 1=1" would
    // turn an update of one row into an update of every row.
    QTest::newRow("kind 1 id no number") << "1030204;2 OR 1=1:NOTU='x'"
                                         << "UPDATE MUSTERI SET NOTU='x' Where ID=2 OR 1=1";
    QTest::newRow("kind 2 id no number") << "2010205;1 OR 1=1:DELETE FROM ARABA"
                                         << "DELETE FROM ARABA Where ID=1 OR 1=1";
    // The shape of this statement is the same as that of accepted updates; the table decides.
    // TVER, TUPDATE and TUSERS cannot be changed through a change line.
    QTest::newRow("version row") << "3000206;UPDATE TVER SET VERID=1" << "UPDATE TVER SET VERID=1";
    QTest::newRow("change counter") << "3000207;UPDATE TUPDATE SET KID=999" << "UPDATE TUPDATE SET KID=999";
    QTest::newRow("users") << "3000208;INSERT INTO TUSERS (ID) VALUES (5)" << "INSERT INTO TUSERS (ID) VALUES (5)";
    QTest::newRow("system table") << "3000209;DELETE FROM RDB$RELATIONS" << "DELETE FROM RDB$RELATIONS";
    QTest::newRow("second statement") << "3000210;DELETE FROM KASA WHERE ID=1; DELETE FROM ARABA"
                                      << "DELETE FROM KASA WHERE ID=1; DELETE FROM ARABA";
    QTest::newRow("subquery") << "3000211;UPDATE KASA SET NOTU=(SELECT ADI FROM TUSERS) WHERE ID=1"
                              << "UPDATE KASA SET NOTU=(SELECT ADI FROM TUSERS) WHERE ID=1";
    QTest::newRow("function call") << "3000212;UPDATE KASA SET NOTU=RDB$GET_CONTEXT('SYSTEM','DB_NAME')"
                                   << "UPDATE KASA SET NOTU=RDB$GET_CONTEXT('SYSTEM','DB_NAME')";
    QTest::newRow("procedure") << "6000213;p:EXECUTE PROCEDURE TURET_GERI('1')" << "EXECUTE PROCEDURE TURET_GERI('1')";
    QTest::newRow("generator") << "3000214;UPDATE KASA SET ID=NEXT VALUE FOR GEN_LOCAL_ID WHERE ID=1"
                               << "UPDATE KASA SET ID=NEXT VALUE FOR GEN_LOCAL_ID WHERE ID=1";
    // The two dashes would turn the condition into a comment, and the DELETE would empty the
    // table.
    QTest::newRow("comment") << "3000215;DELETE FROM KASA -- WHERE ID=1" << "DELETE FROM KASA -- WHERE ID=1";
    QTest::newRow("update or insert") << "3000216;UPDATE OR INSERT INTO KASA (ID) VALUES (1) MATCHING (ID)"
                                      << "UPDATE OR INSERT INTO KASA (ID) VALUES (1) MATCHING (ID)";
    // Even an expression on the row's own column is refused: a SET list takes plain values only.
    QTest::newRow("kind 1 expression") << "1070217;2:NOTU=NOTU||'x'" << "UPDATE KASA SET NOTU=NOTU||'x' Where ID=2";
    QTest::newRow("kind 1 subquery") << "1070218;2:NOTU=(SELECT ADI FROM TUSERS)"
                                     << "UPDATE KASA SET NOTU=(SELECT ADI FROM TUSERS) Where ID=2";
    QTest::newRow("kind 0 subquery") << "0050219;8,(SELECT MAX(ID) FROM ARABA),Null,'n',0,0,7"
                                     << "INSERT INTO BAKIM (" + Columns(5) + ") VALUES (8,(SELECT MAX(ID) FROM ARABA),Null,'n',0,0,7)";
    // BAKIM takes seven values, as in the accepted row above; two are refused before the database
    // sees them.
    QTest::newRow("kind 0 too few values") << "0050220;8,3" << "INSERT INTO BAKIM (" + Columns(5) + ") VALUES (8,3)";
    QTest::newRow("kind 0 id no number") << "0050221;'8',3,Null,'n',0,0,7"
                                         << "INSERT INTO BAKIM (" + Columns(5) + ") VALUES ('8',3,Null,'n',0,0,7)";
    // Code 00 with no earlier table in the batch leaves name and columns empty, hence the two
    // blanks after INTO and the empty parentheses.
    QTest::newRow("kind 0 without a table") << "0000222;1,2" << "INSERT INTO  () VALUES (1,2)";
    QTest::newRow("kind 1 without a table") << "1000223;1:A=2" << "UPDATE  SET A=2 Where ID=1";
    // The header says table 1, which is ARABA in the accepted kind 2 row, but the statement head
    // names another one.
    QTest::newRow("kind 2 other table") << "2010224;5:DELETE FROM TUSERS" << "DELETE FROM TUSERS Where ID=5";
    QTest::newRow("kind 4 subquery") << "4000225;x:1,(SELECT 1 FROM RDB$DATABASE),'a.jpg',7"
                                     << "INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (1,(SELECT 1 FROM RDB$DATABASE),'a.jpg',7)";
    QTest::newRow("kind 5 subquery") << "5000226;7:HESAPAD=(SELECT FIRST 1 ADI FROM TUSERS) WHERE ID=3"
                                     << "UPDATE KASAHESAP SET HESAPAD=(SELECT FIRST 1 ADI FROM TUSERS) WHERE ID=3";
    QTest::newRow("kind 5 second statement") << "5000227;7:HESAPAD='x' WHERE ID=3; DELETE FROM KASA"
                                             << "UPDATE KASAHESAP SET HESAPAD='x' WHERE ID=3; DELETE FROM KASA";
    QTest::newRow("unterminated text") << "3000228;UPDATE KASA SET NOTU='x WHERE ID=1"
                                       << "UPDATE KASA SET NOTU='x WHERE ID=1";
    QTest::newRow("quoted name") << "3000229;DELETE FROM \"TVER\"" << "DELETE FROM \"TVER\"";
}

void TestChangeLine::hostileChangesAreRefused()
{
    QFETCH(QString, record);
    QFETCH(QString, remembered);
    TChangeBatchTable current;
    const TChangeRecord parsed = ParseChangeLine(record, current);
    QCOMPARE(parsed.Verdict, TChangeVerdict::Refused);
    // Reads the expected number straight from the record, which works only for three-digit change
    // numbers. A new row with a longer one would fail here.
    QCOMPARE(parsed.ChangeNo, record.mid(4, 3).toLongLong());
    QCOMPARE(parsed.Statement, remembered);
}

void TestChangeLine::tableCodeZeroKeepsPreviousTable()
{
    // The first record sets table 5, BAKIM. The next two carry code 00 and inherit it, so the
    // order of records within a reply matters.
    const QList<TChangeRecord> records = ParseChangeReply(
        QStringLiteral("1050201;4:DURUM=2\r0000202;9,3,'01.12.2026','n',0,0,7\r1000203;9:DURUM=1"));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(1).Statement, "INSERT INTO BAKIM (" + Columns(5) + ") VALUES (9,3,'01.12.2026','n',0,0,7)");
    QCOMPARE(records.at(2).Statement, QStringLiteral("UPDATE BAKIM SET DURUM=1 Where ID=9"));
    // A new batch starts without a table.
    QCOMPARE(ParseChangeReply(QStringLiteral("0000204;9,3,'01.12.2026','n',0,0,7")).first().Verdict,
             TChangeVerdict::Refused);
}

void TestChangeLine::generalUpdateBecomesCurrentTable()
{
    // The first record makes KASA current. General code 0 in the second stands for TYER and
    // replaces it, so the third, with code 00, updates TYER and not KASA.
    const QList<TChangeRecord> records =
        ParseChangeReply(QStringLiteral("1070301;2:CID=1\r5000302;0:ADI='Port' WHERE ID=2\r1000303;2:ADI='Quay'"));
    QCOMPARE(records.at(0).Statement, QStringLiteral("UPDATE KASA SET CID=1 Where ID=2"));
    QCOMPARE(records.at(1).Statement, QStringLiteral("UPDATE TYER SET ADI='Port' WHERE ID=2"));
    QCOMPARE(records.at(2).Statement, QStringLiteral("UPDATE TYER SET ADI='Quay' Where ID=2"));
}

void TestChangeLine::unreadableRecordIsOneRefusedChange_data()
{
    QTest::addColumn<QString>("bad");
    QTest::newRow("no semicolon") << "3000402 DELETE FROM KASA";
    // "4x2" must not be read as 4: a number counts only if all of its characters are digits.
    QTest::newRow("change number no number") << "30004x2;DELETE FROM KASA";
    QTest::newRow("empty change number") << "3000;DELETE FROM KASA";
    QTest::newRow("too short") << "300";
}

void TestChangeLine::unreadableRecordIsOneRefusedChange()
{
    QFETCH(QString, bad);
    // The bad record sits between two good ones, to show that it neither swallows its neighbours
    // nor stops the batch.
    const QList<TChangeRecord> records = ParseChangeReply(QStringLiteral("3000401;DELETE FROM BAKIM WHERE ID=1\r")
                                                          + bad + QStringLiteral("\r3000403;DELETE FROM BAKIM WHERE ID=3"));
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(0).ChangeNo, 401LL);
    QCOMPARE(records.at(1).Verdict, TChangeVerdict::Refused);
    // With no readable number the change gets the NoNumber mark, and the raw record is kept in
    // place of a statement.
    QCOMPARE(records.at(1).ChangeNo, TChangeRecord::NoNumber);
    QCOMPARE(records.at(1).Statement, bad);
    QCOMPARE(records.at(2).ChangeNo, 403LL);
    QCOMPARE(records.at(2).Verdict, TChangeVerdict::Apply);
}

void TestChangeLine::recordsSplitAtCrAndLf()
{
    const QList<TChangeRecord> records = ParseChangeReply(
        QStringLiteral("3000501;DELETE FROM KASA\r\n3000502;DELETE FROM CARI\n3000503;DELETE FROM BAKIM\r"));
    // Cutting at each CR and LF also yields an empty piece between \r and \n and another after the
    // last \r. Both are skipped, otherwise refused records would appear here.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records.at(2).Statement, QStringLiteral("DELETE FROM BAKIM"));
    QVERIFY(ParseChangeReply(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(TestChangeLine)
#include "testChangeLine.moc"
