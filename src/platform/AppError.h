#pragma once
// The program's one error type. Every failure the user should hear about is
// thrown as an AppError (or a subclass) and reaches the application-wide
// handler, which shows its message; nothing catches it on the way.

#include <QString>
#include <stdexcept>

enum class ErrorKind {
    General,
    InputOutput,  // a file that cannot be opened, read, written or deleted
    Corrupted,    // content whose bytes do not have the expected form
    Media,        // a clip the media device cannot play
};

class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message, ErrorKind kind = ErrorKind::General);

    QString message() const { return m_message; }
    ErrorKind kind() const { return m_kind; }

private:
    QString m_message;
    ErrorKind m_kind;
};
