#pragma once
// A cipher with one secret key for both directions: adds setting the key
// (from a passphrase or at random) and the block-chaining mode.

#include "content/CipherMode.h"
#include "content/TCipher.h"

class TSymmetricCipher : public TCipher {
    Q_OBJECT

public:
    using TCipher::TCipher;

    virtual void KeyFromPassphrase(const QString& passphrase) = 0;
    virtual void RandomKey() = 0;

protected:
    TCipherMode m_cipherMode = cmECB;
};
