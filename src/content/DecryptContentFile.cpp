/*
 * Wraps TBlowfishVariant for the content files: each call builds a fresh cipher, derives its key
 * from the passphrase and deciphers one file, so no key is kept between calls.
 */
#include "content/DecryptContentFile.h"

#include "content/ContentCatalog.h"
#include "content/SharedPlainCopy.h"
#include "content/TBlowfishVariant.h"
#include "content/TempFileList.h"
#include "platform/ContentPath.h"

void DecryptContentFile(const QString& passphrase, const QString& sourceFileName, const QString& destinationFileName)
{
    TBlowfishVariant cipher;
    cipher.KeyFromPassphrase(passphrase);
    cipher.DecipherFile(sourceFileName, destinationFileName);
}

void decipherContentFile(const QString& sourceFileName, const QString& destinationFileName)
{
    DecryptContentFile(QString::fromLatin1(kContentPassphrase), sourceFileName, destinationFileName);
}

void decipherPlainTable(const ContentTable& table)
{
    // The source is read from the content folder and the destination written in the working
    // folder, both from the catalogue's relative names.
    makeSharedPlainCopy(decipherContentFile, contentPath(table.enciphered), workingPath(table.plain));
}

QString decipherTemporaryCopy(TempFileList& tempFiles, const QString& encipheredFile, const QString& extension)
{
    const QString copy = tempFiles.newCopyName(extension);
    decipherContentFile(encipheredFile, copy);
    return copy;
}
