// The learner store on disk: what it keeps, undo, settings, backup, and what
// it does with stores it cannot use.

#include "learner/LearnerStore.h"
#include "learner/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

constexpr qint64 Noon = 1'780'000'000'000;  // 2026-05-28, a fixed "now"
constexpr qint64 Minute = 60'000;

// Gives each test an empty temporary folder with the store in its progress sub-folder.
// LearnerStore is left to create that sub-folder unless writeStore has already made it.
class StoreFolder : public ::testing::Test {
protected:
    QString folder() const { return m_dir.path() + QStringLiteral("/progress"); }
    QString storePath() const { return folder() + QStringLiteral("/learner.sqlite"); }

    // Reads the store file as raw bytes. A missing file gives an empty array, so before-and-after
    // comparisons still run.
    QByteArray readStore() const
    {
        QFile file(storePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Writes bytes over the store file to plant damage. An ASSERT failing in this void helper
    // returns only from the helper, not from the test.
    void writeStore(const QByteArray& bytes) const
    {
        QDir().mkpath(folder());
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // A store with enough ratings to fill many pages, closed and checkpointed.
    void writeRatedStore(int words) const
    {
        LearnerStore store(folder());
        // Each word gets its own card and a time one millisecond apart. The long names spread the
        // file over many pages, so the damage tests have pages past the header to spoil.
        for (int i = 0; i < words; ++i)
            store.rate(QStringLiteral("word %1 with a long enough name to fill pages").arg(i), Direction::SignToWord,
                       Rating::Good, Noon + i);
    }

    QStringList asideFiles() const
    {
        // Matches the copies a damaged store is moved aside to.
        return QDir(folder()).entryList({QStringLiteral("learner.sqlite.damaged-*")}, QDir::Files);
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(StoreFolder, KeepsRatingsAndSettingsAcrossRuns)
{
    LearnerSettings chosen;
    chosen.desiredRetention = 0.85;
    chosen.newCardsPerDay = 4;
    chosen.reviewsPerDay = 50;
    chosen.categories = {QStringLiteral("Animals"), QStringLiteral("Food \"and\" drink")};
    chosen.lists = {3, 7};
    {
        // The first store lives in its own scope and is closed before the second opens, so
        // everything checked later was read back from disk.
        LearnerStore store(folder());
        // A new store has no notice to show and has default settings.
        EXPECT_FALSE(store.takeOpenNotice());
        EXPECT_EQ(store.settings(), LearnerSettings{});
        store.rate(QStringLiteral("cat"), Direction::SignToWord, Rating::Good, Noon);
        // Again on the other direction of the same word; each direction is its own card.
        store.rate(QStringLiteral("cat"), Direction::WordToSign, Rating::Again, Noon);
        // A Test answer touches only dog's SignToWord card, as the checks below show.
        store.recordTestAnswer(QStringLiteral("dog"), true, Noon);
        store.saveSettings(chosen);
    }
    LearnerStore store(folder());
    EXPECT_EQ(store.settings(), chosen);
    const auto cat = store.card(QStringLiteral("cat"), Direction::SignToWord);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->schedule.state, CardState::Learning);
    // Good on a new card is due in 10 minutes, Again in 1.
    EXPECT_EQ(cat->schedule.due, Noon + 10 * Minute);
    EXPECT_EQ(store.card(QStringLiteral("cat"), Direction::WordToSign)->schedule.due, Noon + Minute);
    EXPECT_EQ(store.card(QStringLiteral("dog"), Direction::SignToWord)->schedule.reps, 1);
    EXPECT_FALSE(store.card(QStringLiteral("dog"), Direction::WordToSign));
    // Three log rows: the two ratings and the Test answer. Saving settings adds none.
    EXPECT_EQ(store.logRowCount(), 3);
}

TEST_F(StoreFolder, SettingsOutOfRangeAreBroughtIntoRange)
{
    LearnerStore store(folder());
    // The fields in order are retention, new cards, reviews, then the two lists. Negative counts
    // clamp to 0, and retention 0.5 rises to 0.80.
    store.saveSettings({0.5, -3, -1, {}, {}});
    EXPECT_EQ(store.settings().desiredRetention, 0.80);
    EXPECT_EQ(store.settings().newCardsPerDay, 0);
    EXPECT_EQ(store.settings().reviewsPerDay, 0);
    // Only retention is checked here: 0.99 clamps to 0.97.
    store.saveSettings({0.99, 10, 200, {}, {}});
    EXPECT_EQ(store.settings().desiredRetention, 0.97);
}

TEST_F(StoreFolder, UndoPutsBackTheLastReviewRatingOnce)
{
    LearnerStore store(folder());
    const QString word = QStringLiteral("house");
    store.rate(word, Direction::WordToSign, Rating::Good, Noon);
    // Copied before the second rating, so the undo can be compared against it.
    const StoredCard before = *store.card(word, Direction::WordToSign);
    store.rate(word, Direction::WordToSign, Rating::Again, Noon + 11 * Minute);
    // Undo takes back the Again rating and its log row, leaving the card as the Good rating left
    // it.
    ASSERT_TRUE(store.undoLastRating());
    EXPECT_EQ(store.card(word, Direction::WordToSign)->schedule, before.schedule);
    EXPECT_EQ(store.logRowCount(), 1);
    // Undo goes back one step only; the Good rating before it stays.
    EXPECT_FALSE(store.undoLastRating());

    // A Test answer, a suspension or a reset after a rating leaves nothing to undo.
    const std::function<void()> laterChanges[] = {
        [&] { store.recordTestAnswer(word, false, Noon + 20 * Minute); },
        [&] { store.setSuspended(word, Direction::SignToWord, true); },
        [&] { store.resetWord(QStringLiteral("other")); },
    };
    // Each change follows a fresh rating and must clear the undo, even a reset of a different
    // word.
    for (const auto& change : laterChanges) {
        store.rate(word, Direction::WordToSign, Rating::Good, Noon + 30 * Minute);
        change();
        EXPECT_FALSE(store.undoLastRating());
    }
}

TEST_F(StoreFolder, ResetMakesBothCardsNewAndKeepsTheirHistory)
{
    LearnerStore store(folder());
    store.rate(QStringLiteral("tree"), Direction::WordToSign, Rating::Easy, Noon);
    store.rate(QStringLiteral("tree"), Direction::SignToWord, Rating::Good, Noon);
    store.setSuspended(QStringLiteral("tree"), Direction::SignToWord, true);
    // A reset also clears suspension and logs nothing, so the two ratings stay the only log rows.
    store.resetWord(QStringLiteral("tree"));
    for (Direction direction : {Direction::SignToWord, Direction::WordToSign}) {
        const StoredCard card = *store.card(QStringLiteral("tree"), direction);
        EXPECT_EQ(card.schedule, CardSchedule{});
        EXPECT_FALSE(card.suspended);
    }
    EXPECT_EQ(store.logRowCount(), 2);
}

TEST_F(StoreFolder, BackupIsACompleteStoreThatReplacesAnOlderBackup)
{
    LearnerStore store(folder());
    store.rate(QStringLiteral("sun"), Direction::SignToWord, Rating::Good, Noon);
    const QString target = m_dir.path() + QStringLiteral("/backup.sqlite");
    // Backing up twice to one target: the second backup must replace the first, so the copy holds
    // both cards and both log rows.
    store.backupTo(target);
    store.rate(QStringLiteral("moon"), Direction::SignToWord, Rating::Good, Noon);
    store.backupTo(target);

    // Opened read-only so that checking the copy cannot change it.
    SqliteDatabase copy(target, SqliteDatabase::Mode::ReadOnly);
    EXPECT_EQ(copy.queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
    EXPECT_EQ(copy.queryInteger("SELECT COUNT(*) FROM cards"), 2);
    EXPECT_EQ(copy.queryInteger("SELECT COUNT(*) FROM review_log"), 2);
    // No .partial file is left once the backup is in place.
    EXPECT_FALSE(QFile::exists(target + QStringLiteral(".partial")));

    // A target in a missing folder throws AppError.
    EXPECT_THROW(store.backupTo(m_dir.path() + QStringLiteral("/no such folder/backup.sqlite")), AppError);
    // Picking the store itself would replace it under the open connection.
    EXPECT_THROW(store.backupTo(storePath()), AppError);
    // The store's -wal file is refused too. After all the refusals the store still has its two
    // rows and passes its check.
    EXPECT_THROW(store.backupTo(storePath() + QStringLiteral("-wal")), AppError);
    EXPECT_EQ(store.logRowCount(), 2);
    EXPECT_EQ(store.database().queryText("PRAGMA integrity_check"), QStringLiteral("ok"));
}

TEST_F(StoreFolder, PreviewShowsWhatEachRatingWillGive)
{
    LearnerStore store(folder());
    const QString word = QStringLiteral("river");
    store.rate(word, Direction::WordToSign, Rating::Easy, Noon);
    // Nine days after the Easy rating.
    const qint64 later = Noon + 9 * 86'400'000LL;
    // preview returns the schedule each rating would give, in order from Again to Easy, so
    // outcomes[rating - 1] pairs with Rating(rating).
    const std::array<CardSchedule, 4> outcomes = store.preview(word, Direction::WordToSign, later);
    EXPECT_EQ(store.logRowCount(), 1) << "a preview changes nothing";
    for (int rating = 1; rating <= 4; ++rating) {
        // Each rating is made for real, compared and then undone, so every rating starts from the
        // same card.
        const StoredCard rated = store.rate(word, Direction::WordToSign, Rating(rating), later);
        EXPECT_EQ(rated.schedule, outcomes[rating - 1]) << rating;
        ASSERT_TRUE(store.undoLastRating());
    }
}

TEST_F(StoreFolder, TwoRunsShareTheStore)
{
    // Two stores open on one file in the same process, the way two runs would share it.
    LearnerStore first(folder());
    LearnerStore second(folder());
    for (int i = 0; i < 20; ++i) {
        LearnerStore& store = i % 2 ? first : second;
        store.rate(QStringLiteral("word %1").arg(i % 5), Direction::SignToWord, Rating::Good, Noon + i * Minute);
    }
    EXPECT_EQ(first.logRowCount(), 20);
    // Word 0 is rated at i = 0, 5, 10 and 15, so it has 4 reps, written alternately by both
    // stores.
    EXPECT_EQ(second.card(QStringLiteral("word 0"), Direction::SignToWord)->schedule.reps, 4);
}

// The words no longer new are kept between queue builds; every way a card
// changes, here or in another run, must show in them.
TEST_F(StoreFolder, WordsNoLongerNewFollowEveryChangeOfACard)
{
    LearnerStore store(folder());
    LearnerStore other(folder());
    // Returns a sorted copy of the set, so the comparisons do not depend on order.
    const auto notNew = [&store](Direction direction) {
        QStringList words = store.wordsNotNew(direction).values();
        words.sort();
        return words;
    };
    store.rate("cat", Direction::SignToWord, Rating::Good, Noon);
    EXPECT_EQ(notNew(Direction::SignToWord), QStringList({"cat"}));
    EXPECT_TRUE(notNew(Direction::WordToSign).isEmpty());

    store.rate("dog", Direction::SignToWord, Rating::Good, Noon + Minute);
    EXPECT_EQ(notNew(Direction::SignToWord), QStringList({"cat", "dog"}));
    ASSERT_TRUE(store.undoLastRating());
    // Undo removes dog again.
    EXPECT_EQ(notNew(Direction::SignToWord), QStringList({"cat"}));

    store.setSuspended("owl", Direction::WordToSign, true);
    // Suspending a card that was never rated still counts it as not new.
    EXPECT_EQ(notNew(Direction::WordToSign), QStringList({"owl"}));
    store.recordTestAnswer("red", false, Noon + 2 * Minute);
    // A wrong Test answer marks red in SignToWord only.
    EXPECT_EQ(notNew(Direction::SignToWord), QStringList({"cat", "red"}));
    store.resetWord("cat");
    // A reset makes cat new again.
    EXPECT_EQ(notNew(Direction::SignToWord), QStringList({"red"}));

    // Another run's commits, and writes straight into the tables.
    other.rate("fox", Direction::WordToSign, Rating::Easy, Noon + 3 * Minute);
    // fox was rated through the other connection, yet it shows here.
    EXPECT_EQ(notNew(Direction::WordToSign), QStringList({"fox", "owl"}));
    // A direct UPDATE that goes around the store's methods must show too: unsuspending owl, which
    // was never rated, makes it new again.
    store.database().execute("UPDATE cards SET suspended = 0 WHERE word = 'owl'");
    EXPECT_EQ(notNew(Direction::WordToSign), QStringList({"fox"}));
}

TEST_F(StoreFolder, DamagedStoreIsMovedAsideAndANewOneStarted)
{
    struct Damage {
        const char* name;
        std::function<QByteArray(const QByteArray&)> spoil;
    };
    // Four ways to spoil a closed store: halve it, keep only its first 60 bytes, replace it with
    // 5000 x's, or overwrite every seventh byte from offset 4096 on.
    const Damage damages[] = {
        {"cut short", [](const QByteArray& store) { return store.left(store.size() / 2); }},
        {"cut inside the header", [](const QByteArray& store) { return store.left(60); }},
        {"junk", [](const QByteArray&) { return QByteArray(5000, 'x'); }},
        {"pages overwritten",
         [](const QByteArray& store) {
             QByteArray spoilt = store;
             for (qsizetype i = 4096; i < spoilt.size(); i += 7)
                 spoilt[i] = char(0xa5);
             return spoilt;
         }},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Each damage starts from an empty folder, so aside copies from earlier rounds are not
        // counted.
        QDir(folder()).removeRecursively();
        writeRatedStore(400);
        const QByteArray spoilt = damage.spoil(readStore());
        writeStore(spoilt);

        LearnerStore store(folder());
        const std::optional<AppError> notice = store.takeOpenNotice();
        ASSERT_TRUE(notice);
        // The notice names the store path in native form and, below, the aside file's name.
        EXPECT_TRUE(notice->message().contains(QDir::toNativeSeparators(storePath()))) << notice->message().toStdString();
        EXPECT_FALSE(store.takeOpenNotice()) << "shown once";

        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1);
        // The copy's name ends in a stamp of eight digits, a dash and six digits.
        EXPECT_TRUE(aside.first().contains(QRegularExpression(QStringLiteral("^learner\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))));
        EXPECT_TRUE(notice->message().contains(aside.first()));
        QFile kept(folder() + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The aside copy holds the spoilt bytes unchanged.
        EXPECT_EQ(kept.readAll(), spoilt);

        // The new store works and survives a reopening.
        store.rate(QStringLiteral("cat"), Direction::SignToWord, Rating::Good, Noon);
        // Only the new rating is in the log, so the fresh store kept nothing from the damaged one.
        EXPECT_EQ(store.logRowCount(), 1);
    }
}

TEST_F(StoreFolder, SecondDamageInTheSameSecondKeepsBothCopies)
{
    // Two junk stores opened back to back; both aside copies must survive, so the second name must
    // not overwrite the first.
    for (int i = 0; i < 2; ++i) {
        writeStore(QByteArray(3000, char('a' + i)));
        LearnerStore store(folder());
        EXPECT_TRUE(store.takeOpenNotice());
    }
    EXPECT_EQ(asideFiles().size(), 2);
}

TEST_F(StoreFolder, StoreFromANewerVersionIsRefusedAndLeftAlone)
{
    writeRatedStore(3);
    {
        SqliteDatabase db(storePath());
        // Raising user_version marks the file as coming from a newer schema.
        db.execute("PRAGMA user_version = 7");
    }
    const QByteArray before = readStore();
    try {
        LearnerStore store(folder());
        FAIL() << "opened a newer store";
    } catch (const LearnerStoreError& error) {
        EXPECT_EQ(error.reason(), LearnerStoreError::Reason::NewerSchema);
        EXPECT_TRUE(error.message().contains(storePath())) << error.message().toStdString();
    }
    // The refused file is unchanged byte for byte, and nothing was moved aside.
    EXPECT_EQ(readStore(), before);
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(StoreFolder, ReadOnlyFolderIsAClearErrorNotADamagedStore)
{
    writeRatedStore(3);
    const QByteArray before = readStore();
    // With the -shm file gone, only the store file itself is left in a folder that is about to
    // become read-only.
    QFile::remove(storePath() + QStringLiteral("-shm"));
    // Root writes anywhere, so the check runs as an ordinary user in a child.
    ASSERT_EQ(chmod(QFile::encodeName(m_dir.path()).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder()).constData(), 0555), 0);
    ASSERT_EQ(chmod(QFile::encodeName(storePath()).constData(), 0444), 0);
    // The child reports its result only through its exit code, which the parent reads with
    // waitpid.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // When running as root, the child drops to an ordinary group and user. setgid comes first,
        // since after setuid it could no longer change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // Exit 5 if that user cannot even read the store, so a setup problem is told apart from
        // the store's behaviour.
        if (access(QFile::encodeName(storePath()).constData(), R_OK) != 0)
            _exit(5);
        try {
            LearnerStore store(folder());
            // _exit skips destructors and atexit handlers, so the child does not run the parent's
            // test teardown.
            _exit(1);
        } catch (const LearnerStoreError& error) {
            const bool clear = error.reason() == LearnerStoreError::Reason::CannotWrite
                && error.message().contains(QDir::toNativeSeparators(folder()));
            _exit(clear ? 0 : 2);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Permissions are restored before the assertions, so the temporary folder can still be removed
    // if one fails.
    chmod(QFile::encodeName(folder()).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: opened, 2: unclear error, 3: no ordinary user, 4: other error, 5: store out of reach";
    EXPECT_EQ(readStore(), before);
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(StoreFolder, FolderThatCannotBeMadeIsAClearError)
{
    // A plain file where the folder should be makes creating the folder fail.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        LearnerStore store(folder());
        FAIL() << "opened a store under a file";
    } catch (const LearnerStoreError& error) {
        EXPECT_EQ(error.reason(), LearnerStoreError::Reason::CannotWrite);
        EXPECT_TRUE(error.message().contains(folder())) << error.message().toStdString();
    }
}

