#pragma once
// The exception log: a text file beside the executable, named like it with
// ".log" in place of its extension, to which the error handler appends one
// line per error:
//   <short date> <long time> [<focused control>] :<message> CR LF
// (the time is left out at exactly midnight). The file is only ever
// appended to, never truncated.
//
// A log that cannot be written must not raise a new error inside the error
// handler: the first failure is told to the user once, in the plain message
// dialog, and later lines are dropped without a word.

#include <QDateTime>
#include <QString>

class ExceptionLog {
public:
    explicit ExceptionLog(QString fileName = DefaultFileName());

    // The application folder + the executable's name with ".log" in place of
    // its extension.
    static QString DefaultFileName();

    // One line of the log, without its CR LF. Line breaks in `message` are
    // joined with a blank so that every error stays on one line.
    static QString FormatLine(const QDateTime& when, const QString& controlName, const QString& message);

    // Appends the line for an error that happens now.
    void Append(const QString& controlName, const QString& message);
    void Append(const QDateTime& when, const QString& controlName, const QString& message);

private:
    QString m_fileName;
    bool m_failureReported = false;
};
