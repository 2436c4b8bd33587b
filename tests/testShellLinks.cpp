/*
 * Checks which links OpenDocument passes on to the platform: http and https with a host go
 * through, other schemes, paths and plain names are refused. Each row uses a new fake platform and
 * compares both the result and the list of what was opened.
 */
#include "FakePlatform.h"
#include "ShellLinks.h"

#include <QtTest>

class TestShellLinks : public QObject
{
    Q_OBJECT

private slots:
    void openDocument_data();
    void openDocument();
};

void TestShellLinks::openDocument_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("opened"); // empty: refused
    QTest::newRow("https") << "https://example.com/app" << "https://example.com/app";
    QTest::newRow("http with query") << "http://example.com/?a=1&b=2" << "http://example.com/?a=1&b=2";
    // The scheme is passed on in lower case, so the opened text can differ from the link given.
    QTest::newRow("upper-case scheme") << "HTTPS://example.com" << "https://example.com";
    QTest::newRow("blanks around") << "  https://example.com/x  " << "https://example.com/x";
    QTest::newRow("messaging link") << "https://wa.me/905320000000" << "https://wa.me/905320000000";
    QTest::newRow("local program") << "/usr/bin/xterm" << "";
    QTest::newRow("file url") << "file:///etc/passwd" << "";
    QTest::newRow("script") << "javascript:alert(1)" << "";
    QTest::newRow("other scheme") << "ftp://example.com/a" << "";
    // The scheme is right, but three slashes leave the host empty, and that alone refuses the
    // link.
    QTest::newRow("no host") << "https:///etc/passwd" << "";
    QTest::newRow("relative") << "setup.sh" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("windows path") << "C:\\Windows\\system32\\cmd.exe" << "";
}

void TestShellLinks::openDocument()
{
    QFETCH(QString, link);
    QFETCH(QString, opened);
    TFakePlatform platform;
    QCOMPARE(OpenDocument(platform, link), !opened.isEmpty());
    // A refusal must also leave the list empty; returning false is not enough.
    QCOMPARE(platform.shellOpened, opened.isEmpty() ? QStringList() : QStringList{opened});
}

QTEST_GUILESS_MAIN(TestShellLinks)
#include "testShellLinks.moc"
