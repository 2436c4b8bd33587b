#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// Rows that the sync server sends as value lists of statement literals (the
// company and user rows of a registration or an account restore, the
// places of the place import). They never reach the engine as text: each
// list is read as literals (StatementCheck), checked against the table's
// columns, count and kind, and bound.

enum class TValueKind {
    Integer,   // a whole number literal (ids, codes, states) or Null
    Decimal,   // a number literal or Null
    Text,      // a text literal, a number literal taken as its text, or Null
    Timestamp, // a text literal 'dd.mm.yyyy[ hh:nn[:ss]]' or Null
};

struct TServerColumn
{
    const char *Name;
    TValueKind Kind;
    // A NOT NULL column: a Null there refuses the list. (Bound to a column
    // that takes no Null, the driver would write an empty text or 0 in its
    // place instead of letting the table refuse it.)
    bool Required = false;
};

struct TServerTable
{
    const char *Name;
    QList<TServerColumn> Columns;

    // "COL1, COL2, ..." in the order of the server's lists.
    QString ColumnList() const;
    // "INSERT INTO T (...) VALUES (?, ...)".
    QString InsertStatement() const;
};

// YFIRMA as the server writes it: 13 values.
const TServerTable &CompanyRowTable();
// YUSERS as the server writes it: 17 values.
const TServerTable &UserRowTable();
// The place tables of the place import: XCOUNTRIES 18 values, XSTATES 9,
// XCITIES 7.
const TServerTable &CountryRowTable();
const TServerTable &StateRowTable();
const TServerTable &CityRowTable();

// The values of one list for the table, ready to bind; nothing when the
// text is no list of literals, has another count, or a value does not fit
// its column's kind (a Null in a required column included).
std::optional<QVariantList> ServerRowValues(const TServerTable &table, const QString &literals);
