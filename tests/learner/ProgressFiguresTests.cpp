// The figures of the Progress window on a small store written row by row:
// the 4 a.m. day, the streak, the stage boundaries, retention, the forecast
// and the Test results.

#include "content/HighScoreRule.h"
#include "learner/LearnerStore.h"
#include "learner/ProgressFigures.h"
#include "learner/ReviewContent.h"
#include "learner/SqliteDatabase.h"

#include "QtPrinters.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace ProgressFigures;

namespace {

// Both constants are in milliseconds, the same unit as the epoch times that at() returns and that
// the store rows hold.
constexpr qint64 Hour = 3'600'000;
constexpr qint64 Day = 24 * Hour;

// Converts a local date and clock time into epoch milliseconds, so a test can place a rating on
// either side of the 4 a.m. turn of the day just by choosing the hour.
qint64 at(QDate date, int hour, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute)).toMSecsSinceEpoch();
}

const QDate May20(2026, 5, 20);

class FiguresTest : public ::testing::Test {
protected:
    // Each test gets a store in a fresh temporary folder, with interval fuzz off. The content
    // lists cat under both Animals and Food, so it holds six distinct words, or twelve word and
    // direction slots. Per-category counts can therefore add up to more than the store-wide ones.
    FiguresTest()
        : m_store(m_dir.path(), IntervalFuzz::Off)
        , m_content({{"cat", "Animals"}, {"dog", "Animals"}, {"bird", "Animals"},
                     {"bread", "Food"}, {"milk", "Food"}, {"cat", "Food"}, {"red", "Colours"}})
    {
    }

    // Inserts a cards row straight into the database, bypassing scheduling, so a test can set any
    // state, due time or last review. It returns the row id for rating().
    qint64 card(const QString& word, int direction, int state, qint64 due = 0, qint64 lastReview = 0,
                bool suspended = false)
    {
        SqliteStatement insert(m_store.database(), R"sql(
            INSERT INTO cards (word, direction, state, due, last_review, suspended) VALUES (?, ?, ?, ?, ?, ?))sql");
        insert.bind(1, word).bind(2, direction).bind(3, state).bind(4, due).bind(5, lastReview);
        insert.bind(6, suspended ? 1 : 0).run();
        return m_store.database().lastInsertId();
    }

    // Writes one review_log row with source 0. priorState defaults to 2, the state that the
    // retention figures count.
    void rating(qint64 cardId, qint64 time, int rating = 3, int priorState = 2)
    {
        SqliteStatement insert(m_store.database(), R"sql(
            INSERT INTO review_log (card_id, reviewed_at, rating, source, prior_state) VALUES (?, ?, ?, 0, ?))sql");
        insert.bind(1, cardId).bind(2, time).bind(3, rating).bind(4, priorState).run();
    }

    // Creates the list if needed, then attaches the word by matching the lower-cased name. Lists
    // are given names only, never ids.
    void addToList(const QString& list, const QString& word)
    {
        SqliteStatement make(m_store.database(), R"sql(
            INSERT OR IGNORE INTO lists (name, name_key, created_at) VALUES (?1, lower(?1), 0))sql");
        make.bind(1, list).run();
        SqliteStatement add(m_store.database(), R"sql(
            INSERT INTO list_words (list_id, word, position, added_at)
            SELECT id, ?, 0, 0 FROM lists WHERE name_key = lower(?))sql");
        add.bind(1, word).bind(2, list).run();
    }

    // Every figure is read as of the instant passed in, which decides today, the last 30 days and
    // the first forecast day.
    Figures figures(qint64 now) { return read(m_store, m_content, now); }

    QTemporaryDir m_dir;
    LearnerStore m_store;
    ReviewContent m_content;
};

} // namespace

TEST_F(FiguresTest, EmptyStoreHasOnlyNewCardsAndNoData)
{
    const Figures empty = figures(at(May20, 12));
    EXPECT_FALSE(empty.hasRatings());
    EXPECT_FALSE(empty.hasForecast());
    EXPECT_EQ(empty.ratingsPerDay.size(), Days);
    EXPECT_EQ(empty.ratingsPerDay.last().day, May20);
    EXPECT_EQ(empty.forecast.size(), Days);
    EXPECT_EQ(empty.forecast.first().day, May20);
    EXPECT_EQ(empty.streak, 0);
    EXPECT_EQ(empty.allStages, (Stages{12, 0, 0, 0}));  // six words, two cards each
    ASSERT_EQ(empty.stagesPerCategory.size(), 3);
    EXPECT_EQ(empty.stagesPerCategory[1].name, "Food");
    EXPECT_EQ(empty.stagesPerCategory[1].stages.newCards, 6);
    EXPECT_EQ(empty.retentionLastDays.asked, 0);
    EXPECT_TRUE(empty.retentionPerCategory.isEmpty());
    ASSERT_EQ(empty.stagesPerList.size(), 1);
    // Favourites appears even when the store has no lists or words.
    EXPECT_EQ(empty.stagesPerList[0].name, "Favourites");
    EXPECT_EQ(empty.stagesPerList[0].stages.total(), 0);
    EXPECT_TRUE(empty.tests.isEmpty());
}

TEST_F(FiguresTest, DaysTurnAtFourInTheMorningAndTheStreakCountsBackFromToday)
{
    const qint64 cat = card("cat", 0, 2);
    rating(cat, at(May20, 3, 30), 1);               // before 4 a.m.: still the 19th
    rating(cat, at(May20.addDays(-1), 5), 3);       // the 19th
    rating(cat, at(May20.addDays(-1), 3, 59), 2);   // the 18th
    rating(cat, at(May20.addDays(-4), 12), 4);      // the 16th, after a day without

    // At 3:45 on the 20th the learner's day is still the 19th.
    const Figures night = figures(at(May20, 3, 45));
    EXPECT_EQ(night.ratingsPerDay.last().day, May20.addDays(-1));
    // The ratings at 3:30 on the 20th and at 5:00 on the 19th both fall in the 19th's day. Of the
    // two, rating 1 counts as wrong and rating 3 as right.
    EXPECT_EQ(night.ratingsToday, 2);
    EXPECT_EQ(night.ratingsPerDay.last().wrong, 1);
    EXPECT_EQ(night.ratingsPerDay.last().right, 1);
    EXPECT_EQ(night.streak, 2);  // the 19th and the 18th; the 17th had none

    // Later on the 20th, with nothing yet today, the streak still stands.
    const Figures morning = figures(at(May20, 9));
    EXPECT_EQ(morning.ratingsToday, 0);
    EXPECT_EQ(morning.streak, 2);
    // A day with none ends it.
    EXPECT_EQ(figures(at(May20.addDays(1), 9)).streak, 0);

    // A streak longer than the chart: 45 days in a row up to today.
    for (int back = 0; back < 45; ++back)
        rating(cat, at(May20.addDays(10 - back), 20));
    // The days run from the 30th back through 45 days. The expected 45 shows the streak is not
    // capped at the Days entries the chart keeps.
    EXPECT_EQ(figures(at(May20.addDays(10), 21)).streak, 45);
}

TEST_F(FiguresTest, StagesFollowStateAndTheTwentyOneDayInterval)
{
    // The interval is due minus last_review, so the first card has 21 days less a millisecond and
    // the second exactly 21 days.
    const qint64 last = at(May20, 12) - 30 * Day;
    card("cat", 0, 2, last + 21 * Day - 1, last);  // young: just under 21 days
    card("cat", 1, 2, last + 21 * Day, last);      // mature: 21 days
    card("dog", 0, 1);
    card("dog", 1, 3);
    card("bird", 0, 0);
    card("gone", 0, 2, last + 40 * Day, last);     // a word the content no longer has
    addToList("Favourites", "dog");
    addToList("Class words", "cat");
    addToList("Class words", "red");
    addToList("Another", "gone");

    const Figures stages = figures(at(May20, 12));
    // Stages are new, learning, young and mature. New is 8: the seven slots without a card plus
    // bird's state-0 card. Learning is 2: dog's state-1 and state-3 cards. The card for gone is
    // not counted here.
    EXPECT_EQ(stages.allStages, (Stages{8, 2, 1, 1}));
    EXPECT_EQ(stages.stagesPerCategory[0].stages, (Stages{2, 2, 1, 1}));  // Animals
    EXPECT_EQ(stages.stagesPerCategory[1].stages, (Stages{4, 0, 1, 1}));  // Food holds cat too
    EXPECT_EQ(stages.stagesPerCategory[2].stages, (Stages{2, 0, 0, 0}));  // Colours
    // Favourites comes first and the other lists follow in name order. The Another list still
    // counts gone: its state-2 card is mature with a 40-day interval, and its missing second
    // direction counts as new.
    ASSERT_EQ(stages.stagesPerList.size(), 3);
    EXPECT_EQ(stages.stagesPerList[0].name, "Favourites");
    EXPECT_EQ(stages.stagesPerList[0].stages, (Stages{0, 2, 0, 0}));
    EXPECT_EQ(stages.stagesPerList[1].name, "Another");
    EXPECT_EQ(stages.stagesPerList[1].stages, (Stages{1, 0, 0, 1}));
    EXPECT_EQ(stages.stagesPerList[2].name, "Class words");
    EXPECT_EQ(stages.stagesPerList[2].stages, (Stages{2, 0, 1, 1}));
}

TEST_F(FiguresTest, RetentionCountsRatingsOfReviewCardsOnly)
{
    const qint64 now = at(May20, 12);
    const qint64 cat = card("cat", 0, 2);
    const qint64 dog = card("dog", 1, 2);
    const qint64 red = card("red", 0, 1);
    rating(cat, now - Day, 1);          // wrong
    rating(cat, now - 2 * Day, 2);      // Hard is right
    rating(dog, now - 3 * Day, 4);
    rating(cat, now - 40 * Day, 3);     // before the last 30 days
    rating(red, now - Day, 3, 1);       // a learning card: no retention
    rating(red, now - Day, 1, 0);

    const Figures retention = figures(now);
    // Only ratings within the last 30 days and with prior state 2 count. Rating 1 is wrong and any
    // higher rating is right, so cat's two ratings and dog's one give 2 right out of 3.
    EXPECT_EQ(retention.retentionLastDays.right, 2);
    EXPECT_EQ(retention.retentionLastDays.asked, 3);
    // Food only holds cat, which was rated 1 and then 2, so it has 1 right out of 2. Red's ratings
    // all had prior state 0 or 1, so Colours has no entry.
    ASSERT_EQ(retention.retentionPerCategory.size(), 2);  // Colours has none
    EXPECT_EQ(retention.retentionPerCategory[0].name, "Animals");
    EXPECT_EQ(retention.retentionPerCategory[0].retention.right, 2);
    EXPECT_EQ(retention.retentionPerCategory[0].retention.asked, 3);
    EXPECT_EQ(retention.retentionPerCategory[1].name, "Food");
    EXPECT_DOUBLE_EQ(retention.retentionPerCategory[1].retention.share(), 1.0 / 2);
    // Every rating counts towards the day's bars, right or wrong.
    EXPECT_EQ(retention.ratingsPerDay[Days - 2].right, 1);
    EXPECT_EQ(retention.ratingsPerDay[Days - 2].wrong, 2);
}

TEST_F(FiguresTest, ForecastPutsOverdueCardsTodayAndLeavesOutWhatIsNotDue)
{
    const qint64 now = at(May20, 12);
    card("cat", 0, 2, now - 5 * Day);                      // overdue: today
    card("cat", 1, 1, at(May20.addDays(1), 3));           // before 4 a.m.: still today
    card("dog", 0, 2, at(May20.addDays(1), 4));           // tomorrow
    card("dog", 1, 2, at(May20.addDays(29), 23));         // the last day shown
    card("bird", 0, 2, at(May20.addDays(30), 5));         // past the forecast
    card("bird", 1, 2, now, 0, true);                     // suspended
    card("milk", 0, 0, now);                              // new
    card("gone", 0, 2, now);                              // not in the content

    const Figures forecast = figures(now);
    // Day 0 holds the card overdue by five days and the card due at 3:00 on the 21st. Day 1 holds
    // the card due at 4:00. The last entry, Days - 1, is the 29th day ahead.
    EXPECT_EQ(forecast.forecast[0].cards, 2);
    EXPECT_EQ(forecast.forecast[1].cards, 1);
    EXPECT_EQ(forecast.forecast[Days - 1].cards, 1);
    int total = 0;
    for (const DueDay& day : forecast.forecast)
        total += day.cards;
    // New, suspended and off-content cards are left out, as is the card due 30 days ahead. That
    // leaves 4 cards.
    EXPECT_EQ(total, 4);
}

TEST_F(FiguresTest, EveryFinishedTestIsKeptByCategory)
{
    const qint64 now = at(May20, 12);
    // Each result is a category, a percentage, a "right / questions" text and the seconds taken.
    // The read splits the text into rightAnswers and questions.
    m_store.recordTestResult({"ANIMALS", 70.0, "7 / 10", 41.5}, now - Day);
    m_store.recordTestResult({"COLOURS", 100.0, "4 / 4", 12.0}, now - 2 * Day);
    m_store.recordTestResult({"ANIMALS", 90.0, "9 / 10", 38.25}, now);

    const Figures tests = figures(now);
    ASSERT_EQ(tests.tests.size(), 2);
    EXPECT_EQ(tests.tests[0].category, "ANIMALS");
    ASSERT_EQ(tests.tests[0].results.size(), 2);
    // Index 1 is the later of the two ANIMALS results, so each category's list ends with its
    // newest result.
    const TestPoint& latest = tests.tests[0].results[1];
    EXPECT_EQ(latest.finishedAt, now);
    EXPECT_EQ(latest.rightAnswers, 9);
    EXPECT_EQ(latest.questions, 10);
    EXPECT_DOUBLE_EQ(latest.percentage, 90.0);
    EXPECT_DOUBLE_EQ(latest.seconds, 38.25);
    EXPECT_EQ(tests.tests[1].results.size(), 1);
}
