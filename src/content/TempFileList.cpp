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
    const QString first = CreateUniqueTempFile(kTempPrefix);
    m_files.append(first);
    RecordTemporaryFiles({first});
    m_temporaryFolder = QFileInfo(first).absolutePath() + '/';
}

TempFileList::~TempFileList()
{
    // A start-up that fails after the list was made still removes its file.
    DeleteAll();
}

void TempFileList::Add(const QString& fileName)
{
    const QStringList pair = {fileName, ReplaceExtension(fileName, QStringLiteral(".tmp"))};
    m_files += pair;
    // Recorded for the run as well, so that a run that dies does not leave
    // them behind for good.
    RecordTemporaryFiles(pair);
}

QString TempFileList::NewCopyName(const QString& extension)
{
    const QString copy = CreateUniqueTempPair(kTempPrefix, extension);
    Add(copy);
    return copy;
}

void TempFileList::DeleteAll()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}
