#pragma once
#include "BuildSettings.h"
#include "Database.h"
#include "FakePlatform.h"
#include "SyncContext.h"
#include "SyncRound.h"

#include <QSignalSpy>

#include <QStringList>

// One device's sync state for a test: the fields that the data module holds
// in the program, bound into a sync context aimed at a local fake server.
// Message 183 and the other messages the sync code shows are filled, and
// toasts are recorded.
class TSyncTestSession
{
public:
    TSyncTestSession(TDatabase &db, quint16 port)
        : Ctx{Platform,       db,           MsgList,         SessionFID,
              SessionUID,     SessionPass,  RequestOp,       ServerHost,
              VersionCurrent, LastRequestTime, RecentRequests, FailedSyncSql,
              SessionEpoch, port, {}, {}}
    {
        for (int i = 0; i < 200; ++i)
            MsgList << QStringLiteral("message %1").arg(i);
        MsgList[33] = QStringLiteral("Error! Register has not been completed");
        MsgList[80] = QStringLiteral("An error has been explored in the process");
        MsgList[123] = QStringLiteral("Please wait...");
        MsgList[126] = QStringLiteral("Please Update New Version");
        MsgList[183] = QStringLiteral("No Internet connection");
        LastRequestTime = Platform.now.addSecs(-3600);
        Ctx.Toast = [this](const QString &text, int fadeMs) {
            Toasts << QStringLiteral("%1/%2").arg(text).arg(fadeMs);
        };
    }

    TFakePlatform Platform;
    QStringList MsgList;
    QString SessionFID = QStringLiteral("-1");
    QString SessionUID = QStringLiteral("0");
    QString SessionPass = QString::fromLatin1(BuildSettings::PlaceholderPassword);
    QString RequestOp = QStringLiteral("1");
    QString ServerHost = QStringLiteral("127.0.0.1");
    int VersionCurrent = -1;
    QDateTime LastRequestTime;
    QStringList RecentRequests;
    QStringList FailedSyncSql;
    quint64 SessionEpoch = 0;
    QStringList Toasts;
    TSyncContext Ctx;

    // The login identity reset (an account deletion): a new session.
    void ResetIdentity()
    {
        SessionFID = QStringLiteral("-1");
        SessionUID = QStringLiteral("0");
        SessionPass = QString::fromLatin1(BuildSettings::PlaceholderPassword);
        RequestOp = QStringLiteral("1");
        ++SessionEpoch;
    }

    // As after a login.
    void LogIn(const QString &fid, const QString &uid, const QString &pass)
    {
        SessionFID = fid;
        SessionUID = uid;
        SessionPass = pass;
    }
};

// Runs a synchronisation round to its end: the count, the download when the
// count started one, and the apply of what came.
inline bool RunRound(TSyncRound &round, int timeoutMs = 30000)
{
    QSignalSpy ended(&round, &TSyncRound::RoundEnded);
    round.ALLNetUpload();
    return ended.wait(timeoutMs);
}
