#include "SyncRound.h"

#include "DataChannel.h"
#include "Database.h"
#include "Platform.h"
#include "RequestLine.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

int MinuteOfDay(const QTime &t)
{
    return t.hour() * 60 + t.minute();
}

// Set before every change of a batch; setting it again replaces it.
const QString ChangeSavepoint = QStringLiteral("SYNC_CHANGE");

} // namespace

TSyncRound::TSyncRound(TSyncContext &ctx, QObject *parent)
    : QObject(parent)
    , LastAutoUploadTime(ctx.Platform.Now().time())
    , thNetSayi(QStringLiteral("netsay"))
    , thASelect(QStringLiteral("ASelect"))
    , m_ctx(ctx)
{
    thNetSayi.OnRun = [this] { return thNetSayiRun(); };
    thNetSayi.OnAfterExecute = [this] { thNetSayiAfterExecute(); };
    thASelect.OnRun = [this] { return thASelectRun(); };
    thASelect.OnAfterExecute = [this] { thASelectAfterExecute(); };
    m_slice.setSingleShot(true);
    m_slice.setInterval(0);
    connect(&m_slice, &QTimer::timeout, this, &TSyncRound::ApplySlice);
}

TSyncRound::~TSyncRound()
{
    // A batch cut off half-way is not kept: the next run fetches it again.
    if (m_inBatch)
        m_ctx.Db.RollbackTransaction();
}

TSyncRound::TBatchLimits TSyncRound::BatchLimits(qlonglong missing)
{
    const int factor = int(std::clamp<qlonglong>(missing / 10, 4, 25));
    return {factor, (factor / 2) * 5000, qsizetype(factor) * TDataChannel::DefaultReplyBytes};
}

void TSyncRound::ALLNetUpload()
{
    if (thASelect.Running() || m_applying)
        return;
    LastChangeNo = m_ctx.Db.QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"));
    m_batches.clear();
    if (thNetSayi.Running())
        return;
    m_countIdentity = TLineIdentity::Of(m_ctx);
    m_countAttempts = 0;
    thNetSayi.Start();
}

bool TSyncRound::AutoNetUploading()
{
    const QTime now = m_ctx.Platform.Now().time();
    // Unsigned 16 bits: after midnight the difference is a large number.
    const quint16 minutes = quint16(MinuteOfDay(now) - MinuteOfDay(LastAutoUploadTime));
    if (minutes <= AutoRoundMinutes)
        return false;
    LastAutoUploadTime = now;
    ALLNetUpload();
    return true;
}

bool TSyncRound::thNetSayiRun()
{
    const TLineIdentity &id = m_countIdentity;
    const QString line = TRequestLine{id.RequestOp, RequestTag2(), id.Fid, RequestTag2(),
                                      QString(), id.Uid, id.Pass}.Text();
    ++m_countAttempts;
    const std::optional<QString> reply =
        TDataChannel::Exchange(id.Host, id.Port, CountConnectTimeoutMs, line);
    if (reply && !reply->isEmpty()) {
        thNetSayi.RunOnMain([&] { ServerChangeCount = *reply; });
        return false;
    }
    // Empty replies are asked again, a few times; a failure keeps the count
    // of an earlier round.
    return reply && m_countAttempts < EmptyCountAttempts;
}

void TSyncRound::ForgetSession()
{
    if (m_applying)
        GiveUp();
    else
        m_batches.clear();
}

void TSyncRound::thNetSayiAfterExecute()
{
    // Counted for a session that is gone: nothing is fetched for it.
    if (!m_countIdentity.Current(m_ctx)) {
        emit RoundEnded();
        return;
    }
    if (!ServerChangeCount.isEmpty() && ServerChangeCount != LastChangeNo && !thASelect.Running())
        thASelect.Start();
    else
        emit RoundEnded();
}

bool TSyncRound::thASelectRun()
{
    QString s;
    QString count;
    TLineIdentity id;
    if (!thASelect.RunOnMain([&] {
            s = LastChangeNo;
            count = ServerChangeCount;
            id = TLineIdentity::Of(m_ctx);
        }))
        return false;
    // The identity the round was counted for is gone: its changes are not
    // fetched under another.
    if (id.Epoch != m_countIdentity.Epoch)
        return false;
    const qlonglong b = WholeNumber(count).value_or(0);
    const std::optional<qlonglong> c = WholeNumber(s);
    if (!c || b - *c <= 0)
        return false;
    const TBatchLimits limits = BatchLimits(b - *c);
    const QString line = TRequestLine{id.RequestOp, RequestTag5(), id.Fid, RequestTag5(),
                                      s, id.Uid, id.Pass}.Text();
    const std::optional<QString> reply = TDataChannel::Exchange(
        id.Host, id.Port, limits.connectTimeoutMs, line, limits.maxReplyBytes, DownloadReplyTimeoutMs);
    // A failed batch ends the download; what came before it is applied.
    if (!reply)
        return false;

    TBatch batch;
    batch.Highest = *c;
    QSet<qlonglong> seen;
    for (const TChangeRecord &record : ParseChangeReply(*reply)) {
        if (record.ChangeNo != TChangeRecord::NoNumber) {
            // Asked for the changes after c: one at or below it is applied
            // already, and one met twice is applied once.
            if (record.ChangeNo <= *c || seen.contains(record.ChangeNo))
                continue;
            seen.insert(record.ChangeNo);
            batch.Highest = std::max(batch.Highest, record.ChangeNo);
        }
        batch.Records << record;
    }
    const QString next = QString::number(batch.Highest);
    bool current = false;
    if (!thASelect.RunOnMain([&] {
            current = m_countIdentity.Current(m_ctx);
            if (!current)
                return;
            if (!batch.Records.isEmpty())
                m_batches << batch;
            LastChangeNo = next;
        }))
        return false;
    if (!current)
        return false;
    // On while the server is ahead and the batch brought something new.
    return batch.Highest > *c && batch.Highest < b;
}

void TSyncRound::thASelectAfterExecute()
{
    if (!m_countIdentity.Current(m_ctx)) {
        m_batches.clear();
        emit RoundEnded();
        return;
    }
    m_total = 0;
    for (const TBatch &batch : std::as_const(m_batches))
        m_total += batch.Records.size();
    m_applied = 0;
    m_batch = 0;
    m_record = 0;
    m_applying = true;
    // Every slice, the first too, runs from the event loop.
    m_slice.start();
}

void TSyncRound::ApplySlice()
{
    // The session changed between two slices: nothing more of it is
    // applied, and the open batch is rolled back.
    if (!m_countIdentity.Current(m_ctx))
        return GiveUp();
    QElapsedTimer slice;
    slice.start();
    while (m_batch < m_batches.size()) {
        const TBatch &batch = m_batches.at(m_batch);
        if (!m_inBatch && !BeginBatch())
            return GiveUp();
        while (m_record < batch.Records.size()) {
            // Another part of the program closed the connection meanwhile:
            // the transaction is gone, and with it the batch.
            if (!m_ctx.Db.InTransaction() || !ApplyChange(batch.Records.at(m_record)))
                return GiveUp();
            ++m_record;
            ++m_applied;
            if (slice.elapsed() >= ApplySliceMs) {
                ReportProgress();
                m_slice.start();
                return;
            }
        }
        if (!FinishBatch(batch))
            return GiveUp();
        ++m_batch;
        m_record = 0;
    }
    EndApply();
}

bool TSyncRound::BeginBatch()
{
    if (!m_ctx.Db.BeginTransaction())
        return false;
    m_inBatch = true;
    m_batchFailed.clear();
    m_batchFailedIndex.clear();
    return true;
}

bool TSyncRound::ApplyChange(const TChangeRecord &record)
{
    switch (record.Verdict) {
    case TChangeVerdict::Dropped:
        return true;
    case TChangeVerdict::Refused:
        Remember(record.Statement);
        return true;
    case TChangeVerdict::Apply:
        break;
    }
    const QString &statement = record.Statement;
    if (RememberedAsFailed(statement) || m_batchFailedIndex.contains(statement))
        return true;
    TDatabase &db = m_ctx.Db;
    if (!db.Savepoint(ChangeSavepoint))
        return false;
    if (db.ExecuteSqlOpen(statement) == SqlOk)
        return true;
    if (db.LastFailure() == TDbFailure::Database || !db.RollbackToSavepoint(ChangeSavepoint))
        return false;
    Remember(statement);
    return true;
}

bool TSyncRound::FinishBatch(const TBatch &batch)
{
    TDatabase &db = m_ctx.Db;
    // Never lower: the number only moves forward.
    if (db.ExecuteSqlOpen(QStringLiteral("UPDATE TUPDATE SET KID=? where TID=0 and (KID is null or KID<?)"),
                          {batch.Highest, batch.Highest})
        != SqlOk)
        return false;
    m_inBatch = false;
    if (!db.CommitTransaction())
        return false;
    for (const QString &statement : std::as_const(m_batchFailed)) {
        m_ctx.FailedSyncSql << statement;
        m_failedIndex.insert(statement);
    }
    m_batchFailed.clear();
    m_batchFailedIndex.clear();
    return true;
}

void TSyncRound::GiveUp()
{
    if (m_inBatch)
        m_ctx.Db.RollbackTransaction();
    m_inBatch = false;
    m_batchFailed.clear();
    m_batchFailedIndex.clear();
    EndApply();
}

void TSyncRound::EndApply()
{
    m_slice.stop();
    m_batches.clear();
    m_applying = false;
    m_applied = m_total;
    ReportProgress();
    emit RoundEnded();
}

void TSyncRound::ReportProgress()
{
    if (m_total > ProgressThreshold && m_ctx.ApplyProgress)
        m_ctx.ApplyProgress(m_applied, m_total);
}

bool TSyncRound::RememberedAsFailed(const QString &statement)
{
    if (m_failedIndex.size() != m_ctx.FailedSyncSql.size())
        m_failedIndex = QSet<QString>(m_ctx.FailedSyncSql.cbegin(), m_ctx.FailedSyncSql.cend());
    return m_failedIndex.contains(statement);
}

void TSyncRound::Remember(const QString &statement)
{
    if (RememberedAsFailed(statement) || m_batchFailedIndex.contains(statement))
        return;
    m_batchFailed << statement;
    m_batchFailedIndex.insert(statement);
}
