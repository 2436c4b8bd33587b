#pragma once
#include <QString>

// Checks and formats of contact and identity fields.

// True when the whole text is an e-mail address, optionally with a display
// name before it in angle brackets.
bool IsValidEmail(const QString &text);
// The expression IsValidEmail matches against (exposed for its test).
const QString &EmailPattern();

// A 10-digit tax number or an 11-digit national id with correct check
// digits; signs, brackets, points, white space and Latin letters are
// ignored.
bool CheckNationalIdDigits(const QString &text);

// "(532) 456-78-90" for ten digits (the last ten are kept), "456-78-90"
// for seven; any other count of characters comes back as it is.
QString FormatPhone(const QString &text);
