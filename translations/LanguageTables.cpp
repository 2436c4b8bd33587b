/*
 * Finds, parses and keeps the text table of a language. A request is answered from the cache if
 * possible; otherwise the resource is located by its number, read whole and split into keys,
 * captions and messages. The parser sizes its lists before reading and records faults instead of
 * stopping, so even a damaged file yields lists of full length. The cache is shared static state
 * without a lock.
 */
#include "LanguageTables.h"

#include <QDir>
#include <QFile>
#include <map>

bool HasLanguageBlock(int language)
{
    return (language >= 1 && language <= 14) || (language >= 16 && language <= 22);
}

int MessageCount(int language)
{
    if (language == 3)
        return 201;
    if (language == 1 || (language >= 4 && language <= 13))
        return 193;
    return 192;
}

namespace {

// Resolves the escapes of a stored text; false on an unknown escape.
bool Unescape(QStringView raw, QString &text)
{
    text.clear();
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw[i];
        if (c != u'\\') {
            text.append(c);
            continue;
        }
        // A backslash at the very end pairs with a null QChar, which matches no escape, so the
        // text is refused.
        const QChar next = i + 1 < raw.size() ? raw[i + 1] : QChar();
        if (next == u'n')
            text.append(u'\n');
        else if (next == u't')
            text.append(u'\t');
        else if (next == u'\\')
            text.append(u'\\');
        else
            return false;
        // Steps over the escape letter, which would otherwise be appended as ordinary text as
        // well.
        ++i;
    }
    return true;
}

QString ResourcePath(int language)
{
    const QString prefix = QStringLiteral("%1-").arg(language, 2, 10, QLatin1Char('0'));
    const QStringList names = QDir(QStringLiteral(":/translations"))
                                  .entryList({prefix + QStringLiteral("??.txt")}, QDir::Files);
    return names.isEmpty() ? QString() : QStringLiteral(":/translations/") + names.first();
}

} // namespace

TLanguageTable ParseLanguageTable(const QByteArray &data, int language)
{
    TLanguageTable table;
    table.Present = true;
    const bool turkish = language == TurkishLanguage;
    const int messages = MessageCount(language);
    if (turkish)
        table.Keys.resize(CaptionCount);
    table.Captions.resize(CaptionCount);
    table.Messages.resize(messages);
    int next[3] = {0, 0, 0};   // expected index of K, C and M

    const QString content = QString::fromUtf8(data);
    const QStringList lines = content.split(u'\n');
    for (qsizetype no = 0; no < lines.size(); ++no) {
        const QString &line = lines[no];
        if (line.isEmpty())
            continue;
        const QString where = QStringLiteral("line %1: ").arg(no + 1);
        const qsizetype tab1 = line.indexOf(u'\t');
        // Only the first two tabs separate fields; whatever follows the second is text.
        const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf(u'\t', tab1 + 1);
        bool numeric = false;
        // In "C", TAB, "12", TAB, "Text" the tabs stand at 1 and 4, so two characters from
        // position 2 are read as 12.
        const int index = tab2 < 0 ? -1 : line.mid(tab1 + 1, tab2 - tab1 - 1).toInt(&numeric);
        const QString kindText = tab1 < 0 ? QString() : line.left(tab1);
        const int kind = kindText == u"K" ? 0 : kindText == u"C" ? 1 : kindText == u"M" ? 2 : -1;
        if (kind < 0 || !numeric || index < 0) {
            table.Problems << where + QStringLiteral("not kind, index and text");
            continue;
        }
        QStringList *target = kind == 0 ? (turkish ? &table.Keys : nullptr)
                              : kind == 1 ? &table.Captions : &table.Messages;
        if (!target) {
            table.Problems << where + QStringLiteral("caption keys belong to the Turkish table");
            continue;
        }
        if (index != next[kind])
            table.Problems << where + QStringLiteral("index %1 where %2 was due").arg(index).arg(next[kind]);
        // Counting resumes from the index found, so a gap is reported once: after 4, a 7 is
        // reported as standing where 5 was due, and 8 then passes. It moves before the range
        // check, so an entry beyond the list also shows in the totals below.
        next[kind] = index + 1;
        if (index >= target->size()) {
            table.Problems << where + QStringLiteral("index %1 beyond the list").arg(index);
            continue;
        }
        QString text;
        if (!Unescape(QStringView(line).mid(tab2 + 1), text))
            table.Problems << where + QStringLiteral("unknown escape");
        (*target)[index] = text;
    }
    // The totals compare the last index plus one, not the number of lines; they catch a file that
    // ends early, while gaps were reported above.
    if (turkish && next[0] != CaptionCount)
        table.Problems << QStringLiteral("%1 caption keys, %2 expected").arg(next[0]).arg(CaptionCount);
    if (next[1] != CaptionCount)
        table.Problems << QStringLiteral("%1 captions, %2 expected").arg(next[1]).arg(CaptionCount);
    if (next[2] != messages)
        table.Problems << QStringLiteral("%1 messages, %2 expected").arg(next[2]).arg(messages);
    return table;
}

const TLanguageTable &LanguageTable(int language)
{
    // A std::map keeps its elements in place when others are inserted, so references handed out
    // earlier stay valid.
    static std::map<int, TLanguageTable> cache;
    static const TLanguageTable absent;
    if (!HasLanguageBlock(language))
        return absent;
    auto found = cache.find(language);
    if (found != cache.end())
        return found->second;
    TLanguageTable table;
    const QString path = ResourcePath(language);
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        table = ParseLanguageTable(file.readAll(), language);
    // A table whose file was not found is stored too, with Present false, so the resource is
    // searched for only once.
    return cache.emplace(language, std::move(table)).first->second;
}
