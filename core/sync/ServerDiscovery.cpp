/*
 * Checks in a background worker whether the current sync server accepts a connection and, if not,
 * tries the address given by a web page. Start copies host, port and page address, so the worker
 * never reads the shared context; only a replacement that answered is written back, on the main
 * thread. Every failure leaves the old host in place.
 */
#include "ServerDiscovery.h"

#include "BuildSettings.h"
#include "DataChannel.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace {

// Opens a connection and closes it again; no request is sent.
bool Answers(const QString &host, quint16 port)
{
    TDataChannel channel;
    const bool ok = channel.Connect(host, port, TServerDiscovery::ConnectTimeoutMs);
    channel.Close();
    return ok;
}

// The page body as text; nothing when the request failed.
std::optional<QString> FetchPage(const QString &url, int timeoutMs)
{
    QNetworkAccessManager manager;
    QNetworkRequest request{QUrl(url)};
    // Without this limit a silent server would keep the event loop below waiting, since only
    // finished ends it.
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    std::optional<QString> body;
    if (reply->error() == QNetworkReply::NoError)
        body = QString::fromUtf8(reply->readAll());
    delete reply;
    return body;
}

} // namespace

// The body is compared as it came, so a trailing line break counts towards its length.
bool AcceptableServerAddress(const QString &body, const QString &tried)
{
    return body.size() > 10 && body.size() < 50 && body != tried;
}

TServerDiscovery::TServerDiscovery(TSyncContext &ctx)
    : PageUrl(QString::fromLatin1(BuildSettings::ServerAddressPage))
    , thconnettest(QStringLiteral("connettest"))
    , m_ctx(ctx)
{
    thconnettest.OnRun = [this] { return thconnettestRun(); };
}

void TServerDiscovery::Start()
{
    if (thconnettest.Running())
        return;
    m_host = m_ctx.ServerHost;
    m_port = m_ctx.ServerPort;
    m_url = PageUrl;
    thconnettest.Start();
}

bool TServerDiscovery::thconnettestRun()
{
    if (Answers(m_host, m_port))
        return false;
    const std::optional<QString> body = FetchPage(m_url, PageTimeoutMs);
    if (!body || !AcceptableServerAddress(*body, m_host))
        return false;
    if (Answers(*body, m_port))
        thconnettest.RunOnMain([&] { m_ctx.ServerHost = *body; });
    return false;
}
