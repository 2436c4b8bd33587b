#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The program's fixed text formats: thousands separator ",", decimal
// separator ".", dates "dd.mm.yyyy", times "hh:nn:ss", whatever the desktop
// locale says. The statement literals are part of the sync wire format: the
// server and every other device run the texts they make.

// --- Numbers -------------------------------------------------------------

// The number of a text: every "," removed, surrounding blanks ignored, then
// the whole rest must be an optional sign, digits and at most one ".". No
// exponent, no hex, no inf/nan, nothing after the number. *ok says whether
// it was one; the value is 0 when not.
double NumberOfText(const QString &text, bool *ok = nullptr);
// A whole-text integer (blanks around allowed); 0 when the text is none.
int IntegerOfText(const QString &text);

// --- Statement literals --------------------------------------------------

// Trimmed text in single quotes with quotes doubled; "Null" when empty.
// Line breaks become blanks: a single-line value never splits a request line.
QString SqlString(const QString &text);
// The text in single quotes with quotes doubled, as it stands (empty stays
// '').
QString SqlQuoted(const QString &text);
// Trimmed number text without ","; "Null" when empty, zero or no number.
QString SqlNumber(const QString &text);
// Trimmed number text without ","; "0" when empty, zero or no number.
QString NormalizeNumberText(const QString &text);
// Check boxes are stored as -1 (checked) and 0.
QString SqlBool(bool checked);
// 'dd.mm.yyyy'; "Null" for an invalid date.
QString SqlDate(const QDate &date);
// 'dd.mm.yyyy hh:nn'; "Null" for an invalid date.
QString SqlDateTime(const QDate &date, const QTime &time);
QString SqlDateTime(const QDateTime &moment);

// Multi-line text stored on one line: lines joined with "Æ".
QString JoinLines(const QString &text);
// A memo's text as its column keeps it: trimmed as a whole, its lines
// joined with "Æ", cut to limit characters.
QString MemoText(const QString &text, int limit);
// Back to lines: "Æ" (and "æ") become line breaks.
QString SplitLines(const QString &text);

// --- Display formats -----------------------------------------------------

double TextToFloat(const QString &text);
// "1,500" for 1500, "1,500.50" for 1500.5; empty for zero or no number.
QString FormatNumberText(const QString &text);
QString MoneyText(double value);
QString MoneyTextOrEmpty(double value);
QString IntegerText(double value);
QString IntegerTextOrEmpty(const QString &text);

// --- Dates and times -----------------------------------------------------

QString DateText(const QDate &date);          // dd.mm.yyyy
// The date of a "dd.mm.yyyy" text (as the filters hand their dates to the
// lists); invalid for any other text.
QDate DateOfText(const QString &text);
QString TimeText(const QTime &time);          // hh:nn:ss
QString DateTimeText(const QDateTime &moment); // dd.mm.yyyy hh:nn:ss
// dd.mm.yyyy hh:nn: a moment as the lists and fields show it.
QString DateTimeMinutesText(const QDateTime &moment);
// The moment of a text in the program's date-time form ("dd.mm.yyyy hh:nn"
// with or without ":ss", as ColumnText and the database's list procedures
// write it); invalid for any other text.
QDateTime DateTimeOfText(const QString &text);
QDateTime FirstDayOfMonth(const QDateTime &moment);
QDateTime LastDayOfMonth(const QDateTime &moment);
QString NowText(const QDateTime &now);
// "2025-01-31 14:30:00" (or with "T") -> "31.01.2025 14:30"; empty when the
// text is no date-time.
QString XmlDateTimeToText(const QString &text);
// Signed moment - reference as "2 Day 05:07" or "-03:45"; dayCaption is the
// translated word for "Day".
QString DurationText(const QDateTime &moment, const QDateTime &reference,
                     const QString &dayCaption);

// --- Text search ---------------------------------------------------------

// 1-based position of sub in text at or after offset; 0 when absent, when
// either text is empty or offset < 1.
int PosFrom(const QString &sub, const QString &text, int offset);
QString ReplaceFirst(const QString &text, const QString &oldText, const QString &newText);
