// The synchronisation round: count, download in batches with the batch
// factor, apply on the main thread in order, one transaction per batch, the
// stored number advanced and never lowered, failed and refused changes
// remembered, a failing database leaving nothing behind, the apply in slices,
// rounds not overlapping, the hourly automatic round.
#include "FakeSyncServer.h"
#include "RequestLine.h"
#include "SyncRound.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QSignalSpy>
#include <QSqlError>
#include <QTimer>
#include <QtTest>

namespace {

// Request lines carry this mark directly before the login part. It is made a QString once so the
// expected lines below can be joined with plus signs.
const QString Mark = QString(RequestMark);

// A policy row (BAKIM) as a kind-0 change line.
QString PolicyInsert(int changeNo, int id, const QString &note)
{
    // The id goes in first and the note last, so a percent sign in the note is not taken for a
    // place marker. The id is the row's key: inserting the same id twice fails unless a delete
    // comes between, and several tests rely on that to notice a change applied twice.
    return TFakeSyncServer::ChangeLine(0, 5, changeNo,
                                       QStringLiteral("%1,3,'21.12.2026','%2',0,0,9").arg(id).arg(note));
}

QString Batch(const QStringList &records)
{
    // A download reply is a single line, so the changes inside it are parted by a carriage return
    // and not by a line feed.
    return records.join(QLatin1Char('\r'));
}

// A cash row (KASA) as a kind-0 change line.
QString CashInsert(int changeNo, int id)
{
    // One arg call replaces both places of %1, so the note names its own row: CashInsert(2, 1) is
    // change 2 and stores row 1 with the note "cash 1".
    return TFakeSyncServer::ChangeLine(0, 7, changeNo,
                                       QStringLiteral("%1,0,'21.12.2026 10:30','cash %1',150.5,0,1,9").arg(id));
}

// The engine's errors as QIBASE reports them.
QSqlError EngineError(const QString &sqlCode, const QString &text)
{
    // The code goes in as the native error code and the message as the database text, with the
    // driver text left empty. Codes alone do not tell the cases apart: -901 is used below both for
    // a full disk and for a lost connection.
    return QSqlError(QString(), text, QSqlError::StatementError, sqlCode);
}

// One device under test: its own database, a logged-in session that talks to the fake server's
// port, and the round that works on both. Tests set the stored change number, run a round and then
// compare what the tables hold. The server is only borrowed and must outlive the device, which is
// why each test declares it first.
struct TDevice
{
    explicit TDevice(TFakeSyncServer &server)
        : session(db.Db(), server.Port())
        , round(session.Ctx)
    {
        // These three values come back in the expected request lines: 12 between the tags, then 7
        // and secret joined by a semicolon after the mark.
        session.LogIn(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("secret"));
    }

    void SetLocalChangeNo(int n)
    {
        // Row 0 of TUPDATE holds the number of the last change this device has stored. This is a
        // plain update, so the row has to exist already; the other rows are separate counters,
        // which a round must leave alone.
        db.Db().ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=? where TID=0"), {n});
    }
    QString LocalChangeNo()
    {
        // Read from the table and not from the round's own fields, so the tests see what was
        // really stored.
        return db.Db().QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"));
    }
    QString Policies()
    {
        // Gives the policies as one string in id order, such as "1=a 2=b", so a single comparison
        // shows a row that is absent, one too many or changed. An empty table gives an empty
        // string.
        QStringList rows;
        db.Db().OpenList(QStringLiteral("Select ID, NOTU from BAKIM order by ID"));
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next())
            rows << l.Text(QStringLiteral("ID")) + QLatin1Char('=') + l.Text(QStringLiteral("NOTU"));
        return rows.join(QLatin1Char(' '));
    }
    // The tests look at the database right after this call, so it has to come back only when the
    // round is over. A true result does not mean that changes were stored: rounds with a failed
    // download or database also return true.
    bool Round() { return RunRound(round); }
    // A few customers and cars, as a device that has worked for a while.
    void AddCustomersAndCars()
    {
        // Gives the refused changes something to damage: with empty tables, an update or delete
        // that slipped through would leave the fingerprint as it was.
        for (int i = 1; i <= 3; ++i) {
            db.Db().ExecuteSql(QStringLiteral("INSERT INTO MUSTERI (ID, KODU, ADI, NOTU, UID) VALUES (?, ?, ?, ?, 7)"),
                               {i, QStringLiteral("K%1").arg(i), QStringLiteral("Customer %1").arg(i),
                                QStringLiteral("note %1").arg(i)});
            db.Db().ExecuteSql(QStringLiteral("INSERT INTO ARABA (ID, AID, PLAKA, UID) VALUES (?, 1, ?, 7)"),
                               {i, QStringLiteral("34 AB %1").arg(i)});
        }
    }
    QString Rows(const QString &sql)
    {
        // Joins columns with a bar and rows with a space, in the order the query gives them.
        // Queries used for comparison therefore need an order by, or equal content could compare
        // as different.
        QStringList rows;
        db.Db().OpenList(sql);
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next()) {
            QStringList values;
            for (const QString &c : l.ColumnNames())
                values << l.Text(c);
            rows << values.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char(' '));
    }
    // What a hostile change could touch: the tables and their definitions,
    // customers, cars, cash rows, the version row, the other counters, users.
    QString Fingerprint()
    {
        // The field count beside each table name makes an added or dropped column show as well as
        // a new or dropped table. Two things are left out on purpose because the good change of
        // the batch alters them: the rows of BAKIM and row 0 of TUPDATE.
        return Rows(QStringLiteral("Select RDB$RELATION_NAME, (Select count(*) from RDB$RELATION_FIELDS f "
                                   "where f.RDB$RELATION_NAME = r.RDB$RELATION_NAME) from RDB$RELATIONS r "
                                   "where RDB$SYSTEM_FLAG = 0 order by 1"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select ID, KODU, ADI, NOTU from MUSTERI order by ID"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select ID, PLAKA, DURUM from ARABA order by ID"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select ID, NOTU from KASA order by ID"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select ID, VERID from TVER order by ID"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select TID, KID from TUPDATE where TID <> 0 order by TID"))
            + QLatin1Char('\n') + Rows(QStringLiteral("Select ID, ADI from TUSERS order by ID"));
    }

    // Members are built in this order and destroyed in reverse: the session needs the database and
    // the round needs the session's context, so the order must not be changed.
    TTestDatabase db;
    TSyncTestSession session;
    TSyncRound round;
};

} // namespace

// Qt Test runs the private slots in turn; a slot ending in _data fills a table, and the slot of
// the same name then runs once per row. The tests that run rounds each build a server and a device
// of their own, so no stored number or remembered failure passes from one to the next.
class TestSyncRound : public QObject
{
    Q_OBJECT
private slots:
    void batchLimits_data();
    void batchLimits();
    void missingChangesAreDownloadedAndApplied();
    void nothingToFetch_data();
    void nothingToFetch();
    void batches_data();
    void batches();
    void failedStatementIsRememberedAndSkipped();
    void hostileChangesLeaveTheFileUnchanged_data();
    void hostileChangesLeaveTheFileUnchanged();
    void databaseFailureStoresNothing_data();
    void databaseFailureStoresNothing();
    void caseDifferingStatementIsApplied();
    void malformedLineInTheMiddle();
    void largeApplyRunsInSlices_data();
    void largeApplyRunsInSlices();
    void overLongBatchFails();
    void failedCountKeepsEarlierCount();
    void emptyCountRepliesAreRepeated();
    void requestOpLeadsCountAndDownload();
    void roundWhileDownloadingIsDropped();
    void aRoundOfASessionThatIsGoneWritesNothing_data();
    void aRoundOfASessionThatIsGoneWritesNothing();
    void autoRoundHourly_data();
    void autoRoundHourly();
};

void TestSyncRound::batchLimits_data()
{
    // The rows fit a tenth of the missing changes, cut to a whole number and held between 4 and
    // 25: 249 gives 24, 55 gives 5, 5 gives 0 and is raised to 4, 1000 gives 100 and is lowered to
    // 25. The reply limit is 16384 bytes times the factor, so 10 gives 163840. The timeout grows
    // in steps: factors 4 and 5 share 10000, 24 and 25 share 60000.
    QTest::addColumn<qlonglong>("missing");
    QTest::addColumn<int>("factor");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<qsizetype>("bytes");
    QTest::newRow("5 missing: raised to 4") << 5LL << 4 << 10000 << qsizetype(65536);
    QTest::newRow("1000 missing: lowered to 25") << 1000LL << 25 << 60000 << qsizetype(409600);
    QTest::newRow("100 missing") << 100LL << 10 << 25000 << qsizetype(163840);
    QTest::newRow("249 missing") << 249LL << 24 << 60000 << qsizetype(393216);
    QTest::newRow("55 missing") << 55LL << 5 << 10000 << qsizetype(81920);
}

void TestSyncRound::batchLimits()
{
    QFETCH(qlonglong, missing);
    QFETCH(int, factor);
    QFETCH(int, timeout);
    QFETCH(qsizetype, bytes);
    // Called on the class with nothing but the number, so this test needs neither a server nor a
    // database.
    const TSyncRound::TBatchLimits limits = TSyncRound::BatchLimits(missing);
    QCOMPARE(limits.factor, factor);
    QCOMPARE(limits.connectTimeoutMs, timeout);
    QCOMPARE(limits.maxReplyBytes, bytes);
}

void TestSyncRound::missingChangesAreDownloadedAndApplied()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // SetReply gives one answer that holds for repeated requests, while Script gives a list of
    // answers used up in order. Tests pick Script where a later request must be answered
    // differently.
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("125")));
    // Policy 2 is inserted, deleted and inserted again. Only the order received ends with "b
    // again": with the delete last the policy would be gone, and with the second insert before the
    // delete it would fail on its key.
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(Batch({PolicyInsert(121, 1, QStringLiteral("a")),
                                                 PolicyInsert(122, 2, QStringLiteral("b")),
                                                 TFakeSyncServer::ChangeLine(1, 5, 123, QStringLiteral("1:NOTU='a2'")),
                                                 TFakeSyncServer::ChangeLine(2, 5, 124, QStringLiteral("2:DELETE FROM BAKIM")),
                                                 PolicyInsert(125, 2, QStringLiteral("b again"))}))});
    TDevice d(server);
    QVERIFY(d.db.IsValid());
    d.SetLocalChangeNo(120);
    QVERIFY(d.Round());
    // The count request comes first and carries no number; the download request carries the stored
    // number 120, which tells the server where to go on. The list is in parentheses because the
    // macro would otherwise split it at its commas.
    QCOMPARE(server.Lines(), (QStringList{
        QStringLiteral("1") + RequestTag2() + QStringLiteral("12") + RequestTag2() + Mark + QStringLiteral("7;secret"),
        QStringLiteral("1") + RequestTag5() + QStringLiteral("12") + RequestTag5() + QStringLiteral("120") + Mark
            + QStringLiteral("7;secret")}));
    // In the order received: the delete came before the second insert.
    QCOMPARE(d.Policies(), QStringLiteral("1=a2 2=b again"));
    // The stored number, the round's own copy and the server's count must agree at the end, or the
    // next round would fetch changes again.
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("125"));
    QCOMPARE(d.round.LastChangeNo, QStringLiteral("125"));
    QCOMPARE(d.round.ServerChangeCount, QStringLiteral("125"));
    QVERIFY(!d.round.Applying());
    QVERIFY(d.session.FailedSyncSql.isEmpty());
}

void TestSyncRound::nothingToFetch_data()
{
    // In none of these cases is there anything to ask for: 120 less 120 is 0, 100 less 120 is
    // negative, and "abc" cannot be compared as a number.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("downloads");
    QTest::newRow("count equals local number") << "120" << 120 << 0;
    QTest::newRow("server behind the device") << "100" << 120 << 0;
    QTest::newRow("count no number") << "abc" << 120 << 0;
}

void TestSyncRound::nothingToFetch()
{
    QFETCH(QString, count);
    QFETCH(int, local);
    QFETCH(int, downloads);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(count));
    TDevice d(server);
    d.SetLocalChangeNo(local);
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), downloads);
    // With a server count of 100 the device keeps its 120. Taking over the lower number would make
    // it fetch and apply 101 to 120 a second time.
    QCOMPARE(d.LocalChangeNo(), QString::number(local));
}

void TestSyncRound::batches_data()
{
    // The payloads are the numbers sent with each download request, in order. Each one is the
    // number stored after the batch before it, so the list shows both how many batches were
    // fetched and that the number was stored between them.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("local");
    QTest::addColumn<QStringList>("replies"); // one per download; empty: an empty line
    QTest::addColumn<QStringList>("payloads");
    QTest::addColumn<QString>("policies");
    QTest::addColumn<QString>("localAfter");
    // The first batch stores 2 and the second 4, so the requests carry 0, 2 and 4. After the third
    // the stored 6 equals the count and no fourth request goes out.
    QTest::newRow("batches follow until the count")
        << "6" << 0
        << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b")}),
                       Batch({PolicyInsert(3, 3, "c"), PolicyInsert(4, 4, "d")}),
                       Batch({PolicyInsert(5, 5, "e"), PolicyInsert(6, 6, "f")})}
        << QStringList{"0", "2", "4"} << "1=a 2=b 3=c 4=d 5=e 6=f" << "6";
    // The count says 10, but the device stops at 2 after an empty reply. Going on would ask for
    // the same changes again and might not end.
    QTest::newRow("an empty batch ends the round")
        << "10" << 0 << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b")}), QString()}
        << QStringList{"0", "2"} << "1=a 2=b" << "2";
    // The server got two more changes after it was counted. All four are applied and 7 is stored;
    // as 7 is past the count of 5, the round is done.
    QTest::newRow("a batch beyond the count ends the round")
        << "5" << 3
        << QStringList{Batch({PolicyInsert(4, 4, "d"), PolicyInsert(5, 5, "e"), PolicyInsert(6, 6, "f"),
                              PolicyInsert(7, 7, "g")})}
        << QStringList{"3"} << "4=d 5=e 6=f 7=g" << "7";
    // Change 1 names no general table: dropped, yet the next batch goes on.
    QTest::newRow("a dropped change does not hold up the round")
        << "2" << 0
        << QStringList{TFakeSyncServer::ChangeLine(5, 0, 1, QStringLiteral("8:A=1 WHERE ID=1")),
                       PolicyInsert(2, 2, "b")}
        << QStringList{"0", "1"} << "2=b" << "2";
    // Stored with the batch, so the next round does not fetch it again.
    QTest::newRow("a trailing dropped change is stored")
        << "2" << 0
        << QStringList{Batch({PolicyInsert(1, 1, "a"),
                              TFakeSyncServer::ChangeLine(5, 0, 2, QStringLiteral("8:A=1 WHERE ID=1"))})}
        << QStringList{"0"} << "1=a" << "2";
    // Change numbers that go down: the stored number never moves back and
    // no change is applied twice (a second insert of a policy would fail on
    // its key and be remembered).
    QTest::newRow("a later batch falls back")
        << "5" << 0
        << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b"), PolicyInsert(3, 3, "c")}),
                       Batch({PolicyInsert(4, 4, "d"), PolicyInsert(5, 5, "e"), PolicyInsert(2, 2, "b"),
                              PolicyInsert(1, 1, "a")})}
        << QStringList{"0", "3"} << "1=a 2=b 3=c 4=d 5=e" << "5";
    // Change 5 comes before change 4, and both must be applied. A change therefore has to be
    // compared with the number stored before the batch, here 3; compared with the highest number
    // met so far, change 4 would be lost.
    QTest::newRow("a batch in falling order")
        << "5" << 3 << QStringList{Batch({PolicyInsert(5, 5, "e"), PolicyInsert(4, 4, "d")})}
        << QStringList{"3"} << "4=d 5=e" << "5";
    // The second change 1 is still above the stored 0, so comparing with the stored number does
    // not catch it. The numbers already met in the batch have to be known too.
    QTest::newRow("a change met twice in one batch")
        << "2" << 0 << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b"), PolicyInsert(1, 1, "a")})}
        << QStringList{"0"} << "1=a 2=b" << "2";
    // Change 3 is left out although the device has no policy 3: a number at or below the stored
    // one counts as applied, whatever the table holds.
    QTest::newRow("numbers below the stored one")
        << "7" << 5 << QStringList{Batch({PolicyInsert(3, 3, "c"), PolicyInsert(6, 6, "f"), PolicyInsert(7, 7, "g")})}
        << QStringList{"5"} << "6=f 7=g" << "7";
    // Nothing in the batch is above 5, so the number cannot advance. The single payload shows that
    // the round ends there, although the count of 7 would still call for more.
    QTest::newRow("a batch of old numbers only")
        << "7" << 5 << QStringList{Batch({PolicyInsert(2, 2, "b"), PolicyInsert(1, 1, "a")})}
        << QStringList{"5"} << "" << "5";
}

void TestSyncRound::batches()
{
    QFETCH(QString, count);
    QFETCH(int, local);
    QFETCH(QStringList, replies);
    QFETCH(QStringList, payloads);
    QFETCH(QString, policies);
    QFETCH(QString, localAfter);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(count));
    // An empty string in the table stands for a server that answers with an empty line.
    QList<TFakeSyncServer::TAction> script;
    for (const QString &reply : replies)
        script << (reply.isEmpty() ? TFakeSyncServer::EmptyLine() : TFakeSyncServer::Reply(reply));
    server.Script(TOperation::DownloadRequest, script);
    TDevice d(server);
    d.SetLocalChangeNo(local);
    QVERIFY(d.Round());
    // The requests are read back from the server, so this checks what was really sent.
    QStringList sent;
    for (const TRequestLine &r : server.Requests(TOperation::DownloadRequest))
        sent << r.Payload;
    QCOMPARE(sent, payloads);
    QCOMPARE(d.Policies(), policies);
    QCOMPARE(d.LocalChangeNo(), localAfter);
    QVERIFY(d.session.FailedSyncSql.isEmpty());
    // Caught up: the next round only counts.
    server.ClearRecords();
    // The count is set to what the device reached, since some rows stop short of the first count.
    // The row that ended at 2 of 10 would otherwise rightly download again.
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(localAfter));
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 0);
}

void TestSyncRound::failedStatementIsRememberedAndSkipped()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The column does not exist, so the statement fails by itself while the database stays sound.
    // Such a failure costs only this one change, unlike the database failures further down.
    const QString bad = QStringLiteral("UPDATE BAKIM SET NOSUCH=1 WHERE ID=1");
    server.Script(TOperation::CountRequest, {TFakeSyncServer::Reply(QStringLiteral("2")),
                                             TFakeSyncServer::Reply(QStringLiteral("4"))});
    // A change of kind 3 carries a whole statement. The same text comes as change 2 in the first
    // round and as change 3 in the second, each time beside a good insert that must get through.
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(Batch({PolicyInsert(1, 1, "a"), TFakeSyncServer::ChangeLine(3, 0, 2, bad)})),
                   TFakeSyncServer::Reply(Batch({TFakeSyncServer::ChangeLine(3, 0, 3, bad),
                                                 PolicyInsert(4, 4, "d")}))});
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QVERIFY(d.Round());
    // Rolled back to its savepoint; the rest of the batch stands.
    QCOMPARE(d.session.FailedSyncSql, QStringList{bad});
    // The failed change's number is stored like that of an applied one. If it stayed at 1, each
    // later round would fetch and fail on change 2 again.
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("2"));
    QCOMPARE(d.Policies(), QStringLiteral("1=a"));
    // The same text again: skipped; the batch's number is stored.
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).last().Payload, QStringLiteral("2"));
    // Still one entry: a text that is already remembered is not added a second time.
    QCOMPARE(d.session.FailedSyncSql, QStringList{bad});
    QCOMPARE(d.Policies(), QStringLiteral("1=a 4=d"));
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("4"));
}

// Each change of the batches seen against a peer: refused and remembered,
// its number stored, and the file exactly as it was; the good change after
// it in the same batch is applied.
void TestSyncRound::hostileChangesLeaveTheFileUnchanged_data()
{
    QTest::addColumn<QStringList>("hostile"); // change lines numbered from 1
    // Takes plain literals so the rows below stay readable. The data part differs by kind: 0
    // carries a list of values, 1 and 2 an id and a colon before the rest, 3 a whole statement,
    // and 5 a table number and a colon.
    const auto line = [](int kind, int table, int no, const char *data) {
        return TFakeSyncServer::ChangeLine(kind, table, no, QString::fromUtf8(data));
    };
    QTest::newRow("create table") << QStringList{line(3, 0, 1, "CREATE TABLE THACK (A INTEGER)")};
    QTest::newRow("execute block rewriting customers")
        << QStringList{line(3, 0, 1, "EXECUTE BLOCK AS BEGIN UPDATE MUSTERI SET ADI='x'; END")};
    // Put into the statement as text, this id would turn a change to customer 2 into one to every
    // customer. An id has to be a number and nothing else.
    QTest::newRow("kind-1 id that is no number")
        << QStringList{line(1, 3, 1, "2 OR 1=1:NOTU='every customer'")};
    // A valid statement on an existing table, so the engine would run it. It has to be refused for
    // the table it names.
    QTest::newRow("schema version set back") << QStringList{line(3, 0, 1, "UPDATE TVER SET VERID=1")};
    QTest::newRow("drop table") << QStringList{line(3, 0, 1, "DROP TABLE TSORULAR")};
    QTest::newRow("kind-2 id that deletes every car")
        << QStringList{line(2, 1, 1, "1 OR 1=1:DELETE FROM ARABA")};
    // Without a where clause this would move every counter at once, the device's own stored number
    // included. The fingerprint covers the other counters, and the check of the stored number
    // covers row 0.
    QTest::newRow("another counter moved") << QStringList{line(3, 0, 1, "UPDATE TUPDATE SET KID=999")};
    // The id is in order here; it is the value that is wrong. A query in place of a plain value
    // would copy content from another table into the customer's name.
    QTest::newRow("subquery stored as a name")
        << QStringList{line(1, 3, 1, "1:ADI=(SELECT FIRST 1 RDB$RELATION_NAME FROM RDB$RELATIONS)")};
    // The first statement matches no row and would be acceptable alone, so looking only at the
    // start of the text is not enough. The change is refused as a whole.
    QTest::newRow("second statement after a good one")
        << QStringList{line(3, 0, 1, "DELETE FROM KASA WHERE ID=-99; DELETE FROM ARABA")};
    // The rows of batches_data show that a general change with table number 8 is dropped without
    // being remembered. Number 7 is different: this change must be refused for its content and
    // remembered.
    QTest::newRow("users through a general update")
        << QStringList{line(5, 0, 1, "7:HESAPAD='x' WHERE ID=1; DELETE FROM TUSERS")};
    // The nine changes differ in text, so nine entries must be remembered. They also show that one
    // refusal does not weaken the check on the next.
    QTest::newRow("all of them in one batch")
        << QStringList{line(3, 0, 1, "CREATE TABLE THACK (A INTEGER)"),
                       line(3, 0, 2, "EXECUTE BLOCK AS BEGIN UPDATE MUSTERI SET ADI='x'; END"),
                       line(1, 3, 3, "2 OR 1=1:NOTU='every customer'"),
                       line(3, 0, 4, "UPDATE TVER SET VERID=1"),
                       line(3, 0, 5, "DROP TABLE TSORULAR"),
                       line(2, 1, 6, "1 OR 1=1:DELETE FROM ARABA"),
                       line(3, 0, 7, "UPDATE TUPDATE SET KID=999"),
                       line(6, 0, 8, "p:EXECUTE PROCEDURE TURET_GERI('1')"),
                       line(0, 3, 9, "4,'K4',(SELECT FIRST 1 ADI FROM TUSERS),Null,Null,Null,Null,Null,"
                                     "Null,Null,Null,Null,0,0,0,7")};
}

void TestSyncRound::hostileChangesLeaveTheFileUnchanged()
{
    QFETCH(QStringList, hostile);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The good change takes the number after the refused ones: 2 for a single one, 10 for the
    // batch of nine. Storing that number proves that the whole batch was worked through.
    const int count = int(hostile.size()) + 1;
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QString::number(count)));
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(Batch(hostile + QStringList{PolicyInsert(count, 1, "good")}))});
    TDevice d(server);
    QVERIFY(d.db.IsValid());
    d.AddCustomersAndCars();
    d.SetLocalChangeNo(0);
    // Taken after the customers and cars are in and just before the round, so a difference can
    // only come from the round.
    const QString before = d.Fingerprint();
    QVERIFY(d.Round());
    QCOMPARE(d.Fingerprint(), before);
    QCOMPARE(d.Policies(), QStringLiteral("1=good"));
    QCOMPARE(d.LocalChangeNo(), QString::number(count));
    // Each refused change leaves exactly one entry. The good change leaves none, and none of the
    // refused ones goes by unrecorded.
    QCOMPARE(d.session.FailedSyncSql.size(), hostile.size());
}

// A failure of the database itself in the middle of a batch: nothing of the
// batch is kept or remembered, nothing after the failure is tried, and the
// next round applies the whole batch.
void TestSyncRound::databaseFailureStoresNothing_data()
{
    QTest::addColumn<QSqlError>("error");
    QTest::addColumn<QString>("failingStatement"); // the first one that fails
    // In the batch below, the insert that fails is the third one overall and the second into KASA.
    // One policy and one cash row are therefore already written when the database fails, and both
    // must disappear again.
    const QString thirdInsert = QStringLiteral("INSERT INTO KASA");
    QTest::newRow("disk full") << EngineError(QStringLiteral("-901"),
                                              QStringLiteral("Error during savepoint backout - transaction invalidated - "
                                                             "I/O error during \"write\" operation for file \"ADBY.GDB\" - "
                                                             "Error while trying to write to file - No space left on device"))
                               << thirdInsert;
    QTest::newRow("file gone") << EngineError(QStringLiteral("-902"),
                                              QStringLiteral("I/O error during \"open\" operation for file \"ADBY.GDB\" - "
                                                             "Error while trying to open file - No such file or directory"))
                               << thirdInsert;
    QTest::newRow("connection lost") << EngineError(QStringLiteral("-924"), QStringLiteral("Connection lost to database"))
                                     << thirdInsert;
    // Fails on the first savepoint, before a change of the batch has run. The code is the same as
    // for the full disk, with another text.
    QTest::newRow("lost during the savepoint")
        << EngineError(QStringLiteral("-901"), QStringLiteral("Connection lost to database")) << "SAVEPOINT";
    // Here every change of the batch has run, and only the commit at the end fails. Nothing may
    // count as stored before the commit has succeeded.
    QTest::newRow("commit refused")
        << EngineError(QStringLiteral("-532"), QStringLiteral("transaction marked invalid and cannot be committed"))
        << "COMMIT";
}

void TestSyncRound::databaseFailureStoresNothing()
{
    QFETCH(QSqlError, error);
    QFETCH(QString, failingStatement);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("5")));
    // Change 4 fails by its own fault. In the commit row it has already failed when the commit is
    // refused, yet it must not be remembered, because the whole batch will come again.
    const QString batch = Batch({PolicyInsert(1, 1, "a"), CashInsert(2, 1), CashInsert(3, 2),
                                 TFakeSyncServer::ChangeLine(3, 0, 4, QStringLiteral("UPDATE BAKIM SET NOSUCH=1")),
                                 PolicyInsert(5, 2, "b")});
    server.SetReply(TOperation::DownloadRequest, TFakeSyncServer::Reply(batch));
    TDevice d(server);
    d.SetLocalChangeNo(0);
    // The database may hold cash rows from the start, so the check compares with this list and
    // does not expect an empty table.
    const QString cashBefore = d.Rows(QStringLiteral("Select ID from KASA order by ID"));

    // From the failing statement on, the database is gone.
    QStringList afterFailure;
    int inserts = 0;
    bool failed = false;
    // The injector is shown the statements; an empty result lets one run, an error makes it fail.
    // Once the chosen statement has failed, each later one fails too and is written down, as with
    // a database that is really gone.
    d.db.Db().SetFailureInjector([&](const QString &sql) -> std::optional<QSqlError> {
        if (sql.startsWith(QLatin1String("INSERT INTO KASA")))
            ++inserts;
        // For the cash case the first insert raises the counter to 1 and passes; the second raises
        // it to 2 and fails. SAVEPOINT and COMMIT fail the first time they appear.
        if (!failed && sql.startsWith(failingStatement) && (failingStatement != QLatin1String("INSERT INTO KASA") || inserts == 2))
            failed = true;
        else if (!failed)
            return std::nullopt;
        afterFailure << sql;
        return error;
    });
    QVERIFY(d.Round());
    QVERIFY(failed);
    // The list holds the failing statement itself, so a size of one means that nothing was tried
    // after it. On failure the message prints all that was.
    QVERIFY2(afterFailure.size() == 1, qPrintable(afterFailure.join(QLatin1String(" / "))));
    // Has to go before the checks, because it would fail their queries as well.
    d.db.Db().SetFailureInjector({});
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("0"));
    QCOMPARE(d.Policies(), QString());
    QCOMPARE(d.Rows(QStringLiteral("Select ID from KASA order by ID")), cashBefore);
    QVERIFY(d.session.FailedSyncSql.isEmpty());
    // A transaction left open here would take the next round's changes into a batch that was given
    // up.
    QVERIFY(!d.db.Db().InTransaction());

    // The database is back: the same changes come again and are applied.
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 2);
    // The request carries 0 again, as nothing of the first try was stored; the same five changes
    // come back.
    QCOMPARE(server.Requests(TOperation::DownloadRequest).last().Payload, QStringLiteral("0"));
    QCOMPARE(d.Policies(), QStringLiteral("1=a 2=b"));
    QVERIFY(d.Rows(QStringLiteral("Select NOTU from KASA where ID in (1, 2) order by ID")) == QStringLiteral("cash 1 cash 2"));
    // Only now, with the batch committed, is the faulty statement remembered.
    QCOMPARE(d.session.FailedSyncSql, QStringList{QStringLiteral("UPDATE BAKIM SET NOSUCH=1")});
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("5"));
}

// A statement that failed once is no reason to skip a later one that differs
// from it in case only.
void TestSyncRound::caseDifferingStatementIsApplied()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // Only the name is filled in, so the two inserts built from this text differ in nothing but
    // "ALI" and "ali".
    const QString customer = QStringLiteral("5,'K5','%1',Null,Null,Null,Null,Null,Null,Null,Null,Null,0,0,0,9");
    server.Script(TOperation::CountRequest, {TFakeSyncServer::Reply(QStringLiteral("1")),
                                             TFakeSyncServer::Reply(QStringLiteral("3"))});
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(TFakeSyncServer::ChangeLine(0, 3, 1, customer.arg(QStringLiteral("ALI")))),
                   TFakeSyncServer::Reply(Batch({TFakeSyncServer::ChangeLine(2, 3, 2, QStringLiteral("5:DELETE FROM MUSTERI")),
                                                 TFakeSyncServer::ChangeLine(0, 3, 3, customer.arg(QStringLiteral("ali")))}))});
    TDevice d(server);
    d.SetLocalChangeNo(0);
    // Customer 5 is here already: the first insert fails on its key.
    QCOMPARE(d.db.Db().ExecuteSql(QStringLiteral("INSERT INTO MUSTERI (ID, ADI) VALUES (5, 'ALI')")), QStringLiteral("ok"));
    QVERIFY(d.Round());
    // The failing insert still counts as done: 1 is stored, and the second round goes on with
    // changes 2 and 3.
    QCOMPARE(d.session.FailedSyncSql.size(), 1);
    QVERIFY(d.session.FailedSyncSql.first().contains(QLatin1String("'ALI'")));
    QVERIFY(d.Round());
    // The delete has removed customer 5, and the insert with "ali" must bring the customer back.
    // Comparing remembered texts without regard to case would skip that insert and leave the
    // device without the customer.
    QCOMPARE(d.db.Db().QueryScalar(QStringLiteral("Select ADI from MUSTERI where ID=5")), QStringLiteral("ali"));
    QCOMPARE(d.session.FailedSyncSql.size(), 1);
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("3"));
}

void TestSyncRound::malformedLineInTheMiddle()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("3")));
    // The second line has no change number that can be read, so it cannot move the stored number
    // itself. Change 3 after it carries the number past the gap.
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(Batch({PolicyInsert(1, 1, "a"), QStringLiteral("0050x;garbage"),
                                                 PolicyInsert(3, 3, "c")}))});
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QVERIFY(d.Round());
    QCOMPARE(d.Policies(), QStringLiteral("1=a 3=c"));
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("3"));
    // There is no statement to remember, so the line is kept as it came.
    QCOMPARE(d.session.FailedSyncSql, QStringList{QStringLiteral("0050x;garbage")});
    // Sync goes on: the next round has nothing to fetch.
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 1);
}

// A large apply hands the event loop back between slices, in one
// transaction per downloaded batch, and reports its progress; a small one
// reports none.
void TestSyncRound::largeApplyRunsInSlices_data()
{
    // The two rows lie on either side of the threshold for progress reports: 1000 changes are
    // above it, 200 are not.
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("batches");
    QTest::newRow("1000 changes in two batches") << 1000 << 2;
    QTest::newRow("200 changes") << 200 << 1;
}

void TestSyncRound::largeApplyRunsInSlices()
{
    QFETCH(int, changes);
    QFETCH(int, batches);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QString::number(changes)));
    QList<TFakeSyncServer::TAction> script;
    // 1000 changes in two batches make 500 each: the first holds changes 1 to 500, the second 501
    // to 1000. They become cash rows 1001 to 2000, which the count below tells from other rows by
    // their id.
    const int perBatch = changes / batches;
    for (int b = 0; b < batches; ++b) {
        QStringList lines;
        for (int i = b * perBatch + 1; i <= (b + 1) * perBatch; ++i)
            lines << CashInsert(i, 1000 + i);
        script << TFakeSyncServer::Reply(Batch(lines));
    }
    server.Script(TOperation::DownloadRequest, script);
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QList<std::pair<qsizetype, qsizetype>> progress;
    d.session.Ctx.ApplyProgress = [&](qsizetype applied, qsizetype total) { progress << std::pair{applied, total}; };
    QStringList transactions;
    // Used only to listen: it writes down where transactions begin and end, and lets every
    // statement run.
    d.db.Db().SetFailureInjector([&](const QString &sql) -> std::optional<QSqlError> {
        if (sql == QLatin1String("SET TRANSACTION") || sql == QLatin1String("COMMIT"))
            transactions << sql;
        return std::nullopt;
    });
    // Ticks of the event loop while the changes are applied.
    int ticks = 0;
    // A timer with interval 0 fires whenever the event loop turns. Ticks are counted only during
    // the apply, so turns spent waiting for the server do not count.
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        if (d.round.Applying())
            ++ticks;
    });
    ticker.start(0);
    QVERIFY(d.Round());
    ticker.stop();
    QCOMPARE(d.db.Db().QueryScalar(QStringLiteral("Select count(*) from KASA where ID > 1000")), QString::number(changes));
    QCOMPARE(d.LocalChangeNo(), QString::number(changes));
    // Two batches give begin, commit, begin, commit. A commit after each slice would make the list
    // longer, and one transaction around the whole round would make it shorter.
    QStringList expected;
    for (int b = 0; b < batches; ++b)
        expected << QStringLiteral("SET TRANSACTION") << QStringLiteral("COMMIT");
    QCOMPARE(transactions, expected);
    if (changes <= TSyncRound::ProgressThreshold) {
        QVERIFY(progress.isEmpty());
        return;
    }
    QVERIFY2(ticks > 0, "the event loop never turned during the apply");
    // With a single report at the end the user would see no progress at all.
    QVERIFY(progress.size() >= 2);
    for (qsizetype i = 0; i < progress.size(); ++i) {
        // The total is that of the round, 1000, and not the 500 of a batch. The first number must
        // keep rising from one batch to the next and not start again.
        QCOMPARE(progress.at(i).second, qsizetype(changes));
        if (i > 0)
            QVERIFY(progress.at(i).first > progress.at(i - 1).first);
    }
    // The last report has to reach the total, because equal numbers are what makes the window's
    // caption drop its count.
    QCOMPARE(progress.last().first, qsizetype(changes));
}

void TestSyncRound::overLongBatchFails()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // 125 on the server against 120 stored leaves 5 missing, which gives factor 4 and so the
    // smallest limit in the table of batchLimits_data.
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("125")));
    // 65536 bytes is the limit for 5 missing changes.
    server.Script(TOperation::DownloadRequest, {TFakeSyncServer::OverLongLine(32769)});
    TDevice d(server);
    d.SetLocalChangeNo(120);
    QVERIFY(d.Round());
    // The download is given up after one try, and the stored number stays, so a later round can
    // ask for the same changes.
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 1);
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("120"));
}

void TestSyncRound::failedCountKeepsEarlierCount()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The first round learns the count 3 but gets no batch; the second does not even get a count.
    // Since the number stays at 0, the remembered 3 is still a reason to download.
    server.Script(TOperation::CountRequest, {TFakeSyncServer::Reply(QStringLiteral("3")),
                                             TFakeSyncServer::CloseWithoutReply()});
    server.SetReply(TOperation::DownloadRequest, TFakeSyncServer::CloseWithoutReply());
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QVERIFY(d.Round());
    QCOMPARE(d.round.ServerChangeCount, QStringLiteral("3"));
    QVERIFY(d.Round());
    QCOMPARE(d.round.ServerChangeCount, QStringLiteral("3"));
    // The earlier count still differs from the local number: a download is tried.
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 2);
    // Neither failure shows the user a message.
    QVERIFY(d.session.Toasts.isEmpty());
}

void TestSyncRound::emptyCountRepliesAreRepeated()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::EmptyLine());
    TDevice d(server);
    QVERIFY(d.Round());
    // An empty line is not taken as a count, so the round asks again, but only a fixed number of
    // times; otherwise it would never end with such a server.
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), TSyncRound::EmptyCountAttempts);
    QCOMPARE(d.round.ServerChangeCount, QString());
    QVERIFY(d.Round());
    // The tries are counted afresh in each round, so the second one asks just as often as the
    // first.
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), 2 * TSyncRound::EmptyCountAttempts);
}

void TestSyncRound::requestOpLeadsCountAndDownload()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("1")));
    server.SetReply(TOperation::DownloadRequest, TFakeSyncServer::Reply(PolicyInsert(1, 1, "a")));
    TDevice d(server);
    d.SetLocalChangeNo(0);
    // Changed after the login and before the round: both requests must start with this value in
    // place of the usual 1.
    d.session.RequestOp = QStringLiteral("5");
    QVERIFY(d.Round());
    // Checked first, because the loop below would pass without testing anything if no line had
    // been sent.
    QCOMPARE(server.Lines().size(), 2);
    for (const QString &line : server.Lines())
        QVERIFY(line.startsWith(QLatin1Char('5')));
}

void TestSyncRound::roundWhileDownloadingIsDropped()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("1")));
    // The 500 holds the reply back, so the download is still running when the next rounds are
    // asked for.
    server.SetReply(TOperation::DownloadRequest, TFakeSyncServer::Reply(PolicyInsert(1, 1, "a"), 500));
    TDevice d(server);
    d.SetLocalChangeNo(0);
    // Both spies are set up before the round starts, or a quick worker could finish unseen.
    QSignalSpy counted(&d.round.thNetSayi, &TWorker::Finished);
    QSignalSpy downloaded(&d.round.thASelect, &TWorker::Finished);
    // Called directly and not through Round(), which would wait until everything is over and leave
    // no moment to ask for another round.
    d.round.ALLNetUpload();
    QVERIFY(counted.wait(10000));
    QVERIFY(d.round.thASelect.Running());
    d.round.ALLNetUpload();
    d.round.ALLNetUpload();
    QVERIFY(downloaded.wait(10000));
    // Leaves time for a round that was only put off to start after all. The counts below then show
    // that both calls were dropped and not queued.
    QTest::qWait(100);
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), 1);
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 1);
    QCOMPARE(d.Policies(), QStringLiteral("1=a"));
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("1"));
}

void TestSyncRound::aRoundOfASessionThatIsGoneWritesNothing_data()
{
    // Where the round stands when the login identity is reset (the account
    // deletion, which then clears the database).
    QTest::addColumn<QString>("stage");
    QTest::newRow("counting") << "count";
    QTest::newRow("downloading") << "download";
    QTest::newRow("applying, between two slices") << "apply";
}

void TestSyncRound::aRoundOfASessionThatIsGoneWritesNothing()
{
    QFETCH(QString, stage);
    // Enough for an apply that is cut into slices, in two batches of 500, so that the reset can
    // fall in the middle of it.
    const int changes = 1000;
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The reply is held back only in the stage being tested, which keeps the worker busy while the
    // identity is reset. In the other stages it comes at once.
    server.SetReply(TOperation::CountRequest,
                    TFakeSyncServer::Reply(QString::number(changes), stage == QLatin1String("count") ? 500 : 0));
    QList<TFakeSyncServer::TAction> script;
    for (int b = 0; b < 2; ++b) {
        QStringList lines;
        for (int i = b * 500 + 1; i <= (b + 1) * 500; ++i)
            lines << CashInsert(i, 1000 + i);
        script << TFakeSyncServer::Reply(Batch(lines), stage == QLatin1String("download") ? 500 : 0);
    }
    server.Script(TOperation::DownloadRequest, script);
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QSignalSpy ended(&d.round, &TSyncRound::RoundEnded);
    d.round.ALLNetUpload();
    // The request has reached the server but its reply is still held back, so the worker is in the
    // middle of its work. These macros turn the event loop while they wait, which the round needs
    // to get this far.
    if (stage == QLatin1String("count"))
        QTRY_VERIFY_WITH_TIMEOUT(server.Requests(TOperation::CountRequest).size() == 1, 5000);
    else if (stage == QLatin1String("download"))
        QTRY_VERIFY_WITH_TIMEOUT(server.Requests(TOperation::DownloadRequest).size() == 1, 5000);
    else
        QTRY_VERIFY_WITH_TIMEOUT(d.round.Applying(), 10000);

    d.session.ResetIdentity();
    // Comes after the identity is gone and has to leave the round in order at once: the next line
    // already expects no open transaction, without another turn of the event loop.
    d.round.ForgetSession();
    // Whatever was applied is committed; nothing is left half-way.
    QVERIFY(!d.db.Db().InTransaction());
    // Changes are numbered from 1 and each adds one cash row, so the number of rows must equal the
    // stored number. A difference would mean rows without their number or a number without its
    // rows.
    const QString applied = d.db.Db().QueryScalar(QStringLiteral("Select count(*) from KASA where ID > 1000"));
    QCOMPARE(d.LocalChangeNo(), applied);
    // What the workers still bring is dropped.
    QTRY_VERIFY_WITH_TIMEOUT(!d.round.thNetSayi.Running() && !d.round.thASelect.Running(), 10000);
    // Gives results that are still on their way time to arrive; the checks after it repeat the
    // earlier ones to show that nothing was written late.
    QTest::qWait(200);
    QVERIFY(!d.round.Applying());
    QCOMPARE(d.db.Db().QueryScalar(QStringLiteral("Select count(*) from KASA where ID > 1000")), applied);
    QCOMPARE(d.LocalChangeNo(), applied);
    // Proves that the reset came before the end of the round; if all 1000 had been applied, the
    // test would have shown nothing.
    QVERIFY(applied.toInt() < changes);
    if (stage != QLatin1String("apply")) {
        QCOMPARE(applied, QStringLiteral("0"));
        // No download asked for after the reset.
        QVERIFY(server.Requests(TOperation::DownloadRequest).size() <= 1);
    }
    // A round that is cut off must still report its end, so that whoever waits for the signal is
    // not left waiting.
    QVERIFY(ended.size() >= 1);
}

void TestSyncRound::autoRoundHourly_data()
{
    // The limit is more than 60 minutes: 60 does not start a round, 61 does. From 23:30 to 0:10
    // only 40 minutes pass, yet a round starts; the times carry no date, and the new one is
    // earlier on the clock than the last.
    QTest::addColumn<QTime>("last");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("started");
    QTest::newRow("59 minutes") << QTime(10, 0) << QTime(10, 59) << false;
    QTest::newRow("60 minutes") << QTime(10, 0) << QTime(11, 0) << false;
    QTest::newRow("61 minutes") << QTime(10, 0) << QTime(11, 1) << true;
    QTest::newRow("across midnight") << QTime(23, 30) << QTime(0, 10) << true;
    QTest::newRow("same minute") << QTime(9, 15, 10) << QTime(9, 15, 50) << false;
}

void TestSyncRound::autoRoundHourly()
{
    QFETCH(QTime, last);
    QFETCH(QTime, now);
    QFETCH(bool, started);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("0")));
    TDevice d(server);
    d.round.LastAutoUploadTime = last;
    // The session's platform supplies the clock, so the test sets the time and need not wait for
    // it.
    d.session.Platform.now.setTime(now);
    QSignalSpy counted(&d.round.thNetSayi, &TWorker::Finished);
    QCOMPARE(d.round.AutoNetUploading(), started);
    // The time moves on only when a round has started. Moving it on every check would push the
    // hour ahead each time, and with frequent checks no round would ever come due.
    QCOMPARE(d.round.LastAutoUploadTime, started ? now : last);
    if (started)
        QVERIFY(counted.wait(10000));
    else
        QTest::qWait(50);
    // The server's count of 0 gives the round nothing to fetch, so this one request is all that an
    // automatic round sends here.
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), started ? 1 : 0);
}

// Runs with an event loop but without a graphical interface, so no display is needed. The caption
// test uses QTEST_MAIN instead because it creates widgets.
QTEST_GUILESS_MAIN(TestSyncRound)
#include "testSyncRound.moc"
