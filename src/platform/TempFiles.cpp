#include "platform/TempFiles.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

QString createUniqueTempFile(const QString& prefix)
{
    const QString folder = QDir::tempPath();
    QString lastError;
    for (int attempt = 0; attempt < 64; ++attempt) {
        const quint32 digits = QRandomGenerator::global()->generate() & 0xFFFFF;
        const QString hex = QStringLiteral("%1").arg(digits, 5, 16, QLatin1Char('0')).toUpper();
        const QString path = QDir(folder).filePath(prefix + hex + QStringLiteral(".tmp"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        lastError = file.errorString();
        if (QFileInfo::exists(path))
            continue;
        break;
    }
    throw AppError(QStringLiteral("Cannot create a temporary file in \"%1\". %2").arg(folder, lastError),
                   ErrorKind::InputOutput);
}

QString replaceExtension(const QString& path, const QString& extension)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    if (dot > slash)
        return path.left(dot) + extension;
    return path + extension;
}
