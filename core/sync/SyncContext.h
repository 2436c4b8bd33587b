#pragma once
#include "BuildSettings.h"
#include "MessageNumbers.h"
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
    // Downloaded statements that failed locally (or were refused) in this run
    // of the program, compared exactly; one that comes again is skipped.
    QStringList &FailedSyncSql;
    // The session the identity above belongs to (TDMod::SessionEpoch).
    const quint64 &SessionEpoch;
    quint16 ServerPort = BuildSettings::SyncPort;
    // The toast of the main window (text, fade interval in ms).
    std::function<void(const QString &text, int fadeMs)> Toast;
    // The window's sign of a long apply: called between the slices of a
    // round that applies many changes, and once more with applied == total
    // when that round has ended (also when it was given up).
    std::function<void(qsizetype applied, qsizetype total)> ApplyProgress;

    // Message n; empty while the language lists are not filled.
    QString Message(int n) const { return MsgList.value(n); }
    // Message n as a toast (fade interval 250 ms); nothing while the lists are
    // empty.
    void ShowMessageToast(int n) const;
    // The no-connection toast.
    void ShowNoConnection() const { ShowMessageToast(Msg::NoConnection); }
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
    // The session the line was built in.
    quint64 Epoch = 0;

    static TLineIdentity Of(const TSyncContext &ctx);
    // False once the login identity has been reset since: what comes back
    // for this line belongs to a session that is gone.
    bool Current(const TSyncContext &ctx) const { return Epoch == ctx.SessionEpoch; }
};
