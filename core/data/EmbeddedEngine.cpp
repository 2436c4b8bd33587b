/*
 * Chooses one folder owned by the current user for the engine's locks and publishes it in
 * FIREBIRD_LOCK. Once g_lockFolder is set, both prepare functions return early, so the first
 * choice holds for the process.
 */
#include "EmbeddedEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

#include <cerrno>
#include <unistd.h>

namespace {
QString g_lockFolder;

// A folder that exists and belongs to this user alone.
bool IsOwnFolder(const QString &path)
{
    QDir().mkpath(path);
    const QFileInfo info(path);
    // The result of mkpath is not needed, as this check covers it. A link is refused separately
    // because isDir and ownerId look at its target.
    if (!info.isDir() || info.isSymLink() || info.ownerId() != ::getuid())
        return false;
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}
} // namespace

void PrepareEmbeddedEngine()
{
    if (!g_lockFolder.isEmpty())
        return;
    QStringList candidates;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        candidates << runtime + QStringLiteral("/quelvarin-firebird");
    candidates << QDir::homePath() + QStringLiteral("/.cache/quelvarin-firebird");
    candidates << QDir::tempPath() + QStringLiteral("/quelvarin-firebird-%1").arg(::getuid());
    // The first usable folder wins. If none is, the variable stays untouched and the next call
    // tries again.
    for (const QString &folder : candidates) {
        if (IsOwnFolder(folder)) {
            g_lockFolder = folder;
            break;
        }
    }
    if (!g_lockFolder.isEmpty())
        qputenv("FIREBIRD_LOCK", QFile::encodeName(g_lockFolder));
}

void PrepareEmbeddedEngineIn(const QString &folder)
{
    if (!g_lockFolder.isEmpty() || !IsOwnFolder(folder))
        return;
    g_lockFolder = folder;
    qputenv("FIREBIRD_LOCK", QFile::encodeName(g_lockFolder));
}

QString EmbeddedEngineLockFolder()
{
    return g_lockFolder;
}

void ClearStaleErrno()
{
    errno = 0;
}
