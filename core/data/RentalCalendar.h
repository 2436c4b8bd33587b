#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDatabase;

// The rental calendar of tab 13: one row per car, one column per day of a
// range, each cell the text that the stored procedure KIRALAMARAPOR gives
// for that car and day. The procedure's rows come ordered by car; each has
// the car's plate, its id, the column number SIRA (1 the car column, 2 the
// first day of the range, k the day first + k - 2) and the cell text GUN
// (what it means is the procedure's: the state of the rental holding the
// car that day). The grid itself (TRentalCalendarGrid) only shows what
// BuildRentalCalendar made.

// One result row of the procedure.
struct TCalendarRow
{
    QString Plate; // PLAKA
    int Car = 0;   // AID
    int Sira = 0;  // SIRA
    QString Gun;   // GUN
};

struct TCalendarCar
{
    QString Plate;
    int Car = 0;
    QStringList Cells; // one per day of the range, empty where the procedure gave none
};

struct TRentalCalendar
{
    QList<QDate> Days;       // the day columns, from the first date on
    QList<TCalendarCar> Cars; // in the procedure's order
};

// The procedure looks at no more days than this (from the first date on).
inline constexpr int CalendarMaxDays = 400;

// The calendar of first..last (both included) from the procedure's rows:
// consecutive rows of the same car fill one car row (a car without any day
// cell still gets its row); a row with SIRA 2 or more puts its GUN into that
// day's cell. A reversed range is empty (no day, no car); a range longer
// than the procedure looks is cut to CalendarMaxDays, so that no column
// stands for days it did not look at; a cell outside the days is ignored.
TRentalCalendar BuildRentalCalendar(const QDate &first, const QDate &last, const QList<TCalendarRow> &rows);

// The statements of the calendar.
class TRentalCalendarQuery
{
public:
    explicit TRentalCalendarQuery(TDatabase &db) : m_db(db) {}

    // The procedure's rows for first..last, dates bound; none when it
    // fails.
    QList<TCalendarRow> Rows(const QDate &first, const QDate &last);
    // "MODEL PLAKA" of the car with that plate; empty when there is none.
    QString CarTitle(const QString &plate);

private:
    TDatabase &m_db;
};
