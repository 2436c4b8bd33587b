#pragma once
#include <QString>
#include <QStringList>

class TDatabase;

// The statements on the pictures table TRESIM (TID record type, KID record
// id, RESIM picture id, UID the user who added it, DID 0 shown, -1 missing
// on the picture service, a user id deleted by that user). Rows arrive only
// through synchronisation; the program marks them missing or deleted. Values
// are bound, never spliced.
class TPictureQuery
{
public:
    explicit TPictureQuery(TDatabase &db);

    // The picture ids shown for a record, ordered by id; empty after a
    // failed read.
    QStringList Pictures(int recordType, qlonglong recordId);
    // The user who added the picture; empty when unknown.
    QString UploaderOf(const QString &pictureId);
    // The service does not have the picture: it is no longer listed.
    bool MarkMissing(const QString &pictureId);
    // The picture was deleted by the user.
    bool MarkDeleted(const QString &pictureId, qlonglong userId);

private:
    TDatabase &m_db;
};
