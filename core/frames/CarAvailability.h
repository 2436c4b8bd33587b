#pragma once
#include "MainList.h"
#include "StatusNames.h"

#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

class TDatabase;

// The cars of a period as the car tab's availability list and the car
// picker both show them: the counts of the period (procedure ARABABULDURUM)
// and every car with its state in it (procedure ARABABUL), in the
// procedure's order: the free cars (D 10) with the daily price of the
// period's tier, then the cars out (D 11) by return, then the reserved
// cars (D 12) by start. A car's picture is its state's
// (CarStatePicture: the free car the green of the free count). The owner kind comes from the database as its code
// and is named by the language's names of message 42; no interface text
// ever becomes statement text. Reading fails quietly: a failing statement
// is written to the debug output and gives no rows.
class TCarAvailability
{
public:
    explicit TCarAvailability(TDatabase &db) : m_db(db) {}

    // The four counts of the period as the status row (search-bar kind,
    // height 44; details free, taken, out, reserved; Tag 0, so a click
    // loads nothing).
    std::optional<TListRow> CountsRow(const QDateTime &from, const QDateTime &to);

    struct TCarRow
    {
        TListRow Row;  // caption "MODEL PLAKA", the picture of its state, Tag the car id
        QString Model; // what a field that takes the car shows
        int Rental = 0; // the rental the car is in or reserved for (KID); 0 when free
    };
    // owners: the names of the owner kinds; dayWord: message 155 ("Day");
    // now: the moment the durations count to.
    QVector<TCarRow> CarRows(const QDateTime &from, const QDateTime &to, const TStatusNames &owners,
                             const QString &dayWord, const QDateTime &now);

private:
    TDatabase &m_db;
};
