/*
 * Turns a reference written in a page into a full "/"-separated file name using only string work.
 * It trims the reference and takes it in URL form when it holds "/". Then it roots it under the
 * server root, or resolves it against the BASE or the current file's folder, and removes "." and
 * "..". Helpers split off the "#anchor" and find a name's upper-cased extension, which the viewer
 * uses to choose between a page and a picture.
 */
#include "LinkExpansion.h"

#include "platform/Windows1252.h"

#include <QByteArray>
#include <QDir>

namespace {

QString trimControlAndBlank(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Drops code points 0–32 (controls and the space) from both ends. A reference made only of
    // these becomes empty.
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Converts a reference that holds "/" the way a URL is read: escapes
// decoded, a file URL prefix removed, "|" as ":". Tells whether the name
// came from a file URL, whose leading "/" is the root of the file system.
QString convertUrlForm(const QString& reference, bool& fromFileUrl)
{
    QString s = decodeLinkEscapes(reference);
    fromFileUrl = false;
    if (s.startsWith(QLatin1String("file:///"), Qt::CaseInsensitive)) {
        s.remove(0, 7);  // keeps the "/" that starts the absolute path
        fromFileUrl = true;
    } else if (s.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        s.remove(0, 7);
        fromFileUrl = true;
    }
    s.replace(QLatin1Char('|'), QLatin1Char(':'));
    return s;
}

QString convert(const QString& reference, bool& fromFileUrl)
{
    fromFileUrl = false;
    // Only a reference holding "/" is treated as a URL. "a%20b.htm" keeps its "%20" as written,
    // and "a\b%20c" does too.
    QString s = reference.contains(QLatin1Char('/')) ? convertUrlForm(reference, fromFileUrl) : reference;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

QString folderOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The folder keeps its trailing "/". A name with no "/" gives an empty folder, which
    // joinAndClean replaces with the process's current directory.
    return slash < 0 ? QString() : path.left(slash + 1);
}

// Resolves "." and ".."; ".." never climbs above the root.
QString clean(const QString& path)
{
    QString cleaned = QDir::cleanPath(path);
    // Removes "/.." segments left at the front, so "/../../a" becomes "/a" and never climbs above
    // the root.
    while (cleaned.startsWith(QLatin1String("/..")) && (cleaned.size() == 3 || cleaned.at(3) == QLatin1Char('/')))
        cleaned.remove(0, 3);
    // A path that cleans down to nothing stands for the root.
    return cleaned.isEmpty() ? QStringLiteral("/") : cleaned;
}

QString joinAndClean(const QString& folder, const QString& name)
{
    QString f = folder.isEmpty() ? QDir::currentPath() : folder;
    if (!f.endsWith(QLatin1Char('/')))
        f += QLatin1Char('/');
    return clean(f + name);
}

}

QString decodeLinkEscapes(const QString& reference)
{
    QString out;
    out.reserve(reference.size());
    QByteArray pending;  // decoded bytes, read as UTF-8 once a run ends
    auto flush = [&] {
        if (!pending.isEmpty()) {
            out += decodeUtf8OrWindows1252(pending);
            pending.clear();
        }
    };
    bool decoding = true;
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const QChar c = reference.at(i);
        // A "%" at index 0 is never decoded. After the first "%" without two hex digits, decoding
        // stays off for the rest of the string. For example, "a%41%zz%41" becomes "aA%zz%41".
        if (decoding && c == QLatin1Char('%') && i > 0) {
            // high is -1 unless two more characters follow, so a "%" near the end is kept as
            // written.
            const int high = i + 2 < reference.size() ? hexValue(reference.at(i + 1)) : -1;
            const int low = high >= 0 ? hexValue(reference.at(i + 2)) : -1;
            if (low >= 0) {
                // Escaped bytes are collected and converted together, so a multi-byte sequence
                // such as "%C3%A9" comes out as one character.
                pending.append(char(high * 16 + low));
                i += 2;
                continue;
            }
            decoding = false;
        }
        flush();
        out += c;
    }
    flush();
    return out;
}

QString ExpandLinkFileName(const QString& reference, const LinkContext& context)
{
    bool fromFileUrl = false;
    QString name = convert(trimControlAndBlank(reference), fromFileUrl);
    // A file URL is already absolute, so it never gets the server root. For example, with root
    // "/srv/web/" the name "/img/a.gif" becomes "/srv/web/img/a.gif".
    if (name.startsWith(QLatin1Char('/')) && !fromFileUrl && !context.serverRoot.isEmpty()) {
        QString root = context.serverRoot;
        root.replace(QLatin1Char('\\'), QLatin1Char('/'));
        while (root.endsWith(QLatin1Char('/')))
            root.chop(1);
        name = root + name;
    }
    if (name.startsWith(QLatin1Char('/')))
        return clean(name);
    // With a BASE of "DosPath", a relative name is returned as converted, with no folder and no
    // cleaning.
    if (context.base.compare(QLatin1String("DosPath"), Qt::CaseInsensitive) == 0)
        return name;

    QString folder;
    if (!trimControlAndBlank(context.base).isEmpty()) {
        bool baseFromFileUrl = false;
        folder = folderOf(convert(trimControlAndBlank(context.base), baseFromFileUrl));
        // A relative BASE is resolved against the current file's folder. With current file
        // "/d/a.htm", BASE "sub/x.htm" gives the folder "/d/sub/", and "b.htm" then becomes
        // "/d/sub/b.htm".
        if (!folder.startsWith(QLatin1Char('/')))
            folder = joinAndClean(folderOf(context.currentFile), folder) + QLatin1Char('/');
    } else {
        folder = folderOf(context.currentFile);
    }
    return joinAndClean(folder, name);
}

AnchorSplit splitAnchor(const QString& name)
{
    // A "#" in a folder name is part of the name.
    const qsizetype lastPart = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
    // The search starts after the last separator. "dir#1/p.htm#Top" therefore splits into
    // "dir#1/p.htm" and "#Top".
    const qsizetype hash = name.indexOf(QLatin1Char('#'), lastPart);
    if (hash < 0)
        return {name, QString()};
    // The anchor keeps its "#" and at most 256 characters in all.
    return {name.left(hash), name.mid(hash, 256)};
}

QString linkExtension(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const qsizetype slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
    // A dot before the last separator belongs to a folder, so "a/b.c/file" has no extension.
    if (dot < 0 || dot < slash)
        return QString();
    // Takes at most five characters including the dot, which fits ".HTML" and ".JPEG".
    return fileName.mid(dot, 5).toUpper();
}

bool isPageExtension(const QString& upperExtension)
{
    return upperExtension == QLatin1String(".HTM") || upperExtension == QLatin1String(".HTML");
}

bool isPictureExtension(const QString& upperExtension)
{
    static const char* const pictures[] = {".BMP", ".GIF", ".JPG", ".JPEG", ".PNG"};
    for (const char* p : pictures)
        if (upperExtension == QLatin1String(p))
            return true;
    return false;
}
