// Server discovery: the default address kept when it answers, otherwise the
// address page's body taken only when it is a plausible other address that
// answers.
#include "FakeSyncServer.h"
#include "ServerDiscovery.h"
#include "SyncTestSession.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// A web server for the address page on the main thread: every request gets
// the body (or a 404 when notFound).
class TAddressPage : public QObject
{
public:
    // No port is passed to listen, so the system picks a free one and Url() reads it back. The
    // body and notFound are captured by value, so every request gets the same answer.
    TAddressPage(const QString &body, bool notFound = false)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this, body, notFound] {
            QTcpSocket *s = m_server.nextPendingConnection();
            connect(s, &QTcpSocket::readyRead, s, [this, s, body, notFound] {
                if (!s->readAll().contains("\r\n\r\n"))
                    return;
                ++Requests;
                // Content-Length counts bytes, so the body is encoded before its size is taken.
                const QByteArray b = body.toUtf8();
                s->write((notFound ? "HTTP/1.1 404 Not Found\r\n" : "HTTP/1.1 200 OK\r\n")
                         + QByteArray("Content-Length: ") + QByteArray::number(b.size())
                         + "\r\nConnection: close\r\n\r\n" + b);
                // Pending writes are still sent before the socket closes, so the answer goes out
                // whole.
                s->disconnectFromHost();
            });
        });
    }
    QString Url() const
    {
        return QStringLiteral("http://127.0.0.1:%1/web/versiyonip.html").arg(m_server.serverPort());
    }
    // Changed only by handlers on the main thread, so the tests read it without a lock.
    int Requests = 0;

private:
    QTcpServer m_server;
};

} // namespace

class TestServerDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void acceptableAddress_data();
    void acceptableAddress();
    void answeringDefaultIsKept();
    void pageAddress_data();
    void pageAddress();

private:
    TDatabase m_noDb{QStringLiteral("nodb")};
};

void TestServerDiscovery::acceptableAddress_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("accepted");
    // The four rows of ones pin both length limits from each side: 11 to 49 characters pass, 10
    // and 50 do not.
    QTest::newRow("10 characters") << QString(10, QLatin1Char('1')) << false;
    QTest::newRow("11 characters") << QString(11, QLatin1Char('1')) << true;
    QTest::newRow("49 characters") << QString(49, QLatin1Char('1')) << true;
    QTest::newRow("50 characters") << QString(50, QLatin1Char('1')) << false;
    // Twelve characters, so the length is fine and only being equal to the address already tried
    // rejects it. The next row differs in the last digit alone.
    QTest::newRow("the address tried") << QStringLiteral("203.0.113.17") << false;
    QTest::newRow("another address") << QStringLiteral("203.0.113.18") << true;
}

void TestServerDiscovery::acceptableAddress()
{
    QFETCH(QString, body);
    QFETCH(bool, accepted);
    QCOMPARE(AcceptableServerAddress(body, QStringLiteral("203.0.113.17")), accepted);
}

void TestServerDiscovery::answeringDefaultIsKept()
{
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    // The page offers an address that would pass the length check and differs from the default, so
    // a needless lookup would show in ServerHost as well as in Requests.
    TAddressPage page(QStringLiteral("127.0.0.001"));
    TSyncTestSession session(m_noDb, server.Port());
    TServerDiscovery discovery(session.Ctx);
    discovery.PageUrl = page.Url();
    // The spy is attached before Start() so that an early Finished cannot be missed.
    QSignalSpy finished(&discovery.thconnettest, &TWorker::Finished);
    discovery.Start();
    QVERIFY(finished.wait(10000));
    QCOMPARE(session.ServerHost, QStringLiteral("127.0.0.1"));
    QCOMPARE(page.Requests, 0);
    // The server thread may count the connection after the worker is done.
    QTRY_COMPARE(server.Connections(), 1);
    QVERIFY(server.Lines().isEmpty()); // connected and closed, nothing sent
}

void TestServerDiscovery::pageAddress_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("notFound");
    QTest::addColumn<QString>("host");
    // 127.0.0.001 is the loopback address written with 11 characters.
    QTest::newRow("answering address taken") << "127.0.0.001" << false << "127.0.0.001";
    QTest::newRow("address that does not answer") << "127.0.0.003" << false << "127.0.0.2";
    // The fake server does answer at this address, so only its length of 9 keeps it from being
    // taken.
    QTest::newRow("too short") << "127.0.0.1" << false << "127.0.0.2";
    // 9 characters plus 41 spaces make 50, the shortest length that is too long.
    QTest::newRow("too long") << QStringLiteral("127.0.0.1") + QString(41, QLatin1Char(' ')) << false
                              << "127.0.0.2";
    // The same body is taken in the first row, so here only the 404 status can reject it.
    QTest::newRow("page request failed") << "127.0.0.001" << true << "127.0.0.2";
}

void TestServerDiscovery::pageAddress()
{
    QFETCH(QString, body);
    QFETCH(bool, notFound);
    QFETCH(QString, host);
    TFakeSyncServer server;
    QVERIFY(server.Listen());
    TAddressPage page(body, notFound);
    TSyncTestSession session(m_noDb, server.Port());
    // Nothing listens there on the server's port.
    session.ServerHost = QStringLiteral("127.0.0.2");
    TServerDiscovery discovery(session.Ctx);
    discovery.PageUrl = page.Url();
    QSignalSpy finished(&discovery.thconnettest, &TWorker::Finished);
    discovery.Start();
    // Waiting runs the main thread's event loop, which the address page needs to answer the
    // request.
    QVERIFY(finished.wait(10000));
    // Exactly one request is expected in every row, so a rejected or failed answer must not lead
    // to a second one.
    QCOMPARE(page.Requests, 1);
    QCOMPARE(session.ServerHost, host);
}

QTEST_GUILESS_MAIN(TestServerDiscovery)
#include "testServerDiscovery.moc"
