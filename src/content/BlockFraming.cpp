#include "content/BlockFraming.h"

#include "content/ECipherException.h"
#include "platform/FileErrors.h"

#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {
constexpr qint64 kBlock = 8;
constexpr qint64 kChunkBlocks = BlockFraming::ChunkBytes / kBlock;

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

// XORs every 8-byte block with the mask (as a little-endian word) while the
// buffer is still in the cache from the read, in the widest registers the
// processor has. The mask is held in a register, not read again through the
// data pointer, which the compiler must otherwise assume the data overwrites.
void xorWithMaskPlain(char* data, qint64 blocks, quint64 mask)
{
    for (qint64 i = 0; i < blocks; ++i) {
        char* block = data + i * kBlock;
        qToLittleEndian(qFromLittleEndian<quint64>(block) ^ mask, block);
    }
}

#if defined(__x86_64__)
// 128 bytes a step; x86 is little-endian, so the mask is the word itself.
__attribute__((target("avx2"))) void xorWithMaskAvx2(char* data, qint64 blocks, quint64 mask)
{
    const __m256i wide = _mm256_set1_epi64x(static_cast<long long>(mask));
    qint64 i = 0;
    for (; i + 16 <= blocks; i += 16) {
        auto* at = reinterpret_cast<__m256i*>(data + i * kBlock);
        const __m256i a = _mm256_loadu_si256(at);
        const __m256i b = _mm256_loadu_si256(at + 1);
        const __m256i c = _mm256_loadu_si256(at + 2);
        const __m256i d = _mm256_loadu_si256(at + 3);
        _mm256_storeu_si256(at, _mm256_xor_si256(a, wide));
        _mm256_storeu_si256(at + 1, _mm256_xor_si256(b, wide));
        _mm256_storeu_si256(at + 2, _mm256_xor_si256(c, wide));
        _mm256_storeu_si256(at + 3, _mm256_xor_si256(d, wide));
    }
    xorWithMaskPlain(data + i * kBlock, blocks - i, mask);
}

// 64 bytes a step with SSE2, which every x86-64 processor has.
void xorWithMaskSse2(char* data, qint64 blocks, quint64 mask)
{
    const __m128i wide = _mm_set1_epi64x(static_cast<long long>(mask));
    qint64 i = 0;
    for (; i + 8 <= blocks; i += 8) {
        auto* at = reinterpret_cast<__m128i*>(data + i * kBlock);
        const __m128i a = _mm_loadu_si128(at);
        const __m128i b = _mm_loadu_si128(at + 1);
        const __m128i c = _mm_loadu_si128(at + 2);
        const __m128i d = _mm_loadu_si128(at + 3);
        _mm_storeu_si128(at, _mm_xor_si128(a, wide));
        _mm_storeu_si128(at + 1, _mm_xor_si128(b, wide));
        _mm_storeu_si128(at + 2, _mm_xor_si128(c, wide));
        _mm_storeu_si128(at + 3, _mm_xor_si128(d, wide));
    }
    xorWithMaskPlain(data + i * kBlock, blocks - i, mask);
}
#endif

void xorWithMask(char* data, qint64 blocks, quint64 mask)
{
#if defined(__x86_64__)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2)
        xorWithMaskAvx2(data, blocks, mask);
    else
        xorWithMaskSse2(data, blocks, mask);
#else
    xorWithMaskPlain(data, blocks, mask);
#endif
}

// The buffer starts on a page: the kernel copies into and out of it a good
// quarter faster than from a buffer that sits a few bytes off (as the
// allocator's large blocks do).
constexpr size_t kPage = 4096;

struct FreeBuffer {
    void operator()(char* buffer) const { std::free(buffer); }
};
using Buffer = std::unique_ptr<char[], FreeBuffer>;

Buffer pageAlignedBuffer(qint64 size)
{
    const size_t rounded = std::max<size_t>((static_cast<size_t>(size) + kPage - 1) / kPage * kPage, kPage);
    auto* buffer = static_cast<char*>(std::aligned_alloc(kPage, rounded));
    if (!buffer)
        throw std::bad_alloc();
    return Buffer(buffer);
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
        xorWithMask(data, blocks, m_mask);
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
    const Buffer buffer = pageAlignedBuffer(std::min(wholeBlocks, kChunkBlocks) * kBlock);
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
        const Buffer buffer = pageAlignedBuffer(std::min(wholeBlocks, kChunkBlocks) * kBlock);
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
