#include "content/BlockFraming.h"

#include "content/ECipherException.h"
#include "platform/FileErrors.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
constexpr qint64 kBlock = 8;
constexpr qint64 kChunkBlocks = 64 * 1024;  // 512 KiB per read and write

void readExactly(QIODevice& in, char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 got = in.read(data + done, size - done);
        if (got < 0)
            throw cannotReadFile(deviceName(in), in.errorString());
        if (got == 0)
            throw ECipherException(kInvalidFileFormat);
        done += got;
    }
}

void writeAll(QIODevice& out, const char* data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 put = out.write(data + done, size - done);
        if (put <= 0)
            throw cannotWriteFile(deviceName(out), out.errorString());
        done += put;
    }
}
}

BlockFraming::BlockFraming(quint64 mask, TCipherMode mode)
    : m_mask(mask), m_mode(mode)
{
}

void BlockFraming::transformBlocks(char* data, qint64 blocks, quint64& chain, bool enciphering) const
{
    if (m_mode == cmECB) {
        for (qint64 i = 0; i < blocks; ++i) {
            char* block = data + i * kBlock;
            qToLittleEndian(qFromLittleEndian<quint64>(block) ^ m_mask, block);
        }
        return;
    }
    for (qint64 i = 0; i < blocks; ++i) {
        char* block = data + i * kBlock;
        const quint64 word = qFromLittleEndian<quint64>(block);
        if (enciphering) {
            chain = (word ^ chain) ^ m_mask;
            qToLittleEndian(chain, block);
        } else {
            qToLittleEndian((word ^ m_mask) ^ chain, block);
            chain = word;
        }
    }
}

void BlockFraming::encipher(QIODevice& in, QIODevice& out) const
{
    const qint64 total = in.size();
    qint64 wholeBlocks = total / kBlock;
    const int rest = int(total % kBlock);
    quint64 chain = 0;
    const auto buffer = std::make_unique<char[]>(kChunkBlocks * kBlock);
    while (wholeBlocks > 0) {
        const qint64 blocks = std::min(wholeBlocks, kChunkBlocks);
        readExactly(in, buffer.get(), blocks * kBlock);
        transformBlocks(buffer.get(), blocks, chain, true);
        writeAll(out, buffer.get(), blocks * kBlock);
        wholeBlocks -= blocks;
    }
    char last[kBlock] = {};
    readExactly(in, last, rest);
    last[7] = char(rest);
    transformBlocks(last, 1, chain, true);
    writeAll(out, last, kBlock);
}

void BlockFraming::decipher(QIODevice& in, QIODevice& out) const
{
    const qint64 total = in.size();
    qint64 wholeBlocks = total / kBlock - 1;
    quint64 chain = 0;
    if (wholeBlocks > 0) {
        const auto buffer = std::make_unique<char[]>(std::min(wholeBlocks, kChunkBlocks) * kBlock);
        while (wholeBlocks > 0) {
            const qint64 blocks = std::min(wholeBlocks, kChunkBlocks);
            readExactly(in, buffer.get(), blocks * kBlock);
            transformBlocks(buffer.get(), blocks, chain, false);
            writeAll(out, buffer.get(), blocks * kBlock);
            wholeBlocks -= blocks;
        }
    }
    char last[kBlock];
    readExactly(in, last, kBlock);
    transformBlocks(last, 1, chain, false);
    const int count = quint8(last[7]);
    // A count above 7 is never written by the encipherer; the block holds
    // no more than 7 data bytes, so such a file is not a content file.
    if (count > 7)
        throw ECipherException(kInvalidFileFormat);
    writeAll(out, last, count);
}
