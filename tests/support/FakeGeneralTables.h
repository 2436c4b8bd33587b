#pragma once
#include <QString>

// What the project's sync server takes as a general-table update: the code
// of a general table, then a SET clause with its WHERE that makes one plain
// UPDATE of that table (no second statement, subquery or call). It hands
// only such updates on to the company's devices.
bool GeneralTableUpdateAccepted(const QString &payload);
