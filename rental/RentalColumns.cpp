/*
 * Joins a row's separately selected date and time columns into one wall-clock moment.
 */
#include "RentalColumns.h"

#include "Database.h"
#include "RentalPrice.h"

QDateTime WallClockColumn(const TListResult &rows, const QString &dateColumn, const QString &timeColumn)
{
    const QDate day = rows.Value(dateColumn).toDate();
    return day.isValid() ? WallClock(day, rows.Value(timeColumn).toTime()) : QDateTime();
}
