/*
 * Builds each content file name on demand from a few literal pieces: the Tips folder prefix, the
 * "(e)" mark, and the ".jpg" and ".kvd" extensions. Tables come back as ContentTable triples of
 * enciphered name, plain name and description. Tip, clip and picture names are put together from a
 * caller's name and these pieces. No state is kept between calls, and nothing here touches the
 * disk.
 */
#include "content/ContentCatalog.h"

#include "content/TextHelpers.h"

// Everything is made on each call, from literals: the clean-up at exit reads
// the catalogue after static objects are gone, and other files' static
// objects may read it before they exist.
namespace {
constexpr char kTipsFolder[] = "Tips\\";
constexpr char kEncipheredMark[] = "(e)";
constexpr char kPictureExtension[] = ".jpg";
constexpr char kClipExtension[] = ".kvd";

QString inTipsFolder(const QString& name)
{
    // Only a prefix is added and the name is not checked, so a name that already starts with
    // "Tips\" gets the folder a second time.
    return QLatin1String(kTipsFolder) + name;
}

ContentTable table(const char* enciphered, const char* plain, const char* holds)
{
    return {QString::fromLatin1(enciphered), QString::fromLatin1(plain), QString::fromLatin1(holds)};
}
}

TipKind TipKindOf(const QString& kindCode)
{
    // Compared with QString ==, so case and spaces matter: "kvx" or "KVX " gives Unknown.
    if (kindCode == QLatin1String("KVX"))
        return TipKind::Clip;
    if (kindCode == QLatin1String("JPG"))
        return TipKind::Picture;
    if (kindCode == QLatin1String("HTM"))
        return TipKind::Page;
    return TipKind::Unknown;
}

namespace ContentCatalog {

ContentTable wordTree()
{
    return table("treestruct(E).dat", "treestruct.dat", "the Tutor's tree of categories and words");
}

ContentTable tipTree()
{
    return table("treestructt(E).dat", "treestructt.dat", "the tree of tips");
}

ContentTable tipsTable()
{
    return table("vtips(E).dat", "vtips.dat", "each tip's file name, description and kind");
}

ContentTable testRanges()
{
    // This table and the next write "(e)" in lower case where the others write "(E)"; both are
    // found, since contentPath() ignores case.
    return table("vranges(e).dat", "vranges.dat", "the Test's categories with their word numbers");
}

ContentTable testWords()
{
    return table("vdata(e).dat", "vdata.dat", "the Test's words with their clip names");
}

ContentTable scoreTable()
{
    // The enciphered name is empty, so this table is never deciphered.
    return table("", "scores.dat", "the high scores, one per test category");
}

ContentTable leftoverText()
{
    return table("", "Temp.txt", "nothing this program writes; deleted when it ends");
}

QList<ContentTable> plainTablesDeletedAtExit()
{
    // The entries that come from wordTree() and the other table functions share their names with
    // the tables deciphered at start-up, so renaming one of those tables also renames what is
    // deleted here.
    return {
        wordTree(),
        table("", "TreeStructB.dat", "a second word tree of earlier content"),
        testWords(),
        testRanges(),
        table("", "HRanges.dat", "ranges of earlier content"),
        tipsTable(),
        tipTree(),
        {QString(), inTipsFolder(QStringLiteral("General Info.htm")), QStringLiteral("a plain tip page of earlier content")},
    };
}

QString clipCopyExtension()
{
    return QStringLiteral(".mpg");
}

QString wordClipFolder()
{
    return QStringLiteral("data");
}

QString wordClipFileName(const QString& clipName)
{
    return clipName + QLatin1String(kClipExtension);
}

QString wordClip(const QString& clipName)
{
    // The clip name is used as given, with no change of case: "apple" gives "data\apple.kvd".
    return wordClipFolder() + QLatin1Char('\\') + wordClipFileName(clipName);
}

std::optional<TipContent> tipContent(TipKind kind, const QString& name)
{
    // Each kind pairs its enciphered extension with the extension of its copy: a clip's ".kvd"
    // becomes ".mpg", a picture keeps ".jpg", and a page's ".mhe" becomes ".html".
    switch (kind) {
    case TipKind::Clip:
        return TipContent{inTipsFolder(name + QLatin1String(kClipExtension)), clipCopyExtension()};
    case TipKind::Picture:
        return TipContent{inTipsFolder(name + QLatin1String(kPictureExtension)), QString::fromLatin1(kPictureExtension)};
    case TipKind::Page:
        return TipContent{inTipsFolder(name + QStringLiteral(".mhe")), QStringLiteral(".html")};
    case TipKind::Unknown:
        break;
    }
    return std::nullopt;
}

QString tipsFolderFile(const QString& path)
{
    return inTipsFolder(path);
}

QString encipheredTipsFolderFile(const QString& path)
{
    // The mark goes between what StripExtension keeps and the rest of the path, so whatever
    // StripExtension removed is put back after "(e)".
    const QString stem = StripExtension(path);
    return inTipsFolder(stem + QLatin1String(kEncipheredMark) + path.mid(stem.size()));
}

QString pictureFolder()
{
    return QStringLiteral("images");
}

QString picture(const QString& name)
{
    return pictureFolder() + QLatin1Char('\\') + name + QLatin1String(kPictureExtension);
}

QString encipheredPicture(const QString& name)
{
    // The mark is added before picture() appends the extension, so "btnTips" gives
    // "images\btnTips(e).jpg".
    return picture(name + QLatin1String(kEncipheredMark));
}

QString encipheredMark()
{
    return QString::fromLatin1(kEncipheredMark);
}

}
