#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QString>
#include <QTime>

// A synchronisation round: the local change number, the server's change
// count, the missing changes downloaded in batches and applied in the order
// received on the main thread. Rounds do not overlap and are not queued.
class TSyncRound
{
public:
    static constexpr int CountConnectTimeoutMs = 1500;
    // Sends of the count request while the server answers with empty lines.
    static constexpr int EmptyCountAttempts = 3;
    static constexpr int AutoRoundMinutes = 60;

    explicit TSyncRound(TSyncContext &ctx);

    // Starts a round unless a download is running.
    void ALLNetUpload();
    // Starts a round when more than an hour has passed since the last
    // automatic one (minutes of the day, so a round is due after midnight).
    bool AutoNetUploading();
    // Applies one downloaded statement; "ok" or "x". A failing statement is
    // remembered and its change number stored all the same.
    QString SQLUploadOpen2(const QString &statement, const QString &changeNo);

    // How much one download may bring, by the number of missing changes.
    struct TBatchLimits
    {
        int factor;
        int connectTimeoutMs;
        qsizetype maxReplyBytes;
    };
    static TBatchLimits BatchLimits(qlonglong missing);

    QString LastChangeNo;
    QString ServerChangeCount;
    QTime LastAutoUploadTime;

    TWorker thNetSayi;
    TWorker thASelect;

private:
    bool thNetSayiRun();
    void thNetSayiAfterExecute();
    bool thASelectRun();
    void thASelectAfterExecute();
    void StoreChangeNo(const QString &changeNo);

    TSyncContext &m_ctx;
    // Copied when the count starts.
    TLineIdentity m_countIdentity;
    int m_countAttempts = 0;
};
