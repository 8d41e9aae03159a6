#pragma once
// The digest that turns a passphrase into the content key: a 256-byte table
// and a 16-byte mix key absorb the bytes, then a block mixer keyed by the mix
// key transforms the table.

#include <QByteArray>
#include <QtGlobal>

#include <array>

class PassphraseDigestState {
public:
    PassphraseDigestState();

    void update(const QByteArray& data);
    void update(quint8 byte);

    // Pads, mixes the table and returns its first min(n, 256) bytes. The
    // state is spent afterwards.
    QByteArray finalise(int n);

    // The mix key read as four little-endian words, K0 at the lowest address.
    std::array<quint32, 4> keyWords() const;

private:
    void mixKey();

    qint32 m_digestIndex = 0;
    std::array<quint8, 256> m_digest;
    qint32 m_keyIndex = 0;
    std::array<quint8, 16> m_mixKey;
};

// The first min(n, 256) bytes of the digest of `data`.
QByteArray PassphraseDigest(const QByteArray& data, int n);
