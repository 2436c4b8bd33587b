/*
 * Works out the filter bar's starting dates from one given moment, widening some ranges to whole
 * months.
 */
#include "FilterPanels.h"

QDate FirstOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate LastOfMonth(const QDate &date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

TFilterDates FilterDefaults(const QDateTime &now)
{
    const QDate today = now.date();
    TFilterDates f;
    f.KTarih1 = today.addDays(-1);
    f.KTarih2 = today.addDays(9);
    f.ATarih1 = today;
    // Drops the seconds: 14:35:50 becomes 14:35:00.
    f.ASaat1 = QTime(now.time().hour(), now.time().minute());
    f.ATarih2 = today.addDays(1);
    f.ASaat2 = QTime(23, 59);
    // The shift comes first, then the rounding to the month: on 15 March 2024, 52 days back is 23
    // January, giving 1 January, and 52 days ahead is 6 May, giving 31 May.
    f.CTarih1 = FirstOfMonth(today.addDays(-52));
    f.CTarih2 = LastOfMonth(today.addDays(52));
    f.Tarih1 = today.addDays(-7);
    f.Tarih2 = today.addDays(7);
    f.Tarih = today;
    f.GTarih1 = FirstOfMonth(today.addDays(-52));
    f.GTarih2 = LastOfMonth(today.addDays(32));
    f.MTarih1 = today.addDays(-2);
    f.MTarih2 = today.addDays(12);
    f.AyTarih1 = FirstOfMonth(today.addDays(-52));
    f.AyTarih2 = LastOfMonth(today.addDays(32));
    return f;
}
