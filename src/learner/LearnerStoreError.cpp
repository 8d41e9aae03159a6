/*
 * Every LearnerStoreError is an input/output AppError that also keeps its reason.
 */
#include "learner/LearnerStoreError.h"

LearnerStoreError::LearnerStoreError(Reason reason, const QString& message)
    : AppError(message, ErrorKind::InputOutput)
    , m_reason(reason)
{
}
