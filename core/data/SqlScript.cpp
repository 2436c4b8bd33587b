#include "SqlScript.h"

#include <QRegularExpression>

QStringList SplitSqlScript(const QString &script)
{
    static const QRegularExpression setTerm(
        QStringLiteral(R"(^\s*SET\s+TERM\s+(\S+)\s*$)"),
        QRegularExpression::CaseInsensitiveOption);

    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;

    // Comments stay inside the statement they precede; a piece that holds
    // nothing but comments is no statement, and comments before SET TERM do
    // not hide it.
    static const QRegularExpression comment(QStringLiteral(R"(/\*.*?\*/)"),
                                            QRegularExpression::DotMatchesEverythingOption);
    auto flush = [&]() {
        const QString text = current.trimmed();
        current.clear();
        const QString bare = QString(text).remove(comment).trimmed();
        if (bare.isEmpty())
            return;
        const auto m = setTerm.match(bare);
        if (m.hasMatch())
            terminator = m.captured(1);
        else
            statements << text;
    };

    while (i < n) {
        const QChar c = script.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Copy a quoted text whole; doubled quotes stay inside.
            const qsizetype end = script.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script.at(i + 1) == QLatin1Char('*')) {
            const qsizetype end = script.indexOf(QStringLiteral("*/"), i + 2);
            const qsizetype stop = end < 0 ? n : end + 2;
            current += script.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script.at(i + 1) == QLatin1Char('-')) {
            const qsizetype end = script.indexOf(QLatin1Char('\n'), i);
            i = end < 0 ? n : end;
            continue;
        }
        if (script.mid(i, terminator.size()) == terminator) {
            // "SET TERM ^ ;" is ended by the old terminator like any statement.
            flush();
            i += terminator.size();
            continue;
        }
        current += c;
        ++i;
    }
    flush();
    return statements;
}
