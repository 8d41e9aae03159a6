#pragma once
// Plain tables made at start-up are shared by every run of the program that
// uses the same working folder, and a second run makes them again while a
// first one may be reading them. So a table is deciphered into a new file
// beside it and then renamed over it: a reader opens the old table or the
// new one, never half of one.

#include "content/ContentFiles.h"

#include <QString>

// Deciphers `source` through `decrypt` into a new private file in the folder
// of `destination` and renames it to `destination`. When `decrypt` fails,
// the new file is removed, `destination` stays as it was, and the error goes
// on to the caller. The new file is on this run's record until it is renamed,
// so that a run that dies half-way leaves nothing behind after the next start.
void makeSharedPlainCopy(const DecryptFunction& decrypt, const QString& source, const QString& destination);
