/*
 * Deciphers into a recorded temporary file beside the destination, then renames it over the
 * destination.
 */
#include "content/SharedPlainCopy.h"

#include "platform/FileErrors.h"
#include "platform/RunRecords.h"
#include "platform/TempFiles.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

void makeSharedPlainCopy(const DecryptFunction& decrypt, const QString& source, const QString& destination)
{
    // Made in the destination's folder so that std::rename does not cross file systems, where it
    // would fail.
    const QString fresh = createUniqueTempFile(QStringLiteral("Oruk"), QFileInfo(destination).absolutePath());
    recordTemporaryFiles({fresh});
    try {
        decrypt(source, fresh);
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(destination).constData()) != 0) {
        // Read before QFile::remove, which could change the system error.
        const QString reason = systemError();
        QFile::remove(fresh);
        throw cannotCreateFile(destination, reason);
    }
}
