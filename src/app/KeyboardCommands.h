#pragma once
// The program's keys, window-wide: one table of key to action over the main
// window. A key acts only where it cannot clash with what the focused
// control does with it: no key acts while a text box has the focus, Space
// acts only on the Tutor's tree (outside a type-ahead search) and video
// panel, and a key whose action does not apply where it is pressed goes on
// to the focused control as if it were not in the table.
//
// The picture buttons, the choices and the lists keep their own keys; this
// class adds the shortcuts that have no control of their own.

#include <QElapsedTimer>
#include <QKeyCombination>
#include <QList>
#include <QObject>

#include <functional>

class ClipPlayer;
class MainWindow;
class QKeyEvent;
class QWidget;
class TestForm;
class TutorForm;

class KeyboardCommands : public QObject {
    Q_OBJECT
public:
    // Watches the key presses of the application for `window`, which must
    // outlive it.
    explicit KeyboardCommands(MainWindow& window);
    ~KeyboardCommands() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Command {
        QKeyCombination key;
        // Runs the action; false when it does not apply where the key was pressed.
        std::function<bool()> action;
    };

    void createCommands();
    bool handleKey(QWidget* focus, const QKeyEvent* key);

    bool showSection(int buttonIndex);
    bool focusSearch();
    bool playInTutor(bool slowly);
    bool nextWord();
    bool changeViewing(const std::function<void(ClipPlayer&)>& change);

    // The section of type Form when it is the one shown; null otherwise.
    template <class Form>
    Form* visibleSection() const;
    bool typeAheadRunning() const;

    MainWindow& m_window;
    QList<Command> m_commands;
    // The last key typed into the Tutor's tree, for its type-ahead search.
    QElapsedTimer m_lastTreeKey;
};
