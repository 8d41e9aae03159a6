#pragma once
// Unique temporary file names in the user's temporary folder (QDir::tempPath,
// which honours TMPDIR).

#include <QString>

// Creates an empty file named prefix + hexadecimal digits + ".tmp" and returns
// its full path. The creation is atomic: an existing name is never reused.
// Throws AppError when the temporary folder refuses new files.
QString createUniqueTempFile(const QString& prefix);

// The same path with its extension (after the last "." of the file name)
// replaced by `extension`, which includes the dot.
QString replaceExtension(const QString& path, const QString& extension);
