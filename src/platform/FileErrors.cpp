#include "platform/FileErrors.h"

#include "platform/TempFiles.h"

#include <QFileInfo>

namespace {
AppError fileError(const char* verb, const QString& name, const QString& reason)
{
    return AppError(QStringLiteral("Cannot %1 file \"%2\". %3").arg(QLatin1String(verb), name, reason),
                    ErrorKind::InputOutput);
}
}

AppError CannotOpenFile(const QString& name, const QString& reason)
{
    return fileError("open", name, reason);
}

AppError CannotCreateFile(const QString& name, const QString& reason)
{
    return fileError("create", name, reason);
}

AppError CannotReadFile(const QString& name, const QString& reason)
{
    return fileError("read", name, reason);
}

AppError CannotWriteFile(const QString& name, const QString& reason)
{
    return fileError("write", name, reason);
}

void OpenFileForReading(QFile& file, QIODevice::OpenMode extra)
{
    // A folder opens on some systems; it is no file to read.
    if (QFileInfo(file.fileName()).isDir())
        throw CannotOpenFile(file.fileName(), QStringLiteral("Is a directory"));
    if (!file.open(QIODevice::ReadOnly | extra))
        throw CannotOpenFile(file.fileName(), file.errorString());
}

void CreateFileForWriting(QFile& file, QIODevice::OpenMode extra)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | extra))
        throw CannotCreateFile(file.fileName(), file.errorString());
}

void CreatePrivateFileForWriting(QFile& file, QIODevice::OpenMode extra)
{
    MakePrivateFile(file.fileName());
    CreateFileForWriting(file, extra);
}

QString DeviceName(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return {};
}
