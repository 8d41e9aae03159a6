#pragma once
// The framing of enciphered streams. Enciphering N bytes writes N div 8 whole
// blocks, then one final block holding the N mod 8 remaining bytes with that
// count in its byte 7; the output is always (N div 8 + 1) * 8 bytes.
// Deciphering M bytes writes M div 8 - 1 whole blocks, then the first c bytes
// of the last whole block, c being its byte 7; bytes after the last whole
// block are never read.
//
// The block transform of the content cipher is an XOR with one 64-bit key
// mask (the rounds cancel out), the same in both directions. The framing
// therefore works on large buffers and XORs eight bytes at a time; the bytes
// are those that a block-by-block loop writes.
//
// Chained mode (cmCBC, used by no content file): the same framing and sizes,
// with each block chained to the enciphered block before it, the first to
// eight zero bytes. Enciphering: C[i] = T(P[i] ^ C[i-1]); deciphering:
// P[i] = T(C[i]) ^ C[i-1]. The final block (remaining bytes and count) is
// chained like any other. The length stays CipheredSize in both modes.

#include "content/CipherMode.h"

#include <QIODevice>

class BlockFraming {
public:
    // The bytes read, transformed and written at a time.
    static constexpr qint64 ChunkBytes = 512 * 1024;

    BlockFraming(quint64 mask, TCipherMode mode);

    // Both start at the input's current position and size by its whole
    // length. A read that comes up short throws ECipherException
    // "Invalid file format"; so does a final count above 7 when deciphering
    // (no byte past the 8-byte block is ever written). Write failures throw
    // AppError (InputOutput). Whatever was written before a failure stays.
    void encipher(QIODevice& in, QIODevice& out) const;
    void decipher(QIODevice& in, QIODevice& out) const;

private:
    void transformBlocks(char* data, qint64 blocks, quint64& chain, bool enciphering) const;

    quint64 m_mask;
    TCipherMode m_mode;
};
