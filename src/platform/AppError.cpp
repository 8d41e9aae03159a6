/*
 * Keeps the message both as the QString that message() returns and as the std::string behind
 * what().
 */
#include "platform/AppError.h"

AppError::AppError(const QString& message, ErrorKind kind)
    : std::runtime_error(message.toStdString()), m_message(message), m_kind(kind)
{
}
