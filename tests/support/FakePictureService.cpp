/*
 * Serves pictures over a local TCP port from a core object on a thread of its own. Bytes read from
 * a socket go into that connection's codec and come out as request lines or raw file bytes, which
 * a small state machine per connection handles until the input runs short. The picture files on
 * disk are the store itself; the recorded lines, ids, uploads and the fault are shared between the
 * service thread and the callers of the public methods under one mutex. A stored upload or a
 * delete is passed on to the sync server's change log once the file has changed.
 */
#include "FakePictureService.h"

#include "FakeSyncServer.h"
#include "PictureChannel.h"
#include "PictureId.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

constexpr int PicturesGeneralCode = 5; // TRESIM among the general tables

// The number becomes a folder name, so only an optional minus and 1 to 18 digits pass: "-12" does,
// while "12/3", ".." and the empty text do not. The \z matters because a $ would also accept a
// line break after the digits.
bool IsCompany(const QString &fid)
{
    static const QRegularExpression form(QStringLiteral("\\A-?[0-9]{1,18}\\z"));
    return form.match(fid).hasMatch();
}

} // namespace

// One connection's state (server thread).
struct TPictureConnection
{
    // A download goes from Idle to ExpectId and back with each picture; an upload goes from Idle
    // through ExpectLength and ExpectBytes and back.
    enum TState { Idle, ExpectId, ExpectLength, ExpectBytes };
    TPictureCodec codec;
    TState state = Idle;
    QString fid;                             // download: the company
    std::optional<TPictureUploadLine> upload; // upload: the accepted line
    // Filled in steps (the line, then the prefix, then the bytes) and copied to the service's list
    // only after the file is stored.
    TFakePictureService::TUpload received;
    qint64 expected = 0;
};

class TFakePictureServiceCore : public QObject
{
public:
    explicit TFakePictureServiceCore(TFakePictureService &owner)
        : m_owner(owner)
    {
        // Connected before the core changes threads; the connection type is settled at the time of
        // the signal, so Accept runs on the service thread.
        connect(m_server, &QTcpServer::newConnection, this, &TFakePictureServiceCore::Accept);
    }

    quint16 Listen(quint16 port)
    {
        // Returns the port really bound, which matters for port 0, where the system picks one; 0
        // therefore means failure.
        return m_server->listen(QHostAddress(QHostAddress::LocalHost), port) ? m_server->serverPort() : 0;
    }

private:
    void Accept()
    {
        // One signal may stand for several waiting connections, so the queue is emptied each time.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            {
                QMutexLocker locker(&m_owner.m_lock);
                ++m_owner.m_connections;
            }
            // Held by the readyRead lambda alone, so the state lives exactly as long as the socket
            // that it belongs to.
            auto connection = std::make_shared<TPictureConnection>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection] {
                // One flag serves all the connections. That works because reads are handled one at
                // a time on this thread, and the flag is cleared before Serve and looked at right
                // after it.
                m_closeAfterServe = false;
                if (!connection->codec.Feed(socket->readAll()) || !Serve(*socket, *connection))
                    socket->abort();
                else if (m_closeAfterServe)
                    socket->disconnectFromHost();
            });
        }
    }

    // False when the connection is to be dropped.
    bool Serve(QTcpSocket &socket, TPictureConnection &c)
    {
        // One read may bring several lines or only part of one. Each pass uses up one piece of
        // input; returning true means waiting for the next readyRead with the state kept.
        for (;;) {
            // What waited undecompressed comes in as the decoded bytes are
            // taken.
            if (c.codec.InputWaiting() && !c.codec.Pump())
                return false;
            switch (c.state) {
            case TPictureConnection::Idle:
            case TPictureConnection::ExpectId: {
                const std::optional<QString> line = c.codec.TakeLine();
                // An unfinished line may wait for its rest, but only up to the limit, so that
                // input without a line end cannot pile up.
                if (!line)
                    return c.codec.Available() <= TPictureChannel::MaxLineBytes + 1;
                if (!Line(socket, c, *line))
                    return false;
                break;
            }
            case TPictureConnection::ExpectLength:
                // The prefix is taken whole or not at all; with 5 of the 8 bytes there, they stay
                // in the codec until the rest arrives.
                if (c.codec.Available() < 8)
                    return true;
                c.received.LengthPrefix = c.codec.TakeBytes(8);
                c.expected = TPictureCodec::LengthOfPrefix(c.received.LengthPrefix);
                // Checked before a single byte of the file is gathered, so a bad length cannot
                // make the buffer grow.
                if (c.expected < 0 || c.expected > TPictureChannel::MaxFileBytes)
                    return false;
                c.state = TPictureConnection::ExpectBytes;
                // An empty file is complete already at this point. Without this call ExpectBytes
                // would wait for a byte that does not come.
                if (!FinishUploadIfComplete(c))
                    return false;
                break;
            case TPictureConnection::ExpectBytes:
                if (c.codec.Available() == 0)
                    return true;
                // Asks only for what is missing: with 10 expected and 7 received, for 3. Whatever
                // follows the file stays in the codec.
                c.received.Bytes += c.codec.TakeBytes(qsizetype(c.expected - c.received.Bytes.size()));
                if (!FinishUploadIfComplete(c))
                    return false;
                break;
            }
        }
    }

    // True both while bytes are still missing and after the file is stored; false only when the
    // file could not be written or named.
    bool FinishUploadIfComplete(TPictureConnection &c)
    {
        if (c.received.Bytes.size() < c.expected)
            return true;
        const TPictureUploadLine &u = *c.upload;
        QDir().mkpath(QFileInfo(m_owner.FileOf(u.Fid, u.Id)).path());
        // The file gets its name only once it is complete.
        const QString target = m_owner.FileOf(u.Fid, u.Id);
        QFile part(target + QStringLiteral(".part"));
        if (!part.open(QIODevice::WriteOnly | QIODevice::Truncate) || part.write(c.received.Bytes) != c.expected)
            return false;
        part.close();
        // QFile::rename does not replace an existing file, so an older one under this name has to
        // go first.
        QFile::remove(target);
        if (!part.rename(target))
            return false;
        {
            QMutexLocker locker(&m_owner.m_lock);
            m_owner.m_uploads << c.received;
        }
        // Logged only after the file has its name, since a device that reads the row may ask for
        // the picture at once. The service's own lock is released by then, so it is not held while
        // the sync server takes its lock.
        m_owner.m_sync.AddChange(u.Fid, 4, u.RecordType,
                                 TFakePictureService::ChangeOfUpload(u.RecordType, u.RecordId, u.Id, u.Uid));
        // Stored: the client may go on (its round finds the row).
        m_closeAfterServe = true;
        c.state = TPictureConnection::Idle;
        c.upload.reset();
        c.received = {};
        c.expected = 0;
        return true;
    }

    static void Write(QTcpSocket &socket, TPictureConnection &c, const QString &line)
    {
        socket.write(c.codec.EncodeLine(line));
    }

    // False when the connection is to be dropped.
    bool Line(QTcpSocket &socket, TPictureConnection &c, const QString &line)
    {
        // Copied under the lock, so that the whole line is handled under one fault and no socket
        // work is done with the lock held.
        TFakePictureService::TFault fault;
        {
            QMutexLocker locker(&m_owner.m_lock);
            m_owner.m_lines << line;
            fault = m_owner.m_fault;
        }
        // The line is on record by now, so a test can still see what the client sent; the
        // connection's state stays as it was.
        if (fault == TFakePictureService::TFault::Silent)
            return true;
        // Has to come before the tests of the first character: an id that starts with 4 would
        // otherwise be read as a delete line. The state returns to Idle first, so each further
        // picture needs its company line again.
        if (c.state == TPictureConnection::ExpectId) {
            c.state = TPictureConnection::Idle;
            return SendPicture(socket, c, line, fault);
        }
        if (line == PictureIdRequestLine()) {
            QString id;
            {
                QMutexLocker locker(&m_owner.m_lock);
                id = m_owner.NextId();
            }
            // The real service writes the serial with a decimal comma.
            Write(socket, c, QString(id).replace(QLatin1Char('.'), QLatin1Char(',')));
            return true;
        }
        if (line.startsWith(QLatin1Char('1'))) {
            const std::optional<TPictureUploadLine> upload = TPictureUploadLine::Parse(line);
            bool issued = false;
            if (upload) {
                QMutexLocker locker(&m_owner.m_lock);
                // Checking and marking the id happen under one lock. The id counts as used from
                // the acceptance on, so an upload that breaks off cannot be repeated under the
                // same id.
                issued = m_owner.m_issued.contains(upload->Id) && !m_owner.m_used.contains(upload->Id)
                    && IsCompany(upload->Fid);
                issued = issued && m_owner.m_fault != TFakePictureService::TFault::RefuseUploads;
                if (issued)
                    m_owner.m_used << upload->Id;
            }
            if (!issued) {
                Write(socket, c, QStringLiteral("0"));
                return true;
            }
            c.upload = upload;
            c.received = {line, {}, {}};
            c.state = TPictureConnection::ExpectLength;
            Write(socket, c, PictureOk);
            return true;
        }
        if (line.startsWith(QLatin1Char('2'))) {
            // A company line gets no answer of its own; the reply comes after the id line. A
            // malformed company therefore ends the connection.
            c.fid = line.mid(1);
            if (!IsCompany(c.fid))
                return false;
            c.state = TPictureConnection::ExpectId;
            return true;
        }
        if (line.startsWith(QLatin1Char('4'))) {
            const std::optional<TPictureDeleteLine> d = TPictureDeleteLine::Parse(line);
            // The id need not have been issued here, so pictures put in place with AddPicture can
            // be deleted as well.
            if (!d || !IsCompany(d->Fid) || !m_owner.HasPicture(d->Fid, d->Id)) {
                Write(socket, c, QStringLiteral("0"));
                return true;
            }
            QFile::remove(m_owner.FileOf(d->Fid, d->Id));
            m_owner.m_sync.AddChange(d->Fid, 5, 0, TFakePictureService::ChangeOfDelete(d->Id, d->Uid));
            Write(socket, c, PictureOk);
            return true;
        }
        Write(socket, c, QStringLiteral("0"));
        return true;
    }

    // Answers with the status line, then the 8-byte length, then the bytes. A missing picture gets
    // a status line only, and the connection stays usable.
    bool SendPicture(QTcpSocket &socket, TPictureConnection &c, const QString &id, TFakePictureService::TFault fault)
    {
        if (!IsPictureId(id) || !m_owner.HasPicture(c.fid, id)) {
            Write(socket, c, PictureNotThere);
            return true;
        }
        const QByteArray bytes = m_owner.Picture(c.fid, id);
        Write(socket, c, PictureOk);
        using F = TFakePictureService::TFault;
        switch (fault) {
        case F::AbsurdLength:
            // No bytes follow and the connection stays open, so the client gets on only if it
            // judges the length by itself.
            socket.write(c.codec.EncodeBytes(TPictureCodec::LengthPrefix(1LL << 40)));
            return true;
        case F::NegativeLength:
            socket.write(c.codec.EncodeBytes(TPictureCodec::LengthPrefix(-5)));
            return true;
        case F::CloseMidFile:
            // The prefix names the full size, but only half follows: of 5 bytes, 2 are sent. The
            // orderly disconnect lets these out before the connection ends.
            socket.write(c.codec.EncodeBytes(TPictureCodec::LengthPrefix(bytes.size()) + bytes.left(bytes.size() / 2)));
            socket.flush();
            socket.disconnectFromHost();
            return true;
        // Silent has returned in Line before this point, and RefuseUploads concerns uploads only,
        // so these serve the picture normally.
        case F::None:
        case F::Silent:
        case F::RefuseUploads:
            break;
        }
        socket.write(c.codec.EncodeBytes(TPictureCodec::LengthPrefix(bytes.size())));
        socket.write(c.codec.EncodeBytes(bytes));
        return true;
    }

    TFakePictureService &m_owner;
    // A child of the core, so moveToThread takes it along; without a parent it would stay on the
    // thread that built the service.
    QTcpServer *m_server = new QTcpServer(this);
    bool m_closeAfterServe = false;
};

// The folder gets a closing slash if it has none, because the paths are put together by plain
// joining. The core is moved before the thread starts, so its events are handled there from the
// beginning.
TFakePictureService::TFakePictureService(TFakeSyncServer &sync, const QString &folder)
    : m_sync(sync)
    , m_folder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'))
    , m_now([] { return QDateTime::currentDateTime(); })
    , m_thread(std::make_unique<QThread>())
{
    QDir().mkpath(m_folder);
    m_thread->setObjectName(QStringLiteral("fakepictureservice"));
    m_core = new TFakePictureServiceCore(*this);
    m_core->moveToThread(m_thread.get());
    m_thread->start();
}

TFakePictureService::~TFakePictureService()
{
    // The sockets and the listener must be deleted on the thread they live on, and before quit,
    // since the call needs a running event loop. Destroying the service from its own thread would
    // block for good.
    QMetaObject::invokeMethod(m_core, [core = m_core] { delete core; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool TFakePictureService::Listen(quint16 port)
{
    quint16 result = 0;
    // Blocks until the core has listened, which is what makes the reference to the local result
    // valid. It must not be called on the service thread.
    QMetaObject::invokeMethod(m_core, [&] { result = m_core->Listen(port); }, Qt::BlockingQueuedConnection);
    m_port = result;
    return result != 0;
}

void TFakePictureService::SetFault(TFault fault)
{
    QMutexLocker locker(&m_lock);
    m_fault = fault;
}

// The function is later called on the service thread with the lock held, so it must not call back
// into methods that take the lock.
void TFakePictureService::SetClock(std::function<QDateTime()> now)
{
    QMutexLocker locker(&m_lock);
    m_now = std::move(now);
}

// Company "12" and id "45.5" give "12/45.5.jpg" below the folder. Nothing is checked here; that is
// up to the callers.
QString TFakePictureService::FileOf(const QString &fid, const QString &id) const
{
    return m_folder + fid + QLatin1Char('/') + id + QStringLiteral(".jpg");
}

void TFakePictureService::AddPicture(const QString &fid, const QString &id, const QByteArray &bytes)
{
    QDir().mkpath(m_folder + fid);
    QFile file(FileOf(fid, id));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// Both forms are checked before the path is built, so a text from the wire reaches the file system
// only as a plain number and a picture id.
bool TFakePictureService::HasPicture(const QString &fid, const QString &id) const
{
    return IsCompany(fid) && IsPictureId(id) && QFileInfo(FileOf(fid, id)).isFile();
}

// Empty for a missing picture and for an empty file alike; HasPicture tells the two apart.
QByteArray TFakePictureService::Picture(const QString &fid, const QString &id) const
{
    QFile file(FileOf(fid, id));
    return HasPicture(fid, id) && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TFakePictureService::NextId()
{
    // Unique and rising: a clock that has not moved on is pushed on by a
    // millisecond.
    QDateTime moment = m_now();
    QString id = PictureIdOfMoment(moment);
    while (m_issued.contains(id)
           || (!m_issued.isEmpty() && PictureIdMoment(id) <= PictureIdMoment(m_issued.last()))) {
        moment = moment.addMSecs(1);
        id = PictureIdOfMoment(moment);
    }
    m_issued << id;
    return id;
}

// Returns a copy made under the lock, so the caller can go through it while the service goes on
// recording; the other lists work likewise.
QStringList TFakePictureService::Lines() const
{
    QMutexLocker locker(&m_lock);
    return m_lines;
}

int TFakePictureService::Connections() const
{
    QMutexLocker locker(&m_lock);
    return m_connections;
}

QStringList TFakePictureService::IssuedIds() const
{
    QMutexLocker locker(&m_lock);
    return m_issued;
}

QList<TFakePictureService::TUpload> TFakePictureService::Uploads() const
{
    QMutexLocker locker(&m_lock);
    return m_uploads;
}

// Record type 3, record 17, id "45.5" and user "9" give 0:3,17,'45.5',9.
QString TFakePictureService::ChangeOfUpload(int recordType, qlonglong recordId, const QString &id, const QString &uid)
{
    return QStringLiteral("0:") + QString::number(recordType) + QLatin1Char(',') + QString::number(recordId)
        + QStringLiteral(",'") + id + QStringLiteral("',") + uid;
}

// Id "45.5" and user "9" give 5:DID=9 WHERE RESIM='45.5'; the number before the colon is the
// table's code.
QString TFakePictureService::ChangeOfDelete(const QString &id, const QString &uid)
{
    return QString::number(PicturesGeneralCode) + QStringLiteral(":DID=") + uid + QStringLiteral(" WHERE RESIM='")
        + id + QLatin1Char('\'');
}
