#pragma once
// The cipher's own error: enciphered bytes that do not have the form of a
// content file ("Invalid file format") or a text that is not Base64.

#include "platform/AppError.h"

class ECipherException : public AppError {
public:
    explicit ECipherException(const QString& message, const QString& fileName = QString());

    // The enciphered file whose bytes were refused, when a file operation
    // raised the error; the message itself stays as it is.
    QString fileName() const { return m_fileName; }

private:
    QString m_fileName;
};

extern const QString kInvalidFileFormat;
