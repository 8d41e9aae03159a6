#include "content/TempFileList.h"

#include "platform/RunRecords.h"
#include "platform/TempFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {
const QString kTempPrefix = QStringLiteral("Oruk");
}

TempFileList::TempFileList()
{
    const QString first = createUniqueTempFile(kTempPrefix);
    m_files.append(first);
    recordTemporaryFiles({first});
    m_temporaryFolder = QFileInfo(first).absolutePath() + '/';
}

TempFileList::~TempFileList()
{
    // A start-up that fails after the list was made still removes its file.
    deleteAll();
}

void TempFileList::add(const QString& fileName)
{
    const QStringList pair = {fileName, replaceExtension(fileName, QStringLiteral(".tmp"))};
    m_files += pair;
    // Recorded for the run as well, so that a run that dies does not leave
    // them behind for good.
    recordTemporaryFiles(pair);
}

QString TempFileList::newCopyName(const QString& extension)
{
    const QString copy = createUniqueTempPair(kTempPrefix, extension);
    add(copy);
    return copy;
}

void TempFileList::deleteAll()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}
