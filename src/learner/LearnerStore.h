#pragma once
// The learner's review progress on disk: one SQLite store per user holding
// the cards (a word and a direction with their FSRS schedule), the log of
// every rating and the learner's settings.
//
// Opening creates the folder and the store when missing, checks the store's
// integrity and brings its tables up to date. A damaged or unreadable store
// is moved aside as "learner.sqlite.damaged-YYYYMMDD-HHMMSS" (never deleted)
// and a new one started; openNotice() then carries the message to show once.
// A store from a newer version, or a folder that cannot be written, throws
// LearnerStoreError.
//
// Every rating is one transaction, committed before the call returns, so a
// program killed at any moment keeps every rating it reported. Two runs of
// the program may share the store: writers wait for each other.
//
// Cards exist only once rated (or suspended): a word with no card is new.
// Times are milliseconds since 1970 UTC.

#include "learner/CardSchedule.h"
#include "learner/FsrsScheduler.h"
#include "learner/LearnerStoreError.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class SqliteDatabase;
struct TestResult;

enum class Direction { SignToWord = 0, WordToSign = 1 };

// Where a rating came from: a Review session, or an answer in the Test.
enum class ReviewSource { Review = 0, Test = 1 };

enum class DueKind { Learning, Review };

struct StoredCard {
    qint64 id = 0;
    QString word;
    Direction direction = Direction::SignToWord;
    CardSchedule schedule;
    bool suspended = false;
};

struct DueCard {
    QString word;
    Direction direction = Direction::SignToWord;
    qint64 due = 0;
};

struct LearnerSettings {
    double desiredRetention = FsrsScheduler::DefaultRetention;
    int newCardsPerDay = 10;  // in each direction
    int reviewsPerDay = 200;
    QStringList categories;   // the categories new cards come from
    QList<qint64> lists;      // and the word lists (by id) they come from

    bool operator==(const LearnerSettings&) const = default;
};

class LearnerStore {
public:
    static QString fileName() { return QStringLiteral("learner.sqlite"); }

    // Interval fuzz is off only where a fixed schedule is wanted (tests).
    explicit LearnerStore(const QString& folder, IntervalFuzz fuzz = IntervalFuzz::On);
    ~LearnerStore();
    LearnerStore(const LearnerStore&) = delete;
    LearnerStore& operator=(const LearnerStore&) = delete;

    QString path() const;

    // Set when opening moved a damaged store aside; read it once and show it.
    std::optional<AppError> takeOpenNotice();

    LearnerSettings settings() const { return m_settings; }
    void saveSettings(const LearnerSettings& settings);

    std::optional<StoredCard> card(const QString& word, Direction direction) const;

    // Schedules the card after `rating` at `now` and commits the new
    // schedule with its log row. Creates the card when the word has none.
    // A Review rating can be undone (the last one only).
    StoredCard rate(const QString& word, Direction direction, Rating rating, qint64 now,
                    ReviewSource source = ReviewSource::Review);

    // The card after each rating (Again, Hard, Good, Easy) at `now`, as
    // rate() would leave it: for the intervals shown on the rating buttons.
    std::array<CardSchedule, 4> preview(const QString& word, Direction direction, qint64 now) const;

    // A Test answer: a sign-to-word rating, Good when right, Again when wrong.
    StoredCard recordTestAnswer(const QString& word, bool right, qint64 now);

    // A finished Test, kept with every other (the high scores keep only the best).
    void recordTestResult(const TestResult& result, qint64 now);

    // Puts the card back as it was before the last Review rating of this
    // run and removes that rating from the log. False when there is none.
    bool undoLastRating();
    bool canUndo() const { return m_undo.has_value(); }

    // "I know this sign": the card leaves the queue (created when missing).
    void setSuspended(const QString& word, Direction direction, bool suspended);

    // Both cards of `word` start again as new; the log keeps their history.
    void resetWord(const QString& word);

    // What the queue needs.
    // Unsuspended learning and relearning cards due by `by`, earliest first.
    QList<DueCard> dueLearningCards(qint64 by) const;
    // Unsuspended review cards due before `before`, earliest first, from
    // the `skip`-th on, at most `limit`.
    QList<DueCard> dueReviewCards(qint64 before, int limit, int skip = 0) const;
    // Words with a card in `direction` that is no longer new or is suspended.
    // Kept between calls: this store's writes update it, another
    // connection's commits (SQLite's data version) read it again.
    const QSet<QString>& wordsNotNew(Direction direction) const;
    // Review-session ratings in [from, to) of cards that were new, per direction.
    int newCardsStudied(Direction direction, qint64 from, qint64 to) const;
    // Review-session ratings in [from, to) of cards in the Review state.
    int reviewsDone(qint64 from, qint64 to) const;
    // The earliest due time of an unsuspended learning or review card.
    std::optional<qint64> nextDue(DueKind kind) const;

    qint64 logRowCount() const;

    // Writes a copy of the whole store to `target` (replacing it) through
    // SQLite's backup interface.
    void backupTo(const QString& target);

    // Writing through it directly leaves no kept word sets behind.
    SqliteDatabase& database()
    {
        forgetWordsNotNew();
        return *m_db;
    }

private:
    void open();
    void loadSettings();
    StoredCard cardOrNew(const QString& word, Direction direction) const;
    void writeCard(const StoredCard& card);
    // After a committed write of the card of `word` in `direction`.
    void noteCard(const QString& word, Direction direction, bool notNew);
    void forgetWordsNotNew();

    QString m_folder;
    std::unique_ptr<SqliteDatabase> m_db;
    std::optional<AppError> m_openNotice;
    LearnerSettings m_settings;
    IntervalFuzz m_fuzz;
    FsrsScheduler m_scheduler;
    struct Undo {
        qint64 logId;
        StoredCard before;
    };
    std::optional<Undo> m_undo;
    mutable std::array<std::optional<QSet<QString>>, 2> m_wordsNotNew;
    mutable qint64 m_wordsDataVersion = -1;
};
