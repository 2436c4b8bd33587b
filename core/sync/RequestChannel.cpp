#include "RequestChannel.h"

#include "DataChannel.h"
#include "Database.h"
#include "Platform.h"
#include "RequestLine.h"
#include "SyncTables.h"

#include <QRegularExpression>

TRequestChannel::TRequestChannel(TSyncContext &ctx, TSyncTables &tables)
    : m_ctx(ctx)
    , m_tables(tables)
    , m_replyTimeoutMs(TDataChannel::DefaultReplyTimeoutMs)
{
}

QString TRequestChannel::ConDBGet(const QString &line, bool *replied)
{
    if (replied)
        *replied = false;
    const QDateTime now = m_ctx.Platform.Now();
    if (m_ctx.RecentRequests.contains(line, Qt::CaseInsensitive)
        && now <= m_ctx.LastRequestTime.addSecs(DuplicateWindowSeconds))
        return {};

    QString result;
    TDataChannel channel;
    std::optional<QString> reply;
    if (channel.Connect(m_ctx.ServerHost, m_ctx.ServerPort, ConnectTimeoutMs)) {
        m_ctx.RecentRequests.append(line);
        m_ctx.LastRequestTime = now;
        if (channel.WriteLine(line))
            reply = channel.ReadLine(TDataChannel::DefaultReplyBytes, m_replyTimeoutMs);
    }
    if (reply) {
        result = *reply;
        if (replied)
            *replied = true;
    } else {
        m_ctx.ShowNoConnection();
        result = QStringLiteral("0");
    }
    channel.Close();
    if (m_ctx.RecentRequests.size() > RecentRequestsLimit)
        m_ctx.RecentRequests.clear();
    return result;
}

void TRequestChannel::ForgetRequest(const QString &line)
{
    m_ctx.RecentRequests.removeIf(
        [&line](const QString &sent) { return sent.compare(line, Qt::CaseInsensitive) == 0; });
}

QString TRequestChannel::NetGenel(const QString &op, const QString &payload, bool *replied)
{
    const TRequestLine line{op, RequestTag10(), m_ctx.SessionFID, RequestTag10(),
                            payload, m_ctx.SessionUID, m_ctx.SessionPass};
    return TrimLine(ConDBGet(line.Text(), replied));
}

QString TRequestChannel::NetGenelUpdate(const QString &code, const QString &payload)
{
    // From the first general-table update on, the server expects the count,
    // download and delete lines under operation 5.
    m_ctx.RequestOp = QStringLiteral("5");
    const TRequestLine line{m_ctx.RequestOp, RequestTag9(), m_ctx.SessionFID, RequestTag9(),
                            code + payload, m_ctx.SessionUID, m_ctx.SessionPass};
    return TrimLine(ConDBGet(line.Text()));
}

QString TRequestChannel::NetDelete(const QString &table, const QString &id)
{
    const TRequestLine line{m_ctx.RequestOp, m_tables.SyncTableInfo(table), m_ctx.SessionFID,
                            RequestTag7(), id, m_ctx.SessionUID, m_ctx.SessionPass};
    return TrimLine(ConDBGet(line.Text()));
}

void TRequestChannel::GetDBUserNet()
{
    const QString reply = NetGenel(OperationCode(TOperation::UserListRequest), QString());
    if (reply.isEmpty() || reply == QLatin1String("0"))
        return;
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    const QStringList rows = reply.split(lineBreak, Qt::SkipEmptyParts);
    // Rows with negative ids are this device's own and stay.
    m_ctx.Db.ExecuteSqlOpen(QStringLiteral("Delete from TUSERS where ID > -1"));
    for (const QString &row : rows)
        m_ctx.Db.ExecuteSqlOpen(QStringLiteral("INSERT INTO TUSERS (ID,ADI,EMAIL,YETKI,DURUM) VALUES (")
                                + row + QLatin1Char(')'));
}

void TRequestChannel::ErrorReport(int code, const QString &text)
{
    NetGenel(OperationCode(TOperation::ErrorReport),
             m_ctx.SessionFID + QLatin1Char(',') + QString::number(code) + QStringLiteral(",'")
                 + text + QLatin1Char('\''));
}

QString TRequestChannel::CountLine(const QString &fid, const QString &uid, const QString &pass) const
{
    return TRequestLine{m_ctx.RequestOp, RequestTag2(), fid, RequestTag2(), QString(), uid, pass}.Text();
}
