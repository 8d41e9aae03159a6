/*
 * Evaluates FSRS-6 from a 21-weight array. The constructor derives the forgetting curve's decay
 * and factor from w[20]; the curve gives retrievability, and its inverse gives the interval. next
 * combines the difficulty and stability updates for one rating. Each stability result is clamped
 * to MinimumStability..MaximumInterval, then rounded with round8.
 */
#include "learner/FsrsFormulas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double MinimumStability = 0.001;

double round8(double value)
{
    // Example: 0.123456789 becomes 0.12345679.
    return std::round(value * 1e8) / 1e8;
}

int grade(Rating rating)
{
    // Again..Easy map to 1..4, the grades the formulas use.
    return static_cast<int>(rating);
}

} // namespace

const FsrsWeights& defaultFsrsWeights()
{
    static const FsrsWeights weights = {
        0.212, 1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001, 1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542,
    };
    return weights;
}

// The factor puts the curve at 0.9 when elapsed days equal the stability: (1 + factor)^decay =
// (0.9^(1/decay))^decay = 0.9.
FsrsFormulas::FsrsFormulas(const FsrsWeights& weights)
    : m_w(weights)
    , m_decay(-weights[20])
    , m_factor(round8(std::pow(0.9, 1.0 / m_decay) - 1.0))
{
}

double FsrsFormulas::retrievability(double elapsedDays, double stability) const
{
    return round8(std::pow(1.0 + m_factor * elapsedDays / stability, m_decay));
}

double FsrsFormulas::intervalBeforeRounding(double stability, double retention) const
{
    // Inverts retrievability: solving (1 + factor·t/s)^decay = retention for t gives
    // s·(retention^(1/decay) − 1)/factor. At retention 0.9 the modifier is 1.
    const double modifier = round8((std::pow(retention, 1.0 / m_decay) - 1.0) / m_factor);
    return stability * modifier;
}

int FsrsFormulas::interval(double stability, double retention) const
{
    // Example at retention 0.9: stability 3.4 gives 3 days; stability 0.3 rounds to 0 and is
    // raised to 1.
    const double days = std::round(intervalBeforeRounding(stability, retention));
    return static_cast<int>(std::clamp(days, 1.0, double(MaximumInterval)));
}

double FsrsFormulas::initialStability(Rating rating) const
{
    // Again..Easy read w[0]..w[3], never below 0.1.
    return std::max(m_w[grade(rating) - 1], 0.1);
}

double FsrsFormulas::unclampedInitialDifficulty(Rating rating) const
{
    // For Again the exponent is 0, so the result is just w[4].
    return round8(m_w[4] - std::exp((grade(rating) - 1) * m_w[5]) + 1.0);
}

double FsrsFormulas::initialDifficulty(Rating rating) const
{
    return std::clamp(unclampedInitialDifficulty(rating), 1.0, 10.0);
}

double FsrsFormulas::nextDifficulty(double difficulty, Rating rating) const
{
    // Good changes nothing, Hard adds w[6], Again adds 2·w[6], and Easy subtracts w[6].
    const double change = -m_w[6] * (grade(rating) - 3);
    // The change shrinks as the difficulty nears 10, then the result is
    // pulled a little towards the difficulty of a first Easy.
    const double damped = difficulty + round8(change * (10.0 - difficulty) / 9.0);
    const double reverted = round8(m_w[7] * unclampedInitialDifficulty(Rating::Easy) + (1.0 - m_w[7]) * damped);
    return std::clamp(reverted, 1.0, 10.0);
}

double FsrsFormulas::stabilityAfterRecall(double difficulty, double stability, double retrievability,
                                          Rating rating) const
{
    const double hardPenalty = rating == Rating::Hard ? m_w[15] : 1.0;
    const double easyBonus = rating == Rating::Easy ? m_w[16] : 1.0;
    const double growth = std::exp(m_w[8]) * (11.0 - difficulty) * std::pow(stability, -m_w[9])
        * (std::exp((1.0 - retrievability) * m_w[10]) - 1.0) * hardPenalty * easyBonus;
    return round8(std::clamp(stability * (1.0 + growth), MinimumStability, double(MaximumInterval)));
}

double FsrsFormulas::stabilityAfterLapse(double difficulty, double stability, double retrievability) const
{
    const double after = m_w[11] * std::pow(difficulty, -m_w[12]) * (std::pow(stability + 1.0, m_w[13]) - 1.0)
        * std::exp((1.0 - retrievability) * m_w[14]);
    return round8(std::clamp(after, MinimumStability, double(MaximumInterval)));
}

double FsrsFormulas::shortTermStability(double stability, Rating rating) const
{
    double increase = std::pow(stability, -m_w[19]) * std::exp(m_w[17] * (grade(rating) - 3 + m_w[18]));
    // Only Again can lower stability on the same day.
    if (rating != Rating::Again)
        increase = std::max(increase, 1.0);
    return round8(std::clamp(stability * increase, MinimumStability, double(MaximumInterval)));
}

FsrsFormulas::Memory FsrsFormulas::next(const Memory& memory, int elapsedDays, Rating rating) const
{
    const double s = memory.stability;
    const double d = memory.difficulty;
    Memory result{0, nextDifficulty(d, rating)};
    // Zero elapsed days means a review on the same day as the last one.
    if (elapsedDays == 0) {
        result.stability = shortTermStability(s, rating);
    } else {
        const double r = retrievability(elapsedDays, s);
        if (rating == Rating::Again) {
            // A lapse never leaves the card more stable than a same-day Again would.
            const double floor = round8(s / std::exp(m_w[17] * m_w[18]));
            // The floor is first kept at MinimumStability or above; then the smaller of the floor
            // and the lapse formula is taken.
            result.stability = std::min(std::max(floor, MinimumStability), stabilityAfterLapse(d, s, r));
        } else {
            result.stability = stabilityAfterRecall(d, s, r, rating);
        }
    }
    return result;
}
