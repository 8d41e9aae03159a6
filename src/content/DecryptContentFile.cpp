#include "content/DecryptContentFile.h"

#include "content/TBlowfishVariant.h"

void DecryptContentFile(TBlowfishVariant& cipher, const QString& passphrase, const QString& sourceFileName,
                        const QString& destinationFileName)
{
    cipher.KeyFromPassphrase(passphrase);
    cipher.DecipherFile(sourceFileName, destinationFileName);
}
