/*
 * Turns typed text, numbers and dates into statement literals and display strings, and reads such
 * text back. Decimal input goes through NumberOfText, which yields 0 for anything unreadable, so
 * callers that test for 0 treat empty, zero and malformed input alike. Number display ends in
 * FormatFixed, which rounds on decimal digits and then groups the whole part. Date literals and
 * date displays share DateText, so changing its pattern also changes the statements.
 */
#include "SqlText.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString WithoutCommas(const QString &text)
{
    QString t = text;
    t.remove(QLatin1Char(','));
    return t;
}

bool IsLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x0085)
        || c == QChar(0x2028) || c == QChar(0x2029);
}

// Expects bare digits without a sign. A comma goes in wherever a multiple of three digits remains:
// "1234567" gets one with 6 left and one with 3 left, giving "1,234,567".
QString GroupThousands(const QString &digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

// |value| rounded half away from zero at `decimals` places, taken from its
// 15 significant digits so that 1.005 rounds as it is written, then grouped.
QString FormatFixed(double value, int decimals)
{
    // Infinity and NaN have no digits to take apart below, so they are shown as zero.
    if (!std::isfinite(value))
        value = 0;
    const QString e = QString::number(std::fabs(value), 'e', 14); // d.ddd…e±xx
    QString digits = e.left(1) + e.mid(2, 14);
    // point counts the digits before the decimal point: 1.005 gives "1005" and zeros, with point
    // 1. At two decimals keep is 3, the digit there is 5, and "100" becomes "101", shown as 1.01.
    qsizetype point = e.mid(e.indexOf(QLatin1Char('e')) + 1).toInt() + 1;
    // Small values need their leading zeros back: 0.004 has exponent -3, so point is -2 and two
    // zeros go in front.
    if (point < 0) {
        digits.prepend(QString(-point, QLatin1Char('0')));
        point = 0;
    }
    const qsizetype keep = point + decimals;
    if (digits.size() < keep + 1)
        digits += QString(keep + 1 - digits.size(), QLatin1Char('0'));
    const bool up = digits.at(keep) >= QLatin1Char('5');
    digits.truncate(keep);
    if (up) {
        qsizetype i = keep - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        // Each kept digit was 9, or none was kept, so the number gains a digit: 999.995 turns
        // "99999" into "100000" and point goes from 3 to 4, giving 1,000.00.
        if (i < 0) {
            digits.prepend(QLatin1Char('1'));
            ++point;
        } else {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        }
    }
    QString whole = digits.left(point);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    const QString fraction = digits.mid(point);
    // A negative value that rounds to zero loses its sign: -0.004 at two decimals is "0.00".
    const bool zero = !QString(whole + fraction).contains(QRegularExpression(QStringLiteral("[1-9]")));
    QString out = (value < 0 && !zero) ? QStringLiteral("-") : QString();
    out += GroupThousands(whole);
    if (decimals > 0)
        out += QLatin1Char('.') + fraction;
    return out;
}

} // namespace

double NumberOfText(const QString &text, bool *ok)
{
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString t = WithoutCommas(text).trimmed();
    bool parsed = plain.match(t).hasMatch();
    double value = parsed ? QLocale::c().toDouble(t, &parsed) : 0;
    if (!parsed || !std::isfinite(value)) {
        parsed = false;
        value = 0;
    }
    if (ok)
        *ok = parsed;
    return value;
}

// Commas are not removed here, so "1,500" gives 0, as does a number outside the range of int.
int IntegerOfText(const QString &text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

QString SqlQuoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QString SqlString(const QString &text)
{
    QString t = text;
    // Each break character is replaced on its own, so CR LF leaves two blanks inside the text.
    for (QChar &c : t)
        if (IsLineBreak(c))
            c = QLatin1Char(' ');
    t = t.trimmed();
    if (t.isEmpty())
        return QStringLiteral("Null");
    return SqlQuoted(t);
}

// The typed digits are kept rather than reformatted: "1,234.50" becomes 1234.50 and "0.00" becomes
// Null. NumberOfText serves only as the test.
QString SqlNumber(const QString &text)
{
    const QString t = WithoutCommas(text).trimmed();
    return NumberOfText(t) == 0 ? QStringLiteral("Null") : t;
}

QString NormalizeNumberText(const QString &text)
{
    const QString t = WithoutCommas(text).trimmed();
    return NumberOfText(t) == 0 ? QStringLiteral("0") : t;
}

QString SqlBool(bool checked)
{
    return checked ? QStringLiteral("-1") : QStringLiteral("0");
}

QString SqlDate(const QDate &date)
{
    if (!date.isValid())
        return QStringLiteral("Null");
    return QLatin1Char('\'') + DateText(date) + QLatin1Char('\'');
}

QString SqlDateTime(const QDate &date, const QTime &time)
{
    if (!date.isValid())
        return QStringLiteral("Null");
    const QTime t = time.isValid() ? time : QTime(0, 0);
    return QLatin1Char('\'') + DateText(date) + QLatin1Char(' ')
        + t.toString(QStringLiteral("hh:mm")) + QLatin1Char('\'');
}

QString SqlDateTime(const QDateTime &moment)
{
    return SqlDateTime(moment.date(), moment.time());
}

QString MemoText(const QString &text, int limit)
{
    // Joining comes before the cut, so limit counts characters as stored, with CR LF as one.
    return JoinLines(text.trimmed()).left(limit);
}

QString JoinLines(const QString &text)
{
    // Split as a line list does: CR, LF and CR LF each end a line, and a
    // break at the very end adds no empty line.
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines << text.mid(start, i - start);
        // Skips the LF of a CR LF pair, which would otherwise add an empty line. "a", CR LF, LF,
        // "b" still yields three lines, the middle one empty.
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines << text.mid(start);
    return lines.join(QChar(0x00C6));
}

QString SplitLines(const QString &text)
{
    QString t = text;
    t.replace(QChar(0x00C6), QLatin1Char('\n'));
    return t;
}

double TextToFloat(const QString &text)
{
    return NumberOfText(text);
}

QString FormatNumberText(const QString &text)
{
    const QString t = WithoutCommas(text);
    const double value = NumberOfText(t);
    if (value == 0)
        return {};
    return FormatFixed(value, t.contains(QLatin1Char('.')) ? 2 : 0);
}

QString MoneyText(double value)
{
    return value == 0 ? QStringLiteral("0.00") : FormatFixed(value, 2);
}

// The test is on the unrounded value, so 0.001 shows as "0.00" and not as empty.
QString MoneyTextOrEmpty(double value)
{
    return value == 0 ? QString() : MoneyText(value);
}

QString IntegerText(double value)
{
    return value == 0 ? QStringLiteral("0") : FormatFixed(value, 0);
}

QString IntegerTextOrEmpty(const QString &text)
{
    const double value = NumberOfText(text);
    return value == 0 ? QString() : FormatFixed(value, 0);
}

QString DateText(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QDate DateOfText(const QString &text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("dd.MM.yyyy"));
}

QString TimeText(const QTime &time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

QString DateTimeText(const QDateTime &moment)
{
    return DateText(moment.date()) + QLatin1Char(' ') + TimeText(moment.time());
}

QString DateTimeMinutesText(const QDateTime &moment)
{
    return DateText(moment.date()) + QLatin1Char(' ') + moment.time().toString(QStringLiteral("hh:mm"));
}

QDateTime DateTimeOfText(const QString &text)
{
    const QString t = text.trimmed();
    QDateTime moment = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    if (!moment.isValid())
        moment = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy HH:mm"));
    return moment;
}

QDateTime FirstDayOfMonth(const QDateTime &moment)
{
    const QDate d = moment.date();
    QDateTime r = moment;
    r.setDate(QDate(d.year(), d.month(), 1));
    r.setTime(QTime(0, 0));
    return r;
}

QDateTime LastDayOfMonth(const QDateTime &moment)
{
    const QDate d = moment.date();
    QDateTime r = moment;
    r.setDate(QDate(d.year(), d.month(), d.daysInMonth()));
    // The last millisecond of the day, so a range up to this moment includes the whole last day.
    r.setTime(QTime(23, 59, 59, 999));
    return r;
}

QString NowText(const QDateTime &now)
{
    return DateTimeText(now);
}

QString XmlDateTimeToText(const QString &text)
{
    const QString t = text.trimmed();
    QString iso = t;
    // The ISO parser gets a "T"; t keeps the input's own text for the hours and minutes cut out at
    // the end.
    if (iso.size() > 10 && iso.at(10) == QLatin1Char(' '))
        iso[10] = QLatin1Char('T');
    QDate date;
    if (iso.size() > 10) {
        const QDateTime moment = QDateTime::fromString(iso, Qt::ISODateWithMs);
        if (moment.isValid())
            date = moment.date(); // the date as written, not moved to local time
    } else {
        date = QDate::fromString(iso, Qt::ISODate);
    }
    if (!date.isValid())
        return {};
    // The time as written: hours and minutes, behind a blank whichever
    // separator the input used.
    return t.size() > 10 ? DateText(date) + QLatin1Char(' ') + t.mid(11, 5) : DateText(date);
}

QString DurationText(const QDateTime &moment, const QDateTime &reference, const QString &dayCaption)
{
    // Wall-clock difference: a daylight-saving change between the two does
    // not shift the hours shown.
    const QDateTime a(moment.date(), moment.time(), Qt::UTC);
    const QDateTime b(reference.date(), reference.time(), Qt::UTC);
    const qint64 diff = b.msecsTo(a);
    const QString sign = diff > 0 ? QString() : QStringLiteral("-");
    // Whole minutes, with seconds dropped toward zero. 3187 minutes split into 2 days, 5 hours and
    // 7 minutes: 3187 / 1440 is 2, 53 % 24 is 5 and 3187 % 60 is 7.
    const qint64 minutesTotal = std::llabs(diff) / 60000;
    const qint64 days = minutesTotal / (24 * 60);
    const qint64 hours = minutesTotal / 60 % 24;
    const qint64 minutes = minutesTotal % 60;
    const QString hm = QStringLiteral("%1:%2").arg(hours, 2, 10, QLatin1Char('0'))
                           .arg(minutes, 2, 10, QLatin1Char('0'));
    if (days > 0)
        return sign + QString::number(days) + QLatin1Char(' ') + dayCaption + QLatin1Char(' ') + hm;
    return sign + hm;
}

int PosFrom(const QString &sub, const QString &text, int offset)
{
    if (sub.isEmpty() || text.isEmpty() || offset < 1)
        return 0;
    // Converts between 1-based and 0-based positions: "a" in "banana" from offset 3 is searched
    // from index 2, found at index 3 and returned as 4.
    const qsizetype at = text.indexOf(sub, offset - 1);
    return at < 0 ? 0 : int(at + 1);
}

QString ReplaceFirst(const QString &text, const QString &oldText, const QString &newText)
{
    // An empty oldText would be found at index 0 and put newText in front, so it counts as absent.
    const qsizetype at = oldText.isEmpty() ? -1 : text.indexOf(oldText);
    if (at < 0)
        return text;
    QString t = text;
    t.replace(at, oldText.size(), newText);
    return t;
}
