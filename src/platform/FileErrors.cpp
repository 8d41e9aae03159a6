#include "platform/FileErrors.h"

#include "platform/TempFiles.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace {
AppError fileError(const char* verb, const QString& name, const QString& reason)
{
    return AppError(QStringLiteral("Cannot %1 file \"%2\". %3").arg(QLatin1String(verb), name, reason),
                    ErrorKind::InputOutput);
}
}

AppError cannotOpenFile(const QString& name, const QString& reason)
{
    return fileError("open", name, reason);
}

AppError cannotCreateFile(const QString& name, const QString& reason)
{
    return fileError("create", name, reason);
}

AppError cannotReadFile(const QString& name, const QString& reason)
{
    return fileError("read", name, reason);
}

AppError cannotWriteFile(const QString& name, const QString& reason)
{
    return fileError("write", name, reason);
}

void openFileForReading(QFile& file, QIODevice::OpenMode extra)
{
    // A folder opens on some systems; it is no file to read.
    if (QFileInfo(file.fileName()).isDir())
        throw cannotOpenFile(file.fileName(), QStringLiteral("Is a directory"));
    if (!file.open(QIODevice::ReadOnly | extra))
        throw cannotOpenFile(file.fileName(), file.errorString());
}

void createFileForWriting(QFile& file, QIODevice::OpenMode extra)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | extra))
        throw cannotCreateFile(file.fileName(), file.errorString());
}

// A file made just now is empty and is opened without truncating: a file
// truncated to nothing and written again is written out to the disk at its
// close by ext4, and closing it would wait for that.
void createPrivateFileForWriting(QFile& file, QIODevice::OpenMode extra)
{
    if (!makePrivateFile(file.fileName())) {
        createFileForWriting(file, extra);
        return;
    }
    if (!file.open(QIODevice::ReadWrite | extra))
        throw cannotCreateFile(file.fileName(), file.errorString());
}

QString deviceName(const QIODevice& device)
{
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->fileName();
    return {};
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}
