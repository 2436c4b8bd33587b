#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// Rows that the sync server sends as value lists of statement literals (the
// company and user rows of a registration or an account restore, the
// countries of the place import). They never reach the engine as text: each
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
// XCOUNTRIES of the place import: 18 values.
const TServerTable &CountryRowTable();

// The values of one list for the table, ready to bind; nothing when the
// text is no list of literals, has another count, or a value does not fit
// its column's kind.
std::optional<QVariantList> ServerRowValues(const TServerTable &table, const QString &literals);
