/*
 * Checks an existing application folder by deciphering its trees and tables and cross-checking
 * them against the files the program looks for. A Checker holds the key, the folder and a
 * temporary work folder. Each table is deciphered into the same work file there and read back. A
 * missing, undecipherable or unparsable table becomes a line of the report instead of an
 * exception. checkWords compares word-tree entries and word records with clips, and range numbers
 * with records; checkTips matches tip-tree entries to tips records and files. All problems
 * accumulate in one CheckReport that is passed by reference.
 */
#include "PackChecker.h"

#include "PackNames.h"
#include "SourceTables.h"
#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TBlowfishVariant.h"
#include "content/TextHelpers.h"
#include "content/TreeStructure.h"
#include "platform/AppError.h"
#include "platform/ContentPath.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>

#include <optional>

namespace {
// Turns per-table failures into report lines, so one bad table does not hide problems in the
// others.
class Checker {
public:
    Checker(const QString& appFolder, const QString& passphrase, CheckReport& report)
        : m_appFolder(appFolder), m_report(report)
    {
        m_cipher.KeyFromPassphrase(passphrase);
    }

    // The deciphered bytes of a table, or nothing (with a problem noted).
    std::optional<QByteArray> table(const QString& name)
    {
        // Checked first, so a missing table is reported as missing rather than as a deciphering
        // error.
        const QString enciphered = resolveCaseInsensitive(m_appFolder, name);
        if (!QFileInfo(enciphered).isFile()) {
            m_report.problems << QStringLiteral("%1 is missing").arg(name);
            return std::nullopt;
        }
        // Every table reuses this one work file, so each call overwrites the previous plain text;
        // the bytes returned are already read into memory.
        const QString plain = m_work.filePath(QStringLiteral("plain.dat"));
        try {
            m_cipher.DecipherFile(enciphered, plain);
            return readWholeFile(plain);
        } catch (const AppError& e) {
            m_report.problems << QStringLiteral("%1: %2").arg(name, e.message());
            return std::nullopt;
        }
    }

    template <typename Record>
    std::optional<QList<Record>> records(const QString& name)
    {
        const auto bytes = table(name);
        if (!bytes)
            return std::nullopt;
        try {
            // Parse errors are noted as they stand, without the name prefix added for deciphering
            // errors.
            return parseRecords<Record>(*bytes, name);
        } catch (const AppError& e) {
            m_report.problems << e.message();
            return std::nullopt;
        }
    }

    // The entries (nodes without children) of a tree-structure file.
    std::optional<QStringList> treeEntries(const QString& name)
    {
        const auto bytes = table(name);
        if (!bytes)
            return std::nullopt;
        // A level error is noted, but the nodes read so far are still used for the entries.
        const TreeParseResult tree = readTreeStructure(*bytes);
        if (tree.errorLine > 0)
            m_report.problems << QStringLiteral("%1:%2: %3").arg(name).arg(tree.errorLine).arg(tree.error);
        // A node is an entry when no node names its index as parent: if nodes 1 and 2 name 0, then
        // 1 and 2 are entries and 0 is not.
        QSet<int> parents;
        for (const TreeNode& node : tree.nodes)
            parents.insert(node.parent);
        QStringList entries;
        for (int i = 0; i < tree.nodes.size(); ++i) {
            if (!parents.contains(i))
                entries << tree.nodes[i].text;
        }
        return entries;
    }

    bool exists(const QString& relativeName) const
    {
        return QFileInfo(resolveCaseInsensitive(m_appFolder, relativeName)).isFile();
    }

    void problem(const QString& text) { m_report.problems << text; }

private:
    QString m_appFolder;
    CheckReport& m_report;
    TBlowfishVariant m_cipher;
    // QTemporaryDir removes its folder when the Checker is destroyed, taking the deciphered plain
    // text with it.
    QTemporaryDir m_work;
};

// (5, 5) gives "word 5" and (5, 7) gives "words 5-7".
QString numberRun(qint64 first, qint64 last)
{
    return first == last ? QStringLiteral("word %1").arg(first) : QStringLiteral("words %1-%2").arg(first).arg(last);
}

void checkWords(Checker& checker, CheckReport& report)
{
    // Counts are set only for tables that could be read, so a missing table leaves its count at 0.
    if (const auto entries = checker.treeEntries(ContentCatalog::wordTree().enciphered)) {
        report.wordEntries = int(entries->size());
        for (const QString& text : *entries) {
            // Entry texts are lower-cased before the lookup, while record words below are used as
            // stored.
            const QString clip = packName(ContentCatalog::wordClip(lowerCaseAscii(text)));
            if (!checker.exists(clip))
                checker.problem(QStringLiteral("word tree: \"%1\" has no clip %2").arg(text, clip));
        }
    }

    const auto words = checker.records<WordRecord>(ContentCatalog::testWords().enciphered);
    QSet<qint32> numbers;
    if (words) {
        report.wordRecords = int(words->size());
        for (const WordRecord& word : *words) {
            numbers.insert(word.number);
            const QString clip = packName(ContentCatalog::wordClip(word.word));
            if (!checker.exists(clip))
                checker.problem(QStringLiteral("vdata: word %1 \"%2\" has no clip %3").arg(word.number).arg(word.word, clip));
        }
    }

    const auto ranges = checker.records<RangeRecord>(ContentCatalog::testRanges().enciphered);
    if (!ranges)
        return;
    report.ranges = int(ranges->size());
    for (const RangeRecord& range : *ranges) {
        // 64-bit, so first = -2147483648 and last = 2147483647 give 4294967296 without overflow.
        const qint64 count = qint64(range.last) - range.first + 1;
        if (count < kSmallestTestCategory) {
            // A count of zero or less is shown as 0.
            const qint64 shown = qMax<qint64>(count, 0);
            checker.problem(QStringLiteral("range \"%1\" has %2 %3; a test needs at least %4")
                                .arg(range.name)
                                .arg(shown)
                                .arg(shown == 1 ? QStringLiteral("word") : QStringLiteral("words"))
                                .arg(kSmallestTestCategory));
        }
        // Without readable records there are no numbers to compare, so only the size check runs.
        if (!words || count <= 0)
            continue;
        // Very wide ranges are reported once instead of being walked number by number.
        if (count > 1000000) {
            checker.problem(QStringLiteral("range \"%1\" spans %2 word numbers; not checked word by word").arg(range.name).arg(count));
            continue;
        }
        qint64 runStart = -1;
        // Runs one past last, so a run reaching the end is closed. With first 10, last 14 and
        // records only for 10 and 12, the loop reports "word 11" and "words 13-14". The 64-bit
        // loop variable lets last be the largest qint32.
        for (qint64 n = range.first; n <= qint64(range.last) + 1; ++n) {
            const bool missing = n <= range.last && !numbers.contains(qint32(n));
            if (missing && runStart < 0)
                runStart = n;
            if (!missing && runStart >= 0) {
                checker.problem(QStringLiteral("range \"%1\": %2 without a record in vdata").arg(range.name, numberRun(runStart, n - 1)));
                runStart = -1;
            }
        }
    }
}

void checkTips(Checker& checker, CheckReport& report)
{
    // Both are read before either is tested, so each missing or bad table is reported even when
    // the other also fails.
    const auto entries = checker.treeEntries(ContentCatalog::tipTree().enciphered);
    const auto tips = checker.records<TipRecord>(ContentCatalog::tipsTable().enciphered);
    if (!entries)
        return;
    report.tipEntries = int(entries->size());
    if (!tips)
        return;
    for (const QString& text : *entries) {
        const TipRecord* match = nullptr;
        for (const TipRecord& tip : *tips) {
            // A linear search where the first match wins. Names compare in upper case without the
            // extension, so entry "intro" matches file "INTRO.kvx".
            if (upperCaseAscii(StripExtension(tip.fileName)) == upperCaseAscii(text)) {
                match = &tip;
                break;
            }
        }
        if (!match) {
            checker.problem(QStringLiteral("tips tree: \"%1\" has no record in vtips").arg(text));
            continue;
        }
        // An empty result is reported as an unknown kind.
        const auto content = ContentCatalog::tipContent(TipKindOf(match->kind), lowerCaseAscii(text));
        if (!content) {
            checker.problem(QStringLiteral("tips tree: \"%1\" has the unknown kind \"%2\"").arg(text, match->kind));
            continue;
        }
        const QString file = packName(content->enciphered);
        if (!checker.exists(file))
            checker.problem(QStringLiteral("tips tree: \"%1\" has no file %2").arg(text, file));
    }
}
}

CheckReport checkContent(const QString& appFolder, const QString& passphrase)
{
    // The only case that throws instead of being reported, since nothing below could be checked.
    if (!QFileInfo(appFolder).isDir())
        throw AppError(QStringLiteral("%1: no such application folder").arg(appFolder), ErrorKind::InputOutput);
    CheckReport report;
    Checker checker(appFolder, passphrase, report);
    checkWords(checker, report);
    checkTips(checker, report);
    return report;
}
