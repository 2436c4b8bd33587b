/*
 * Scales and turns pictures in memory and writes them as JPEG files. Every write passes through
 * one helper that saves to a part file and then completes it under the final name, reporting
 * success as a bool. A null image is refused before any file is touched.
 */
#include "PictureImages.h"

#include "PictureFiles.h"

#include <QFile>
#include <QTransform>

namespace {

bool WriteJpeg(const QImage &image, const QString &path)
{
    if (image.isNull() || path.isEmpty())
        return false;
    const QString part = TPictureFiles::PartFile(path);
    if (!image.save(part, "JPG")) {
        QFile::remove(part);
        return false;
    }
    // Both failure paths try to remove the part file, so that a broken or unrenamed one does not
    // stay behind.
    if (!TPictureFiles::CompletePart(part, path)) {
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

QImage PictureForUpload(const QImage &picture)
{
    // One side over the limit is enough to scale: 1024 x 768 becomes 512 x 384, while 300 x 200 is
    // returned as it is and never enlarged.
    if (picture.isNull() || (picture.width() <= UploadPictureSide && picture.height() <= UploadPictureSide))
        return picture;
    return picture.scaled(UploadPictureSide, UploadPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage RotatedPicture(const QImage &picture)
{
    return picture.transformed(QTransform().rotate(90));
}

bool WritePictureFile(const QImage &picture, const QString &path)
{
    return WriteJpeg(picture, path);
}

bool WriteThumbnailFile(const QImage &picture, const QString &path)
{
    if (picture.isNull())
        return false;
    return WriteJpeg(picture.scaled(TPictureFiles::ThumbnailWidth, TPictureFiles::ThumbnailHeight,
                                    Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
                     path);
}

bool WritePictureFiles(const QImage &picture, const QString &picturePath, const QString &thumbnailPath)
{
    // The thumbnail is tried only once the picture is written; if it then fails, the result is
    // false although the picture file stays.
    return WritePictureFile(picture, picturePath) && WriteThumbnailFile(picture, thumbnailPath);
}

bool WriteThumbnailOfFile(const QString &picturePath, const QString &thumbnailPath)
{
    // A file that cannot be read gives a null QImage, which WriteThumbnailFile refuses.
    return WriteThumbnailFile(QImage(picturePath), thumbnailPath);
}
