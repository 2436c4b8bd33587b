/*
 * Tells a failed list statement from an empty one, both 0 rows, by whether LastError changed.
 */
#include "ListRead.h"

#include "Database.h"

#include <QDebug>

bool OpenListLogged(TDatabase &db, const QString &sql, const QVariantList &binds)
{
    const QString before = db.LastError();
    if (db.OpenList(sql, binds) > 0)
        return true;
    if (db.LastError() != before)
        qDebug().noquote() << QStringLiteral("TDatabase error raised, with message : ") + db.LastError();
    return false;
}
