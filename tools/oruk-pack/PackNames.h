#pragma once
// The content tool names the files of the content catalogue as a shell user
// writes them: with "/" separators ("data/cat.kvd").

#include "content/ContentCatalog.h"

#include <QString>

inline QString packName(const QString& catalogueName)
{
    return QString(catalogueName).replace(QLatin1Char('\\'), QLatin1Char('/'));
}
