/*
 * Builds an application folder's enciphered content from a source folder in two phases.
 * buildContent first reads and checks every tree and table and records each file to write as an
 * Output in an OutputPlan; planPictures, planClips and planTips add the files found under images/,
 * clips/ and tips/. Only once the whole plan exists does it create the folder, key one cipher from
 * the passphrase and pass each output to writeEnciphered in plan order. A bad source line, a wrong
 * suffix or a name clash therefore throws before any file is written.
 */
#include "PackBuilder.h"

#include "PackNames.h"
#include "SourceTables.h"
#include "SourceText.h"
#include "SourceTree.h"
#include "platform/FileErrors.h"
#include "content/RecordFile.h"
#include "content/TBlowfishVariant.h"
#include "content/TextHelpers.h"
#include "platform/ContentPath.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace {
// One file to write: its name in the application folder and either its
// plain bytes or the source file that holds them.
struct Output {
    QString name;
    // Used only when sourceFile is empty; holds the serialized table or tree built in memory.
    QByteArray bytes;
    // Empty for in-memory outputs; otherwise the file that writeEnciphered streams from.
    QString sourceFile;
};

// Keeps outputs in the order they were added, plus where each one came from, so that a clash can
// name both origins.
class OutputPlan {
public:
    void add(const Output& output, const QString& origin)
    {
        // Lower-casing the key makes names that differ only in letter case clash: adding
        // "Tips/A.kvd" after "tips/a.kvd" throws and names both origins.
        const QString key = output.name.toLower();
        if (m_origins.contains(key)) {
            throw AppError(QStringLiteral("%1 and %2 would both be written as %3").arg(m_origins[key], origin, output.name),
                           ErrorKind::Corrupted);
        }
        m_origins.insert(key, origin);
        m_outputs.append(output);
    }
    const QList<Output>& outputs() const { return m_outputs; }

private:
    QList<Output> m_outputs;
    QHash<QString, QString> m_origins;
};

// Files directly in `folder` (none when it does not exist), sorted by name.
QStringList filesIn(const QString& folder)
{
    // A folder that does not exist gives empty entry lists, so it plans nothing instead of
    // failing.
    QDir dir(folder);
    const QStringList subfolders = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Only direct files are listed below, so a sub-folder stops the build rather than having its
    // files silently left out.
    if (!subfolders.isEmpty())
        throw AppError(QStringLiteral("%1: sub-folders are not packed (%2)").arg(folder, subfolders.first()), ErrorKind::Corrupted);
    // QDir::Hidden keeps dot-files in the list, so they meet the suffix checks instead of being
    // skipped. Sorting by name fixes the write order.
    return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The comparison ignores case: "SEA.JPG" matches ".jpg".
bool hasSuffix(const QString& name, std::initializer_list<const char*> suffixes)
{
    for (const char* suffix : suffixes) {
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Drops the source line numbers and serializes only the records, in table order. The element type
// comes from decltype, which does not evaluate first(), so an empty list also works.
QByteArray recordBytes(const auto& sourceRecords)
{
    QList<std::decay_t<decltype(sourceRecords.first().record)>> records;
    for (const auto& s : sourceRecords)
        records.append(s.record);
    return serializeRecords(records);
}

void planPictures(const QString& source, OutputPlan& plan)
{
    const QString folder = source + "/images";
    for (const QString& name : filesIn(folder)) {
        const QString path = folder + '/' + name;
        // Any other file in images/ stops the build rather than being skipped.
        if (!hasSuffix(name, {".jpg"}))
            throw AppError(QStringLiteral("%1: only .jpg pictures are packed").arg(path), ErrorKind::Corrupted);
        const QString mark = ContentCatalog::encipheredMark();
        if (name.contains(mark, Qt::CaseInsensitive))
            throw AppError(QStringLiteral("%1: a picture name must not contain \"%2\"").arg(path, mark), ErrorKind::Corrupted);
        // chopped(4) removes the four-character ".jpg" checked above, so "sea.jpg" is looked up as
        // "sea". The file itself is the origin.
        plan.add({packName(ContentCatalog::encipheredPicture(name.chopped(4))), {}, path}, path);
    }
}

void planClips(const QString& source, OutputPlan& plan)
{
    const QString folder = source + "/clips";
    for (const QString& name : filesIn(folder)) {
        const QString path = folder + '/' + name;
        if (!hasSuffix(name, {".mpg"}))
            throw AppError(QStringLiteral("%1: only .mpg clips are packed").arg(path), ErrorKind::Corrupted);
        // Names are lower-cased before the lookup, so "Cat.mpg" and "cat.mpg" plan the same
        // output, and the plan throws on the second one.
        plan.add({packName(ContentCatalog::wordClip(lowerCaseAscii(name.chopped(4)))), {}, path}, path);
    }
}

// First plans each file named in the tips table, then every other file below tips/, sub-folders
// included, under its relative path.
void planTips(const QString& source, const QString& tablePath, const QList<SourceRecord<TipRecord>>& tips, OutputPlan& plan)
{
    const QString folder = source + "/tips";
    QHash<QString, bool> listed;  // source files named by the table
    for (const auto& [tip, line] : tips) {
        const QString file = resolveCaseInsensitive(folder, tip.fileName);
        // A listed file that is missing is reported with the table's own line number.
        if (!QFileInfo(file).isFile())
            throw SourceError(tablePath, line, QStringLiteral("tip file %1 not found").arg(file));
        const TipKind kind = TipKindOf(tip.kind);
        // Each kind accepts only its own suffixes, checked on the resolved file: a Picture may be
        // .jpg or .jpeg, and a Page may be .htm or .html.
        const bool fits = (kind == TipKind::Clip && hasSuffix(file, {".mpg"}))
                          || (kind == TipKind::Picture && hasSuffix(file, {".jpg", ".jpeg"}))
                          || (kind == TipKind::Page && hasSuffix(file, {".htm", ".html"}));
        if (!fits)
            throw SourceError(tablePath, line, QStringLiteral("tip file %1 does not fit the kind %2").arg(tip.fileName, tip.kind));
        // Several table lines may name one file; it is planned once. The set also keeps listed
        // files out of the sweep below.
        if (listed.contains(file))
            continue;
        listed.insert(file, true);
        const QString name =
            packName(ContentCatalog::tipContent(kind, lowerCaseAscii(StripExtension(tip.fileName)))->enciphered);
        // The origin "tips.tsv:LINE" points a clash at the table line.
        plan.add({name, {}, file}, QStringLiteral("%1:%2").arg(tablePath).arg(line));
    }
    // Without a tips folder there are no other files to add. Any listed tip has already thrown as
    // not found.
    if (!QFileInfo(folder).isDir())
        return;
    QStringList others;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!listed.contains(file))
            others.append(file);
    }
    // Sorting makes the write order independent of the directory iteration order.
    others.sort();
    // A page's own files (its pictures) are enciphered under the name where
    // the program looks for an enciphered page picture.
    for (const QString& file : others) {
        // Cuts the folder and its separator: folder "src/tips" and file "src/tips/pics/a.gif" give
        // "pics/a.gif".
        const QString relative = file.mid(folder.size() + 1);
        plan.add({packName(ContentCatalog::encipheredTipsFolderFile(relative)), {}, file}, file);
    }
}

// Enciphers one output into a QSaveFile, which replaces the target only on commit, so a failure
// leaves any older file unchanged.
void writeEnciphered(TBlowfishVariant& cipher, const Output& output, const QString& appFolder)
{
    const QString target = resolveCaseInsensitive(appFolder, output.name);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw cannotCreateFile(target, QStringLiteral("The folder cannot be created."));
    // A non-const copy, because QBuffer takes a non-const array.
    QByteArray plain = output.bytes;
    // Declared outside the branch so that it stays open until the cipher has read it.
    QFile sourceFile(output.sourceFile);
    QBuffer buffer(&plain);
    QIODevice* in = &buffer;
    if (output.sourceFile.isEmpty()) {
        buffer.open(QIODevice::ReadOnly);
    } else {
        openFileForReading(sourceFile);
        in = &sourceFile;
    }
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        throw cannotCreateFile(target, out.errorString());
    // The stream comes from the buffer for in-memory outputs and from the source file otherwise.
    cipher.EncipherStream(*in, out);
    if (!out.commit())
        throw cannotWriteFile(target, out.errorString());
}
}

BuildSummary buildContent(const QString& sourceFolder, const QString& appFolder, const QString& passphrase)
{
    if (!QFileInfo(sourceFolder).isDir())
        throw AppError(QStringLiteral("%1: no such source folder").arg(sourceFolder), ErrorKind::InputOutput);
    // Cleaning removes doubled or trailing separators, so the paths joined below have exactly one
    // separator.
    const QString source = QDir::cleanPath(sourceFolder);
    auto sourcePath = [&source](const char* name) { return source + '/' + QLatin1String(name); };

    OutputPlan plan;
    using namespace ContentCatalog;
    // Each table and tree is parsed here, inside the planning phase, so a parse error also stops
    // the build before anything is written.
    plan.add({wordTree().enciphered, buildTreeFile(sourcePath("words.tree")), {}}, sourcePath("words.tree"));
    plan.add({tipTree().enciphered, buildTreeFile(sourcePath("tips.tree")), {}}, sourcePath("tips.tree"));
    plan.add({testWords().enciphered, recordBytes(readWordsTable(sourcePath("words.tsv"))), {}}, sourcePath("words.tsv"));
    plan.add({testRanges().enciphered, recordBytes(readRangesTable(sourcePath("ranges.tsv"))), {}}, sourcePath("ranges.tsv"));
    // Kept because planTips needs the rows and their line numbers again after serialization.
    const auto tips = readTipsTable(sourcePath("tips.tsv"));
    plan.add({tipsTable().enciphered, recordBytes(tips), {}}, sourcePath("tips.tsv"));
    planPictures(source, plan);
    planClips(source, plan);
    planTips(source, sourcePath("tips.tsv"), tips, plan);

    if (!QDir().mkpath(appFolder))
        throw cannotCreateFile(appFolder, QStringLiteral("The folder cannot be created."));
    // One cipher, keyed once, enciphers every output.
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(passphrase);
    BuildSummary summary;
    for (const Output& output : plan.outputs()) {
        writeEnciphered(cipher, output, appFolder);
        // Names are recorded in the same order as they were written.
        summary.written.append(output.name);
    }
    return summary;
}
