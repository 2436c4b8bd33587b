#pragma once
#include "FakeAccounts.h"
#include "RequestLine.h"

#include <QFile>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QThread;
class TFakeSyncServerCore;

// A sync server of our own on 127.0.0.1, on a thread of its own, speaking
// the program's wire. It records every decoded request line and answers by
// script per operation; in real mode it keeps each company's change log
// (issues record ids, serves the count and the download), so that several
// program instances stay in step through it.
class TFakeSyncServer
{
public:
    struct TAction
    {
        enum Kind { Reply, EmptyLine, CloseWithoutReply, NeverAnswer, OverLongLine };
        Kind kind = Reply;
        QString text;
        int delayMs = 0;
        int length = 0;
    };
    static TAction Reply(const QString &text, int delayMs = 0);
    static TAction EmptyLine();
    static TAction CloseWithoutReply();
    static TAction NeverAnswer();
    static TAction OverLongLine(int characters);

    TFakeSyncServer();
    ~TFakeSyncServer();
    TFakeSyncServer(const TFakeSyncServer &) = delete;
    TFakeSyncServer &operator=(const TFakeSyncServer &) = delete;

    // Listens on 127.0.0.1 (port 0: an ephemeral port); false when it cannot.
    bool Listen(quint16 port = 0);
    quint16 Port() const { return m_port; }

    // Actions used one per request of the operation, in turn; once they are
    // used up the operation's standing reply answers.
    void Script(TOperation op, const QList<TAction> &actions);
    // The answer to every request of the operation (after its script).
    void SetReply(TOperation op, const TAction &action);
    // Computes the answer to every request of the operation (after its
    // script and standing reply). Runs on the server thread with the
    // server's state locked: it must not call the server.
    using THandler = std::function<QString(const TRequestLine &request)>;
    void SetHandler(TOperation op, THandler handler);
    // Unscripted requests are answered from the change log.
    void SetRealMode(bool on);
    // Changes per download reply in real mode.
    void SetBatchSize(int changes);
    // Real mode's memory in a file of its own: every logged change and every
    // issued id is appended to it as it happens, and what the file holds is
    // read back here, so that a server started again on the same file goes
    // on where the last one stopped (the next id, the change numbers). False
    // when the file cannot be read or opened for writing.
    bool SetStateFile(const QString &path);

    // Every decoded request line, in the order received.
    QStringList Lines() const;
    // The parsed requests, all or those of one operation.
    QList<TRequestLine> Requests() const;
    QList<TRequestLine> Requests(TOperation op) const;
    int Connections() const;
    void ClearRecords();

    // Real mode's companies and users (registration, approval, login check,
    // restore, the user and country lists).
    TFakeAccounts &Accounts() { return m_accounts; }

    // Real mode: the company's change lines as served by the download.
    QStringList ChangeLog(const QString &company) const;
    // Adds a change to the company's log as another device would have;
    // returns its change number.
    int AddChange(const QString &company, int kind, int tableCode, const QString &data);

    // The line of one change: kind, two-digit table code, a spare
    // character, change number, ";", data.
    static QString ChangeLine(int kind, int tableCode, int changeNo, const QString &data);

private:
    friend class TFakeSyncServerCore;
    // Decides the answer to a line (server thread).
    TAction Answer(const QString &line);
    std::optional<QString> RealReply(const TRequestLine &request);
    // Real mode's state, each change written to the state file (locked).
    int LogChange(const QString &company, int kind, int tableCode, const QString &data);
    int IssueId(const QString &key);
    void Journal(const QString &entry, const QString &key, const QString &value);

    mutable QMutex m_lock;
    QStringList m_lines;
    QList<TRequestLine> m_requests;
    int m_connections = 0;
    QMap<TOperation, QList<TAction>> m_scripts;
    QMap<TOperation, TAction> m_replies;
    QMap<TOperation, THandler> m_handlers;
    bool m_real = false;
    int m_batchSize = 20;
    QMap<QString, QStringList> m_changeLog;     // company -> change lines
    QMap<QString, int> m_nextId;                // company + table -> last id
    QFile m_stateFile;
    TFakeAccounts m_accounts;

    quint16 m_port = 0;
    std::unique_ptr<QThread> m_thread;
    TFakeSyncServerCore *m_core = nullptr;
};
