/*
 * Checks and makes folders that only the effective user may use: lstat judges a link as itself
 * rather than its target, mkdir uses mode 0700, and the final check decides the result.
 * requirePrivateFolder turns a failed check into an error, and userCacheFolder gives the base used
 * when no other place is found.
 */
#include "platform/PrivateFolder.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    // A mode with `& 077` equal to zero has no bits for group or others; lstat keeps a symbolic
    // link to a folder from passing.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

bool makePrivateFolder(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    // Missing folders above it are made as well, each private; folders that
    // exist above it are the user's own business (the home folder, /tmp).
    const qsizetype slash = clean.lastIndexOf('/');
    // slash > 0 stops at the root: for "/a" the slash is at index 0 and no parent is made.
    if (slash > 0 && !QFileInfo::exists(clean.left(slash)) && !makePrivateFolder(clean.left(slash)))
        return false;
    // EEXIST is accepted because the check below decides whether a folder found in place may be
    // used.
    if (::mkdir(QFile::encodeName(clean).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(clean);
}

void requirePrivateFolder(const QString& path)
{
    if (!makePrivateFolder(path))
        throw AppError(QStringLiteral("The folder \"%1\" is not private to this user.").arg(path), ErrorKind::InputOutput);
}

QString userCacheFolder()
{
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (QDir::isAbsolutePath(cache))
        return QDir::cleanPath(cache);
    return QDir::homePath() + QStringLiteral("/.cache");
}
