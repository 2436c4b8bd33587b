// What the database logic costs: the same realistic change log (rentals,
// entries, fines, cash rows, edits of each) run in one transaction on a file
// with the logic and on a file with the same tables and indexes and no
// triggers, for a fleet (50 cars, 30 customers) and for everything on one car
// and one customer; and the log twice as long on the file with the logic.
// Prints the times (the best of the runs: the four configurations take turns,
// so that other work on the machine, which only ever adds time, weighs on
// all of them alike) and the ratios against the file without triggers,
// measured in the same run.
//
//   benchbooks [statements] [runs]     defaults: 10000 statements, 3 runs
#include "BooksCheck.h"
#include "ChangeLog.h"
#include "TestDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>


namespace {

// Drops every trigger of the file: the tables, indexes and procedures stay.
bool DropTriggers(TDatabase &db)
{
    db.OpenList(QStringLiteral("SELECT TRIM(RDB$TRIGGER_NAME) AS N FROM RDB$TRIGGERS "
                               "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    QStringList names;
    for (TListResult &r = db.SQLListe(); !r.Eof(); r.Next())
        names << r.Text(QStringLiteral("N"));
    db.SQLListe().Close();
    for (const QString &name : names)
        if (db.ExecuteSql(QStringLiteral("DROP TRIGGER ") + name) != QLatin1String("ok"))
            return false;
    return !names.isEmpty();
}

struct TRun
{
    double Seconds = 0;
    int Failed = 0;
    int Faults = 0;
};

TRun RunOnce(const QList<TChange> &log, bool withLogic)
{
    TRun run;
    TTestDatabase t;
    if (!t.IsValid() || (!withLogic && !DropTriggers(t.Db()))) {
        run.Failed = -1;
        return run;
    }
    t.Db().Disconnect();
    {
        TStatementBatch batch(t.File());
        QElapsedTimer timer;
        timer.start();
        batch.Begin();
        for (const TChange &change : log)
            run.Failed += !batch.Exec(change.Sql);
        batch.Commit();
        run.Seconds = timer.nsecsElapsed() / 1e9;
    }
    if (withLogic)
        run.Faults = int(BooksFaults(t.Db()).size());
    return run;
}

// The best of the runs so far.
void KeepBest(TRun &best, const TRun &run)
{
    if (best.Seconds == 0 || (run.Seconds < best.Seconds && run.Failed >= 0))
        best = run;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int statements = args.size() > 1 ? args.at(1).toInt() : 10000;
    const int runs = args.size() > 2 ? args.at(2).toInt() : 3;
    QTextStream out(stdout);
    out.setRealNumberPrecision(3);
    out.setRealNumberNotation(QTextStream::FixedNotation);

    struct TDataSet
    {
        const char *Name;
        int Cars, Customers;
    };
    bool met = true;
    for (const TDataSet &set : {TDataSet{"50 cars, 30 customers", 50, 30}, TDataSet{"one car, one customer", 1, 1}}) {
        TChangeLogShape shape;
        shape.Cars = set.Cars;
        shape.Customers = set.Customers;
        shape.Statements = 2 * statements;
        const QList<TChange> longLog = MakeChangeLog(shape);
        const QList<TChange> log = longLog.mid(0, statements);

        TRun raw, rawTwice, logic, twice;
        for (int i = 0; i < runs; ++i) {
            KeepBest(raw, RunOnce(log, false));
            KeepBest(logic, RunOnce(log, true));
            KeepBest(rawTwice, RunOnce(longLog, false));
            KeepBest(twice, RunOnce(longLog, true));
        }
        const double ratio = logic.Seconds / raw.Seconds;
        const double growth = twice.Seconds / logic.Seconds;
        met = met && ratio <= 3 && growth <= 2.2 && logic.Faults == 0 && twice.Faults == 0;

        out << set.Name << " (best of " << runs << " runs)\n";
        out << "  " << statements << " statements without triggers: " << raw.Seconds << " s\n";
        out << "  " << statements << " statements with the logic:    " << logic.Seconds << " s  ratio "
            << ratio << " (target at most 3)\n";
        out << "  " << 2 * statements << " statements without triggers: " << rawTwice.Seconds << " s  ratio to "
            << statements << ": " << rawTwice.Seconds / raw.Seconds << "\n";
        out << "  " << 2 * statements << " statements with the logic:    " << twice.Seconds << " s  ratio to "
            << statements << ": " << growth << " (target at most 2.2), to " << 2 * statements
            << " without triggers: " << twice.Seconds / rawTwice.Seconds << "\n";
        out << "  failed statements " << logic.Failed << " / " << twice.Failed << " (without triggers "
            << raw.Failed << "), faults in the books " << logic.Faults << " / " << twice.Faults << "\n";
        out.flush();
    }
    out << (met ? "targets met\n" : "targets NOT met\n");
    return 0;
}
