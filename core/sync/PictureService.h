#pragma once
#include "BuildSettings.h"
#include "PictureChannel.h"
#include "SyncContext.h"
#include "Worker.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TPictureFiles;

// The program's side of the picture service on the sync server's host: the
// upload of a new picture, the download of the pictures a record lists but
// this device has no thumbnail of, and the delete. Each runs on a worker
// thread of its own with its own connection (TPictureChannel) and hands its
// result to the main thread, which alone touches the database; one of each
// runs at a time.
//
// The JPEG file and the thumbnails are written on the worker threads
// (QImage work handed in by the caller, since this side links no Gui), each
// as a part file renamed only once complete.
class TPictureService
{
public:
    static constexpr int TransferConnectTimeoutMs = 50000;
    static constexpr int DeleteConnectTimeoutMs = 2000;
    // After an upload's file has left: how long the service may take to
    // store it and close, so that the round which follows finds its row.
    static constexpr int UploadStoredWaitMs = 2000;

    explicit TPictureService(TSyncContext &ctx);
    ~TPictureService();
    TPictureService(const TPictureService &) = delete;
    TPictureService &operator=(const TPictureService &) = delete;

    // The service's port: the build's by default; a test points it at its
    // own service.
    quint16 Port = BuildSettings::PicturePort;
    // How long one read may wait for the service; tests shorten it.
    int ReadTimeoutMs = TPictureChannel::DefaultReadTimeoutMs;

    // Writes the JPEG file and its thumbnail (paths given); true when both
    // were written. Called on a worker thread.
    using TWriteFiles = std::function<bool(const QString &picture, const QString &thumbnail)>;

    struct TUpload
    {
        int RecordType = 0;
        qlonglong RecordId = 0;
        TWriteFiles WriteFiles;
    };
    struct TUploadResult
    {
        QString Id;         // the new picture's id (empty when none came)
        bool Connected = false;
        bool Accepted = false; // "ok" and the whole file sent
    };
    // False (nothing started) while an upload runs. On failure the files
    // written for the new id are removed again: no row will list them.
    bool Upload(const TUpload &upload, std::function<void(const TUploadResult &)> done);
    bool Uploading() const { return thResim.Running(); }

    // Makes the thumbnail of a downloaded picture (paths given); called on
    // the worker thread.
    using TMakeThumbnail = std::function<bool(const QString &picture, const QString &thumbnail)>;
    struct TDownload
    {
        int RecordType = 0;
        qlonglong RecordId = 0;
        QStringList Ids;
        TMakeThumbnail MakeThumbnail;
    };
    struct TDownloadResult
    {
        int RecordType = 0;
        qlonglong RecordId = 0;
        QStringList Fetched; // file and thumbnail written
        QStringList Missing; // the service does not have them: marked missing here
        bool Failed = false; // the connection failed or broke; the rest was not asked for
    };
    // One connection for all ids, in order. A download asked for while one
    // runs waits and starts after it (only the latest one waits).
    void Download(const TDownload &download, std::function<void(const TDownloadResult &)> done);
    bool Downloading() const { return thResimupload.Running(); }

    struct TDeleteResult
    {
        bool Connected = false;
        bool Deleted = false; // the service answered "ok"
    };
    // False (nothing started) while a delete runs or for a text that is no
    // picture id.
    bool Delete(const QString &id, std::function<void(const TDeleteResult &)> done);
    bool Deleting() const { return thResimDelete.Running(); }

    TWorker thResim;       // upload
    TWorker thResimupload; // download
    TWorker thResimDelete; // delete

private:
    bool UploadRun();
    bool DownloadRun();
    bool DeleteRun();
    void StartDownload();

    TSyncContext &m_ctx;
    // What a run reads, copied on the main thread when it starts.
    struct TRunSettings
    {
        TLineIdentity Identity;
        quint16 Port = 0;
        int ReadTimeoutMs = 0;
        QString DataFolder;
    };
    TRunSettings Settings() const;

    TUpload m_upload;
    TRunSettings m_uploadRun;
    TUploadResult m_uploadResult;
    std::function<void(const TUploadResult &)> m_uploadDone;

    // The running download's own copy of its request, and the one waiting.
    TDownload m_download;
    TRunSettings m_downloadRun;
    TDownloadResult m_downloadResult;
    std::function<void(const TDownloadResult &)> m_downloadDone;
    std::optional<std::pair<TDownload, std::function<void(const TDownloadResult &)>>> m_waiting;

    QString m_deleteId;
    TRunSettings m_deleteRun;
    TDeleteResult m_deleteResult;
    std::function<void(const TDeleteResult &)> m_deleteDone;
};
