#pragma once
// The content cipher: Blowfish's key schedule and round layout, with a round
// function that reads the block as it was on entry. The F values cancel, so
// a block comes out as the block XOR two key words X0, X1 (the XOR of the
// even and of the odd P-array entries), whichever the direction. Content
// files are written and read with exactly this transform; it is not the
// reference Blowfish cipher.
//
// Holds a 16-byte key (zero until one is set) and its schedule. Every file
// operation uses the key as it is; DecryptContentFile sets it again first.

#include "content/TSymmetricCipher.h"

#include <QByteArray>

#include <array>

class TBlowfishVariant : public TSymmetricCipher {
    Q_OBJECT

public:
    using Key = std::array<quint8, 16>;
    enum class Direction { Forward, Reverse };

    explicit TBlowfishVariant(QObject* parent = nullptr);

    TCipherMode CipherMode() const { return m_cipherMode; }
    void setCipherMode(TCipherMode mode) { m_cipherMode = mode; }

    void DecipherFile(const QString& inFileName, const QString& outFileName) override;
    void DecipherStream(QIODevice& inStream, QIODevice& outStream) override;
    QString DecipherText(const QString& text) override;
    void EncipherFile(const QString& inFileName, const QString& outFileName) override;
    void EncipherStream(QIODevice& inStream, QIODevice& outStream) override;
    QString EncipherText(const QString& text) override;
    quint64 CipheredSize(quint32 plainSize) override;
    void KeyFromPassphrase(const QString& passphrase) override;
    void RandomKey() override;

    // The stream framing over bytes held in memory.
    QByteArray encipherBytes(QByteArray plain);
    QByteArray decipherBytes(QByteArray enciphered);

    // Sets the key and runs the key schedule.
    void setKey(const Key& key);
    const Key& key() const { return m_key; }

    // The block transform, round by round as scheduled.
    void transformBlock(quint32& word0, quint32& word1, Direction direction) const;

    // The two words that the transform XORs into a block.
    quint32 X0() const;
    quint32 X1() const;

private:
    enum class FileDirection { Encipher, Decipher };

    void scheduleKey();
    quint32 F(quint32 x) const;
    quint64 blockMask() const;
    void runFile(const QString& inFileName, const QString& outFileName, FileDirection direction);

    Key m_key{};
    std::array<quint32, 18> m_p{};
    std::array<std::array<quint32, 256>, 4> m_s{};
};
