#include "content/ContentFiles.h"

#include "content/TempFileList.h"
#include "platform/ApplicationFolder.h"
#include "platform/ContentPath.h"
#include "platform/Events.h"
#include "platform/PlainMessage.h"
#include "platform/RunRecords.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kEncipheredMark = QStringLiteral("(e)");

// Pictures of the images folder, "*.jpg" matched without regard to case.
QStringList pictureNames(QString* folder)
{
    *folder = ContentPath(QStringLiteral("images")) + '/';
    QDir dir(*folder);
    return dir.entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

void removeIgnoringFailure(const QString& relativeName)
{
    QFile::remove(ContentPath(relativeName));
}

enum class PendingEvents { Run, Skip };
}

bool IsEncipheredPictureName(const QString& fileName)
{
    return fileName.contains(kEncipheredMark, Qt::CaseSensitive);
}

QString PlainPictureName(const QString& fileName)
{
    QString plain = fileName;
    const qsizetype at = plain.indexOf(kEncipheredMark, 0, Qt::CaseInsensitive);
    if (at >= 0)
        plain.remove(at, kEncipheredMark.size());
    return plain;
}

void DecryptImages(const DecryptFunction& decrypt)
{
    QString folder;
    const QStringList names = pictureNames(&folder);
    for (const QString& name : names) {
        if (!IsEncipheredPictureName(name))
            continue;
        const QString plain = ResolveCaseInsensitive(folder, PlainPictureName(name));
        if (QFileInfo::exists(plain) && !QFile::remove(plain))
            ShowPlainMessage(QStringLiteral("Unable to delete: ") + plain, PlainMessageIcon::Error);
        decrypt(folder + name, plain);
        ProcessPendingEvents();
    }
}

namespace {
void deletePlainPictures(PendingEvents events)
{
    QString folder;
    const QStringList names = pictureNames(&folder);
    for (const QString& name : names) {
        // "(E)" in capitals is kept as well: such a picture was never
        // deciphered, so it is no plain copy.
        if (!name.contains(kEncipheredMark, Qt::CaseInsensitive))
            QFile::remove(folder + name);
        if (events == PendingEvents::Run)
            ProcessPendingEvents();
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
    if (!OtherRunsShareApplicationFolder())
        deletePlainPictures(PendingEvents::Run);
}

void DeletePlainTables()
{
    if (!OtherRunsShareApplicationFolder())
        deletePlainTableFiles();
}

void DeleteSharedPlainCopies()
{
    deletePlainTableFiles();
    deletePlainPictures(PendingEvents::Skip);
    DeleteTempText();
}

void DeleteTempText()
{
    const QString path = ContentPath(QStringLiteral("Temp.txt"));
    if (QFileInfo::exists(path))
        QFile::remove(path);
}

void CleanUpAtExit(TempFileList& tempFiles)
{
    DeleteTempText();
    DeletePlainImages();
    tempFiles.DeleteAll();
}
