#pragma once
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class QThread;

// A background thread that calls its run handler again and again until the
// handler returns false, then runs its completion on the main thread.
// Starting a worker that is still running does nothing. The handler does
// network work only; it reads and writes shared state through RunOnMain.
class TWorker : public QObject
{
    Q_OBJECT
public:
    explicit TWorker(const QString &name, QObject *parent = nullptr);
    ~TWorker() override;

    // Called on the worker thread; true to be called again.
    std::function<bool()> OnRun;
    // Called on the main thread once the thread has ended.
    std::function<void()> OnAfterExecute;

    void Start();
    // Asks the thread to end after the current call of the run handler.
    void Stop();
    // True from Start until the thread has ended (the completion runs with
    // the worker no longer running, so it may start it again).
    bool Running() const { return m_running; }
    QString Name() const { return m_name; }

    // From the run handler: runs fn on the main thread and waits until it
    // has run. False (fn not run) when the worker is being destroyed.
    bool RunOnMain(const std::function<void()> &fn);

signals:
    // After the completion has run.
    void Finished();

private:
    void ThreadEnded();

    QString m_name;
    QThread *m_thread = nullptr;
    bool m_running = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_destroying{false};
};
