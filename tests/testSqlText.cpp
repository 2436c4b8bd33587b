/*
 * Pins down the text helpers that turn typed input into numbers and SQL literals, and values into
 * the texts shown. The tests are tables of input and expected output, and the helpers are called
 * without a database. Several rows hold the two directions together: a number refused by the
 * parser becomes Null in SQL and an empty text on display. Line breaks are stored as the character
 * U+00C6, which JoinLines puts in and SplitLines takes out again.
 */
#include "SqlText.h"

#include <QtTest>

class TestSqlText : public QObject
{
    Q_OBJECT

private slots:
    void numberOfText_data();
    void numberOfText();
    void sqlString_data();
    void sqlString();
    void sqlQuoted_data();
    void sqlQuoted();
    void integerOfText_data();
    void integerOfText();
    void sqlNumber_data();
    void sqlNumber();
    void otherLiterals();
    void joinLines_data();
    void joinLines();
    void splitLines_data();
    void splitLines();
    void formatNumberText_data();
    void formatNumberText();
    void moneyAndIntegerText_data();
    void moneyAndIntegerText();
    void integerTextOrEmpty_data();
    void integerTextOrEmpty();
    void monthBounds();
    void nowText();
    void xmlDateTimeToText_data();
    void xmlDateTimeToText();
    void dateTimeOfText_data();
    void dateTimeOfText();
    void durationText_data();
    void durationText();
    void posFrom_data();
    void posFrom();
    void replaceFirst_data();
    void replaceFirst();
};

// A refused text gives 0 with the flag false, so only the flag tells it from a typed 0.
void TestSqlText::numberOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "1500" << true << 1500.0;
    QTest::newRow("grouped") << "1,250.00" << true << 1250.0;
    QTest::newRow("blanks around") << " 12.5 " << true << 12.5;
    QTest::newRow("negative") << "-3.25" << true << -3.25;
    QTest::newRow("plus") << "+7" << true << 7.0;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only commas") << ",," << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    // The whole text has to be a number; the leading 12 is not taken on its own.
    QTest::newRow("injection") << "12);DROP" << false << 0.0;
    QTest::newRow("trailing text") << "12abc" << false << 0.0;
    QTest::newRow("inner blank") << "1 2" << false << 0.0;
    QTest::newRow("inner line break") << "1\n2" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("hex float") << "0x1p3" << false << 0.0;
    // Exponents, hex floats, inf and nan are refused though common conversion functions accept
    // them, which keeps the accepted form to sign, digits, commas and one point.
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("overflow exponent") << "1e400" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("double sign") << "--5" << false << 0.0;
    // Commas are removed wherever they stand and are not read as a decimal sign, so 12,5 is 125
    // and not 12.5.
    QTest::newRow("comma decimal") << "12,5" << true << 125.0;
    // These are digits in Unicode, but only 0 to 9 count.
    QTest::newRow("arabic digits") << QString::fromUtf8("\u0661\u0662") << false << 0.0;
    // 400 nines are beyond the range of a double, about 1.8e308, and are refused instead of
    // becoming infinity.
    QTest::newRow("too large") << QString(400, QLatin1Char('9')) << false << 0.0;
}

void TestSqlText::numberOfText()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // Starts as the opposite of what is expected, so a function that never sets the flag fails.
    bool parsed = !ok;
    QCOMPARE(NumberOfText(text, &parsed), value);
    QCOMPARE(parsed, ok);
    // TextToFloat has no flag: a refused text simply gives 0.
    QCOMPARE(TextToFloat(text), value);
}

void TestSqlText::sqlString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "Ankara" << "'Ankara'";
    QTest::newRow("trimmed") << "  Ankara " << "'Ankara'";
    // A text of blanks only is empty once trimmed and becomes Null, not ''.
    QTest::newRow("two blanks") << "  " << "Null";
    QTest::newRow("empty") << "" << "Null";
    QTest::newRow("quotes doubled") << "a'b'c" << "'a''b''c'";
    QTest::newRow("name") << "O'Neil" << "'O''Neil'";
    // The outer two quotes enclose the literal and the inner two are the one quote doubled.
    QTest::newRow("only quote") << "'" << "''''";
    // CR and LF become one blank each, so a Windows line break leaves two blanks.
    QTest::newRow("pasted line break") << "Main St\r\n12" << "'Main St  12'";
    // The break becomes a blank before the trimming, and so it disappears at the end of the text.
    QTest::newRow("trailing line break") << "abc\n" << "'abc'";
    QTest::newRow("only line breaks") << "\n\r" << "Null";
    QTest::newRow("unicode separator") << QString::fromUtf8("a\u2028b") << "'a b'";
    // U+00C6 stands for a stored line break and must survive, unlike a real break, which becomes a
    // blank.
    QTest::newRow("joined lines kept") << QString::fromUtf8("a\u00C6b") << QString::fromUtf8("'a\u00C6b'");
    // A backslash is an ordinary character in a standard SQL literal, so doubling it would change
    // the stored text.
    QTest::newRow("backslash as is") << "a\\b" << "'a\\b'";
}

void TestSqlText::sqlString()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(SqlString(text), literal);
}

// Unlike SqlString, SqlQuoted neither trims nor turns an empty text into Null; it only doubles the
// quotes.
void TestSqlText::sqlQuoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain") << "en" << "'en'";
    QTest::newRow("empty stays quoted") << "" << "''";
    QTest::newRow("blanks kept") << " a " << "' a '";
    QTest::newRow("quote doubled") << QString::fromUtf8("Côte d'Ivoire") << QString::fromUtf8("'Côte d''Ivoire'");
}

void TestSqlText::sqlQuoted()
{
    QFETCH(QString, text);
    QFETCH(QString, literal);
    QCOMPARE(SqlQuoted(text), literal);
}

// Every failure gives 0, the same as a real zero, so a caller who has to tell them apart needs
// NumberOfText with its flag.
void TestSqlText::integerOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("number") << "1234" << 1234;
    QTest::newRow("blanks around") << " 20 " << 20;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("failure value") << "x" << 0;
    QTest::newRow("trailing text") << "12);DROP" << 0;
    // A decimal is no integer and gives 0; it is neither cut to 1 nor rounded to 2.
    QTest::newRow("decimal") << "1.5" << 0;
    // 99999999999 doesn't fit into an int and gives 0 instead of a wrapped number.
    QTest::newRow("too big") << "99999999999" << 0;
}

void TestSqlText::integerOfText()
{
    QFETCH(QString, text);
    QFETCH(int, value);
    QCOMPARE(IntegerOfText(text), value);
}

// The same text goes through both functions, which differ for zero and for what is no number:
// SqlNumber writes Null, NormalizeNumberText gives "0". Otherwise both keep the digits as typed,
// without commas and outer blanks.
void TestSqlText::sqlNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sqlNumber");
    QTest::addColumn<QString>("normalized");
    QTest::newRow("grouped") << "1,250.00" << "1250.00" << "1250.00";
    // Zero is judged by value, so 0.00 and -0 become Null just like 0.
    QTest::newRow("zero with decimals") << "0.00" << "Null" << "0";
    QTest::newRow("zero") << "0" << "Null" << "0";
    QTest::newRow("negative zero") << "-0" << "Null" << "0";
    QTest::newRow("no number") << "x" << "Null" << "0";
    QTest::newRow("empty") << "" << "Null" << "0";
    QTest::newRow("blanks") << "   " << "Null" << "0";
    QTest::newRow("trimmed") << " 15 " << "15" << "15";
    // The commas go first and the blanks after them: ", 15" becomes " 15" and then "15". Trimming
    // first would leave a blank in front.
    QTest::newRow("blank behind a comma") << ", 15" << "15" << "15";
    // Without the comma this is "1 500", and a blank between digits makes it no number.
    QTest::newRow("blank inside") << "1, 500" << "Null" << "0";
    QTest::newRow("negative") << "-1,000.5" << "-1000.5" << "-1000.5";
    QTest::newRow("injection") << "12);DROP TABLE ARABA;--" << "Null" << "0";
    QTest::newRow("exponent") << "1e400" << "Null" << "0";
    QTest::newRow("inf") << "inf" << "Null" << "0";
    QTest::newRow("nan") << "nan" << "Null" << "0";
    QTest::newRow("hex") << "0x1p3" << "Null" << "0";
    QTest::newRow("line break") << "12\n5" << "Null" << "0";
}

void TestSqlText::sqlNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, sqlNumber);
    QFETCH(QString, normalized);
    QCOMPARE(SqlNumber(text), sqlNumber);
    QCOMPARE(NormalizeNumberText(text), normalized);
}

void TestSqlText::otherLiterals()
{
    // True is -1, not 1, so SQL that compares such a column with 1 would miss it.
    QCOMPARE(SqlBool(true), QStringLiteral("-1"));
    QCOMPARE(SqlBool(false), QStringLiteral("0"));
    QCOMPARE(SqlDate(QDate(2025, 1, 5)), QStringLiteral("'05.01.2025'"));
    QCOMPARE(SqlDate(QDate()), QStringLiteral("Null"));
    // The seconds are cut off and not rounded: 09:07:59 stays 09:07.
    QCOMPARE(SqlDateTime(QDate(2025, 1, 5), QTime(9, 7, 59)), QStringLiteral("'05.01.2025 09:07'"));
    QCOMPARE(SqlDateTime(QDateTime(QDate(2025, 12, 31), QTime(23, 59))),
             QStringLiteral("'31.12.2025 23:59'"));
    // Without a valid date the whole value is Null, even though the time is valid.
    QCOMPARE(SqlDateTime(QDate(), QTime(1, 0)), QStringLiteral("Null"));
}

// Each line break becomes one U+00C6. CR LF counts as one break, a lone CR or LF as one each, and
// a break at the very end only closes the last line and leaves no mark.
void TestSqlText::joinLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("joined");
    const QString ae = QString(QChar(0x00C6));
    QTest::newRow("empty") << "" << "";
    QTest::newRow("one line") << "a" << "a";
    QTest::newRow("empty middle line CRLF") << "a\r\n\r\nb" << "a" + ae + ae + "b";
    QTest::newRow("empty middle line LF") << "a\n\nb" << "a" + ae + ae + "b";
    QTest::newRow("CR only") << "a\rb" << "a" + ae + "b";
    QTest::newRow("trailing break adds no line") << "a\n" << "a";
    // The first break ends the line "a", the second ends an empty line, so one mark is left.
    QTest::newRow("two trailing breaks") << "a\n\n" << "a" + ae;
    QTest::newRow("only a break") << "\r\n" << "";
    QTest::newRow("leading break") << "\nb" << ae + "b";
    // Only CR followed by LF is a pair; in the other order each counts for itself.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << "a" + ae + ae + "b";
}

void TestSqlText::joinLines()
{
    QFETCH(QString, text);
    QFETCH(QString, joined);
    QCOMPARE(JoinLines(text), joined);
}

void TestSqlText::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("split");
    QTest::newRow("upper") << QString::fromUtf8("a\u00C6\u00C6b") << "a\n\nb";
    // Only the capital U+00C6 marks a break. The small letter U+00E6 is ordinary text and stays.
    QTest::newRow("lower kept") << QString::fromUtf8("Tr\u00E6k\u00C6x") << QString::fromUtf8("Tr\u00E6k\nx");
    QTest::newRow("none") << "abc" << "abc";
}

// The way back through JoinLines gives the stored text except for one U+00C6 at its end, which
// JoinLines takes as the end of the last line; the expected text is shortened by it.
void TestSqlText::splitLines()
{
    QFETCH(QString, text);
    QFETCH(QString, split);
    QCOMPARE(SplitLines(text), split);
    // A stored text comes back as it was stored.
    QCOMPARE(JoinLines(SplitLines(text)), text.endsWith(QChar(0x00C6)) ? text.chopped(1) : text);
}

void TestSqlText::formatNumberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::newRow("zero") << "0" << "";
    QTest::newRow("zero decimals") << "0.00" << "";
    QTest::newRow("no number") << "abc" << "";
    QTest::newRow("empty") << "" << "";
    // A number typed without a point is shown without decimals, one with a point gets exactly two.
    QTest::newRow("integer") << "1500" << "1,500";
    QTest::newRow("decimal") << "1500.5" << "1,500.50";
    QTest::newRow("grouped input") << "1,234,567.891" << "1,234,567.89";
    // The double nearest to 2.005 lies slightly below it, so rounding that double directly would
    // give 2.00; the helper has to round as the decimal text reads.
    QTest::newRow("rounds half up") << "2.005" << "2.01";
    // Rounding comes before grouping: 999.999 becomes 1000.00, and only then is the comma set.
    QTest::newRow("rounds up to next thousand") << "999.999" << "1,000.00";
    QTest::newRow("integer rounds") << "12" << "12";
    QTest::newRow("negative") << "-1234.5" << "-1,234.50";
    // Only a true zero is shown empty. 0.004 is not zero, so it is shown as 0.00.
    QTest::newRow("small") << "0.004" << "0.00";
    QTest::newRow("million") << "1000000" << "1,000,000";
    QTest::newRow("injection") << "1);DROP" << "";
}

void TestSqlText::formatNumberText()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QCOMPARE(FormatNumberText(text), display);
}

void TestSqlText::moneyAndIntegerText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("moneyOrEmpty");
    QTest::addColumn<QString>("integer");
    QTest::newRow("zero") << 0.0 << "0.00" << "" << "0";
    QTest::newRow("plain") << 1500.5 << "1,500.50" << "1,500.50" << "1,501";
    // 1.005 as a double is slightly less than 1.005, yet it must give 1.01.
    QTest::newRow("half cent") << 1.005 << "1.01" << "1.01" << "1";
    QTest::newRow("half") << 2.5 << "2.50" << "2.50" << "3";
    // Halves go away from zero, so -2.5 becomes -3 and not -2.
    QTest::newRow("negative half") << -2.5 << "-2.50" << "-2.50" << "-3";
    // A negative value that rounds to zero loses its minus sign. MoneyTextOrEmpty still shows it,
    // because the value itself is not 0.
    QTest::newRow("tiny negative") << -0.001 << "0.00" << "0.00" << "0";
    // .125 is exact in binary, a true half cent, and goes up to .13; rounding halves to the even
    // digit would give .12.
    QTest::newRow("large") << 123456789.125 << "123,456,789.13" << "123,456,789.13" << "123,456,789";
    QTest::newRow("below one") << 0.75 << "0.75" << "0.75" << "1";
    QTest::newRow("exact thousand") << 1000.0 << "1,000.00" << "1,000.00" << "1,000";
    QTest::newRow("hundred") << 100.0 << "100.00" << "100.00" << "100";
}

void TestSqlText::moneyAndIntegerText()
{
    QFETCH(double, value);
    QFETCH(QString, money);
    QFETCH(QString, moneyOrEmpty);
    QFETCH(QString, integer);
    QCOMPARE(MoneyText(value), money);
    QCOMPARE(MoneyTextOrEmpty(value), moneyOrEmpty);
    QCOMPARE(IntegerText(value), integer);
}

void TestSqlText::integerTextOrEmpty_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::newRow("empty") << "" << "";
    // Zero and a text that is no number both give an empty field, so the display doesn't tell them
    // apart.
    QTest::newRow("zero") << " 0 " << "";
    QTest::newRow("no number") << "km" << "";
    QTest::newRow("grouped") << " 12,345 " << "12,345";
    QTest::newRow("decimals rounded") << "1234.6" << "1,235";
}

void TestSqlText::integerTextOrEmpty()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QCOMPARE(IntegerTextOrEmpty(text), display);
}

void TestSqlText::monthBounds()
{
    const QDateTime moment(QDate(2024, 2, 17), QTime(13, 45, 10));
    QCOMPARE(FirstDayOfMonth(moment), QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    // 2024 is a leap year, so February ends on the 29th. The bound is the last millisecond of the
    // day, which lets a comparison up to and including it cover the whole month.
    QCOMPARE(LastDayOfMonth(moment), QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)));
    // December must not run into the next year. The empty QTime counts as midnight beside a valid
    // date.
    QCOMPARE(LastDayOfMonth(QDateTime(QDate(2025, 12, 1), QTime())),
             QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59, 999)));
}

void TestSqlText::nowText()
{
    QCOMPARE(NowText(QDateTime(QDate(2025, 3, 4), QTime(7, 8, 9))), QStringLiteral("04.03.2025 07:08:09"));
    QCOMPARE(DateText(QDate(2025, 3, 4)), QStringLiteral("04.03.2025"));
    QCOMPARE(TimeText(QTime(17, 0)), QStringLiteral("17:00:00"));
}

void TestSqlText::xmlDateTimeToText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::newRow("blank separator") << "2025-01-31 14:30:00" << "31.01.2025 14:30";
    QTest::newRow("T separator") << "2025-01-31T14:30:00" << "31.01.2025 14:30";
    // The clock time is shown as written and the zone is ignored; converting 23:30 UTC to a zone
    // further east would move it to 1 February.
    QTest::newRow("zone kept as written") << "2025-01-31T23:30:00Z" << "31.01.2025 23:30";
    QTest::newRow("offset") << "2025-01-31T00:15:00+03:00" << "31.01.2025 00:15";
    QTest::newRow("milliseconds") << "2025-01-31T14:30:00.250" << "31.01.2025 14:30";
    // Without a time in the text none is made up, so no 00:00 is appended.
    QTest::newRow("date only") << "2025-01-31" << "31.01.2025";
    QTest::newRow("no date") << "yesterday" << "";
    // 30 February has the right form but is no date, and the result is empty, not a day in March.
    QTest::newRow("bad day") << "2025-02-30 10:00:00" << "";
    QTest::newRow("empty") << "" << "";
}

void TestSqlText::xmlDateTimeToText()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QCOMPARE(XmlDateTimeToText(text), display);
}

// DateTimeOfText reads the day.month.year form with a time. Seconds may be missing, the time may
// not, and the year-first form that XmlDateTimeToText reads is refused.
void TestSqlText::dateTimeOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("with seconds") << "03.12.2026 09:30:59" << "03.12.2026 09:30";
    QTest::newRow("without seconds") << " 31.01.2027 23:05 " << "31.01.2027 23:05";
    QTest::newRow("midnight") << "01.03.2024 00:00:00" << "01.03.2024 00:00";
    QTest::newRow("xml form is not the program's") << "2026-12-03 09:30:00" << "";
    QTest::newRow("no such day") << "31.02.2026 09:30:00" << "";
    QTest::newRow("date only") << "03.12.2026" << "";
}

void TestSqlText::dateTimeOfText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    const QDateTime moment = DateTimeOfText(text);
    // An invalid moment is turned into an empty text, so refused rows can be compared in the same
    // way as the others.
    QCOMPARE(moment.isValid() ? DateTimeMinutesText(moment) : QString(), shown);
}

void TestSqlText::durationText_data()
{
    QTest::addColumn<qint64>("minutesLater");
    QTest::addColumn<QString>("display");
    // 26 * 60 + 5 = 1565 minutes, less 1440 for one day, leaves 125 minutes, which is 02:05.
    QTest::newRow("26 h 5 min later") << qint64(26 * 60 + 5) << "1 Day 02:05";
    QTest::newRow("45 min before") << qint64(-45) << "-00:45";
    // Only a moment after the reference goes without the minus, so an equal one shows -00:00.
    QTest::newRow("equal") << qint64(0) << "-00:00";
    QTest::newRow("2 days 5:07") << qint64(2 * 1440 + 5 * 60 + 7) << "2 Day 05:07";
    QTest::newRow("3:45 before") << qint64(-(3 * 60 + 45)) << "-03:45";
    QTest::newRow("a day before") << qint64(-1440) << "-1 Day 00:00";
    QTest::newRow("23:59 later") << qint64(23 * 60 + 59) << "23:59";
}

void TestSqlText::durationText()
{
    QFETCH(qint64, minutesLater);
    QFETCH(QString, display);
    // Where clocks go forward on 30 March 2025, the later rows cross that change, so the elapsed
    // minutes must be counted and not the difference between the two clock times.
    const QDateTime reference(QDate(2025, 3, 29), QTime(22, 0));
    // The word for day is passed in by the caller and stays the same for one and for more days, as
    // in "2 Day 05:07".
    QCOMPARE(DurationText(reference.addSecs(minutesLater * 60), reference, QStringLiteral("Day")), display);
}

// Positions and offsets count from 1, and 0 means not found. The position counts from the start of
// the text, not from the offset: searching "abcb" for b from 3 gives 4.
void TestSqlText::posFrom_data()
{
    QTest::addColumn<QString>("sub");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("pos");
    QTest::newRow("first") << "b" << "abcb" << 1 << 2;
    QTest::newRow("after offset") << "b" << "abcb" << 3 << 4;
    QTest::newRow("at offset") << "b" << "abcb" << 4 << 4;
    QTest::newRow("past end") << "b" << "abcb" << 5 << 0;
    QTest::newRow("absent") << "x" << "abcb" << 1 << 0;
    QTest::newRow("empty sub") << "" << "abcb" << 1 << 0;
    QTest::newRow("empty text") << "b" << "" << 1 << 0;
    // 0 lies before the first position; the search finds nothing and does not start at 1 instead.
    QTest::newRow("offset zero") << "b" << "abcb" << 0 << 0;
}

void TestSqlText::posFrom()
{
    QFETCH(QString, sub);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(int, pos);
    QCOMPARE(PosFrom(sub, text, offset), pos);
}

void TestSqlText::replaceFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("result");
    QTest::newRow("first only") << "a,b,c" << "," << ";" << "a;b,c";
    QTest::newRow("absent") << "abc" << "x" << "y" << "abc";
    // An empty search text changes nothing; a plain QString search would find it at position 0 and
    // put the new text in front.
    QTest::newRow("empty old") << "abc" << "" << "y" << "abc";
    QTest::newRow("longer") << "SET A=1 SET" << "SET" << "UPDATE" << "UPDATE A=1 SET";
}

void TestSqlText::replaceFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, result);
    QCOMPARE(ReplaceFirst(text, oldText, newText), result);
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "testSqlText.moc"
