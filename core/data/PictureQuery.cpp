/*
 * Reads and updates the picture rows of TRESIM through bound statements. Both marking methods work
 * by setting DID to something other than 0, which takes the picture out of what Pictures returns.
 */
#include "PictureQuery.h"

#include "Database.h"
#include "PictureId.h"

TPictureQuery::TPictureQuery(TDatabase &db)
    : m_db(db)
{
}

QStringList TPictureQuery::Pictures(int recordType, qlonglong recordId)
{
    QStringList ids;
    if (m_db.OpenList(QStringLiteral("SELECT RESIM FROM TRESIM WHERE TID=? AND KID=? AND DID=0 ORDER BY RESIM"),
                      {recordType, recordId})
        == 0)
        return ids;
    TListResult &rows = m_db.SQLListe();
    for (rows.First(); !rows.Eof(); rows.Next())
        ids << rows.Text(QStringLiteral("RESIM")).trimmed();
    rows.Close();
    return ids;
}

QString TPictureQuery::UploaderOf(const QString &pictureId)
{
    // The query takes one row only, while the updates below change every row with that RESIM.
    const QString uid = m_db.QueryScalar(QStringLiteral("SELECT FIRST 1 UID FROM TRESIM WHERE RESIM=?"), {pictureId});
    return uid == SqlFailed ? QString() : uid;
}

bool TPictureQuery::MarkMissing(const QString &pictureId)
{
    // A text that is no picture id returns false before any statement is run.
    return IsPictureId(pictureId)
        && m_db.ExecuteSql(QStringLiteral("UPDATE TRESIM SET DID=-1 WHERE RESIM=?"), {pictureId}) == SqlOk;
}

// userId has to be a real user's id: 0 would leave the picture listed, and -1 would read as
// missing.
bool TPictureQuery::MarkDeleted(const QString &pictureId, qlonglong userId)
{
    return IsPictureId(pictureId)
        && m_db.ExecuteSql(QStringLiteral("UPDATE TRESIM SET DID=? WHERE RESIM=?"), {userId, pictureId}) == SqlOk;
}
