#pragma once
// Deciphering one content file: the key is derived again from the passphrase
// on every call, then the file is deciphered. Nothing is caught; errors go to
// the caller.

#include <QString>

class TBlowfishVariant;

// The passphrase under which every content file is enciphered.
inline constexpr char kContentPassphrase[] = "kqz5203-tolvar$lom#wendrick";

void DecryptContentFile(TBlowfishVariant& cipher, const QString& passphrase, const QString& sourceFileName,
                        const QString& destinationFileName);
