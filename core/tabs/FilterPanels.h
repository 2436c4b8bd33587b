#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

// The filter bar above the main list: one panel per group of tabs (the tab
// table's rows name theirs).
enum class TFilterPanel {
    None,          // customers: no filter
    pLeftKiralama, // 1 rentals, 8 transfers
    pLeftAraba,    // 2 cars
    pLeftCari,     // 4 current accounts
    pLeftUst,      // 5 policies, 6 fines, 7 cash box
    PLeftKasa,     // 11 cash report of a day
    PLeftGelir,    // 12 rental income
    PLeftMuait,    // 13 rental calendar
    PLeftAylik,    // 14 monthly account income
};

// The values of the filter edits.
struct TFilterDates
{
    QDate KTarih1, KTarih2;          // rentals, transfers
    QDate ATarih1, ATarih2;          // cars
    QTime ASaat1, ASaat2;
    QDate CTarih1, CTarih2;          // current accounts
    QDate Tarih1, Tarih2;            // policies, fines, cash box
    QDate Tarih;                     // the day of the cash report
    QDate GTarih1, GTarih2;          // rental income
    QDate MTarih1, MTarih2;          // rental calendar
    QDate AyTarih1, AyTarih2;        // monthly account income
    int KasaIndex = -1;              // the entry chosen in the cash report's user list
    int KasaUser = 0;                // the user id of that entry; 0 for all users

    bool operator==(const TFilterDates &) const = default;
};

// The values when the main window is created, from the moment "now".
TFilterDates FilterDefaults(const QDateTime &now);

QDate FirstOfMonth(const QDate &date);
QDate LastOfMonth(const QDate &date);
