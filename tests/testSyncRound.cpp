// The synchronisation round: count, download in batches with the batch
// factor, apply on the main thread in order, TUPDATE advanced, failed
// statements remembered, rounds not overlapping, the hourly automatic round.
#include "FakeSyncServer.h"
#include "RequestLine.h"
#include "SyncRound.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString Mark = QString(RequestMark);

// A policy row (BAKIM) as a kind-0 change line.
QString PolicyInsert(int changeNo, int id, const QString &note)
{
    return TFakeSyncServer::ChangeLine(0, 5, changeNo,
                                       QStringLiteral("%1,3,'21.12.2026','%2',0,0,9").arg(id).arg(note));
}

QString Batch(const QStringList &records)
{
    return records.join(QLatin1Char('\r'));
}

struct TDevice
{
    explicit TDevice(TFakeSyncServer &server)
        : session(db.Db(), server.Port())
        , round(session.Ctx)
    {
        session.LogIn(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("secret"));
    }

    void SetLocalChangeNo(int n)
    {
        db.Db().ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=? where TID=0"), {n});
    }
    QString LocalChangeNo()
    {
        return db.Db().QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"));
    }
    QString Policies()
    {
        QStringList rows;
        db.Db().OpenList(QStringLiteral("Select ID, NOTU from BAKIM order by ID"));
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next())
            rows << l.Text(QStringLiteral("ID")) + QLatin1Char('=') + l.Text(QStringLiteral("NOTU"));
        return rows.join(QLatin1Char(' '));
    }
    bool Round() { return RunRound(round); }

    TTestDatabase db;
    TSyncTestSession session;
    TSyncRound round;
};

} // namespace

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
    void overLongBatchFails();
    void failedCountKeepsEarlierCount();
    void emptyCountRepliesAreRepeated();
    void requestOpLeadsCountAndDownload();
    void roundWhileDownloadingIsDropped();
    void autoRoundHourly_data();
    void autoRoundHourly();
};

void TestSyncRound::batchLimits_data()
{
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
    const TSyncRound::TBatchLimits limits = TSyncRound::BatchLimits(missing);
    QCOMPARE(limits.factor, factor);
    QCOMPARE(limits.connectTimeoutMs, timeout);
    QCOMPARE(limits.maxReplyBytes, bytes);
}

void TestSyncRound::missingChangesAreDownloadedAndApplied()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("125")));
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
    QCOMPARE(server.Lines(), (QStringList{
        QStringLiteral("1") + RequestTag2() + QStringLiteral("12") + RequestTag2() + Mark + QStringLiteral("7;secret"),
        QStringLiteral("1") + RequestTag5() + QStringLiteral("12") + RequestTag5() + QStringLiteral("120") + Mark
            + QStringLiteral("7;secret")}));
    // In the order received: the delete came before the second insert.
    QCOMPARE(d.Policies(), QStringLiteral("1=a2 2=b again"));
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("125"));
    QCOMPARE(d.round.LastChangeNo, QStringLiteral("125"));
    QCOMPARE(d.round.ServerChangeCount, QStringLiteral("125"));
    QVERIFY(d.session.DownloadedSql.isEmpty());
    QVERIFY(d.session.DownloadedChangeNos.isEmpty());
    QVERIFY(d.session.FailedSyncSql.isEmpty());
}

void TestSyncRound::nothingToFetch_data()
{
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
    QCOMPARE(d.LocalChangeNo(), QString::number(local));
}

void TestSyncRound::batches_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("local");
    QTest::addColumn<QStringList>("replies"); // one per download; empty: an empty line
    QTest::addColumn<QStringList>("payloads");
    QTest::addColumn<QString>("policies");
    QTest::addColumn<QString>("localAfter");
    QTest::newRow("batches follow until the count")
        << "6" << 0
        << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b")}),
                       Batch({PolicyInsert(3, 3, "c"), PolicyInsert(4, 4, "d")}),
                       Batch({PolicyInsert(5, 5, "e"), PolicyInsert(6, 6, "f")})}
        << QStringList{"0", "2", "4"} << "1=a 2=b 3=c 4=d 5=e 6=f" << "6";
    QTest::newRow("an empty batch ends the round")
        << "10" << 0 << QStringList{Batch({PolicyInsert(1, 1, "a"), PolicyInsert(2, 2, "b")}), QString()}
        << QStringList{"0", "2"} << "1=a 2=b" << "2";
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
    QTest::newRow("an unreadable record ends the batch")
        << "3" << 0 << QStringList{Batch({PolicyInsert(1, 1, "a"), "0050x;1", PolicyInsert(3, 3, "c")})}
        << QStringList{"0"} << "1=a" << "1";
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
    QList<TFakeSyncServer::TAction> script;
    for (const QString &reply : replies)
        script << (reply.isEmpty() ? TFakeSyncServer::EmptyLine() : TFakeSyncServer::Reply(reply));
    server.Script(TOperation::DownloadRequest, script);
    TDevice d(server);
    d.SetLocalChangeNo(local);
    QVERIFY(d.Round());
    QStringList sent;
    for (const TRequestLine &r : server.Requests(TOperation::DownloadRequest))
        sent << r.Payload;
    QCOMPARE(sent, payloads);
    QCOMPARE(d.Policies(), policies);
    QCOMPARE(d.LocalChangeNo(), localAfter);
}

void TestSyncRound::failedStatementIsRememberedAndSkipped()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    const QString bad = QStringLiteral("UPDATE BAKIM SET NOSUCH=1 WHERE ID=1");
    server.Script(TOperation::CountRequest, {TFakeSyncServer::Reply(QStringLiteral("2")),
                                             TFakeSyncServer::Reply(QStringLiteral("4"))});
    server.Script(TOperation::DownloadRequest,
                  {TFakeSyncServer::Reply(Batch({PolicyInsert(1, 1, "a"), TFakeSyncServer::ChangeLine(3, 0, 2, bad)})),
                   TFakeSyncServer::Reply(Batch({TFakeSyncServer::ChangeLine(3, 0, 3, bad.toLower()),
                                                 TFakeSyncServer::ChangeLine(3, 0, 4, bad)}))});
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QVERIFY(d.Round());
    QCOMPARE(d.session.FailedSyncSql, QStringList{bad});
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("2"));
    QCOMPARE(d.Policies(), QStringLiteral("1=a"));
    // The same text again (in any case): skipped, its number not stored.
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).last().Payload, QStringLiteral("2"));
    QCOMPARE(d.session.FailedSyncSql, QStringList{bad});
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("2"));
}

void TestSyncRound::overLongBatchFails()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("125")));
    // 65536 bytes is the limit for 5 missing changes.
    server.Script(TOperation::DownloadRequest, {TFakeSyncServer::OverLongLine(32769)});
    TDevice d(server);
    d.SetLocalChangeNo(120);
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 1);
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("120"));
}

void TestSyncRound::failedCountKeepsEarlierCount()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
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
    QVERIFY(d.session.Toasts.isEmpty());
}

void TestSyncRound::emptyCountRepliesAreRepeated()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::EmptyLine());
    TDevice d(server);
    QVERIFY(d.Round());
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), TSyncRound::EmptyCountAttempts);
    QCOMPARE(d.round.ServerChangeCount, QString());
    QVERIFY(d.Round());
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
    d.session.RequestOp = QStringLiteral("5");
    QVERIFY(d.Round());
    QCOMPARE(server.Lines().size(), 2);
    for (const QString &line : server.Lines())
        QVERIFY(line.startsWith(QLatin1Char('5')));
}

void TestSyncRound::roundWhileDownloadingIsDropped()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("1")));
    server.SetReply(TOperation::DownloadRequest, TFakeSyncServer::Reply(PolicyInsert(1, 1, "a"), 500));
    TDevice d(server);
    d.SetLocalChangeNo(0);
    QSignalSpy counted(&d.round.thNetSayi, &TWorker::Finished);
    QSignalSpy downloaded(&d.round.thASelect, &TWorker::Finished);
    d.round.ALLNetUpload();
    QVERIFY(counted.wait(10000));
    QVERIFY(d.round.thASelect.Running());
    d.round.ALLNetUpload();
    d.round.ALLNetUpload();
    QVERIFY(downloaded.wait(10000));
    QTest::qWait(100);
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), 1);
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 1);
    QCOMPARE(d.Policies(), QStringLiteral("1=a"));
    QCOMPARE(d.LocalChangeNo(), QStringLiteral("1"));
}

void TestSyncRound::autoRoundHourly_data()
{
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
    d.session.Platform.now.setTime(now);
    QSignalSpy counted(&d.round.thNetSayi, &TWorker::Finished);
    QCOMPARE(d.round.AutoNetUploading(), started);
    QCOMPARE(d.round.LastAutoUploadTime, started ? now : last);
    if (started)
        QVERIFY(counted.wait(10000));
    else
        QTest::qWait(50);
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), started ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestSyncRound)
#include "testSyncRound.moc"
