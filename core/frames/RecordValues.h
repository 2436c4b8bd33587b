#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class TSkinFMXCheckBox;
class TSkinFMXComboBox;
class TSkinFMXDateEdit;
class TSkinFMXEdit;
class TSkinFMXMemo;
class TSkinFMXPanel;
class TSkinFMXTimeEdit;

// One synced column of a record frame: the literal its control stands for
// in statement text, and whether the user changed it since the load.
struct TRecordColumn
{
    QString Name;
    std::function<QString()> Literal;
    // Empty for a column the frame fills itself: never part of an update.
    std::function<bool()> Changed;
    // The literal of an insert where it differs from the update's (a car's
    // class: Null for the first entry in an insert, its index in an
    // update); empty when both are Literal.
    std::function<QString()> InsertLiteral = {};
};
using TRecordColumns = QList<TRecordColumn>;

// The VALUES list of an insert: the literals of the sync columns from the
// second to the last but one (ID and UID are added by the upload), in the
// column list's order, joined by "," without blanks (a column's
// InsertLiteral where it has one). Empty when a column of the list has no
// entry, so that no record travels with a value missing.
std::optional<QString> RecordValuesText(const QString &fieldList, const TRecordColumns &columns);

// The SET list of an update: "NAME=literal," for every changed column, in
// the order given; empty when nothing changed.
QString ChangedAssignmentsText(const TRecordColumns &columns);

// --- Columns of the tracking controls -----------------------------------

// The id in the help context (0 when nothing is chosen). byId: changed when
// the id differs from the loaded one, else when the text does.
TRecordColumn LookupColumn(const QString &name, const TSkinFMXEdit *edit, bool byId = true);
// The item index.
TRecordColumn ComboColumn(const QString &name, const TSkinFMXComboBox *combo);
// 'dd.mm.yyyy'.
TRecordColumn DateColumn(const QString &name, const TSkinFMXDateEdit *date);
// 'dd.mm.yyyy hh:nn'; changed when either part is.
TRecordColumn DateTimeColumn(const QString &name, const TSkinFMXDateEdit *date,
                             const TSkinFMXTimeEdit *time);
// The trimmed text's lines joined with "Æ", cut to limit, as a text literal.
TRecordColumn MemoColumn(const QString &name, const TSkinFMXMemo *memo, int limit);
QString MemoLiteral(const TSkinFMXMemo *memo, int limit);
// -1 checked, 0 not.
TRecordColumn CheckColumn(const QString &name, const TSkinFMXCheckBox *check);
// A number edit: "0" for an empty, zero or non-numeric text, or Null with
// nullWhenEmpty.
TRecordColumn NumberColumn(const QString &name, const TSkinFMXEdit *edit, bool nullWhenEmpty = false);
// A count: an insert stores an empty or zero text as 0, an update as Null.
TRecordColumn CountColumn(const QString &name, const TSkinFMXEdit *edit);
// A time edit: 'hh:nn'.
TRecordColumn TimeColumn(const QString &name, const TSkinFMXTimeEdit *time);
// A text edit as a text literal.
TRecordColumn TextColumn(const QString &name, const TSkinFMXEdit *edit);
// The code a group of buttons holds in its panel's Tag.
TRecordColumn PanelColumn(const QString &name, const TSkinFMXPanel *panel);
// A value the frame fixes itself.
TRecordColumn ConstantColumn(const QString &name, const QString &literal);
// The same, with its literal made when the insert is built (a new
// customer's code).
TRecordColumn ConstantColumn(const QString &name, std::function<QString()> literal);
