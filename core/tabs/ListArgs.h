#pragma once
#include <QString>

// What a list operation of a frame is asked for. Each frame reads the fields
// it needs: the rentals and transfers a kind and a date range, the cars a
// search text, a status and a date-time range, the customers a search text,
// the others a search text and a date range; the rental details of the
// report frame a range and a car (Status). Dates and times are "dd.mm.yyyy"
// and "dd.mm.yyyy hh:nn" texts.
struct TListArgs
{
    int Kind = 0;
    QString Search;
    QString Status;
    QString First;
    QString Last;

    bool operator==(const TListArgs &) const = default;
};
