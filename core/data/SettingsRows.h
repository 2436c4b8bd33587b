#pragma once
#include <QList>
#include <QString>

#include <array>
#include <optional>

class TDatabase;

// The settings row (ZAYARLAR, ID 1) as the settings pages edit it: the
// daily kilometre allowances of six lengths of rental, the price of a
// kilometre beyond them and the daily prices of four extras, the language,
// and the company's users as the server last listed them (TUSERS).
//
// Values are stored and sent as plain number texts without grouping: an
// amount with two decimals ("1500.00"), an allowance as whole kilometres
// ("150"), and "0" for an empty field or zero. The fields show them in the
// program's number format, empty for zero. Statements bind every value; a
// column name comes only from the fixed set below.

enum class TSettingColumn {
    KM0, // allowance per day for rentals of 1 day
    KM1, // 2-3 days
    KM2, // 4-7 days
    KM3, // 8-14 days
    KM4, // 15-30 days
    KM5, // more than 30 days
    KMT, // price of one kilometre beyond the allowance
    S1,  // navigation, per day
    S2,  // additional driver, per day
    S3,  // baby seat, per day
    S4,  // additional cost, per day
};
inline constexpr int SettingColumnCount = 11;

// The column's name in ZAYARLAR, which the general-table update carries too.
QString SettingColumnName(TSettingColumn column);
// The allowances are whole kilometres; the other columns amounts of money.
bool IsKmAllowance(TSettingColumn column);

// The plain number text a typed field value is stored and sent as ("," is
// a thousands separator, blanks around are ignored); nothing for a text
// that is no number, a negative one, or one the column cannot hold. An
// allowance with decimals is rounded to whole kilometres.
std::optional<QString> SettingValueOfText(TSettingColumn column, const QString &typed);
// What the field shows for a value read from the row: money as
// "1,500.00", an allowance as "150"; empty for zero, Null or no number.
QString SettingFieldText(TSettingColumn column, const QString &stored);

// A user of the company as the last user list brought it.
struct TCompanyUser
{
    qlonglong Id = 0;
    QString Name;
    QString Email;
    int Yetki = 0; // 10 administrator, otherwise user
    int Durum = 0; // 1 active, otherwise passive
    bool IsAdmin() const { return Yetki == 10; }
    bool IsActive() const { return Durum == 1; }
};

class TSettingsRows
{
public:
    explicit TSettingsRows(TDatabase &db);

    // The eleven columns as the database gives them (SettingColumnCount
    // texts, in enum order); nothing when the row cannot be read.
    std::optional<std::array<QString, SettingColumnCount>> Read();
    // Writes one column; plain is a text of SettingValueOfText.
    bool Write(TSettingColumn column, const QString &plain);
    // The language number (D).
    bool SetLanguage(int language);

    // The users of TUSERS by id.
    QList<TCompanyUser> CompanyUsers();

private:
    TDatabase &m_db;
};
