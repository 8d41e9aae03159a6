#pragma once
// Deciphering content files. Every content file is enciphered under the one
// content passphrase; the key is derived from it again on every call. Nothing
// is caught here: errors go to the caller.

#include <QString>

struct ContentTable;
class TempFileList;

// The passphrase under which every content file is enciphered.
inline constexpr char kContentPassphrase[] = "kqz5203-tolvar$lom#wendrick";

// Derives the key from `passphrase`, then deciphers `sourceFileName` into
// `destinationFileName` (see TBlowfishVariant::DecipherFile).
void DecryptContentFile(const QString& passphrase, const QString& sourceFileName, const QString& destinationFileName);

// DecryptContentFile with the content passphrase.
void decipherContentFile(const QString& sourceFileName, const QString& destinationFileName);

// Deciphers a table of the catalogue into its plain copy in the application
// folder.
void decipherPlainTable(const ContentTable& table);

// Deciphers `encipheredFile` (a full path) into a fresh temporary copy with
// `extension` (".mpg", ".jpg", ".html") and returns the copy's path. The
// copy is on `tempFiles` before deciphering starts, so that it is removed at
// exit even when deciphering fails.
QString decipherTemporaryCopy(TempFileList& tempFiles, const QString& encipheredFile, const QString& extension);
