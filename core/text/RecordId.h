#pragma once
#include <QLatin1StringView>
#include <QString>

#include <optional>

// Record ids as the frames, the uploads and the server's replies carry them:
// decimal texts of the ids the server hands out.

// The id a frame keeps for a record not saved yet (a cleared frame); a
// frame's FormID is empty while the insert of its record is on its way.
inline constexpr QLatin1StringView NewRecordId("0");

// A whole number text of digits only (no sign, blanks or grouping): the
// ids, statuses and change numbers that the server sends and that go into
// statement text. Nothing for any other text.
std::optional<qlonglong> WholeNumber(const QString &text);

// The one test of "a saved record": a whole number text above zero. "0" (a
// new record), an empty text (an insert on its way), signs, blanks and any
// other text are not. The server's status of an accepted upload follows the
// same rule.
bool IdAboveZero(const QString &id);
