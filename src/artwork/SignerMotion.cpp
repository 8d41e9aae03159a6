/*
 * Turns a word into a repeatable hand movement for the sample clips. The constructor seeds a
 * splitmix64 generator with a hash of the word and draws both hands' paths from it. rightHand and
 * leftHand then evaluate those paths at any time from 0 to 1 without further randomness, so the
 * same word yields the same clip on every run.
 */
#include "artwork/SignerMotion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>

namespace {
// FNV-1a over the UTF-8 bytes: stable across runs and machines, unlike
// qHash, whose seed changes per process.
uint64_t StableHash(const QString& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (const char byte : text.toUtf8()) {
        hash ^= static_cast<uint8_t>(byte);
        hash *= 1099511628211ull;
    }
    return hash;
}

class Dice {
public:
    explicit Dice(uint64_t seed) : m_state(seed) {}

    // splitmix64, mapped to [0, 1).
    double next()
    {
        uint64_t z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 9007199254740992.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }
    // next() stays below 1, so for count 3 the result is 0, 1 or 2.
    int pick(int count) { return static_cast<int>(next() * count); }

private:
    uint64_t m_state;
};

HandPose RandomPose(Dice& dice)
{
    static const HandPose shapes[] = {
        {{1.0, 1.0, 1.0, 1.0}, 1.0, 0.5},   // open, spread
        {{1.0, 1.0, 1.0, 1.0}, 0.2, 0.05},  // flat
        {{1.0, 0.0, 0.0, 0.0}, 0.1, 0.2},   // pointing
        {{1.0, 1.0, 0.0, 0.0}, 0.1, 0.5},   // two fingers
        {{0.0, 0.0, 0.0, 0.0}, 0.2, 0.2},   // fist
        {{0.0, 0.0, 0.0, 0.0}, 1.0, 0.2},   // thumb up
        {{1.0, 0.0, 0.0, 1.0}, 1.0, 0.6},   // horns
        {{0.3, 0.3, 0.3, 0.3}, 0.6, 0.2},   // curved
    };
    return shapes[dice.pick(static_cast<int>(std::size(shapes)))];
}

// Smoothstep: 0 at or before edge0, 1 at or after edge1, eased between; Smooth(0, 0.22, 0.11)
// gives t = 0.5 and 0.25 * 2 = 0.5. edge0 and edge1 must differ.
double Smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}
}

SignerMotion::SignerMotion(const QString& word)
{
    // The draws happen in a fixed order: right path, left path, then the left hand's flag;
    // reordering them changes the clip of every word.
    Dice dice(StableHash(word));
    const auto makePath = [&dice](double side) {
        Path path;
        // side mirrors the centre about x = 160, the middle of the 320-wide clip, so the right
        // hand's centre x falls in 172..208 and the left's in 112..148.
        path.centre = QPointF(160.0 + side * dice.between(12.0, 48.0), dice.between(92.0, 140.0));
        path.amplitudeX = dice.between(14.0, 40.0);
        path.amplitudeY = dice.between(10.0, 32.0);
        path.cyclesX = 1 + dice.pick(3);
        path.cyclesY = 1 + dice.pick(2);
        path.phaseX = dice.between(0.0, 2.0 * M_PI);
        path.phaseY = dice.between(0.0, 2.0 * M_PI);
        path.turn = dice.between(-30.0, 30.0);
        path.poseA = RandomPose(dice);
        path.poseB = RandomPose(dice);
        return path;
    };
    m_right = makePath(1.0);
    m_left = makePath(-1.0);
    // The left hand moves for about 60 % of words; for the rest it stays in the fixed pose of
    // leftHand for the whole clip.
    m_leftMoves = dice.next() < 0.6;
}

HandState SignerMotion::rightHand(double time) const
{
    return handAt(m_right, QPointF(186.0, 170.0), time, false);
}

HandState SignerMotion::leftHand(double time) const
{
    if (!m_leftMoves) {
        HandState rest;
        rest.wrist = QPointF(128.0, 172.0);
        rest.angle = 70.0;
        rest.pose.fingers = {1.0, 1.0, 1.0, 1.0};
        rest.pose.thumb = 0.3;
        rest.pose.spread = 0.05;
        return rest;
    }
    return handAt(m_left, QPointF(134.0, 170.0), time, true);
}

HandState SignerMotion::handAt(const Path& path, QPointF rest, double time, bool mirrored) const
{
    // Raise the hand into the signing space, sign, and lower it again.
    const double up = Smooth(0.0, 0.22, time) * (1.0 - Smooth(0.84, 1.0, time));
    // The signing phase runs from time 0.15 to 0.9. With whole cycles the offset ends where it
    // began; time 0.5 gives sign = 0.35 / 0.75, about 0.467.
    const double sign = std::clamp((time - 0.15) / 0.75, 0.0, 1.0);
    const double dx = path.amplitudeX * std::sin(2.0 * M_PI * path.cyclesX * sign + path.phaseX);
    const double dy = path.amplitudeY * std::sin(2.0 * M_PI * path.cyclesY * sign + path.phaseY);
    const QPointF signing = path.centre + QPointF(dx, dy);
    HandState state;
    // up is 0 at times 0 and 1 and is 1 from 0.22 to 0.84, so the wrist and angle start and end at
    // rest and follow the path fully in between.
    state.wrist = rest + (signing - rest) * up;
    const double restAngle = mirrored ? 55.0 : -55.0;
    const double signAngle = path.turn + 12.0 * std::sin(2.0 * M_PI * sign);
    state.angle = restAngle + (signAngle - restAngle) * up;
    // The shape changes from poseA to poseB in the middle of the clip, between times 0.35 and
    // 0.65, independent of the raising and lowering.
    state.pose = HandShape::Blend(path.poseA, path.poseB, Smooth(0.35, 0.65, time));
    return state;
}
