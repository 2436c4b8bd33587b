#include "SyncRound.h"

#include "ChangeLine.h"
#include "DataChannel.h"
#include "Database.h"
#include "Platform.h"
#include "RequestLine.h"

#include <algorithm>

namespace {

int MinuteOfDay(const QTime &t)
{
    return t.hour() * 60 + t.minute();
}

} // namespace

TSyncRound::TSyncRound(TSyncContext &ctx)
    : LastAutoUploadTime(ctx.Platform.Now().time())
    , thNetSayi(QStringLiteral("netsay"))
    , thASelect(QStringLiteral("ASelect"))
    , m_ctx(ctx)
{
    thNetSayi.OnRun = [this] { return thNetSayiRun(); };
    thNetSayi.OnAfterExecute = [this] { thNetSayiAfterExecute(); };
    thASelect.OnRun = [this] { return thASelectRun(); };
    thASelect.OnAfterExecute = [this] { thASelectAfterExecute(); };
}

TSyncRound::TBatchLimits TSyncRound::BatchLimits(qlonglong missing)
{
    const int factor = int(std::clamp<qlonglong>(missing / 10, 4, 25));
    return {factor, (factor / 2) * 5000, qsizetype(factor) * TDataChannel::DefaultReplyBytes};
}

void TSyncRound::ALLNetUpload()
{
    if (thASelect.Running())
        return;
    LastChangeNo = m_ctx.Db.QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"));
    m_ctx.DownloadedSql.clear();
    m_ctx.DownloadedChangeNos.clear();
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

void TSyncRound::thNetSayiAfterExecute()
{
    if (!ServerChangeCount.isEmpty() && ServerChangeCount != LastChangeNo)
        thASelect.Start();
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
    const qlonglong b = WholeNumber(count).value_or(0);
    const std::optional<qlonglong> c = WholeNumber(s);
    if (!c || b - *c <= 0)
        return false;
    const TBatchLimits limits = BatchLimits(b - *c);
    const QString line = TRequestLine{id.RequestOp, RequestTag5(), id.Fid, RequestTag5(),
                                      s, id.Uid, id.Pass}.Text();
    const std::optional<QString> reply = TDataChannel::Exchange(
        id.Host, id.Port, limits.connectTimeoutMs, line, limits.maxReplyBytes);
    const TChangeBatch batch = reply ? ParseChangeReply(*reply) : TChangeBatch{{}, false};
    QStringList statements;
    QStringList changeNos;
    qlonglong last = *c;
    for (const TChangeRecord &record : batch.Records) {
        if (!record.Statement.isEmpty()) {
            statements << record.Statement;
            changeNos << QString::number(record.ChangeNo);
        }
        // A dropped change is passed over too, so that it cannot hold up
        // every later round.
        last = record.ChangeNo;
    }
    const QString next = QString::number(last);
    if (!thASelect.RunOnMain([&] {
            m_ctx.DownloadedSql << statements;
            m_ctx.DownloadedChangeNos << changeNos;
            LastChangeNo = next;
        }))
        return false;
    return batch.Complete && last != *c && last != b;
}

void TSyncRound::thASelectAfterExecute()
{
    const QStringList statements = m_ctx.DownloadedSql;
    const QStringList changeNos = m_ctx.DownloadedChangeNos;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const QString &statement = statements.at(i);
        if (statement.isEmpty() || m_ctx.FailedSyncSql.contains(statement, Qt::CaseInsensitive))
            continue;
        if (SQLUploadOpen2(statement, changeNos.value(i)) == SqlOk)
            StoreChangeNo(changeNos.value(i));
    }
    m_ctx.DownloadedSql.clear();
    m_ctx.DownloadedChangeNos.clear();
}

QString TSyncRound::SQLUploadOpen2(const QString &statement, const QString &changeNo)
{
    const QString text = TrimLine(statement);
    if (text.isEmpty())
        return SqlFailed;
    if (m_ctx.Db.ExecuteSqlOpen(text) == SqlOk)
        return SqlOk;
    m_ctx.FailedSyncSql << statement;
    StoreChangeNo(changeNo);
    return SqlFailed;
}

void TSyncRound::StoreChangeNo(const QString &changeNo)
{
    if (const std::optional<qlonglong> n = WholeNumber(changeNo))
        m_ctx.Db.ExecuteSqlOpen(QStringLiteral("UPDATE TUPDATE SET KID=? where TID=0"), {*n});
}
