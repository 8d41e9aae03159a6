#pragma once
// The main window's keys, window-wide: one table of key to action. They
// show the sections (Ctrl+1 to Ctrl+4), open the help (F1), change the
// player's viewing choices (Ctrl+M, Ctrl+L, Ctrl+[, Ctrl+]) and run the
// actions that sections offer window-wide. No key acts while a text box has
// the focus: there it goes to the text box.
//
// A section's own keys (the Tutor's Space or Ctrl+Right, the Test's
// Ctrl+Right) live in that section; this class knows no section's widgets.

#include <QKeyCombination>
#include <QList>
#include <QObject>

#include <functional>

class MainWindow;
class QAction;
class QKeyEvent;
class QWidget;

class KeyboardCommands : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of the application for `window`, which must
    // outlive it, with the sections' window-wide actions `sectionKeys`.
    KeyboardCommands(MainWindow& window, const QList<QAction*>& sectionKeys);
    ~KeyboardCommands() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Command {
        QKeyCombination key;
        std::function<void()> action;
    };

    void createCommands(const QList<QAction*>& sectionKeys);
    bool handleKey(QWidget* focus, const QKeyEvent* key);

    MainWindow& m_window;
    QList<Command> m_commands;
};
