#pragma once
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Reading statement text that comes from outside the program (the sync
// server's change lines and user list), so that only what the program itself
// would write reaches the engine: the literals of SqlText, assignments of
// literals to columns, and single data statements on tables the caller
// allows. Anything else is refused as a whole; nothing is repaired.

// One literal as SqlText writes them: a number (an optional "-", digits and
// at most one "." with digits around it), a text in single quotes with its
// quotes doubled, or Null (any case).
struct TSqlLiteral
{
    enum Kind { Number, Text, Null };
    Kind kind = Null;
    // As written (a text with its quotes).
    QString text;

    // A text literal's value (quotes removed, doubled quotes made single).
    QString TextValue() const;
    // A number literal of digits only, with an optional "-"; nothing else.
    std::optional<qlonglong> Integer() const;
};

// Literals separated by "," (blanks around them allowed). Nothing when an
// item is no literal or the text ends inside a text literal.
std::optional<QList<TSqlLiteral>> ReadLiteralList(const QString &text);

// "COLUMN=literal" items separated by ",". The column is a plain name
// (letters, digits, "_", "$", starting with a letter); nothing when an item
// is anything else (an expression, a subquery, a second statement).
struct TSqlAssignment
{
    QString column;
    TSqlLiteral value;
};
std::optional<QList<TSqlAssignment>> ReadAssignments(const QString &text);

// True for one statement of the forms "INSERT INTO t ...", "UPDATE t SET ..."
// and "DELETE FROM t ..." where allowTable(t) holds for the upper-cased
// plain name t, and which holds no ";" outside text literals, no comment, no
// quoted name, no parameter marker, no subquery (SELECT), no EXECUTE, no
// procedure, function or generator call (no name followed by "(" other than
// the INSERT's table, VALUES, IN, NOT, AND, OR and WHERE), and nothing
// outside printable ASCII except inside text literals.
bool IsPlainDataStatement(const QString &sql,
                          const std::function<bool(const QString &upperTable)> &allowTable);
