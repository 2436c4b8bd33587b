/*
 * Sends a new or changed record to the server and repeats the change locally once it is accepted.
 * A staging call fills the pending slot and a TRun, the worker runs UploadRun on that TRun, and
 * the after-execute handler builds the SQL from the slot and passes it to Complete. Both workers
 * share the slot and UploadState, so an upload on either one blocks staging on both. UploadState
 * carries the result from the worker to the handler.
 */
#include "RecordUpload.h"

#include "DataChannel.h"
#include "Database.h"
#include "Platform.h"
#include "RequestChannel.h"
#include "RequestLine.h"
#include "SyncTables.h"

TRecordUpload::TRecordUpload(TSyncContext &ctx, TSyncTables &tables, TRequestChannel &channel)
    : thNetInstall(QStringLiteral("NetInstall"))
    , thNetUpdate(QStringLiteral("NetUpdate"))
    , m_ctx(ctx)
    , m_tables(tables)
    , m_channel(channel)
{
    thNetInstall.OnRun = [this] { return UploadRun(thNetInstall, m_insertRun, true); };
    thNetUpdate.OnRun = [this] { return UploadRun(thNetUpdate, m_updateRun, false); };
    thNetInstall.OnAfterExecute = [this] { thNetInstallAfterExecute(); };
    thNetUpdate.OnAfterExecute = [this] { thNetUpdateAfterExecute(); };
}

void TRecordUpload::RegisterFrame(int recordType, std::function<void()> afterInsert,
                                  std::function<void()> afterUpdate)
{
    // Registering a record type again replaces both of its callbacks.
    m_frames[recordType] = {std::move(afterInsert), std::move(afterUpdate)};
}

bool TRecordUpload::CheckVersionCurrent()
{
    if (m_ctx.VersionCurrent != 0)
        return true;
    m_ctx.Platform.ShowMessage(m_ctx.Message(126));
    return false;
}

bool TRecordUpload::StageSyncInsert(const QString &values, const QString &table)
{
    if (!CheckVersionCurrent())
        return false;
    if (RefuseWhileBusy())
        return false;
    PendingTableCode = m_tables.SyncTableInfo(table);
    PendingTable = table;
    PendingSqlText = values;
    InsertReply.clear();
    // Stays at this value when no reply comes, which is how the after-execute handler recognises a
    // failed run.
    UploadState = StateRunning;
    StartUpload(thNetInstall, m_insertRun, RequestTag3(), PendingSqlText);
    m_tables.CurrentTable = table;
    return true;
}

bool TRecordUpload::StageSyncUpdate(const QString &setList, const QString &id, const QString &table)
{
    if (!CheckVersionCurrent())
        return false;
    if (RefuseWhileBusy())
        return false;
    // Cuts the last character, so the list must end with its comma: "A=1,B=2," becomes "A=1,B=2 ".
    const QString list = setList.left(setList.size() - 1) + QLatin1Char(' ');
    PendingTableCode = m_tables.SyncTableInfo(table);
    PendingTable = table;
    m_tables.CurrentTable = table;
    PendingSqlText = list;
    PendingRecordId = id;
    UpdateReply.clear();
    UploadState = StateRunning;
    // For record 7 the payload reads "id=7ºA=1,B=2 ".
    StartUpload(thNetUpdate, m_updateRun, RequestTag6(),
                QStringLiteral("id=") + PendingRecordId + UpdateIdMark + PendingSqlText);
    return true;
}

bool TRecordUpload::RefuseWhileBusy()
{
    // One slot: a second staging while an upload runs would give the running
    // upload's completion another record's values. The user is told to wait.
    if (!Busy())
        return false;
    m_ctx.ShowMessageToast(PleaseWaitMessage);
    return true;
}

void TRecordUpload::StartUpload(TWorker &worker, TRun &run, const QString &tag, const QString &payload)
{
    // The thread reads the slot only here, when its line is built.
    const TLineIdentity id = TLineIdentity::Of(m_ctx);
    // The identity is kept with the line so that the worker uses the host of that session and
    // DropStale can compare it later. The attempt count starts again at 0.
    run = {id, TRequestLine{QStringLiteral("0"), PendingTableCode, id.Fid, tag, payload, id.Uid, id.Pass}.Text(), 0};
    worker.Start();
}

bool TRecordUpload::UploadRun(TWorker &worker, TRun &run, bool insert)
{
    ++run.attempts;
    const std::optional<QString> reply = TDataChannel::Exchange(
        run.identity.Host, run.identity.Port, ConnectTimeoutMs, run.line);
    if (reply && !reply->isEmpty()) {
        worker.RunOnMain([&] {
            (insert ? InsertReply : UpdateReply) = *reply;
            UploadState = StateDone;
        });
        return false;
    }
    // True asks the worker for another run. With three attempts, a first and a second empty reply
    // are followed by another send and a third ends as no connection; a missing reply ends at
    // once.
    if (reply && run.attempts < EmptyReplyAttempts)
        return true;
    worker.RunOnMain([&] {
        UploadState = StateRunning;
        m_ctx.ShowNoConnection();
    });
    return false;
}

bool TRecordUpload::DropStale(const TRun &run)
{
    if (run.identity.Current(m_ctx))
        return false;
    // Accepted for a session that is gone (the account was deleted while
    // the upload ran): nothing is written, and the frame sees an upload
    // that brought no reply.
    UploadState = StateRunning;
    return true;
}

void TRecordUpload::thNetInstallAfterExecute()
{
    // Leaving here means that neither Complete nor the frame callback runs.
    if (UploadState != StateDone || DropStale(m_insertRun))
        return;
    // Called for its effect on m_tables: CurrentFieldList is shared and must belong to this table
    // when the statement is built.
    m_tables.SyncTableInfo(PendingTable);
    // The reply is the new id, a comma and a status: "512,1" gives id 512 and status 1. Without a
    // comma both stay empty.
    const qsizetype comma = InsertReply.indexOf(QLatin1Char(','));
    PendingRecordId = comma < 0 ? QString() : InsertReply.left(comma);
    const QString status = comma < 0 ? QString() : InsertReply.mid(comma + 1);
    // The new id stands before the staged values and the user id after them, so CurrentFieldList
    // must name its columns in that order. The text is built for a refused record too, because
    // ReportRefusal sends it.
    const QString statement = QStringLiteral("INSERT INTO ") + PendingTable + QStringLiteral(" (")
        + m_tables.CurrentFieldList + QStringLiteral(") VALUES (") + PendingRecordId
        + QLatin1Char(',') + PendingSqlText + QLatin1Char(',') + m_ctx.SessionUID + QLatin1Char(')');
    Complete(IdAboveZero(PendingRecordId) && IdAboveZero(status), statement, true);
}

void TRecordUpload::thNetUpdateAfterExecute()
{
    if (UploadState != StateDone || DropStale(m_updateRun))
        return;
    m_tables.CurrentTable = PendingTable;
    m_tables.SyncTableInfo(PendingTable);
    const QString statement = QStringLiteral("update ") + PendingTable + QStringLiteral(" set ")
        + PendingSqlText + QStringLiteral(", DID=") + m_ctx.SessionUID + QStringLiteral(" where id=")
        + PendingRecordId;
    // The id is pasted into the where clause as text, so it must read as a whole number before the
    // statement may run.
    Complete(IdAboveZero(UpdateReply) && WholeNumber(PendingRecordId), statement, false);
}

void TRecordUpload::Complete(bool accepted, const QString &statement, bool insert)
{
    // The statement is not run for a refused record. A local write that fails takes the same
    // branch as a refusal, although the server has accepted the record.
    if (accepted && m_ctx.Db.ExecuteSql(statement) == SqlOk) {
        UploadState = StateDone;
        if (Cancel)
            Cancel();
    } else {
        UploadState = StateRefused;
    }
    // The frame may stage its next upload from the callback.
    const bool refused = UploadState == StateRefused;
    CallFrame(insert);
    // Works from the saved flag and the statement passed in, since a staging in the callback
    // resets UploadState and overwrites the slot.
    if (refused)
        ReportRefusal(statement, insert ? 33 : 80);
}

void TRecordUpload::CallFrame(bool insert)
{
    // The frame is found through the slot's table, so this must run before another upload is
    // staged. A type without a registered frame is passed over.
    const auto frame = m_frames.constFind(SyncTypeCode(PendingTable).toInt());
    if (frame == m_frames.constEnd())
        return;
    const std::function<void()> &callback = insert ? frame->first : frame->second;
    if (callback)
        callback();
}

void TRecordUpload::ReportRefusal(const QString &statement, int message)
{
    m_channel.ErrorReport(-10, statement);
    m_ctx.Platform.ShowMessage(m_ctx.Message(message));
}
