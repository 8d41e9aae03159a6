// The day's queue: its order, the daily limits, the 4 a.m. day, what it
// leaves out, and when the next review is when nothing is due.

#include "learner/ReviewContent.h"
#include "learner/ReviewDay.h"
#include "learner/ReviewIntervalText.h"
#include "learner/ReviewQueue.h"

#include "QtPrinters.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr qint64 Minute = 60'000;
constexpr qint64 Day = 86'400'000;

using Kind = QueueEntry::Kind;

class QueueTest : public ::testing::Test {
protected:
    QueueTest()
        : m_store(m_dir.path(), IntervalFuzz::Off)
        , m_content({{"cat", "Animals"}, {"dog", "Animals"}, {"bird", "Animals"},
                     {"bread", "Food"}, {"milk", "Food"}, {"cat", "Food"}, {"red", "Colours"}})
    {
    }

    // Noon of a fixed day, local time, so that the 4 a.m. turn is far away.
    qint64 noon() const { return QDateTime(QDate(2026, 5, 20), QTime(12, 0)).toMSecsSinceEpoch(); }

    void choose(QStringList categories, int newPerDay = 10, int reviewsPerDay = 200)
    {
        m_store.saveSettings({0.9, newPerDay, reviewsPerDay, categories, {}});
    }

    // A card in the Review state, due `overdue` days before noon (or after, when negative).
    void reviewCard(const QString& word, Direction direction, int overdue)
    {
        // A first Easy gives an 8-day interval.
        m_store.rate(word, direction, Rating::Easy, noon() - (8 + overdue) * Day);
    }

    QList<std::tuple<QString, Direction, Kind>> entries(const ReviewQueue& queue) const
    {
        QList<std::tuple<QString, Direction, Kind>> list;
        for (const QueueEntry& entry : queue.entries)
            list.append({entry.word, entry.direction, entry.kind});
        return list;
    }

    static QStringList ofKind(const ReviewQueue& queue, Kind kind)
    {
        QStringList words;
        for (const QueueEntry& entry : queue.entries) {
            if (entry.kind == kind)
                words.append(entry.word);
        }
        return words;
    }

    QTemporaryDir m_dir;
    LearnerStore m_store;
    ReviewContent m_content;
};

constexpr Direction S = Direction::SignToWord;
constexpr Direction W = Direction::WordToSign;

} // namespace

TEST_F(QueueTest, LearningThenMostOverdueReviewsThenNewWordsInTreeOrder)
{
    choose({"Food", "Animals"}, 2);
    m_store.rate("cat", S, Rating::Again, noon() - 2 * Minute);      // step due a minute ago
    m_store.rate("dog", W, Rating::Good, noon() - 2 * Minute);       // step due in 8 minutes
    reviewCard("bird", S, 2);
    reviewCard("dog", S, 12);
    reviewCard("red", W, 0);                                          // due today, later on
    reviewCard("milk", W, -1);                                        // due tomorrow
    reviewCard("gone from the content", S, 30);
    m_store.setSuspended("bread", S, true);

    const QList<std::tuple<QString, Direction, Kind>> expected = {
        {"cat", S, Kind::Learning},
        {"dog", S, Kind::Review},
        {"bird", S, Kind::Review},
        {"red", W, Kind::Review},
        {"milk", S, Kind::New},  // cat, dog and bird have cards, bread is suspended
        {"cat", W, Kind::New},  // dog, new this morning, took one of the two
    };
    const ReviewQueue queue = buildReviewQueue(m_store, m_content, noon());
    EXPECT_EQ(entries(queue), expected);
    EXPECT_EQ(queue.count(S), 4);
    EXPECT_EQ(queue.count(W, Kind::New), 1);
    EXPECT_EQ(queue.next(W)->word, QStringLiteral("red"));
    EXPECT_FALSE(queue.nextReview);
    EXPECT_TRUE(m_store.card("gone from the content", S)) << "kept for a content that has the word again";
}

TEST_F(QueueTest, DailyLimitsCountTodaysReviewSessionOnly)
{
    choose({"Animals", "Food"}, 2, 3);
    for (const char* word : {"cat", "dog", "bird", "bread"})
        reviewCard(word, W, 1);
    const qint64 morning = ReviewDay::start(noon()) + Minute;
    // Today: one review and one new sign-to-word card in a session, and Test
    // answers, which use neither allowance.
    m_store.rate("milk", W, Rating::Good, morning - 2 * Day);
    m_store.rate("milk", W, Rating::Good, morning - 2 * Day + 10 * Minute);
    m_store.rate("milk", W, Rating::Good, morning);
    m_store.rate("red", S, Rating::Good, morning);
    m_store.recordTestAnswer("dog", true, morning);
    m_store.recordTestAnswer("cat", false, morning);
    // Yesterday evening, past midnight: still yesterday.
    m_store.rate("bread", S, Rating::Good, ReviewDay::start(noon()) - Minute);

    const ReviewQueue queue = buildReviewQueue(m_store, m_content, noon());
    EXPECT_EQ(queue.count(W, Kind::Review), 2);  // 3 a day, one done
    EXPECT_EQ(ofKind(queue, Kind::Review), QStringList({"cat", "dog"}));
    EXPECT_EQ(ofKind(queue, Kind::New), QStringList({"bird"}));  // 2 a day, red was one
    // Every card rated this morning or last night is in its learning steps, earliest first.
    EXPECT_EQ(ofKind(queue, Kind::Learning), QStringList({"cat", "bread", "red", "dog"}));
    EXPECT_EQ(queue.count(W, Kind::New), 0);  // every word has a card that way
}

TEST_F(QueueTest, NothingDueNamesTheNextReview)
{
    choose({});
    EXPECT_FALSE(buildReviewQueue(m_store, m_content, noon()).nextReview) << "nothing to learn at all";

    m_store.rate("cat", S, Rating::Good, noon() - Minute);
    reviewCard("dog", S, -3);
    EXPECT_EQ(buildReviewQueue(m_store, m_content, noon()).nextReview, noon() + 9 * Minute);

    m_store.rate("cat", S, Rating::Good, noon());  // leaves its steps: due in days
    const qint64 dogDue = m_store.card("dog", S)->schedule.due;
    const ReviewQueue queue = buildReviewQueue(m_store, m_content, noon());
    EXPECT_TRUE(queue.entries.isEmpty());
    EXPECT_EQ(queue.nextReview, std::min(ReviewDay::start(dogDue), ReviewDay::start(m_store.card("cat", S)->schedule.due)));

    // New words held back by today's allowance: tomorrow at the turn of the day.
    choose({"Colours"}, 1);
    m_store.rate("red", S, Rating::Easy, noon());
    m_store.rate("red", W, Rating::Easy, noon());
    choose({"Colours", "Food"}, 1);
    EXPECT_EQ(buildReviewQueue(m_store, m_content, noon()).nextReview, ReviewDay::end(noon()));
}

TEST(ReviewDay, TurnsAtFourInTheMorningLocalTime)
{
    const QDate today(2026, 3, 10);
    struct Case {
        QTime time;
        QDate day;
    };
    const Case cases[] = {
        {QTime(0, 0), today.addDays(-1)},
        {QTime(3, 59, 59), today.addDays(-1)},
        {QTime(4, 0), today},
        {QTime(12, 0), today},
        {QTime(23, 59, 59), today},
    };
    for (const Case& c : cases) {
        const qint64 now = QDateTime(today, c.time).toMSecsSinceEpoch();
        EXPECT_EQ(ReviewDay::start(now), QDateTime(c.day, QTime(4, 0)).toMSecsSinceEpoch()) << c.time.toString().toStdString();
        EXPECT_EQ(ReviewDay::end(now), QDateTime(c.day.addDays(1), QTime(4, 0)).toMSecsSinceEpoch());
    }
}

TEST(ReviewIntervalText, ShortTextsForTheRatingButtons)
{
    constexpr qint64 M = 60'000;
    const std::pair<qint64, const char*> cases[] = {
        {0, "1 min"},       {M, "1 min"},         {10 * M, "10 min"}, {90 * M, "2 h"},
        {3 * Day, "3 d"},   {99 * Day, "99 d"},   {120 * Day, "4 mo"}, {548 * Day, "1.5 y"},
        {-5 * M, "1 min"},
    };
    for (const auto& [ms, text] : cases)
        EXPECT_EQ(reviewIntervalText(ms), QString::fromLatin1(text)) << ms;
}

TEST(ReviewContent, WordsOfChosenCategoriesInTreeOrderOnce)
{
    QList<RangeRecord> ranges = {{1, 4, "ALL CATEGORIES"}, {3, 4, "Food"}, {1, 2, "Animals"}};
    QList<WordRecord> words = {{1, {}, {}, "cat"}, {2, {}, {}, "dog"}, {3, {}, {}, "bread"}, {4, {}, {}, "cat"}};
    const ReviewContent content = ReviewContent::fromTestTables(ranges, words);
    EXPECT_EQ(content.categories(), QStringList({"Food", "Animals"}));
    EXPECT_EQ(content.wordsIn({"Animals", "Food"}), QStringList({"bread", "cat", "dog"}));
    EXPECT_EQ(content.wordsIn({"Animals"}), QStringList({"cat", "dog"}));
    EXPECT_TRUE(content.has("bread"));
    EXPECT_FALSE(content.has("milk"));
}

TEST_F(QueueTest, WordListsGiveNewCardsAfterTheCategoriesAndAListReviewTakesEveryWord)
{
    choose({"Food"}, 10);
    m_store.rate("red", S, Rating::Easy, noon() - Minute);  // not due for days
    const QStringList list = {"red", "milk", "not in the content", "dog"};
    EXPECT_EQ(ofKind(buildReviewQueue(m_store, m_content, noon(), list), Kind::New),
              QStringList({"bread", "milk", "cat", "dog", "bread", "milk", "cat", "red", "dog"}));

    const ReviewQueue review = buildListQueue(m_content, list, {{"milk", int(W)}});
    EXPECT_EQ(entries(review), (QList<std::tuple<QString, Direction, Kind>>{{"red", S, Kind::Review},
                                                                           {"milk", S, Kind::Review},
                                                                           {"dog", S, Kind::Review},
                                                                           {"red", W, Kind::Review},
                                                                           {"dog", W, Kind::Review}}));
}
