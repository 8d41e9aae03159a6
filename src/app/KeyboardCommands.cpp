/*
 * Routes window-wide keys. An application-wide event filter sees each key press and keeps only
 * those that start at the main window's focused control, or at the window itself when nothing has
 * focus. It looks the key up in a flat command table built once at construction. The fixed entries
 * come first and the sections' actions follow, so on a duplicate key the earlier entry wins. A
 * matched key is consumed; any other key passes on.
 */
#include "app/KeyboardCommands.h"

#include "app/MainWindow.h"
#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {
bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QKeyCombination combinationOf(const QKeyEvent* event)
{
    // Keypad and other modifiers are masked off, so Ctrl+1 on the numeric keypad still matches the
    // Ctrl+1 entry.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(modifiers, Qt::Key(event->key()));
}
}

KeyboardCommands::KeyboardCommands(MainWindow& window, const QList<QAction*>& sectionKeys)
    : QObject(&window), m_window(window)
{
    createCommands(sectionKeys);
    // Installed on the application rather than the window, so presses aimed at any child reach the
    // filter before the child handles them; the destructor removes it.
    qApp->installEventFilter(this);
}

KeyboardCommands::~KeyboardCommands()
{
    qApp->removeEventFilter(this);
}

void KeyboardCommands::createCommands(const QList<QAction*>& sectionKeys)
{
    ClipPlayer& player = m_window.MediaPlayer();
    m_commands = {
        {ClipContextMenu::mirrorKey, [&player] { player.setMirrored(!player.isMirrored()); }},
        {ClipContextMenu::loopKey, [&player] { player.setLooping(!player.isLooping()); }},
        {ClipContextMenu::slowerKey, [&player] { player.slower(); }},
        {ClipContextMenu::fasterKey, [&player] { player.faster(); }},
        {Qt::ControlModifier | Qt::Key_1, [this] { m_window.showSection(Section::Tips); }},
        {Qt::ControlModifier | Qt::Key_2, [this] { m_window.showSection(Section::Tutor); }},
        {Qt::ControlModifier | Qt::Key_3, [this] { m_window.showSection(Section::Test); }},
        {Qt::ControlModifier | Qt::Key_4, [this] { m_window.showSection(Section::Scores); }},
        {Qt::ControlModifier | Qt::Key_5, [this] { m_window.showSection(Section::Review); }},
        {Qt::Key_F1, [this] { m_window.btnHelpClick(); }},
    };
    for (QAction* action : sectionKeys) {
        // Only the first key combination of each shortcut sequence is matched, and empty sequences
        // are skipped.
        for (const QKeySequence& keys : action->shortcuts()) {
            if (!keys.isEmpty())
                m_commands.append({keys[0], [action] { action->trigger(); }});
        }
    }
}

bool KeyboardCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // A key press travels from the focused control up to its window; it is
    // looked at once, where it starts, and only in the main window.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &m_window)
        return false;
    QWidget* focus = m_window.focusWidget();
    // The same press reaches the filter again as it propagates to each parent; comparing against
    // the focus makes it count once.
    if (widget != (focus ? focus : &m_window))
        return false;
    return handleKey(focus, static_cast<const QKeyEvent*>(event));
}

bool KeyboardCommands::handleKey(QWidget* focus, const QKeyEvent* key)
{
    // A text box keeps every key, including F1 and the Ctrl combinations.
    if (focus && isTextBox(focus))
        return false;
    const QKeyCombination pressed = combinationOf(key);
    for (const Command& command : std::as_const(m_commands)) {
        if (command.key == pressed) {
            command.action();
            return true;
        }
    }
    return false;
}
