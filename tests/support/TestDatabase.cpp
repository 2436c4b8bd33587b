#include "TestDatabase.h"

#include "EmbeddedEngine.h"
#include "SchemaUpgrade.h"

#include <QFile>
#include <QHash>

namespace {

int g_counter = 0;

// Every test program keeps the engine's locks in a folder of its own: a
// program left hanging elsewhere on the machine cannot hold up its
// connections, and test programs running side by side never wait on each
// other.
struct TPrivateEngineLocks
{
    QTemporaryDir Folder;
    TPrivateEngineLocks() { PrepareEmbeddedEngineIn(Folder.path() + QStringLiteral("/locks")); }
};
const TPrivateEngineLocks g_engineLocks;

QString NoServer(const QString &, const QString &, const QString &)
{
    return {};
}

// Brings a copy of the shipped file to the version, as files of that
// release look.
bool Upgrade(TDatabase &db, int version)
{
    if (version == 13 || version == 14) {
        UpgradeSchemaUntil(db, 10, 11, NoServer);
        db.ExecuteSql(QStringLiteral("Update TVER set VERID=? where ID=1"), {version});
    } else if (version > 10) {
        UpgradeSchemaUntil(db, 10, version, NoServer);
    }
    return db.QueryScalar(QStringLiteral("Select VERID From TVER where ID=1")) == QString::number(version);
}

// One upgraded file per version and test program: the upgrade runs once and
// every test copies its result. Empty when the file could not be made.
QString VersionFile(int version)
{
    if (version == 10)
        return TTestDatabase::ShippedFile();
    static QTemporaryDir folder;
    static QHash<int, QString> made;
    if (const auto it = made.constFind(version); it != made.constEnd())
        return *it;
    const QString file = folder.path() + QStringLiteral("/ADBY-%1.GDB").arg(version);
    bool ok = folder.isValid() && QFile::copy(TTestDatabase::ShippedFile(), file);
    if (ok) {
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        TDatabase db(QStringLiteral("version%1").arg(version));
        db.SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
        db.SetDatabaseFile(file);
        ok = db.Connect() && Upgrade(db, version);
    }
    made.insert(version, ok ? file : QString());
    return made.value(version);
}

} // namespace

QString TTestDatabase::ShippedFile()
{
    return QStringLiteral(QUELVARIN_SHIPPED_DB);
}

TTestDatabase::TTestDatabase(int version)
{
    const QString source = VersionFile(version);
    if (!m_dir.isValid() || source.isEmpty())
        return;
    if (!QFile::copy(source, File()))
        return;
    QFile::setPermissions(File(), QFile::ReadOwner | QFile::WriteOwner);
    m_db = std::make_unique<TDatabase>(QStringLiteral("test%1").arg(++g_counter));
    m_db->SetCredentials(QStringLiteral("sysdba"), QStringLiteral("masterkey"));
    m_db->SetDatabaseFile(File());
    if (!m_db->Connect())
        return;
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
