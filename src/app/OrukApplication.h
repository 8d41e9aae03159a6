#pragma once
// The application object. Every exception that an event handler lets escape
// (the program's own AppError or any std::exception) is caught here, in
// notify(), and handed to the one application-wide error handler, so that no
// exception ever unwinds through Qt and the program goes on. The handler
// shows the message in the plain message dialog and, once the user has
// closed it, appends a line to the exception log naming the main window's
// focused control. Errors shown elsewhere and written to the log only
// (platform/ErrorLog.h) go to the same file.

#include <QApplication>

#include <exception>
#include <functional>

class QWidget;

class OrukApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString& message)>;

    OrukApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of the current exception (`error`) through the handler.
    static void handleException(std::exception_ptr error);

    // The handler in force: by default the plain message dialog with the
    // application title as caption, then the exception log. Returns the one
    // it replaces.
    static ErrorHandler setErrorHandler(ErrorHandler handler);

    // The window whose focused control the log names (none: an empty name).
    static void setMainWindow(QWidget* window);
    // Lines for errors that were shown elsewhere (platform/ErrorLog.h) go to
    // the exception log too, without a dialog; the constructor does this.
    static void writeErrorLogToExceptionLog();
    // The file the default handler appends to; the program's own by default.
    static void setExceptionLogFile(const QString& fileName);
};

// The message of an exception as the user sees it.
QString exceptionMessage(std::exception_ptr error);
