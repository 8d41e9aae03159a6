/*
 * Checks how a test result becomes a high score. HighScoreRule decides, from the stored table and
 * the result, whether to add a first entry, overwrite beaten entries or do nothing, and it builds
 * or overwrites the record. ScoreFile then keeps the table on disk. A table with trailing partial
 * bytes is still listed but is refused for rewriting. A write interrupted through the
 * write-progress hook leaves the previous file in place and no extra files behind.
 */
#include "TempFolder.h"

#include "content/HighScoreRule.h"
#include "content/RecordFile.h"
#include "content/ScoreFile.h"
#include "platform/AppError.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
// Builds a stored entry whose name, mark and date are fixed, so each case differs only in
// category, percentage and seconds.
ScoreRecord entry(const QString& category, double percentage, double time)
{
    ScoreRecord record;
    record.name = QStringLiteral("Ann");
    record.category = category;
    record.percentage = percentage;
    record.mark = QStringLiteral("4 / 5");
    record.time = time;
    record.date = QDate(2026, 3, 1);
    return record;
}

TestResult result(const QString& category, double percentage, double seconds)
{
    return {category, percentage, QStringLiteral("9 / 10"), seconds};
}

using Kind = HighScoreDecision::Kind;
}

TEST(HighScoreRule, DecidesByTheTableAndTheResult)
{
    const QList<ScoreRecord> table = {entry("ANIMALS", 80, 100), entry("COLOURS", 60, 50)};
    struct Case {
        const char* what;
        QList<ScoreRecord> table;
        TestResult result;
        Kind kind;
        QList<int> beaten;
    };
    // From these cases: with an empty table, only a percentage above 80 gives a first entry, and a
    // category not in the table is added at any percentage. An entry of the same category,
    // compared without case, is beaten when the result has at least its percentage in strictly
    // fewer seconds, and beatenRecords then holds its index. A higher percentage alone beats
    // nothing when the seconds are equal or more.
    const Case cases[] = {
        {"first ever at exactly 80 %", {}, result("Animals", 80, 10), Kind::Nothing, {}},
        {"first ever above 80 %", {}, result("Animals", 80.01, 10), Kind::FirstEntry, {}},
        {"new category at any percentage", table, result("Food", 10, 999), Kind::FirstEntry, {}},
        {"equal percentage in fewer seconds", table, result("animals", 80, 99), Kind::BeatsEntries, {0}},
        {"better percentage in as many seconds", table, result("Animals", 100, 100), Kind::Nothing, {}},
        {"better percentage in more seconds", table, result("Animals", 100, 101), Kind::Nothing, {}},
        {"lower percentage in fewer seconds", table, result("Colours", 59.99, 1), Kind::Nothing, {}},
        {"category matched without regard to case", table, result("cOlOuRs", 70, 40), Kind::BeatsEntries, {1}},
    };
    for (const Case& c : cases) {
        const HighScoreDecision decision = HighScoreRule::decide(c.table, c.result);
        EXPECT_EQ(decision.kind, c.kind) << c.what;
        EXPECT_EQ(decision.beatenRecords, c.beaten) << c.what;
    }
}

TEST(HighScoreRule, NewEntriesAreUpperCasedAndBeatenOnesKeepTheirCategory)
{
    const TestResult won{QStringLiteral("Food and Drink"), 83.33, QStringLiteral("5 / 6"), 42};
    const ScoreRecord made = HighScoreRule::newRecord(won, QStringLiteral("Bea"), QDate(2026, 12, 12));
    // newRecord upper-cases the category, while overwrite below keeps the stored spelling and
    // replaces the name, time and date.
    EXPECT_EQ(made.category, "FOOD AND DRINK");
    EXPECT_EQ(made.name, "Bea");
    EXPECT_EQ(made.percentage, 83.33);
    EXPECT_EQ(made.mark, "5 / 6");
    EXPECT_EQ(made.time, 42);
    EXPECT_EQ(made.date, QDate(2026, 12, 12));

    ScoreRecord stored = entry("food AND drink", 50, 60);
    HighScoreRule::overwrite(stored, won, QStringLiteral("Cy"), QDate(2026, 12, 13));
    EXPECT_EQ(stored.category, "food AND drink");
    EXPECT_EQ(stored.name, "Cy");
    EXPECT_EQ(stored.time, 42);
    EXPECT_EQ(stored.date, QDate(2026, 12, 13));
}

TEST(ScoreFile, ADamagedTableListsItsWholeRecordsAndIsNeverRewritten)
{
    TempFolder folder;
    const QString path = folder.path() + "scores.dat";
    ScoreFile scores(path);
    EXPECT_FALSE(scores.exists());
    // createIfMissing makes an empty table, which reads as zero records.
    scores.createIfMissing();
    EXPECT_TRUE(scores.exists());
    EXPECT_TRUE(scores.readForRewrite().isEmpty());

    scores.write({entry("ANIMALS", 90, 10), entry("HOME", 85, 20)});
    const QByteArray whole = folder.read("scores.dat");
    // 37 bytes cannot be a whole record, so the table is damaged.
    const QByteArray damaged = whole + QByteArray(37, 'x');
    folder.write("scores.dat", damaged);

    const QList<ScoreRecord> listed = scores.readWholeRecords();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[1].category, "HOME");
    // readWholeRecords lists only the whole records and extraBytes reports the leftover count, so
    // a damaged table can still be shown.
    EXPECT_EQ(scores.extraBytes(), 37);
    try {
        scores.readForRewrite();
        ADD_FAILURE() << "a damaged table was accepted for rewriting";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "scores.dat is damaged: 37 bytes after the last whole record");
        EXPECT_EQ(error.kind(), ErrorKind::Corrupted);
    }
    // On an existing file, even a damaged one, createIfMissing leaves the bytes untouched.
    scores.createIfMissing();
    EXPECT_EQ(folder.read("scores.dat"), damaged);
}

TEST(ScoreFile, AWriteThatFailsPartWayLeavesTheOldTableWhole)
{
    TempFolder folder;
    ScoreFile scores(folder.path() + "scores.dat");
    QList<ScoreRecord> table;
    for (int i = 0; i < 40; ++i)
        table.append(entry(QStringLiteral("CATEGORY %1").arg(i), 90, i));
    scores.write(table);
    const QByteArray before = folder.read("scores.dat");

    // 41 records are more than one block: the write fails after the first.
    QList<qint64> progress;
    // The hook throws at its first progress report, as a full disk would. setWriteProgressFunction
    // returns the previous hook, so it is restored before the checks and later tests keep the
    // normal behaviour.
    const WriteProgressFunction old = setWriteProgressFunction([&](qint64 written) {
        progress.append(written);
        throw AppError(QStringLiteral("No space left on device"), ErrorKind::InputOutput);
    });
    table.append(entry("ONE MORE", 99, 1));
    EXPECT_THROW(scores.write(table), AppError);
    setWriteProgressFunction(old);

    // Exactly one report of 4096 bytes shows the failure came after the first block was written,
    // not before any writing.
    EXPECT_EQ(progress, QList<qint64>{4096});
    EXPECT_EQ(folder.read("scores.dat"), before);
    EXPECT_EQ(scores.readForRewrite().size(), 40);
    // Only scores.dat remains, so whatever file took the partial write was removed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"scores.dat"});
}
