#include "TestDatabase.h"

#include "SchemaUpgrade.h"

#include <QFile>

namespace {
int g_counter = 0;
}

QString TTestDatabase::ShippedFile()
{
    return QStringLiteral(QUELVARIN_SHIPPED_DB);
}

TTestDatabase::TTestDatabase(int version)
{
    if (!m_dir.isValid())
        return;
    if (!QFile::copy(ShippedFile(), File()))
        return;
    QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner);
    m_db = std::make_unique<TDatabase>(QStringLiteral("test%1").arg(++g_counter));
    m_db->SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    m_db->SetDatabaseFile(File());
    if (!m_db->Connect())
        return;
    const auto noServer = [](const QString &, const QString &, const QString &) { return QString(); };
    if (version == 13 || version == 14) {
        UpgradeSchemaUntil(*m_db, 10, 11, noServer);
        m_db->ExecuteSql(QStringLiteral("Update TVER set VERID=? where ID=1"), {version});
    } else if (version > 10) {
        UpgradeSchemaUntil(*m_db, 10, version, noServer);
    }
    m_valid = m_db->QueryScalar(QStringLiteral("Select VERID From TVER where ID=1"))
        == QString::number(version);
}

TTestDatabase::~TTestDatabase()
{
    if (m_db)
        m_db->Disconnect();
}

QString TTestDatabase::Folder() const
{
    return m_dir.path() + QLatin1Char('/');
}

QString TTestDatabase::File() const
{
    return Folder() + QStringLiteral("ADBY.GDB");
}
