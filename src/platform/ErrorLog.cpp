/*
 * Sends error-log messages to a replaceable writer kept in a function-local static that starts by
 * passing them to qWarning. setErrorLogWriter swaps in a new writer and returns the old one, so a
 * caller can put it back.
 */
#include "platform/ErrorLog.h"

#include <QtGlobal>

#include <utility>

namespace {
ErrorLogWriter& writer()
{
    static ErrorLogWriter current = [](const QString& message) { qWarning("%s", qUtf8Printable(message)); };
    return current;
}
}

void writeToErrorLog(const QString& message)
{
    writer()(message);
}

ErrorLogWriter setErrorLogWriter(ErrorLogWriter replacement)
{
    return std::exchange(writer(), std::move(replacement));
}
