#pragma once
#include <QString>

// Where the pictures of records lie in the data folder: one JPEG file per
// picture in the folder Image, named by its picture id, and its 60 by 100
// thumbnail of the same name in Image/small. Both folders come with the
// installation. A path is only ever made of a checked picture id
// (IsPictureId), so that no id can name a file elsewhere.
class TPictureFiles
{
public:
    static constexpr int ThumbnailWidth = 60;
    static constexpr int ThumbnailHeight = 100;

    // dataFolder with its trailing "/".
    explicit TPictureFiles(const QString &dataFolder);

    QString PictureFolder() const;
    QString ThumbnailFolder() const;
    // Empty for a text that is no picture id.
    QString Picture(const QString &id) const;
    QString Thumbnail(const QString &id) const;
    bool HasPicture(const QString &id) const;
    bool HasThumbnail(const QString &id) const;

    // Where a file is written before it is complete: a name of its own in
    // the same folder, so that a half-written file never carries the name
    // that the lists look for. Renamed over the target once complete.
    static QString PartFile(const QString &target);
    // Puts a complete part file in the place of target (an older file of
    // that name is replaced); false when it could not.
    static bool CompletePart(const QString &part, const QString &target);

private:
    QString m_folder;
};
