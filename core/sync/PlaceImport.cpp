#include "PlaceImport.h"

#include "DataChannel.h"
#include "Database.h"
#include "RequestLine.h"
#include "ServerRows.h"
#include "SqlText.h"

TPlaceImport::TPlaceImport(TSyncContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx)
{
    thlocal.OnRun = [this] {
        const std::optional<QString> reply = TDataChannel::Exchange(
            m_identity.Host, m_identity.Port, ConnectTimeoutMs, CountryListLine(m_identity), MaxReplyBytes);
        thlocal.RunOnMain([this, reply] { m_reply = reply.value_or(QString()); });
        return false;
    };
    thlocal.OnAfterExecute = [this] {
        const int inserted = WriteCountries(m_reply);
        m_reply.clear();
        if (Completed)
            Completed(inserted);
    };
}

QString TPlaceImport::CountryListLine(const TLineIdentity &id)
{
    return TRequestLine{OperationCode(TOperation::CountryListRequest), RequestTag10(), id.Fid, RequestTag10(),
                        QString(), id.Uid, id.Pass}
        .Text();
}

bool TPlaceImport::CountriesMissing()
{
    return IntegerOfText(m_ctx.Db.QueryScalar(QStringLiteral("select count(*) from XCOUNTRIES"))) == 0;
}

bool TPlaceImport::StartCountries()
{
    return StartCountries(TLineIdentity::Of(m_ctx));
}

bool TPlaceImport::StartCountries(const TLineIdentity &identity)
{
    if (thlocal.Running())
        return false;
    m_identity = identity;
    thlocal.Start();
    return true;
}

int TPlaceImport::WriteCountries(const QString &reply)
{
    const TServerTable &table = CountryRowTable();
    const QString insert = table.InsertStatement();
    int inserted = 0;
    for (const QString &record : reply.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        const std::optional<QVariantList> values = ServerRowValues(table, record.trimmed());
        if (values && m_ctx.Db.ExecuteSqlOpen(insert, *values) == SqlOk)
            ++inserted;
    }
    return inserted;
}
