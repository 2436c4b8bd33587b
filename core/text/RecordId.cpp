/*
 * Reads id texts strictly, testing each character before any conversion.
 */
#include "RecordId.h"

std::optional<qlonglong> WholeNumber(const QString &text)
{
    // Eighteen digits always fit 64 bits, so the conversion cannot overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return text.toLongLong();
}

bool IdAboveZero(const QString &id)
{
    const std::optional<qlonglong> n = WholeNumber(id);
    return n && *n > 0;
}
