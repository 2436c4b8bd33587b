// A sync server for working with the program on one machine: it keeps every
// company's change log, issues record ids and serves the change count and
// download on 127.0.0.1 until it is stopped. What it has issued and logged
// is kept in a file beside it, so that a server started again continues
// where the last one stopped (the program's local rows carry its ids); the
// companies and users it registers are kept in a second one, so that an
// account made once logs in again after a restart. The picture service runs
// beside it on its own port, its files in a folder of its own.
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
    const QString state = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_fakeserver.state");
    if (!server.SetStateFile(state)) {
        err << "cannot keep the server's state in " << state << Qt::endl;
        return 1;
    }
    const QString accounts = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_fakeserver.accounts");
    if (!server.Accounts().SetStateFile(accounts)) {
        err << "cannot keep the server's accounts in " << accounts << Qt::endl;
        return 1;
    }
    if (!server.Listen(BuildSettings::SyncPort)) {
        err << "cannot listen on 127.0.0.1:" << BuildSettings::SyncPort << Qt::endl;
        return 1;
    }
    err << "sync server on 127.0.0.1:" << server.Port() << ", state in " << state << Qt::endl;
    const QString pictures = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_fakeserver.pictures");
    TFakePictureService pictureService(server, pictures);
    if (!pictureService.Listen(BuildSettings::PicturePort)) {
        err << "cannot listen on 127.0.0.1:" << BuildSettings::PicturePort << Qt::endl;
        return 1;
    }
    err << "picture service on 127.0.0.1:" << pictureService.Port() << ", pictures in " << pictures << Qt::endl;
    return app.exec();
}
