/*
 * Fills the local place tables from server replies, one level per run. Start copies level,
 * identity and request line into members, the worker exchanges that line, and AfterExecute on the
 * main thread writes the rows, emits Completed and takes up a waiting level. The worker reads the
 * members without a lock, so Start leaves them alone while a run is going on.
 */
#include "PlaceImport.h"

#include "DataChannel.h"
#include "Database.h"
#include "RequestLine.h"
#include "ServerRows.h"
#include "SqlText.h"

const TServerTable &TPlaceLevel::Table() const
{
    switch (Kind) {
    case States: return StateRowTable();
    case Cities: return CityRowTable();
    case Countries: break;
    }
    return CountryRowTable();
}

TPlaceImport::TPlaceImport(TSyncContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx)
{
    thlocal.OnRun = [this] {
        const std::optional<QString> reply = TDataChannel::Exchange(
            m_identity.Host, m_identity.Port, ConnectTimeoutMs, m_line, MaxReplyBytes);
        // The reply is captured by value and stored on the main thread. A failed exchange becomes
        // an empty text, from which WriteRows makes no rows.
        thlocal.RunOnMain([this, reply] { m_reply = reply.value_or(QString()); });
        return false;
    };
    thlocal.OnAfterExecute = [this] { AfterExecute(); };
}

QString TPlaceImport::RequestLineOf(const TPlaceLevel &level, const TLineIdentity &id)
{
    TOperation op = TOperation::CountryListRequest;
    QString payload;
    switch (level.Kind) {
    case TPlaceLevel::States:
        op = TOperation::StateListRequest;
        payload = QString::number(level.Country);
        break;
    case TPlaceLevel::Cities:
        op = TOperation::CityListRequest;
        // The state goes first, the reverse of the order in CitiesOf: country 90 and state 34 give
        // "34º90".
        payload = QString::number(level.State) + UpdateIdMark + QString::number(level.Country);
        break;
    case TPlaceLevel::Countries:
        break;
    }
    return TRequestLine{OperationCode(op), RequestTag10(), id.Fid, RequestTag10(), payload, id.Uid, id.Pass}.Text();
}

bool TPlaceImport::Missing(const TPlaceLevel &level)
{
    QString count;
    switch (level.Kind) {
    case TPlaceLevel::Countries:
        count = m_ctx.Db.QueryScalar(QStringLiteral("select count(*) from XCOUNTRIES"));
        break;
    case TPlaceLevel::States:
        count = m_ctx.Db.QueryScalar(QStringLiteral("select count(*) from XSTATES where COUNTRY_ID = ?"),
                                     {level.Country});
        break;
    case TPlaceLevel::Cities:
        count = m_ctx.Db.QueryScalar(
            QStringLiteral("select count(*) from XCITIES where COUNTRY_ID = ? and STATE_ID = ?"),
            {level.Country, level.State});
        break;
    }
    return IntegerOfText(count) == 0;
}

bool TPlaceImport::Start(const TPlaceLevel &level)
{
    return Start(level, TLineIdentity::Of(m_ctx));
}

bool TPlaceImport::Start(const TPlaceLevel &level, const TLineIdentity &identity)
{
    // A repeat of the running level is dropped and leaves an earlier wish in place; a different
    // level replaces it. With A running, asking for B and then C fetches C next.
    if (thlocal.Running()) {
        if (!(level == m_level))
            m_next = std::make_pair(level, identity);
        return false;
    }
    m_level = level;
    m_identity = identity;
    m_line = RequestLineOf(level, identity);
    m_reply.clear();
    thlocal.Start();
    return true;
}

bool TPlaceImport::StartIfMissing(const TPlaceLevel &level)
{
    return StartIfMissing(level, TLineIdentity::Of(m_ctx));
}

bool TPlaceImport::StartIfMissing(const TPlaceLevel &level, const TLineIdentity &identity)
{
    return Missing(level) && Start(level, identity);
}

void TPlaceImport::AfterExecute()
{
    // A copy, because a slot on Completed may start the next import, which overwrites m_level.
    const TPlaceLevel level = m_level;
    const int inserted = WriteRows(level, m_reply);
    m_reply.clear();
    emit Completed(level, inserted);
    // If such a slot has started a run, the wish stays in m_next until that run ends.
    if (m_next && !thlocal.Running()) {
        const auto [next, identity] = *m_next;
        // Emptied before the start, so that a wish stored from here on is not wiped.
        m_next.reset();
        StartIfMissing(next, identity);
    }
}

int TPlaceImport::WriteRows(const TPlaceLevel &level, const QString &reply)
{
    const TServerTable &table = level.Table();
    QList<QVariantList> rows;
    for (const QString &record : reply.split(QLatin1Char('\r'), Qt::SkipEmptyParts))
        if (const std::optional<QVariantList> values = ServerRowValues(table, record.trimmed()))
            rows << *values;
    if (rows.isEmpty())
        return 0;
    // One transaction for the whole list; a row the table refuses is undone
    // by the engine alone and the others go on. A failure of the database
    // itself leaves nothing.
    TDatabase &db = m_ctx.Db;
    if (!db.BeginTransaction())
        return 0;
    const QString insert = table.InsertStatement();
    int inserted = 0;
    for (const QVariantList &values : std::as_const(rows)) {
        // A refused row is passed over without being counted: five rows with two refused return 3.
        if (db.ExecuteSqlOpen(insert, values) == SqlOk)
            ++inserted;
        else if (db.LastFailure() == TDbFailure::Database)
            break;
    }
    // Reached after the break as well, so the failure is tested again before the commit; a failed
    // commit also returns 0, whatever was counted.
    if (db.LastFailure() == TDbFailure::Database || !db.CommitTransaction()) {
        db.RollbackTransaction();
        return 0;
    }
    return inserted;
}
