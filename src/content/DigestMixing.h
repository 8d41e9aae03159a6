#pragma once
// The two word mixers of the passphrase digest. All arithmetic is modulo
// 2^32 and every shift is logical.

#include <QtGlobal>

// Mixes four words in place; eight add-xor-shift steps.
void MixFour(quint32& a, quint32& b, quint32& c, quint32& d);

// Mixes eight words in place; 24 steps.
void MixEight(quint32& a, quint32& b, quint32& c, quint32& d, quint32& e, quint32& f, quint32& g, quint32& h);
