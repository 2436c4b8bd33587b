#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <compare>
#include <optional>

// An amount of money as a whole number of cents. Every money column of the
// database is a NUMERIC with two decimals, so cents are exact: sums,
// differences and products with whole numbers (days, kilometres) never
// drift, and a total shown, stored and sent is the one the database's own
// triggers compute. Binary floating point never stands between a typed or
// stored amount and the statement text made from it.
//
// Texts follow the program's fixed number format (thousands separator ",",
// decimal separator "."), whatever the desktop locale says.
//
// Range: at most MaxUnits (16 integer digits), more than any money column
// holds (NUMERIC(15,2) has 13). Sums and products of such amounts with the
// day and kilometre counts of a rental stay far inside 64 bits.
class TMoney
{
public:
    static constexpr qint64 CentsPerUnit = 100;
    static constexpr qint64 MaxUnits = 9'999'999'999'999'999;

    constexpr TMoney() = default;
    static constexpr TMoney FromCents(qint64 cents) { return TMoney(cents); }
    static constexpr TMoney FromUnits(qint64 units) { return TMoney(units * CentsPerUnit); }

    // A number text of the program: every "," removed and blanks at both
    // ends ignored, the rest must be whole an optional sign, digits and at
    // most one "." (the rule of NumberOfText: no exponent, no blanks inside,
    // nothing after the number). Decimals past the cent are rounded half
    // away from zero, as the database rounds a literal into a NUMERIC(…,2)
    // column. nullopt when the text is no number or lies outside the range.
    static std::optional<TMoney> FromText(const QString &text);
    // The same, 0 for a text that is no number: how the forms read the
    // amounts in their edits (an empty edit is 0).
    static TMoney OfText(const QString &text);
    // A column value as the database helpers read it: decimal texts (the
    // connection reads numerics at high precision), whole numbers, and a
    // binary float from a driver that gives one, rounded to the cent. Null,
    // an invalid value or anything else is 0.
    static TMoney OfColumn(const QVariant &value);

    constexpr qint64 Cents() const { return m_cents; }
    constexpr bool IsZero() const { return m_cents == 0; }
    constexpr bool IsNegative() const { return m_cents < 0; }

    constexpr TMoney operator-() const { return TMoney(-m_cents); }
    constexpr TMoney operator+(TMoney other) const { return TMoney(m_cents + other.m_cents); }
    constexpr TMoney operator-(TMoney other) const { return TMoney(m_cents - other.m_cents); }
    constexpr TMoney operator*(qint64 count) const { return TMoney(m_cents * count); }
    friend constexpr TMoney operator*(qint64 count, TMoney money) { return money * count; }
    constexpr TMoney &operator+=(TMoney other) { m_cents += other.m_cents; return *this; }
    constexpr TMoney &operator-=(TMoney other) { m_cents -= other.m_cents; return *this; }
    constexpr auto operator<=>(const TMoney &) const = default;

    // The amount less percent % of it, rounded half away from zero to the
    // cent (1,000 less 10 % is 900.00; 999.99 less 10 % is 899.99).
    TMoney LessPercent(int percent) const;

    // --- Display (the program's fixed format) ------------------------------

    // "1,500.00", "-3.25", "0.00" (MoneyText).
    QString Text() const;
    // As Text, empty for 0 (MoneyTextOrEmpty).
    QString TextOrEmpty() const;
    // Whole units with thousands separators, rounded half away from zero:
    // "1,100", "0" (IntegerText).
    QString WholeText() const;
    // What a number edit shows after it is left: thousands separators, two
    // decimals only when there are cents, empty for 0: "1,500", "1,500.50"
    // (FormatNumberText of PlainText).
    QString EditText() const;

    // --- Statement text ----------------------------------------------------

    // Digits with "." and no grouping, decimals without trailing zeros:
    // "1500", "1500.5", "-3.25", "0". It is the text ColumnText gives for the
    // same amount read from the database, and the plain number form
    // (NormalizeNumberText) that statement texts carry.
    QString PlainText() const;

private:
    constexpr explicit TMoney(qint64 cents) : m_cents(cents) {}
    qint64 m_cents = 0;
};

// What a number edit shows once it is left (FormatNumberText, in exact
// decimals): thousands separators, two decimals when the text has a decimal
// point, none otherwise; empty for a text that is zero or no number.
// "1250.00" gives "1,250.00", "1250" gives "1,250", "1,250.5" "1,250.50".
QString NumberEditText(const QString &text);
