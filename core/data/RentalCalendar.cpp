/*
 * Reads the rental rows of a date range from a stored procedure and arranges them as a grid of
 * cars by days. Rows supplies the flat list, and BuildRentalCalendar, which needs no database,
 * groups it.
 */
#include "RentalCalendar.h"

#include "Database.h"
#include "SqlText.h"

TRentalCalendar BuildRentalCalendar(const QDate &first, const QDate &last, const QList<TCalendarRow> &rows)
{
    TRentalCalendar calendar;
    if (!first.isValid() || !last.isValid() || last < first)
        return calendar;
    // Both ends count, so the 1st to the 3rd gives 2 + 1 = 3 days. The limit is applied in 64
    // bits, before the value is narrowed to int.
    const int days = int(std::min<qint64>(first.daysTo(last) + 1, CalendarMaxDays));
    for (int d = 0; d < days; ++d)
        calendar.Days << first.addDays(d);

    for (const TCalendarRow &row : rows) {
        // Only the last car is compared, so rows of one car must be adjacent; otherwise it would
        // get a second line.
        if (calendar.Cars.isEmpty() || calendar.Cars.last().Car != row.Car || calendar.Cars.last().Plate != row.Plate) {
            TCalendarCar car;
            car.Plate = row.Plate;
            car.Car = row.Car;
            // Every day gets a cell up front, so the assignment by index below stays within the
            // list.
            for (int d = 0; d < days; ++d)
                car.Cells << QString();
            calendar.Cars << car;
        }
        const int day = row.Sira - 2;
        // With 3 days, SIRA 4 fills cell 2, SIRA 5 is dropped, and SIRA 1 merely creates the car's
        // line.
        if (row.Sira >= 2 && day < days)
            calendar.Cars.last().Cells[day] = row.Gun;
    }
    return calendar;
}

QList<TCalendarRow> TRentalCalendarQuery::Rows(const QDate &first, const QDate &last)
{
    QList<TCalendarRow> rows;
    if (m_db.OpenList(QStringLiteral("select PLAKA, TARIH, AID, SIRA, GUN, SAYI from KIRALAMARAPOR(?, ?)"),
                      {first, last})
        == 0)
        return rows;
    for (TListResult &r = m_db.SQLListe(); !r.Eof(); r.Next())
        rows << TCalendarRow{r.Text(QStringLiteral("PLAKA")), r.Value(QStringLiteral("AID")).toInt(),
                             r.Value(QStringLiteral("SIRA")).toInt(), r.Text(QStringLiteral("GUN"))};
    m_db.SQLListe().Close();
    return rows;
}

QString TRentalCalendarQuery::CarTitle(const QString &plate)
{
    // In SQL, joining with NULL gives NULL, so coalesce keeps the plate for a car without a model.
    // If cars share a plate, the lowest ID wins.
    const QString title = m_db.QueryScalar(
        QStringLiteral("select first 1 coalesce(MODEL, '') || ' ' || PLAKA from ARABA where PLAKA = ? order by ID"), {plate});
    return title == SqlFailed ? QString() : title;
}
