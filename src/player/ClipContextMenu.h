#pragma once
// Gives a video panel a context menu with the clip player's viewing choices:
// Mirror, Loop, Slower, Faster and the speeds of play. It opens on a right
// click on the panel or on the clip's picture over it (the picture lets the
// mouse through to the panel), and by keyboard, the Menu key or Shift+F10,
// while the panel has the focus. Each time it opens it shows the choices as
// the player has them then; the choices belong to the player, not the menu.
//
// The keys shown beside the items are the main window's; outside the open
// menu this class installs no shortcut of its own.

#include <QKeyCombination>
#include <QObject>

#include <memory>

class ClipPlayer;
class QAction;
class QMenu;
class QPoint;
class QWidget;

class ClipContextMenu : public QObject {
    Q_OBJECT
public:
    // Makes the menu a child of `panel` and lets the panel take the focus by
    // a click, so that the menu keys reach it.
    // The keys of the choices, which the main window installs window-wide.
    static constexpr QKeyCombination mirrorKey{Qt::ControlModifier, Qt::Key_M};
    static constexpr QKeyCombination loopKey{Qt::ControlModifier, Qt::Key_L};
    static constexpr QKeyCombination slowerKey{Qt::ControlModifier, Qt::Key_BracketLeft};
    static constexpr QKeyCombination fasterKey{Qt::ControlModifier, Qt::Key_BracketRight};

    // `player` must outlive the menu.
    static ClipContextMenu* attach(QWidget* panel, ClipPlayer& player);

    ~ClipContextMenu() override;

    QMenu* menu() const { return m_menu.get(); }
    // Opens the menu at `globalPosition` with the player's choices ticked.
    void popup(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClipContextMenu(QWidget* panel, ClipPlayer& player);
    QAction* addChoice(const QString& text, const QString& hint, const QKeySequence& keys);
    void addSpeeds();
    void showChoices();

    QWidget* m_panel;
    ClipPlayer& m_player;
    // Not a child of the panel: it would take on the panel's style sheet.
    std::unique_ptr<QMenu> m_menu;
    QAction* m_mirror;
    QAction* m_loop;
    QAction* m_slower;
    QAction* m_faster;
    QList<QAction*> m_speeds;
};
