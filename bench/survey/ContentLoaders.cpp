/*
 * Sorts an enciphered content file into a kind by its name, deciphers it into a scratch plain
 * copy, optionally damages that copy, and hands it to the loader for that kind. Each loader
 * returns a short text of what it read: a record count, a node count, a picture size, a frame
 * count or a page height. LoadContentFile turns the program's AppError into a clear error and any
 * other std::exception into an unexpected one, so the caller can tell a handled failure from a
 * foreign one.
 */
#include "ContentLoaders.h"

#include "content/DecryptContentFile.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TBlowfishVariant.h"
#include "html/HtmlView.h"
#include "platform/AppError.h"
#include "platform/PictureFile.h"
#include "player/FfmpegMediaDevice.h"
#include "sections/CategoryTree.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {
// The plain copy is named "plain" plus this extension, so a clip, picture or page keeps its usual
// file type while tables and trees get ".dat"; for example Page gives "plain.html".
QString plainExtension(ContentKind kind)
{
    switch (kind) {
    case ContentKind::Clip: return QStringLiteral(".mpg");
    case ContentKind::Picture: return QStringLiteral(".jpg");
    case ContentKind::Page: return QStringLiteral(".html");
    default: return QStringLiteral(".dat");
    }
}

// Reads every record of the table and reports only how many came back, so a damaged table that
// still parses shows up as a record count.
template <typename Record>
QString loadTable(const QString& plain)
{
    return QStringLiteral("%1 records").arg(readRecords<Record>(plain).size());
}

// The tree has no parent widget; the result is its number of top-level items after loading.
QString loadTree(const QString& plain)
{
    CategoryTree tree(QStringLiteral("trvSurvey"), TreeEntryKind::Word, nullptr);
    tree.LoadTreeFile(plain);
    return QStringLiteral("%1 top-level nodes").arg(tree.topLevelItemCount());
}

// An empty image from the loader reports as "0 x 0".
QString loadPictureOutcome(const QString& plain)
{
    const QImage picture = ::loadPicture(plain);
    return QStringLiteral("%1 x %2 picture").arg(picture.width()).arg(picture.height());
}

// Opens the clip in a panel and steps through every frame, as slow play does.
QString loadClip(const QString& plain)
{
    // The panel is only the surface the device is opened on; it is never shown.
    QWidget panel;
    panel.resize(320, 240);
    FfmpegMediaDevice device;
    device.open(plain, &panel);
    const int length = device.length();
    // Runs from 0 to length inclusive, so a length of 100 visits 101 positions; each frame is
    // fetched and dropped.
    for (int position = 0; position <= length; ++position) {
        device.seek(position);
        device.currentFrameImage();
    }
    device.close();
    return QStringLiteral("%1 frames").arg(length);
}

QString loadPage(const QString& plain)
{
    THtmlView view;
    view.resize(400, 300);
    view.LoadDocumentFile(plain);
    // Painting into an image of the view's own size runs layout and paint without a screen.
    QImage canvas(view.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&canvas);
    view.render(&painter);
    return QStringLiteral("page %1 pixels high").arg(view.documentHeight());
}

// A failure to open throws std::runtime_error, which LoadContentFile reports as unexpected, not as
// a clear error.
void damagePlainCopy(const QString& plain, const PlainDamage& damage)
{
    QFile file(plain);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("the survey cannot rewrite its plain copy");
    const QByteArray damaged = damage(file.readAll());
    // Truncates before writing, so a damaged result shorter than the file leaves none of the old
    // bytes at its end.
    file.resize(0);
    file.write(damaged);
}

// Unknown kinds are only deciphered, and answer "deciphered only".
QString load(ContentKind kind, const QString& plain)
{
    switch (kind) {
    case ContentKind::RangesTable: return loadTable<RangeRecord>(plain);
    case ContentKind::WordsTable: return loadTable<WordRecord>(plain);
    case ContentKind::TipsTable: return loadTable<TipRecord>(plain);
    case ContentKind::Tree: return loadTree(plain);
    case ContentKind::Picture: return loadPictureOutcome(plain);
    case ContentKind::Clip: return loadClip(plain);
    case ContentKind::Page: return loadPage(plain);
    case ContentKind::Unknown: break;
    }
    return QStringLiteral("deciphered only");
}
}

// Compares the lower-cased relative path, so "Tips/Hint(E).JPG" becomes "tips/hint(e).jpg" and is
// a Picture; a ".jpg" outside "tips/" without "(e)" is Unknown.
ContentKind ContentKindOf(const QString& relativeName)
{
    const QString name = relativeName.toLower();
    if (name == QLatin1String("vranges(e).dat"))
        return ContentKind::RangesTable;
    if (name == QLatin1String("vdata(e).dat"))
        return ContentKind::WordsTable;
    if (name == QLatin1String("vtips(e).dat"))
        return ContentKind::TipsTable;
    if (name.startsWith(QLatin1String("treestruct")) && name.endsWith(QLatin1String("(e).dat")))
        return ContentKind::Tree;
    if (name.endsWith(QLatin1String(".kvd")))
        return ContentKind::Clip;
    if (name.endsWith(QLatin1String(".mhe")))
        return ContentKind::Page;
    if (name.endsWith(QLatin1String(".jpg")) && (name.startsWith(QLatin1String("tips/")) || name.contains(QLatin1String("(e)"))))
        return ContentKind::Picture;
    return ContentKind::Unknown;
}

// These names head the table rows and prefix the clear-error keys in the survey report.
QString ContentKindName(ContentKind kind)
{
    switch (kind) {
    case ContentKind::RangesTable: return QStringLiteral("ranges table");
    case ContentKind::WordsTable: return QStringLiteral("words table");
    case ContentKind::TipsTable: return QStringLiteral("tips table");
    case ContentKind::Tree: return QStringLiteral("tree");
    case ContentKind::Picture: return QStringLiteral("picture");
    case ContentKind::Clip: return QStringLiteral("clip");
    case ContentKind::Page: return QStringLiteral("page");
    case ContentKind::Unknown: break;
    }
    return QStringLiteral("other");
}

LoadOutcome LoadContentFile(ContentKind kind, const QString& enciphered, const QString& scratchFolder,
                            const PlainDamage& damage)
{
    const QString plain = QDir(scratchFolder).filePath(QStringLiteral("plain") + plainExtension(kind));
    // Drops any plain copy from an earlier case so this case starts from its own decipher output.
    QFile::remove(plain);
    try {
        DecryptContentFile(QString::fromLatin1(kContentPassphrase), enciphered, plain);
        // Damage is applied only after deciphering succeeded, so it always meets a full plain
        // copy.
        if (damage)
            damagePlainCopy(plain, damage);
        return {LoadOutcome::Result::Usable, load(kind, plain)};
    } catch (const AppError& e) {
        return {LoadOutcome::Result::ClearError, e.message()};
    } catch (const std::exception& e) {
        return {LoadOutcome::Result::UnexpectedError, QString::fromLocal8Bit(e.what())};
    }
}
