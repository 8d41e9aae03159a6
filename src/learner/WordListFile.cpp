/*
 * Converts a word list to and from its text file form. toBytes builds a header line holding the
 * name, then one word per line, all in UTF-8, and write saves those bytes through QSaveFile. read
 * opens a file and hands its bytes to parse, which checks, decodes and splits them back into a
 * name and words. Bad content throws AppError of kind Corrupted, and a failed save throws
 * InputOutput. suggestedFileName stands apart and only turns a list name into a file name.
 */
#include "learner/WordListFile.h"

#include "platform/AppError.h"
#include "platform/FileErrors.h"
#include "platform/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QLatin1StringView kHeader("# list:");

AppError unreadable(const QString& fileName, const QString& why)
{
    return AppError(QStringLiteral("\"%1\" cannot be imported as a word list: %2")
                        .arg(QDir::toNativeSeparators(fileName), why),
                    ErrorKind::Corrupted);
}

} // namespace

namespace WordListFile {

QByteArray toBytes(const QString& name, const QStringList& words)
{
    // The header and every word end in '\n', so a name with two words gives three lines; parse
    // reads the name back from the header line.
    QByteArray bytes = (kHeader + QLatin1Char(' ') + name + QLatin1Char('\n')).toUtf8();
    for (const QString& word : words) {
        bytes += word.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

void write(const QString& path, const QString& name, const QStringList& words)
{
    QSaveFile file(path);
    const QByteArray bytes = toBytes(name, words);
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failure at any
    // of the three steps leaves the old file as it was. A short write also counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw AppError(QStringLiteral("The list cannot be saved as \"%1\": %2")
                           .arg(QDir::toNativeSeparators(path), file.errorString()),
                       ErrorKind::InputOutput);
}

WordListText parse(const QByteArray& bytes, const QString& fileName)
{
    if (bytes.isEmpty())
        throw unreadable(fileName, QStringLiteral("the file is empty."));
    if (bytes.contains('\0'))
        throw unreadable(fileName, QStringLiteral("it is not a text file."));
    // The UTF-8 byte order mark is cut off before decoding, so it does not end up in front of the
    // first line.
    const QByteArray bom("\xEF\xBB\xBF");
    const QString text = decodeUtf8OrWindows1252(bytes.startsWith(bom) ? bytes.mid(bom.size()) : bytes);

    WordListText list;
    // Splitting on '\n' and then trimming also removes a trailing '\r', so CR LF files give the
    // same words as LF ones.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(kHeader)) {
            // Only the first header gives the name; later "# list:" lines are skipped and never
            // become words.
            if (list.name.isEmpty())
                list.name = line.mid(kHeader.size()).trimmed().toString();
            continue;
        }
        list.words.append(line.toString());
    }
    if (list.words.isEmpty())
        throw unreadable(fileName, QStringLiteral("it holds no words."));
    return list;
}

WordListText read(const QString& path)
{
    QFile file(path);
    openFileForReading(file);
    return parse(file.readAll(), path);
}

QString suggestedFileName(const QString& listName)
{
    QString name = listName;
    for (QChar& c : name) {
        // Characters below 0x20 and those in the set become '_'; for example "a/b?" gives
        // "a_b_.txt".
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    }
    return name + QStringLiteral(".txt");
}

} // namespace WordListFile
