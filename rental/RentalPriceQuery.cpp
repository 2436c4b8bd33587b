/*
 * Fetches the amounts the price rules need, one value per statement, and converts the text that
 * comes back into numbers. TKmPerDay sits on top of the query class and keeps the allowances in
 * memory, so that repeated computations need no further statement for a non-zero entry.
 */
#include "RentalPriceQuery.h"

#include "Database.h"
#include "SqlText.h"

namespace {

// The settings are the single row of ZAYARLAR.
const QString SettingsValue = QStringLiteral("SELECT %1 FROM ZAYARLAR WHERE ID=1");

} // namespace

std::optional<TMoney> TRentalPriceQuery::CarDailyPrice(int carId, TPriceTier tier)
{
    if (carId <= 0)
        return std::nullopt;
    const QString text = m_db.QueryScalar(
        QStringLiteral("SELECT %1 FROM ARABA WHERE ID=?").arg(PriceTierColumn(tier)), {carId});
    return TMoney::FromText(text);
}

std::optional<qint64> TRentalPriceQuery::CarKm(int carId)
{
    if (carId <= 0)
        return std::nullopt;
    const QString text = m_db.QueryScalar(QStringLiteral("SELECT KM FROM ARABA WHERE ID=?"), {carId});
    bool ok = false;
    const qint64 km = text.toLongLong(&ok);
    // An empty text fails the conversion, which keeps an unknown odometer apart from a reading of
    // 0.
    return ok ? std::optional<qint64>(km) : std::nullopt;
}

int TRentalPriceQuery::KmPerDay(int bracket)
{
    return IntegerOfText(m_db.QueryScalar(SettingsValue.arg(KmBracketColumn(bracket))));
}

TMoney TRentalPriceQuery::PricePerExcessKm()
{
    return TMoney::OfText(m_db.QueryScalar(SettingsValue.arg(QStringLiteral("KMT"))));
}

TMoney TRentalPriceQuery::ExtraPrice(TRentalExtra extra)
{
    return TMoney::OfText(m_db.QueryScalar(SettingsValue.arg(ExtraSettingsColumn(extra))));
}

int TKmPerDay::PerDay(TRentalPriceQuery &query, int bracket)
{
    const int at = qBound(0, bracket, KmBracketCount - 1);
    // 0 doubles as the mark for "not read yet", which is why Forget only has to fill the array
    // with zeros.
    if (m_perDay[at] == 0)
        m_perDay[at] = query.KmPerDay(at);
    return m_perDay[at];
}

TKmPerDay &ProgramKmPerDay()
{
    static TKmPerDay perDay;
    return perDay;
}
