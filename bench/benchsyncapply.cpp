// Times the synchronisation round's real apply path against the same
// statements in one plain transaction. A device that has 50 cars and 30
// customers fetches 10,000 and then 20,000 change lines (about 60 % inserts
// and 40 % updates of rentals, customers and cash rows) from the fake server:
// the count, the batched download, the checks, one transaction per batch
// with a savepoint per change and the apply in slices. The baseline runs the
// very statements those lines become, one after the other in a single
// transaction, on a copy of the same file. Prints the best of five runs of
// each and the ratios: the apply path (the checks of the download thread and
// the apply on the main thread) against the baseline, the whole round
// (which adds the count and the download from the fake server, whose level-9
// compression runs in this process), and 20,000 lines against 10,000.
#include "ChangeLine.h"
#include "Database.h"
#include "FakeSyncServer.h"
#include "SyncRound.h"
#include "SyncTestSession.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

const QString Company = QStringLiteral("12");
constexpr int Cars = 50;
constexpr int Customers = 30;
// Changes per download reply: as many as fit the longest reply the client
// takes (25 times 16384 bytes), with room to spare.
constexpr int ServerBatch = 2000;

QString Stamp(int n)
{
    const QDateTime t = QDateTime(QDate(2026, 1, 1), QTime(8, 0)).addSecs(qint64(n) * 3571);
    return QLatin1Char('\'') + t.toString(QStringLiteral("dd.MM.yyyy hh:mm")) + QLatin1Char('\'');
}

// The change lines of a company that has worked for a while: per ten
// changes three new rentals, two cash rows and one customer, then two rental
// updates, one customer update and one cash update.
struct TChangeSet
{
    struct TChange
    {
        int kind;
        int table;
        QString data;
    };
    QList<TChange> changes;

    explicit TChangeSet(int count)
    {
        int rentals = 0;
        int cash = 0;
        int customers = Customers;
        for (int i = 0; changes.size() < count; ++i) {
            switch (i % 10) {
            case 0:
            case 1:
            case 2: {
                ++rentals;
                const int start = rentals * 7;
                changes.append({0, 2,
                                QStringLiteral("%1,%2,%3,%4,%5,%6,0,0,0,0,-1,0,0,0,1,1,1,'rental %1',0,0,Null,0,9")
                                    .arg(rentals)
                                    .arg(Stamp(start), Stamp(start + 30))
                                    .arg(1 + rentals % customers)
                                    .arg(1 + rentals % Cars)
                                    .arg(100 + rentals % 400)});
                break;
            }
            case 3:
            case 4:
                ++cash;
                changes.append({0, 7, QStringLiteral("%1,0,%2,'cash %1',%3.5,0,1,9").arg(cash).arg(Stamp(cash)).arg(50 + cash % 300)});
                break;
            case 5:
                ++customers;
                changes.append({0, 3, QStringLiteral("%1,'K%1','Customer %1',Null,Null,Null,'0555 %1',Null,"
                                                     "Null,Null,Null,'new',0,0,0,9")
                                          .arg(customers)});
                break;
            case 6:
            case 7:
                changes.append({1, 2, QStringLiteral("%1:DURUM=%2,NOTU='rental %1 changed %3'")
                                          .arg(1 + (i * 7919) % rentals)
                                          .arg(i % 2 ? 2 : 3)
                                          .arg(i)});
                break;
            case 8:
                changes.append({1, 3, QStringLiteral("%1:NOTU='note %2',CEP1='0532 %2'").arg(1 + (i * 31) % customers).arg(i)});
                break;
            case 9:
                changes.append({1, 7, QStringLiteral("%1:GIRIS=%2.25").arg(1 + (i * 13) % cash).arg(i % 500)});
                break;
            }
        }
    }

    QStringList Lines() const
    {
        QStringList lines;
        for (qsizetype i = 0; i < changes.size(); ++i)
            lines << TFakeSyncServer::ChangeLine(changes.at(i).kind, changes.at(i).table, int(i) + 1,
                                                 changes.at(i).data);
        return lines;
    }
    // The download replies as the server sends them.
    QStringList Replies(int perReply) const
    {
        const QStringList lines = Lines();
        QStringList replies;
        for (qsizetype i = 0; i < lines.size(); i += perReply)
            replies << lines.mid(i, perReply).join(QLatin1Char('\r'));
        return replies;
    }
    // The statements the lines become, in order (the baseline's work).
    QStringList Statements() const
    {
        QStringList statements;
        for (const TChangeRecord &r : ParseChangeReply(Lines().join(QLatin1Char('\r'))))
            statements << r.Statement;
        return statements;
    }
};

// A device's file with its cars and customers, copied for every run.
QString MakeFixture(const QTemporaryDir &dir)
{
    TTestDatabase source(20);
    if (!source.IsValid())
        return {};
    TDatabase &db = source.Db();
    for (int i = 1; i <= Cars; ++i)
        db.ExecuteSql(QStringLiteral("INSERT INTO ARABA (ID, AID, KODU, MODEL, PLAKA, KIRA, KIRA7, KIRA15, KIRA30, "
                                     "GKIRA, DURUM, UID) VALUES (?, 1, ?, 'Clio', ?, 100, 90, 80, 70, 60, 0, 9)"),
                      {i, QStringLiteral("C%1").arg(i), QStringLiteral("34 AB %1").arg(i)});
    for (int i = 1; i <= Customers; ++i)
        db.ExecuteSql(QStringLiteral("INSERT INTO MUSTERI (ID, KODU, ADI, UID) VALUES (?, ?, ?, 9)"),
                      {i, QStringLiteral("K%1").arg(i), QStringLiteral("Customer %1").arg(i)});
    db.ExecuteSql(QStringLiteral("UPDATE TUPDATE SET KID=0 where TID=0"));
    db.Disconnect();
    const QString fixture = dir.filePath(QStringLiteral("fixture.gdb"));
    QFile::copy(source.File(), fixture);
    return fixture;
}

QString CopyOf(const QString &fixture, const QTemporaryDir &dir, const QString &name)
{
    const QString file = dir.filePath(name);
    QFile::remove(file);
    QFile::copy(fixture, file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return file;
}

int g_connection = 0;

std::unique_ptr<TDatabase> Open(const QString &file)
{
    auto db = std::make_unique<TDatabase>(QStringLiteral("bench%1").arg(++g_connection));
    db->SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    db->SetDatabaseFile(file);
    db->Connect();
    return db;
}

struct TRoundTimes
{
    qint64 round = -1; // count, download, checks and apply
    qint64 apply = -1; // from the end of the download to the last commit
};

// The round on a fresh copy. Negative times when the round did not apply
// everything.
TRoundTimes TimeRound(const TChangeSet &set, const QString &fixture, const QTemporaryDir &dir)
{
    TFakeSyncServer server;
    if (!server.Listen())
        return {};
    server.SetRealMode(true);
    server.SetBatchSize(ServerBatch);
    for (const TChangeSet::TChange &c : set.changes)
        server.AddChange(Company, c.kind, c.table, c.data);
    std::unique_ptr<TDatabase> db = Open(CopyOf(fixture, dir, QStringLiteral("round.gdb")));
    TSyncTestSession session(*db, server.Port());
    session.LogIn(Company, QStringLiteral("7"), QStringLiteral("pw"));
    TSyncRound round(session.Ctx);
    QElapsedTimer timer;
    qint64 downloaded = -1;
    QObject::connect(&round.thASelect, &TWorker::Finished, [&] { downloaded = timer.elapsed(); });
    timer.start();
    if (!RunRound(round, 600000) || downloaded < 0)
        return {};
    const qint64 ms = timer.elapsed();
    const bool complete = db->QueryScalar(QStringLiteral("SELECT KID FROM TUPDATE WHERE TID=0"))
            == QString::number(set.changes.size())
        && session.FailedSyncSql.isEmpty();
    db->Disconnect();
    if (!complete)
        return {};
    return {ms, ms - downloaded};
}

// What the download thread does with each reply: parse and check its lines.
qint64 TimeChecks(const QStringList &replies)
{
    QElapsedTimer timer;
    timer.start();
    qsizetype records = 0;
    for (const QString &reply : replies)
        records += ParseChangeReply(reply).size();
    return records > 0 ? timer.elapsed() : -1;
}

// The same statements in one transaction on a fresh copy.
qint64 TimePlain(const QStringList &statements, const QString &fixture, const QTemporaryDir &dir)
{
    std::unique_ptr<TDatabase> db = Open(CopyOf(fixture, dir, QStringLiteral("plain.gdb")));
    QElapsedTimer timer;
    timer.start();
    db->BeginTransaction();
    int failed = 0;
    for (const QString &statement : statements)
        if (db->ExecuteSqlOpen(statement) != QLatin1String("ok"))
            ++failed;
    const bool committed = db->CommitTransaction();
    const qint64 ms = timer.elapsed();
    db->Disconnect();
    return committed && failed == 0 ? ms : -1;
}

QString Ratio(qint64 a, qint64 b)
{
    return QString::number(double(a) / double(b), 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    const QString fixture = MakeFixture(dir);
    if (fixture.isEmpty()) {
        out << "cannot make the fixture database\n";
        return 1;
    }
    // The best of a few runs of each, so that a hiccup of the machine does
    // not decide a ratio.
    const int runs = 5;
    struct TResult
    {
        qint64 round = -1, apply = -1, checks = -1, plain = -1;
        qint64 Path() const { return apply + checks; }
    };
    QList<TResult> results;
    for (int lines : {10000, 20000}) {
        const TChangeSet set(lines);
        const QStringList statements = set.Statements();
        TResult best;
        const auto keep = [](qint64 &best, qint64 value) {
            if (value >= 0 && (best < 0 || value < best))
                best = value;
        };
        for (int run = 0; run < runs; ++run) {
            const TRoundTimes round = TimeRound(set, fixture, dir);
            const qint64 plain = TimePlain(statements, fixture, dir);
            if (round.round < 0 || plain < 0) {
                out << lines << " lines: a run did not apply every change\n";
                return 1;
            }
            keep(best.round, round.round);
            keep(best.apply, round.apply);
            keep(best.plain, plain);
            keep(best.checks, TimeChecks(set.Replies(ServerBatch)));
        }
        results.append(best);
        out << lines << " change lines:\n"
            << "  plain transaction (baseline)        " << best.plain << " ms\n"
            << "  apply path (checks " << best.checks << " ms + apply " << best.apply << " ms) "
            << best.Path() << " ms, ratio " << Ratio(best.Path(), best.plain) << "\n"
            << "  whole round (count, download from the fake server, checks, apply) " << best.round
            << " ms, ratio " << Ratio(best.round, best.plain) << Qt::endl;
    }
    out << "20,000 / 10,000: apply path " << Ratio(results[1].Path(), results[0].Path()) << ", whole round "
        << Ratio(results[1].round, results[0].round) << ", plain transaction "
        << Ratio(results[1].plain, results[0].plain) << Qt::endl;
    return 0;
}
