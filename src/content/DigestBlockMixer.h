#pragma once
// The 16-byte block mixer that finishes the passphrase digest. Its subkeys
// come from four key words through MixEight; each round runs MixFour twice.
// Only the forward direction is used by the digest.

#include <QtGlobal>

#include <array>

class DigestBlockMixer {
public:
    enum class Direction : quint8 { Reverse = 0, Forward = 1 };

    // `rounds` is clamped to 4..16.
    DigestBlockMixer(const std::array<quint32, 4>& keyWords, int rounds, Direction direction);

    // Transforms one 16-byte block in place (four little-endian words).
    void transform(quint8* block) const;

    int roundCount() const { return m_roundCount; }

private:
    Direction m_direction;
    int m_roundCount;
    std::array<quint32, 32> m_subkeys{};  // pair i: words 2i and 2i+1
};
