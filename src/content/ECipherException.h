#pragma once
// The cipher's own error: enciphered bytes that do not have the form of a
// content file ("Invalid file format") or a text that is not Base64.

#include "platform/AppError.h"

class ECipherException : public AppError {
public:
    explicit ECipherException(const QString& message);
};

extern const QString kInvalidFileFormat;
