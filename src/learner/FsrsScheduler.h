#pragma once
// Schedules a card after a rating: FSRS-6 memory (FsrsFormulas) plus the
// short-term steps of new and lapsed cards. Learning steps are 1 and 10
// minutes, the relearning step 10 minutes; a card that leaves its steps
// gets a whole-day interval from its stability and the desired retention,
// optionally fuzzed so that cards learnt together spread out.
//
// Elapsed days are counted between the UTC calendar dates of the last
// review and this one. A review time before the last one (the clock went
// back) counts as zero days, and the due time is always after the review.

#include "learner/CardSchedule.h"
#include "learner/FsrsFormulas.h"

#include <QList>

enum class IntervalFuzz { Off, On };

class FsrsScheduler {
public:
    static constexpr double DefaultRetention = 0.90;
    static constexpr double LowestRetention = 0.80;
    static constexpr double HighestRetention = 0.97;

    // `desiredRetention` is clamped to LowestRetention..HighestRetention.
    explicit FsrsScheduler(double desiredRetention = DefaultRetention, IntervalFuzz fuzz = IntervalFuzz::On);

    double desiredRetention() const { return m_retention; }

    // The card after `rating` at `now`. `fuzzSeed` picks the fuzzed
    // interval; the same seed gives the same interval.
    CardSchedule next(const CardSchedule& card, qint64 now, Rating rating, quint64 fuzzSeed = 0) const;

    static int elapsedDays(qint64 lastReview, qint64 now);

    static constexpr qint64 MillisecondsPerMinute = 60'000;
    static constexpr qint64 MillisecondsPerDay = 86'400'000;

private:
    void applySteps(CardSchedule& next, const CardSchedule& card, Rating rating, qint64 now, int elapsed,
                    quint64 fuzzSeed) const;
    int reviewInterval(double stability, int elapsed, quint64 fuzzSeed) const;
    void scheduleReview(CardSchedule& next, qint64 now, int days) const;

    FsrsFormulas m_formulas;
    double m_retention;
    IntervalFuzz m_fuzz;
};
