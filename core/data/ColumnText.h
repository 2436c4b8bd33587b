#pragma once
#include <QVariant>
#include <QString>

// The one rule by which a column value read from the local database becomes
// text: integers plain, amounts without grouping and with "." (no trailing
// zeros), dates "dd.mm.yyyy", times "hh:mm:ss", timestamps
// "dd.mm.yyyy hh:mm:ss" (midnight kept), Null empty.
QString ColumnText(const QVariant &value);
