/*
 * Plays a sync server on a local TCP port, with its sockets on a thread of its own. Each received
 * line is decoded, recorded and turned into an action under one mutex, and the action is then
 * carried out on the socket after the lock is released. Tests steer the answers by scripts, fixed
 * replies and handlers; in real mode the server answers from a change log per company and from id
 * counters. Both can be kept in a journal file, so that a later server goes on where this one
 * stopped.
 */
#include "FakeSyncServer.h"

#include "DataChannel.h"
#include "FakeGeneralTables.h"
#include "FakePlaces.h"
#include "SyncTables.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

// The part that lives on the server thread.
class TFakeSyncServerCore : public QObject
{
public:
    explicit TFakeSyncServerCore(TFakeSyncServer &owner)
        : m_owner(owner)
    {
        connect(m_server, &QTcpServer::newConnection, this, &TFakeSyncServerCore::Accept);
    }

    quint16 Listen(quint16 port)
    {
        return m_server->listen(QHostAddress(QHostAddress::LocalHost), port) ? m_server->serverPort() : 0;
    }

private:
    void Accept()
    {
        // Several connections may be waiting behind one signal, so all of them are taken.
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            {
                QMutexLocker locker(&m_owner.m_lock);
                ++m_owner.m_connections;
            }
            // One codec per connection, shared because a delayed reply may still hold it after the
            // socket is gone.
            auto codec = std::make_shared<TLineCodec>();
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, codec] {
                if (!codec->Feed(socket->readAll())) {
                    socket->abort();
                    return;
                }
                // One read may hold several lines; they are answered in the order they came.
                // Answer gives up the lock before Perform writes.
                while (std::optional<QString> line = codec->TakeLine())
                    Perform(socket, codec, m_owner.Answer(*line));
            });
        }
    }

    static void Write(QTcpSocket *socket, TLineCodec &codec, const QString &text)
    {
        // The line end is added here, so the texts come without one; an empty text sends a bare CR
        // LF.
        socket->write(codec.Encode(text + QStringLiteral("\r\n")));
    }

    void Perform(QTcpSocket *socket, const std::shared_ptr<TLineCodec> &codec,
                 const TFakeSyncServer::TAction &action)
    {
        using A = TFakeSyncServer::TAction;
        switch (action.kind) {
        case A::Reply:
            if (action.delayMs > 0) {
                // The client may be gone when the timer fires; the guard is null then and nothing
                // is written. The wait does not hold up the connection, so the reply to a later
                // line can overtake this one.
                QPointer<QTcpSocket> guard(socket);
                QTimer::singleShot(action.delayMs, this, [guard, codec, text = action.text] {
                    if (guard)
                        Write(guard, *codec, text);
                });
            } else {
                Write(socket, *codec, action.text);
            }
            break;
        case A::EmptyLine:
            Write(socket, *codec, QString());
            break;
        case A::CloseWithoutReply:
            socket->disconnectFromHost();
            break;
        case A::NeverAnswer:
            break;
        case A::OverLongLine: {
            // In pieces, so that a line of any length costs the server little
            // memory (the compressed bytes of repeated text are few).
            const int piece = 1 << 20;
            // A length of 2500000 goes out as 1048576, 1048576 and 402848 characters. The line end
            // follows only after the last piece, so the client sees a single line.
            for (int sent = 0; sent < action.length; sent += piece)
                socket->write(codec->Encode(QString(std::min(piece, action.length - sent), QLatin1Char('x'))));
            socket->write(codec->Encode(QStringLiteral("\r\n")));
            break;
        }
        }
    }

    TFakeSyncServer &m_owner;
    // As a child of the core it moves to the server thread together with it.
    QTcpServer *m_server = new QTcpServer(this);
};

TFakeSyncServer::TAction TFakeSyncServer::Reply(const QString &text, int delayMs)
{
    return {TAction::Reply, text, delayMs, 0};
}

TFakeSyncServer::TAction TFakeSyncServer::EmptyLine()
{
    return {TAction::EmptyLine, {}, 0, 0};
}

TFakeSyncServer::TAction TFakeSyncServer::CloseWithoutReply()
{
    return {TAction::CloseWithoutReply, {}, 0, 0};
}

TFakeSyncServer::TAction TFakeSyncServer::NeverAnswer()
{
    return {TAction::NeverAnswer, {}, 0, 0};
}

TFakeSyncServer::TAction TFakeSyncServer::OverLongLine(int characters)
{
    return {TAction::OverLongLine, {}, 0, characters};
}

TFakeSyncServer::TFakeSyncServer()
    : m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("fakesyncserver"));
    // The core and its sockets live on the server thread.
    m_core = new TFakeSyncServerCore(*this);
    // Only an object without a parent can change threads, so the core has none and the destructor
    // deletes it by hand.
    m_core->moveToThread(m_thread.get());
    m_thread->start();
}

TFakeSyncServer::~TFakeSyncServer()
{
    // Deleted on the thread that its sockets belong to, and before quit, because the blocking call
    // needs a running event loop to return.
    QMetaObject::invokeMethod(m_core, [core = m_core] { delete core; }, Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
}

bool TFakeSyncServer::Listen(quint16 port)
{
    quint16 result = 0;
    // Waits for the core, so the reference to the local result stays valid; called on the server
    // thread it would block for good.
    QMetaObject::invokeMethod(m_core, [&] { result = m_core->Listen(port); },
                              Qt::BlockingQueuedConnection);
    m_port = result;
    return result != 0;
}

// Replaces what is left of an earlier script. Each request uses up one action, and once they are
// gone the fixed reply, the handler or real mode takes over.
void TFakeSyncServer::Script(TOperation op, const QList<TAction> &actions)
{
    QMutexLocker locker(&m_lock);
    m_scripts[op] = actions;
}

// Stays in force for every further request of this operation and hides a handler set for it.
void TFakeSyncServer::SetReply(TOperation op, const TAction &action)
{
    QMutexLocker locker(&m_lock);
    m_replies[op] = action;
}

// The handler runs on the server thread with the lock held, so it must not call methods of this
// server that take the lock, such as AddChange or Lines.
void TFakeSyncServer::SetHandler(TOperation op, THandler handler)
{
    QMutexLocker locker(&m_lock);
    m_handlers[op] = std::move(handler);
}

void TFakeSyncServer::SetRealMode(bool on)
{
    QMutexLocker locker(&m_lock);
    m_real = on;
}

// Limits how many changes one download request gets in real mode.
void TFakeSyncServer::SetBatchSize(int changes)
{
    QMutexLocker locker(&m_lock);
    m_batchSize = changes;
}

QStringList TFakeSyncServer::Lines() const
{
    QMutexLocker locker(&m_lock);
    return m_lines;
}

QList<TRequestLine> TFakeSyncServer::Requests() const
{
    QMutexLocker locker(&m_lock);
    return m_requests;
}

QList<TRequestLine> TFakeSyncServer::Requests(TOperation op) const
{
    QList<TRequestLine> result;
    // Works on the copy from the other overload, which does the locking; holding the lock here as
    // well would block on it.
    for (const TRequestLine &r : Requests())
        if (r.Operation() == op)
            result << r;
    return result;
}

int TFakeSyncServer::Connections() const
{
    QMutexLocker locker(&m_lock);
    return m_connections;
}

// Clears only what was recorded. Scripts, replies, the change log and the id counters stay.
void TFakeSyncServer::ClearRecords()
{
    QMutexLocker locker(&m_lock);
    m_lines.clear();
    m_requests.clear();
    m_connections = 0;
}

QStringList TFakeSyncServer::ChangeLog(const QString &company) const
{
    QMutexLocker locker(&m_lock);
    return m_changeLog.value(company);
}

// The form of LogChange for callers that do not hold the lock. Returns the number of the new
// change, counted from 1 within the company.
int TFakeSyncServer::AddChange(const QString &company, int kind, int tableCode, const QString &data)
{
    QMutexLocker locker(&m_lock);
    return LogChange(company, kind, tableCode, data);
}

namespace {

// One journal field: backslashes, tabs and line breaks written as escapes.
QString Escaped(const QString &text)
{
    // Keeps an entry on one line with tabs only between its fields. Backslashes are doubled so
    // that a text holding a backslash and a "t" does not come back as a tab.
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else
            out += c;
    }
    return out;
}

QString Unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Goes through once and takes both characters of an escape together, so an escaped backslash
    // followed by "t" stays a backslash and a "t". Replacing one escape after the other would make
    // a tab of it. A single backslash at the end is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\\') || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const QChar e = text.at(++i);
        out += e == QLatin1Char('t') ? QLatin1Char('\t')
            : e == QLatin1Char('r')  ? QLatin1Char('\r')
            : e == QLatin1Char('n')  ? QLatin1Char('\n')
                                     : e;
    }
    return out;
}

const QString ChangeEntry = QStringLiteral("change");
const QString IdEntry = QStringLiteral("id");

} // namespace

// Reads the journal into the log and the counters, adding to what is there, and then opens it for
// further entries. A file that does not exist yet is created; false means that it could not be
// read or opened.
bool TFakeSyncServer::SetStateFile(const QString &path)
{
    QMutexLocker locker(&m_lock);
    m_stateFile.close();
    QFile in(path);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly))
            return false;
        while (!in.atEnd()) {
            QString line = QString::fromUtf8(in.readLine());
            if (line.endsWith(QLatin1Char('\n')))
                line.chop(1);
            const QStringList fields = line.split(QLatin1Char('\t'));
            // Entries without exactly three fields are passed over, for example one cut off before
            // its second tab.
            if (fields.size() != 3)
                continue;
            const QString key = Unescaped(fields.at(1));
            const QString value = Unescaped(fields.at(2));
            // Changes are appended in file order, which keeps their numbers equal to their
            // positions. A counter has one entry for each id issued, of which the highest counts.
            if (fields.at(0) == ChangeEntry)
                m_changeLog[key] << value;
            else if (fields.at(0) == IdEntry)
                m_nextId[key] = std::max(m_nextId.value(key), value.toInt());
        }
    }
    m_stateFile.setFileName(path);
    return m_stateFile.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Does nothing while no state file is set. Every entry is flushed at once, so it is handed to the
// system even if the process ends abruptly. The callers hold the lock.
void TFakeSyncServer::Journal(const QString &entry, const QString &key, const QString &value)
{
    if (!m_stateFile.isOpen())
        return;
    m_stateFile.write((entry + QLatin1Char('\t') + Escaped(key) + QLatin1Char('\t') + Escaped(value)
                       + QLatin1Char('\n')).toUtf8());
    m_stateFile.flush();
}

// Needs the lock held. The number is the log's size plus one, so change 1 lies at index 0;
// downloads rely on this.
int TFakeSyncServer::LogChange(const QString &company, int kind, int tableCode, const QString &data)
{
    QStringList &log = m_changeLog[company];
    log << ChangeLine(kind, tableCode, int(log.size()) + 1, data);
    // The finished line is written, number included, so reading it back needs no renumbering.
    Journal(ChangeEntry, company, log.last());
    return int(log.size());
}

int TFakeSyncServer::IssueId(const QString &key)
{
    // A key not seen before starts at 0, so its first id is 1.
    const int id = ++m_nextId[key];
    Journal(IdEntry, key, QString::number(id));
    return id;
}

// Kind 4, table 3, change 12 and data "x" give "403012;x": the kind, the table in two digits, a
// fixed 0, the number, a semicolon and the data.
QString TFakeSyncServer::ChangeLine(int kind, int tableCode, int changeNo, const QString &data)
{
    return QString::number(kind) + QStringLiteral("%1").arg(tableCode, 2, 10, QLatin1Char('0'))
        + QLatin1Char('0') + QString::number(changeNo) + QLatin1Char(';') + data;
}

// Tries the sources from the most specific down: script, fixed reply, handler, real mode, and at
// last "0". A line that does not parse is kept among the lines but not among the requests.
TFakeSyncServer::TAction TFakeSyncServer::Answer(const QString &line)
{
    QMutexLocker locker(&m_lock);
    m_lines << line;
    const std::optional<TRequestLine> request = TRequestLine::Parse(line);
    if (!request)
        return Reply(QStringLiteral("0"));
    m_requests << *request;
    const TOperation op = request->Operation();
    // A reference, so that takeFirst shortens the stored script and not a copy.
    QList<TAction> &script = m_scripts[op];
    if (!script.isEmpty())
        return script.takeFirst();
    if (m_replies.contains(op))
        return m_replies.value(op);
    if (const THandler handler = m_handlers.value(op))
        return Reply(handler(*request));
    if (m_real)
        if (std::optional<QString> reply = RealReply(*request))
            return Reply(*reply);
    return Reply(QStringLiteral("0"));
}

// Called with the lock held, which is why it uses LogChange and not AddChange.
std::optional<QString> TFakeSyncServer::RealReply(const TRequestLine &r)
{
    const QStringList &log = m_changeLog[r.Company];
    const auto logChange = [&](int kind, int code, const QString &data) {
        LogChange(r.Company, kind, code, data);
    };
    switch (r.Operation()) {
    case TOperation::CountRequest:
        return QString::number(log.size());
    case TOperation::DownloadRequest: {
        bool ok = false;
        const int after = r.Payload.toInt(&ok);
        if (!ok || after < 0)
            return QString();
        // The payload says how many changes the client has. With 5 of 10 and a batch of 3 it gets
        // numbers 6, 7 and 8; with all 10 the reply is empty, which ends the download.
        return log.mid(after, m_batchSize).join(QLatin1Char('\r'));
    }
    case TOperation::InsertUpload: {
        const TSyncTable *table = SyncTableByServerKey(r.Key);
        if (!table)
            return QStringLiteral("0,0");
        // Ids are counted for each company and table separately, so two companies can both have a
        // record 1 in the same table.
        const int id = IssueId(r.Company + QLatin1Char('/') + QLatin1String(table->Name));
        // Id 7, payload "a,b" and user "3" are logged as "7,a,b,3", and the client is told "7,1".
        logChange(0, table->Code, QString::number(id) + QLatin1Char(',') + r.Payload
                                      + QLatin1Char(',') + r.User);
        return QString::number(id) + QStringLiteral(",1");
    }
    case TOperation::UpdateUpload: {
        const TSyncTable *table = SyncTableByServerKey(r.Key);
        const qsizetype mark = r.Payload.indexOf(UpdateIdMark);
        if (!table || !r.Payload.startsWith(QLatin1String("id=")) || mark < 0)
            return QStringLiteral("0");
        // For "id=12", the mark and "NAME='x'" the mark is at index 5, so mid(3, 2) gives "12" and
        // the logged data is "12:NAME='x'".
        logChange(1, table->Code, r.Payload.mid(3, mark - 3) + QLatin1Char(':')
                                      + r.Payload.mid(mark + 1).trimmed());
        return QStringLiteral("1");
    }
    case TOperation::DeleteRequest: {
        const TSyncTable *table = SyncTableByServerKey(r.Key);
        if (!table)
            return QStringLiteral("0");
        logChange(2, table->Code,
                  r.Payload + QStringLiteral(":DELETE FROM ") + QLatin1String(table->Name));
        return QStringLiteral("1");
    }
    case TOperation::GeneralTableUpdate:
        if (!GeneralTableUpdateAccepted(r.Payload))
            return QStringLiteral("0");
        // The payload's first character becomes the prefix before the colon: "5abc" is logged as
        // "5:abc".
        logChange(5, 0, r.Payload.left(1) + QLatin1Char(':') + r.Payload.mid(1));
        return QStringLiteral("1");
    default:
        // Place lists are tried first; an operation they do not know goes to the accounts.
        if (std::optional<QString> places = TFakePlaces::Reply(r))
            return places;
        return m_accounts.Reply(r);
    }
}
