// The thread component: run handler repeated until it stops itself,
// completion on the main thread, a running worker not started twice, and
// shared state touched only through the run-on-main call.
#include "Worker.h"

#include <QSignalSpy>
#include <QtTest>

#include <atomic>

class TestWorker : public QObject
{
    Q_OBJECT
private slots:
    void runRepeatsUntilHandlerStops();
    void completionRunsOnMainThreadAfterRun();
    void startWhileRunningDoesNothing();
    void completionMayStartAgain();
    void runOnMainWaitsForMainThread();
    void destroyingWaitingWorkerDoesNotHang();
};

void TestWorker::runRepeatsUntilHandlerStops()
{
    TWorker w(QStringLiteral("loop"));
    std::atomic<int> calls{0};
    // Returning true asks for another pass. Calls 1 to 4 return true and the fifth returns false,
    // which ends the run.
    w.OnRun = [&] { return ++calls < 5; };
    QSignalSpy finished(&w, &TWorker::Finished);
    w.Start();
    // The handler may already have made its five calls by now, so this holds only if Running stays
    // true until the main loop delivers the end.
    QVERIFY(w.Running());
    QVERIFY(finished.wait(5000));
    QCOMPARE(calls.load(), 5);
    QVERIFY(!w.Running());
}

void TestWorker::completionRunsOnMainThreadAfterRun()
{
    TWorker w(QStringLiteral("after"));
    QThread *runThread = nullptr;
    QThread *afterThread = nullptr;
    // Starts as true, so the last check also fails if the completion has not run at all.
    bool runningInCompletion = true;
    w.OnRun = [&] {
        runThread = QThread::currentThread();
        return false;
    };
    w.OnAfterExecute = [&] {
        afterThread = QThread::currentThread();
        runningInCompletion = w.Running();
    };
    QSignalSpy finished(&w, &TWorker::Finished);
    w.Start();
    QVERIFY(finished.wait(5000));
    QVERIFY(runThread && runThread != QThread::currentThread());
    QCOMPARE(afterThread, QThread::currentThread());
    QVERIFY(!runningInCompletion);
}

void TestWorker::startWhileRunningDoesNothing()
{
    TWorker w(QStringLiteral("once"));
    std::atomic<bool> release{false};
    std::atomic<int> runs{0};
    int completions = 0;
    // The handler holds the worker until release is set, so the second and third Start are sure to
    // meet a running one.
    w.OnRun = [&] {
        ++runs;
        while (!release)
            QThread::msleep(5);
        return false;
    };
    w.OnAfterExecute = [&] { ++completions; };
    QSignalSpy finished(&w, &TWorker::Finished);
    w.Start();
    w.Start();
    w.Start();
    release = true;
    QVERIFY(finished.wait(5000));
    // Leaves the main loop turning a little longer, so that a wrongly queued second completion
    // would be counted.
    QTest::qWait(50);
    QCOMPARE(runs.load(), 1);
    QCOMPARE(completions, 1);
}

void TestWorker::completionMayStartAgain()
{
    TWorker w(QStringLiteral("chain"));
    int completions = 0;
    w.OnRun = [] { return false; };
    // Start works from here because Running is already false in the completion. Restarting after
    // the first completion alone keeps the chain at two.
    w.OnAfterExecute = [&] {
        if (++completions == 1)
            w.Start();
    };
    w.Start();
    QTRY_COMPARE_WITH_TIMEOUT(completions, 2, 5000);
}

void TestWorker::runOnMainWaitsForMainThread()
{
    TWorker w(QStringLiteral("main"));
    QStringList shared; // main thread only
    std::atomic<bool> sawIt{false};
    w.OnRun = [&] {
        QThread *where = nullptr;
        // The lambda may write to the handler's local variable because RunOnMain blocks until it
        // has run.
        w.RunOnMain([&] {
            where = QThread::currentThread();
            shared << QStringLiteral("from worker");
        });
        // The call has run when RunOnMain returns.
        sawIt = where == qApp->thread();
        return false;
    };
    QSignalSpy finished(&w, &TWorker::Finished);
    w.Start();
    QVERIFY(finished.wait(5000));
    QVERIFY(sawIt);
    QCOMPARE(shared, QStringList{QStringLiteral("from worker")});
}

void TestWorker::destroyingWaitingWorkerDoesNotHang()
{
    // These two outlive the worker's block, because they are read after its destruction.
    std::atomic<bool> ran{false};
    std::atomic<bool> returned{false};
    {
        TWorker w(QStringLiteral("gone"));
        std::atomic<bool> entered{false};
        w.OnRun = [&] {
            entered = true;
            // The main thread never spins its loop for this call.
            const bool done = w.RunOnMain([&] { ran = true; });
            returned = !done;
            return false;
        };
        w.Start();
        // Sleeps without handling events; a turning event loop would deliver the call and the wait
        // under test would not arise.
        while (!entered)
            QThread::msleep(5);
        // Gives the worker time to get from setting entered to waiting inside RunOnMain. The end
        // of the block then destroys the worker, which must release that wait with false.
        QThread::msleep(50);
    }
    QVERIFY(!ran);
    QVERIFY(returned);
}

QTEST_GUILESS_MAIN(TestWorker)
#include "testWorker.moc"
