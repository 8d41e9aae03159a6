#include "content/ContentFiles.h"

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
const QString kEncipheredMark = QStringLiteral("(e)");

// Pictures of an images folder, "*.jpg" matched without regard to case.
QStringList pictureNames(const QString& folder)
{
    QDir dir(folder);
    return dir.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QString plainPictureFolder()
{
    return workingPath(QStringLiteral("images")) + '/';
}

void removeIgnoringFailure(const QString& relativeName)
{
    QFile::remove(workingPath(relativeName));
}

enum class PendingEvents { Run, Skip };
}

bool isEncipheredPictureName(const QString& fileName)
{
    return fileName.contains(kEncipheredMark, Qt::CaseSensitive);
}

QString plainPictureName(const QString& fileName)
{
    QString plain = fileName;
    const qsizetype at = plain.indexOf(kEncipheredMark, 0, Qt::CaseInsensitive);
    if (at >= 0)
        plain.remove(at, kEncipheredMark.size());
    return plain;
}

void DecryptImages(const DecryptFunction& decrypt, const UndeletableFileFunction& reportUndeletable)
{
    const QString folder = contentPath(QStringLiteral("images")) + '/';
    const QString plainFolder = plainPictureFolder();
    if (!QFileInfo(plainFolder).isDir())
        requirePrivateFolder(plainFolder);
    const QStringList names = pictureNames(folder);
    for (const QString& name : names) {
        if (!isEncipheredPictureName(name))
            continue;
        const QString plain = resolveCaseInsensitive(plainFolder, plainPictureName(name));
        if (QFileInfo::exists(plain) && !QFile::remove(plain))
            reportUndeletable(plain);
        decrypt(folder + name, plain);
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
        if (!name.contains(kEncipheredMark, Qt::CaseInsensitive))
            QFile::remove(folder + name);
        if (events == PendingEvents::Run)
            processPendingEvents();
    }
}

void deletePlainTableFiles()
{
    static const char* const kPlainTables[] = {
        "TreeStruct.dat", "TreeStructB.dat", "VData.dat",       "VRanges.dat",
        "HRanges.dat",    "VTips.dat",       "TreeStructT.dat", "Tips\\General Info.htm",
    };
    for (const char* name : kPlainTables)
        removeIgnoringFailure(QString::fromLatin1(name));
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
    deletePlainPictures(PendingEvents::Skip);
    deleteTempText();
}

void deleteTempText()
{
    const QString path = workingPath(QStringLiteral("Temp.txt"));
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

void cleanUpAtExit(TempFileList& tempFiles)
{
    deleteTempText();
    DeletePlainImages();
    tempFiles.deleteAll();
}
