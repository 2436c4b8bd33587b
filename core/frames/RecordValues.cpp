/*
 * Turns the controls of a record frame into the text of an insert's VALUES list or an update's SET
 * list. Each factory below pairs a column name with closures that make the literal and, except for
 * constant columns, ask the control whether it changed. Nothing is read until a list is built, so
 * the text reflects the controls at that moment. The closures hold plain pointers, so the controls
 * must outlive the column list.
 */
#include "RecordValues.h"

#include "InterposerObject.h"
#include "SqlText.h"

#include <QStringList>

#include <algorithm>

std::optional<QString> RecordValuesText(const QString &fieldList, const TRecordColumns &columns)
{
    const QStringList names = fieldList.split(QLatin1Char(','));
    QStringList values;
    // Skips the first and the last name: of "ID,NAME,KM,UID" it visits NAME and KM. With two names
    // or fewer the result is an empty string, which is not the same as nullopt.
    for (qsizetype i = 1; i + 1 < names.size(); ++i) {
        // Case is ignored but blanks are not trimmed, so a name with a blank after its comma finds
        // no column. Of two columns with the same name the first wins.
        const auto column = std::find_if(columns.cbegin(), columns.cend(), [&](const TRecordColumn &c) {
            return c.Name.compare(names.at(i), Qt::CaseInsensitive) == 0;
        });
        if (column == columns.cend())
            return std::nullopt;
        const std::function<QString()> &literal = column->InsertLiteral ? column->InsertLiteral : column->Literal;
        if (!literal)
            return std::nullopt;
        values << literal();
    }
    return values.join(QLatin1Char(','));
}

QString ChangedAssignmentsText(const TRecordColumns &columns)
{
    QString text;
    // Changed is tested for being set before it is called, because calling an empty std::function
    // throws. InsertLiteral plays no part here.
    for (const TRecordColumn &column : columns)
        if (column.Changed && column.Changed())
            text += column.Name + QLatin1Char('=') + column.Literal() + QLatin1Char(',');
    return text;
}

TRecordColumn LookupColumn(const QString &name, const TSkinFMXEdit *edit, bool byId)
{
    // Captured by value, since the closures run long after this function has returned.
    return {name, [edit] { return QString::number(edit->HelpContext()); },
            [edit, byId] { return byId ? edit->ChangedInt() : edit->Changed(); }};
}

TRecordColumn ComboColumn(const QString &name, const TSkinFMXComboBox *combo)
{
    return {name, [combo] { return QString::number(combo->currentIndex()); },
            [combo] { return combo->Changed(); }};
}

TRecordColumn DateColumn(const QString &name, const TSkinFMXDateEdit *date)
{
    return {name, [date] { return QLatin1Char('\'') + date->Tarih() + QLatin1Char('\''); },
            [date] { return date->Changed(); }};
}

TRecordColumn DateTimeColumn(const QString &name, const TSkinFMXDateEdit *date,
                             const TSkinFMXTimeEdit *time)
{
    // Two controls share one column, so changing only the time writes the date again as well.
    return {name,
            [date, time] {
                return QLatin1Char('\'') + date->Tarih() + QLatin1Char(' ') + time->Saat() + QLatin1Char('\'');
            },
            [date, time] { return date->Changed() || time->Changed(); }};
}

QString MemoLiteral(const TSkinFMXMemo *memo, int limit)
{
    // The limit is applied before the text becomes a literal, so a cut cannot fall inside the
    // quoting.
    return SqlString(MemoText(memo->toPlainText(), limit));
}

TRecordColumn MemoColumn(const QString &name, const TSkinFMXMemo *memo, int limit)
{
    return {name, [memo, limit] { return MemoLiteral(memo, limit); }, [memo] { return memo->Changed(); }};
}

TRecordColumn CheckColumn(const QString &name, const TSkinFMXCheckBox *check)
{
    return {name, [check] { return SqlBool(check->isChecked()); }, [check] { return check->Changed(); }};
}

TRecordColumn NumberColumn(const QString &name, const TSkinFMXEdit *edit, bool nullWhenEmpty)
{
    return {name,
            [edit, nullWhenEmpty] {
                return nullWhenEmpty ? SqlNumber(edit->text()) : NormalizeNumberText(edit->text());
            },
            [edit] { return edit->Changed(); }};
}

TRecordColumn CountColumn(const QString &name, const TSkinFMXEdit *edit)
{
    // The nullable Literal serves updates: an emptied field gives "NAME=Null,", while the override
    // below gives "0" in an insert.
    TRecordColumn column = NumberColumn(name, edit, true);
    column.InsertLiteral = [edit] { return NormalizeNumberText(edit->text()); };
    return column;
}

TRecordColumn TimeColumn(const QString &name, const TSkinFMXTimeEdit *time)
{
    return {name, [time] { return QLatin1Char('\'') + time->Saat() + QLatin1Char('\''); },
            [time] { return time->Changed(); }};
}

TRecordColumn TextColumn(const QString &name, const TSkinFMXEdit *edit)
{
    return {name, [edit] { return SqlString(edit->text()); }, [edit] { return edit->Changed(); }};
}

TRecordColumn PanelColumn(const QString &name, const TSkinFMXPanel *panel)
{
    return {name, [panel] { return QString::number(panel->Tag()); }, [panel] { return panel->Changed(); }};
}

TRecordColumn ConstantColumn(const QString &name, const QString &literal)
{
    // The empty Changed keeps the column out of ChangedAssignmentsText.
    return {name, [literal] { return literal; }, {}};
}

TRecordColumn ConstantColumn(const QString &name, std::function<QString()> literal)
{
    // The callable runs each time RecordValuesText reaches this column, even if a later column
    // then makes that call return nullopt.
    return {name, std::move(literal), {}};
}
