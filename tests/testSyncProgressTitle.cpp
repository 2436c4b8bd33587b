// The window's caption while a large synchronisation round applies: the
// count follows the caption, a caption set meanwhile is kept, and the
// caption stands alone again when the round has ended.
#include "SyncProgressTitle.h"

#include <QWidget>
#include <QtTest>

class TestSyncProgressTitle : public QObject
{
    Q_OBJECT
private slots:
    void countFollowsTheCaption();
    void captionSetMeanwhileIsKept();
};

void TestSyncProgressTitle::countFollowsTheCaption()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quelvarin WIN Rentals"));
    window.show();
    TSyncProgressTitle progress(window);
    progress.Show(0, 10000);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quelvarin WIN Rentals  [0/10000]"));
    progress.Show(4500, 10000);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quelvarin WIN Rentals  [4500/10000]"));
    progress.Show(10000, 10000);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quelvarin WIN Rentals"));
    // A round that ends without having shown anything leaves the caption.
    window.setWindowTitle(QStringLiteral("Cars"));
    progress.Show(400, 400);
    QCOMPARE(window.windowTitle(), QStringLiteral("Cars"));
}

void TestSyncProgressTitle::captionSetMeanwhileIsKept()
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("Rentals"));
    TSyncProgressTitle progress(window);
    progress.Show(100, 1000);
    // A tab change puts its caption on the window.
    window.setWindowTitle(QStringLiteral("Customers"));
    progress.Show(200, 1000);
    QCOMPARE(window.windowTitle(), QStringLiteral("Customers  [200/1000]"));
    progress.Show(1000, 1000);
    QCOMPARE(window.windowTitle(), QStringLiteral("Customers"));
}

QTEST_MAIN(TestSyncProgressTitle)
#include "testSyncProgressTitle.moc"
