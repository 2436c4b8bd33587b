#pragma once
#include "SyncContext.h"
#include "Worker.h"

#include <QMap>
#include <QString>

#include <functional>

class TRequestChannel;
class TSyncTables;

// A record is saved through the server first: the frame stages the new
// row's values or the changed columns, a worker sends them, and only when
// the server has accepted them is the row written locally (with the id the
// server gave a new record); then the frame of the table is called back.
// Without a connection nothing is written and nothing is queued. An upload
// that comes back after the login identity was reset (TLineIdentity::
// Current) writes nothing.
class TRecordUpload
{
public:
    static constexpr int ConnectTimeoutMs = 7500;
    // Sends of one upload while the server answers with empty lines.
    static constexpr int EmptyReplyAttempts = 3;

    // UploadState values.
    static constexpr int StateRunning = 0; // also: failed without a reply
    static constexpr int StateDone = 1;    // reply in, then written locally
    static constexpr int StateRefused = -1;

    TRecordUpload(TSyncContext &ctx, TSyncTables &tables, TRequestChannel &channel);

    // Message 123 ("Please wait..."), the toast of a staging refused because
    // an upload is still running.
    static constexpr int PleaseWaitMessage = 123;

    // values: the VALUES list without ID and UID. False when nothing was
    // staged: outdated client (message 126) or an upload still running
    // (toast 123).
    bool StageSyncInsert(const QString &values, const QString &table);
    // setList: items "column=value," each with its comma.
    bool StageSyncUpdate(const QString &setList, const QString &id, const QString &table);
    bool Busy() const { return thNetInstall.Running() || thNetUpdate.Running(); }

    // The frame completions of a record type (1..8), called on the main
    // thread after every exchange that got a reply, also after a refusal.
    void RegisterFrame(int recordType, std::function<void()> afterInsert,
                       std::function<void()> afterUpdate);
    // The main window's return to browse mode after a local write.
    std::function<void()> Cancel;

    // The pending-upload slot (main thread).
    QString PendingTable;
    QString PendingTableCode;
    QString PendingSqlText;
    QString PendingRecordId;
    QString InsertReply;
    QString UpdateReply;
    int UploadState = StateRunning;

    TWorker thNetInstall;
    TWorker thNetUpdate;

private:
    struct TRun
    {
        TLineIdentity identity;
        QString line;
        int attempts = 0;
    };
    bool CheckVersionCurrent();
    bool RefuseWhileBusy();
    void StartUpload(TWorker &worker, TRun &run, const QString &tag, const QString &payload);
    bool UploadRun(TWorker &worker, TRun &run, bool insert);
    // True (and the slot back to "no reply") when the run's session is
    // gone.
    bool DropStale(const TRun &run);
    void thNetInstallAfterExecute();
    void thNetUpdateAfterExecute();
    // Writes an accepted record locally, calls the frame back and reports a
    // refusal or a failed local write.
    void Complete(bool accepted, const QString &statement, bool insert);
    void CallFrame(bool insert);
    void ReportRefusal(const QString &statement, int message);

    TSyncContext &m_ctx;
    TSyncTables &m_tables;
    TRequestChannel &m_channel;
    QMap<int, std::pair<std::function<void()>, std::function<void()>>> m_frames;
    TRun m_insertRun;
    TRun m_updateRun;
};
