/*
 * Runs a login check on a worker thread and splits a reply text into status and version number.
 * Start copies host, port and the finished line into members before the thread starts. OnRun makes
 * one exchange with them and posts the trimmed reply to the main thread, where a failed exchange
 * becomes empty text.
 */
#include "LoginCheck.h"

#include "DataChannel.h"
#include "RequestLine.h"

TLoginAnswer TLoginAnswer::Of(const QString &reply)
{
    TLoginAnswer answer;
    const QString text = TrimLine(reply);
    if (text.isEmpty() || text == QLatin1String(TLoginCheck::Waiting))
        return answer;
    answer.Status = text.at(0);
    bool ok = false;
    const int n = text.mid(1).toInt(&ok);
    // "12" gives status '1' and version 2; a bare "1" gives version -1, because toInt fails on the
    // empty rest.
    answer.Version = ok ? n : -1;
    return answer;
}

TLoginCheck::TLoginCheck(QObject *parent)
    : QObject(parent)
{
    thcLogin.OnRun = [this] {
        const std::optional<QString> reply =
            TDataChannel::Exchange(m_host, m_port, ConnectTimeoutMs, m_line, TDataChannel::DefaultReplyBytes,
                                   m_replyTimeoutMs);
        thcLogin.RunOnMain([this, reply] { LoginReply = reply ? TrimLine(*reply) : QString(); });
        return false;
    };
    thcLogin.OnAfterExecute = [this] {
        if (Completed)
            Completed(LoginReply);
    };
}

QString TLoginCheck::LoginCheckLine(const TLineIdentity &id, const QString &version1, const QString &version2)
{
    return TRequestLine{OperationCode(TOperation::LoginCheck), RequestTag10(), id.Fid, RequestTag10(),
                        version1 + version2, id.Uid, id.Pass}
        .Text();
}

void TLoginCheck::Start(const TLineIdentity &identity, const QString &version1, const QString &version2)
{
    if (thcLogin.Running())
        return;
    m_line = LoginCheckLine(identity, version1, version2);
    m_host = identity.Host;
    m_port = identity.Port;
    LoginReply = QString::fromLatin1(Waiting);
    thcLogin.Start();
}
