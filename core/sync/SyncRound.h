#pragma once
#include "ChangeLine.h"
#include "SyncContext.h"
#include "Worker.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTime>
#include <QTimer>

// A synchronisation round: the local change number, the server's change
// count, the missing changes downloaded in batches, then applied in the
// order received on the main thread. Rounds do not overlap and are not
// queued.
//
// Each downloaded batch is applied in one transaction, each change under a
// savepoint of its own:
// - a change that fails for a reason of its own (a constraint, a duplicate
//   key from the echo of this device's own insert, syntax), and a change the
//   checks refused, is rolled back to its savepoint and remembered in
//   FailedSyncSql; the batch goes on;
// - a failure of the database itself (connection lost, file gone, I/O
//   error, disk full) rolls the whole batch back: nothing of it is stored or
//   remembered, the round ends, and the next round fetches the same changes
//   again.
// The batch's highest change number is written in the same transaction, so
// that the stored number is exactly the applied work; it never goes back,
// and a change numbered at or below it (or met twice in a batch) is never
// applied again.
//
// The apply runs in slices with the event loop turning between them, so that
// the window stays responsive while a new device catches up; a round of
// more than ProgressThreshold changes reports its progress (ApplyProgress).
class TSyncRound : public QObject
{
    Q_OBJECT
public:
    static constexpr int CountConnectTimeoutMs = 1500;
    // Sends of the count request while the server answers with empty lines.
    static constexpr int EmptyCountAttempts = 3;
    static constexpr int AutoRoundMinutes = 60;
    // How long a download reply may take once asked: up to 25 times the
    // length of an ordinary reply.
    static constexpr int DownloadReplyTimeoutMs = 120000;
    // The apply gives the event loop a turn after this much work.
    static constexpr int ApplySliceMs = 25;
    // Rounds with more changes than this show their progress in the window.
    static constexpr int ProgressThreshold = 300;

    explicit TSyncRound(TSyncContext &ctx, QObject *parent = nullptr);
    ~TSyncRound() override;

    // Starts a round unless one is downloading or applying.
    void ALLNetUpload();
    // Starts a round when more than an hour has passed since the last
    // automatic one (minutes of the day, so a round is due after midnight).
    bool AutoNetUploading();
    // True while downloaded changes are being applied.
    bool Applying() const { return m_applying; }
    // The login identity was reset (the account deletion), so the round in
    // flight belongs to a session that is gone: a batch being applied is
    // rolled back now, before the caller clears the database, and batches
    // not applied yet are dropped. What the workers bring later is dropped
    // when it comes, since its session is no longer the current one.
    void ForgetSession();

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

signals:
    // The round is over: nothing to fetch, the count or the download failed,
    // or the downloaded changes are applied (or given up after a failure of
    // the database).
    void RoundEnded();

private:
    // One download reply, in the order received.
    struct TBatch
    {
        QList<TChangeRecord> Records;
        // The highest change number the batch brought (the stored number
        // when it is downloaded if it brought none).
        qlonglong Highest = 0;
    };

    bool thNetSayiRun();
    void thNetSayiAfterExecute();
    bool thASelectRun();
    void thASelectAfterExecute();

    void ApplySlice();
    // False on a failure of the database.
    bool BeginBatch();
    bool ApplyChange(const TChangeRecord &record);
    bool FinishBatch(const TBatch &batch);
    void GiveUp();
    void EndApply();
    void ReportProgress();
    bool RememberedAsFailed(const QString &statement);
    void Remember(const QString &statement);

    TSyncContext &m_ctx;
    // Copied when the count starts.
    TLineIdentity m_countIdentity;
    int m_countAttempts = 0;

    // Downloaded batches (main thread) and the apply's position in them.
    QList<TBatch> m_batches;
    qsizetype m_batch = 0;
    qsizetype m_record = 0;
    bool m_inBatch = false;
    bool m_applying = false;
    qsizetype m_applied = 0;
    qsizetype m_total = 0;
    // Failed changes of the batch being applied: remembered once it commits.
    QStringList m_batchFailed;
    QSet<QString> m_batchFailedIndex;
    // FailedSyncSql as a set, for the exact lookup of every change.
    QSet<QString> m_failedIndex;
    QTimer m_slice;
};
