#pragma once
#include "RentalCalendar.h"

#include <QObject>

class QTableWidget;

// The calendar grid sgMusait of tab 13, in place of the main list: the car
// column (header "Cars", 70 wide, wider where a plate needs it) and one narrow column per day headed by
// its day of the month, the cells centred; columns can be resized and moved,
// a click selects the whole row. It shows a TRentalCalendar as it stands and
// tells which row was clicked; the window lists the details.
class TRentalCalendarGrid : public QObject
{
    Q_OBJECT
public:
    static constexpr int CarColumnWidth = 70;
    // Room beside a plate's text for the cell's margins.
    static constexpr int CarColumnPadding = 12;
    static constexpr int DayColumnWidth = 17;
    static constexpr int FontPointSize = 11;

    explicit TRentalCalendarGrid(QTableWidget *grid, QObject *parent = nullptr);

    // Rebuilds the whole grid (inside one update).
    void Fill(const TRentalCalendar &calendar, const QString &carsCaption);
    const TRentalCalendar &Shown() const { return m_calendar; }

signals:
    // The header row: all cars.
    void HeaderClicked();
    // A car's row (its plate, as the grid's car column shows it).
    void CarClicked(const QString &plate);

private:
    QTableWidget *m_grid;
    TRentalCalendar m_calendar;
};
