/*
 * Builds request lines for the sync server and sends them one at a time, with a new connection for
 * each. The Net methods pass through ConDBGet, which holds back repeats and reports a missing
 * connection, while CountLine just builds its text. The list of recent requests, the time of the
 * last one and the current operation code live in the shared context, so one call affects later
 * ones. GetDBUserNet also writes its reply to the database.
 */
#include "RequestChannel.h"

#include "DataChannel.h"
#include "Database.h"
#include "Platform.h"
#include "RequestLine.h"
#include "StatementCheck.h"
#include "SyncTables.h"

#include <QRegularExpression>

namespace {

// The columns of a user row, in the order the server writes them.
const QString UserColumns = QStringLiteral("ID,ADI,EMAIL,YETKI,DURUM");

// Two levels of absence: no value means a literal of the wrong kind, while an empty QVariant is an
// accepted NULL.
std::optional<QVariant> IntegerValue(const TSqlLiteral &l)
{
    if (l.kind == TSqlLiteral::Null)
        return QVariant();
    if (const std::optional<qlonglong> n = l.Integer())
        return QVariant(*n);
    return std::nullopt;
}

std::optional<QVariant> TextValue(const TSqlLiteral &l)
{
    if (l.kind == TSqlLiteral::Null)
        return QVariant();
    if (l.kind == TSqlLiteral::Text)
        return QVariant(l.TextValue());
    return std::nullopt;
}

// One user row of the reply: five literals, an id of 0 or more, two texts
// and two small integers, as values to bind. Nothing for anything else.
std::optional<QVariantList> UserRow(const QString &row)
{
    const std::optional<QList<TSqlLiteral>> literals = ReadLiteralList(row);
    // The expected size follows from UserColumns: four commas plus one make five literals.
    if (!literals || literals->size() != UserColumns.count(QLatin1Char(',')) + 1)
        return std::nullopt;
    const std::optional<qlonglong> id = literals->at(0).Integer();
    // Negative ids belong to rows made on this device, which the delete in GetDBUserNet spares; a
    // server row with such an id would stay behind at the next refresh.
    if (!id || *id < 0)
        return std::nullopt;
    const std::optional<QVariant> values[] = {TextValue(literals->at(1)), TextValue(literals->at(2)),
                                              IntegerValue(literals->at(3)), IntegerValue(literals->at(4))};
    QVariantList binds{*id};
    for (const std::optional<QVariant> &v : values) {
        if (!v)
            return std::nullopt;
        binds << *v;
    }
    return binds;
}

} // namespace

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
    // The window counts from the latest recorded request, whichever line that was. With a window
    // of W seconds, line A sent at 0 and line B at W-1 hold A back until 2W-1. A line held back
    // returns an empty text with replied false.
    if (m_ctx.RecentRequests.contains(line, Qt::CaseInsensitive)
        && now <= m_ctx.LastRequestTime.addSecs(DuplicateWindowSeconds))
        return {};

    QString result;
    TDataChannel channel;
    std::optional<QString> reply;
    if (channel.Connect(m_ctx.ServerHost, m_ctx.ServerPort, ConnectTimeoutMs)) {
        // Recorded once connected, so a line that found no connection can be repeated at once,
        // while one whose write or read failed still counts as sent.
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
        // A failure looks like a server answer of "0"; replied is what tells them apart. An empty
        // line from the server counts as a reply.
        result = QStringLiteral("0");
    }
    channel.Close();
    // Past the limit the whole list goes, so even the line just sent may be repeated at once.
    if (m_ctx.RecentRequests.size() > RecentRequestsLimit)
        m_ctx.RecentRequests.clear();
    return result;
}

void TRequestChannel::ForgetRequest(const QString &line)
{
    // Ignores case as the test in ConDBGet does, otherwise an entry could survive here and still
    // hold the line back.
    m_ctx.RecentRequests.removeIf(
        [&line](const QString &sent) { return sent.compare(line, Qt::CaseInsensitive) == 0; });
}

QString TRequestChannel::GeneralLine(const QString &op, const QString &payload) const
{
    return TRequestLine{op, RequestTag10(), m_ctx.SessionFID, RequestTag10(),
                        payload, m_ctx.SessionUID, m_ctx.SessionPass}
        .Text();
}

QString TRequestChannel::NetGenel(const QString &op, const QString &payload, bool *replied)
{
    return TrimLine(ConDBGet(GeneralLine(op, payload), replied));
}

QString TRequestChannel::NetGenelUpdate(const QString &code, const QString &payload, bool *replied)
{
    // From the first general-table update on, the server expects the count,
    // download and delete lines under operation 5.
    m_ctx.RequestOp = QStringLiteral("5");
    // Code and payload share one field with nothing between them: code "12" and payload "ab"
    // travel as "12ab".
    const TRequestLine line{m_ctx.RequestOp, RequestTag9(), m_ctx.SessionFID, RequestTag9(),
                            code + payload, m_ctx.SessionUID, m_ctx.SessionPass};
    return TrimLine(ConDBGet(line.Text(), replied));
}

QString TRequestChannel::NetDelete(const QString &table, const QString &id)
{
    // The operation is whatever RequestOp holds now, which is "5" once NetGenelUpdate has run.
    const TRequestLine line{m_ctx.RequestOp, m_tables.SyncTableInfo(table), m_ctx.SessionFID,
                            RequestTag7(), id, m_ctx.SessionUID, m_ctx.SessionPass};
    return TrimLine(ConDBGet(line.Text()));
}

void TRequestChannel::GetDBUserNet(bool fresh)
{
    // Without this a second call inside the duplicate window gets an empty reply and leaves the
    // rows as they are. The line must be built exactly as NetGenel builds it, or nothing is
    // forgotten.
    if (fresh)
        ForgetRequest(GeneralLine(OperationCode(TOperation::UserListRequest), QString()));
    const QString reply = NetGenel(OperationCode(TOperation::UserListRequest), QString());
    if (reply.isEmpty() || reply == QLatin1String("0"))
        return;
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    // The whole reply must read as user rows before anything changes.
    QList<QVariantList> rows;
    // Splitting at CR and at LF makes an empty part out of each CR LF pair, which is skipped.
    for (const QString &row : reply.split(lineBreak, Qt::SkipEmptyParts)) {
        const std::optional<QVariantList> values = UserRow(row);
        if (!values)
            return;
        rows << *values;
    }
    // Rows with negative ids are this device's own and stay. The old rows
    // go and the new ones come in one transaction: all of them or none.
    TDatabase &db = m_ctx.Db;
    if (!db.BeginTransaction())
        return;
    // Covers ids from 0 up, the same range UserRow accepts, so the new rows cannot collide with
    // the negative ones that stay.
    bool written = db.ExecuteSqlOpen(QStringLiteral("Delete from TUSERS where ID > -1")) == SqlOk;
    const QString insert = QStringLiteral("INSERT INTO TUSERS (") + UserColumns
        + QStringLiteral(") VALUES (?,?,?,?,?)");
    // A failed delete skips the inserts, and the first failed insert ends the loop; both lead to
    // the rollback.
    for (qsizetype i = 0; written && i < rows.size(); ++i)
        written = db.ExecuteSqlOpen(insert, rows.at(i)) == SqlOk;
    if (written)
        db.CommitTransaction();
    else
        db.RollbackTransaction();
}

void TRequestChannel::ErrorReport(int code, const QString &text)
{
    QString quoted = text;
    // The text travels between single quotes, and a quote inside would end it early: A='x' is sent
    // as A=`x`.
    quoted.replace(QLatin1Char('\''), QLatin1Char('`'));
    NetGenel(OperationCode(TOperation::ErrorReport),
             m_ctx.SessionFID + QLatin1Char(',') + QString::number(code) + QStringLiteral(",'")
                 + quoted + QLatin1Char('\''));
}

QString TRequestChannel::CountLine(const QString &fid, const QString &uid, const QString &pass) const
{
    // The identity comes from the caller instead of the session, but the operation is still the
    // one in the context.
    return TRequestLine{m_ctx.RequestOp, RequestTag2(), fid, RequestTag2(), QString(), uid, pass}.Text();
}
