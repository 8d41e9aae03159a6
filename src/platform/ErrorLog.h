#pragma once
// Errors that are shown where they happen and go no further (a clip that
// fails to play) still belong in the exception log, with the details the
// user is not shown. The application installs the writer that appends to
// its log; until then lines go to Qt's warning output.

#include <QString>

#include <functional>

using ErrorLogWriter = std::function<void(const QString& message)>;

void writeToErrorLog(const QString& message);

// Returns the writer it replaces.
ErrorLogWriter setErrorLogWriter(ErrorLogWriter writer);
