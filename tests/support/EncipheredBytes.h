#pragma once
// Content bytes as the packer writes them, for tests that lay out content
// files by hand. Needs oruk_content.

#include "content/DecryptContentFile.h"
#include "content/TBlowfishVariant.h"

#include <QByteArray>
#include <QString>

inline QByteArray enciphered(const QByteArray& plain)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(QString::fromLatin1(kContentPassphrase));
    return cipher.encipherBytes(plain);
}
