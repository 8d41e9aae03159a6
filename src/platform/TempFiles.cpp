/*
 * Creates new, owner-only files and never reuses a name that already exists. createUniqueTempFile
 * draws random names and relies on exclusive creation. createUniqueTempPair adds a sibling with
 * another extension and gives up both files when the sibling's name is taken. makePrivateFile
 * either makes a fresh 0600 file or keeps one that is already ours and private, and replaces
 * anything else found there.
 */
#include "platform/TempFiles.h"

#include "platform/AppError.h"
#include "platform/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool createNewPrivateFile(const QString& path, QString* error)
{
    QFile file(path);
    // NewOnly fails when anything, a link included, already has the name, so an existing file is
    // never opened.
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly))
        return true;
    *error = file.errorString();
    return false;
}
}

QString createUniqueTempFile(const QString& prefix, const QString& inFolder)
{
    const QString folder = inFolder.isEmpty() ? QDir::tempPath() : inFolder;
    QString lastError;
    for (int attempt = 0; attempt < 64; ++attempt) {
        // Twenty random bits give five hexadecimal digits, zero-padded and upper case; 0xA3F
        // becomes "00A3F".
        const quint32 digits = QRandomGenerator::global()->generate() & 0xFFFFF;
        const QString hex = QStringLiteral("%1").arg(digits, 5, 16, QLatin1Char('0')).toUpper();
        const QString path = QDir(folder).filePath(prefix + hex + QStringLiteral(".tmp"));
        if (createNewPrivateFile(path, &lastError))
            return path;
        // A taken name, whether an existing file or a dangling link, leads to another draw. Any
        // other failure, such as a folder that refuses new files, stops at once with the last
        // error.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        break;
    }
    throw AppError(QStringLiteral("Cannot create a temporary file in \"%1\". %2").arg(folder, lastError),
                   ErrorKind::InputOutput);
}

QString createUniqueTempPair(const QString& prefix, const QString& extension)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const QString first = createUniqueTempFile(prefix);
        // The sibling shares the random part, so "X00A3F.tmp" gives "X00A3F.mpg".
        const QString second = replaceExtension(first, extension);
        QString error;
        if (createNewPrivateFile(second, &error))
            return second;
        // The ".tmp" file is removed so no half pair remains. A sibling name that is taken leads
        // to a fresh pair; any other failure throws.
        QFile::remove(first);
        if (!QFileInfo::exists(second) && !QFileInfo(second).isSymLink())
            throw cannotCreateFile(second, error);
    }
    throw AppError(QStringLiteral("Cannot create a temporary file in \"%1\".").arg(QDir::tempPath()), ErrorKind::InputOutput);
}

bool makePrivateFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // At most two tries: create the file, and when the name holds something that may not be kept,
    // unlink it and create again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
        if (errno != EEXIST)
            break;
        struct stat status {};
        // Only an owned regular file with no group or other bits is kept, and false tells the
        // caller it may still hold earlier bytes.
        if (::lstat(name.constData(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
            && (status.st_mode & 077) == 0)
            return false;
        // Someone else's file, a link, or a copy that others could read: it
        // goes, and a private one takes its place.
        if (::unlink(name.constData()) != 0 && errno != ENOENT)
            break;
    }
    // Reached when creation fails other than by EEXIST, when the name cannot be unlinked, or after
    // both tries.
    throw cannotCreateFile(path, systemError());
}

QString replaceExtension(const QString& path, const QString& extension)
{
    const int slash = path.lastIndexOf('/');
    const int dot = path.lastIndexOf('.');
    // dot > slash ignores dots in folder names: "/a.b/c" has its last dot before the slash, so the
    // extension is appended. A path with neither gives -1 for both and is appended to as well.
    if (dot > slash)
        return path.left(dot) + extension;
    return path + extension;
}
