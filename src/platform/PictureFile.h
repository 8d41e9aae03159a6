#pragma once
// Reading a picture file (JPEG, BMP, PNG, GIF) as the platform's picture
// control does: a file that cannot be opened or read raises an error.

#include <QImage>
#include <QString>

// Throws AppError "Cannot open file "<name>". <reason>" when the file is
// missing or unreadable, and a corrupted-content error when it is no picture.
QImage loadPicture(const QString& fileName);
