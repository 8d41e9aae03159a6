/*
 * Computes the progress figures from the learner store in one read transaction. read() runs the
 * steps in order. readRatings fills ratings and retention per day and returns retention per card.
 * readStreak counts consecutive days with ratings. readCards classifies each card, builds the due
 * forecast and maps per-card retention to words. readStages totals the stages per category,
 * overall and per list, and readTests groups test results by category. Days are bounded by
 * startOf, which begins each day at ReviewDay::TurnHour.
 */
#include "learner/ProgressFigures.h"

#include "learner/FsrsScheduler.h"
#include "learner/LearnerStore.h"
#include "learner/ReviewContent.h"
#include "learner/ReviewDay.h"
#include "learner/SqliteDatabase.h"

#include <QDateTime>
#include <QHash>
#include <QSet>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <vector>

namespace ProgressFigures {

namespace {

// These values match the numbers the card query in readCards computes, so its column converts
// straight to a Stage.
enum Stage { NewStage = 0, LearningStage = 1, YoungStage = 2, MatureStage = 3 };

// The two cards of a word, by direction.
using WordStages = std::array<Stage, 2>;

qint64 startOf(QDate day)
{
    // The time is taken as local time on this machine, so day bounds follow its clock.
    return QDateTime(day, QTime(ReviewDay::TurnHour, 0)).toMSecsSinceEpoch();
}

// The starts of `count` days from `first` on, and the end of the last one.
std::vector<qint64> dayBounds(QDate first, int count)
{
    // Holds count + 1 values: for count 3 from day D, the starts of D, D+1, D+2 and D+3.
    std::vector<qint64> bounds;
    bounds.reserve(count + 1);
    for (int i = 0; i <= count; ++i)
        bounds.push_back(startOf(first.addDays(i)));
    return bounds;
}

// Which of the days `bounds` delimits holds `time`; -1 before the first.
int dayIndex(const std::vector<qint64>& bounds, qint64 time)
{
    // upper_bound finds the first start after time, and one less is the day holding it. With
    // bounds [a, b, c], a time between a and b gives 0, exactly b gives 1, a time before a gives
    // -1, and c or later gives 2, one past the last day.
    return int(std::upper_bound(bounds.begin(), bounds.end(), time) - bounds.begin()) - 1;
}

void add(Stages& stages, Stage stage)
{
    switch (stage) {
    case NewStage: ++stages.newCards; break;
    case LearningStage: ++stages.learning; break;
    case YoungStage: ++stages.young; break;
    case MatureStage: ++stages.mature; break;
    }
}

void add(Stages& stages, const WordStages* word)
{
    // A word with no card row has both of its cards new, hence two.
    if (!word) {
        stages.newCards += 2;
        return;
    }
    add(stages, (*word)[0]);
    add(stages, (*word)[1]);
}

void add(Retention& total, const Retention& more)
{
    total.right += more.right;
    total.asked += more.asked;
}

// The ratings of the last days, per day; and per card, those of cards in
// review, for the retention.
QHash<qint64, Retention> readRatings(SqliteDatabase& db, QDate today, Figures& figures)
{
    // The window ends with today and spans Days days, oldest first.
    const QDate first = today.addDays(-(Days - 1));
    const std::vector<qint64> bounds = dayBounds(first, Days);
    for (int i = 0; i < Days; ++i)
        figures.ratingsPerDay.append({first.addDays(i)});

    SqliteStatement rows(db, R"sql(
        SELECT reviewed_at, rating, prior_state, card_id FROM review_log WHERE reviewed_at >= ? AND reviewed_at < ?)sql");
    rows.bind(1, bounds.front()).bind(2, bounds.back());
    QHash<qint64, Retention> perCard;
    while (rows.step()) {
        const int index = dayIndex(bounds, rows.integer(0));
        if (index < 0 || index >= Days)
            continue;
        // Hard, Good and Easy count as right, and Again as wrong.
        const bool right = rows.integer(1) >= int(Rating::Hard);
        ++(right ? figures.ratingsPerDay[index].right : figures.ratingsPerDay[index].wrong);
        // Only ratings of cards that were in the Review state feed retention, so learning steps do
        // not count against it.
        if (rows.integer(2) == int(CardState::Review)) {
            add(figures.retentionLastDays, {right ? 1 : 0, 1});
            add(perCard[rows.integer(3)], {right ? 1 : 0, 1});
        }
    }
    // The last day of the list is today.
    figures.ratingsToday = figures.ratingsPerDay.last().total();
    return perCard;
}

// Counted back from today, or from yesterday while today has none yet;
// past the days already counted, one indexed look-up a day.
int readStreak(SqliteDatabase& db, const Figures& figures)
{
    int index = int(figures.ratingsPerDay.size()) - 1;
    // A today that has no ratings yet does not break the streak, so counting starts at yesterday.
    if (figures.ratingsPerDay[index].total() == 0)
        --index;
    int streak = 0;
    for (; index >= 0 && figures.ratingsPerDay[index].total() > 0; --index)
        ++streak;
    // Stopping inside the window means a day without ratings was found, so the streak is complete.
    if (index >= 0)
        return streak;

    // Reached only when every day in the window had ratings. The log is then asked about each
    // earlier day, stopping at the first with none, and the statement is reset and rebound on
    // every pass.
    SqliteStatement any(db, "SELECT EXISTS (SELECT 1 FROM review_log WHERE reviewed_at >= ? AND reviewed_at < ?)");
    for (QDate day = figures.ratingsPerDay.first().day.addDays(-1);; day = day.addDays(-1)) {
        any.reset();
        any.bind(1, startOf(day)).bind(2, startOf(day.addDays(1)));
        if (!any.step() || any.integer(0) == 0)
            return streak;
        ++streak;
    }
}

struct CardFacts {
    QHash<QString, WordStages> stages;       // words with at least one card
    QHash<QString, Retention> retention;     // words with ratings in review
};

// One pass over the cards gives their stages and the forecast.
CardFacts readCards(SqliteDatabase& db, const ReviewContent& content, QDate today,
                    const QHash<qint64, Retention>& retentionPerCard, Figures& figures)
{
    // The forecast starts today; the last bound is the end of the window and limits which cards
    // the query marks as due.
    const std::vector<qint64> bounds = dayBounds(today, Days);
    for (int i = 0; i < Days; ++i)
        figures.forecast.append({today.addDays(i)});

    CardFacts facts;
    QHash<qint64, QString> wordOfCard;
    wordOfCard.reserve(retentionPerCard.size());
    // Review cards whose interval from last review to due is under MatureDays days are young (2),
    // and the rest are mature (3). A missing last_review gives an interval of 0, so young. The
    // last column marks unsuspended, non-new cards due before the window ends.
    SqliteStatement cards(db, R"sql(
        SELECT id, word, direction,
               CASE WHEN state IN (1, 3) THEN 1
                    WHEN state = 2 THEN (CASE WHEN due - COALESCE(last_review, due) < ? THEN 2 ELSE 3 END)
                    ELSE 0 END,
               due, suspended = 0 AND state <> 0 AND due < ?
        FROM cards)sql");
    cards.bind(1, qint64(MatureDays) * FsrsScheduler::MillisecondsPerDay).bind(2, bounds.back());
    while (cards.step()) {
        const QString word = cards.text(1);
        auto place = facts.stages.find(word);
        if (place == facts.stages.end())
            place = facts.stages.insert(word, {NewStage, NewStage});
        (*place)[cards.integer(2) == 0 ? 0 : 1] = Stage(cards.integer(3));
        if (retentionPerCard.contains(cards.integer(0)))
            wordOfCard.insert(cards.integer(0), word);
        // Overdue cards count for today.
        if (cards.integer(5) != 0 && content.has(word))
            ++figures.forecast[std::max(dayIndex(bounds, cards.integer(4)), 0)].cards;
    }

    // Ratings of card ids with no row in cards have no word and are dropped.
    for (auto card = retentionPerCard.constBegin(); card != retentionPerCard.constEnd(); ++card) {
        const auto word = wordOfCard.constFind(card.key());
        if (word != wordOfCard.constEnd())
            add(facts.retention[*word], *card);
    }
    return facts;
}

void readStages(SqliteDatabase& db, const ReviewContent& content, const CardFacts& facts, Figures& figures)
{
    const auto stagesOf = [&facts](const QString& word) -> const WordStages* {
        const auto found = facts.stages.constFind(word);
        return found == facts.stages.constEnd() ? nullptr : &*found;
    };

    QHash<QString, int> categoryIndex;
    for (const QString& category : content.categories()) {
        categoryIndex.insert(category, int(figures.stagesPerCategory.size()));
        figures.stagesPerCategory.append({category, {}});
        figures.retentionPerCategory.append({category, {}});
    }
    QSet<QString> counted;
    counted.reserve(content.wordCount());
    for (const ContentWord& entry : content.words()) {
        const WordStages* stages = stagesOf(entry.word);
        const int index = categoryIndex.value(entry.category);
        add(figures.stagesPerCategory[index].stages, stages);
        const auto retention = facts.retention.constFind(entry.word);
        if (retention != facts.retention.constEnd())
            add(figures.retentionPerCategory[index].retention, *retention);
        // A word listed in several categories counts in each of them but only once in the overall
        // totals.
        if (!counted.contains(entry.word)) {
            counted.insert(entry.word);
            add(figures.allStages, stages);
        }
    }
    // Categories whose words had no review ratings are removed.
    figures.retentionPerCategory.removeIf([](const NamedRetention& entry) { return entry.retention.asked == 0; });

    // Rows arrive grouped by list, and a new list id starts a new entry. The LEFT JOIN gives a
    // list with no words one row with a NULL word, so it still appears, with empty totals.
    SqliteStatement lists(db, R"sql(
        SELECT lists.id, lists.name, list_words.word FROM lists LEFT JOIN list_words ON list_words.list_id = lists.id
        ORDER BY lists.built_in DESC, lists.name_key, lists.id)sql");
    qint64 listId = -1;
    while (lists.step()) {
        if (lists.integer(0) != listId) {
            listId = lists.integer(0);
            figures.stagesPerList.append({lists.text(1), {}});
        }
        if (!lists.isNull(2))
            add(figures.stagesPerList.last().stages, stagesOf(lists.text(2)));
    }
}

void readTests(SqliteDatabase& db, Figures& figures)
{
    SqliteStatement rows(db, R"sql(
        SELECT category, finished_at, right_answers, questions, percentage, seconds FROM test_results
        ORDER BY category, finished_at, id)sql");
    while (rows.step()) {
        const QString category = rows.text(0);
        // Rows are ordered by category, so a change of category starts a new group, and within a
        // group results run oldest first.
        if (figures.tests.isEmpty() || figures.tests.last().category != category)
            figures.tests.append({category, {}});
        figures.tests.last().results.append(
            {rows.integer(1), int(rows.integer(2)), int(rows.integer(3)), rows.real(4), rows.real(5)});
    }
}

} // namespace

bool Figures::hasRatings() const
{
    return std::any_of(ratingsPerDay.begin(), ratingsPerDay.end(), [](const DayRatings& day) { return day.total() > 0; });
}

bool Figures::hasForecast() const
{
    return std::any_of(forecast.begin(), forecast.end(), [](const DueDay& day) { return day.cards > 0; });
}

QDate dayOf(qint64 time)
{
    // The date on which the review day holding `time` starts.
    return QDateTime::fromMSecsSinceEpoch(ReviewDay::start(time)).date();
}

Figures read(LearnerStore& store, const ReviewContent& content, qint64 now)
{
    // database() also drops the store's kept word sets, since it hands out the raw connection.
    SqliteDatabase& db = store.database();
    // One read transaction: the figures agree with each other even while
    // another run of the program writes.
    db.execute("BEGIN");
    Figures figures;
    try {
        const QDate today = dayOf(now);
        const QHash<qint64, Retention> retentionPerCard = readRatings(db, today, figures);
        figures.streak = readStreak(db, figures);
        const CardFacts facts = readCards(db, content, today, retentionPerCard, figures);
        readStages(db, content, facts, figures);
        readTests(db, figures);
    } catch (...) {
        // The read's own error is the one to report.
        sqlite3_exec(db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // The transaction only read, so the commit just ends it.
    db.execute("COMMIT");
    return figures;
}

} // namespace ProgressFigures
