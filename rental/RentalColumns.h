#pragma once
#include <QDateTime>
#include <QString>

class TListResult;

// A TIMESTAMP column read as its date and time parts (selected as CAST AS
// DATE and CAST AS TIME), as a wall-clock time (WallClock, RentalPrice.h):
// read whole it would come back as a local time, invalid in the hour a
// clock change skips. Invalid for a Null date.
QDateTime WallClockColumn(const TListResult &rows, const QString &dateColumn, const QString &timeColumn);
