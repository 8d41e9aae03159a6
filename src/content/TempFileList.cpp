#include "content/TempFileList.h"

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
    m_temporaryFolder = QFileInfo(first).absolutePath() + '/';
}

void TempFileList::Add(const QString& fileName)
{
    m_files.append(fileName);
    m_files.append(replaceExtension(fileName, QStringLiteral(".tmp")));
}

QString TempFileList::NewCopyName(const QString& extension)
{
    const QString copy = replaceExtension(createUniqueTempFile(kTempPrefix), extension);
    Add(copy);
    return copy;
}

void TempFileList::DeleteAll()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}
