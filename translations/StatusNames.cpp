/*
 * Builds code-to-name maps for status columns, either by pattern matching on the text of a case
 * fragment, which is never executed, or from three consecutive plain messages.
 */
#include "StatusNames.h"

#include <QRegularExpression>

TStatusNames ParseStatusFragment(const QString &fragment)
{
    // From "when 1 then 'NAME'" the groups take 1 and NAME; a name ends at the next quote.
    static const QRegularExpression pair(
        QStringLiteral("\\bwhen\\s+(-?\\d+)\\s+then\\s+'([^']*)'"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression otherwise(
        QStringLiteral("\\belse\\s+'([^']*)'"), QRegularExpression::CaseInsensitiveOption);
    TStatusNames names;
    for (auto it = pair.globalMatch(fragment); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int code = m.captured(1).toInt();
        if (!names.Names.contains(code))   // the engine takes the first branch too
            names.Names.insert(code, m.captured(2));
    }
    const QRegularExpressionMatch m = otherwise.match(fragment);
    // Without an else text Other stays empty, and so does the name of an unknown code.
    if (m.hasMatch())
        names.Other = m.captured(1);
    return names;
}

TStatusNames InsuranceStatusNames(const QStringList &msgList)
{
    TStatusNames names;
    for (int code = 0; code < 3; ++code)
        names.Names.insert(code, msgList.value(167 + code));
    names.Other = QStringLiteral("Diğer");
    return names;
}
