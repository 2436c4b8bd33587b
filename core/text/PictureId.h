#pragma once
#include <QDateTime>
#include <QString>

// Picture ids as the picture service hands them out: the decimal text of a
// date-time serial (whole days since 30.12.1899, the fraction the time of
// day) with "." as the decimal point. An id names the picture's files and
// travels in the picture requests, so only a checked id is ever used.

// The longest id the pictures table holds.
inline constexpr int PictureIdMaxLength = 30;

// Digits with an optional decimal part ("45325" or "45325.5"), at most
// PictureIdMaxLength characters; nothing else (no sign, blank, separator or
// path character) is a picture id.
bool IsPictureId(const QString &id);

// The id in the service's reply to a new-picture request: trimmed, its first
// "," turned into "."; empty when the result is no picture id.
QString PictureIdOfReply(const QString &reply);

// The moment of an id, to the millisecond (45325.5 is 03.02.2024 12:00:00);
// invalid for a text that is no picture id.
QDateTime PictureIdMoment(const QString &id);

// The id shown as a title: the moment in the program's date-time format
// ("03.02.2024 12:00:00"); empty for a text that is no picture id.
QString PictureIdTitle(const QString &id);

// The id of a moment with ten decimals (the service's side).
QString PictureIdOfMoment(const QDateTime &moment);
