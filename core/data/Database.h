#pragma once
#include <QLatin1StringView>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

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

// The local database file and the helpers through which every statement of
// the program runs. No helper throws: failures become SqlFailed (scalars and
// executors; SqlOk on success) or 0 rows (lists).
//
// The connection is opened on first use and kept open; every statement is
// committed on its own. Values from users and records are bound to "?"
// placeholders; statement text without bound values runs unprepared, so
// that PSQL bodies and statement text from the sync server reach the engine
// as they stand.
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

private:
    bool RunScalar(const QString &sql, const QVariantList &binds, QString &result);
    bool RunExec(const QString &sql, const QVariantList &binds);
    int RunList(TListResult &list, const QString &sql, const QVariantList &binds);
    int OpenOn(TListResult &list, const QString &sql, const QVariantList &binds);

    QString m_name;
    QString m_file;
    QString m_user = QStringLiteral("sysdba");
    QString m_password;
    QString m_lastError;
    TListResult m_list1, m_list2, m_list3, m_listOpen;
};

// OpenList on db whose failure (not an empty result) goes to the debug log,
// as the list loaders report theirs; the number of rows.
int OpenListLogged(TDatabase &db, const QString &sql, const QVariantList &binds = {});
