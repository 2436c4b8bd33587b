#include "ChangeLine.h"

#include "SyncContext.h"
#include "SyncTables.h"

#include <QRegularExpression>

namespace {

// The data before and after its first ":"; without one, all of it is after.
std::pair<QString, QString> SplitAtColon(const QString &data)
{
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {QString(), data};
    return {data.left(colon), data.mid(colon + 1)};
}

QString Statement(int kind, const QString &data, TChangeBatchTable &current)
{
    if (data.isEmpty())
        return {};
    const auto [before, after] = SplitAtColon(data);
    switch (kind) {
    case 0:
        // A record of no known table cannot be placed.
        if (current.Table.isEmpty())
            return {};
        return QStringLiteral("INSERT INTO ") + current.Table + QStringLiteral(" (") + current.Columns
            + QStringLiteral(") VALUES (") + data + QLatin1Char(')');
    case 1:
        if (current.Table.isEmpty())
            return {};
        return QStringLiteral("UPDATE ") + current.Table + QStringLiteral(" SET ") + after
            + QStringLiteral(" Where ID=") + before;
    case 2:
        return after + QStringLiteral(" Where ID=") + before;
    case 4:
        return QStringLiteral("INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (") + after + QLatin1Char(')');
    case 5: {
        const QString table = GeneralTableByCode(before);
        if (table.isEmpty())
            return {};
        current.Table = table;
        return QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + after;
    }
    case 6:
        return after;
    default:
        return data;
    }
}

} // namespace

std::optional<TChangeRecord> ParseChangeLine(const QString &record, TChangeBatchTable &current)
{
    if (record.size() < 6)
        return std::nullopt;
    const QChar k = record.at(0);
    const int kind = (k >= QLatin1Char('0') && k <= QLatin1Char('6')) ? k.digitValue() : 3;
    const std::optional<qlonglong> code = WholeNumber(record.mid(1, 2));
    if (const TSyncTable *table = code ? SyncTableByCode(int(*code)) : nullptr)
        current = {QString::fromLatin1(table->Name), QString::fromLatin1(table->Columns)};
    const qsizetype semicolon = record.indexOf(QLatin1Char(';'), 4);
    if (semicolon < 0)
        return std::nullopt;
    const std::optional<qlonglong> changeNo = WholeNumber(record.mid(4, semicolon - 4));
    if (!changeNo)
        return std::nullopt;
    return TChangeRecord{*changeNo, Statement(kind, record.mid(semicolon + 1), current)};
}

TChangeBatch ParseChangeReply(const QString &reply)
{
    static const QRegularExpression separators(QStringLiteral("[\r\n]"));
    TChangeBatch batch;
    TChangeBatchTable current;
    for (const QString &record : reply.split(separators, Qt::SkipEmptyParts)) {
        const std::optional<TChangeRecord> parsed = ParseChangeLine(record, current);
        if (!parsed) {
            batch.Complete = false;
            break;
        }
        batch.Records << *parsed;
    }
    return batch;
}
