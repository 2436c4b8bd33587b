// Times the data module's creation: on a file at the current schema version
// (an ordinary start) and on the file as it ships (the first start, which
// runs the whole schema upgrade). Prints the median of several runs.
#include "DBModul.h"
#include "FakePlatform.h"
#include "StartupNetwork.h"
#include "TestDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

double MedianMs(QList<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return ns.at(ns.size() / 2) / 1e6;
}

qint64 TimeCreation(const QString &folder)
{
    TFakePlatform platform;
    platform.exeFolder = folder;
    TNoStartupNetwork network;
    QElapsedTimer timer;
    timer.start();
    {
        TDMod dmod(platform, network);
        dmod.DataModuleCreate();
    }
    return timer.nsecsElapsed();
}

QString CopyShipped(const QTemporaryDir &dir)
{
    const QString folder = dir.path() + QLatin1Char('/');
    QFile::remove(folder + QStringLiteral("ADBY.GDB"));
    QFile::copy(TTestDatabase::ShippedFile(), folder + QStringLiteral("ADBY.GDB"));
    QFile::setPermissions(folder + QStringLiteral("ADBY.GDB"), QFile::ReadOwner | QFile::WriteOwner);
    return folder;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const int runs = 9;
    QTextStream out(stdout);

    QList<qint64> firstStart;
    for (int i = 0; i < runs; ++i) {
        QTemporaryDir dir;
        firstStart << TimeCreation(CopyShipped(dir));
    }

    QTemporaryDir current;
    const QString folder = CopyShipped(current);
    TimeCreation(folder); // upgrades to the current version once
    QList<qint64> ordinary;
    for (int i = 0; i < runs; ++i)
        ordinary << TimeCreation(folder);

    out << "data module creation, current schema: " << MedianMs(ordinary) << " ms (median of " << runs << ")\n";
    out << "first start on the shipped file:      " << MedianMs(firstStart) << " ms (median of " << runs << ")\n";
    return 0;
}
