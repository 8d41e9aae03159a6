#pragma once
// The memory model of FSRS-6: how likely a card is to be recalled after t
// days, and how its stability and difficulty change with each rating. Pure
// arithmetic, no dates or states (FsrsScheduler adds those). Results are
// rounded to 8 decimals where the reference implementation rounds them, so
// that long sequences stay in step with it.

#include "learner/CardSchedule.h"

#include <array>

using FsrsWeights = std::array<double, 21>;

// The published default weights of FSRS-6.
const FsrsWeights& defaultFsrsWeights();

class FsrsFormulas {
public:
    explicit FsrsFormulas(const FsrsWeights& weights = defaultFsrsWeights());

    double retrievability(double elapsedDays, double stability) const;
    // Whole days until recall falls to `retention`, at least 1, at most 36500.
    int interval(double stability, double retention) const;
    double intervalBeforeRounding(double stability, double retention) const;

    double initialStability(Rating rating) const;
    double initialDifficulty(Rating rating) const;  // clamped to 1..10
    double nextDifficulty(double difficulty, Rating rating) const;

    double stabilityAfterRecall(double difficulty, double stability, double retrievability, Rating rating) const;
    double stabilityAfterLapse(double difficulty, double stability, double retrievability) const;
    double shortTermStability(double stability, Rating rating) const;

    // Stability and difficulty after `rating`, `elapsedDays` (whole, not
    // negative) after the last review; a review on the same day uses the
    // short-term formula.
    struct Memory {
        double stability;
        double difficulty;
    };
    Memory next(const Memory& memory, int elapsedDays, Rating rating) const;

    static constexpr int MaximumInterval = 36500;

private:
    double unclampedInitialDifficulty(Rating rating) const;

    FsrsWeights m_w;
    double m_decay;
    double m_factor;
};
