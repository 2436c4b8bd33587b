// The sync side as the program binds it to the data module, and two devices
// of one company kept in step through the fake server in real mode.
#include "DBModul.h"
#include "FakeSyncServer.h"
#include "RecordUpload.h"
#include "RecordValues.h"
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
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One program instance on its own database file.
struct TDevice
{
    TDevice(TFakeSyncServer &server, const QString &uid)
        : TDevice(uid, server.Port())
    {
    }
    // Aimed at a server that is not listening yet.
    explicit TDevice(const QString &uid, quint16 port = 0)
        : session(db.Db(), port)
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

// The literals a rental form hands to the upload, by column.
TRecordColumns RentalColumns(const QString &customer, const QString &car, const QString &note)
{
    const QList<std::pair<const char *, QString>> literals{
        {"TARIH1", SqlDateTime(QDateTime(QDate(2026, 12, 21), QTime(10, 0)))},
        {"TARIH2", SqlDateTime(QDateTime(QDate(2026, 12, 25), QTime(10, 0)))},
        {"MID", customer}, {"AID", car}, {"GKIRA", SqlNumber(QStringLiteral("1,250.50"))},
        {"EKMASRAF", QStringLiteral("0")}, {"GEK", QStringLiteral("0")}, {"SIGORTA", QStringLiteral("0")},
        {"INDIRIM", QStringLiteral("0")}, {"EK1", SqlBool(true)}, {"EK2", SqlBool(false)},
        {"EK3", SqlBool(false)}, {"EK4", SqlBool(false)}, {"YER1", QStringLiteral("1")},
        {"YER2", QStringLiteral("1")}, {"DURUM", QStringLiteral("1")}, {"NOTU", SqlString(note)},
        {"CID", QStringLiteral("0")}, {"TID", QStringLiteral("0")}, {"TTARIH", QStringLiteral("Null")},
        {"HID", QStringLiteral("0")},
    };
    TRecordColumns columns;
    for (const auto &[name, literal] : literals)
        columns << ConstantColumn(QString::fromLatin1(name), literal);
    return columns;
}

// Changed columns of an edit, as the frame's change tracking reports them.
QString ChangedRental(const QList<std::pair<QString, QString>> &changes)
{
    TRecordColumns columns;
    for (const auto &[name, literal] : changes)
        columns << TRecordColumn{name, [literal] { return literal; }, [] { return true; }};
    return ChangedAssignmentsText(columns);
}

QString Fields(const QString &table)
{
    return QString::fromLatin1(SyncTableByCode(SyncTypeCode(table).toInt())->Columns);
}

} // namespace

class TestSyncModule : public QObject
{
    Q_OBJECT
private slots:
    void boundToDataModule();
    void loginTimerStartsRound();
    void twoDevicesStayInStep();
    void twoDevicesOnRentals();
    void serverRestartKeepsIds();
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

    // Not known yet: the list is fetched, and the user it brought is named
    // at once.
    QCOMPARE(p.dmod.Lookups.UserNameById(QStringLiteral("5")), QString::fromUtf8("Ayşe"));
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

// Rentals saved, edited and deleted on one device through the upload, as the
// rental form and the record footer do, reach the other device with what
// the database derives from them (the customer's balance, the car's state).
void TestSyncModule::twoDevicesOnRentals()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetRealMode(true);
    server.SetBatchSize(3);
    TDevice a(server, QStringLiteral("7"));
    TDevice b(server, QStringLiteral("8"));
    QVERIFY(a.db.IsValid() && b.db.IsValid());
    const auto derived = [](TDevice &d) {
        return d.db.Db().QueryScalar(QStringLiteral("Select BORC || '/' || ALACAK from MUSTERI where ID=1")) + QLatin1Char(' ')
            + d.db.Db().QueryScalar(QStringLiteral("Select DURUM from ARABA where ID=1"));
    };

    // The customer and the car first, then two rentals.
    QVERIFY(a.Insert(QStringLiteral("'K1','Deniz Aksoy',Null,Null,Null,Null,Null,Null,Null,Null,Null,0,0,0"),
                     QStringLiteral("MUSTERI")));
    QVERIFY(a.Insert(QStringLiteral("1,'C1','Clio','34 KLM 218',100,90,80,70,60,0,0,0,5,2,0,Null,Null,Null,2024,0"),
                     QStringLiteral("ARABA")));
    for (const QString &note : {QStringLiteral("first rental"), QStringLiteral("O'Neil: 10:30")}) {
        const std::optional<QString> values =
            RecordValuesText(Fields(QStringLiteral("KIRALAMA")), RentalColumns(QStringLiteral("1"), QStringLiteral("1"), note));
        QVERIFY(values);
        QVERIFY(a.Insert(*values, QStringLiteral("KIRALAMA")));
    }
    QCOMPARE(a.upload.PendingRecordId, QStringLiteral("2"));
    QVERIFY(b.Round());
    QCOMPARE(b.Rows(QStringLiteral("KIRALAMA")), a.Rows(QStringLiteral("KIRALAMA")));
    QVERIFY(b.Rows(QStringLiteral("KIRALAMA")).contains(QStringLiteral("O'Neil: 10:30")));
    QCOMPARE(derived(b), derived(a));
    QCOMPARE(b.LocalChangeNo(), QStringLiteral("4"));
    QVERIFY(b.session.FailedSyncSql.isEmpty());

    // B hands the car out on the first rental; A fetches the edit (and its own
    // inserts, which it has already, fail on their keys and are remembered).
    QVERIFY(b.Update(ChangedRental({{QStringLiteral("DURUM"), QStringLiteral("2")},
                                    {QStringLiteral("NOTU"), SqlString(QStringLiteral("out, by B"))}}),
                     QStringLiteral("1"), QStringLiteral("KIRALAMA")));
    QVERIFY(a.Round());
    QCOMPARE(a.Rows(QStringLiteral("KIRALAMA")), b.Rows(QStringLiteral("KIRALAMA")));
    QCOMPARE(a.db.Db().QueryScalar(QStringLiteral("Select DURUM from ARABA where ID=1")), QStringLiteral("2"));
    QCOMPARE(derived(a), derived(b));
    QCOMPARE(a.session.FailedSyncSql.size(), 4);
    QCOMPARE(a.LocalChangeNo(), QStringLiteral("5"));

    // A deletes the second rental: the server first, then the local row.
    QCOMPARE(a.channel.NetDelete(QStringLiteral("KIRALAMA"), QStringLiteral("2")), QStringLiteral("1"));
    QCOMPARE(a.db.Db().ExecuteSql(QStringLiteral("DELETE FROM KIRALAMA WHERE ID=?"), {2}), QStringLiteral("ok"));
    QVERIFY(b.Round());
    QVERIFY(a.Round());
    QCOMPARE(b.Rows(QStringLiteral("KIRALAMA")), a.Rows(QStringLiteral("KIRALAMA")));
    QVERIFY(!b.Rows(QStringLiteral("KIRALAMA")).contains(QStringLiteral("O'Neil")));
    QCOMPARE(derived(b), derived(a));
    QCOMPARE(a.LocalChangeNo(), QStringLiteral("6"));
    QCOMPARE(b.LocalChangeNo(), QStringLiteral("6"));
}

// The project's server keeps what it issued in its state file: started again
// on the same file it issues the next ids and goes on with the change log,
// so the program's local inserts never meet an id that exists.
void TestSyncModule::serverRestartKeepsIds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString state = dir.filePath(QStringLiteral("server.state"));
    TDevice a(QStringLiteral("7"));
    QStringList logBefore;
    {
        TFakeSyncServer server;
        server.SetRealMode(true);
        QVERIFY(server.SetStateFile(state));
        QVERIFY(server.Listen());
        a.session.Ctx.ServerPort = server.Port();
        QVERIFY(a.Insert(QStringLiteral("0,'21.12.2026 10:30','tab\there \\ back',150.5,0,1"), QStringLiteral("KASA")));
        QVERIFY(a.Insert(Policy(QStringLiteral("policy")), QStringLiteral("BAKIM")));
        logBefore = server.ChangeLog(QStringLiteral("12"));
    }
    TFakeSyncServer server;
    server.SetRealMode(true);
    QVERIFY(server.SetStateFile(state));
    QVERIFY(server.Listen());
    QCOMPARE(server.ChangeLog(QStringLiteral("12")), logBefore);
    a.session.Ctx.ServerPort = server.Port();
    QVERIFY(a.Insert(QStringLiteral("0,'22.12.2026 09:00','second',10,0,1"), QStringLiteral("KASA")));
    QCOMPARE(a.upload.PendingRecordId, QStringLiteral("2"));
    QVERIFY(a.Insert(Policy(QStringLiteral("second policy")), QStringLiteral("BAKIM")));
    QCOMPARE(a.upload.PendingRecordId, QStringLiteral("2"));

    // A device that joins now receives everything, numbered on.
    TDevice b(server, QStringLiteral("8"));
    QVERIFY(b.Round());
    QCOMPARE(b.LocalChangeNo(), QStringLiteral("4"));
    QCOMPARE(b.Rows(QStringLiteral("KASA")), a.Rows(QStringLiteral("KASA")));
    QCOMPARE(b.Rows(QStringLiteral("BAKIM")), a.Rows(QStringLiteral("BAKIM")));
    QVERIFY(b.Rows(QStringLiteral("KASA")).contains(QStringLiteral("tab\there \\ back")));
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
