// The place import against the project's server: the three levels with their
// exact request lines and the rows they leave, records that are empty,
// doubled, malformed or hostile, an over-long reply, one import at a time,
// and the countries' flag emoji on their way from the server's file to the
// local table.
#include "FakePlaces.h"
#include "FakeSyncServer.h"
#include "PlaceImport.h"
#include "RequestLine.h"
#include "ServerRows.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlError>
#include <QtTest>

namespace {

// Each test builds its own fixture, so rows, scripts and login never carry over from one test to
// the next. The members are declared in the order they depend on each other: the session needs the
// database file, the import needs the session's context. C++ destroys them in reverse, so the
// import goes before what it refers to.
struct TFixture
{
    TFixture()
    {
        QVERIFY(server.Listen());
        QVERIFY(file.IsValid());
        server.SetRealMode(true);
        // The port is read after Listen, and the login follows it. The "12", "7" and "pw" given to
        // LogIn come back in the request lines that Line builds.
        session.Ctx.ServerPort = server.Port();
        session.LogIn(QStringLiteral("12"), QStringLiteral("7"), QStringLiteral("pw"));
    }

    // Starts the level and waits for its run (and any run queued behind it)
    // to end.
    bool Run(const TPlaceLevel &level)
    {
        // The spy is connected before Start, so that a run that ends quickly cannot finish unseen.
        QSignalSpy done(&import.thlocal, &TWorker::Finished);
        // A refused start, as when another import is still running, returns at once instead of
        // waiting for a signal that belongs to no run of this call.
        if (!import.Start(level))
            return false;
        // The wait runs the event loop until Finished comes, or gives false after ten seconds.
        // Finished also comes for a run whose reply failed, so true says that the run ended, not
        // that it wrote rows.
        return done.wait(10000);
    }
    // The first value comes back as text. Tests that check several columns join them with || in
    // the query; in SQL one Null among them would make the whole value Null, so a match also shows
    // that none was missing.
    QString Row(const QString &sql, const QVariantList &binds = {}) { return file.Db().QueryScalar(sql, binds); }
    int Count(const QString &table) { return Row(QStringLiteral("select count(*) from ") + table).toInt(); }

    TFakeSyncServer server;
    TTestDatabase file;
    // The port 0 is only a start value, since the server listens no earlier than the constructor's
    // body, which then puts the real port into Ctx.
    TSyncTestSession session{file.Db(), 0};
    // Built before the constructor's body sets port and login, so the import has to find both in
    // Ctx when a run starts, not when it is constructed.
    TPlaceImport import{session.Ctx};
};

// Builds the whole line the server should receive: operation, tag, "12", tag, payload, mark,
// "7;pw". An empty payload still keeps both tags, so for the countries the mark directly follows
// the second one.
QString Line(const QString &op, const QString &payload)
{
    return op + RequestTag10() + QStringLiteral("12") + RequestTag10() + payload + RequestMark
        + QStringLiteral("7;pw");
}

// These two are set before main runs, hence before initTestCase can look for the iso-codes files.
// That is why initTestCase checks them again before any test relies on them.
const int Germany = TFakePlaces::CountryId(QStringLiteral("DE"));
const int Bavaria = TFakePlaces::StateId(QStringLiteral("DE-BY"));

// Test tables carry the kind as an int, and this turns it back into a level for Germany or
// Bavaria. CitiesOf takes the country first and the state second, while the request for cities
// names them the other way round.
TPlaceLevel LevelOf(int kind)
{
    switch (kind) {
    case TPlaceLevel::States: return TPlaceLevel::StatesOf(Germany);
    case TPlaceLevel::Cities: return TPlaceLevel::CitiesOf(Germany, Bavaria);
    default: return TPlaceLevel::AllCountries();
    }
}

// Must stay in step with LevelOf: a test scripts the server's answer for this operation and then
// runs that level. If the two differed, the scripted failure would never be met.
TOperation OperationOf(int kind)
{
    switch (kind) {
    case TPlaceLevel::States: return TOperation::StateListRequest;
    case TPlaceLevel::Cities: return TOperation::CityListRequest;
    default: return TOperation::CountryListRequest;
    }
}

// The table's name is taken from the level itself, so the row counts look where the level says its
// rows belong.
QString TableOf(int kind)
{
    return QString::fromLatin1(LevelOf(kind).Table().Name);
}

} // namespace

class TestPlaceImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void levelsSendTheirLinesAndWriteTheirRows_data();
    void levelsSendTheirLinesAndWriteTheirRows();
    void recordsOfAReply_data();
    void recordsOfAReply();
    void overLongOrFailedReplyWritesNothing_data();
    void overLongOrFailedReplyWritesNothing();
    void aFailingDatabaseKeepsNoRow();
    void startsOnlyForAMissingLevel();
    void oneImportAtATimeAndTheLatestWishAfterIt();
    void flagEmojiSurviveTheImport();
};

void TestPlaceImport::initTestCase()
{
    // A skip in initTestCase makes Qt Test skip the rest of the class, so a machine without the
    // files reports a skip, not a row of failures.
    if (TFakePlaces::CountryRows().isEmpty())
        QSKIP("Debian's iso-codes are not installed (scripts/install-packages)");
    QVERIFY(Germany > 0);
    QVERIFY(Bavaria > 0);
}

void TestPlaceImport::levelsSendTheirLinesAndWriteTheirRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("probed");

    // SAYI ties the three rows of this table together: Germany's is 16, the number of states the
    // next row expects, and Bayern's is 5, the number of its cities in the last row.
    QTest::newRow("countries") << int(TPlaceLevel::Countries) << Line("h", "") << 249
                               << "select NAME || '|' || ISO3 || '|' || SAYI from XCOUNTRIES where ISO2 = 'DE'"
                               << "Germany|DEU|16";
    // The state is looked up as 'BY' here, although the constant Bavaria was found as "DE-BY":
    // ISO2 in XSTATES holds the part after the country's code.
    QTest::newRow("states of a country")
        << int(TPlaceLevel::States) << Line("o", QString::number(Germany)) << 16
        << "select NAME || '|' || ISO2 || '|' || COUNTRY_ID || '|' || SAYI from XSTATES where ISO2 = 'BY'"
        << "Bayern|BY|" + QString::number(Germany) + "|5";
    // The payload is the state's id, the character 0x00BA and the country's id, in that order. The
    // inner select sorts by ID so that the joined names have a fixed order to compare with.
    QTest::newRow("cities of a state")
        << int(TPlaceLevel::Cities)
        << Line("p", QString::number(Bavaria) + QChar(0x00BA) + QString::number(Germany)) << 5
        << "select list(NAME, ',') from (select NAME from XCITIES order by ID)"
        << QString::fromUtf8("München,Nürnberg,Augsburg,Regensburg,Würzburg");
}

void TestPlaceImport::levelsSendTheirLinesAndWriteTheirRows()
{
    QFETCH(int, kind);
    QFETCH(QString, line);
    QFETCH(int, rows);
    QFETCH(QString, probe);
    QFETCH(QString, probed);

    TFixture t;
    QVERIFY(t.import.Missing(LevelOf(kind)));
    // Collects every Completed signal instead of the last one, so that a second or a missing one
    // fails the comparison. It is compared right after Run, so Completed has to arrive no later
    // than Finished.
    QList<std::pair<int, int>> completed;
    QObject::connect(&t.import, &TPlaceImport::Completed, [&](const TPlaceLevel &level, int inserted) {
        completed << std::make_pair(int(level.Kind), inserted);
    });
    QVERIFY(t.Run(LevelOf(kind)));

    // The whole list of received lines is compared: a run sends one request and nothing besides
    // it.
    QCOMPARE(t.server.Lines(), QStringList{line});
    QCOMPARE(t.Count(TableOf(kind)), rows);
    QCOMPARE(t.Row(probe), probed);
    QCOMPARE(completed, (QList<std::pair<int, int>>{{kind, rows}}));
    QVERIFY(!t.import.Missing(LevelOf(kind)));
}

void TestPlaceImport::recordsOfAReply_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reply");
    // The expected names are all names in the level's table, in the order of the query's sort.
    // City rows therefore include "Old", which the test stores beforehand, unless a record were to
    // replace it.
    QTest::addColumn<QStringList>("names");

    // Records are separated by '\r', with nine values for a state and seven for a city. For state
    // 902 these are id 902, name Süd, country 5, then S1 as FIPS_CODE, 'S', latitude 47.5,
    // longitude -11.25, Q42 as WIKIDATAID and a last 0.
    const QString state1 = QStringLiteral("901,'Nord',5,Null,'N',Null,Null,Null,2");
    const QString state2 = QStringLiteral("902,'Süd',5,'S1','S',47.5,-11.25,'Q42',0");
    const QString city1 = QStringLiteral("801,'Alpha',3,5,Null,Null,Null");
    const QString city2 = QStringLiteral("802,'Beta',3,5,40.1,29.9,Null");
    QTest::newRow("states") << int(TPlaceLevel::States) << state1 + '\r' + state2 << QStringList{"Nord", "Süd"};
    // Between the two states stand one record without a character and one of two blanks, and a
    // '\r' ends the reply. None of the three counts as a place or stops the records after it.
    QTest::newRow("an empty record adds nothing")
        << int(TPlaceLevel::States) << state1 + "\r\r  \r" + state2 + '\r' << QStringList{"Nord", "Süd"};
    QTest::newRow("a duplicate is skipped, the rest go in")
        << int(TPlaceLevel::Cities) << city1 + '\r' + city1 + '\r' + city2 << QStringList{"Alpha", "Beta", "Old"};
    // Id 800 is taken by "Old". The stored row wins: "Other" neither replaces it nor keeps "Beta"
    // from going in.
    QTest::newRow("a place that exists already")
        << int(TPlaceLevel::Cities) << QStringLiteral("800,'Other',3,5,Null,Null,Null\r") + city2
        << QStringList{"Beta", "Old"};
    QTest::newRow("too few values")
        << int(TPlaceLevel::Cities) << QStringLiteral("803,'Gamma',3,5,Null,Null\r") + city2 << QStringList{"Beta", "Old"};
    QTest::newRow("too many values")
        << int(TPlaceLevel::States) << state1 + ",1\r" + state2 << QStringList{"Süd"};
    // The id is the right number but in quotes. The kind of literal has to suit the column, so
    // '903' is refused although it could be converted.
    QTest::newRow("a text where an id belongs")
        << int(TPlaceLevel::States) << QStringLiteral("'903','Ost',5,Null,'O',Null,Null,Null,0\r") + state2
        << QStringList{"Süd"};
    QTest::newRow("a second statement")
        << int(TPlaceLevel::Cities) << QStringLiteral("804,'x',3,5,Null,Null,Null);DELETE FROM TYER;--\r") + city2
        << QStringList{"Beta", "Old"};
    // The name has to be a literal. An expression in its place makes the record fall out and is
    // not evaluated.
    QTest::newRow("a subquery")
        << int(TPlaceLevel::Cities) << QStringLiteral("805,(select first 1 PASS from YUSERS),3,5,Null,Null,Null\r") + city2
        << QStringList{"Beta", "Old"};
    // Null is accepted in other columns, such as the last three of "Alpha", but not as an id or,
    // in the next row, as a name.
    QTest::newRow("a Null id")
        << int(TPlaceLevel::Cities) << QStringLiteral("Null,'Delta',3,5,Null,Null,Null\r") + city2
        << QStringList{"Beta", "Old"};
    QTest::newRow("a Null name")
        << int(TPlaceLevel::States) << QStringLiteral("904,Null,5,Null,'W',Null,Null,Null,0\r") + state2
        << QStringList{"Süd"};
    // 226 characters are too many for the column. The record is dropped as a whole, not stored
    // with a shortened name.
    QTest::newRow("a name longer than its column holds")
        << int(TPlaceLevel::States) << QStringLiteral("905,'%1',5,Null,'L',Null,Null,Null,0\r").arg(QString(226, 'L')) + state2
        << QStringList{"Süd"};
}

void TestPlaceImport::recordsOfAReply()
{
    QFETCH(int, kind);
    QFETCH(QString, reply);
    QFETCH(QStringList, names);

    TFixture t;
    // "Old" belongs to state 9 while the level fetched is state 3 of country 5, so it occupies id
    // 800 without being one of the level's own cities.
    QVERIFY(t.file.Db().ExecuteSql("INSERT INTO XCITIES (ID, NAME, STATE_ID, COUNTRY_ID) VALUES (800, 'Old', 9, 5)") == "ok");
    const TPlaceLevel level = kind == TPlaceLevel::States ? TPlaceLevel::StatesOf(5) : TPlaceLevel::CitiesOf(5, 3);
    t.server.Script(kind == TPlaceLevel::States ? TOperation::StateListRequest : TOperation::CityListRequest,
                    {TFakeSyncServer::Reply(reply)});
    QVERIFY(t.Run(level));
    const QString table = QString::fromLatin1(level.Table().Name);
    QStringList stored;
    QCOMPARE(t.file.Db().OpenList("select NAME from " + table + " order by NAME"), int(names.size()));
    for (TListResult &r = t.file.Db().SQLListe(); !r.Eof(); r.Next())
        stored << r.Text("NAME");
    QCOMPARE(stored, names);
    // The engine's own tables are untouched whatever a record says.
    QCOMPARE(t.Count("TYER"), 100);
    if (kind == TPlaceLevel::States && names.contains(QString::fromUtf8("Süd"))) {
        // The numbers come back with eight decimals: 47.5 reads as 47.50000000 and -11.25 as
        // -11.25000000. The minus sign has to survive the reading of the record too.
        QCOMPARE(t.Row("select FIPS_CODE || '|' || LATITUDE || '|' || LONGITUDE || '|' || WIKIDATAID from XSTATES where ID = 902"),
                 QStringLiteral("S1|47.50000000|-11.25000000|Q42"));
    }
}

void TestPlaceImport::overLongOrFailedReplyWritesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    for (int kind : {int(TPlaceLevel::Countries), int(TPlaceLevel::States), int(TPlaceLevel::Cities)}) {
        const QByteArray name = TableOf(kind).toLatin1();
        QTest::newRow(name + ": over-long reply") << kind << int(TFakeSyncServer::TAction::OverLongLine);
        QTest::newRow(name + ": connection closed") << kind << int(TFakeSyncServer::TAction::CloseWithoutReply);
    }
}

void TestPlaceImport::overLongOrFailedReplyWritesNothing()
{
    QFETCH(int, kind);
    QFETCH(int, action);

    TFixture t;
    // One character more than the longest reply the import takes; the
    // characters before it are whole records of the level.
    const TFakeSyncServer::TAction failing = action == TFakeSyncServer::TAction::OverLongLine
        ? TFakeSyncServer::OverLongLine(int(TPlaceImport::MaxReplyBytes / 2) + 1)
        : TFakeSyncServer::CloseWithoutReply();
    // One scripted answer serves one request. The first run uses it up, and the second run below
    // gets the server's own list.
    t.server.Script(OperationOf(kind), {failing});
    QVERIFY(t.Run(LevelOf(kind)));
    QCOMPARE(t.Count(TableOf(kind)), 0);
    // Still missing: the next start fetches the level again, and this time
    // the server's list comes.
    QVERIFY(t.import.Missing(LevelOf(kind)));
    QVERIFY(t.Run(LevelOf(kind)));
    QVERIFY(t.Count(TableOf(kind)) > 0);
    // Two requests for two runs: the failed run did not ask again by itself.
    QCOMPARE(t.server.Requests(OperationOf(kind)).size(), 2);
}

void TestPlaceImport::aFailingDatabaseKeepsNoRow()
{
    TFixture t;
    // The connection is lost at the fifth state: the four before it go too.
    int inserts = 0;
    // The injector sees each statement's text and either returns an error in place of running it
    // or lets it through. The && counts nothing but inserts into XSTATES, so the fifth state fails
    // whatever other statements lie between.
    t.file.Db().SetFailureInjector([&](const QString &sql) -> std::optional<QSqlError> {
        if (sql.startsWith(QLatin1String("INSERT INTO XSTATES")) && ++inserts == 5)
            return QSqlError(QString(), QStringLiteral("connection lost to database"), QSqlError::ConnectionError,
                             QStringLiteral("-902"));
        return std::nullopt;
    });
    QVERIFY(t.Run(TPlaceLevel::StatesOf(Germany)));
    // The lambda refers to the local inserts, which is destroyed before the fixture, so it is
    // taken out while both still exist.
    t.file.Db().SetFailureInjector({});
    // Germany has 16 states. A count of 5 shows that the import stopped at the lost connection and
    // did not try the other eleven.
    QCOMPARE(inserts, 5);
    QVERIFY(!t.file.Db().InTransaction());
    QCOMPARE(t.Count("XSTATES"), 0);
    QVERIFY(t.import.Missing(TPlaceLevel::StatesOf(Germany)));
}

void TestPlaceImport::startsOnlyForAMissingLevel()
{
    TFixture t;
    QVERIFY(t.Run(TPlaceLevel::StatesOf(Germany)));
    // Germany's states are here: nothing to fetch. France's are not.
    QVERIFY(!t.import.StartIfMissing(TPlaceLevel::StatesOf(Germany)));
    QVERIFY(!t.import.Running());
    const int france = TFakePlaces::CountryId(QStringLiteral("FR"));
    // Created after the first run, so the Finished it waits for can only be that of France's run.
    QSignalSpy done(&t.import.thlocal, &TWorker::Finished);
    QVERIFY(t.import.StartIfMissing(TPlaceLevel::StatesOf(france)));
    QVERIFY(done.wait(10000));
    QCOMPARE(t.Row("select count(*) from XSTATES where COUNTRY_ID = ?", {france}),
             QString::number(TFakePlaces::StateRows(france).size()));
    // One request for Germany and one for France; the refused start in between sent nothing.
    QCOMPARE(t.server.Requests(TOperation::StateListRequest).size(), 2);
}

void TestPlaceImport::oneImportAtATimeAndTheLatestWishAfterIt()
{
    TFixture t;
    const int turkey = TFakePlaces::CountryId(QStringLiteral("TR"));
    const int spain = TFakePlaces::CountryId(QStringLiteral("ES"));
    // The first list takes a while to come.
    t.server.Script(TOperation::StateListRequest,
                    {TFakeSyncServer::Reply(TFakePlaces::StateRows(Germany).join('\r'), 400)});
    QSignalSpy done(&t.import.thlocal, &TWorker::Finished);
    QVERIFY(t.import.Start(TPlaceLevel::StatesOf(Germany)));
    // Two quick picks while it runs: neither starts now, the later one waits
    // its turn.
    QVERIFY(!t.import.Start(TPlaceLevel::StatesOf(spain)));
    QVERIFY(!t.import.Start(TPlaceLevel::StatesOf(turkey)));
    QVERIFY(done.wait(10000));
    // The first Finished may be seen before or after the queued run has ended. In both cases the
    // queued run must exist: it is either still running or has already added its own signal.
    QVERIFY(t.import.Running() || done.size() > 1);
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 2, 10000);
    QVERIFY(!t.import.Running());

    const QList<TRequestLine> sent = t.server.Requests(TOperation::StateListRequest);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).Payload, QString::number(Germany));
    // Turkey's request comes second and Spain's is absent: a later wish replaces the one that was
    // waiting, so there is no growing queue.
    QCOMPARE(sent.at(1).Payload, QString::number(turkey));
    QCOMPARE(t.Row("select count(*) from XSTATES where COUNTRY_ID = ?", {turkey}), QStringLiteral("81"));
    QCOMPARE(t.Row("select count(*) from XSTATES where COUNTRY_ID = ?", {spain}), QStringLiteral("0"));

    // A wish for a level that arrived in the meantime fetches nothing.
    t.server.Script(TOperation::StateListRequest,
                    {TFakeSyncServer::Reply(TFakePlaces::StateRows(spain).join('\r'), 400)});
    QVERIFY(t.import.Start(TPlaceLevel::StatesOf(spain)));
    QVERIFY(!t.import.Start(TPlaceLevel::StatesOf(turkey)));
    // The spy counts on from the first part: Germany, Turkey and now Spain make 3.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 3, 10000);
    // A run started by mistake would need a moment to show, so the test lets the event loop go on
    // for 100 ms before it checks that nothing more was sent.
    QTest::qWait(100);
    QVERIFY(!t.import.Running());
    QCOMPARE(t.server.Requests(TOperation::StateListRequest).size(), 3);
}

void TestPlaceImport::flagEmojiSurviveTheImport()
{
    TFixture t;
    QVERIFY(t.Run(TPlaceLevel::AllCountries()));

    // Every country's flag as the server's file has it, after the channel's
    // encoding, the literal reader, the bound insert and the table's
    // character set: two regional indicators, four bytes each in UTF-8.
    QFile iso(QStringLiteral("/usr/share/iso-codes/json/iso_3166-1.json"));
    QVERIFY(iso.open(QIODevice::ReadOnly));
    int flags = 0;
    for (const QJsonValue &v : QJsonDocument::fromJson(iso.readAll()).object().value("3166-1").toArray()) {
        const QJsonObject o = v.toObject();
        const QString flag = o.value("flag").toString();
        // Counted in code points, since QString's own size would give 4: each regional indicator
        // takes two UTF-16 units. Turkey's flag, for instance, is U+1F1F9 followed by U+1F1F7.
        QCOMPARE(flag.toUcs4().size(), 2);
        QCOMPARE(t.Row("select EMOJI from XCOUNTRIES where ISO2 = ?", {o.value("alpha_2").toString()}), flag);
        ++flags;
    }
    // Without this count a file whose list could not be read would give an empty loop, and the
    // test would pass without comparing a flag.
    QCOMPARE(flags, 249);
    QCOMPARE(t.Row("select EMOJI || ' ' || NAME from XCOUNTRIES where ISO2 = 'TR'"), QString::fromUtf8("🇹🇷 Türkiye"));
}

QTEST_GUILESS_MAIN(TestPlaceImport)
#include "testPlaceImport.moc"
