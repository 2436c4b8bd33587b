/*
 * Builds the search condition and its bind values from the same two column arrays, so that adding
 * a column changes the number of placeholders and of values together.
 */
#include "RecordSearch.h"

#include <QStringList>

namespace {

const char *const CustomerColumns[] = {"ADI", "CEP1", "TC", "EMAIL", "NOTU"};
const char *const CarColumns[] = {"MODEL", "PLAKA"};

} // namespace

QString CustomerOrCarMatches(const QString &customer, const QString &car)
{
    QStringList terms;
    for (const char *column : CustomerColumns)
        terms << QStringLiteral("UPPER(%1.%2) LIKE ?").arg(customer, QLatin1String(column));
    for (const char *column : CarColumns)
        terms << QStringLiteral("UPPER(%1.%2) LIKE ?").arg(car, QLatin1String(column));
    // The brackets keep the ORs together when the caller joins further conditions with AND.
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

QVariantList CustomerOrCarBinds(const QString &search)
{
    const QString pattern = QLatin1Char('%') + search.trimmed().toUpper() + QLatin1Char('%');
    QVariantList binds;
    for (qsizetype i = 0; i < std::size(CustomerColumns) + std::size(CarColumns); ++i)
        binds << pattern;
    return binds;
}
