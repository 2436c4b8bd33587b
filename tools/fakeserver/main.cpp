// A sync server for working with the program on one machine: it keeps every
// company's change log in memory, issues record ids and serves the change
// count and download on 127.0.0.1 until it is stopped. Companies and users
// it registers are kept in a file beside it, so that an account made once
// logs in again after a restart.
#include "BuildSettings.h"
#include "FakeSyncServer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TFakeSyncServer server;
    server.SetRealMode(true);
    QTextStream err(stderr);
    const QString accounts = QCoreApplication::applicationDirPath() + QStringLiteral("/quelvarin_fakeserver.accounts");
    if (!server.Accounts().SetStateFile(accounts)) {
        err << "cannot keep the server's accounts in " << accounts << Qt::endl;
        return 1;
    }
    if (!server.Listen(BuildSettings::SyncPort)) {
        err << "cannot listen on 127.0.0.1:" << BuildSettings::SyncPort << Qt::endl;
        return 1;
    }
    err << "sync server on 127.0.0.1:" << server.Port() << Qt::endl;
    return app.exec();
}
