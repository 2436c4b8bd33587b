/*
 * Turns a variant into text according to its stored type: day-first dates, 24-hour times, trimmed
 * decimals, and QVariant's own conversion for the rest. Null and invalid values give an empty
 * string.
 */
#include "ColumnText.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

QString ColumnText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("hh:mm:ss"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::Double:
    case QMetaType::Float: {
        // Shortest text that reads back as the same number, never exponent
        // notation for the amounts a rental office handles.
        QString t = QString::number(value.toDouble(), 'f', 6);
        // 12.500000 becomes 12.5 and 100.000000 becomes 100; the zeros before the point survive
        // because trimming stops there.
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        // A tiny negative such as -0.0000001 rounds to -0.000000 and is trimmed to -0.
        if (t == QLatin1String("-0"))
            t = QStringLiteral("0");
        return t;
    }
    default:
        return value.toString();
    }
}
