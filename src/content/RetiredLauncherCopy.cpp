/*
 * Deletes by name the files and folders that a launcher copy left in the user's data folder; every
 * other entry stays.
 */
#include "content/RetiredLauncherCopy.h"

#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
bool sameFolder(const QString& a, const QString& b)
{
    // canonicalFilePath is empty for a missing path, so two missing folders never count as the
    // same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}
}

void removeRetiredLauncherCopy(const QString& userDataFolder)
{
    // In these folders the same names belong to the installed program, which reads its content
    // there.
    if (sameFolder(userDataFolder, ApplicationFolder()) || sameFolder(userDataFolder, ContentFolder()))
        return;
    const QDir folder(userDataFolder);
    static const QStringList files = {QStringLiteral("velorin-oruk-pro"), QStringLiteral("VERSION"),
                                      QStringLiteral("oruk_pro3.hlp"), QStringLiteral(".launcher.lock")};
    static const QStringList folders = {QStringLiteral("data"), QStringLiteral("Tips"), QStringLiteral("images"),
                                        QStringLiteral("help")};
    // Any name ending "(e).dat" or "(E).dat", such as "x(E).dat".
    static const QRegularExpression encipheredTable(QStringLiteral("^.*\\([eE]\\)\\.dat$"));
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Checked first because isFile and isDir follow links; a link to a folder named "data"
        // would otherwise be emptied through it.
        if (entry.isSymLink())
            continue;
        const QString name = entry.fileName();
        if (entry.isFile() && (files.contains(name) || encipheredTable.match(name).hasMatch()))
            QFile::remove(entry.filePath());
        else if (entry.isDir() && folders.contains(name))
            QDir(entry.filePath()).removeRecursively();
    }
}
