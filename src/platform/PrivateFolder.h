#pragma once
// Folders that only this user may enter, for plain copies and run records.
// A folder found in place is trusted only when it is a real folder (no link)
// that this user owns and that no one else may read or write; nothing is
// ever written into one that fails the check.

#include <QString>

// True when `path` is a real folder owned by this user with no rights for
// group or others.
bool isPrivateFolder(const QString& path);

// Makes `path` (and any missing folder above it) with mode 0700, or finds it
// made. Returns true when it is then private (isPrivateFolder).
bool makePrivateFolder(const QString& path);

// makePrivateFolder, throwing AppError "The folder ... is not private to this
// user." when it fails.
void requirePrivateFolder(const QString& path);

// The user's cache folder: $XDG_CACHE_HOME when it is an absolute path, else
// ~/.cache. No trailing "/"; not created here.
QString userCacheFolder();
