/*
 * Character-level string helpers: trimming of characters with code 32 or below, a blank test built
 * on that trim, extension stripping, and case conversion that changes only ASCII letters.
 */
#include "content/TextHelpers.h"
#include <algorithm>

namespace {
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= 32;
}
}

QString trimControlAndBlank(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrControl(text[first]))
        ++first;
    while (last > first && isBlankOrControl(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

bool IsNonBlank(const QString& text)
{
    return !trimControlAndBlank(text).isEmpty();
}

QString StripExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf('.');
    // The last separator of any kind bounds the extension: in "a.b/c" the dot at 1 comes before
    // the "/" at 3, so the name is returned whole.
    const qsizetype separator = std::max({fileName.lastIndexOf('\\'), fileName.lastIndexOf('/'), fileName.lastIndexOf(':')});
    if (dot < 0 || dot < separator)
        return fileName;
    return fileName.left(dot);
}

QString upperCaseAscii(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return result;
}

QString lowerCaseAscii(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() - 'A' + 'a');
    }
    return result;
}
