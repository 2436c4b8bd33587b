#pragma once
#include <QImage>
#include <QString>

// The picture files' image work: the chosen picture made ready for its
// upload, the JPEG file and the 60 by 100 thumbnail. QImage only (no
// pixmaps), so that every function here may run on a worker thread; each
// file is written as a part file and renamed once complete.

// The side of the box a chosen picture is scaled into before its upload.
inline constexpr int UploadPictureSide = 512;

// The picture scaled to fit 512 x 512, its aspect ratio kept (a smaller one
// stays as it is); a null image for a null one.
QImage PictureForUpload(const QImage &picture);
// A quarter turn clockwise.
QImage RotatedPicture(const QImage &picture);

// The picture as a JPEG file at path; false when it could not be written.
bool WritePictureFile(const QImage &picture, const QString &path);
// The thumbnail of the picture (60 wide, 100 high, its aspect ratio not
// kept) as a JPEG file at path.
bool WriteThumbnailFile(const QImage &picture, const QString &path);
// Both files of an uploaded picture.
bool WritePictureFiles(const QImage &picture, const QString &picturePath, const QString &thumbnailPath);
// The thumbnail of a picture file (a downloaded one).
bool WriteThumbnailOfFile(const QString &picturePath, const QString &thumbnailPath);
