// The data module's creation: first-run report, database file, language
// choice, upgrade and language lists.
#include "DBModul.h"
#include "FakePlatform.h"
#include "StartupNetwork.h"
#include "TestDatabase.h"

#include <QtTest>

namespace {

// Stands in for the network without opening a socket. It counts or keeps what the data module
// sends, and one object can serve several modules, so tests can add up calls over repeated starts.
class TRecordingNetwork : public TStartupNetwork
{
public:
    // Decides only the answer to the first-run report; the server count is answered in either
    // case.
    bool replies = true;
    int discoveries = 0;
    QStringList firstRunReports;
    QStringList errorReports;
    int countRequests = 0;

    void StartDiscovery() override { ++discoveries; }
    bool SendFirstRunReport(const QString &payload) override
    {
        firstRunReports << payload;
        return replies;
    }
    void SendErrorReport(const QString &payload) override { errorReports << payload; }
    QString RequestServerCount(const QString &, const QString &, const QString &) override
    {
        ++countRequests;
        return QStringLiteral("100");
    }
};

// A program folder with a copy of the shipped database file.
struct TProgramFolder
{
    explicit TProgramFolder(bool withDatabase = true, bool withImageFolder = true)
    {
        if (withDatabase)
            QFile::copy(TTestDatabase::ShippedFile(), Path() + "ADBY.GDB");
        // QFile::copy takes over the permissions of the source, so a read-only shipped file would
        // give a copy that cannot be upgraded. Without a database the call finds no file and
        // changes nothing.
        QFile::setPermissions(Path() + "ADBY.GDB", QFile::ReadOwner | QFile::WriteOwner);
        if (withImageFolder)
            QDir(dir.path()).mkdir("Image");
    }
    QString Path() const { return dir.path() + '/'; }
    // Deletes the folder with everything in it when it goes. Tests declare the folder before the
    // data module, so the module is destroyed first and has let go of the file.
    QTemporaryDir dir;
};

} // namespace

class TestDataModule : public QObject
{
    Q_OBJECT
private slots:
    void firstStartUpgradesAndFillsLists();
    void firstRunReport_data();
    void firstRunReport();
    void firstRunReportQuotesItsValues();
    void languageFromSystem_data();
    void languageFromSystem();
    void storedLanguageIsKept();
    void languageWithoutTextsFallsBackToEnglish();
    void missingDatabaseFile();
    void installerOnlyFromTheProgramFolder();
    void loginTimerStartsOneRound();
};

void TestDataModule::firstStartUpgradesAndFillsLists()
{
    TProgramFolder folder;
    TFakePlatform platform;
    // The folder must be set before DataModuleCreate, which looks there for the database, the
    // Image folder and the install script.
    platform.exeFolder = folder.Path();
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();

    QCOMPARE(dmod.SessionFID, QStringLiteral("-1"));
    QCOMPARE(dmod.SessionUID, QStringLiteral("0"));
    QCOMPARE(dmod.RequestOp, QStringLiteral("1"));
    QCOMPARE(dmod.ServerHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(network.discoveries, 1);
    QCOMPARE(dmod.Db.QueryScalar("Select VERID From TVER where ID=1"), QString::number(CurrentSchemaVersion));
    // The shipped file has no login row: the counter is reset from the
    // server's count all the same.
    QCOMPARE(network.countRequests, 1);
    // The server's count of 100 is stored as 90, so the counter starts ten below it.
    QCOMPARE(dmod.Db.QueryScalar("select KID from TUPDATE where TID=0"), QStringLiteral("90"));
    QCOMPARE(dmod.DilIndex, 2);
    QCOMPARE(dmod.KeyList.size(), 275);
    QCOMPARE(dmod.MsgList.value(183), QStringLiteral("No Internet connection"));
    // The lookup lists are filled after the language lists.
    QCOMPARE(dmod.Lookups.UserNames(), QStringList({dmod.MsgList.value(78)}));
    QCOMPARE(dmod.Lookups.CarBrands().size(), 105);
    QVERIFY(platform.messages.isEmpty());
    QVERIFY(network.errorReports.isEmpty());

    // A second start finds version 20 and asks nothing.
    TDMod again(platform, network);
    again.DataModuleCreate();
    QCOMPARE(network.countRequests, 1);
}

void TestDataModule::firstRunReport_data()
{
    QTest::addColumn<bool>("imageFolder");
    QTest::addColumn<bool>("serverReplies");
    QTest::addColumn<int>("reportsOverTwoStarts");
    QTest::addColumn<bool>("marker");
    // An answered report leaves the file Image/text.txt, and the second start sends nothing once
    // that exists. Without an answer there is no marker, so both starts report.
    QTest::newRow("server answers: once") << true << true << 1 << true;
    QTest::newRow("no server: tried again") << true << false << 2 << false;
    QTest::newRow("no Image folder: never") << false << true << 0 << false;
}

void TestDataModule::firstRunReport()
{
    QFETCH(bool, imageFolder);
    QFETCH(bool, serverReplies);
    QFETCH(int, reportsOverTwoStarts);
    QFETCH(bool, marker);
    TProgramFolder folder(true, imageFolder);
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    TRecordingNetwork network;
    network.replies = serverReplies;
    // Each pass builds a new module on the same folder and network, so only what lies on disk
    // carries over from the first start to the second.
    for (int start = 0; start < 2; ++start) {
        TDMod dmod(platform, network);
        dmod.DataModuleCreate();
    }
    QCOMPARE(network.firstRunReports.size(), reportsOverTwoStarts);
    const QFileInfo file(folder.Path() + "Image/text.txt");
    QCOMPARE(file.exists(), marker);
    if (marker)
        QCOMPARE(file.size(), 0);
    if (!network.firstRunReports.isEmpty())
        QVERIFY(network.firstRunReports.first().startsWith("'en','INT-WIN','"));
    QVERIFY(platform.messages.isEmpty());
}

void TestDataModule::firstRunReportQuotesItsValues()
{
    TProgramFolder folder;
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    platform.locale = QLocale(QLocale::French, QLocale::IvoryCoast);
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();
    QCOMPARE(network.firstRunReports.size(), 1);
    const QString payload = network.firstRunReports.first();
    QVERIFY2(payload.startsWith("'fr','INT-WIN','"), qPrintable(payload));
    QVERIFY(payload.endsWith('\''));
    // Inside the device id a quote is always doubled.
    QString id = payload.mid(16, payload.size() - 17);
    // The prefix 'fr','INT-WIN',' is 16 characters long and the closing quote is one more, hence
    // 16 and 17 in the cut. Removing all doubled quotes must leave none, since any left over would
    // end the SQL text early.
    QVERIFY2(!id.replace("''", "").contains('\''), qPrintable(payload));
}

void TestDataModule::languageFromSystem_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("tag");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << 4 << 1;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << 2 << 1;
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << 3 << 0;
    QTest::newRow("Turkish") << QLocale(QLocale::Turkish, QLocale::Turkey) << 1 << 0;
    // For a locale without texts the index itself becomes 2, English, and is stored that way.
    QTest::newRow("Norwegian has no texts") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << 2 << 1;
}

void TestDataModule::languageFromSystem()
{
    QFETCH(QLocale, locale);
    QFETCH(int, language);
    QFETCH(int, tag);
    TProgramFolder folder;
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    platform.locale = locale;
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();
    QCOMPARE(dmod.DilIndex, language);
    QCOMPARE(dmod.Tag, tag);
    // The choice is written back to the settings row, so a later start reads it from there and no
    // longer asks the system.
    QCOMPARE(dmod.Db.QueryScalar("Select D From ZAYARLAR WHERE ID=1"), QString::number(language));
}

void TestDataModule::storedLanguageIsKept()
{
    TProgramFolder folder;
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    // A French system would give language 4, so the 3 expected below can only come from the stored
    // value.
    platform.locale = QLocale(QLocale::French, QLocale::France);
    {
        // The block closes this connection before the module opens the same file, and the separate
        // name keeps the two connections apart.
        TDatabase db(QStringLiteral("prepare"));
        db.SetDatabaseFile(folder.Path() + "ADBY.GDB");
        // 259 is 256 + 3. The bits above the low byte must not disturb the language number.
        QCOMPARE(db.ExecuteSql("Update ZAYARLAR set D=259 where ID=1"), QStringLiteral("ok")); // low byte 3
    }
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();
    QCOMPARE(dmod.DilIndex, 3);
    QCOMPARE(dmod.Tag, 0);
    QCOMPARE(dmod.MsgList.size(), 201);
}

void TestDataModule::languageWithoutTextsFallsBackToEnglish()
{
    TProgramFolder folder;
    {
        TDatabase db(QStringLiteral("prepare15"));
        db.SetDatabaseFile(folder.Path() + "ADBY.GDB");
        QCOMPARE(db.ExecuteSql("Update ZAYARLAR set D=15 where ID=1"), QStringLiteral("ok"));
    }
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();
    // Unlike a system locale without texts, a stored 15 stays as the index; only the lists are
    // taken from English.
    QCOMPARE(dmod.DilIndex, 15);
    QCOMPARE(dmod.MsgList.value(183), QStringLiteral("No Internet connection"));
    QCOMPARE(dmod.TransList.value(0), QStringLiteral("Hire"));
}

void TestDataModule::missingDatabaseFile()
{
    TProgramFolder folder(false);
    // An empty script is enough, because the fake platform merely notes what it is asked to open.
    QFile script(folder.Path() + "install_vcredist_in_only.bat");
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.close();
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    platform.locale = QLocale(QLocale::German, QLocale::Germany);
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();

    QCOMPARE(platform.shellOpened, QStringList({folder.Path() + "install_vcredist_in_only.bat"}));
    // The message is English although the system locale is German.
    QCOMPARE(platform.messages, QStringList({"please complete the installation."}));
    QCOMPARE(network.errorReports, QStringList({"-1,-1,' Error'"}));
    // The program never makes the file itself, and still gets its texts.
    QVERIFY(!QFile::exists(folder.Path() + "ADBY.GDB"));
    QCOMPARE(dmod.DilIndex, 3);
    // The key list is as long as on a normal start, so these texts do not depend on the database
    // file.
    QCOMPARE(dmod.KeyList.size(), 275);
    // "x" is what QueryScalar gives when the query cannot run. Callers must tell it apart from a
    // real value.
    QCOMPARE(dmod.Db.QueryScalar("Select VERID From TVER where ID=1"), QStringLiteral("x"));
    // The upgrade read version 0 and still asked for the count.
    QCOMPARE(network.countRequests, 1);
}

void TestDataModule::installerOnlyFromTheProgramFolder()
{
    TProgramFolder folder(false);
    // A script of that name in the current folder is never started.
    QTemporaryDir elsewhere;
    QFile decoy(elsewhere.path() + "/install_vcredist_in_only.bat");
    QVERIFY(decoy.open(QIODevice::WriteOnly));
    decoy.close();
    // The current folder belongs to the whole process. It is put back before the checks, because a
    // failing check leaves the function at once and later tests would then run in a deleted
    // folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());
    TFakePlatform platform;
    platform.exeFolder = folder.Path();
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    dmod.DataModuleCreate();
    QDir::setCurrent(before);
    QVERIFY(platform.shellOpened.isEmpty());
    // The user is still told once that the installation is incomplete, even with no script to
    // start.
    QCOMPARE(platform.messages.size(), 1);
}

void TestDataModule::loginTimerStartsOneRound()
{
    // No program folder and no DataModuleCreate here: the timer is already wired up by the
    // constructor.
    TFakePlatform platform;
    TRecordingNetwork network;
    TDMod dmod(platform, network);
    int rounds = 0;
    dmod.StartSyncRound = [&] { ++rounds; };
    dmod.tLogin.setInterval(10);
    dmod.tLogin.start();
    // Runs the event loop until the value matches or the time is up; without the loop the timer
    // could not fire.
    QTRY_COMPARE(rounds, 1);
    // Five more intervals of 10 ms, in which a repeating timer would start further rounds.
    QTest::qWait(50);
    QCOMPARE(rounds, 1);
    QVERIFY(!dmod.tLogin.isActive());
}

// Unlike the other two tests, this one runs with the full application object instead of the one
// without a GUI.
QTEST_MAIN(TestDataModule)
#include "testDataModule.moc"
