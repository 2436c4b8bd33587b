#pragma once
#include <QStringList>

// Splits a script in the interactive tool's syntax into its statements:
// ";" ends a statement until "SET TERM x ;" changes the terminator (for PSQL
// bodies); terminators inside quotes and comments do not count, and the
// SET TERM lines themselves are not statements. Comments go with the
// statement that follows them; comments alone make no statement.
QStringList SplitSqlScript(const QString &script);
