#pragma once
#include "BuildSettings.h"
#include "RecordId.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TDatabase;
class TPlatform;

// The data module's state that the sync code reads and writes, held by
// reference: the program binds it to the data module, a test to a session
// of its own (two of them make two devices in one process). Main thread
// only; workers copy what they need through their run-on-main call.
struct TSyncContext
{
    TPlatform &Platform;
    TDatabase &Db;
    const QStringList &MsgList;
    QString &SessionFID;
    QString &SessionUID;
    QString &SessionPass;
    QString &RequestOp;
    QString &ServerHost;
    int &VersionCurrent;
    QDateTime &LastRequestTime;
    QStringList &RecentRequests;
    QStringList &DownloadedSql;
    QStringList &DownloadedChangeNos;
    QStringList &FailedSyncSql;
    quint16 ServerPort = BuildSettings::SyncPort;
    // The toast of the main window (text, fade interval in ms).
    std::function<void(const QString &text, int fadeMs)> Toast;

    // Message n; empty while the language lists are not filled.
    QString Message(int n) const { return MsgList.value(n); }
    // Toast 183 ("No Internet connection"); nothing while the lists are empty.
    void ShowNoConnection() const;
};

// What a worker needs to build its line, copied on the main thread.
struct TLineIdentity
{
    QString Host;
    quint16 Port = 0;
    QString RequestOp;
    QString Fid;
    QString Uid;
    QString Pass;

    static TLineIdentity Of(const TSyncContext &ctx);
};
