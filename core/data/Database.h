#pragma once
#include <QLatin1StringView>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

// What the scalar and statement helpers return instead of raising: the
// program's failure value of a statement or scalar, and the result of a
// statement that ran.
inline constexpr QLatin1StringView SqlFailed("x");
inline constexpr QLatin1StringView SqlOk("ok");

// Rows of a list statement, read completely when the statement ran, so that
// a caller can walk them while other statements run on the connection.
class TListResult
{
public:
    int RecordCount() const { return int(m_rows.size()); }
    bool Eof() const { return m_pos >= m_rows.size(); }
    void First() { m_pos = 0; }
    void Next() { ++m_pos; }
    // Value of the named column in the current row (invalid at the end).
    QVariant Value(const QString &column) const;
    // The same through the program's column text rule.
    QString Text(const QString &column) const;
    QStringList ColumnNames() const;
    void Close();

private:
    friend class TDatabase;
    QVector<QSqlRecord> m_rows;
    qsizetype m_pos = 0;
};

// Why a statement failed. A statement's own fault (a constraint, a duplicate
// key, syntax, a conversion, an exception raised by a trigger) leaves the
// database sound: the engine undoes that statement alone and the work around
// it can go on. A failure of the database itself (no connection, connection
// lost, the file gone or unreadable, an I/O error, the disk full, a
// transaction the engine has invalidated) means that nothing written in the
// current transaction can be trusted to last: the caller rolls back and tries
// again later.
enum class TDbFailure
{
    None,
    Statement,
    Database,
};

// The local database file and the helpers through which every statement of
// the program runs. No helper throws: failures become SqlFailed (scalars and
// executors; SqlOk on success) or 0 rows (lists).
//
// The connection is opened on first use and kept open; outside a transaction
// every statement is committed on its own. Values from users and records are
// bound to "?" placeholders; statement text without bound values runs
// unprepared, so that PSQL bodies and statement text from the sync server
// reach the engine as they stand.
class TDatabase
{
public:
    explicit TDatabase(const QString &connectionName = QStringLiteral("DBTovrik"));
    ~TDatabase();
    TDatabase(const TDatabase &) = delete;
    TDatabase &operator=(const TDatabase &) = delete;

    void SetDatabaseFile(const QString &path);
    QString DatabaseFile() const { return m_file; }
    void SetCredentials(const QString &user, const QString &password);

    bool Connect();
    void Disconnect();
    bool Connected() const;

    QString QueryScalar(const QString &sql, const QVariantList &binds = {});
    QString QueryScalarOpen(const QString &sql, const QVariantList &binds = {});
    QString ExecuteSql(const QString &sql, const QVariantList &binds = {});
    QString ExecuteSqlOpen(const QString &sql, const QVariantList &binds = {});
    int OpenList(const QString &sql, const QVariantList &binds = {});
    int OpenList2(const QString &sql, const QVariantList &binds = {});
    int OpenList3(const QString &sql, const QVariantList &binds = {});
    int OpenListNoConnect(const QString &sql, const QVariantList &binds = {});

    TListResult &SQLListe() { return m_list1; }
    TListResult &SQLListe2() { return m_list2; }
    TListResult &SQLListe3() { return m_list3; }
    TListResult &SQLListeOpen() { return m_listOpen; }

    // The engine's message of the last failed statement (for reports and
    // diagnostics; never shown to the user by the helpers).
    QString LastError() const { return m_lastError; }
    // What kind of failure the last statement had (None after a success).
    TDbFailure LastFailure() const { return m_lastFailure; }
    // The kind of an engine error, by the engine's SQLCODE (QIBASE's native
    // error code) and, where one code covers both kinds, its status text.
    static TDbFailure FailureOf(const QSqlError &error);

    // Transactions. From BeginTransaction to CommitTransaction every
    // statement on the connection (every helper's) belongs to one
    // transaction, committed at once; RollbackTransaction undoes all of it.
    // A transaction begun inside another one is a savepoint of it, committed
    // or rolled back with the outer one. False (and LastFailure) when the
    // engine refuses.
    bool BeginTransaction();
    bool CommitTransaction();
    void RollbackTransaction();
    bool InTransaction() const { return m_depth > 0; }
    // A named savepoint inside the running transaction: rolling back to it
    // undoes what came after it and nothing before.
    bool Savepoint(const QString &name);
    bool ReleaseSavepoint(const QString &name);
    bool RollbackToSavepoint(const QString &name);

    // Test seam: asked before each statement (and "COMMIT") runs; an error it
    // returns is taken as the engine's answer and the statement does not
    // run. Disk full or a vanished file cannot be produced on demand.
    using TFailureInjector = std::function<std::optional<QSqlError>(const QString &statement)>;
    void SetFailureInjector(TFailureInjector injector) { m_injector = std::move(injector); }

private:
    bool Injected(const QString &sql);
    void Failed(const QSqlError &error);
    bool RunScalar(const QString &sql, const QVariantList &binds, QString &result);
    bool RunExec(const QString &sql, const QVariantList &binds);
    int RunList(TListResult &list, const QString &sql, const QVariantList &binds);
    int OpenOn(TListResult &list, const QString &sql, const QVariantList &binds);

    QString m_name;
    QString m_file;
    QString m_user = QStringLiteral("sysdba");
    QString m_password;
    QString m_lastError;
    TDbFailure m_lastFailure = TDbFailure::None;
    int m_depth = 0;
    QHash<QString, QSqlQuery> m_savepoints; // prepared, for the open transaction
    TFailureInjector m_injector;
    TListResult m_list1, m_list2, m_list3, m_listOpen;
};
