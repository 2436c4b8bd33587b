/*
 * Reads statement text from left to right and accepts it only when the whole of it fits a narrow
 * form. Tokenize runs first and gives up at the first thing it does not know. ReadItems then walks
 * the tokens of a comma-separated list with LiteralAt or AssignmentAt, while IsPlainDataStatement
 * checks the leading words, asks the caller about the table and scans the words. The item readers
 * share an index that they move only after a complete item. A refusal yields an empty optional or
 * false, never a partial list.
 */
#include "StatementCheck.h"

namespace {

// Only words fill upper, and IsWord also checks the type, so SELECT inside a quoted text never
// passes for the keyword.
struct TToken
{
    enum Type { Word, Text, Number, Mark };
    Type type;
    // As written: texts with their quotes, marks as one character.
    QString text;
    // Words upper-cased, for comparison.
    QString upper;
};

bool IsLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsNameChar(QChar c)
{
    return IsLetter(c) || IsDigit(c) || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// The marks a plain data statement may hold between its words.
bool IsAllowedMark(QChar c)
{
    // A mark added here gets past Tokenize. ";", ":", "?" and the double quote are refused only
    // because they are absent from this list.
    static const QString marks = QStringLiteral("(),=<>!+-*/|.");
    return marks.contains(c);
}

// Splits statement text into tokens; nothing when it holds anything that a
// plain statement never needs: ";", a comment, a quoted name, a parameter
// marker or PSQL variable (":" and "?"), an unterminated text, or a
// character outside printable ASCII outside text literals.
std::optional<QList<TToken>> Tokenize(const QString &sql)
{
    QList<TToken> tokens;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (IsBlank(c)) {
            ++i;
        } else if (c == QLatin1Char('\'')) {
            qsizetype j = i + 1;
            for (;;) {
                if (j >= n)
                    return std::nullopt;
                if (sql.at(j) == QLatin1Char('\'')) {
                    // A doubled quote is part of the text, so both are skipped: in 'it''s' the
                    // scan jumps from index 3 to 5 and ends at the quote at index 6.
                    if (j + 1 < n && sql.at(j + 1) == QLatin1Char('\'')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            tokens.append({TToken::Text, sql.mid(i, j + 1 - i), {}});
            i = j + 1;
        } else if (IsDigit(c) || (c == QLatin1Char('.') && i + 1 < n && IsDigit(sql.at(i + 1)))) {
            qsizetype j = i;
            bool point = false;
            // A second point ends the number: "1.2.3" becomes the two numbers "1.2" and ".3",
            // which ReadItems refuses for want of a comma.
            while (j < n && (IsDigit(sql.at(j)) || (sql.at(j) == QLatin1Char('.') && !point))) {
                point = point || sql.at(j) == QLatin1Char('.');
                ++j;
            }
            tokens.append({TToken::Number, sql.mid(i, j - i), {}});
            i = j;
        } else if (IsLetter(c)) {
            qsizetype j = i;
            while (j < n && IsNameChar(sql.at(j)))
                ++j;
            const QString word = sql.mid(i, j - i);
            tokens.append({TToken::Word, word, word.toUpper()});
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            return std::nullopt; // a comment
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            return std::nullopt; // a comment
        } else if (IsAllowedMark(c)) {
            // "-" and "/" are allowed marks, so the two comment openers have to be tested before
            // this branch; in the other order "--" would pass as two marks.
            tokens.append({TToken::Mark, QString(c), {}});
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return tokens;
}

// A literal starting at tokens[i]; i moves past it.
std::optional<TSqlLiteral> LiteralAt(const QList<TToken> &tokens, qsizetype &i)
{
    if (i >= tokens.size())
        return std::nullopt;
    const TToken &t = tokens.at(i);
    if (t.type == TToken::Text) {
        ++i;
        return TSqlLiteral{TSqlLiteral::Text, t.text};
    }
    if (t.type == TToken::Word && t.upper == QLatin1String("NULL")) {
        ++i;
        return TSqlLiteral{TSqlLiteral::Null, t.text};
    }
    QString sign;
    qsizetype j = i;
    if (t.type == TToken::Mark && t.text == QLatin1String("-")) {
        // The sign is a token of its own, so "- 5" is read too and comes out as "-5". A "+" is
        // refused.
        sign = t.text;
        ++j;
    }
    if (j >= tokens.size() || tokens.at(j).type != TToken::Number)
        return std::nullopt;
    const QString digits = tokens.at(j).text;
    // "5." and ".5" are numbers to the engine, never to SqlText.
    if (digits.startsWith(QLatin1Char('.')) || digits.endsWith(QLatin1Char('.')))
        return std::nullopt;
    i = j + 1;
    return TSqlLiteral{TSqlLiteral::Number, sign + digits};
}

bool IsMark(const QList<TToken> &tokens, qsizetype i, char mark)
{
    return i < tokens.size() && tokens.at(i).type == TToken::Mark && tokens.at(i).text == QLatin1Char(mark);
}

bool IsWord(const QList<TToken> &tokens, qsizetype i, const char *word)
{
    return i < tokens.size() && tokens.at(i).type == TToken::Word && tokens.at(i).upper == QLatin1String(word);
}

// "COLUMN=literal" starting at tokens[i]; i moves past it.
std::optional<TSqlAssignment> AssignmentAt(const QList<TToken> &tokens, qsizetype &i)
{
    if (i >= tokens.size() || tokens.at(i).type != TToken::Word || tokens.at(i).upper == QLatin1String("NULL"))
        return std::nullopt;
    const QString column = tokens.at(i).text;
    qsizetype j = i + 1;
    if (!IsMark(tokens, j, '='))
        return std::nullopt;
    ++j;
    const std::optional<TSqlLiteral> literal = LiteralAt(tokens, j);
    if (!literal)
        return std::nullopt;
    i = j;
    return TSqlAssignment{column, *literal};
}

// Items separated by "," that make up the whole text, each read by itemAt.
template <typename T>
std::optional<QList<T>> ReadItems(const QString &text,
                                  std::optional<T> (*itemAt)(const QList<TToken> &, qsizetype &))
{
    const std::optional<QList<TToken>> tokens = Tokenize(text);
    if (!tokens || tokens->isEmpty())
        return std::nullopt;
    QList<T> items;
    qsizetype i = 0;
    for (;;) {
        const std::optional<T> item = itemAt(*tokens, i);
        if (!item)
            return std::nullopt;
        items.append(*item);
        // The list may end only right after an item. A trailing comma leads to one more itemAt
        // call at the end of the tokens, which fails, so "1," is refused.
        if (i == tokens->size())
            return items;
        if (!IsMark(*tokens, i, ','))
            return std::nullopt;
        ++i;
    }
}

} // namespace

QString TSqlLiteral::TextValue() const
{
    // Anything but a text literal gives an empty string, the same as the literal '', so kind has
    // to be checked to tell them apart.
    if (kind != Text || text.size() < 2)
        return {};
    QString value = text.mid(1, text.size() - 2);
    value.replace(QStringLiteral("''"), QStringLiteral("'"));
    return value;
}

std::optional<qlonglong> TSqlLiteral::Integer() const
{
    if (kind != Number || text.contains(QLatin1Char('.')))
        return std::nullopt;
    // The conversion fails beyond 64 bits, and the number is then refused rather than clipped.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(value) : std::nullopt;
}

std::optional<QList<TSqlLiteral>> ReadLiteralList(const QString &text)
{
    return ReadItems<TSqlLiteral>(text, LiteralAt);
}

std::optional<QList<TSqlAssignment>> ReadAssignments(const QString &text)
{
    return ReadItems<TSqlAssignment>(text, AssignmentAt);
}

bool IsPlainDataStatement(const QString &sql,
                          const std::function<bool(const QString &upperTable)> &allowTable)
{
    const std::optional<QList<TToken>> parsed = Tokenize(sql);
    // Three tokens are the least a table at index 2 needs, so the lookups by table below stay in
    // range.
    if (!parsed || parsed->size() < 3)
        return false;
    const QList<TToken> &tokens = *parsed;
    // The statement's kind and the position of its table.
    qsizetype table = -1;
    // The words must stand at fixed positions: UPDATE needs SET right after its table, which
    // leaves no room for an alias.
    if (IsWord(tokens, 0, "INSERT") && IsWord(tokens, 1, "INTO"))
        table = 2;
    else if (IsWord(tokens, 0, "UPDATE") && IsWord(tokens, 2, "SET"))
        table = 1;
    else if (IsWord(tokens, 0, "DELETE") && IsWord(tokens, 1, "FROM"))
        table = 2;
    // allowTable is asked only once the target is known to be a plain word; it must hold a
    // function, since calling an empty std::function throws.
    if (table < 0 || tokens.at(table).type != TToken::Word || !allowTable(tokens.at(table).upper))
        return false;
    // A qualified or aliased target would name another object.
    if (IsMark(tokens, table + 1, '.'))
        return false;

    // Compared as whole words wherever they stand, so a column with one of these names is refused
    // too.
    static const QStringList forbidden{
        QStringLiteral("SELECT"),    QStringLiteral("EXECUTE"),  QStringLiteral("PROCEDURE"),
        QStringLiteral("BLOCK"),     QStringLiteral("FUNCTION"), QStringLiteral("NEXT"),
        QStringLiteral("RETURNING"), QStringLiteral("MERGE"),    QStringLiteral("MATCHING"),
        QStringLiteral("WITH"),      QStringLiteral("UNION"),    QStringLiteral("EXISTS"),
        QStringLiteral("SINGULAR"),
    };
    // Words that may stand before "(" without calling anything.
    static const QStringList opening{
        QStringLiteral("VALUES"), QStringLiteral("IN"), QStringLiteral("NOT"),
        QStringLiteral("AND"),    QStringLiteral("OR"), QStringLiteral("WHERE"),
    };
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const TToken &t = tokens.at(i);
        if (t.type != TToken::Word)
            continue;
        if (forbidden.contains(t.upper))
            return false;
        if (IsMark(tokens, i + 1, '(')) {
            // Only the INSERT's own table may be followed by a column list. In "UPDATE T SET
            // A=ABS(B)" the word ABS stands before "(" and is not in opening, so the statement is
            // refused.
            const bool columnList = i == table && IsWord(tokens, 0, "INSERT");
            if (!columnList && !opening.contains(t.upper))
                return false;
        }
    }
    return true;
}
