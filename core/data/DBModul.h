#pragma once
#include "Database.h"
#include "LanguageLists.h"
#include "LookupCaches.h"

#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class TPlatform;
class TStartupNetwork;

// The data module: the local database, the login identity, the shared lists
// and the start-up sequence. One instance lives for the whole program run;
// the program hands it to the sync side and the main window, which hands it
// to the frames (TWindowServices::DMod).
class TDMod : public QObject
{
    Q_OBJECT
public:
    TDMod(TPlatform &platform, TStartupNetwork &network, QObject *parent = nullptr);
    ~TDMod() override;

    // The creation sequence: identity defaults, shared lists, server
    // discovery and first-run report, the database file, the language, the
    // schema upgrade, the language and lookup lists.
    void DataModuleCreate();
    void DataModuleDestroy();

    // The login identity's start values (company "-1", user "0", the
    // placeholder password of the build, operation "1"): at start-up, again
    // when the main window is created, and after the account deletion. Each
    // reset begins a new session (SessionEpoch).
    void ResetLoginIdentity();

    TPlatform &Platform() { return m_platform; }
    TStartupNetwork &Network() { return m_network; }
    TDatabase Db;

    // Login identity and session state.
    QString SessionFID;
    QString SessionUID;
    QString SessionPass;
    // The permission of the logged-in user (10 administrator) and the
    // e-mail of this device's login row.
    QString SessionYetki;
    QString SessionEmail;
    // Counts the resets of the login identity. Work sent to the server
    // under one session (a round, an upload) keeps its number; what comes
    // back under another is dropped, so that nothing of an identity that
    // is gone reaches the local database.
    quint64 SessionEpoch = 0;
    QString RequestOp;
    int VersionCurrent = -1;
    int ActiveTab = 0;
    bool RightToLeft = false;
    bool Online = true;
    bool NotificationsOn = false;
    QDateTime LastRequestTime;
    QString ServerHost;
    QString PlatformName;
    QString ClientVersion1;
    QString ClientVersion2;

    // The language number (1..22) and the lists filled for it; DilCode is
    // the two-letter code of a language chosen on the login page.
    int DilIndex = 0;
    QString DilCode;
    TLanguageLists Lang;
    QStringList &MsgList = Lang.MsgList;
    QStringList &TransList = Lang.TransList;
    QStringList &KeyList = Lang.KeyList;

    // Users, car brands and accounts, read once at start.
    TLookupCaches Lookups{Db, Lang.MsgList};

    // Shared lists of the request channel, the synchronisation and the
    // pictures.
    QStringList RecentRequests;
    QStringList FailedSyncSql;
    QStringList MissingPictures;

    // 1 when the language was taken from the system and is English or French:
    // the login frame then offers its language page first.
    int Tag = 0;

    // The data folder (program folder, trailing "/"), the database file and
    // the first-run marker in it.
    QString DataFolder() const;
    QString DatabaseFile() const;
    QString FirstRunFile() const;

    // Started by the main window after a successful login; fires once per
    // start and begins the first synchronisation round.
    QTimer tLogin;
    std::function<void()> StartSyncRound;
    // The settings saved a daily kilometre allowance: whoever keeps the
    // allowances for the run reads them again (the rentals' price).
    std::function<void()> KmPerDayChanged;


    static constexpr const char *InstallerScript = "install_vcredist_in_only.bat";
    static constexpr const char *InstallationMessage = "please complete the installation.";

private slots:
    void tLoginTimer();

private:
    void SetIdentityDefaults();
    void SendFirstRunReport();
    bool TestConnection();
    void ChooseLanguage();

    TPlatform &m_platform;
    TStartupNetwork &m_network;
};
