/*
 * Defines the shared "Invalid file format" message and the cipher error, which is always raised as
 * a Corrupted AppError that carries the refused file's name.
 */
#include "content/ECipherException.h"

const QString kInvalidFileFormat = QStringLiteral("Invalid file format");

ECipherException::ECipherException(const QString& message, const QString& fileName)
    : AppError(message, ErrorKind::Corrupted), m_fileName(fileName)
{
}
