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

void TempFileList::add(const QString& fileName)
{
    m_files.append(fileName);
    m_files.append(replaceExtension(fileName, QStringLiteral(".tmp")));
}

QString TempFileList::newCopyName(const QString& extension)
{
    const QString copy = replaceExtension(createUniqueTempFile(kTempPrefix), extension);
    add(copy);
    return copy;
}

void TempFileList::deleteAll()
{
    for (const QString& file : std::as_const(m_files))
        QFile::remove(file);
    m_files.clear();
}
