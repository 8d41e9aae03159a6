#include "app/KeyboardCommands.h"

#include "app/MainWindow.h"
#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/PictureButton.h"
#include "sections/TestForm.h"
#include "sections/TutorForm.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>

namespace {
constexpr int kNoticeMilliseconds = 2500;
// The section buttons in the order of the banner, then the help button.
constexpr int kHelpButton = 4;

bool isTextBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTextEdit*>(widget) ||
           qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

QKeyCombination combinationOf(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(modifiers, Qt::Key(event->key()));
}

// A key that a type-ahead search in a tree takes as part of the word typed.
bool typesIntoSearch(const QKeyEvent* event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
}

KeyboardCommands::KeyboardCommands(MainWindow& window) : QObject(&window), m_window(window)
{
    createCommands();
    qApp->installEventFilter(this);
}

KeyboardCommands::~KeyboardCommands()
{
    qApp->removeEventFilter(this);
}

void KeyboardCommands::createCommands()
{
    m_commands = {
        {Qt::Key_Space, [this] { return playInTutor(false); }},
        {Qt::ShiftModifier | Qt::Key_Space, [this] { return playInTutor(true); }},
        {Qt::ControlModifier | Qt::Key_Right, [this] { return nextWord(); }},
        {ClipContextMenu::mirrorKey,
         [this] { return changeViewing([](ClipPlayer& player) { player.setMirrored(!player.isMirrored()); }); }},
        {ClipContextMenu::loopKey,
         [this] { return changeViewing([](ClipPlayer& player) { player.setLooping(!player.isLooping()); }); }},
        {ClipContextMenu::slowerKey, [this] { return changeViewing(&ClipPlayer::slower); }},
        {ClipContextMenu::fasterKey, [this] { return changeViewing(&ClipPlayer::faster); }},
        {Qt::ControlModifier | Qt::Key_F, [this] { return focusSearch(); }},
        {Qt::ControlModifier | Qt::Key_1, [this] { return showSection(0); }},
        {Qt::ControlModifier | Qt::Key_2, [this] { return showSection(1); }},
        {Qt::ControlModifier | Qt::Key_3, [this] { return showSection(2); }},
        {Qt::ControlModifier | Qt::Key_4, [this] { return showSection(3); }},
        {Qt::Key_F1, [this] { return showSection(kHelpButton); }},
    };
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
    if (widget != (focus ? focus : &m_window))
        return false;
    return handleKey(focus, static_cast<const QKeyEvent*>(event));
}

bool KeyboardCommands::handleKey(QWidget* focus, const QKeyEvent* key)
{
    if (focus && isTextBox(focus))
        return false;
    const QKeyCombination pressed = combinationOf(key);
    for (const Command& command : std::as_const(m_commands)) {
        if (command.key == pressed && command.action())
            return true;
    }
    if (typesIntoSearch(key)) {
        if (TutorForm* tutor = visibleSection<TutorForm>(); tutor && focus == tutor->wordTree())
            m_lastTreeKey.start();
    }
    return false;
}

template <class Form>
Form* KeyboardCommands::visibleSection() const
{
    for (SectionForm* form : m_window.sectionForms()) {
        if (auto* section = qobject_cast<Form*>(form); section && section->isVisible())
            return section;
    }
    return nullptr;
}

bool KeyboardCommands::typeAheadRunning() const
{
    return m_lastTreeKey.isValid() && m_lastTreeKey.elapsed() < QApplication::keyboardInputInterval();
}

bool KeyboardCommands::showSection(int buttonIndex)
{
    const QList<PictureButton*> buttons = m_window.pictureButtons();
    if (buttonIndex >= buttons.size())
        return false;
    buttons[buttonIndex]->click();
    return true;
}

bool KeyboardCommands::focusSearch()
{
    showSection(1);
    TutorForm* tutor = visibleSection<TutorForm>();
    if (!tutor)
        return false;
    tutor->searchBox()->setFocus(Qt::ShortcutFocusReason);
    tutor->searchBox()->selectAll();
    return true;
}

// Space in the tree goes to a type-ahead search while one is being typed.
bool KeyboardCommands::playInTutor(bool slowly)
{
    TutorForm* tutor = visibleSection<TutorForm>();
    QWidget* focus = m_window.focusWidget();
    if (!tutor || !focus)
        return false;
    const bool onTree = focus == tutor->wordTree();
    if (!(onTree && !typeAheadRunning()) && focus != tutor->videoPanel())
        return false;
    if (slowly)
        tutor->btnSlowPlayClick();
    else
        tutor->btnPlayClick();
    return true;
}

// In the Tutor the next word plays; in the Test an answered question leads
// on to the next one.
bool KeyboardCommands::nextWord()
{
    if (TutorForm* tutor = visibleSection<TutorForm>()) {
        tutor->btnNextClick();
        return true;
    }
    if (TestForm* test = visibleSection<TestForm>(); test && test->state() == TestForm::TestState::Answered) {
        test->btnNextClick();
        return true;
    }
    return false;
}

// The player's choice changes, and the status bar shows the choices for a moment.
bool KeyboardCommands::changeViewing(const std::function<void(ClipPlayer&)>& change)
{
    ClipPlayer& player = m_window.MediaPlayer();
    change(player);
    const QString notice = QStringLiteral("  Mirror %1, speed %2 %, loop %3")
                               .arg(player.isMirrored() ? QStringLiteral("on") : QStringLiteral("off"))
                               .arg(qRound(player.speed() * 100))
                               .arg(player.isLooping() ? QStringLiteral("on") : QStringLiteral("off"));
    m_window.statusBar()->showMessage(notice, kNoticeMilliseconds);
    return true;
}
