#include "ColumnText.h"

#include "SqlText.h"

QString ColumnText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return DateText(value.toDate());
    case QMetaType::QTime:
        return TimeText(value.toTime());
    case QMetaType::QDateTime:
        return DateTimeText(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float: {
        // Shortest text that reads back as the same number, never exponent
        // notation for the amounts a rental office handles.
        QString t = QString::number(value.toDouble(), 'f', 6);
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        if (t == QLatin1String("-0"))
            t = QStringLiteral("0");
        return t;
    }
    default:
        return value.toString();
    }
}
