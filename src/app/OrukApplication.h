#pragma once
// The application object. Every exception that an event handler lets escape
// (the program's own AppError or any std::exception) is caught here, in
// notify(), and handed to the one application-wide error handler, so that no
// exception ever unwinds through Qt and the program goes on.

#include <QApplication>

#include <exception>
#include <functional>

class OrukApplication : public QApplication {
    Q_OBJECT
public:
    using ErrorHandler = std::function<void(const QString& message)>;

    OrukApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the message of the current exception (`error`) through the handler.
    static void handleException(std::exception_ptr error);

    // The handler in force: by default the plain message dialog with the
    // application title as caption. Returns the one it replaces.
    static ErrorHandler setErrorHandler(ErrorHandler handler);
};

// The message of an exception as the user sees it.
QString exceptionMessage(std::exception_ptr error);
