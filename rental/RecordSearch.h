#pragma once
#include <QString>
#include <QVariantList>

// The search of the fine and transfer lists: a record matches when its
// customer's name, mobile phone, id number, e-mail or note, or its car's
// model or plate, upper-cased, contains the upper-cased text (an empty text
// matches every record).

// The condition over the customer's and the car's aliases, with one "?"
// per column.
QString CustomerOrCarMatches(const QString &customer, const QString &car);
// The values of its placeholders for a search text.
QVariantList CustomerOrCarBinds(const QString &search);
