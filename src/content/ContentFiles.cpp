/*
 * Makes and removes the plain copies of content in the working folder. DecryptImages lists the
 * enciphered pictures in the content folder's images folder and hands each one to the caller's
 * decrypt function, with a plain name in the working folder. The deleting functions list the
 * working folder again and remove the plain pictures and the catalogue's plain tables. The guarded
 * deletions first ask RunRecords whether other runs share the folder; deleteSharedPlainCopies does
 * not ask. Failures to remove are ignored, except the one DecryptImages reports before deciphering
 * over an existing copy.
 */
#include "content/ContentFiles.h"

#include "content/ContentCatalog.h"
#include "content/TempFileList.h"
#include "platform/ApplicationFolder.h"
#include "platform/ContentPath.h"
#include "platform/Events.h"
#include "platform/PrivateFolder.h"
#include "platform/RunRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Pictures of an images folder, "*.jpg" matched without regard to case.
QStringList pictureNames(const QString& folder)
{
    QDir dir(folder);
    // Hidden and system files are listed too, so they are deciphered and deleted like the rest;
    // the list is sorted by name.
    return dir.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString plainPictureFolder()
{
    return workingPath(ContentCatalog::pictureFolder()) + '/';
}

// Removes the file under every case of its name: where the file system tells
// case apart, a plain copy may have been made under another case than the
// one the catalogue writes.
void removeEveryCaseIgnoringFailure(const QString& relativeName)
{
    const QFileInfo named(workingPath(relativeName));
    const QDir folder = named.dir();
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        if (entry.compare(named.fileName(), Qt::CaseInsensitive) == 0)
            QFile::remove(folder.filePath(entry));
    }
}

enum class PendingEvents { Run, Skip };
}

bool isEncipheredPictureName(const QString& fileName)
{
    // The match is case-sensitive here, while plainPictureName matches any case: only the
    // lower-case mark makes a picture count as enciphered.
    return fileName.contains(ContentCatalog::encipheredMark(), Qt::CaseSensitive);
}

QString plainPictureName(const QString& fileName)
{
    QString plain = fileName;
    const qsizetype at = plain.indexOf(ContentCatalog::encipheredMark(), 0, Qt::CaseInsensitive);
    if (at >= 0)
        plain.remove(at, ContentCatalog::encipheredMark().size());
    return plain;
}

void DecryptImages(const DecryptFunction& decrypt, const UndeletableFileFunction& reportUndeletable)
{
    const QString folder = contentPath(ContentCatalog::pictureFolder()) + '/';
    const QString plainFolder = plainPictureFolder();
    // The plain folder is made only when it is missing. The enciphered pictures are read through
    // contentPath, which may point to a different folder.
    if (!QFileInfo(plainFolder).isDir())
        requirePrivateFolder(plainFolder);
    const QStringList names = pictureNames(folder);
    for (const QString& name : names) {
        if (!isEncipheredPictureName(name))
            continue;
        // The name is resolved without regard to case, so a plain copy left under another case is
        // the one replaced, and no second file is made beside it.
        const QString plain = resolveCaseInsensitive(plainFolder, plainPictureName(name));
        if (QFileInfo::exists(plain) && !QFile::remove(plain))
            reportUndeletable(plain);
        decrypt(folder + name, plain);
        // Pending events are handled between pictures; names skipped above never reach this call.
        processPendingEvents();
    }
}

namespace {
void deletePlainPictures(PendingEvents events)
{
    const QString folder = plainPictureFolder();
    const QStringList names = pictureNames(folder);
    for (const QString& name : names) {
        // "(E)" in capitals is kept as well: such a picture was never
        // deciphered, so it is no plain copy.
        if (!name.contains(ContentCatalog::encipheredMark(), Qt::CaseInsensitive))
            QFile::remove(folder + name);
        // Runs after every listed name, whether it was removed or kept.
        if (events == PendingEvents::Run)
            processPendingEvents();
    }
}

void deletePlainTableFiles()
{
    for (const ContentTable& table : ContentCatalog::plainTablesDeletedAtExit())
        removeEveryCaseIgnoringFailure(table.plain);
}
}

void DeletePlainImages()
{
    if (!otherRunsShareApplicationFolder())
        deletePlainPictures(PendingEvents::Run);
}

void deletePlainTables()
{
    if (!otherRunsShareApplicationFolder())
        deletePlainTableFiles();
}

void deleteSharedPlainCopies()
{
    deletePlainTableFiles();
    // Tables go first, then pictures, then the text, and no events run, because this path serves a
    // run that is ending abruptly.
    deletePlainPictures(PendingEvents::Skip);
    deleteTempText();
}

void deleteTempText()
{
    const QString path = workingPath(ContentCatalog::leftoverText().plain);
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

void cleanUpAtExit(TempFileList& tempFiles)
{
    // Temp.txt is removed unconditionally, the pictures only when no other run shares the folder,
    // and the temporary copies always; the plain tables are left to deletePlainTables.
    deleteTempText();
    DeletePlainImages();
    tempFiles.deleteAll();
}
