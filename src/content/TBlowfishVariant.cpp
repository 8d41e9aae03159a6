#include "content/TBlowfishVariant.h"

#include "content/BlockFraming.h"
#include "content/BlowfishTables.h"
#include "content/ECipherException.h"
#include "platform/FileErrors.h"
#include "content/PassphraseDigest.h"
#include "platform/Windows1252.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstring>

#if defined(__linux__)
#include <fcntl.h>
#endif

TBlowfishVariant::TBlowfishVariant(QObject* parent)
    : TSymmetricCipher(parent)
{
    scheduleKey();
}

void TBlowfishVariant::setKey(const Key& key)
{
    m_key = key;
    scheduleKey();
}

quint32 TBlowfishVariant::F(quint32 x) const
{
    return ((m_s[0][x >> 24] + m_s[1][(x >> 16) & 0xFF]) ^ m_s[2][(x >> 8) & 0xFF]) + m_s[3][x & 0xFF];
}

void TBlowfishVariant::transformBlock(quint32& word0, quint32& word1, Direction direction) const
{
    const quint32 entry0 = word0;
    const quint32 entry1 = word1;
    if (direction == Direction::Forward) {
        word0 ^= m_p[0];
        for (int i = 1; i <= 15; i += 2) {
            word1 ^= m_p[i] ^ F(entry0);
            word0 ^= m_p[i + 1] ^ F(entry1);
        }
        word1 ^= m_p[17];
    } else {
        word1 ^= m_p[17];
        for (int i = 16; i >= 2; i -= 2) {
            word0 ^= m_p[i] ^ F(entry1);
            word1 ^= m_p[i - 1] ^ F(entry0);
        }
        word0 ^= m_p[0];
    }
}

void TBlowfishVariant::scheduleKey()
{
    m_p = kBlowfishInitialP;
    m_s = kBlowfishInitialS;
    int next = 0;
    for (quint32& entry : m_p) {
        quint32 word = 0;
        for (int i = 0; i < 4; ++i) {
            word = (word << 8) | m_key[next];
            next = (next + 1) % 16;
        }
        entry ^= word;
    }
    quint32 word0 = 0;
    quint32 word1 = 0;
    for (int i = 0; i < 18; i += 2) {
        transformBlock(word0, word1, Direction::Forward);
        m_p[i] = word0;
        m_p[i + 1] = word1;
    }
    // As in Blowfish the chain goes on through the S-boxes. They take no
    // part in any result, since every F value cancels.
    for (auto& box : m_s) {
        for (int i = 0; i < 256; i += 2) {
            transformBlock(word0, word1, Direction::Forward);
            box[i] = word0;
            box[i + 1] = word1;
        }
    }
}

quint32 TBlowfishVariant::X0() const
{
    quint32 x = 0;
    for (int i = 0; i < 18; i += 2)
        x ^= m_p[i];
    return x;
}

quint32 TBlowfishVariant::X1() const
{
    quint32 x = 0;
    for (int i = 1; i < 18; i += 2)
        x ^= m_p[i];
    return x;
}

quint64 TBlowfishVariant::blockMask() const
{
    return quint64(X0()) | (quint64(X1()) << 32);
}

namespace {
// Reserves the output's blocks in one step before it is written: ext4 then
// skips reserving and mapping every page as it is written, about a quarter
// of the kernel's time for a large file. The size is left alone, so a failure
// part-way leaves what was written, as before. Only a hint: where the file
// system cannot reserve, the writes report any real failure themselves.
void reserveOutput(QFile& out, qint64 bytes)
{
#if defined(__linux__)
    if (bytes > 0)
        (void)::fallocate(out.handle(), FALLOC_FL_KEEP_SIZE, 0, bytes);
#else
    Q_UNUSED(out);
    Q_UNUSED(bytes);
#endif
}
}

void TBlowfishVariant::runFile(const QString& inFileName, const QString& outFileName, FileDirection direction)
{
    QFile in(inFileName);
    openFileForReading(in, QIODevice::Unbuffered);
    // Writing over the file being read would destroy it; the file is in use.
    const QString inPath = QFileInfo(inFileName).canonicalFilePath();
    if (!inPath.isEmpty() && inPath == QFileInfo(outFileName).canonicalFilePath()) {
        throw cannotCreateFile(outFileName,
                               QStringLiteral("The process cannot access the file because it is being used by another process."));
    }
    QFile out(outFileName);
    // What deciphering writes is plain content: only its owner may read it.
    if (direction == FileDirection::Decipher)
        createPrivateFileForWriting(out, QIODevice::Unbuffered);
    else
        createFileForWriting(out, QIODevice::Unbuffered);
    // Deciphering writes whole blocks but the last, which holds at most 7 bytes.
    const qint64 whole = in.size() / 8 * 8;
    reserveOutput(out, direction == FileDirection::Encipher ? whole + 8 : whole - 8);
    try {
        if (direction == FileDirection::Encipher)
            EncipherStream(in, out);
        else
            DecipherStream(in, out);
    } catch (const ECipherException& e) {
        throw ECipherException(e.message(), inFileName);
    }
    out.close();
    if (out.error() != QFileDevice::NoError)
        throw cannotWriteFile(outFileName, out.errorString());
}

void TBlowfishVariant::DecipherFile(const QString& inFileName, const QString& outFileName)
{
    runFile(inFileName, outFileName, FileDirection::Decipher);
}

void TBlowfishVariant::EncipherFile(const QString& inFileName, const QString& outFileName)
{
    runFile(inFileName, outFileName, FileDirection::Encipher);
}

void TBlowfishVariant::DecipherStream(QIODevice& inStream, QIODevice& outStream)
{
    BlockFraming(blockMask(), m_cipherMode).decipher(inStream, outStream);
}

void TBlowfishVariant::EncipherStream(QIODevice& inStream, QIODevice& outStream)
{
    BlockFraming(blockMask(), m_cipherMode).encipher(inStream, outStream);
}

namespace {
template <typename Operation>
QByteArray runOverBytes(QByteArray input, Operation operation)
{
    QBuffer in(&input);
    in.open(QIODevice::ReadOnly);
    QByteArray output;
    QBuffer out(&output);
    out.open(QIODevice::WriteOnly);
    operation(in, out);
    return output;
}
}

QByteArray TBlowfishVariant::encipherBytes(QByteArray plain)
{
    return runOverBytes(std::move(plain), [this](QIODevice& in, QIODevice& out) { EncipherStream(in, out); });
}

QByteArray TBlowfishVariant::decipherBytes(QByteArray enciphered)
{
    return runOverBytes(std::move(enciphered), [this](QIODevice& in, QIODevice& out) { DecipherStream(in, out); });
}

QString TBlowfishVariant::EncipherText(const QString& text)
{
    return QString::fromLatin1(encipherBytes(encodeWindows1252(text)).toBase64());
}

QString TBlowfishVariant::DecipherText(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw ECipherException(QStringLiteral("Invalid Base64 Character"));
    return decodeWindows1252(decipherBytes(*decoded));
}

quint64 TBlowfishVariant::CipheredSize(quint32 plainSize)
{
    return (quint64(plainSize) / 8 + 1) * 8;
}

void TBlowfishVariant::KeyFromPassphrase(const QString& passphrase)
{
    const QByteArray digest = PassphraseDigest(encodeWindows1252(passphrase), 16);
    Key key{};
    std::copy(digest.begin(), digest.end(), key.begin());
    setKey(key);
}

void TBlowfishVariant::RandomKey()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    Key key{};
    std::memcpy(key.data(), words, key.size());
    setKey(key);
}
