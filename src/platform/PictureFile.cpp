/*
 * Loads a picture after opening it through the shared file-opening rules, so a missing file or a
 * folder gets the usual "Cannot open file" error before any decoding is tried.
 */
#include "platform/PictureFile.h"

#include "platform/AppError.h"
#include "platform/FileErrors.h"

#include <QFile>
#include <QImageReader>

QImage loadPicture(const QString& fileName)
{
    QFile file(fileName);
    openFileForReading(file);
    QImageReader reader(&file);
    // The format is taken from the bytes, not from the file's extension.
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull())
        throw AppError(QStringLiteral("Bitmap image is not valid: \"%1\". %2").arg(fileName, reader.errorString()),
                       ErrorKind::Corrupted);
    return picture;
}
