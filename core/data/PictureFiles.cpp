/*
 * Builds the paths of pictures and thumbnails from the data folder and a picture id, and moves
 * finished part files into place. An id that fails IsPictureId gives an empty path, which the
 * existence checks treat as "no file".
 */
#include "PictureFiles.h"

#include "PictureId.h"

#include <QFile>
#include <QFileInfo>

TPictureFiles::TPictureFiles(const QString &dataFolder)
    : m_folder(dataFolder)
{
}

QString TPictureFiles::PictureFolder() const
{
    return m_folder + QStringLiteral("Image/");
}

QString TPictureFiles::ThumbnailFolder() const
{
    return m_folder + QStringLiteral("Image/small/");
}

QString TPictureFiles::Picture(const QString &id) const
{
    return IsPictureId(id) ? PictureFolder() + id + QStringLiteral(".jpg") : QString();
}

QString TPictureFiles::Thumbnail(const QString &id) const
{
    return IsPictureId(id) ? ThumbnailFolder() + id + QStringLiteral(".jpg") : QString();
}

bool TPictureFiles::HasPicture(const QString &id) const
{
    const QString path = Picture(id);
    // The isFile test also rejects a folder that happens to bear the picture's name.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool TPictureFiles::HasThumbnail(const QString &id) const
{
    const QString path = Thumbnail(id);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString TPictureFiles::PartFile(const QString &target)
{
    return target + QStringLiteral(".part");
}

bool TPictureFiles::CompletePart(const QString &part, const QString &target)
{
    // QFile::rename does not overwrite, so an older target has to go first. If it cannot be
    // removed, the part file stays where it is.
    if (QFileInfo::exists(target) && !QFile::remove(target))
        return false;
    return QFile::rename(part, target);
}
