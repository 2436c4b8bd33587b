/*
 * Uploads, downloads and deletes pictures on three worker threads. The public calls copy request
 * and settings into members and start a worker; the run reads these copies, builds its result in a
 * local variable and hands it over with RunOnMain, and OnAfterExecute passes it to the caller's
 * callback. The copies must stay unchanged during a run, so Upload and Delete refuse a second
 * request meanwhile, while Download parks it.
 */
#include "PictureService.h"

#include "PictureFiles.h"
#include "PictureId.h"
#include "PictureQuery.h"
#include "Platform.h"

#include <QFile>
#include <QFileInfo>

TPictureService::TPictureService(TSyncContext &ctx)
    : thResim(QStringLiteral("Resim"))
    , thResimupload(QStringLiteral("Resimupload"))
    , thResimDelete(QStringLiteral("ResimDelete"))
    , m_ctx(ctx)
{
    thResim.OnRun = [this] { return UploadRun(); };
    thResim.OnAfterExecute = [this] {
        if (m_uploadDone)
            m_uploadDone(m_uploadResult);
    };
    thResimupload.OnRun = [this] { return DownloadRun(); };
    thResimupload.OnAfterExecute = [this] {
        if (m_downloadDone)
            m_downloadDone(m_downloadResult);
        // Gives a request parked during the run its turn. It comes after the callback, because a
        // start overwrites m_downloadDone and m_downloadResult.
        StartDownload();
    };
    thResimDelete.OnRun = [this] { return DeleteRun(); };
    thResimDelete.OnAfterExecute = [this] {
        if (m_deleteDone)
            m_deleteDone(m_deleteResult);
    };
}

TPictureService::~TPictureService() = default;

TPictureService::TRunSettings TPictureService::Settings() const
{
    return {TLineIdentity::Of(m_ctx), Port, ReadTimeoutMs, m_ctx.Platform.ExeFolder()};
}

// --- Upload ---------------------------------------------------------------

bool TPictureService::Upload(const TUpload &upload, std::function<void(const TUploadResult &)> done)
{
    // A record type or id of 0, as in a TUpload that was not filled in, is refused here as well.
    if (thResim.Running() || !upload.WriteFiles || upload.RecordType < 1 || upload.RecordId < 1)
        return false;
    m_upload = upload;
    m_uploadRun = Settings();
    // Cleared so that a run which hands over no result reports a failure and not the outcome of
    // the upload before it.
    m_uploadResult = {};
    m_uploadDone = std::move(done);
    thResim.Start();
    return true;
}

// Works in two connections, because the id names the files and so must be known before they can be
// written. The first one is closed before WriteFiles runs and is not held open during the image
// work.
bool TPictureService::UploadRun()
{
    const TRunSettings &run = m_uploadRun;
    TUploadResult result;
    TPictureChannel channel;
    // The id first, on a connection of its own.
    std::optional<QString> reply;
    if (channel.Connect(run.Identity.Host, run.Port, TransferConnectTimeoutMs)) {
        result.Connected = true;
        if (channel.WriteLine(PictureIdRequestLine()))
            reply = channel.ReadLine(run.ReadTimeoutMs);
    }
    channel.Close();
    result.Id = reply ? PictureIdOfReply(*reply) : QString();

    const TPictureFiles files(run.DataFolder);
    const QString picture = files.Picture(result.Id);
    const QString thumbnail = files.Thumbnail(result.Id);
    // An empty path ends the upload here. The file is looked for on disk even after WriteFiles
    // returned true, since it is what gets sent.
    if (!picture.isEmpty() && m_upload.WriteFiles(picture, thumbnail) && QFileInfo(picture).isFile()) {
        QFile file(picture);
        if (file.open(QIODevice::ReadOnly) && channel.Connect(run.Identity.Host, run.Port, TransferConnectTimeoutMs)) {
            const TPictureUploadLine line{run.Identity.Fid, run.Identity.Uid, result.Id, m_upload.RecordType,
                                          m_upload.RecordId};
            if (channel.WriteLine(line.Text())) {
                reply = channel.ReadLine(run.ReadTimeoutMs);
                // The file follows only after an exact "ok" to the line; another reply, or none in
                // time, leaves Accepted false and the files are removed below.
                result.Accepted = reply && *reply == PictureOk && channel.WriteFile(file);
            }
            if (result.Accepted)
                channel.WaitForPeerClose(UploadStoredWaitMs);
        }
        channel.Close();
    }
    if (!result.Accepted && !picture.isEmpty()) {
        // No row will ever list a picture the service did not take.
        QFile::remove(picture);
        QFile::remove(thumbnail);
    }
    thResim.RunOnMain([&] { m_uploadResult = result; });
    return false;
}

// --- Download -------------------------------------------------------------

void TPictureService::Download(const TDownload &download, std::function<void(const TDownloadResult &)> done)
{
    // Replaces a request that is still waiting, and the done of the replaced one is not called.
    m_waiting.emplace(download, std::move(done));
    StartDownload();
}

void TPictureService::StartDownload()
{
    if (thResimupload.Running() || !m_waiting)
        return;
    m_download = m_waiting->first;
    m_downloadDone = std::move(m_waiting->second);
    m_waiting.reset();
    m_downloadRun = Settings();
    // Type and id are filled in from the start, so that the callback can tell which record the
    // result belongs to.
    m_downloadResult = {m_download.RecordType, m_download.RecordId, {}, {}, false};
    thResimupload.Start();
}

// Asks for the ids one after the other on a single connection. With replies "ok", "yok" and then
// none, the first id ends in Fetched if its file and thumbnail succeed, the second in Missing, and
// the third sets Failed and ends the loop. A reply of another text skips its id without a mark.
bool TPictureService::DownloadRun()
{
    const TRunSettings &run = m_downloadRun;
    const TPictureFiles files(run.DataFolder);
    TDownloadResult result{m_download.RecordType, m_download.RecordId, {}, {}, false};
    TPictureChannel channel;
    if (!channel.Connect(run.Identity.Host, run.Port, TransferConnectTimeoutMs)) {
        result.Failed = true;
    } else {
        for (const QString &id : std::as_const(m_download.Ids)) {
            // Only a checked id names a file or goes into a line.
            if (!IsPictureId(id))
                continue;
            std::optional<QString> reply;
            if (channel.WriteLine(PictureDownloadLine(run.Identity.Fid)) && channel.WriteLine(id))
                reply = channel.ReadLine(run.ReadTimeoutMs);
            if (!reply) {
                result.Failed = true;
                break;
            }
            if (*reply == PictureOk) {
                const QString picture = files.Picture(id);
                const QString part = TPictureFiles::PartFile(picture);
                QFile file(part);
                const bool received = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    && channel.ReadFile(file, run.ReadTimeoutMs);
                // Closed before the part file is completed or removed, so that buffered bytes are
                // written out and no open handle is in the way.
                file.close();
                if (!received || !TPictureFiles::CompletePart(part, picture)) {
                    QFile::remove(part);
                    result.Failed = true;
                    // The connection is of no more use after a broken file: its remaining bytes
                    // would be read as the next reply.
                    break;
                }
                // When the thumbnail cannot be made, the picture file stays, but its id is not
                // listed in Fetched and Failed is not set.
                if (m_download.MakeThumbnail && m_download.MakeThumbnail(picture, files.Thumbnail(id)))
                    result.Fetched << id;
            } else if (*reply == PictureNotThere) {
                // The mark is a database write and so has to run on the main thread. If RunOnMain
                // returns false, the loop ends and the id is not reported as missing.
                if (!thResimupload.RunOnMain([&] { TPictureQuery(m_ctx.Db).MarkMissing(id); }))
                    break;
                result.Missing << id;
            }
        }
    }
    channel.Close();
    thResimupload.RunOnMain([&] { m_downloadResult = result; });
    return false;
}

// --- Delete ---------------------------------------------------------------

bool TPictureService::Delete(const QString &id, std::function<void(const TDeleteResult &)> done)
{
    // The id is checked before anything starts, because it becomes part of the statement in the
    // delete line.
    if (thResimDelete.Running() || !IsPictureId(id))
        return false;
    m_deleteId = id;
    m_deleteRun = Settings();
    m_deleteResult = {};
    m_deleteDone = std::move(done);
    thResimDelete.Start();
    return true;
}

bool TPictureService::DeleteRun()
{
    const TRunSettings &run = m_deleteRun;
    TDeleteResult result;
    TPictureChannel channel;
    if (channel.Connect(run.Identity.Host, run.Port, DeleteConnectTimeoutMs)) {
        result.Connected = true;
        const TPictureDeleteLine line{run.Identity.Fid, run.Identity.Uid, m_deleteId};
        std::optional<QString> reply;
        if (channel.WriteLine(line.Text()))
            reply = channel.ReadLine(run.ReadTimeoutMs);
        // Connected without Deleted means that the service was reached but did not answer "ok", or
        // not in time; with neither set, there was no connection.
        result.Deleted = reply && *reply == PictureOk;
    }
    channel.Close();
    thResimDelete.RunOnMain([&] { m_deleteResult = result; });
    return false;
}
