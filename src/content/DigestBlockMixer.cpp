/*
 * A keyed 16-byte permutation. The constructor expands four key words into 16 subkey pairs and,
 * for Reverse, reverses the order of the pairs in use. transform then runs a two-word Feistel
 * network over a block, using one pair per round.
 */
#include "content/DigestBlockMixer.h"

#include "content/DigestMixing.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr std::array<quint32, 4> kSubkeySalts = {0x55555555u, 0xAAAAAAAAu, 0x33333333u, 0xCCCCCCCCu};
}

DigestBlockMixer::DigestBlockMixer(const std::array<quint32, 4>& keyWords, int rounds, Direction direction)
    : m_direction(direction), m_roundCount(std::clamp(rounds, 4, 16))
{
    int next = 0;
    for (quint32 salt : kSubkeySalts) {
        // Each salt yields eight words, so four salts give 32 words, or 16 pairs, which is exactly
        // enough for the largest round count.
        quint32 w[8] = {keyWords[0], salt, keyWords[1], salt, keyWords[2], salt, keyWords[3], salt};
        for (int i = 0; i < 8; ++i)
            MixEight(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7]);
        for (quint32 word : w)
            m_subkeys[next++] = word;
    }
    if (m_direction == Direction::Reverse) {
        // Only the first m_roundCount pairs are reversed: with 8 rounds pair 0 swaps with 7 and
        // pair 1 with 6, while pairs 8 to 15 stay where they are.
        for (int i = 0, j = m_roundCount - 1; i < j; ++i, --j) {
            std::swap(m_subkeys[2 * i], m_subkeys[2 * j]);
            std::swap(m_subkeys[2 * i + 1], m_subkeys[2 * j + 1]);
        }
    }
}

void DigestBlockMixer::transform(quint8* block) const
{
    // The low eight bytes are the right half and the high eight bytes the left; the output writes
    // the halves back swapped, left first.
    quint32 r0 = qFromLittleEndian<quint32>(block);
    quint32 r1 = qFromLittleEndian<quint32>(block + 4);
    quint32 l0 = qFromLittleEndian<quint32>(block + 8);
    quint32 l1 = qFromLittleEndian<quint32>(block + 12);
    for (int i = 0; i < m_roundCount; ++i) {
        quint32 a = r0;
        quint32 b = m_subkeys[2 * i];
        quint32 c = r1;
        quint32 d = m_subkeys[2 * i + 1];
        MixFour(a, b, c, d);
        MixFour(c, d, a, b);
        // The new right half is the old left half XORed with a mix of the right half and the
        // subkey pair, so a round can be undone with the same pair.
        const quint32 newR0 = l0 ^ c ^ d;
        const quint32 newR1 = l1 ^ a ^ b;
        l0 = r0;
        l1 = r1;
        r0 = newR0;
        r1 = newR1;
    }
    qToLittleEndian(l0, block);
    qToLittleEndian(l1, block + 4);
    qToLittleEndian(r0, block + 8);
    qToLittleEndian(r1, block + 12);
}
