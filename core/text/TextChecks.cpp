#include "TextChecks.h"

#include <QRegularExpression>

namespace {

// Kept character for character as the address rule was written.
const char16_t EmailExpression[] =
    uR"re(^((?>[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+\x20*|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*"\x20*)*(?<angle><))?((?!\.)(?>\.?[a-zA-Z\d!#$%&'*+\-/=?^_`{|}~]+)+|"((?=[\x01-\x7f])[^"\\]|\\[\x01-\x7f])*")@(((?!-)[a-zA-Z\d\-]+(?<!-)\.)+[a-zA-Z]{2,}|\[(((?(?<!\[)\.)(25[0-5]|2[0-4]\d|[01]?\d?\d)){4}|[a-zA-Z\d\-]*[a-zA-Z\d]:((?=[\x01-\x7f])[^\\\[\]]|\\[\x01-\x7f])+)\])(?(angle)>)$)re";

// Signs, brackets, points, white space and Latin letters: what a user may
// type around the digits of a number or a phone.
QString WithoutDecoration(const QString &text)
{
    static const QRegularExpression decoration(QStringLiteral("[\\+\\-\\(\\)\\.\\sa-zA-Z]"));
    QString t = text;
    t.remove(decoration);
    return t.trimmed();
}

bool AllDigits(const QString &text)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int Digit(const QString &text, int position) // 1-based
{
    return text.at(position - 1).unicode() - '0';
}

bool TaxNumberValid(const QString &d)
{
    int sum = 0;
    for (int i = 1; i <= 9; ++i) {
        int t = (Digit(d, i) + 10 - i) % 10;
        if (t != 9)
            t = (t * (1 << (10 - i))) % 9;
        sum += t;
    }
    return (10 - sum % 10) % 10 == Digit(d, 10);
}

bool NationalIdValid(const QString &d)
{
    const int odd = Digit(d, 1) + Digit(d, 3) + Digit(d, 5) + Digit(d, 7) + Digit(d, 9);
    const int even = Digit(d, 2) + Digit(d, 4) + Digit(d, 6) + Digit(d, 8);
    // The weighted difference can be negative; its remainder is taken in 0..9.
    const int c10 = ((odd * 7 - even) % 10 + 10) % 10;
    int sum = 0;
    for (int i = 1; i <= 10; ++i)
        sum += Digit(d, i);
    return c10 == Digit(d, 10) && sum % 10 == Digit(d, 11);
}

} // namespace

const QString &EmailPattern()
{
    static const QString pattern = QString::fromUtf16(EmailExpression);
    return pattern;
}

bool IsValidEmail(const QString &text)
{
    // Anchored on the whole text: the expression's own "$" would also accept
    // a line break at the end.
    static const QRegularExpression email(QRegularExpression::anchoredPattern(EmailPattern()));
    return email.match(text).hasMatch();
}

bool CheckNationalIdDigits(const QString &text)
{
    const QString d = WithoutDecoration(text);
    if (!AllDigits(d))
        return false;
    if (d.size() == 10)
        return TaxNumberValid(d);
    if (d.size() == 11)
        return NationalIdValid(d);
    return false;
}

QString FormatPhone(const QString &text)
{
    const QString d = WithoutDecoration(text).right(10);
    if (d.size() == 7)
        return d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.mid(5, 2);
    if (d.size() == 10)
        return QLatin1Char('(') + d.left(3) + QStringLiteral(") ") + d.mid(3, 3) + QLatin1Char('-')
            + d.mid(6, 2) + QLatin1Char('-') + d.mid(8, 2);
    return d;
}
