// A sync server for working with the program on one machine: it keeps every
// company's change log in memory, issues record ids and serves the change
// count and download on 127.0.0.1 until it is stopped, with the picture
// service beside it on its own port.
#include "BuildSettings.h"
#include "FakePictureService.h"
#include "FakeSyncServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TFakeSyncServer server;
    server.SetRealMode(true);
    QTextStream err(stderr);
    if (!server.Listen(BuildSettings::SyncPort)) {
        err << "cannot listen on 127.0.0.1:" << BuildSettings::SyncPort << Qt::endl;
        return 1;
    }
    err << "sync server on 127.0.0.1:" << server.Port() << Qt::endl;
    // The picture service beside it, its files in a folder of its own.
    const QString pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_fakeserver.pictures");
    TFakePictureService pictureService(server, pictures);
    if (!pictureService.Listen(BuildSettings::PicturePort)) {
        err << "cannot listen on 127.0.0.1:" << BuildSettings::PicturePort << Qt::endl;
        return 1;
    }
    err << "picture service on 127.0.0.1:" << pictureService.Port() << ", pictures in " << pictures << Qt::endl;
    return app.exec();
}
