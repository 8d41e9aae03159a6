/*
 * Attaches a context menu of viewing choices to a clip panel and wires each item to the
 * ClipPlayer: mirror and loop toggles, slower and faster steps, and one exclusive item for each
 * value in ClipPlayer::speeds. The object is a child of the panel and filters the panel's events,
 * opening the menu on a mouse or keyboard request. The menu itself is held by a unique pointer,
 * not as a Qt child. Before each showing, showChoices reads the player's state back into the
 * checks and enabled states, so changes made elsewhere appear.
 */
#include "player/ClipContextMenu.h"

#include "player/ClipPlayer.h"
#include "player/TrackBar.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

namespace {
QString speedText(double speed)
{
    // The number in its shortest form followed by the multiplication sign: 0.5 gives "0.5×" and 1
    // gives "1×".
    return QString::number(speed) + QChar(0x00D7);
}
}

ClipContextMenu* ClipContextMenu::attach(QWidget* panel, ClipPlayer& player)
{
    // The panel is the parent, so this object is deleted along with it.
    return new ClipContextMenu(panel, player);
}

ClipContextMenu::ClipContextMenu(QWidget* panel, ClipPlayer& player)
    : QObject(panel), m_panel(panel), m_player(player), m_menu(std::make_unique<QMenu>())
{
    setObjectName(QStringLiteral("clipContextMenu"));
    m_menu->setObjectName(QStringLiteral("mnuClipChoices"));
    m_menu->setAccessibleName(QStringLiteral("Clip viewing choices"));
    m_menu->setToolTipsVisible(true);
    m_mirror = addChoice(QStringLiteral("Mirror"), QStringLiteral("Show the picture flipped left to right"),
                         QKeySequence(mirrorKey));
    m_mirror->setCheckable(true);
    // triggered passes the new checked state, which goes straight to the player.
    connect(m_mirror, &QAction::triggered, this, [this](bool checked) { m_player.setMirrored(checked); });
    m_loop = addChoice(QStringLiteral("Loop"), QStringLiteral("Play the clip again from its start when it ends"),
                       QKeySequence(loopKey));
    m_loop->setCheckable(true);
    connect(m_loop, &QAction::triggered, this, [this](bool checked) { m_player.setLooping(checked); });
    m_menu->addSeparator();
    m_slower = addChoice(QStringLiteral("Slower"), QStringLiteral("Play clips more slowly"),
                         QKeySequence(slowerKey));
    connect(m_slower, &QAction::triggered, this, [this] { m_player.slower(); });
    m_faster = addChoice(QStringLiteral("Faster"), QStringLiteral("Play clips faster, up to their own speed"),
                         QKeySequence(fasterKey));
    connect(m_faster, &QAction::triggered, this, [this] { m_player.faster(); });
    m_menu->addSeparator();
    addSpeeds();
    // aboutToShow brings the items in line with the player before every opening.
    connect(m_menu.get(), &QMenu::aboutToShow, this, &ClipContextMenu::showChoices);

    // A panel that never takes focus would never receive the key presses the filter watches for,
    // so it gets click focus.
    if (panel->focusPolicy() == Qt::NoFocus)
        panel->setFocusPolicy(Qt::ClickFocus);
    panel->installEventFilter(this);
}

ClipContextMenu::~ClipContextMenu() = default;

void ClipContextMenu::popup(const QPoint& globalPosition)
{
    m_menu->popup(globalPosition);
}

// A request by mouse opens the menu where the mouse is; by keyboard (the
// platform's own request, or the keys themselves where the platform makes
// none) in the middle of the panel, once.
bool ClipContextMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Events for any other object pass through unchanged.
    if (watched != m_panel)
        return QObject::eventFilter(watched, event);
    const auto middle = [this] { return m_panel->mapToGlobal(m_panel->rect().center()); };
    if (event->type() == QEvent::ContextMenu) {
        const auto* request = static_cast<QContextMenuEvent*>(event);
        // While the menu is open, a second request is swallowed rather than opening it again.
        if (!m_menu->isVisible())
            popup(request->reason() == QContextMenuEvent::Mouse ? request->globalPos() : middle());
        // Returning true consumes the request, so the panel does not handle it as well.
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The modifiers must match exactly, so Ctrl+Shift+F10 or Shift with the menu key does not
        // open the menu.
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            if (!m_menu->isVisible())
                popup(middle());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The hint shows as the item's tooltip and status tip. The keys work only
// inside the open menu, where the window's own shortcuts do not reach.
QAction* ClipContextMenu::addChoice(const QString& text, const QString& hint, const QKeySequence& keys)
{
    QAction* action = m_menu->addAction(text);
    action->setStatusTip(hint);
    action->setToolTip(hint);
    action->setWhatsThis(hint);
    action->setShortcut(keys);
    // WidgetShortcut limits the key to the widget that holds the action, which here is the menu.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    return action;
}

void ClipContextMenu::addSpeeds()
{
    auto* group = new QActionGroup(this);
    // Exclusive: checking one speed unchecks the others.
    group->setExclusive(true);
    for (double speed : ClipPlayer::speeds) {
        const QString hint = speed == 1.0 ? QStringLiteral("Play clips at their own speed")
                                          : QStringLiteral("Play clips at %1 of their speed").arg(speedText(speed));
        QAction* action = addChoice(speedText(speed), hint, {});
        action->setCheckable(true);
        // The speed is stored as item data so that showChoices can compare it with the player's
        // speed.
        action->setData(speed);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, speed] { m_player.setSpeed(speed); });
        m_speeds.append(action);
    }
}

void ClipContextMenu::showChoices()
{
    const ClipPlayer& player = m_player;
    m_mirror->setChecked(player.isMirrored());
    m_loop->setChecked(player.isLooping());
    // The first listed speed is taken as the slowest and the last as the fastest.
    m_slower->setEnabled(player.speed() > ClipPlayer::speeds.front());
    m_faster->setEnabled(player.speed() < ClipPlayer::speeds.back());
    for (QAction* action : m_speeds)
        action->setChecked(action->data().toDouble() == player.speed());
}
