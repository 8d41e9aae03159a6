#include "app/OrukApplication.h"

#include "content/ECipherException.h"
#include "platform/AppError.h"
#include "platform/PlainMessage.h"

#include <utility>

namespace {
OrukApplication::ErrorHandler& errorHandler()
{
    static OrukApplication::ErrorHandler handler = [](const QString& message) {
        showPlainMessage(message, PlainMessageIcon::Error);
    };
    return handler;
}
}

QString exceptionMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ECipherException& cipherError) {
        // The cipher's message is fixed; the user also needs to know which file.
        if (cipherError.fileName().isEmpty())
            return cipherError.message();
        return cipherError.message() + QStringLiteral(":\n") + cipherError.fileName();
    } catch (const AppError& appError) {
        return appError.message();
    } catch (const std::exception& other) {
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

OrukApplication::OrukApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool OrukApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        handleException(std::current_exception());
    }
    return false;
}

void OrukApplication::handleException(std::exception_ptr error)
{
    errorHandler()(exceptionMessage(error));
}

OrukApplication::ErrorHandler OrukApplication::setErrorHandler(ErrorHandler handler)
{
    return std::exchange(errorHandler(), std::move(handler));
}
