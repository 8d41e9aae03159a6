#pragma once
// Answers the program's modal dialogs from inside a test, so that the test
// drives the very dialogs a user meets without blocking.
//
// ExpectDialog is a guard: create it just before the code that shows the
// dialog, on the stack of the test. While it lives, it polls for the next
// modal dialog and runs `answer` on it (from inside the dialog's own event
// loop). When it goes out of scope it stops polling, so that it can never
// answer a later test's dialog, and it fails the test (at the line that made
// it) when no dialog was seen.
//
//     {
//         ExpectDialog dialog([](QWidget* d) { ClickWidget(d->findChild<QLabel*>("lblOk")); });
//         EXPECT_TRUE(window.close());      // shows the dialog; the guard answers it
//         EXPECT_EQ(dialog.text(), "...");  // the dialog's message, when it had one
//     }                                     // no dialog seen: the test fails here
//
// ExpectDialog dialog(acceptDialog) accepts a QMessageBox (its first button)
// or the program's message box (closed). For a dialog shown later by a timer,
// call dialog.wait() before checking what it did.

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Sends a left click (press and release) to the centre of `widget`.
void ClickWidget(QWidget* widget);

// Accepts a plain message dialog with its first button, or closes any other.
void acceptDialog(QWidget* dialog);

class ExpectDialog {
public:
    explicit ExpectDialog(std::function<void(QWidget* dialog)> answer, int timeoutMs = 5000,
                          const char* file = __builtin_FILE(), int line = __builtin_LINE());
    ~ExpectDialog();

    ExpectDialog(const ExpectDialog&) = delete;
    ExpectDialog& operator=(const ExpectDialog&) = delete;

    // True once a dialog was seen and answered.
    bool seen() const;
    // The message of the dialog seen: a QMessageBox's text or the program's
    // "lblMessage"; empty before.
    QString text() const;
    // Runs pending events until a dialog was seen or the time is up.
    bool wait();

private:
    void poll();

    std::function<void(QWidget*)> m_answer;
    int m_timeoutMs;
    // Where the guard was made (std::source_location is missing from clang 14).
    const char* m_file;
    int m_line;
    std::unique_ptr<QTimer> m_timer;
    qint64 m_startedMs = 0;
    bool m_seen = false;
    QString m_text;
};
