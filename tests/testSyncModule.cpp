// The sync side as the program binds it to the data module, and two devices
// of one company kept in step through the fake server in real mode.
#include "DBModul.h"
#include "FakeSyncServer.h"
#include "RecordUpload.h"
#include "RequestChannel.h"
#include "RequestLine.h"
#include "SqlText.h"
#include "SyncModule.h"
#include "SyncRound.h"
#include "SyncStartupNetwork.h"
#include "SyncTables.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// One program instance on its own database file.
struct TDevice
{
    TDevice(TFakeSyncServer &server, const QString &uid)
        : session(db.Db(), server.Port())
        , channel(session.Ctx, tables)
        , upload(session.Ctx, tables, channel)
        , round(session.Ctx)
    {
        session.LogIn(QStringLiteral("12"), uid, QStringLiteral("pw") + uid);
        db.Db().ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=0 where TID=0"));
    }

    bool Insert(const QString &values, const QString &table)
    {
        QSignalSpy done(&upload.thNetInstall, &TWorker::Finished);
        return upload.StageSyncInsert(values, table) && done.wait(10000)
            && upload.UploadState == TRecordUpload::StateDone;
    }
    bool Update(const QString &setList, const QString &id, const QString &table)
    {
        QSignalSpy done(&upload.thNetUpdate, &TWorker::Finished);
        return upload.StageSyncUpdate(setList, id, table) && done.wait(10000)
            && upload.UploadState == TRecordUpload::StateDone;
    }
    bool Round() { return RunRound(round); }
    // The synced columns of every row of a table.
    QString Rows(const QString &table)
    {
        const QString columns = QString::fromLatin1(SyncTableByCode(SyncTypeCode(table).toInt())->Columns);
        db.Db().OpenList(QStringLiteral("Select ") + columns + QStringLiteral(" from ") + table
                         + QStringLiteral(" order by ID"));
        QStringList rows;
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next()) {
            QStringList values;
            for (const QString &c : columns.split(QLatin1Char(',')))
                values << l.Text(c);
            rows << values.join(QLatin1Char('|'));
        }
        return rows.join(QLatin1Char('\n'));
    }
    QString LocalChangeNo()
    {
        return db.Db().QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"));
    }

    TTestDatabase db;
    TSyncTestSession session;
    TSyncTables tables;
    TRequestChannel channel;
    TRecordUpload upload;
    TSyncRound round;
};

// The program's binding: data module and sync module, aimed at the server.
struct TProgram
{
    explicit TProgram(TFakeSyncServer &server)
    {
        sync.Ctx.ServerPort = server.Port();
        dmod.ServerHost = QStringLiteral("127.0.0.1");
        dmod.RequestOp = QStringLiteral("1");
        dmod.SessionFID = QStringLiteral("-1");
        dmod.SessionUID = QStringLiteral("0");
        dmod.SessionPass = QStringLiteral("qvx");
    }
    TFakePlatform platform;
    TSyncStartupNetwork network;
    TDMod dmod{platform, network};
    TSyncModule sync{dmod, network};
};

QString Policy(const QString &note)
{
    return QStringLiteral("3,'21.12.2026',") + SqlString(note) + QStringLiteral(",0,0");
}

} // namespace

class TestSyncModule : public QObject
{
    Q_OBJECT
private slots:
    void boundToDataModule();
    void loginTimerStartsRound();
    void twoDevicesStayInStep();
    void realModeRefusesUnknownTable();
    void unknownUserFetchesTheUserList();
};

void TestSyncModule::unknownUserFetchesTheUserList()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // Two rows in the one reply line, separated by CR.
    server.SetReply(TOperation::UserListRequest,
                    TFakeSyncServer::Reply(QStringLiteral("5,'Ayşe','a@b.c',10,1\r6,'Can','c@d.e',1,1")));
    TTestDatabase file(20);
    QVERIFY(file.IsValid());
    QCOMPARE(file.Db().ExecuteSql("INSERT INTO TUSERS (ID, ADI, DURUM) VALUES (-1, 'local', 1)"), QStringLiteral("ok"));
    QCOMPARE(file.Db().ExecuteSql("INSERT INTO TUSERS (ID, ADI, DURUM) VALUES (9, 'gone', 1)"), QStringLiteral("ok"));
    file.Db().Disconnect();
    TProgram p(server);
    p.dmod.Db.SetDatabaseFile(file.File());
    p.dmod.SessionFID = QStringLiteral("12");

    // Not known yet: empty now, the list is fetched for the next time.
    QCOMPARE(p.dmod.Lookups.UserNameById(QStringLiteral("5")), QString());
    QCOMPARE(server.Requests(TOperation::UserListRequest).size(), 1);
    QCOMPARE(p.dmod.Lookups.UserNameById(QStringLiteral("5")), QString::fromUtf8("Ayşe"));
    QCOMPARE(p.dmod.Lookups.UserNameById(QStringLiteral("6")), QStringLiteral("Can"));
    QCOMPARE(server.Requests(TOperation::UserListRequest).size(), 1);
    // The server's list replaces the company's rows; this device's own stay.
    QCOMPARE(p.dmod.Db.QueryScalar("SELECT count(*) FROM TUSERS WHERE ID=9"), QStringLiteral("0"));
    QCOMPARE(p.dmod.Db.QueryScalar("SELECT ADI FROM TUSERS WHERE ID=-1"), QStringLiteral("local"));
}

void TestSyncModule::boundToDataModule()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::FirstRunReport, TFakeSyncServer::Reply(QStringLiteral("ok")));
    TProgram p(server);
    TSyncStartupNetwork &network = p.network;
    TDMod &dmod = p.dmod;
    TSyncModule &sync = p.sync;
    QCOMPARE(TSyncModule::Instance(), &sync);
    QVERIFY(network.SendFirstRunReport(QStringLiteral("'en'")));
    QCOMPARE(dmod.RecentRequests, server.Lines());
    QCOMPARE(server.Requests().first().Company, QStringLiteral("-1"));
    // The module's channel writes the data module's state.
    sync.Channel.NetGenelUpdate(QStringLiteral("7"), QStringLiteral("HESAPAD='x' WHERE ID=1"));
    QCOMPARE(dmod.RequestOp, QStringLiteral("5"));
}

void TestSyncModule::loginTimerStartsRound()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("0")));
    TProgram p(server);
    TDMod &dmod = p.dmod;
    TSyncModule &sync = p.sync;
    dmod.SessionFID = QStringLiteral("12");
    QSignalSpy counted(&sync.Round.thNetSayi, &TWorker::Finished);
    dmod.tLogin.start();
    QTest::qWait(2500);
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), 0);
    QVERIFY(counted.wait(5000));
    QCOMPARE(server.Requests(TOperation::CountRequest).size(), 1);
    QVERIFY(!dmod.tLogin.isActive());
}

void TestSyncModule::twoDevicesStayInStep()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetRealMode(true);
    server.SetBatchSize(2);
    TDevice a(server, QStringLiteral("7"));
    TDevice b(server, QStringLiteral("8"));
    QVERIFY(a.db.IsValid() && b.db.IsValid());
    const QString policiesBefore = a.Rows(QStringLiteral("BAKIM"));
    QCOMPARE(b.Rows(QStringLiteral("BAKIM")), policiesBefore);

    // A saves two policies and a cash entry; B fetches them.
    QVERIFY(a.Insert(Policy(QStringLiteral("first from A")), QStringLiteral("BAKIM")));
    QCOMPARE(a.upload.PendingRecordId, QStringLiteral("1"));
    QVERIFY(a.Insert(Policy(QStringLiteral("O'Neil's policy")), QStringLiteral("BAKIM")));
    QVERIFY(a.Insert(QStringLiteral("3,'21.12.2026 10:30',") + SqlString(QStringLiteral("rent: 10:30"))
                         + QStringLiteral(",150.5,0,0"),
                     QStringLiteral("KASA")));
    QVERIFY(b.Round());
    QCOMPARE(b.Rows(QStringLiteral("BAKIM")), a.Rows(QStringLiteral("BAKIM")));
    QCOMPARE(b.Rows(QStringLiteral("KASA")), a.Rows(QStringLiteral("KASA")));
    QCOMPARE(b.LocalChangeNo(), QStringLiteral("3"));
    QVERIFY(b.Rows(QStringLiteral("BAKIM")).contains(QStringLiteral("1|3|21.12.2026|first from A|0|0|7")));

    // B edits one, A fetches the edit (its own inserts come back and are
    // passed over as already there).
    QVERIFY(b.Update(QStringLiteral("NOTU='edited by B',DURUM=1,"), QStringLiteral("1"), QStringLiteral("BAKIM")));
    QVERIFY(a.Round());
    QCOMPARE(a.Rows(QStringLiteral("BAKIM")), b.Rows(QStringLiteral("BAKIM")));
    QCOMPARE(a.LocalChangeNo(), QStringLiteral("4"));
    QCOMPARE(a.session.FailedSyncSql.size(), 3);

    // A shared-table change and a deletion travel as well.
    QCOMPARE(a.channel.NetGenelUpdate(QStringLiteral("7"), QStringLiteral("HESAPAD='Bank' WHERE ID=3")),
             QStringLiteral("1"));
    QCOMPARE(b.channel.NetDelete(QStringLiteral("BAKIM"), QStringLiteral("2")), QStringLiteral("1"));
    QCOMPARE(b.db.Db().ExecuteSql(QStringLiteral("DELETE FROM BAKIM WHERE ID=2")), QStringLiteral("ok"));
    QVERIFY(a.Round());
    QVERIFY(b.Round());
    QCOMPARE(a.Rows(QStringLiteral("BAKIM")), b.Rows(QStringLiteral("BAKIM")));
    QVERIFY(!a.Rows(QStringLiteral("BAKIM")).contains(QStringLiteral("O'Neil")));
    QCOMPARE(b.db.Db().QueryScalar(QStringLiteral("Select HESAPAD from KASAHESAP where ID=3")), QStringLiteral("Bank"));
    QCOMPARE(a.LocalChangeNo(), QStringLiteral("6"));
    QCOMPARE(b.LocalChangeNo(), QStringLiteral("6"));
    QCOMPARE(server.ChangeLog(QStringLiteral("12")).size(), 6);

    // Nothing new: the next round only counts.
    server.ClearRecords();
    QVERIFY(b.Round());
    QCOMPARE(server.Requests(TOperation::DownloadRequest).size(), 0);
}

void TestSyncModule::realModeRefusesUnknownTable()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetRealMode(true);
    TDevice a(server, QStringLiteral("7"));
    QVERIFY(!a.Insert(QStringLiteral("1,2"), QStringLiteral("TYER")));
    QCOMPARE(a.upload.UploadState, TRecordUpload::StateRefused);
    QCOMPARE(server.ChangeLog(QStringLiteral("12")).size(), 0);
}

QTEST_MAIN(TestSyncModule)
#include "testSyncModule.moc"
