// A program in miniature for the tests of its end: it opens a database file
// (the first argument) as the program does, keeps the connection open, takes
// the termination signals as the program does, writes "ready" and waits in
// its event loop. When a signal has ended the loop it closes the connection,
// writes "detached" and ends with 0.
#include "Database.h"
#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2)
        return 2;
    TDatabase db;
    db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    db.SetDatabaseFile(QString::fromLocal8Bit(argv[1]));
    if (db.QueryScalar(QStringLiteral("Select VERID From TVER where ID=1")) == SqlFailed)
        return 3;
    QuitOnTerminationSignals();
    out << "ready" << Qt::endl;
    app.exec();
    db.Disconnect();
    out << "detached" << Qt::endl;
    return 0;
}
