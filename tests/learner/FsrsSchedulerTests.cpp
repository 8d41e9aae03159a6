// What the reference table does not cover: the clock going back, fuzz and
// the range of the desired retention.

#include "learner/FsrsScheduler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Taken from the scheduler, so the tests and elapsedDays use the same length of day.
constexpr qint64 Day = FsrsScheduler::MillisecondsPerDay;
// A fixed start time in milliseconds makes every result repeatable.
constexpr qint64 Start = 1'780'000'000'000;

// Runs a new CardSchedule through the ratings in order, each starting from the card the last one
// returned, to reach a learning, review or relearning card.
CardSchedule afterRatings(const FsrsScheduler& scheduler, std::initializer_list<std::pair<qint64, Rating>> reviews)
{
    CardSchedule card;
    for (const auto& [time, rating] : reviews)
        card = scheduler.next(card, time, rating);
    return card;
}

} // namespace

TEST(FsrsScheduler, ClockGoingBackNeverGivesANegativeInterval)
{
    // With fuzz off, due times depend only on the card, the time and the rating.
    const FsrsScheduler scheduler(0.9, IntervalFuzz::Off);
    struct Case {
        const char* name;
        CardSchedule card;
    };
    const Case cases[] = {
        {"learning", afterRatings(scheduler, {{Start, Rating::Good}})},
        {"review", afterRatings(scheduler, {{Start, Rating::Easy}, {Start + 9 * Day, Rating::Good}})},
        {"relearning",
         afterRatings(scheduler, {{Start, Rating::Easy}, {Start + 9 * Day, Rating::Good}, {Start + 40 * Day, Rating::Again}})},
    };
    for (const Case& c : cases) {
        // Steps back from one millisecond up to 400 days before the card's last review.
        for (qint64 back : {qint64(1), 60'000 * qint64(5), 3 * Day, 400 * Day}) {
            for (Rating rating : {Rating::Again, Rating::Hard, Rating::Good, Rating::Easy}) {
                // now lies before lastReview, the case the scheduler must not turn into a negative
                // elapsed time.
                const qint64 now = c.card.lastReview - back;
                const CardSchedule next = scheduler.next(c.card, now, rating);
                SCOPED_TRACE(testing::Message() << c.name << ", " << back << " ms back, rating " << int(rating));
                EXPECT_GT(next.due, now);
                EXPECT_TRUE(std::isfinite(next.stability) && next.stability > 0);
                EXPECT_GE(next.difficulty, 1.0);
                EXPECT_LE(next.difficulty, 10.0);
                // lastReview follows the given time even when it is earlier than the previous
                // review.
                EXPECT_EQ(next.lastReview, now);
            }
        }
    }
    // From a later time to an earlier one, elapsedDays gives 0, not -5.
    EXPECT_EQ(FsrsScheduler::elapsedDays(Start, Start - 5 * Day), 0);
}

TEST(FsrsScheduler, ElapsedDaysCountUtcCalendarDays)
{
    const qint64 midnight = 1'780'012'800'000;  // 2026-05-29 00:00 UTC
    // One millisecond across midnight counts as a day, while almost a whole day within one date
    // counts as none.
    EXPECT_EQ(FsrsScheduler::elapsedDays(midnight - 1, midnight), 1);
    EXPECT_EQ(FsrsScheduler::elapsedDays(midnight, midnight + Day - 1), 0);
    EXPECT_EQ(FsrsScheduler::elapsedDays(midnight - 1, midnight + Day), 2);
    // A card never reviewed counts no elapsed days.
    EXPECT_EQ(FsrsScheduler::elapsedDays(NeverReviewed, midnight), 0);
}

TEST(FsrsScheduler, FuzzMovesLongIntervalsALittleAndKeepsTheAnswersInOrder)
{
    const FsrsScheduler exact(0.9, IntervalFuzz::Off);
    const FsrsScheduler fuzzed(0.9, IntervalFuzz::On);
    const CardSchedule card = afterRatings(exact, {{Start, Rating::Easy}, {Start + 8 * Day, Rating::Good}});
    const qint64 now = Start + 40 * Day;
    bool moved = false;
    // For each of seeds 1 to 39, the rating loop checks three things. The fuzzed interval stays a
    // whole number of days, it lies within a tenth plus two days of the exact one, and it grows
    // from Hard to Easy.
    for (quint64 seed = 1; seed < 40; ++seed) {
        qint64 previous = 0;
        for (Rating rating : {Rating::Hard, Rating::Good, Rating::Easy}) {
            const qint64 plain = exact.next(card, now, rating).due - now;
            const qint64 spread = fuzzed.next(card, now, rating, seed).due - now;
            EXPECT_EQ(spread % Day, 0);
            EXPECT_LE(std::abs(spread - plain), plain / 10 + 2 * Day) << "rating " << int(rating);
            EXPECT_GT(spread, previous);
            previous = spread;
            moved = moved || spread != plain;
        }
        // The same seed gives an equal card, so fuzz is repeatable for a given seed.
        EXPECT_EQ(fuzzed.next(card, now, Rating::Good, seed), fuzzed.next(card, now, Rating::Good, seed));
    }
    // At least one seed must actually move an interval, or fuzz could pass while doing nothing.
    EXPECT_TRUE(moved);
    // Short steps are never fuzzed.
    EXPECT_EQ(fuzzed.next(CardSchedule{}, now, Rating::Good, 7).due, now + 10 * 60'000);
}

TEST(FsrsScheduler, DesiredRetentionStaysInItsRangeAndShortensIntervalsAsItRises)
{
    // Retention outside the range is clamped: 0.5 rises to 0.80 and 1.0 falls to 0.97.
    EXPECT_EQ(FsrsScheduler(0.5).desiredRetention(), 0.80);
    EXPECT_EQ(FsrsScheduler(1.0).desiredRetention(), 0.97);
    const CardSchedule card = afterRatings(FsrsScheduler(0.9, IntervalFuzz::Off), {{Start, Rating::Easy}});
    qint64 previous = std::numeric_limits<qint64>::max();
    // Each higher retention must give an earlier due time for the same card and rating.
    for (double retention : {0.80, 0.85, 0.90, 0.95, 0.97}) {
        const qint64 due = FsrsScheduler(retention, IntervalFuzz::Off).next(card, Start + 8 * Day, Rating::Good).due;
        EXPECT_LT(due, previous) << retention;
        previous = due;
    }
}
