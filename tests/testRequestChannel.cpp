// The request line, the main thread's requests (ConDBGet with its duplicate
// suppression, NetGenel, NetGenelUpdate, NetDelete, the user list, the error
// report) and the start-up requests, against the fake sync server.
#include "FakeSyncServer.h"
#include "RequestChannel.h"
#include "RequestLine.h"
#include "SyncStartupNetwork.h"
#include "ServerDiscovery.h"
#include "SyncTables.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QtTest>

namespace {

const QString Mark = QString(RequestMark);

// A device logged in to company 12 as user 7, aimed at the server.
struct TDevice
{
    // Takes nothing but the port from the server, so a test may destroy the server while the
    // device lives on, as failuresGiveZeroAndToast does. The login is needed because the channel
    // puts the session's company, user and password into its lines: "12" before the tag,
    // "7;secret" after the mark.
    explicit TDevice(TFakeSyncServer &server, TDatabase &db)
        : session(db, server.Port())
        , channel(session.Ctx, tables)
    {
        session.LogIn(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("secret"));
    }
    // The order counts, because members are built top down: channel takes session.Ctx and tables
    // in its constructor and must come after both.
    TSyncTestSession session;
    TSyncTables tables;
    TRequestChannel channel;
};

} // namespace

// Each test that talks to a server makes its own server and device, so connection counts,
// remembered requests and toasts start empty and the tests don't depend on one another or on their
// order.
class TestRequestChannel : public QObject
{
    Q_OBJECT
private slots:
    void lineLayout();
    void parseRoundTrip_data();
    void parseRoundTrip();
    void operationsByTagAndCode_data();
    void operationsByTagAndCode();
    void netGenelLine();
    void netGenelUpdateSwitchesRequestOp();
    void netDeleteLine();
    void duplicateWithinTenSeconds();
    void recentRequestsEmptiedAfterEleven();
    void duplicatesAreCaseInsensitive();
    void failuresGiveZeroAndToast_data();
    void failuresGiveZeroAndToast();
    void noToastBeforeLanguageLists();
    void replyIsTrimmed();
    void userListReplacesServerRows();
    void failedUserListChangesNothing();
    void userListAskedAgainAtOnce_data();
    void userListAskedAgainAtOnce();
    void userListReplies_data();
    void userListReplies();
    void errorReportPayload();
    void firstRunReport_data();
    void firstRunReport();
    void startupCountRequest();
    void serverHandlerAnswersFromRequest();

private:
    // Shared by the tests that need a TDatabase argument but no tables; those that read or write
    // TUSERS make a TTestDatabase of their own.
    TDatabase m_noDb{QStringLiteral("nodb")};
};

void TestRequestChannel::lineLayout()
{
    // The parts follow one another without separators up to the payload; the mark ends it, and a
    // semicolon parts user from password. Sample values keep this test to the order of the parts,
    // apart from the real keys and tags.
    const TRequestLine line{QStringLiteral("0"), QStringLiteral("KEY1234"), QStringLiteral("-1"),
                            QStringLiteral("1ab?c23"), QStringLiteral("payload"),
                            QStringLiteral("0"), QStringLiteral("qvx")};
    QCOMPARE(line.Text(), QStringLiteral("0KEY1234-11ab?c23payload") + Mark + QStringLiteral("0;qvx"));
}

void TestRequestChannel::parseRoundTrip_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("company");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("payload");
    // Key and tag can be the same text with just the company between them, so the parser has to
    // tell the first occurrence from the second.
    QTest::newRow("before login") << "n" << RequestTag10() << "-1" << RequestTag10() << "'en','INT-WIN','x'";
    // Company 122 and the tag touch, so the parser has to find the start of the tag itself and may
    // not take a digit of the company into it.
    QTest::newRow("company ending in a digit like a tag")
        << "1" << RequestTag2() << "122" << RequestTag2() << "";
    // The mark also occurs inside the payload. Splitting at the first one would cut the payload to
    // "1,'a" and push the rest into the user, so the last mark has to count.
    QTest::newRow("upload with mark in payload")
        << "0" << QString::fromLatin1(BuildSettings::TableKeyKASA) << "5" << RequestTag3()
        << "1,'a" + Mark + "b'";
    QTest::newRow("empty company") << "c" << RequestTag10() << "" << RequestTag10() << "x";
}

void TestRequestChannel::parseRoundTrip()
{
    QFETCH(QString, op);
    QFETCH(QString, key);
    QFETCH(QString, company);
    QFETCH(QString, tag);
    QFETCH(QString, payload);
    // The password holds a semicolon: user and password part at the first one after the mark, so
    // "7;p;w" gives "7" and "p;w".
    const TRequestLine line{op, key, company, tag, payload, QStringLiteral("7"), QStringLiteral("p;w")};
    const std::optional<TRequestLine> parsed = TRequestLine::Parse(line.Text());
    QVERIFY(parsed);
    QCOMPARE(parsed->Op, op);
    QCOMPARE(parsed->Key, key);
    QCOMPARE(parsed->Company, company);
    QCOMPARE(parsed->Tag, tag);
    QCOMPARE(parsed->Payload, payload);
    QCOMPARE(parsed->User, QStringLiteral("7"));
    QCOMPARE(parsed->Password, QStringLiteral("p;w"));
}

void TestRequestChannel::operationsByTagAndCode_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("operation");
    // The tag decides first: under RequestTag2 both "1" and "5" mean the count request. That
    // matters because NetGenelUpdate changes the code CountLine puts in front.
    QTest::newRow("count") << "1" << RequestTag2() << int(TOperation::CountRequest);
    QTest::newRow("count after general update") << "5" << RequestTag2() << int(TOperation::CountRequest);
    QTest::newRow("download") << "1" << RequestTag5() << int(TOperation::DownloadRequest);
    QTest::newRow("insert") << "0" << RequestTag3() << int(TOperation::InsertUpload);
    QTest::newRow("update") << "0" << RequestTag6() << int(TOperation::UpdateUpload);
    QTest::newRow("delete") << "1" << RequestTag7() << int(TOperation::DeleteRequest);
    QTest::newRow("general") << "5" << RequestTag9() << int(TOperation::GeneralTableUpdate);
    // From here on the rows share RequestTag10 and the operation code tells them apart; a code
    // without a meaning gives Unknown.
    QTest::newRow("login check") << "0" << RequestTag10() << int(TOperation::LoginCheck);
    QTest::newRow("first run") << "n" << RequestTag10() << int(TOperation::FirstRunReport);
    QTest::newRow("error") << "z" << RequestTag10() << int(TOperation::ErrorReport);
    QTest::newRow("users") << "c" << RequestTag10() << int(TOperation::UserListRequest);
    QTest::newRow("company lookup") << "3" << RequestTag10() << int(TOperation::CompanyLookup);
    QTest::newRow("cities") << "p" << RequestTag10() << int(TOperation::CityListRequest);
    QTest::newRow("unknown code") << "q" << RequestTag10() << int(TOperation::Unknown);
}

void TestRequestChannel::operationsByTagAndCode()
{
    QFETCH(QString, op);
    QFETCH(QString, tag);
    QFETCH(int, operation);
    const TRequestLine line{op, tag, QStringLiteral("1"), tag, {}, QStringLiteral("0"), {}};
    QCOMPARE(int(line.Operation()), operation);
    // The way back from operation to code is checked under RequestTag10 alone, where the code
    // names the operation. Elsewhere it need not be unique: a count goes out as "1" or "5".
    if (tag == RequestTag10() && operation != int(TOperation::Unknown))
        QCOMPARE(OperationCode(TOperation(operation)), op);
}

void TestRequestChannel::netGenelLine()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CompanyLookup, TFakeSyncServer::Reply(QStringLiteral("Rent A")));
    TDevice d(server, m_noDb);
    QCOMPARE(d.channel.NetGenel(QStringLiteral("3"), QStringLiteral("ABC12")), QStringLiteral("Rent A"));
    QCOMPARE(server.Lines(), QStringList{QStringLiteral("3") + RequestTag10() + QStringLiteral("12")
                                         + RequestTag10() + QStringLiteral("ABC12") + Mark
                                         + QStringLiteral("7;secret")});
    // After a request the session holds its time and its full text, login included; the duplicate
    // tests below depend on both. The time comes from the session's own clock, which the tests
    // move by hand.
    QCOMPARE(d.session.LastRequestTime, d.session.Platform.now);
    QCOMPARE(d.session.RecentRequests, server.Lines());
}

void TestRequestChannel::netGenelUpdateSwitchesRequestOp()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::GeneralTableUpdate, TFakeSyncServer::Reply(QStringLiteral("1")));
    TDevice d(server, m_noDb);
    QCOMPARE(d.channel.CountLine(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("s")).left(1),
             QStringLiteral("1"));
    const QString clause = QStringLiteral("HESAPAD='Bank' where ID=3");
    QCOMPARE(d.channel.NetGenelUpdate(QStringLiteral("7"), clause), QStringLiteral("1"));
    QCOMPARE(server.Lines().last(), QStringLiteral("5") + RequestTag9() + QStringLiteral("12")
                                        + RequestTag9() + QStringLiteral("7") + clause + Mark
                                        + QStringLiteral("7;secret"));
    // The new code stays in the session after the call, so a later count line starts with "5".
    // CountLine takes company, user and password from its arguments, hence "7;s" and not
    // "7;secret".
    QCOMPARE(d.session.RequestOp, QStringLiteral("5"));
    QCOMPARE(d.channel.CountLine(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("s")),
             QStringLiteral("5") + RequestTag2() + QStringLiteral("12") + RequestTag2() + Mark
                 + QStringLiteral("7;s"));
}

void TestRequestChannel::netDeleteLine()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::DeleteRequest, TFakeSyncServer::Reply(QStringLiteral("1")));
    TDevice d(server, m_noDb);
    // The name is given in lower case and has to be matched regardless of case: the line carries
    // the key of MUSTERI and CurrentTable the name in capitals.
    QCOMPARE(d.channel.NetDelete(QStringLiteral("musteri"), QStringLiteral("45")), QStringLiteral("1"));
    // Unlike in NetGenel's lines, key and tag differ here: the key says which table, the tag that
    // it is a deletion, and the payload is the bare ID.
    QCOMPARE(server.Lines().last(), QStringLiteral("1") + QString::fromLatin1(BuildSettings::TableKeyMUSTERI)
                                        + QStringLiteral("12") + RequestTag7() + QStringLiteral("45")
                                        + Mark + QStringLiteral("7;secret"));
    // The call leaves its table selected in the shared TSyncTables, so code that runs after
    // NetDelete finds MUSTERI and its fields as the current ones.
    QCOMPARE(d.tables.CurrentTable, QStringLiteral("MUSTERI"));
    QVERIFY(d.tables.CurrentFieldList.startsWith(QStringLiteral("ID,KODU,ADI")));
}

void TestRequestChannel::duplicateWithinTenSeconds()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::ApprovalTest, TFakeSyncServer::Reply(QStringLiteral("1")));
    TDevice d(server, m_noDb);
    QCOMPARE(d.channel.NetGenel(QStringLiteral("6"), QStringLiteral("7")), QStringLiteral("1"));
    // The window includes its last second: after 10 seconds the same line is still held back,
    // after 11 it goes out. The suppressed try starts no new window, or the one a second later
    // would be held back too.
    d.session.Platform.now = d.session.Platform.now.addSecs(10);
    // An empty result means that nothing was sent, which a caller can tell from the "0" of a
    // failed request. Suppression is no failure, so no toast is shown.
    QCOMPARE(d.channel.NetGenel(QStringLiteral("6"), QStringLiteral("7")), QString());
    QCOMPARE(server.Connections(), 1);
    QVERIFY(d.session.Toasts.isEmpty());
    d.session.Platform.now = d.session.Platform.now.addSecs(1);
    QCOMPARE(d.channel.NetGenel(QStringLiteral("6"), QStringLiteral("7")), QStringLiteral("1"));
    QCOMPARE(server.Connections(), 2);
}

void TestRequestChannel::recentRequestsEmptiedAfterEleven()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TDevice d(server, m_noDb);
    for (int i = 1; i <= 10; ++i)
        d.channel.NetGenel(QStringLiteral("3"), QString::number(i));
    QCOMPARE(d.session.RecentRequests.size(), 10);
    // The first line is still remembered: suppressed.
    QCOMPARE(d.channel.NetGenel(QStringLiteral("3"), QStringLiteral("1")), QString());
    // The clock stands still here and the suppressed repeat added nothing, so this is the eleventh
    // line; it empties the whole list instead of dropping the oldest entry.
    d.channel.NetGenel(QStringLiteral("3"), QStringLiteral("11"));
    QVERIFY(d.session.RecentRequests.isEmpty());
    // With the list empty the first line goes out again, though no time has passed. That makes 10
    // + 1 + 1 = 12 connections; the suppressed call made none.
    QCOMPARE(d.channel.NetGenel(QStringLiteral("3"), QStringLiteral("1")), QStringLiteral("0"));
    QCOMPARE(server.Connections(), 12);
}

void TestRequestChannel::duplicatesAreCaseInsensitive()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TDevice d(server, m_noDb);
    d.channel.NetGenel(QStringLiteral("m"), QStringLiteral("a@b.com"));
    // The whole line is compared without regard to case, so payloads that differ in letter case
    // alone count as one request.
    QCOMPARE(d.channel.NetGenel(QStringLiteral("m"), QStringLiteral("A@B.COM")), QString());
    QCOMPARE(server.Connections(), 1);
}

void TestRequestChannel::failuresGiveZeroAndToast_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("serverUp");
    QTest::newRow("no server") << 0 << false;
    QTest::newRow("closed without reply") << int(TFakeSyncServer::TAction::CloseWithoutReply) << true;
    QTest::newRow("over-long reply") << int(TFakeSyncServer::TAction::OverLongLine) << true;
    QTest::newRow("never answers") << int(TFakeSyncServer::TAction::NeverAnswer) << true;
}

void TestRequestChannel::failuresGiveZeroAndToast()
{
    QFETCH(int, kind);
    QFETCH(bool, serverUp);
    // Held by pointer so that the row without a server can destroy it once the device has read its
    // port; the request then finds no listener.
    auto server = std::make_unique<TFakeSyncServer>();
    QVERIFY(server->Listen());
    TFakeSyncServer::TAction action;
    action.kind = TFakeSyncServer::TAction::Kind(kind);
    action.length = 8193;
    server->SetReply(TOperation::SupportSiteRequest, action);
    TDevice d(*server, m_noDb);
    if (!serverUp)
        server.reset();
    // Set short so that the row whose server stays silent ends soon.
    d.channel.SetReplyTimeout(300);
    // Starts as true so that the check below proves the call has cleared it. The flag is what
    // tells a failure from a server that really answers "0".
    bool replied = true;
    QCOMPARE(d.channel.NetGenel(QStringLiteral("s"), QStringLiteral("2"), &replied), QStringLiteral("0"));
    QVERIFY(!replied);
    QCOMPARE(d.session.Toasts, QStringList{QStringLiteral("No Internet connection/250")});
}

void TestRequestChannel::noToastBeforeLanguageLists()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TDevice d(server, m_noDb);
    // Aims the channel at another host and empties the message list. The call still gives "0", but
    // without texts there is no toast to show.
    d.session.ServerHost = QStringLiteral("127.0.0.2");
    d.session.MsgList.clear();
    QCOMPARE(d.channel.NetGenel(QStringLiteral("s"), QStringLiteral("2")), QStringLiteral("0"));
    QVERIFY(d.session.Toasts.isEmpty());
}

void TestRequestChannel::replyIsTrimmed()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The reply ends in a control character. QString::trimmed() would stop at it, so the channel's
    // trimming has to cover control characters as well as white space.
    server.SetReply(TOperation::SupportSiteRequest,
                    TFakeSyncServer::Reply(QStringLiteral(" \thttp://help.example/ \x01")));
    TDevice d(server, m_noDb);
    QCOMPARE(d.channel.NetGenel(QStringLiteral("s"), QStringLiteral("2")), QStringLiteral("http://help.example/"));
}

void TestRequestChannel::userListReplacesServerRows()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("Delete from TUSERS")), QStringLiteral("ok"));
    // Row -1 is a local user and has to outlive the list; row 40 is a server user whom the reply
    // no longer names, so it has to go.
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI) VALUES (-1,'local')")), QStringLiteral("ok"));
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI) VALUES (40,'gone')")), QStringLiteral("ok"));
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // A carriage return parts the rows, and the last one has none behind it. The values come as
    // SQL literals: 'O''Neil' has to end up as O'Neil.
    server.SetReply(TOperation::UserListRequest,
                    TFakeSyncServer::Reply(QStringLiteral("7,'Ali','ali@x.com',1,1\r8,'Ayşe','a@x.com',0,1\r"
                                                          "9,'O''Neil','o@x.com',0,0")));
    TDevice d(server, db);
    d.channel.GetDBUserNet();
    QCOMPARE(server.Requests(TOperation::UserListRequest).size(), 1);
    QCOMPARE(server.Requests().first().Payload, QString());
    QCOMPARE(db.OpenList(QStringLiteral("Select ID, ADI from TUSERS order by ID")), 4);
    QStringList rows;
    for (TListResult &l = db.SQLListe(); !l.Eof(); l.Next())
        rows << l.Text(QStringLiteral("ID")) + QLatin1Char('=') + l.Text(QStringLiteral("ADI"));
    QCOMPARE(rows, (QStringList{"-1=local", "7=Ali", "8=Ayşe", "9=O'Neil"}));
}

void TestRequestChannel::failedUserListChangesNothing()
{
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI) VALUES (40,'kept')")), QStringLiteral("ok"));
    // Compared as a count because the database may bring users of its own; row 40 shows that the
    // old rows were kept and not swapped for others.
    const QString before = db.QueryScalar(QStringLiteral("Select count(*) from TUSERS"));
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::CloseWithoutReply());
    TDevice d(server, db);
    d.channel.GetDBUserNet();
    QCOMPARE(db.QueryScalar(QStringLiteral("Select count(*) from TUSERS")), before);
    QCOMPARE(db.QueryScalar(QStringLiteral("Select ADI from TUSERS where ID=40")), QStringLiteral("kept"));
}

// The list asked for again within the duplicate window (the rights page
// after a change): only a fresh request goes out and brings the new rows.
void TestRequestChannel::userListAskedAgainAtOnce_data()
{
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QString>("role");
    QTest::newRow("as usual: suppressed, the old rights stay") << false << "1";
    QTest::newRow("fresh: sent again, the new rights") << true << "10";
}

void TestRequestChannel::userListAskedAgainAtOnce()
{
    QFETCH(bool, fresh);
    QFETCH(QString, role);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The two queued answers differ in the fourth value, the rights: 1, then 10. If the second
    // request is suppressed, its answer stays unused and YETKI keeps 1.
    server.Script(TOperation::UserListRequest, {TFakeSyncServer::Reply(QStringLiteral("8,'Ali','ali@x.com',1,1")),
                                                TFakeSyncServer::Reply(QStringLiteral("8,'Ali','ali@x.com',10,1"))});
    TDevice d(server, t.Db());
    d.channel.GetDBUserNet();
    // Three seconds is well within the window of ten. The request for the change goes out in
    // between, yet the first list line is still remembered.
    d.session.Platform.now = d.session.Platform.now.addSecs(3);
    d.channel.NetGenel(QStringLiteral("l"), QStringLiteral("8; yetki=10 "));
    d.channel.GetDBUserNet(fresh);
    QCOMPARE(server.Requests(TOperation::UserListRequest).size(), fresh ? 2 : 1);
    QCOMPARE(t.Db().QueryScalar(QStringLiteral("Select YETKI from TUSERS where ID=8")), role);
}

// The reply is read whole before anything changes: the old rows are replaced
// in one transaction by a reply that reads as user rows, and a bad reply
// leaves them as they were.
void TestRequestChannel::userListReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("rows");
    const QString kept = QStringLiteral("-1=local 40=kept");
    QTest::newRow("good") << "7,'Ali','ali@x.com',1,1\r8,'Ayşe','a@x.com',0,1\r"
                          << "-1=local 7=Ali 8=Ayşe";
    // Null is accepted in the columns after the ID; the missing name reads back as empty text,
    // hence "9=".
    QTest::newRow("a row of Nulls") << "9,Null,Null,Null,Null" << "-1=local 9=";
    QTest::newRow("garbage") << "<html><body>502 Bad Gateway</body></html>" << kept;
    // The first row is complete, yet it must not go in: the cut second row spoils the whole reply.
    QTest::newRow("half") << "7,'Ali','ali@x.com',1,1\r8,'Ay" << kept;
    // Valid SQL inside an INSERT, but a value has to be a number, a quoted text or Null, not an
    // expression.
    QTest::newRow("subquery as a name")
        << "7,(SELECT FIRST 1 RDB$RELATION_NAME FROM RDB$RELATIONS),'x@y.z',1,1" << kept;
    QTest::newRow("second statement") << "7,'Ali','a@x.com',1,1); DELETE FROM KASA; --" << kept;
    QTest::newRow("too few columns") << "7,'Ali'" << kept;
    QTest::newRow("too many columns") << "7,'Ali','a@x.com',1,1,9" << kept;
    QTest::newRow("negative id") << "-5,'Ali','a@x.com',1,1" << kept;
    QTest::newRow("text as a number") << "7,'Ali','a@x.com','admin',1" << kept;
    // This reply reads well and fails at the second insert, which repeats ID 7. By then the
    // transaction has changed the table, so it has to be rolled back.
    QTest::newRow("a row the table refuses") << "7,'Ali','a@x.com',1,1\r7,'Again','b@x.com',1,1" << kept;
}

void TestRequestChannel::userListReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, rows);
    TTestDatabase t;
    QVERIFY(t.IsValid());
    TDatabase &db = t.Db();
    QCOMPARE(db.ExecuteSql(QStringLiteral("Delete from TUSERS")), QStringLiteral("ok"));
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI) VALUES (-1,'local')")), QStringLiteral("ok"));
    QCOMPARE(db.ExecuteSql(QStringLiteral("INSERT INTO TUSERS (ID,ADI) VALUES (40,'kept')")), QStringLiteral("ok"));
    // Counted before and after, since a reply may touch TUSERS alone: neither the set of tables
    // nor KASA may change.
    const QString tablesBefore = db.QueryScalar(QStringLiteral("Select count(*) from RDB$RELATIONS"));
    const QString cashBefore = db.QueryScalar(QStringLiteral("Select count(*) from KASA"));
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::UserListRequest, TFakeSyncServer::Reply(reply));
    TDevice d(server, db);
    d.channel.GetDBUserNet();
    QCOMPARE(server.Requests(TOperation::UserListRequest).size(), 1);
    QVERIFY(!db.InTransaction());
    db.OpenList(QStringLiteral("Select ID, ADI from TUSERS order by ID"));
    QStringList found;
    for (TListResult &l = db.SQLListe(); !l.Eof(); l.Next())
        found << l.Text(QStringLiteral("ID")) + QLatin1Char('=') + l.Text(QStringLiteral("ADI"));
    QCOMPARE(found.join(QLatin1Char(' ')), rows);
    QCOMPARE(db.QueryScalar(QStringLiteral("Select count(*) from RDB$RELATIONS")), tablesBefore);
    QCOMPARE(db.QueryScalar(QStringLiteral("Select count(*) from KASA")), cashBefore);
}

void TestRequestChannel::errorReportPayload()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TDevice d(server, m_noDb);
    // The caller gives code and text; the channel puts the company in front and the quotes around
    // the text. The backticks go through unchanged, and no single quote inside ends the quoted
    // text early.
    d.channel.ErrorReport(-10, QStringLiteral("INSERT INTO KASA (ID) VALUES (`x`)"));
    const QList<TRequestLine> reports = server.Requests(TOperation::ErrorReport);
    QCOMPARE(reports.size(), 1);
    QCOMPARE(reports.first().Payload, QStringLiteral("12,-10,'INSERT INTO KASA (ID) VALUES (`x`)'"));
}

void TestRequestChannel::firstRunReport_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("sent");
    QTest::newRow("reply") << int(TFakeSyncServer::TAction::Reply) << true;
    // An empty line is still an answer, so the report counts as sent; a connection closed without
    // a line does not.
    QTest::newRow("empty reply line") << int(TFakeSyncServer::TAction::EmptyLine) << true;
    QTest::newRow("no reply") << int(TFakeSyncServer::TAction::CloseWithoutReply) << false;
}

void TestRequestChannel::firstRunReport()
{
    QFETCH(int, kind);
    QFETCH(bool, sent);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TFakeSyncServer::TAction action;
    action.kind = TFakeSyncServer::TAction::Kind(kind);
    action.text = QStringLiteral("0");
    server.SetReply(TOperation::FirstRunReport, action);
    TSyncTestSession session(m_noDb, server.Port());
    // No login and no messages: the line therefore carries company -1, user 0 and the placeholder
    // password, and even the row without a reply shows no toast.
    session.MsgList.clear();
    TSyncTables tables;
    TRequestChannel channel(session.Ctx, tables);
    TServerDiscovery discovery(session.Ctx);
    TSyncStartupNetwork network;
    const QString payload = QStringLiteral("'en','INT-WIN','dev'");
    QVERIFY(!network.SendFirstRunReport(payload)); // not attached yet: nothing goes out
    QCOMPARE(server.Connections(), 0);
    network.Attach(channel, discovery);
    QCOMPARE(network.SendFirstRunReport(payload), sent);
    // The same single line is expected in each row: the request reaches the server even when no
    // answer follows, so a report that returns false may have arrived.
    QCOMPARE(server.Lines(), QStringList{QStringLiteral("n") + RequestTag10() + QStringLiteral("-1")
                                         + RequestTag10() + payload + Mark + QStringLiteral("0;")
                                         + QString::fromLatin1(BuildSettings::PlaceholderPassword)});
    QVERIFY(session.Toasts.isEmpty());
}

void TestRequestChannel::startupCountRequest()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    server.SetReply(TOperation::CountRequest, TFakeSyncServer::Reply(QStringLiteral("1234")));
    TSyncTestSession session(m_noDb, server.Port());
    TSyncTables tables;
    TRequestChannel channel(session.Ctx, tables);
    TServerDiscovery discovery(session.Ctx);
    TSyncStartupNetwork network;
    network.Attach(channel, discovery);
    // The session isn't logged in; company, user and password come from the arguments, as "3" and
    // "4;pw".
    QCOMPARE(network.RequestServerCount(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("pw")),
             QStringLiteral("1234"));
    QCOMPARE(server.Lines(), QStringList{QStringLiteral("1") + RequestTag2() + QStringLiteral("3")
                                         + RequestTag2() + Mark + QStringLiteral("4;pw")});
    network.SendErrorReport(QStringLiteral("-1,-1,' Error'"));
    // This payload is ready-made and goes out unchanged, whereas ErrorReport builds its own.
    // value(0) gives a default line when none arrived, so the comparison fails without an index
    // error.
    QCOMPARE(server.Requests(TOperation::ErrorReport).value(0).Payload, QStringLiteral("-1,-1,' Error'"));
}

void TestRequestChannel::serverHandlerAnswersFromRequest()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // Scripted replies are used up before the handler is asked. The handler would answer "1" to
    // the first call, so "scripted" proves the order.
    server.Script(TOperation::EmailTakenCheck, {TFakeSyncServer::Reply(QStringLiteral("scripted"))});
    server.SetHandler(TOperation::EmailTakenCheck, [](const TRequestLine &r) {
        return r.Payload == QLatin1String("taken@x.com") ? QStringLiteral("0") : QStringLiteral("1");
    });
    TDevice d(server, m_noDb);
    QCOMPARE(d.channel.NetGenel(QStringLiteral("m"), QStringLiteral("a@x.com")), QStringLiteral("scripted"));
    QCOMPARE(d.channel.NetGenel(QStringLiteral("m"), QStringLiteral("taken@x.com")), QStringLiteral("0"));
    QCOMPARE(d.channel.NetGenel(QStringLiteral("m"), QStringLiteral("free@x.com")), QStringLiteral("1"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The class is declared in this
// source file, so its moc output has to be included below it.
QTEST_GUILESS_MAIN(TestRequestChannel)
#include "testRequestChannel.moc"
