/*
 * Prepares the session and the local database at program start. DataModuleCreate sets the
 * defaults, starts the network side, connects, settles the language, upgrades the schema, fills
 * the lists and disconnects again. The order matters, because the language is read from the
 * database and the lists are filled in that language. Apart from this, a one-shot timer starts the
 * sync round through a callback.
 */
#include "DBModul.h"

#include "BuildSettings.h"
#include "DeviceInfo.h"
#include "Platform.h"
#include "SchemaUpgrade.h"
#include "SqlText.h"
#include "StartupNetwork.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TDMod::TDMod(TPlatform &platform, TStartupNetwork &network, QObject *parent)
    : QObject(parent)
    , m_platform(platform)
    , m_network(network)
{
    tLogin.setInterval(3000);
    tLogin.setSingleShot(true);
    connect(&tLogin, &QTimer::timeout, this, &TDMod::tLoginTimer);
}

TDMod::~TDMod()
{
    // DataModuleCreate has already disconnected at its end, so Disconnect must tolerate a
    // connection that is closed.
    DataModuleDestroy();
}

QString TDMod::DataFolder() const
{
    return m_platform.ExeFolder();
}

QString TDMod::DatabaseFile() const
{
    // The name is appended without a separator, so the folder from ExeFolder has to end with one;
    // the other paths built on DataFolder rely on this too.
    return DataFolder() + QStringLiteral("ADBY.GDB");
}

QString TDMod::FirstRunFile() const
{
    return DataFolder() + QStringLiteral("Image/text.txt");
}

void TDMod::ResetLoginIdentity()
{
    SessionFID = QStringLiteral("-1");
    SessionUID = QStringLiteral("0");
    SessionPass = QString::fromLatin1(BuildSettings::PlaceholderPassword);
    RequestOp = QStringLiteral("1");
    // The number grows with each reset, so a copy of it taken earlier no longer matches and shows
    // that the identity has changed since.
    ++SessionEpoch;
}

void TDMod::SetIdentityDefaults()
{
    ActiveTab = 0;
    ResetLoginIdentity();
    VersionCurrent = -1;
    LastRequestTime = m_platform.Now();
    RightToLeft = false;
    Online = true;
    NotificationsOn = false;
    PlatformName = QStringLiteral("WIN");
    ClientVersion1 = QStringLiteral("4");
    ClientVersion2 = QStringLiteral("4");
    ServerHost = QString::fromLatin1(BuildSettings::DefaultServerHost);
}

void TDMod::SendFirstRunReport()
{
    // Once per installation: the marker is written only after the server
    // answered, so a failed attempt is repeated at the next start.
    if (QFileInfo::exists(FirstRunFile()) || !QDir(DataFolder() + QStringLiteral("Image")).exists())
        return;
    // Quotes inside are doubled, so that a country name such as
    // "Côte d'Ivoire" cannot end a value early.
    const QString payload = SqlQuoted(GetUILanguageCode(m_platform)) + QLatin1Char(',')
        + SqlQuoted(QStringLiteral("INT-WIN")) + QLatin1Char(',') + SqlQuoted(GetDeviceId(m_platform));
    if (m_network.SendFirstRunReport(payload)) {
        // Only the marker's existence is tested, so opening it for writing and closing it again is
        // enough; it stays empty.
        QFile marker(FirstRunFile());
        if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
            marker.close();
    }
}

bool TDMod::TestConnection()
{
    // Credentials and file name have to be set before Connect uses them.
    Db.SetCredentials(QStringLiteral("sysdba"), QString::fromUtf8(BuildSettings::DbAdminPassword));
    Db.SetDatabaseFile(DatabaseFile());
    // The program never creates its database file; it comes with the
    // installation.
    if (QFileInfo::exists(DatabaseFile()) && Db.Connect())
        return true;
    // A missing file and a failed connection both end here: the installer script is opened if
    // present, the error is reported to the server, and the user gets a message.
    const QString installer = DataFolder() + QString::fromLatin1(InstallerScript);
    if (QFileInfo::exists(installer))
        m_platform.ShellOpen(installer);
    m_network.SendErrorReport(SessionFID + QStringLiteral(",-1,' Error'"));
    m_platform.ShowMessage(QString::fromLatin1(InstallationMessage));
    return false;
}

void TDMod::ChooseLanguage()
{
    // Only the low byte counts: a stored 258 is read as 2, while 256 becomes 0 and is treated as
    // no choice made.
    DilIndex = IntegerOfText(Db.QueryScalar(QStringLiteral("Select D From ZAYARLAR WHERE ID=1"))) & 0xFF;
    // A stored language wins over the device's, and Tag is then left as it was.
    if (DilIndex != 0)
        return;
    DilIndex = LanguageIndexFromCode(m_platform);
    if (DilIndex == 2 || DilIndex == 4)
        Tag = 1;
    // Storing the detected index makes the next start find it above and skip the detection, unless
    // it is 0.
    Db.ExecuteSql(QStringLiteral("Update ZAYARLAR set D=? where ID=1"), {DilIndex});
}

void TDMod::DataModuleCreate()
{
    SetIdentityDefaults();
    RecentRequests.clear();
    MissingPictures.clear();
    FailedSyncSql.clear();

    m_network.StartDiscovery();
    SendFirstRunReport();

    TestConnection();
    NotificationsOn = false;

    ChooseLanguage();
    // The upgrade gets the stored VERID and a function for asking the server for a count, so it
    // needs no knowledge of the network object.
    UpgradeSchema(Db, IntegerOfText(Db.QueryScalar(QStringLiteral("Select VERID From TVER where ID=1"))),
                  [this](const QString &fid, const QString &uid, const QString &pass) {
                      return m_network.RequestServerCount(fid, uid, pass);
                  });

    // If no language was found, index 2 serves for this run only; it is not written to ZAYARLAR,
    // so detection is tried again at the next start.
    if (DilIndex == 0)
        DilIndex = 2;
    FillLanguageLists(DilIndex, Lang);

    // The user list starts with a message, so the language lists come first.
    Lookups.LoadAll();

    Db.Disconnect();
}

void TDMod::DataModuleDestroy()
{
    Db.Disconnect();
}

void TDMod::tLoginTimer()
{
    tLogin.stop();
    // The callback is optional; while none is set, the timer runs out without effect.
    if (StartSyncRound)
        StartSyncRound();
}
