/*
 * Resolves the references in a tip page against the Tips folder. relativeReference turns a
 * reference into a relative backslash path plus an anchor, or rejects it. The link tests sort a
 * reference by its extension. The file methods look for a plain file first and otherwise decipher
 * the enciphered one into a temporary copy. Picture bytes are kept in m_pictures by lower-cased
 * path until clearPictures is called.
 */
#include "sections/TipPageResources.h"

#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "content/RecordFile.h"
#include "content/TextHelpers.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/ContentPath.h"
#include "sections/SectionHost.h"

#include <QFileInfo>
#include <QUrl>

namespace {
QString extensionOf(const QString& path)
{
    // The extension is what follows the stem StripExtension returns, lower-cased. When the stem of
    // "pic.JPG" is "pic", the extension is ".jpg".
    const QString stripped = StripExtension(path);
    return path.mid(stripped.size()).toLower();
}
}

TipPageResources::TipPageResources(SectionHost& host) : m_host(host) {}

std::optional<TipPageResources::Reference> TipPageResources::relativeReference(const QString& reference)
{
    QString text = reference.trimmed();
    Reference result;
    // The anchor keeps its "#" so pageFile can append it to a file path as it is. It is cut off
    // before the query, so "a.htm?x#y" gives anchor "#y" and path "a.htm".
    if (const qsizetype hash = text.indexOf(QLatin1Char('#')); hash >= 0) {
        result.anchor = text.mid(hash);
        text.truncate(hash);
    }
    if (const qsizetype query = text.indexOf(QLatin1Char('?')); query >= 0)
        text.truncate(query);
    // Any colon rejects both schemes ("http:") and drives ("C:"). A leading slash or backslash
    // rejects rooted paths.
    if (text.isEmpty() || text.contains(QLatin1Char(':')) || text.startsWith(QLatin1Char('/')) ||
        text.startsWith(QLatin1Char('\\')))
        return std::nullopt;
    // "a%20b.gif" becomes "a b.gif". Separators then become backslashes, so the ".." check below
    // splits every form of path the same way.
    text = QUrl::fromPercentEncoding(text.toUtf8());
    text.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A reference that climbs out of the Tips folder is no tip content.
    for (const QString& part : text.split(QLatin1Char('\\')))
        if (part == QLatin1String(".."))
            return std::nullopt;
    result.path = text;
    return result;
}

bool TipPageResources::isPageLink(const QString& link)
{
    const auto reference = relativeReference(link);
    if (!reference)
        return false;
    const QString extension = extensionOf(reference->path);
    return extension == QLatin1String(".htm") || extension == QLatin1String(".html");
}

bool TipPageResources::isPictureLink(const QString& link)
{
    const auto reference = relativeReference(link);
    if (!reference)
        return false;
    // The extension is compared lower-cased, so ".GIF" and ".gif" both count as pictures.
    static const QStringList pictures = {".bmp", ".gif", ".jpg", ".jpeg", ".png"};
    return pictures.contains(extensionOf(reference->path));
}

QString TipPageResources::decipheredPicture(const QString& path)
{
    const QString plain = contentPath(ContentCatalog::tipsFolderFile(path));
    if (QFileInfo(plain).isFile())
        return plain;
    const QString enciphered = contentPath(ContentCatalog::encipheredTipsFolderFile(path));
    if (!QFileInfo(enciphered).isFile())
        return {};
    return decipherTemporaryCopy(m_host.TempFiles(), enciphered, extensionOf(path));
}

std::optional<QByteArray> TipPageResources::pictureBytes(const QString& reference)
{
    const auto relative = relativeReference(reference);
    if (!relative)
        return std::nullopt;
    // The cache key is lower-cased, so "A.gif" and "a.gif" share one entry and are deciphered
    // once.
    const QString key = relative->path.toLower();
    if (const auto kept = m_pictures.constFind(key); kept != m_pictures.cend())
        return *kept;
    const QString file = decipheredPicture(relative->path);
    if (file.isEmpty())
        return std::nullopt;
    const QByteArray bytes = readWholeFile(file);
    // Only pictures that were found are kept. A missing picture is looked for again each time it
    // is asked for.
    m_pictures.insert(key, bytes);
    return bytes;
}

QString TipPageResources::pageFile(const QString& link)
{
    if (!isPageLink(link))
        return {};
    // isPageLink has already shown that relativeReference gives a value for this link, so the
    // dereference has one.
    const Reference reference = *relativeReference(link);
    const QString plain = contentPath(ContentCatalog::tipsFolderFile(reference.path));
    if (QFileInfo(plain).isFile())
        return plain + reference.anchor;
    const ContentCatalog::TipContent page =
        *ContentCatalog::tipContent(TipKind::Page, lowerCaseAscii(StripExtension(reference.path)));
    return decipherTemporaryCopy(m_host.TempFiles(), contentPath(page.enciphered), page.copyExtension) + reference.anchor;
}

QString TipPageResources::pictureFile(const QString& link)
{
    if (!isPictureLink(link))
        return {};
    const QString path = relativeReference(link)->path;
    const QString file = decipheredPicture(path);
    if (file.isEmpty())
        throw AppError(QStringLiteral("Can't locate file: ") + contentPath(ContentCatalog::tipsFolderFile(path)),
                       ErrorKind::InputOutput);
    return file;
}
