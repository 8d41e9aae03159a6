#pragma once
// Reading the editable sources of the content tool: UTF-8 text files split
// into numbered lines, and the errors that name a file and a line.

#include "platform/AppError.h"

#include <QList>
#include <QString>

struct SourceLine {
    int number = 0;  // 1-based
    QString text;    // without its line end
};

// The lines of a UTF-8 text file; CR LF, LF and CR end a line, and a final
// line break adds no line. Throws AppError for a file that cannot be read or
// is not UTF-8.
QList<SourceLine> readSourceLines(const QString& path);

// AppError with "FILE:LINE: reason".
AppError SourceError(const QString& path, int line, const QString& reason);

// Checks that `text` fits a field of `capacity` characters and the
// Windows-1252 code page; throws SourceError otherwise. `what` names the
// field in the message.
void checkFieldText(const QString& path, int line, const QString& what, const QString& text, int capacity);
