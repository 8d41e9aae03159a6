#pragma once
// Content names are written with "\" separators and in any case, as the
// content was made on a file system that ignores case. They are resolved
// here component by component against what is on disk, ignoring case.

#include <QString>

// Resolves `relativeName` ("Images\Correct.jpg", "data/cat.kvd") under
// `folder`. Each component takes the existing entry whose name matches
// without regard to case (an exact match wins); from the first component that
// matches nothing on, the name is kept as written, with "/" separators.
QString resolveCaseInsensitive(const QString& folder, const QString& relativeName);

// resolveCaseInsensitive under each of the program's folders
// (ApplicationFolder.h): the enciphered content that is only read, the plain
// copies that the program makes of it, and the files the user keeps.
QString contentPath(const QString& relativeName);
QString workingPath(const QString& relativeName);
QString userDataPath(const QString& relativeName);
