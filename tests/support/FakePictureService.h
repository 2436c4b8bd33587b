#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;
class TFakePictureServiceCore;
class TFakeSyncServer;

// The picture service of the project's server on 127.0.0.1, on a thread of
// its own, speaking the program's picture wire: it hands out picture ids
// (date-time serials of its clock, with a comma as the decimal separator, as
// the real service sends them), takes uploads of ids it issued, serves the
// files of a company on one connection for any number of ids, and deletes.
// The files lie in a folder of its own, one folder per company. An accepted
// upload becomes a kind-4 change line of the sync server's log, so that
// every device of the company (the uploader too) gets the pictures row in
// its next round; a delete becomes a kind-5 change of the pictures table.
class TFakePictureService
{
public:
    // What the service does wrong, for the tests of the client's guards.
    enum class TFault {
        None,
        Silent,         // reads the lines and never answers
        RefuseUploads,  // answers an upload line with "0"
        AbsurdLength,   // a download answers "ok" and a length of 1 TiB
        NegativeLength, // a download answers "ok" and a length of -5
        CloseMidFile,   // a download sends half the file and closes
    };

    // One upload the service received: its line, the 8 bytes of its length
    // and the bytes that followed.
    struct TUpload
    {
        QString Line;
        QByteArray LengthPrefix;
        QByteArray Bytes;
    };

    // sync: the server whose change log receives the pictures rows; folder:
    // where the files are kept (created when missing).
    TFakePictureService(TFakeSyncServer &sync, const QString &folder);
    ~TFakePictureService();
    TFakePictureService(const TFakePictureService &) = delete;
    TFakePictureService &operator=(const TFakePictureService &) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral port); false when it cannot.
    bool Listen(quint16 port = 0);
    quint16 Port() const { return m_port; }

    void SetFault(TFault fault);
    // The clock of the picture ids (the current time by default).
    void SetClock(std::function<QDateTime()> now);
    // A picture of the company as if it had been uploaded earlier (no change
    // line).
    void AddPicture(const QString &fid, const QString &id, const QByteArray &bytes);
    bool HasPicture(const QString &fid, const QString &id) const;
    QByteArray Picture(const QString &fid, const QString &id) const;

    // Every decoded line in the order received, the connections accepted,
    // the ids issued and the uploads taken.
    QStringList Lines() const;
    int Connections() const;
    QStringList IssuedIds() const;
    QList<TUpload> Uploads() const;

    // The data of the change lines the service logs: kind 4 (TID, KID,
    // RESIM, UID after a prefix) for an upload, kind 5 of the pictures table
    // for a delete.
    static QString ChangeOfUpload(int recordType, qlonglong recordId, const QString &id, const QString &uid);
    static QString ChangeOfDelete(const QString &id, const QString &uid);

private:
    friend class TFakePictureServiceCore;
    QString FileOf(const QString &fid, const QString &id) const;
    // Server thread, state locked.
    QString NextId();

    TFakeSyncServer &m_sync;
    QString m_folder;
    mutable QMutex m_lock;
    TFault m_fault = TFault::None;
    std::function<QDateTime()> m_now;
    QStringList m_lines;
    int m_connections = 0;
    QStringList m_issued;
    QStringList m_used;
    QList<TUpload> m_uploads;

    quint16 m_port = 0;
    std::unique_ptr<QThread> m_thread;
    TFakePictureServiceCore *m_core = nullptr;
};
