/*
 * Resolves relative content names against the disk one component at a time, ignoring case, and
 * joins them with "/" under one of the program's folders. contentPath, workingPath and
 * userDataPath only choose the base folder from ApplicationFolder.
 */
#include "platform/ContentPath.h"

#include "platform/ApplicationFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString matchingEntry(const QString& folder, const QString& component)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // An exact match is tried first, so listing the folder is needed only when the case differs.
    if (QFileInfo::exists(dir.filePath(component)))
        return component;
    // Hidden and system entries are listed too, so they can also be matched.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(component, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}
}

QString resolveCaseInsensitive(const QString& folder, const QString& relativeName)
{
    QString name = relativeName;
    name.replace('\\', '/');
    // After backslashes become "/", empty parts are dropped, so doubled, leading or trailing
    // separators vanish.
    const QStringList components = name.split('/', Qt::SkipEmptyParts);

    QString path = folder;
    if (!path.endsWith('/'))
        path += '/';
    bool resolving = true;
    for (int i = 0; i < components.size(); ++i) {
        QString component = components[i];
        if (resolving) {
            const QString found = matchingEntry(path, component);
            // Once a component is missing, nothing below it can exist. The rest is kept as
            // written: "Images\Nope\x.jpg" with a folder "images" gives images/Nope/x.jpg.
            if (found.isEmpty())
                resolving = false;
            else
                component = found;
        }
        path += component;
        if (i + 1 < components.size())
            path += '/';
    }
    return path;
}

QString contentPath(const QString& relativeName)
{
    return resolveCaseInsensitive(ContentFolder(), relativeName);
}

QString workingPath(const QString& relativeName)
{
    return resolveCaseInsensitive(WorkingFolder(), relativeName);
}

QString userDataPath(const QString& relativeName)
{
    return resolveCaseInsensitive(UserDataFolder(), relativeName);
}
