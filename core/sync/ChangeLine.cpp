/*
 * Turns a download reply into a list of records, each with a verdict and a statement.
 * ParseChangeReply splits the text and gives the pieces in order to ParseChangeLine, which reads
 * the fixed header and passes the data on according to its kind. One TChangeBatchTable runs
 * through the whole batch, so the order matters: a record may refer to the table an earlier one
 * set.
 */
#include "ChangeLine.h"

#include "StatementCheck.h"
#include "SyncContext.h"
#include "SyncTables.h"

#include <QRegularExpression>

namespace {

// The data before and after its first ":"; without one, all of it is after.
std::pair<QString, QString> SplitAtColon(const QString &data)
{
    // Only the first colon divides, so colons within values survive: 15:NAME='a:b' gives 15 and
    // NAME='a:b'.
    const qsizetype colon = data.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {QString(), data};
    return {data.left(colon), data.mid(colon + 1)};
}

TChangeRecord Applied(qlonglong changeNo, const QString &statement)
{
    return {changeNo, TChangeVerdict::Apply, statement};
}

TChangeRecord Refused(qlonglong changeNo, const QString &text)
{
    return {changeNo, TChangeVerdict::Refused, text};
}

QString JoinLiterals(const QList<TSqlLiteral> &literals)
{
    QStringList texts;
    texts.reserve(literals.size());
    for (const TSqlLiteral &l : literals)
        texts << l.text;
    return texts.join(QLatin1Char(','));
}

// A statement that arrived as text.
TChangeRecord Checked(qlonglong changeNo, const QString &statement)
{
    if (IsPlainDataStatement(statement, IsSyncRegistryTable))
        return Applied(changeNo, statement);
    return Refused(changeNo, statement);
}

TChangeRecord Insert(qlonglong changeNo, const QString &data, const TChangeBatchTable &current)
{
    const QString head = QStringLiteral("INSERT INTO ") + current.Table + QStringLiteral(" (")
        + current.Columns + QStringLiteral(") VALUES (");
    const std::optional<QList<TSqlLiteral>> values = ReadLiteralList(data);
    // The column list is separated by commas, so ID,NAME,UID has two of them and calls for three
    // values.
    const qsizetype columns = current.Columns.count(QLatin1Char(',')) + 1;
    // The first column is the record's id.
    if (current.Table.isEmpty() || !values || values->size() != columns
        || !WholeNumber(values->first().text))
        return Refused(changeNo, head + data + QLatin1Char(')'));
    // Applied statements are written from the literals as parsed; the refused form above keeps the
    // raw data for the record.
    return Applied(changeNo, head + JoinLiterals(*values) + QLatin1Char(')'));
}

TChangeRecord Update(qlonglong changeNo, const QString &id, const QString &setList,
                     const TChangeBatchTable &current)
{
    const QString tail = QStringLiteral(" Where ID=") + id;
    const std::optional<QList<TSqlAssignment>> assignments = ReadAssignments(setList);
    // The id is joined into the Where clause as text, so it must be a whole number: anything more
    // could change which rows are updated.
    if (current.Table.isEmpty() || !WholeNumber(id) || !assignments)
        return Refused(changeNo, QStringLiteral("UPDATE ") + current.Table + QStringLiteral(" SET ")
                                     + setList + tail);
    QStringList items;
    for (const TSqlAssignment &a : *assignments)
        items << a.column + QLatin1Char('=') + a.value.text;
    return Applied(changeNo, QStringLiteral("UPDATE ") + current.Table + QStringLiteral(" SET ")
                                 + items.join(QLatin1Char(',')) + tail);
}

TChangeRecord PictureRow(qlonglong changeNo, const QString &values)
{
    static const QString head = QStringLiteral("INSERT INTO TRESIM (TID,KID,RESIM,UID) VALUES (");
    const std::optional<QList<TSqlLiteral>> literals = ReadLiteralList(values);
    if (!literals || literals->size() != 4)
        return Refused(changeNo, head + values + QLatin1Char(')'));
    return Applied(changeNo, head + JoinLiterals(*literals) + QLatin1Char(')'));
}

TChangeRecord Change(qlonglong changeNo, int kind, const QString &data, TChangeBatchTable &current)
{
    if (data.isEmpty())
        return {changeNo, TChangeVerdict::Dropped, {}};
    const auto [before, after] = SplitAtColon(data);
    switch (kind) {
    case 0:
        return Insert(changeNo, data, current);
    case 1:
        return Update(changeNo, before, after, current);
    case 2: {
        // The id comes first in the data but ends the statement: 12:DELETE FROM T becomes DELETE
        // FROM T Where ID=12.
        const QString statement = after + QStringLiteral(" Where ID=") + before;
        return WholeNumber(before) ? Checked(changeNo, statement) : Refused(changeNo, statement);
    }
    case 4:
        // Only what follows the colon is used, or all of the data when there is no colon.
        return PictureRow(changeNo, after);
    case 5: {
        const QString table = GeneralTableByCode(before);
        if (table.isEmpty())
            return {changeNo, TChangeVerdict::Dropped, {}};
        // Set before the check, so even a refused statement makes this the table for later records
        // that name none.
        current.Table = table;
        return Checked(changeNo, QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + after);
    }
    case 6:
        return Checked(changeNo, after);
    default:
        return Checked(changeNo, data);
    }
}

} // namespace

TChangeRecord ParseChangeLine(const QString &record, TChangeBatchTable &current)
{
    // The shortest header has six characters: the kind, two for the code, the spare one, a single
    // digit and the semicolon.
    if (record.size() < 6)
        return Refused(TChangeRecord::NoNumber, record);
    const QChar k = record.at(0);
    const int kind = (k >= QLatin1Char('0') && k <= QLatin1Char('6')) ? k.digitValue() : 3;
    const std::optional<qlonglong> code = WholeNumber(record.mid(1, 2));
    // A code that names no table leaves the previous one in place. This happens before the change
    // number is read, so a record refused for its number can still set the table for the next.
    if (const TSyncTable *table = code ? SyncTableByCode(int(*code)) : nullptr)
        current = {QString::fromLatin1(table->Name), QString::fromLatin1(table->Columns)};
    // The search starts after the spare character. In 101-42;7:NAME='x' the kind is 1, the code
    // 01, the change number 42 and the data 7:NAME='x', which updates the row with ID 7.
    const qsizetype semicolon = record.indexOf(QLatin1Char(';'), 4);
    const std::optional<qlonglong> changeNo =
        semicolon < 0 ? std::nullopt : WholeNumber(record.mid(4, semicolon - 4));
    if (!changeNo)
        return Refused(TChangeRecord::NoNumber, record);
    return Change(*changeNo, kind, record.mid(semicolon + 1), current);
}

QList<TChangeRecord> ParseChangeReply(const QString &reply)
{
    // A CR LF pair leaves an empty piece between its two characters; skipping empty pieces keeps
    // it from becoming a refused change.
    static const QRegularExpression separators(QStringLiteral("[\r\n]"));
    QList<TChangeRecord> records;
    TChangeBatchTable current;
    for (const QString &record : reply.split(separators, Qt::SkipEmptyParts))
        records << ParseChangeLine(record, current);
    return records;
}
