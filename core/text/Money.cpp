/*
 * Reads amounts from texts and column values into cents and writes cents back as texts. FromText
 * takes a text as a whole or gives nothing; OfText and OfColumn turn that nothing into 0. The
 * writers split the magnitude into units and cents and set the sign themselves, so the grouping
 * and padding helpers see only unsigned numbers.
 */
#include "Money.h"

#include <QLocale>

#include <cmath>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The magnitude of a cent count (the range keeps it far from the minimum).
quint64 Magnitude(qint64 cents)
{
    // Unsigned subtraction is defined for every input; negating the smallest signed value would
    // overflow.
    return cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
}

// Whole units with "," between groups of three digits: the program's fixed
// grouping, which the English (United States) number format has whatever the
// desktop's locale.
QString Grouped(quint64 units)
{
    static const QLocale grouping(QLocale::English, QLocale::UnitedStates);
    return grouping.toString(units);
}

QString TwoDigits(quint64 cents)
{
    return QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<TMoney> TMoney::FromText(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    t = t.trimmed();

    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    bool anyDigit = false;
    qint64 units = 0;
    for (; i < t.size() && IsAsciiDigit(t.at(i)); ++i) {
        units = units * 10 + t.at(i).digitValue();
        // Tested after each digit, so units stays below about 10^17 and cannot overflow however
        // long the text is.
        if (units > MaxUnits)
            return std::nullopt;
        anyDigit = true;
    }
    // Decimals: the first two are the cents, the third rounds, the rest
    // only has to be digits.
    qint64 cents = 0;
    bool roundUp = false;
    if (i < t.size() && t.at(i) == QLatin1Char('.')) {
        ++i;
        for (int place = 0; i < t.size() && IsAsciiDigit(t.at(i)); ++i, ++place) {
            const int digit = t.at(i).digitValue();
            if (place == 0)
                cents += digit * 10;
            else if (place == 1)
                cents += digit;
            else if (place == 2)
                roundUp = digit >= 5;
            anyDigit = true;
        }
    }
    // Refuses "-" and ".", which have no digit, and "1.2.3" or "1e5", where the scan stops early;
    // "5." and ".5" pass.
    if (!anyDigit || i != t.size())
        return std::nullopt;
    // Rounding works on the magnitude and the sign comes last: "-1.005" gives 100 + 0 + 1 = 101,
    // then -1.01. A carry needs no extra step, as "0.995" gives 99 + 1 = 100 cents.
    qint64 total = units * CentsPerUnit + cents + (roundUp ? 1 : 0);
    // Only a round-up can get past this limit, from MaxUnits with .995 or more.
    if (total > MaxUnits * CentsPerUnit + 99)
        return std::nullopt;
    return TMoney(negative ? -total : total);
}

TMoney TMoney::OfText(const QString &text)
{
    return FromText(text).value_or(TMoney());
}

TMoney TMoney::OfColumn(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QString:
        return OfText(value.toString());
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong: {
        // An integer column counts whole units, not cents: 15 becomes 15.00.
        const qint64 units = value.toLongLong();
        return std::llabs(units) > MaxUnits ? TMoney() : FromUnits(units);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double v = value.toDouble();
        if (!std::isfinite(v) || std::fabs(v) > double(MaxUnits))
            return {};
        return TMoney(std::llround(v * double(CentsPerUnit)));
    }
    default:
        return {};
    }
}

TMoney TMoney::LessPercent(int percent) const
{
    const qint64 scaled = m_cents * (100 - percent);
    qint64 cents = scaled / 100;
    // The remainder has the sign of the amount, so both directions are tested: 0.05 less 50 % is
    // 250, giving 2 rest 50 and so 3 cents; -0.05 gives -3.
    const qint64 rest = scaled % 100;
    if (rest >= 50)
        ++cents;
    else if (rest <= -50)
        --cents;
    return TMoney(cents);
}

QString TMoney::Text() const
{
    const quint64 m = Magnitude(m_cents);
    return (m_cents < 0 ? QStringLiteral("-") : QString()) + Grouped(m / 100) + QLatin1Char('.')
        + TwoDigits(m);
}

QString TMoney::TextOrEmpty() const
{
    return IsZero() ? QString() : Text();
}

QString TMoney::WholeText() const
{
    const quint64 units = (Magnitude(m_cents) + 50) / 100;
    // The sign depends on the rounded units, so -0.49 gives "0" and not "-0", while -0.50 gives
    // "-1".
    return (m_cents < 0 && units != 0 ? QStringLiteral("-") : QString()) + Grouped(units);
}

QString TMoney::EditText() const
{
    if (IsZero())
        return {};
    const quint64 m = Magnitude(m_cents);
    if (m % 100 != 0)
        return Text();
    return (m_cents < 0 ? QStringLiteral("-") : QString()) + Grouped(m / 100);
}

QString TMoney::PlainText() const
{
    const quint64 m = Magnitude(m_cents);
    QString out = (m_cents < 0 ? QStringLiteral("-") : QString()) + QString::number(m / 100);
    if (m % 100 != 0) {
        QString fraction = TwoDigits(m);
        // One chop is enough, since "00" never gets here: 50 cents become "5", and 5 cents stay
        // "05".
        if (fraction.endsWith(QLatin1Char('0')))
            fraction.chop(1);
        out += QLatin1Char('.') + fraction;
    }
    return out;
}

QString NumberEditText(const QString &text)
{
    const std::optional<TMoney> value = TMoney::FromText(text);
    if (!value || value->IsZero())
        return {};
    // Without a "." the value has no cents, so WholeText rounds nothing away.
    return text.contains(QLatin1Char('.')) ? value->Text() : value->WholeText();
}
