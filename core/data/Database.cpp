#include "Database.h"

#include "ColumnText.h"
#include "EmbeddedEngine.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

QVariant TListResult::Value(const QString &column) const
{
    if (Eof())
        return {};
    return m_rows.at(m_pos).value(column);
}

QString TListResult::Text(const QString &column) const
{
    return ColumnText(Value(column));
}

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

TDatabase::~TDatabase()
{
    Disconnect();
    if (QSqlDatabase::contains(m_name))
        QSqlDatabase::removeDatabase(m_name);
}

void TDatabase::SetDatabaseFile(const QString &path)
{
    Disconnect();
    m_file = path;
}

void TDatabase::SetCredentials(const QString &user, const QString &password)
{
    m_user = user;
    m_password = password;
}

bool TDatabase::Connect()
{
    if (Connected())
        return true;
    PrepareEmbeddedEngine();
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
        return false;
    }
    return true;
}

void TDatabase::Disconnect()
{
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
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ClearStaleErrno();
    if (binds.isEmpty())
        return q.exec(sql);
    if (!q.prepare(sql))
        return false;
    for (const QVariant &v : binds)
        q.addBindValue(v);
    return q.exec();
}

} // namespace

bool TDatabase::RunScalar(const QString &sql, const QVariantList &binds, QString &result)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        m_lastError = q.lastError().text();
        return false;
    }
    result = q.next() ? ColumnText(q.value(0)) : QString();
    q.finish();
    return true;
}

bool TDatabase::RunExec(const QString &sql, const QVariantList &binds)
{
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        m_lastError = q.lastError().text();
        return false;
    }
    q.finish();
    return true;
}

int TDatabase::RunList(TListResult &list, const QString &sql, const QVariantList &binds)
{
    list.Close();
    QSqlQuery q(QSqlDatabase::database(m_name, false));
    q.setForwardOnly(true);
    if (!Run(q, sql, binds)) {
        m_lastError = q.lastError().text();
        return 0;
    }
    while (q.next())
        list.m_rows.append(q.record());
    q.finish();
    return list.RecordCount();
}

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

int OpenListLogged(TDatabase &db, const QString &sql, const QVariantList &binds)
{
    const QString before = db.LastError();
    const int rows = db.OpenList(sql, binds);
    if (rows == 0 && db.LastError() != before)
        qDebug().noquote() << QStringLiteral("TDatabase error raised, with message : ") + db.LastError();
    return rows;
}
