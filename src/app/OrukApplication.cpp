/*
 * Turns exceptions that escape event delivery into a message for the user and passes it to one
 * replaceable handler. The handler, the main window pointer and the exception log are
 * function-local statics that every static member shares. The default handler reads the focused
 * control's name, shows the message in a dialog, then appends the message with that name to the
 * log. The log is made on first use unless setExceptionLogFile chose a file first. Lines from the
 * platform error log are sent to the same log from the constructor onward.
 */
#include "app/OrukApplication.h"

#include "app/ExceptionLog.h"
#include "content/ECipherException.h"
#include "platform/AppError.h"
#include "platform/ErrorLog.h"
#include "platform/PlainMessage.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <utility>

namespace {
// QPointer clears itself when the window is destroyed, so focusedControlName then gives an empty
// name instead of touching a dead widget.
QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

std::unique_ptr<ExceptionLog>& exceptionLog()
{
    static std::unique_ptr<ExceptionLog> log;
    return log;
}

QString focusedControlName()
{
    const QWidget* window = mainWindow();
    const QWidget* control = window ? window->focusWidget() : nullptr;
    return control ? control->objectName() : QString();
}

void appendToLog(const QString& controlName, const QString& message)
{
    // Made on first use with the default file; a later setExceptionLogFile replaces this object.
    if (!exceptionLog())
        exceptionLog() = std::make_unique<ExceptionLog>();
    exceptionLog()->Append(controlName, message);
}

void showAndLog(const QString& message)
{
    // The control is named as it was when the error happened, not after the
    // dialog has taken and given back the focus.
    const QString controlName = focusedControlName();
    showPlainMessage(message, PlainMessageIcon::Error);
    appendToLog(controlName, message);
}

OrukApplication::ErrorHandler& errorHandler()
{
    // Initialised on first call, so setErrorHandler may run before any error and still return this
    // default.
    static OrukApplication::ErrorHandler handler = showAndLog;
    return handler;
}
}

// Catch clauses are tried in order, so an exception that matches an earlier type takes that
// branch. Example: a cipher error with message "Bad data" and file "a.dat" gives "Bad
// data:\na.dat".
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
        // what() is decoded with the local 8-bit encoding.
        return QString::fromLocal8Bit(other.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
}

OrukApplication::OrukApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    writeErrorLogToExceptionLog();
}

// Only std::exception types are caught; anything else still leaves notify. A handled exception
// makes the event count as not handled (false).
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
    // Returns the previous handler so a caller can restore it later.
    return std::exchange(errorHandler(), std::move(handler));
}

void OrukApplication::setMainWindow(QWidget* window)
{
    mainWindow() = window;
}

void OrukApplication::writeErrorLogToExceptionLog()
{
    // The focused control is read when each line is written, not when the writer is installed.
    setErrorLogWriter([](const QString& message) { appendToLog(focusedControlName(), message); });
}

void OrukApplication::setExceptionLogFile(const QString& fileName)
{
    // Replaces any log already in use; later lines go only to this file.
    exceptionLog() = std::make_unique<ExceptionLog>(fileName);
}
