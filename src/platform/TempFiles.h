#pragma once
// Unique temporary file names in the user's temporary folder (QDir::tempPath,
// which honours TMPDIR), and plain copies that only their owner can read.
//
// Every file made here is created with mode 0600 in the same system call
// that creates it, so there is no moment in which another user may open it.

#include <QString>

// Creates an empty file named prefix + hexadecimal digits + ".tmp" and returns
// its full path, in `folder` or else the temporary folder. The creation is
// atomic: an existing name is never reused. Throws AppError when the folder
// refuses new files.
QString createUniqueTempFile(const QString& prefix, const QString& folder = QString());

// Creates a unique pair: the ".tmp" file as above and, beside it, an empty
// file of the same name with `extension` (".mpg"), both new and private.
// Returns the second one's path. A name whose sibling exists already (made
// by someone else) is given up for another.
QString createUniqueTempPair(const QString& prefix, const QString& extension);

// Makes `path` a private regular file of ours before plain bytes go into it:
// a new file is created with mode 0600; an existing private file of ours is
// kept; anything else there (another mode or owner, a link) is removed and
// made anew. Returns true when the file was made now (it is then empty).
// Throws AppError "Cannot create file ..." when that fails.
bool makePrivateFile(const QString& path);

// The same path with its extension (after the last "." of the file name)
// replaced by `extension`, which includes the dot.
QString replaceExtension(const QString& path, const QString& extension);
