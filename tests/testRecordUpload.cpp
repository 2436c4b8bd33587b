// Record upload: a save is written locally only after the server accepted
// it, with the server's id; refusals, local write failures and missing
// connections write nothing; the frame of the record type is called back.
#include "FakeSyncServer.h"
#include "RecordUpload.h"
#include "RequestChannel.h"
#include "RequestLine.h"
#include "SqlText.h"
#include "SyncTables.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QString Mark = QString(RequestMark);

// One logged-in device (company 12, user 7) with the frames' callbacks
// recorded.
struct TDevice
{
    // session, channel and upload are built from members declared before them. C++ initializes
    // members in the order of their declaration, so db, session, tables, channel and upload must
    // keep that order in the struct.
    explicit TDevice(TFakeSyncServer &server)
        : session(db.Db(), server.Port())
        , channel(session.Ctx, tables)
        , upload(session.Ctx, tables, channel)
    {
        session.LogIn(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("secret"));
        // Registers types 1 to 8, not just the one a test uses, so a callback to the wrong type
        // shows up as a wrong number in calls and is not lost.
        for (int type = 1; type <= 8; ++type)
            upload.RegisterFrame(
                type,
                [this, type] { calls << QStringLiteral("insert %1 id %2").arg(type).arg(upload.PendingRecordId); },
                [this, type] { calls << QStringLiteral("update %1 id %2").arg(type).arg(upload.PendingRecordId); });
        // The tests expect one call after an accepted save and none after a refusal, a local
        // failure or a missing reply.
        upload.Cancel = [this] { ++cancels; };
    }

    // Call it right after staging and before the event loop runs again: the spy sees only signals
    // emitted from now on. If Finished has already been emitted, the wait lasts the full 10
    // seconds and returns false.
    bool Wait(TWorker &worker)
    {
        QSignalSpy finished(&worker, &TWorker::Finished);
        return finished.wait(10000);
    }
    // The whole BAKIM table as one text, with fields joined by | and rows by ; in id order. A Null
    // field reads as empty, so "345|3|x|7|" is a row by user 7 without a last editor. Comparing
    // this text before and after a save proves that nothing was written.
    QString Policies()
    {
        QStringList rows;
        db.Db().OpenList(QStringLiteral("Select ID, AID, NOTU, UID, DID from BAKIM order by ID"));
        for (TListResult &l = db.Db().SQLListe(); !l.Eof(); l.Next())
            rows << QStringList{l.Text("ID"), l.Text("AID"), l.Text("NOTU"), l.Text("UID"), l.Text("DID")}.join('|');
        return rows.join(QLatin1Char(';'));
    }

    TTestDatabase db;
    TSyncTestSession session;
    TSyncTables tables;
    TRequestChannel channel;
    TRecordUpload upload;
    QStringList calls;
    int cancels = 0;
};

// The VALUES list of a policy (AID, TARIH, NOTU, DURUM, OID).
QString PolicyValues(const QString &note)
{
    // Has no ID and no UID, since the server gives the first and the upload adds the second. The
    // note goes through SqlString, so an apostrophe in it does not end the SQL text.
    return QStringLiteral("3,'21.12.2026',") + SqlString(note) + QStringLiteral(",0,0");
}

} // namespace

class TestRecordUpload : public QObject
{
    Q_OBJECT
private slots:
    void acceptedInsertWritesServerId();
    void refusedInsertWritesNothing_data();
    void refusedInsertWritesNothing();
    void localInsertFailureIsReported();
    void noReplyWritesNothingAndCallsNoFrame_data();
    void noReplyWritesNothingAndCallsNoFrame();
    void emptyRepliesAreRepeated_data();
    void emptyRepliesAreRepeated();
    void acceptedUpdateWritesLastEditor();
    void refusedUpdateWritesNothing_data();
    void refusedUpdateWritesNothing();
    void outdatedClientStagesNothing();
    void secondStagingWhileRunningIsRefused();
    void callbackMayStageFollowUp();
    void callbackByRecordType_data();
    void callbackByRecordType();
    void anUploadOfASessionThatIsGoneWritesNothing_data();
    void anUploadOfASessionThatIsGoneWritesNothing();
};

void TestRecordUpload::acceptedInsertWritesServerId()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // An insert reply is "id,status". 345 with status 1 means accepted, and the local row then
    // gets 345 as its id.
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("345,1")));
    TDevice d(server);
    QVERIFY(d.db.IsValid());
    // The apostrophe has to survive in the request as well as in the local INSERT, which is read
    // back further down.
    const QString values = PolicyValues(QStringLiteral("O'Brien policy"));
    QVERIFY(d.upload.StageSyncInsert(values, QStringLiteral("BAKIM")));
    // Staging returns at once with state 0, on its way. It becomes 1 once the server has accepted
    // and the local write has worked, and -1 after a refusal or a failed local write.
    QCOMPARE(d.upload.UploadState, 0);
    QCOMPARE(d.tables.CurrentTable, QStringLiteral("BAKIM"));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    // The request line runs: "0" and the table key, company 12, the tag for inserts, the values,
    // the mark, then user and password of the login.
    QCOMPARE(server.Lines(), QStringList{QStringLiteral("0") + QString::fromLatin1(BuildSettings::TableKeyBAKIM)
                                         + QStringLiteral("12") + RequestTag3() + values + Mark
                                         + QStringLiteral("7;secret")});
    QCOMPARE(d.Policies(), QStringLiteral("345|3|O'Brien policy|7|"));
    QCOMPARE(d.upload.UploadState, 1);
    QCOMPARE(d.upload.PendingRecordId, QStringLiteral("345"));
    // BAKIM is record type 5. The new id is already set when the callback runs, so a frame can
    // load the record from there.
    QCOMPARE(d.calls, QStringList{QStringLiteral("insert 5 id 345")});
    QCOMPARE(d.cancels, 1);
    QVERIFY(d.session.Platform.messages.isEmpty());
    QVERIFY(server.Requests(TOperation::ErrorReport).isEmpty());
}

void TestRecordUpload::refusedInsertWritesNothing_data()
{
    QTest::addColumn<QString>("reply");
    // The part before the comma is kept as PendingRecordId even when the reply is refused; a reply
    // without a comma yields no id.
    QTest::addColumn<QString>("recordId");
    QTest::newRow("id and status 0") << "0,0" << "0";
    QTest::newRow("no comma") << "345" << "";
    QTest::newRow("status 0") << "345,0" << "345";
    QTest::newRow("id no number") << "x,1" << "x";
    QTest::newRow("negative id") << "-5,1" << "-5";
    // The status must be a number as a whole: "1a" is refused and not read as 1.
    QTest::newRow("status with text") << "345,1a" << "345";
}

void TestRecordUpload::refusedInsertWritesNothing()
{
    QFETCH(QString, reply);
    QFETCH(QString, recordId);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(reply));
    TDevice d(server);
    const QString before = d.Policies();
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("x")), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    QCOMPARE(d.Policies(), before);
    QCOMPARE(d.upload.UploadState, -1);
    QCOMPARE(d.upload.PendingRecordId, recordId);
    // The frame is called back after a refusal too and must look at UploadState to tell it from a
    // success.
    QCOMPARE(d.calls, QStringList{QStringLiteral("insert 5 id ") + recordId});
    QCOMPARE(d.cancels, 0);
    QCOMPARE(d.session.Platform.messages, QStringList{QStringLiteral("Error! Register has not been completed")});
    const QList<TRequestLine> reports = server.Requests(TOperation::ErrorReport);
    QCOMPARE(reports.size(), 1);
    // The report carries the failed statement inside apostrophes, so those within it are turned
    // into backquotes: 'x' travels as `x`. The refused id stands in the statement as it was
    // received, even when it is empty.
    QCOMPARE(reports.first().Payload,
             QStringLiteral("12,-10,'INSERT INTO BAKIM (ID,AID,TARIH,NOTU,DURUM,OID,UID) VALUES (")
                 + recordId + QStringLiteral(",3,`21.12.2026`,`x`,0,0,7)'"));
}

// The server has accepted the record, but id 345 already exists on the device. A local failure
// ends like a refusal: state -1, the frame called back, one message and one report, and the older
// row left as it was.
void TestRecordUpload::localInsertFailureIsReported()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("345,1")));
    TDevice d(server);
    // The id is taken already: the local INSERT fails.
    QCOMPARE(d.db.Db().ExecuteSql(QStringLiteral("INSERT INTO BAKIM (ID, NOTU) VALUES (345, 'first')")),
             QStringLiteral("ok"));
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("second")), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    QCOMPARE(d.Policies(), QStringLiteral("345||first||"));
    QCOMPARE(d.upload.UploadState, -1);
    QCOMPARE(d.calls, QStringList{QStringLiteral("insert 5 id 345")});
    QCOMPARE(d.cancels, 0);
    QCOMPARE(d.session.Platform.messages.size(), 1);
    QCOMPARE(server.Requests(TOperation::ErrorReport).size(), 1);
}

void TestRecordUpload::noReplyWritesNothingAndCallsNoFrame_data()
{
    QTest::addColumn<bool>("serverUp");
    QTest::addColumn<int>("kind");
    // The kind plays no part in this row, because the server is gone before the first request.
    QTest::newRow("no server") << false << 0;
    QTest::newRow("closed without reply") << true << int(TFakeSyncServer::TAction::CloseWithoutReply);
    QTest::newRow("over-long reply") << true << int(TFakeSyncServer::TAction::OverLongLine);
}

void TestRecordUpload::noReplyWritesNothingAndCallsNoFrame()
{
    QFETCH(bool, serverUp);
    QFETCH(int, kind);
    // Held by pointer so that it can be destroyed in the middle of the test. The device takes its
    // port while the server still listens; after the reset nobody answers there.
    auto server = std::make_unique<TFakeSyncServer>();
    QVERIFY(server->Listen());
    TFakeSyncServer::TAction action;
    action.kind = TFakeSyncServer::TAction::Kind(kind);
    action.length = 9000;
    server->SetReply(TOperation::InsertUpload, action);
    server->SetReply(TOperation::UpdateUpload, action);
    TDevice d(*server);
    if (!serverUp)
        server.reset();
    const QString before = d.Policies();
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("x")), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    // Can be staged although the insert got no answer: a lost connection leaves the upload free
    // for the next save.
    QVERIFY(d.upload.StageSyncUpdate(QStringLiteral("NOTU='y',"), QStringLiteral("5"), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetUpdate));
    QCOMPARE(d.Policies(), before);
    // Still 0, neither accepted nor refused. Nobody knows what the server did, so no frame is
    // called and no error is reported.
    QCOMPARE(d.upload.UploadState, 0);
    QVERIFY(d.calls.isEmpty());
    QCOMPARE(d.cancels, 0);
    QVERIFY(d.session.Platform.messages.isEmpty());
    // One notice per failed save, so two for the insert and the update.
    QCOMPARE(d.session.Toasts, QStringList(2, QStringLiteral("No Internet connection/250")));
}

// An empty line counts as "ask again", up to three sends in total. With two empty lines the third
// send receives "77,1" and the row is written. With three the bound is reached, the waiting "77,1"
// is not fetched, and the save ends like one without a reply: state 0 and one notice.
void TestRecordUpload::emptyRepliesAreRepeated_data()
{
    QTest::addColumn<int>("emptyLines");
    QTest::addColumn<int>("sends");
    QTest::addColumn<int>("state");
    QTest::newRow("two empty, then the id") << 2 << 3 << 1;
    QTest::newRow("bound reached") << 3 << 3 << 0;
}

void TestRecordUpload::emptyRepliesAreRepeated()
{
    QFETCH(int, emptyLines);
    QFETCH(int, sends);
    QFETCH(int, state);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The scripted empty lines are used up first; the reply set below answers once they are gone.
    server.Script(TOperation::InsertUpload, QList<TFakeSyncServer::TAction>(emptyLines, TFakeSyncServer::EmptyLine()));
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("77,1")));
    TDevice d(server);
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("x")), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    const QList<TRequestLine> inserts = server.Requests(TOperation::InsertUpload);
    QCOMPARE(inserts.size(), sends);
    QCOMPARE(server.Lines(), QStringList(sends, server.Lines().first())); // the same line each time
    QCOMPARE(d.upload.UploadState, state);
    QCOMPARE(d.Policies().startsWith(QStringLiteral("77|")), state == 1);
    QCOMPARE(d.session.Toasts.size(), state == 1 ? 0 : 1);
}

void TestRecordUpload::acceptedUpdateWritesLastEditor()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply(QStringLiteral("1")));
    TDevice d(server);
    QCOMPARE(d.db.Db().ExecuteSql(QStringLiteral("INSERT INTO BAKIM (ID, AID, NOTU, UID) VALUES (5, 1, 'old', 2)")),
             QStringLiteral("ok"));
    // The caller's SET list ends with a comma, and staging puts a blank in its place, as the next
    // check shows. The colons in the note are plain text and must arrive unchanged on the server
    // and in the local row.
    QVERIFY(d.upload.StageSyncUpdate(QStringLiteral("AID=4,NOTU='new: 10:30',"), QStringLiteral("5"),
                                     QStringLiteral("BAKIM")));
    QCOMPARE(d.upload.PendingSqlText, QStringLiteral("AID=4,NOTU='new: 10:30' "));
    QVERIFY(d.Wait(d.upload.thNetUpdate));
    QCOMPARE(server.Lines(), QStringList{QStringLiteral("0") + QString::fromLatin1(BuildSettings::TableKeyBAKIM)
                                         + QStringLiteral("12") + RequestTag6() + QStringLiteral("id=5")
                                         + QString(UpdateIdMark) + QStringLiteral("AID=4,NOTU='new: 10:30' ")
                                         + Mark + QStringLiteral("7;secret")});
    // UID keeps 2, the user who created the row, while DID becomes 7, the one who changed it last.
    QCOMPARE(d.Policies(), QStringLiteral("5|4|new: 10:30|2|7"));
    QCOMPARE(d.upload.UploadState, 1);
    QCOMPARE(d.calls, QStringList{QStringLiteral("update 5 id 5")});
    QCOMPARE(d.cancels, 1);
}

void TestRecordUpload::refusedUpdateWritesNothing_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("setList");
    QTest::newRow("no row changed on the server") << "0" << "NOTU='new',";
    QTest::newRow("reply no number") << "ok" << "NOTU='new',";
    // Here the server accepts and the local UPDATE fails on the unknown column. The outcome is the
    // same as for a refusal by the server.
    QTest::newRow("local statement fails") << "1" << "NOSUCHCOLUMN='new',";
}

void TestRecordUpload::refusedUpdateWritesNothing()
{
    QFETCH(QString, reply);
    QFETCH(QString, setList);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply(reply));
    TDevice d(server);
    QCOMPARE(d.db.Db().ExecuteSql(QStringLiteral("INSERT INTO BAKIM (ID, AID, NOTU, UID) VALUES (5, 1, 'old', 2)")),
             QStringLiteral("ok"));
    QVERIFY(d.upload.StageSyncUpdate(setList, QStringLiteral("5"), QStringLiteral("BAKIM")));
    QVERIFY(d.Wait(d.upload.thNetUpdate));
    QCOMPARE(d.Policies(), QStringLiteral("5|1|old|2|"));
    QCOMPARE(d.upload.UploadState, -1);
    QCOMPARE(d.calls, QStringList{QStringLiteral("update 5 id 5")});
    QCOMPARE(d.cancels, 0);
    QCOMPARE(d.session.Platform.messages, QStringList{QStringLiteral("An error has been explored in the process")});
    const QList<TRequestLine> reports = server.Requests(TOperation::ErrorReport);
    QCOMPARE(reports.size(), 1);
    // The report holds the complete local statement, including the DID part that the upload adds
    // to the caller's SET list.
    QVERIFY(reports.first().Payload.startsWith(QStringLiteral("12,-10,'update BAKIM set ")));
    QVERIFY(reports.first().Payload.endsWith(QStringLiteral(", DID=7 where id=5'")));
    // mid(8) skips the eight characters 12,-10,' and chopped(1) drops the closing apostrophe. What
    // is left is the bare statement, which may not contain an apostrophe, or it would end the
    // quoted text early.
    QVERIFY(!reports.first().Payload.mid(8).chopped(1).contains(QLatin1Char('\'')));
}

// The version is checked before anything is staged: both calls return false, PendingSqlText stays
// empty and the server sees no connection. The user gets one message for each attempt.
void TestRecordUpload::outdatedClientStagesNothing()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TDevice d(server);
    d.session.VersionCurrent = 0;
    QVERIFY(!d.upload.StageSyncInsert(PolicyValues(QStringLiteral("x")), QStringLiteral("BAKIM")));
    QVERIFY(!d.upload.StageSyncUpdate(QStringLiteral("NOTU='y',"), QStringLiteral("5"), QStringLiteral("BAKIM")));
    QVERIFY(!d.upload.Busy());
    QCOMPARE(d.upload.PendingSqlText, QString());
    QCOMPARE(d.session.Platform.messages, QStringList(2, QStringLiteral("Please Update New Version")));
    QTest::qWait(50);
    QCOMPARE(server.Connections(), 0);
}

void TestRecordUpload::secondStagingWhileRunningIsRefused()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The reply is held back for 400 ms, so the first upload is still on its way when the next two
    // calls are made.
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("50,1"), 400));
    TDevice d(server);
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("first")), QStringLiteral("BAKIM")));
    QVERIFY(!d.upload.StageSyncInsert(PolicyValues(QStringLiteral("second")), QStringLiteral("BAKIM")));
    // Refused although it is an update, has a worker of its own and goes to another table: inserts
    // and updates share one set of pending values, so one save runs at a time.
    QVERIFY(!d.upload.StageSyncUpdate(QStringLiteral("NOTU='third',"), QStringLiteral("9"), QStringLiteral("KASA")));
    // The user is told why nothing happened.
    QCOMPARE(d.session.Toasts, QStringList(2, QStringLiteral("Please wait.../250")));
    // The refused calls must not touch what the running upload still needs for its local write.
    QCOMPARE(d.upload.PendingTable, QStringLiteral("BAKIM"));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    QCOMPARE(d.Policies(), QStringLiteral("50|3|first|7|"));
    QCOMPARE(server.Requests().size(), 1);
}

// Staging from inside a callback works only if the upload counts as free before it calls the
// frame. A frame may rely on this to save a dependent record right after the first one.
void TestRecordUpload::callbackMayStageFollowUp()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.Script(TOperation::InsertUpload, {TFakeSyncServer::Reply(QStringLiteral("60,1")),
                                              TFakeSyncServer::Reply(QStringLiteral("61,1"))});
    TDevice d(server);
    bool followUpStaged = false;
    // Takes the place of the recording callback that TDevice registered for type 5, so calls holds
    // bare ids here.
    d.upload.RegisterFrame(5, [&] {
        d.calls << d.upload.PendingRecordId;
        // The follow-up ends in this same callback. Without the flag it would stage another insert
        // after each completion and would not come to an end.
        if (!followUpStaged)
            followUpStaged = d.upload.StageSyncInsert(PolicyValues(QStringLiteral("follow-up")), QStringLiteral("BAKIM"));
    }, {});
    QVERIFY(d.upload.StageSyncInsert(PolicyValues(QStringLiteral("policy")), QStringLiteral("BAKIM")));
    // Waits for the second callback and not for Finished, since two uploads run one after the
    // other.
    QTRY_COMPARE_WITH_TIMEOUT(d.calls.size(), 2, 10000);
    QVERIFY(followUpStaged);
    QCOMPARE(d.Policies(), QStringLiteral("60|3|policy|7|;61|3|follow-up|7|"));
    QCOMPARE(d.calls, (QStringList{"60", "61"}));
    QVERIFY(d.session.Platform.messages.isEmpty());
}

void TestRecordUpload::callbackByRecordType_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("type");
    // The values must match the column list of the table, because the local INSERT is built from
    // them: KASA takes six, MUSTERI fourteen.
    QTest::newRow("cash box") << "KASA" << "1,'21.12.2026 10:00',Null,100,0,0" << 7;
    QTest::newRow("customer") << "MUSTERI" << "'C1','Ayşe',Null,Null,Null,Null,Null,Null,Null,Null,Null,0,0,0" << 3;
}

void TestRecordUpload::callbackByRecordType()
{
    QFETCH(QString, table);
    QFETCH(QString, values);
    QFETCH(int, type);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("900,1")));
    TDevice d(server);
    QVERIFY(d.upload.StageSyncInsert(values, table));
    QVERIFY(d.Wait(d.upload.thNetInstall));
    QCOMPARE(d.calls, QStringList{QStringLiteral("insert %1 id 900").arg(type)});
    QCOMPARE(d.db.Db().QueryScalar(QStringLiteral("Select UID from ") + table + QStringLiteral(" where ID=900")),
             QStringLiteral("7"));
    // The key sent with the request is the one TSyncTables gives for the table, so the server and
    // the local write mean the same table.
    QCOMPARE(server.Requests().first().Key, d.tables.SyncTableInfo(table));
}

// Nothing here needs a window, so an application object without a GUI is enough; the workers'
// signals still need its event loop.
QTEST_GUILESS_MAIN(TestRecordUpload)
void TestRecordUpload::anUploadOfASessionThatIsGoneWritesNothing_data()
{
    QTest::addColumn<bool>("insert");
    QTest::newRow("insert") << true;
    QTest::newRow("update") << false;
}

void TestRecordUpload::anUploadOfASessionThatIsGoneWritesNothing()
{
    QFETCH(bool, insert);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The server accepts, but only after the login identity has been reset
    // (the account was deleted meanwhile).
    server.SetReply(TOperation::InsertUpload, TFakeSyncServer::Reply(QStringLiteral("345,1"), 400));
    server.SetReply(TOperation::UpdateUpload, TFakeSyncServer::Reply(QStringLiteral("1"), 400));
    TDevice d(server);
    QVERIFY(d.db.IsValid());
    // Gives the update a row it could change. An insert tried in spite of the reset would collide
    // with id 345 and show up as state -1 with a message.
    d.db.Db().ExecuteSql(QStringLiteral("INSERT INTO BAKIM (ID, AID, NOTU, UID) VALUES (345, 3, 'old', 7)"));
    const QString before = d.Policies();
    TWorker &worker = insert ? d.upload.thNetInstall : d.upload.thNetUpdate;
    QVERIFY(insert ? d.upload.StageSyncInsert(PolicyValues(QStringLiteral("new")), QStringLiteral("BAKIM"))
                   : d.upload.StageSyncUpdate(QStringLiteral("NOTU='changed',"), QStringLiteral("345"),
                                              QStringLiteral("BAKIM")));
    // Comes after staging and well before the 400 ms are over, so the request left under the old
    // login and its reply arrives when that login is gone.
    d.session.ResetIdentity();
    QVERIFY(d.Wait(worker));
    // The request did reach the server, so the unchanged table below means that the late reply was
    // dropped, not that nothing was sent.
    QCOMPARE(server.Lines().size(), 1);
    QCOMPARE(d.Policies(), before);
    // As an upload without a reply: the frame may save again, nothing is
    // called back or reported.
    QCOMPARE(d.upload.UploadState, int(TRecordUpload::StateRunning));
    QVERIFY(d.calls.isEmpty());
    QCOMPARE(d.cancels, 0);
    QVERIFY(server.Requests(TOperation::ErrorReport).isEmpty());
    QVERIFY(d.session.Platform.messages.isEmpty());
}

#include "testRecordUpload.moc"
