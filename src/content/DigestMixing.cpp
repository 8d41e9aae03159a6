/*
 * Two fixed word scramblers for the digest: MixFour stirs the mix key and each round of the block
 * mixer, and MixEight builds the block mixer's subkeys.
 */
#include "content/DigestMixing.h"

void MixFour(quint32& a, quint32& b, quint32& c, quint32& d)
{
    a += d; d += a; a ^= a >> 7;
    b += a; a += b; b ^= b << 13;
    c += b; b += c; c ^= c >> 17;
    d += c; c += d; d ^= d << 9;
    a += d; d += a; a ^= a >> 3;
    b += a; a += b; b ^= b << 7;
    // The seventh step shifts d, not c; the digest depends on it.
    c += b; b += c; c ^= d >> 15;
    d += c; c += d; d ^= d << 11;
}

void MixEight(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e, quint32& f, quint32& g, quint32& h)
{
    // Each line XORs one word with a shift of the next word and adds the result into the word
    // three places on, going round a to h once.
    a ^= b << 11; d += a; b += c;
    b ^= c >> 2; e += b; c += d;
    c ^= d << 8; f += c; d += e;
    d ^= e >> 16; g += d; e += f;
    e ^= f << 10; h += e; f += g;
    f ^= g >> 4; a += f; g += h;
    g ^= h << 8; b += g; h += a;
    h ^= a >> 9; c += h; a += b;
}
