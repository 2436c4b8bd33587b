/*
 * Carries SQL statements over one named Qt connection and turns their outcome into return values.
 * The public helpers trim the text, connect if needed and pass the statement to RunScalar, RunExec
 * or RunList, which ask the injector first, then execute through Run and report errors through
 * Failed. Transactions are counted in m_depth: level 1 is a real engine transaction, deeper levels
 * are savepoints inside it. Disconnect resets that count together with the prepared savepoint
 * statements and the four result lists.
 */
#include "Database.h"

#include "ColumnText.h"
#include "EmbeddedEngine.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QVariant TListResult::Value(const QString &column) const
{
    // An empty result is at its end from the start (0 >= 0), so callers get an invalid value
    // instead of an index out of range.
    if (Eof())
        return {};
    return m_rows.at(m_pos).value(column);
}

QString TListResult::Text(const QString &column) const
{
    return ColumnText(Value(column));
}

// The names come from the first row kept, so a statement that gave no rows has no column names
// either.
QStringList TListResult::ColumnNames() const
{
    QStringList names;
    if (!m_rows.isEmpty())
        for (int i = 0; i < m_rows.first().count(); ++i)
            names << m_rows.first().fieldName(i);
    return names;
}

void TListResult::Close()
{
    m_rows.clear();
    m_pos = 0;
}

TDatabase::TDatabase(const QString &connectionName)
    : m_name(connectionName)
{
}

// The connection must be closed and its prepared savepoint queries gone before removeDatabase,
// since Qt wants no query left on a connection that is being removed.
TDatabase::~TDatabase()
{
    Disconnect();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void TDatabase::SetDatabaseFile(const QString &path)
{
    // Connect returns at once while a connection is open, so without this the old file would stay
    // in use. The next statement opens the new one.
    Disconnect();
    m_file = path;
}

// Only stored here: an open connection keeps its login until the next Connect after a Disconnect.
void TDatabase::SetCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

bool TDatabase::Connect()
{
    if (Connected())
        return true;
    // The lock folder has to be in the environment before the engine is first used.
    PrepareEmbeddedEngine();
    // After a Disconnect the registered connection is reused, not added again. The false keeps Qt
    // from opening it before file, user and options are set below.
    QSqlDatabase db = QSqlDatabase::contains(m_name)
        ? QSqlDatabase::database(m_name, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
    db.setDatabaseName(m_file);
    db.setUserName(m_user);
    db.setPassword(m_password);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UNICODE_FSS"));
    ClearStaleErrno();
    if (!db.open()) {
        m_lastError = db.lastError().text();
        m_lastFailure = TDbFailure::Database;
        return false;
    }
    return true;
}

void TDatabase::Disconnect()
{
    // Closing the connection rolls back a transaction still open.
    m_depth = 0;
    // The prepared savepoint statements belong to this connection, so they are destroyed before it
    // closes.
    m_savepoints.clear();
    m_list1.Close();
    m_list2.Close();
    m_list3.Close();
    m_listOpen.Close();
    if (QSqlDatabase::contains(m_name)) {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isOpen()) {
            ClearStaleErrno();
            db.close();
        }
    }
}

bool TDatabase::Connected() const
{
    return QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

namespace {

// Runs one statement: bound values go through a prepared statement, text
// without values runs as it stands.
bool Run(QSqlQuery &q, const QString &sql, const QVariantList &binds)
{
    // Numbers arrive as text and not as double, which keeps their digits exact. The policy has to
    // be set before the statement is prepared or executed.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ClearStaleErrno();
    if (binds.isEmpty())
        return q.exec(sql);
    if (!q.prepare(sql))
        return false;
    // Values are bound by position: the first one goes to the first "?", so the list must follow
    // the order of the placeholders.
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec();
}

} // namespace

// Sorts an error in three steps: no error, no numeric engine code, then the code itself. A
// duplicate key, SQLCODE -803, matches no case and ends as Statement, while -913 becomes Database
// and tells the caller to roll back.
TDbFailure TDatabase::FailureOf(const QSqlError &error)
{
    if (error.type() == QSqlError::NoError)
        return TDbFailure::None;
    bool isCode = false;
    const int sqlCode = error.nativeErrorCode().toInt(&isCode);
    if (!isCode) {
        // No engine code: the driver could not reach the engine at all.
        const bool noEngine = error.type() == QSqlError::ConnectionError
            || error.type() == QSqlError::TransactionError;
        return noEngine ? TDbFailure::Database : TDbFailure::Statement;
    }
    switch (sqlCode) {
    case -902: // io_error and the io_*_err family, network_error, shutdown,
               // db_corrupt, sys_request, bug_check, att_shutdown
    case -904: // bad_db_handle, unavailable, virmemexh, update_conflict
    case -906: // max_att_exceeded
    case -913: // deadlock
    case -922: // bad_db_format
    case -923: // connect_reject
    case -924: // conn_lost, bad_detach
    case -926: // no_rollback
    case -532: // trans_invalid: the engine has given up the transaction
        return TDbFailure::Database;
    case -901: {
        // A code shared by internal failures of the engine (lost_db_connection,
        // lock_conflict, out_of_temp_space, a savepoint that could not be
        // backed out after an I/O error) and a few statement faults; the
        // status texts after it tell them apart.
        static const char *const markers[] = {
            "I/O error", "Connection lost", "connection shutdown", "transaction invalidated",
            "lock conflict", "lock time-out", "No space left", "temporary file", "shutdown",
        };
        // Only the engine's own text is searched, ignoring case. A -901 with "lock conflict on no
        // wait transaction" contains "lock conflict" and counts as Database; one without a marker
        // counts as Statement.
        const QString text = error.databaseText();
        for (const char *marker : markers)
            if (text.contains(QLatin1String(marker), Qt::CaseInsensitive))
                return TDbFailure::Database;
        return TDbFailure::Statement;
    }
    default:
        return TDbFailure::Statement;
    }
}

// True means the injector supplied an error, already recorded through Failed, and the caller must
// return without running the statement.
bool TDatabase::Injected(const QString &sql)
{
    if (!m_injector)
        return false;
    const std::optional<QSqlError> error = m_injector(sql);
    if (!error)
        return false;
    Failed(*error);
    return true;
}

void TDatabase::Failed(const QSqlError &error)
{
    m_lastError = error.text();
    m_lastFailure = FailureOf(error);
}

// Returns whether the statement ran, not whether it found something: with no row, result is empty
// and the return value is still true.
bool TDatabase::RunScalar(const QString &sql, const QVariantList &binds, QString &result)
{
    m_lastFailure = TDbFailure::None;
    if (Injected(sql))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        Failed(q.lastError());
        return false;
    }
    result = q.next() ? ColumnText(q.value(0)) : QString();
    q.finish();
    return true;
}

bool TDatabase::RunExec(const QString &sql, const QVariantList &binds)
{
    m_lastFailure = TDbFailure::None;
    if (Injected(sql))
        return false;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        Failed(q.lastError());
        return false;
    }
    q.finish();
    return true;
}

int TDatabase::RunList(TListResult &list, const QString &sql, const QVariantList &binds)
{
    // The old rows go before the statement runs, so a failure leaves an empty list. Both a failure
    // and an empty result return 0; LastFailure tells them apart.
    list.Close();
    m_lastFailure = TDbFailure::None;
    if (Injected(sql))
        return 0;
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        Failed(q.lastError());
        return 0;
    }
    while (q.next())
        list.m_rows.append(q.record());
    q.finish();
    return list.RecordCount();
}

// Three outcomes: the first column of the first row, an empty string when there is no row, or
// SqlFailed.
QString TDatabase::QueryScalar(const QString &sql, const QVariantList &binds)
{
    const QString text = sql.trimmed();
    if (text.isEmpty() || !Connect())
        return SqlFailed;
    QString result;
    return RunScalar(text, binds, result) ? result : QString(SqlFailed);
}

QString TDatabase::QueryScalarOpen(const QString &sql, const QVariantList &binds)
{
    // The connection is one shared, long-lived object, so the "open"
    // variants differ from the others only in name.
    return QueryScalar(sql, binds);
}

QString TDatabase::ExecuteSql(const QString &sql, const QVariantList &binds)
{
    const QString text = sql.trimmed();
    if (text.isEmpty() || !Connect())
        return SqlFailed;
    // SqlOk says that the statement ran, even if it changed no row.
    return RunExec(text, binds) ? QString(SqlOk) : QString(SqlFailed);
}

QString TDatabase::ExecuteSqlOpen(const QString &sql, const QVariantList &binds)
{
    return ExecuteSql(sql, binds);
}

int TDatabase::OpenOn(TListResult &list, const QString &sql, const QVariantList &binds)
{
    const QString text = sql.trimmed();
    if (text.isEmpty() || !Connect())
        return 0; // an empty statement leaves the previous rows in place
    return RunList(list, text, binds);
}

int TDatabase::OpenList(const QString &sql, const QVariantList &binds) { return OpenOn(m_list1, sql, binds); }
int TDatabase::OpenList2(const QString &sql, const QVariantList &binds) { return OpenOn(m_list2, sql, binds); }
int TDatabase::OpenList3(const QString &sql, const QVariantList &binds) { return OpenOn(m_list3, sql, binds); }
int TDatabase::OpenListNoConnect(const QString &sql, const QVariantList &binds) { return OpenOn(m_listOpen, sql, binds); }

namespace {

// The number is the level being entered or left: a begin at depth 1 sets NESTED_WORK_2, and the
// matching commit or rollback at depth 2 uses the same name.
QString NestedSavepoint(int depth)
{
    return QStringLiteral("NESTED_WORK_%1").arg(depth);
}

} // namespace

bool TDatabase::BeginTransaction()
{
    m_lastFailure = TDbFailure::None;
    if (!Connect())
        return false;
    if (m_depth > 0) {
        if (!Savepoint(NestedSavepoint(m_depth + 1)))
            return false;
        // Counted only once the savepoint exists, so after a refused begin the caller must not
        // commit or roll back this level.
        ++m_depth;
        return true;
    }
    if (Injected(QStringLiteral("SET TRANSACTION")))
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    ClearStaleErrno();
    if (!db.transaction()) {
        Failed(db.lastError());
        return false;
    }
    m_depth = 1;
    return true;
}

bool TDatabase::CommitTransaction()
{
    m_lastFailure = TDbFailure::None;
    if (m_depth == 0)
        return false;
    if (m_depth > 1) {
        const bool released = ReleaseSavepoint(NestedSavepoint(m_depth));
        // The level ends even if the release failed, which keeps begin and commit calls paired for
        // the outer level.
        --m_depth;
        return released;
    }
    m_savepoints.clear();
    if (Injected(QStringLiteral("COMMIT"))) {
        // m_depth is still 1 here, so the rollback really reaches the engine. Setting it to 0
        // earlier would make RollbackTransaction return without doing anything.
        RollbackTransaction();
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    m_depth = 0;
    ClearStaleErrno();
    if (!db.commit()) {
        // Copied before the rollback, which may replace the connection's last error.
        const QSqlError error = db.lastError();
        // A transaction the engine would not commit is gone: end it.
        db.rollback();
        Failed(error);
        // Nothing was committed, whatever the engine's code says.
        m_lastFailure = TDbFailure::Database;
        return false;
    }
    return true;
}

// Does nothing without a transaction, so it may follow a failed commit. At a nested level it runs
// a statement that resets LastFailure; a caller who needs the kind of failure reads it first.
void TDatabase::RollbackTransaction()
{
    if (m_depth == 0)
        return;
    if (m_depth > 1) {
        RollbackToSavepoint(NestedSavepoint(m_depth));
        --m_depth;
        return;
    }
    m_savepoints.clear();
    m_depth = 0;
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    ClearStaleErrno();
    if (db.isOpen())
        db.rollback();
}

bool TDatabase::Savepoint(const QString &name)
{
    m_lastFailure = TDbFailure::None;
    if (m_depth == 0)
        return false;
    if (Injected(QStringLiteral("SAVEPOINT ") + name))
        return false;
    // Set once per change of a large batch: prepared once per transaction.
    // A savepoint set again under the same name replaces the earlier one.
    auto it = m_savepoints.find(name);
    if (it == m_savepoints.end()) {
        // The query is kept in the hash under its name, and one that cannot be prepared is taken
        // out again so that a later call does not execute it.
        it = m_savepoints.insert(name, QSqlQuery(QSqlDatabase::database(m_name, false)));
        ClearStaleErrno();
        if (!it->prepare(QStringLiteral("SAVEPOINT ") + name)) {
            Failed(it->lastError());
            m_savepoints.erase(it);
            return false;
        }
    }
    ClearStaleErrno();
    if (!it->exec()) {
        Failed(it->lastError());
        return false;
    }
    return true;
}

bool TDatabase::ReleaseSavepoint(const QString &name)
{
    if (m_depth == 0)
        return false;
    // The prepared statement is dropped with the savepoint; setting the name again prepares a new
    // one.
    m_savepoints.remove(name);
    return RunExec(QStringLiteral("RELEASE SAVEPOINT ") + name, {});
}

// The savepoint itself survives this call, so work can go on after it and be rolled back to the
// same point again.
bool TDatabase::RollbackToSavepoint(const QString &name)
{
    if (m_depth == 0)
        return false;
    return RunExec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name, {});
}
