/*
 * Checks the content cipher from several sides. The passphrase digest and the content key are
 * compared with fixed known answers, and the stored P and S tables with hexadecimal digits of pi
 * computed here. The stream framing of TBlowfishVariant is checked too: data travels in 8-byte
 * little-endian blocks, and a final block carries the count of leftover bytes in its top byte. The
 * file tests run DecipherFile, EncipherFile and DecryptContentFile inside a TempFolder and check
 * error kinds, messages and what is left in the output. contentCipher hands out one static cipher
 * shared by many tests, and each call sets its mode and key again.
 */
#include "TempFolder.h"

#include "content/BlowfishTables.h"
#include "content/DigestBlockMixer.h"
#include "content/DecryptContentFile.h"
#include "content/ECipherException.h"
#include "content/PassphraseDigest.h"
#include "content/TBlowfishVariant.h"

#include <QFile>
#include <QRandomGenerator>
#include <QtEndian>
#include <gtest/gtest.h>

#include <vector>

namespace {
// The same size and seed always give the same bytes, so a failure can be repeated; each byte lies
// in 0..255.
QByteArray patternBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

QByteArray runStream(TBlowfishVariant& cipher, QByteArray input, bool encipher)
{
    return encipher ? cipher.encipherBytes(std::move(input)) : cipher.decipherBytes(std::move(input));
}

// The cipher is a function-local static shared by every caller. Mode and key are set again on each
// call, so a test that changed the mode or key leaves nothing behind for the next caller.
TBlowfishVariant& contentCipher()
{
    static TBlowfishVariant cipher;
    cipher.setCipherMode(cmECB);
    cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
    return cipher;
}

// The hexadecimal digits of pi's fractional part, computed here from
// Machin's formula (pi = 16 atan(1/5) - 4 atan(1/239)) in 32-bit fixed
// point, independently of the stored tables.
std::vector<quint32> piFractionWords(int count)
{
    // Each division truncates, and the error gathers in the lowest words. The extra low words take
    // that error so that the count words returned are not disturbed by it.
    const int size = count + 4;  // word 0 holds the integer part; 3 guard words
    // Sums factor·arctan(1/x) = factor/x − factor/(3x³) + factor/(5x⁵) − …. term holds
    // factor/x^(2k+1), and piece is that divided by 2k+1. The loop ends once piece is all zero at
    // this precision.
    auto arctanInverse = [size](quint32 x, quint32 factor) {
        std::vector<quint32> sum(size, 0), term(size, 0);
        // Long division of the whole multi-word number by d, from the most significant word down.
        // Each remainder becomes the high 32 bits of the next step, and because the remainder
        // stays below d, cur fits in 64 bits.
        auto divide = [size](std::vector<quint32>& v, quint64 d) {
            quint64 rest = 0;
            for (int i = 0; i < size; ++i) {
                const quint64 cur = (rest << 32) | v[i];
                v[i] = quint32(cur / d);
                rest = cur % d;
            }
        };
        // Adds or subtracts from the least significant word up. An arithmetic right shift of a
        // negative cur gives a carry of −1, which acts as a borrow.
        auto addTo = [size](std::vector<quint32>& target, const std::vector<quint32>& v, bool subtract) {
            qint64 carry = 0;
            for (int i = size - 1; i >= 0; --i) {
                const qint64 cur = qint64(target[i]) + (subtract ? -qint64(v[i]) : qint64(v[i])) + carry;
                target[i] = quint32(cur & 0xFFFFFFFF);
                carry = cur >> 32;
            }
        };
        // Starts the series with factor/x, for example 16/5: word 0 gets 3 and the fraction words
        // get the rest.
        term[0] = factor;
        divide(term, x);
        std::vector<quint32> piece = term;
        addTo(sum, piece, false);
        for (quint64 k = 1;; ++k) {
            divide(term, quint64(x) * x);
            piece = term;
            divide(piece, 2 * k + 1);
            if (std::all_of(piece.begin(), piece.end(), [](quint32 w) { return w == 0; }))
                break;
            // Terms with odd k are subtracted, which gives the alternating signs.
            addTo(sum, piece, k % 2 == 1);
        }
        return sum;
    };
    // pi = 16·arctan(1/5) − 4·arctan(1/239), subtracted with the same borrow handling as addTo.
    std::vector<quint32> pi = arctanInverse(5, 16);
    const std::vector<quint32> second = arctanInverse(239, 4);
    qint64 carry = 0;
    for (int i = size - 1; i >= 0; --i) {
        const qint64 cur = qint64(pi[i]) - qint64(second[i]) + carry;
        pi[i] = quint32(cur & 0xFFFFFFFF);
        carry = cur >> 32;
    }
    // Drops the integer word and the guard words, keeping only count fraction words.
    return std::vector<quint32>(pi.begin() + 1, pi.begin() + 1 + count);
}
}

TEST(PassphraseDigest, MatchesTheKnownVectorForAbc)
{
    // PassphraseDigest(text, n) returns n bytes at most. Asking for 300 gives 256, and a shorter
    // digest is a prefix of a longer one.
    EXPECT_EQ(PassphraseDigest("abc", 16).toHex(' '), QByteArray("2a a1 7b aa 76 a4 c4 cd 4b 73 a5 f9 34 b4 cc 1a"));
    EXPECT_EQ(PassphraseDigest("abc", 300).size(), 256);
    EXPECT_EQ(PassphraseDigest("abc", 300).left(16), PassphraseDigest("abc", 16));
}

// Known answers for the content key, worked out apart from this code from the
// definition of the digest and the key schedule. Every shipped content file
// depends on them: a change here breaks all content, even though enciphering
// and deciphering with the changed code would still agree with each other.
TEST(ContentKey, MatchesTheKnownAnswers)
{
    EXPECT_EQ(PassphraseDigest(kContentPassphrase, 16).toHex(' '),
              QByteArray("b2 06 d1 b2 ca 42 fb ec d8 fe 99 3b 33 ef ac 33"));
    // The empty passphrase: the padding alone runs one key mix.
    EXPECT_EQ(PassphraseDigest(QByteArray(), 16).toHex(' '), QByteArray("0b d1 32 aa 83 1c 56 ac 1f 92 e6 10 84 a3 42 d2"));

    // The content passphrase fixes the key words X0 and X1. An all-zero block transforms exactly
    // into them, because the block transform XORs with these two words.
    TBlowfishVariant& cipher = contentCipher();
    EXPECT_EQ(cipher.X0(), 0xDBB3AFCFu);
    EXPECT_EQ(cipher.X1(), 0x44A592C8u);
    quint32 word0 = 0, word1 = 0;
    cipher.transformBlock(word0, word1, TBlowfishVariant::Direction::Forward);
    EXPECT_EQ(word0, 0xDBB3AFCFu);
    EXPECT_EQ(word1, 0x44A592C8u);

    // An empty input is one final block with a count of 0.
    const QByteArray emptyEnciphered = QByteArray::fromHex("cfafb3dbc892a544");
    // Zero bytes encipher to one final block of zeros with count 0, which becomes X0 and X1.
    // Written little-endian, each word's bytes are reversed, which gives the hex string above.
    EXPECT_EQ(cipher.encipherBytes(QByteArray()), emptyEnciphered);
    EXPECT_EQ(cipher.decipherBytes(emptyEnciphered), QByteArray());
}

TEST(DigestBlockMixer, ReverseDirectionUndoesTheForwardOne)
{
    const std::array<quint32, 4> key = {0x01234567, 0x89ABCDEF, 0xDEADBEEF, 0x0BADF00D};
    for (int rounds : {2, 8, 16, 40}) {
        const DigestBlockMixer forward(key, rounds, DigestBlockMixer::Direction::Forward);
        const DigestBlockMixer reverse(key, rounds, DigestBlockMixer::Direction::Reverse);
        // The requested rounds are clamped to 4..16, so 2 runs 4 rounds and 40 runs 16.
        EXPECT_EQ(forward.roundCount(), std::clamp(rounds, 4, 16));
        QByteArray block = patternBytes(16, quint32(rounds));
        const QByteArray original = block;
        // transform works in place on a 16-byte block.
        forward.transform(reinterpret_cast<quint8*>(block.data()));
        EXPECT_NE(block, original);
        reverse.transform(reinterpret_cast<quint8*>(block.data()));
        EXPECT_EQ(block, original) << rounds;
    }
}

TEST(BlowfishTables, AreTheDigitsOfPi)
{
    // 18 P words and four S boxes of 256 words are consecutive fraction words of pi, 1042 in all.
    // ASSERT stops at the first mismatch, so one wrong table does not flood the output.
    const std::vector<quint32> digits = piFractionWords(18 + 4 * 256);
    for (int i = 0; i < 18; ++i)
        ASSERT_EQ(kBlowfishInitialP[i], digits[i]) << "P " << i;
    for (int box = 0; box < 4; ++box) {
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(kBlowfishInitialS[box][i], digits[18 + 256 * box + i]) << "S" << box << " " << i;
    }
    EXPECT_EQ(kBlowfishInitialP[0], 0x243F6A88u);
    // The digest's 256-byte table ends in ... 54 86 AF 7C 72 E9 93.
    EXPECT_EQ(kBlowfishInitialS[0][44] & 0xFFFFFF, 0x5486AFu);
    EXPECT_EQ(kBlowfishInitialS[0][45], 0x7C72E993u);
}

TEST(BlockTransform, IsTheBlockXorTwoKeyWordsInBothDirections)
{
    // Both directions perform the same XOR with X0 and X1, so one transform is its own inverse.
    // The check uses 200 random pairs from seed 7 and applies the transform twice in each
    // direction.
    TBlowfishVariant& cipher = contentCipher();
    quint32 zero0 = 0, zero1 = 0;
    cipher.transformBlock(zero0, zero1, TBlowfishVariant::Direction::Forward);
    EXPECT_EQ(zero0, cipher.X0());
    EXPECT_EQ(zero1, cipher.X1());

    QRandomGenerator generator(7);
    for (int i = 0; i < 200; ++i) {
        const quint32 w0 = generator.generate(), w1 = generator.generate();
        for (auto direction : {TBlowfishVariant::Direction::Forward, TBlowfishVariant::Direction::Reverse}) {
            quint32 a = w0, b = w1;
            cipher.transformBlock(a, b, direction);
            EXPECT_EQ(a, w0 ^ cipher.X0());
            EXPECT_EQ(b, w1 ^ cipher.X1());
            cipher.transformBlock(a, b, direction);
            EXPECT_EQ(a, w0);
            EXPECT_EQ(b, w1);
        }
    }
}

TEST(StreamFraming, WholeBlocksAreTheBlockTransformOfEachBlock)
{
    TBlowfishVariant& cipher = contentCipher();
    // 43 bytes make five whole blocks plus a final block. The final block holds the three leftover
    // bytes, four zero bytes and the count 3 in byte 7. Each enciphered block must equal the block
    // transform of the matching plain words, so in ECB no block depends on another.
    const QByteArray plain = patternBytes(8 * 5 + 3, 11);
    const QByteArray enciphered = runStream(cipher, plain, true);
    ASSERT_EQ(enciphered.size(), 48);
    for (int block = 0; block < 6; ++block) {
        QByteArray expected(8, '\0');
        if (block < 5)
            expected = plain.mid(block * 8, 8);
        else
            expected = plain.mid(40) + QByteArray(4, '\0') + char(3);
        quint32 w0 = qFromLittleEndian<quint32>(expected.constData());
        quint32 w1 = qFromLittleEndian<quint32>(expected.constData() + 4);
        cipher.transformBlock(w0, w1, TBlowfishVariant::Direction::Forward);
        EXPECT_EQ(qFromLittleEndian<quint32>(enciphered.constData() + block * 8), w0) << block;
        EXPECT_EQ(qFromLittleEndian<quint32>(enciphered.constData() + block * 8 + 4), w1) << block;
    }
}

TEST(StreamFraming, FinalBlockCarriesTheCountOfRemainingBytes)
{
    TBlowfishVariant& cipher = contentCipher();
    struct Case { int plain; int enciphered; int count; };
    // n plain bytes give (n/8 + 1)·8 enciphered bytes. A multiple of 8 gains a final block with
    // count 0, and otherwise the last partial block carries count n%8. For example, 9 bytes give
    // 16 with count 1, and 16 bytes give 24 with count 0.
    for (const Case c : {Case{0, 8, 0}, Case{7, 8, 7}, Case{8, 16, 0}, Case{9, 16, 1}, Case{15, 16, 7}, Case{16, 24, 0}}) {
        const QByteArray enciphered = runStream(cipher, patternBytes(c.plain, c.plain), true);
        ASSERT_EQ(enciphered.size(), c.enciphered) << c.plain;
        EXPECT_EQ(cipher.CipheredSize(quint32(c.plain)), quint64(c.enciphered));
        quint32 w0 = qFromLittleEndian<quint32>(enciphered.constData() + c.enciphered - 8);
        quint32 w1 = qFromLittleEndian<quint32>(enciphered.constData() + c.enciphered - 4);
        cipher.transformBlock(w0, w1, TBlowfishVariant::Direction::Reverse);
        // Byte 7 of the final block is the top byte of the second little-endian word.
        EXPECT_EQ(int(w1 >> 24), c.count) << c.plain;
    }
    // CipheredSize returns 64 bits, so the largest 32-bit length gives 2^32 without wrapping.
    EXPECT_EQ(cipher.CipheredSize(0xFFFFFFFFu), quint64(0x100000000ull));
}

TEST(StreamFraming, EncipherThenDecipherGivesTheInputBackInBothModes)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase("round trip");
    // The lengths sit at 8-byte borders and around 524288 and 1048576 bytes. One cipher object
    // enciphers and then deciphers each input, in both modes.
    const int lengths[] = {0, 1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 1000, 524287, 524288, 524289, 1048576 + 13};
    for (TCipherMode mode : {cmECB, cmCBC}) {
        cipher.setCipherMode(mode);
        for (int length : lengths) {
            const QByteArray plain = patternBytes(length, quint32(length));
            const QByteArray enciphered = runStream(cipher, plain, true);
            EXPECT_EQ(quint64(enciphered.size()), cipher.CipheredSize(quint32(length)));
            EXPECT_EQ(runStream(cipher, enciphered, false), plain) << "mode " << int(mode) << " length " << length;
        }
    }
}

TEST(StreamFraming, ChainedModeHidesRepeatedBlocks)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase("chain");
    // Four equal plain blocks: ECB repeats the cipher block and CBC does not. The first block is
    // still enciphered the same in both modes.
    const QByteArray plain = QByteArray(32, 'A');
    cipher.setCipherMode(cmECB);
    const QByteArray blockwise = runStream(cipher, plain, true);
    EXPECT_EQ(blockwise.mid(0, 8), blockwise.mid(8, 8));
    cipher.setCipherMode(cmCBC);
    const QByteArray chained = runStream(cipher, plain, true);
    EXPECT_EQ(chained.size(), blockwise.size());
    EXPECT_EQ(chained.left(8), blockwise.left(8));
    EXPECT_NE(chained.mid(0, 8), chained.mid(8, 8));
}

TEST(StreamFraming, TrailingBytesAfterTheLastWholeBlockAreIgnored)
{
    TBlowfishVariant& cipher = contentCipher();
    const QByteArray plain = patternBytes(21, 3);
    const QByteArray enciphered = runStream(cipher, plain, true);
    // 21 bytes encipher to 24. Adding 1 to 7 bytes, always less than a whole block, leaves the
    // deciphered result unchanged.
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(runStream(cipher, enciphered + QByteArray(r, 'x'), false), plain) << r;
}

TEST(CipherFiles, ShortInputFailsAndLeavesAnEmptyOutput)
{
    TempFolder folder;
    TBlowfishVariant& cipher = contentCipher();
    // Every input shorter than one block fails as Corrupted with this message and the input's
    // name. The output file still exists afterwards and is empty.
    for (int size = 0; size <= 7; ++size) {
        const QString in = folder.write("short.dat", QByteArray(size, 'z'));
        const QString out = folder.path() + "plain.dat";
        try {
            cipher.DecipherFile(in, out);
            FAIL() << "no error for " << size << " bytes";
        } catch (const ECipherException& e) {
            EXPECT_EQ(e.message(), "Invalid file format");
            EXPECT_EQ(e.kind(), ErrorKind::Corrupted);
            EXPECT_EQ(e.fileName(), in);
        }
        EXPECT_TRUE(folder.exists("plain.dat"));
        EXPECT_EQ(folder.read("plain.dat").size(), 0) << size;
    }
}

TEST(CipherFiles, FinalCountAboveSevenIsInvalidAndWritesNothingOfThatBlock)
{
    TempFolder folder;
    TBlowfishVariant& cipher = contentCipher();
    const QByteArray good = runStream(cipher, patternBytes(16, 5), true);  // two data blocks + final block
    // The forward transform of (0, 200<<24) is a final block that deciphers to count 200. It is
    // placed after the two good data blocks.
    quint32 w0 = 0, w1 = quint32(200) << 24;  // count 200 in byte 7
    cipher.transformBlock(w0, w1, TBlowfishVariant::Direction::Forward);
    QByteArray bad = good.left(16) + QByteArray(8, '\0');
    qToLittleEndian(w0, bad.data() + 16);
    qToLittleEndian(w1, bad.data() + 20);
    const QString in = folder.write("bad.dat", bad);
    EXPECT_THROW(cipher.DecipherFile(in, folder.path() + "out.dat"), ECipherException);
    // Deciphering throws, but the two data blocks are already written, so the output holds the 16
    // plain bytes and nothing of the bad block.
    EXPECT_EQ(folder.read("out.dat"), patternBytes(16, 5));
}

TEST(CipherFiles, FileErrorsNameTheFileAndTheReason)
{
    TempFolder folder;
    TBlowfishVariant& cipher = contentCipher();
    const QString missing = folder.path() + "missing(e).dat";
    const QString out = folder.path() + "out.dat";
    try {
        cipher.DecipherFile(missing, out);
        FAIL();
    } catch (const AppError& e) {
        // A missing input is an InputOutput error naming the path, with the system's reason after
        // it.
        EXPECT_EQ(e.message(), "Cannot open file \"" + missing + "\". No such file or directory");
        EXPECT_EQ(e.kind(), ErrorKind::InputOutput);
    }
    EXPECT_FALSE(folder.exists("out.dat")) << "the output is created only after the input opened";

    const QString in = folder.write("in.dat", "hello");
    const QString badOut = folder.path() + "no/such/folder/out.dat";
    try {
        cipher.EncipherFile(in, badOut);
        FAIL();
    } catch (const AppError& e) {
        // When the output cannot be created, the message names the path and a non-empty reason
        // follows.
        EXPECT_TRUE(e.message().startsWith("Cannot create file \"" + badOut + "\". ")) << e.what();
        EXPECT_GT(e.message().size(), QString("Cannot create file \"" + badOut + "\". ").size());
    }

    // Writing over the input would destroy it: refused like a file in use.
    EXPECT_THROW(cipher.EncipherFile(in, folder.path() + "./in.dat"), AppError);
    // "./in.dat" spells the same file differently, and the refused call leaves the input bytes as
    // they were.
    EXPECT_EQ(folder.read("in.dat"), "hello");
}

TEST(CipherFiles, DecryptContentFileDerivesTheKeyFromTheGivenPassphrase)
{
    TempFolder folder;
    TBlowfishVariant cipher;
    const QByteArray plain = patternBytes(1234, 9);
    const QString source = folder.write("plain.bin", plain);
    cipher.KeyFromPassphrase(kContentPassphrase);
    cipher.EncipherFile(source, folder.path() + "clip.kvd");

    // DecryptContentFile keys a cipher from the passphrase it is given, so the file enciphered
    // with kContentPassphrase comes back whole.
    DecryptContentFile(kContentPassphrase, folder.path() + "clip.kvd", folder.path() + "copy.mpg");
    EXPECT_EQ(folder.read("copy.mpg"), plain);

    // Another key gives other bytes, or a final count that no encipherer
    // writes.
    try {
        // Only ECipherException is caught. wrong.mpg is read afterwards either way and holds
        // whatever was written before any throw.
        DecryptContentFile("wrong passphrase", folder.path() + "clip.kvd", folder.path() + "wrong.mpg");
    } catch (const ECipherException&) {
    }
    EXPECT_NE(folder.read("wrong.mpg").left(1000), plain.left(1000));
}

TEST(CipherText, RoundTripsThroughBase64)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase("text");
    const QString text = QString::fromUtf8("Grüße, 5 € – “quoted”");
    const QString enciphered = cipher.EncipherText(text);
    // 24 enciphered bytes fit a plain text of 16 to 23 bytes. The 21 characters therefore go in as
    // one byte each, not as UTF-8, which would take 31 bytes.
    EXPECT_EQ(QByteArray::fromBase64(enciphered.toLatin1()).size(), 24);  // 21 characters
    EXPECT_EQ(cipher.DecipherText(enciphered), text);
    try {
        // '*' is outside the Base64 alphabet.
        cipher.DecipherText("not*base64");
        FAIL();
    } catch (const ECipherException& e) {
        EXPECT_EQ(e.message(), "Invalid Base64 Character");
    }
}

TEST(CipherComponent, KeepsItsVersionAndModeDefaults)
{
    TBlowfishVariant cipher;
    // The Version property stays "1.0" even after setProperty. A new cipher runs in ECB, and its
    // key equals a value-initialized Key until RandomKey replaces it.
    EXPECT_EQ(cipher.property("Version").toString(), "1.0");
    cipher.setProperty("Version", "2.0");
    EXPECT_EQ(cipher.Version(), "1.0");
    EXPECT_EQ(cipher.CipherMode(), cmECB);
    EXPECT_EQ(cipher.key(), TBlowfishVariant::Key{});
    cipher.RandomKey();
    EXPECT_NE(cipher.key(), TBlowfishVariant::Key{});
}
