/*
 * Runs OnRun in a loop on a thread of its own and brings the completion back to the thread this
 * object lives in. Start creates the thread, and ThreadEnded deletes it before calling
 * OnAfterExecute. RunOnMain works the other way, lending the handler the main thread for one call.
 */
#include "Worker.h"

#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <memory>

TWorker::TWorker(const QString &name, QObject *parent)
    : QObject(parent)
    , m_name(name)
{
}

TWorker::~TWorker()
{
    // Set before the wait, so that a handler blocked in RunOnMain gives up at its next 20 ms step
    // instead of deadlocking with this thread.
    m_destroying = true;
    m_stop = true;
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
}

void TWorker::Start()
{
    if (m_running)
        return;
    m_running = true;
    m_stop = false;
    m_thread = QThread::create([this] {
        while (!m_stop && OnRun && OnRun()) {
        }
    });
    m_thread->setObjectName(m_name);
    connect(m_thread, &QThread::finished, this, &TWorker::ThreadEnded, Qt::QueuedConnection);
    m_thread->start();
}

void TWorker::Stop()
{
    m_stop = true;
}

void TWorker::ThreadEnded()
{
    if (!m_thread)
        return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_running = false;
    if (OnAfterExecute)
        OnAfterExecute();
    emit Finished();
}

bool TWorker::RunOnMain(const std::function<void()> &fn)
{
    if (QThread::currentThread() == thread()) {
        fn();
        return true;
    }
    struct Call
    {
        QMutex lock;
        QSemaphore done;
        bool abandoned = false;
    };
    // Shared ownership, because the queued call may outlive a waiter that gave up; the abandoned
    // flag then keeps it from touching fn, which is captured by reference.
    auto call = std::make_shared<Call>();
    QMetaObject::invokeMethod(
        this,
        [call, &fn] {
            QMutexLocker locker(&call->lock);
            if (!call->abandoned)
                fn();
            call->done.release();
        },
        Qt::QueuedConnection);
    // Waits in steps so that a worker being destroyed does not wait for a
    // main thread that is waiting for it.
    while (!call->done.tryAcquire(1, 20)) {
        if (m_destroying) {
            QMutexLocker locker(&call->lock);
            if (call->done.tryAcquire(1))
                return true;
            call->abandoned = true;
            return false;
        }
    }
    return true;
}
