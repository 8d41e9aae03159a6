#include "platform/ApplicationFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overriddenFolder()
{
    static QString folder;
    return folder;
}

QString withTrailingSlash(QString folder)
{
    if (!folder.endsWith('/'))
        folder += '/';
    return folder;
}
}

QString ApplicationFolder()
{
    if (!overriddenFolder().isEmpty())
        return overriddenFolder();
    return withTrailingSlash(QCoreApplication::applicationDirPath());
}

void setApplicationFolder(const QString& folder)
{
    overriddenFolder() = folder.isEmpty() ? QString() : withTrailingSlash(QDir::cleanPath(folder));
}
