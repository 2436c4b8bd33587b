#include "SchemaUpgrade.h"

#include "Database.h"
#include "SqlScript.h"
#include "SqlText.h"

#include <QFile>

#include <climits>

// The upgrade scripts are compiled in; a static library's resources must be
// registered by hand.
static void InitUpgradeScripts()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(upgrade);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

// Runs one statement of the upgrade; its result is only reported, never
// acted on.
class TUpgradeRun
{
public:
    TUpgradeRun(TDatabase &db, const TUpgradeObserver &observer) : m_db(db), m_observer(observer) {}

    void Execute(const QString &sql, const QVariantList &binds = {})
    {
        const QString result = m_db.ExecuteSql(sql, binds);
        if (m_observer)
            m_observer(sql, result);
    }

    void Script(const QString &name)
    {
        QFile file(QStringLiteral(":/upgrade/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return;
        for (const QString &statement : SplitSqlScript(QString::fromUtf8(file.readAll())))
            Execute(statement);
    }

    void SetVersion(int version)
    {
        Execute(QStringLiteral("Update TVER set VERID=%1 where ID=1").arg(version));
    }

    TDatabase &Db() { return m_db; }

private:
    TDatabase &m_db;
    const TUpgradeObserver &m_observer;
};

void ResetChangeCounter(TUpgradeRun &run, const TServerCountRequest &countRequest)
{
    TDatabase &db = run.Db();
    QString fid, uid, pass;
    if (db.OpenList(QStringLiteral("SELECT FIRST 1 FID, UID, PASS FROM YUSERS")) > 0) {
        TListResult &row = db.SQLListe();
        fid = row.Text(QStringLiteral("FID"));
        uid = row.Text(QStringLiteral("UID"));
        pass = row.Text(QStringLiteral("PASS"));
    }
    // The request goes out even without a login row or a database.
    const int count = countRequest ? IntegerOfText(countRequest(fid, uid, pass)) : 0;
    run.Execute(QStringLiteral("UPDATE TUPDATE SET KID=? where TID=0"), {ChangeCounterAfterReset(count)});
}

} // namespace

int ChangeCounterAfterReset(int serverCount)
{
    return serverCount - serverCount / 10;
}

namespace {

// One step of the upgrade: which versions it applies to, the version it
// leaves behind, what it runs before the version row is written and what
// after.
struct TUpgradeStep
{
    int fromLow, fromHigh;
    int to;
    QStringList scripts;
    bool resetsChangeCounter = false;
    QString afterVersion;
};

const QList<TUpgradeStep> &UpgradeSteps()
{
    static const QString domain = QStringLiteral("domain_rdb877.sql");
    static const QString rentals = QStringLiteral("rental_triggers.sql");
    static const QString odometer = QStringLiteral("car_odometer_trigger.sql");
    static const QList<TUpgradeStep> steps = {
        {10, 10, 11, {domain}},
        {INT_MIN, 13, 15, {QStringLiteral("step02_places_transfers.sql")}},
        {15, 15, 16, {}, true, QStringLiteral("DROP TRIGGER ARABA_AU0")},
        {16, 16, 17, {domain, rentals, odometer}},
        {17, 17, 18, {domain, rentals, odometer}},
        {18, 18, 19, {QStringLiteral("step06_availability.sql")}},
        {19, 19, 20, {QStringLiteral("step07_car_income.sql")}},
        {20, 20, 21, {QStringLiteral("login_password_keys.sql")}},
        // The books' logic of the base scripts, installed again over the
        // older one, then the file's books made to agree with it once.
        {21, 21, 22,
         {QStringLiteral("indexes.sql"), QStringLiteral("rules.sql"), QStringLiteral("04_accounts.sql"),
          QStringLiteral("05_reports.sql"), rentals, odometer, QStringLiteral("step08_books.sql")}},
        // The availability procedures again: the car list's price tier by
        // calendar days, as the rental form charges them.
        {22, 22, 23, {QStringLiteral("step06_availability.sql")}},
        // The policy lists keep a policy without a status.
        {23, 23, 24, {QStringLiteral("policies.sql")}},
    };
    return steps;
}

} // namespace

void UpgradeSchemaUntil(TDatabase &db, int v, int stopAt, const TServerCountRequest &countRequest,
                        const TUpgradeObserver &observer)
{
    InitUpgradeScripts();
    TUpgradeRun run(db, observer);
    for (const TUpgradeStep &step : UpgradeSteps()) {
        if (v >= stopAt)
            return;
        if (v < step.fromLow || v > step.fromHigh)
            continue;
        for (const QString &script : step.scripts)
            run.Script(script);
        if (step.resetsChangeCounter)
            ResetChangeCounter(run, countRequest);
        run.SetVersion(step.to);
        if (!step.afterVersion.isEmpty())
            run.Execute(step.afterVersion);
        v = step.to;
    }
}

void UpgradeSchema(TDatabase &db, int version, const TServerCountRequest &countRequest)
{
    UpgradeSchemaUntil(db, version, CurrentSchemaVersion, countRequest);
}
