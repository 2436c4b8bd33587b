#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <functional>

// The server's answer to a login check: a status letter and a version flag.
struct TLoginAnswer
{
    // '1' accepted, '9' wrong password, '0' still waiting for approval, '5'
    // accepted with a user waiting for this administrator's approval; a
    // null character when no reply came (no connection, no answer in time).
    QChar Status;
    // The number after the letter: 2 asks for an update, 3 blocks saving;
    // -1 when it is no number.
    int Version = -1;

    static TLoginAnswer Of(const QString &reply);
    bool Replied() const { return !Status.isNull(); }
};

// The login check on a worker thread (thcLogin): one "0" line with the
// session's identity and the client versions, on a connection of its own,
// one reply. The reply has a read time limit, so that a server that accepts
// and never answers counts as no reply and the offline rules apply.
class TLoginCheck : public QObject
{
    Q_OBJECT
public:
    static constexpr int ConnectTimeoutMs = 1500;
    static constexpr int DefaultReplyTimeoutMs = 10000;
    // LoginReply while a check runs.
    static constexpr const char *Waiting = "Bekle";

    explicit TLoginCheck(QObject *parent = nullptr);

    // Starts one check (nothing when one runs): the line is built now, on
    // the main thread, from the identity and versions given.
    void Start(const TLineIdentity &identity, const QString &version1, const QString &version2);
    bool Running() const { return thcLogin.Running(); }

    // The reply as it came ("" after a failure); "Bekle" while running.
    QString LoginReply;
    // Main thread, once per check, with the reply.
    std::function<void(const QString &reply)> Completed;

    void SetReplyTimeout(int ms) { m_replyTimeoutMs = ms; }

    // The line a check sends.
    static QString LoginCheckLine(const TLineIdentity &identity, const QString &version1,
                                  const QString &version2);

    TWorker thcLogin{QStringLiteral("Login")};

private:
    QString m_line;
    QString m_host;
    quint16 m_port = 0;
    int m_replyTimeoutMs = DefaultReplyTimeoutMs;
};
