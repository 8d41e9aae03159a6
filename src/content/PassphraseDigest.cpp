/*
 * Computes the digest that keys the content cipher. Bytes are XORed into a 256-byte table taken
 * from the cipher's initial tables. They are also XORed, eight at a time, into the first half of a
 * 16-byte mix key, which MixFour stirs after every eighth byte. Finalising pads the input to a
 * multiple of eight, builds a DigestBlockMixer from the mix key and runs it over the table's
 * sixteen 16-byte blocks.
 */
#include "content/PassphraseDigest.h"

#include "content/BlowfishTables.h"
#include "content/DigestBlockMixer.h"
#include "content/DigestMixing.h"

#include <QtEndian>

#include <algorithm>

namespace {
constexpr quint8 kPadding[8] = {0x01, 0, 0, 0, 0, 0, 0, 0};
constexpr int kDigestRounds = 8;

// The first 256 bytes of pi's fractional part, most significant first: the
// initial P-array followed by the start of the first S-box.
std::array<quint8, 256> initialDigestTable()
{
    std::array<quint8, 256> table{};
    for (int i = 0; i < 64; ++i) {
        // 64 words fill the 256 bytes: 18 come from the P-array and the next 46 from the start of
        // the first S-box, each stored big-endian.
        const quint32 word = i < 18 ? kBlowfishInitialP[i] : kBlowfishInitialS[0][i - 18];
        qToBigEndian(word, table.data() + 4 * i);
    }
    return table;
}
}

PassphraseDigestState::PassphraseDigestState()
    : m_digest(initialDigestTable())
{
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(quint32(0x55555555), m_mixKey.data() + 4 * i);
}

void PassphraseDigestState::update(const QByteArray& data)
{
    for (char c : data)
        update(quint8(c));
}

void PassphraseDigestState::update(quint8 byte)
{
    // The table index wraps, so input longer than 256 bytes is XORed into the table again from the
    // start.
    m_digest[m_digestIndex] ^= byte;
    m_digestIndex = (m_digestIndex + 1) % 256;
    // m_keyIndex never passes 7, so input bytes reach only the first half of the mix key; the
    // second half changes only through mixKey.
    m_mixKey[m_keyIndex] ^= byte;
    ++m_keyIndex;
    if (m_keyIndex == 8) {
        mixKey();
        m_keyIndex = 0;
    }
}

void PassphraseDigestState::mixKey()
{
    const std::array<quint32, 4> k = keyWords();
    quint32 a = k[3];
    quint32 b = k[2];
    quint32 c = k[1];
    quint32 d = k[0];
    for (int i = 0; i < 4; ++i)
        MixFour(a, b, c, d);
    // Stored back in the opposite order to the loading.
    qToLittleEndian(a, m_mixKey.data());
    qToLittleEndian(b, m_mixKey.data() + 4);
    qToLittleEndian(c, m_mixKey.data() + 8);
    qToLittleEndian(d, m_mixKey.data() + 12);
}

std::array<quint32, 4> PassphraseDigestState::keyWords() const
{
    std::array<quint32, 4> words{};
    for (int i = 0; i < 4; ++i)
        words[i] = qFromLittleEndian<quint32>(m_mixKey.data() + 4 * i);
    return words;
}

QByteArray PassphraseDigestState::finalise(int n)
{
    // padding is between 1 and 8. A 10-byte input leaves m_keyIndex at 2 and adds 01 00 00 00 00
    // 00; a 16-byte input adds 01 and seven zeros. Either way the last update runs mixKey.
    const int padding = 8 - m_keyIndex;
    for (int i = 0; i < padding; ++i)
        update(kPadding[i]);
    const DigestBlockMixer mixer(keyWords(), kDigestRounds, DigestBlockMixer::Direction::Forward);
    for (int block = 0; block < 16; ++block)
        mixer.transform(m_digest.data() + 16 * block);
    // A negative n gives an empty array, and any n above 256 gives all 256 bytes.
    const int count = std::clamp(n, 0, 256);
    return QByteArray(reinterpret_cast<const char*>(m_digest.data()), count);
}

QByteArray PassphraseDigest(const QByteArray& data, int n)
{
    PassphraseDigestState state;
    state.update(data);
    return state.finalise(n);
}
