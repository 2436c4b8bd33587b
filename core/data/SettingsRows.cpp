/*
 * Converts settings between typed text, stored number text and the fields' display, and reads and
 * writes them in the ZAYARLAR row with ID 1. Typed text goes through SettingValueOfText, whose
 * result Write expects; in the other direction Read delivers the columns and SettingFieldText
 * formats each one. IsKmAllowance decides in the conversions and in Write whether whole kilometres
 * or money apply.
 */
#include "SettingsRows.h"

#include "Database.h"
#include "Money.h"
#include "SqlText.h"

namespace {

// Indexed by the value of TSettingColumn, so the order must follow the enum; Read returns its
// texts in this order too.
const std::array<const char *, SettingColumnCount> ColumnNames{
    "KM0", "KM1", "KM2", "KM3", "KM4", "KM5", "KMT", "S1", "S2", "S3", "S4"};

// What the columns hold: INTEGER allowances, NUMERIC(12,2) amounts.
constexpr qint64 MaxAllowance = 2147483647;
constexpr qint64 MaxAmountUnits = 9999999999; // ten digits before the point

// Whole kilometres of an amount read as money, half away from zero.
qint64 WholeUnits(TMoney value)
{
    // Adding half a unit before the division, which cuts off, does the rounding: 149.50 is 14950
    // cents, plus 50 makes 15000, giving 150.
    return (value.Cents() + TMoney::CentsPerUnit / 2) / TMoney::CentsPerUnit;
}

QString TwoDecimals(TMoney value)
{
    const qint64 cents = value.Cents();
    return QStringLiteral("%1.%2")
        .arg(cents / TMoney::CentsPerUnit)
        .arg(cents % TMoney::CentsPerUnit, 2, 10, QLatin1Char('0'));
}

QString ColumnList()
{
    QStringList names;
    for (const char *name : ColumnNames)
        names << QLatin1String(name);
    return names.join(QLatin1Char(','));
}

} // namespace

QString SettingColumnName(TSettingColumn column)
{
    return QLatin1String(ColumnNames.at(size_t(column)));
}

bool IsKmAllowance(TSettingColumn column)
{
    // Holds because KM0 to KM5 come first in the enum; a new column placed before KM5 would count
    // as an allowance.
    return column <= TSettingColumn::KM5;
}

std::optional<QString> SettingValueOfText(TSettingColumn column, const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0");
    const std::optional<TMoney> value = TMoney::FromText(typed);
    if (!value || value->IsNegative())
        return std::nullopt;
    if (IsKmAllowance(column)) {
        const qint64 km = WholeUnits(*value);
        // The limit is tested after rounding, as 2147483647.50 rounds up to one more than the
        // column holds.
        if (km > MaxAllowance)
            return std::nullopt;
        return QString::number(km);
    }
    // Only the whole part is compared, so 9999999999.99 passes and 10000000000.00 is refused.
    if (value->Cents() / TMoney::CentsPerUnit > MaxAmountUnits)
        return std::nullopt;
    return value->IsZero() ? QStringLiteral("0") : TwoDecimals(*value);
}

QString SettingFieldText(TSettingColumn column, const QString &stored)
{
    const TMoney value = TMoney::OfText(stored);
    // Zero is tested after rounding, so a stored 0.40 also leaves the field empty.
    if (IsKmAllowance(column))
        return WholeUnits(value) == 0 ? QString() : QString::number(WholeUnits(value));
    return value.TextOrEmpty();
}

TSettingsRows::TSettingsRows(TDatabase &db)
    : m_db(db)
{
}

std::optional<std::array<QString, SettingColumnCount>> TSettingsRows::Read()
{
    if (m_db.OpenList(QStringLiteral("SELECT ") + ColumnList() + QStringLiteral(" FROM ZAYARLAR WHERE ID=1")) <= 0)
        return std::nullopt;
    TListResult &row = m_db.SQLListe();
    std::array<QString, SettingColumnCount> values;
    for (int i = 0; i < SettingColumnCount; ++i)
        values[size_t(i)] = row.Text(QLatin1String(ColumnNames.at(size_t(i))));
    row.Close();
    return values;
}

// Expects the text SettingValueOfText made for this column: toLongLong would turn "150.00" into 0.
// Amounts pass through cents, so "1500.00" becomes 150000 and is bound as 1500.0.
bool TSettingsRows::Write(TSettingColumn column, const QString &plain)
{
    // Bound as a number of the column's kind.
    const QVariant value = IsKmAllowance(column) ? QVariant(plain.toLongLong())
                                                 : QVariant(double(TMoney::OfText(plain).Cents())
                                                            / double(TMoney::CentsPerUnit));
    return m_db.ExecuteSql(QStringLiteral("UPDATE ZAYARLAR SET ") + SettingColumnName(column)
                               + QStringLiteral("=? WHERE ID=1"),
                           {value})
        == SqlOk;
}

bool TSettingsRows::SetLanguage(int language)
{
    return m_db.ExecuteSql(QStringLiteral("Update ZAYARLAR set D=? where ID=1"), {language}) == SqlOk;
}

QList<TCompanyUser> TSettingsRows::CompanyUsers()
{
    QList<TCompanyUser> users;
    if (m_db.OpenList(QStringLiteral("SELECT ID,ADI,EMAIL,YETKI,DURUM FROM TUSERS ORDER BY ID")) <= 0)
        return users;
    TListResult &r = m_db.SQLListe();
    for (r.First(); !r.Eof(); r.Next())
        users << TCompanyUser{r.Value(QStringLiteral("ID")).toLongLong(), r.Text(QStringLiteral("ADI")),
                              r.Text(QStringLiteral("EMAIL")), r.Value(QStringLiteral("YETKI")).toInt(),
                              r.Value(QStringLiteral("DURUM")).toInt()};
    r.Close();
    return users;
}
