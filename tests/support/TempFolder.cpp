/*
 * Gives each test two temporary directories: the application folder, installed as
 * ApplicationFolder() while the object lives, and a private TMPDIR. The constructor records
 * whether TMPDIR was set and what it held, and the destructor puts it back exactly.
 */
#include "TempFolder.h"

#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempFolder::TempFolder()
    : m_oldTmpDir(qgetenv("TMPDIR")), m_hadTmpDir(qEnvironmentVariableIsSet("TMPDIR"))
{
    setApplicationFolder(m_app.path());
    qputenv("TMPDIR", m_temp.path().toLocal8Bit());
}

TempFolder::~TempFolder()
{
    setApplicationFolder(QString());
    // A variable that was unset before is unset again, not left empty.
    if (m_hadTmpDir)
        qputenv("TMPDIR", m_oldTmpDir);
    else
        qunsetenv("TMPDIR");
}

QString TempFolder::path() const
{
    return m_app.path() + '/';
}

QString TempFolder::tempPath() const
{
    return m_temp.path() + '/';
}

QString TempFolder::write(const QString& relativeName, const QByteArray& bytes) const
{
    const QString full = path() + relativeName;
    // Subfolders such as "Tips/" are created first. write returns an empty string when the file
    // cannot be opened, and read returns empty bytes.
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(bytes);
    return full;
}

QByteArray TempFolder::read(const QString& relativeName) const
{
    QFile file(path() + relativeName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool TempFolder::exists(const QString& relativeName) const
{
    return QFileInfo::exists(path() + relativeName);
}
