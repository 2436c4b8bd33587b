#pragma once
// The database's books checked from scratch against the record rows, by
// rules written here again rather than read from the database's own
// procedures: every customer's BORC/ALACAK the sums of the entries, every
// rental's total by the price rule and its one debit row, every fine's one
// mirror row, the cash rows of settled entries and collected fines on the
// right account, every active car's state from its rentals, and the texts
// the lists show for generated rows from the names as they stand.
#include "Database.h"

#include <QStringList>

// One text per fault; empty when the books are right.
QStringList BooksFaults(TDatabase &db);

// Every row of the tables that changes and the logic write (record tables,
// cash accounts, the local id generator), one text per row, in key order:
// two files with the same rows give the same list.
QStringList FileRows(TDatabase &db);

// The sums a customer would compare before and after an upgrade: customer
// totals, rental totals, generated rows and cash balances per account.
QStringList BookSums(TDatabase &db);
