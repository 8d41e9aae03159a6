#include "content/ECipherException.h"

const QString kInvalidFileFormat = QStringLiteral("Invalid file format");

ECipherException::ECipherException(const QString& message)
    : AppError(message, ErrorKind::Corrupted)
{
}
