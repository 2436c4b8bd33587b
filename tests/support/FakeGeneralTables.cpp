/*
 * Builds a full UPDATE from a one-character table code and the clause after it, then accepts it
 * only if the check passes for that table.
 */
#include "FakeGeneralTables.h"

#include "StatementCheck.h"
#include "SyncTables.h"

bool GeneralTableUpdateAccepted(const QString &payload)
{
    const QString table = GeneralTableByCode(payload.left(1));
    const QString set = payload.mid(1).trimmed();
    if (table.isEmpty() || set.isEmpty())
        return false;
    return IsPlainDataStatement(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set,
                                [&table](const QString &upper) { return upper == table; });
}
