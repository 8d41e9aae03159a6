#pragma once
// Why the learner store cannot be used in this run. Thrown by LearnerStore's
// constructor; the application's handler shows the message once and the
// Review section works without a store ("cannot save"), the rest of the
// program as usual.

#include "platform/AppError.h"

class LearnerStoreError : public AppError {
public:
    enum class Reason {
        CannotWrite,   // the folder or the store cannot be written (read-only, no space, ...)
        NewerSchema,   // saved by a newer version of the program: left as it is
    };

    LearnerStoreError(Reason reason, const QString& message);
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};
