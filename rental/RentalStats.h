#pragma once
#include <QString>

class TDatabase;

// How much a car or a customer was rented, as the car and customer forms
// show it under a loaded record: the number of its rentals, the days from
// start to actual return summed over them (by dates, times of day do not
// count; a rental not returned yet adds nothing) and the sum of their
// totals.
struct TRentalStats
{
    int Count = 0;
    QString Days;  // the day sum as a number text; empty when none counted
    QString Total; // the sum of the totals as a number text; empty when none
};

enum class TRentalsOf { Car, Customer };

// Nothing read (a failed statement) gives 0 rentals.
TRentalStats RentalStatsOf(TDatabase &db, TRentalsOf of, int id);

// "12. 87 / 15,400": count, ". ", days, " / ", the total in whole units with
// thousands separators; "0.  / " without rentals.
QString RentalStatsText(const TRentalStats &stats);
