/*
 * Turns a card and a rating into its next CardSchedule. FsrsFormulas updates stability and
 * difficulty, and stepAfter decides whether the card stays on minute steps. When the card leaves
 * its steps, reviewInterval gives the day interval, fuzzed within the range fuzzRange allows.
 * Review cards answered Hard, Good or Easy skip the steps and get intervals kept in order. The
 * result depends only on the arguments, fuzzSeed included.
 */
#include "learner/FsrsScheduler.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QList<int> LearningStepMinutes = {1, 10};
const QList<int> RelearningStepMinutes = {10};

struct Step {
    int minutes;
    int nextStep;
};

// The short-term step a rating leads to, or none when the card leaves its
// steps for a whole-day interval.
std::optional<Step> stepAfter(CardState state, int step, Rating rating)
{
    // A Review card reaches steps only through a lapse, so it uses the relearning steps.
    const bool relearning = state == CardState::Review || state == CardState::Relearning;
    const QList<int>& steps = relearning ? RelearningStepMinutes : LearningStepMinutes;
    // A Learning or Relearning card past its last step leaves the steps at once.
    if (steps.isEmpty() || (state != CardState::Review && step >= steps.size()))
        return std::nullopt;
    if (state == CardState::Review)
        return rating == Rating::Again ? std::optional<Step>(Step{steps.first(), 0}) : std::nullopt;
    switch (rating) {
    case Rating::Again:
        return Step{steps.first(), 0};
    case Rating::Hard: {
        // Between the first two steps; with one step, half as long again.
        const double minutes = steps.size() == 1 ? steps.first() * 1.5 : (steps[0] + steps[1]) / 2.0;
        // With steps 1 and 10 this is 5.5, rounded to 6 minutes; with the single step 10 it is 15.
        // The step index stays as it is.
        return Step{int(std::round(minutes)), step};
    }
    case Rating::Good:
        // Example: a Learning card at step 0 answered Good waits 10 minutes at step 1; another
        // Good makes it leave the steps.
        if (step + 1 < steps.size())
            return Step{steps[step + 1], step + 1};
        return std::nullopt;
    case Rating::Easy:
        return std::nullopt;
    }
    return std::nullopt;
}

// The range an interval of `days` may be moved within.
std::pair<int, int> fuzzRange(double days, int elapsed)
{
    struct Band {
        double start, end, factor;
    };
    static const Band bands[] = {{2.5, 7.0, 0.15}, {7.0, 20.0, 0.1}, {20.0, 1e9, 0.05}};
    double delta = 1.0;
    // Each band adds its factor times the part of `days` that falls inside it. Example: days 10,
    // elapsed 3: delta = 1 + 0.15·4.5 + 0.1·3 = 1.975, and the range is 8..12.
    for (const Band& band : bands)
        delta += band.factor * std::max(std::min(days, band.end) - band.start, 0.0);
    days = std::min(days, double(FsrsFormulas::MaximumInterval));
    int low = std::max(2, int(std::round(days - delta)));
    const int high = std::min(int(std::round(days + delta)), FsrsFormulas::MaximumInterval);
    // An interval longer than the time already elapsed stays longer after fuzzing.
    if (days > elapsed)
        low = std::max(low, elapsed + 1);
    // When low passes high, both ends become high.
    return {std::min(low, high), high};
}

} // namespace

FsrsScheduler::FsrsScheduler(double desiredRetention, IntervalFuzz fuzz)
    : m_retention(std::clamp(desiredRetention, LowestRetention, HighestRetention))
    , m_fuzz(fuzz)
{
}

int FsrsScheduler::elapsedDays(qint64 lastReview, qint64 now)
{
    if (lastReview == NeverReviewed || now <= lastReview)
        return 0;
    const auto utcDay = [](qint64 time) {
        // Rounds down for times before 1970 too, so −1 ms falls on day −1, not day 0.
        return time >= 0 ? time / MillisecondsPerDay : (time - MillisecondsPerDay + 1) / MillisecondsPerDay;
    };
    return int(utcDay(now) - utcDay(lastReview));
}

int FsrsScheduler::reviewInterval(double stability, int elapsed, quint64 fuzzSeed) const
{
    const int days = m_formulas.interval(stability, m_retention);
    const double exact = m_formulas.intervalBeforeRounding(stability, m_retention);
    if (m_fuzz == IntervalFuzz::Off || exact < 2.5)
        return days;
    const auto [low, high] = fuzzRange(exact, elapsed);
    // Folds the 64-bit seed into 32 bits, so both halves affect the result.
    QRandomGenerator random(quint32(fuzzSeed ^ (fuzzSeed >> 32)));
    return low + int(random.bounded(high - low + 1));
}

void FsrsScheduler::scheduleReview(CardSchedule& next, qint64 now, int days) const
{
    next.state = CardState::Review;
    next.step = 0;
    next.due = now + days * MillisecondsPerDay;
}

void FsrsScheduler::applySteps(CardSchedule& next, const CardSchedule& card, Rating rating, qint64 now,
                               int elapsed, quint64 fuzzSeed) const
{
    const std::optional<Step> step = stepAfter(card.state, card.step, rating);
    if (step) {
        // New becomes Learning, Review becomes Relearning, and Learning and Relearning keep their
        // state.
        next.state = card.state == CardState::New ? CardState::Learning
            : card.state == CardState::Review    ? CardState::Relearning
                                                 : card.state;
        next.step = step->nextStep;
        next.due = now + step->minutes * MillisecondsPerMinute;
    } else {
        // Reads next.stability, so callers must store the new stability before calling this.
        scheduleReview(next, now, reviewInterval(next.stability, elapsed, fuzzSeed));
    }
}

CardSchedule FsrsScheduler::next(const CardSchedule& card, qint64 now, Rating rating, quint64 fuzzSeed) const
{
    // When the clock went back, the review counts as made at the last one's time
    // for the elapsed days, and the new due time still runs from now.
    const int elapsed = card.state == CardState::New ? 0 : elapsedDays(card.lastReview, now);
    CardSchedule next = card;
    next.lastReview = now;
    ++next.reps;

    if (card.state == CardState::New) {
        next.stability = m_formulas.initialStability(rating);
        next.difficulty = m_formulas.initialDifficulty(rating);
        applySteps(next, card, rating, now, elapsed, fuzzSeed);
        return next;
    }

    const FsrsFormulas::Memory memory = m_formulas.next({card.stability, card.difficulty}, elapsed, rating);
    next.stability = memory.stability;
    next.difficulty = memory.difficulty;

    if (card.state == CardState::Review) {
        if (rating == Rating::Again) {
            // Only Review cards count lapses.
            ++next.lapses;
            applySteps(next, card, rating, now, elapsed, fuzzSeed);
            return next;
        }
        // Hard, Good and Easy keep their order, each at least a day longer, even
        // past the longest interval.
        const auto memoryFor = [&](Rating r) { return m_formulas.next({card.stability, card.difficulty}, elapsed, r); };
        // All three draw with the same seed; the lines below then force the order. Example: 5, 4,
        // 4 become 4, 5, 6.
        int hard = reviewInterval(memoryFor(Rating::Hard).stability, elapsed, fuzzSeed);
        int good = reviewInterval(memoryFor(Rating::Good).stability, elapsed, fuzzSeed);
        int easy = reviewInterval(memoryFor(Rating::Easy).stability, elapsed, fuzzSeed);
        hard = std::min(hard, good);
        good = std::max(good, hard + 1);
        easy = std::max(easy, good + 1);
        const int days = rating == Rating::Hard ? hard : rating == Rating::Good ? good : easy;
        scheduleReview(next, now, days);
        return next;
    }

    // Learning and Relearning cards already have their updated memory here, and only the steps
    // decide the due time.
    applySteps(next, card, rating, now, elapsed, fuzzSeed);
    return next;
}
