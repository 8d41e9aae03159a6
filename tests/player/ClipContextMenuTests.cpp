/*
 * Tests the clip context menu that ClipContextMenu::attach puts on a video panel and binds to a
 * ClipPlayer. Each test builds a window with a black-styled child panel, a player on a fake media
 * device, and the attached menu. The tests then check the menu's items, keys, accessible names and
 * colours. They also check that opening the menu refreshes its checks and enabled items from the
 * player, that its items change the player, and that a right click or the menu keys open it. Where
 * a test needs the refresh without a real popup, it emits the menu's aboutToShow signal by hand.
 */
#include "FakeMediaDevice.h"

#include "content/TempFileList.h"
#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "player/VideoSurface.h"

#include <QAccessible>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

class ClipContextMenuTest : public ::testing::Test {
protected:
    // The player gets the temp file list and a fake device of its own. The panel sits in the
    // window at (50, 40), 274 by 209, with a black style sheet, so the last test can reach it with
    // a right click at window point (150, 120).
    ClipContextMenuTest() : m_player(m_tempFiles, std::make_unique<FakeMediaDevice>())
    {
        m_window.resize(400, 300);
        m_panel = new QWidget(&m_window);
        m_panel->setGeometry(50, 40, 274, 209);
        m_panel->setStyleSheet("background-color: black;");
        m_menu = ClipContextMenu::attach(m_panel, m_player);
    }
    // Hides the menu, which several tests leave open, before the window and panel go.
    ~ClipContextMenuTest() override { m_menu->menu()->hide(); }

    // Finds a menu item by its exact text. On no match it records a test failure and returns null,
    // so a misspelt name shows up as a failure.
    QAction* item(const QString& text) const
    {
        for (QAction* action : m_menu->menu()->actions())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no item " << text.toStdString();
        return nullptr;
    }
    bool menuOpen() const { return m_menu->menu()->isVisible(); }

    TempFileList m_tempFiles;
    ClipPlayer m_player;
    QWidget m_window;
    QWidget* m_panel;
    ClipContextMenu* m_menu;
};

TEST_F(ClipContextMenuTest, ItemsHaveNamesHintsAndTheWindowsKeys)
{
    struct Item {
        const char* text;
        const char* keys;
    };
    // Eight items in menu order. The speed items have no key of their own, so their shortcut text
    // is empty.
    const Item items[] = {{"Mirror", "Ctrl+M"}, {"Loop", "Ctrl+L"}, {"Slower", "Ctrl+["}, {"Faster", "Ctrl+]"},
                          {"0.25×", ""},       {"0.5×", ""},       {"0.75×", ""},      {"1×", ""}};
    QList<QAction*> actions = m_menu->menu()->actions();
    // Separators are dropped here, as they are skipped among the accessible children below, so
    // both lists line up with the table.
    actions.removeIf([](QAction* action) { return action->isSeparator(); });
    ASSERT_EQ(actions.size(), std::size(items));
    m_window.show();
    // Popped up so that the accessible interface and the grab below see a shown menu.
    m_menu->popup(m_window.mapToGlobal(QPoint(60, 60)));
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(m_menu->menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->text(QAccessible::Name), "Clip viewing choices");
    for (int i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].text));
        EXPECT_EQ(actions[i]->shortcut().toString(), items[i].keys) << items[i].text;
        EXPECT_FALSE(actions[i]->statusTip().isEmpty()) << items[i].text;
    }
    QStringList names;
    for (int i = 0; i < menu->childCount(); ++i) {
        if (menu->child(i)->role() != QAccessible::Separator)
            names.append(menu->child(i)->text(QAccessible::Name));
    }
    QStringList texts;
    for (const Item& expected : items)
        texts.append(QString::fromUtf8(expected.text));
    EXPECT_EQ(names, texts);

    // The panel's black style sheet stays on the panel: the items can be read.
    const QImage shown = m_menu->menu()->grab().toImage();
    int black = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            black += qGray(shown.pixel(x, y)) < 16;
    EXPECT_LT(black, shown.width() * shown.height() / 2);
}

TEST_F(ClipContextMenuTest, ShowsThePlayersChoicesWhenItOpensAndChangesThem)
{
    m_player.setMirrored(true);
    m_player.setSpeed(0.5);
    // Emitting aboutToShow runs the menu's refresh from the player without showing it, so mirror
    // on and speed 0.5 must appear checked.
    emit m_menu->menu()->aboutToShow();
    EXPECT_TRUE(item("Mirror")->isChecked());
    EXPECT_FALSE(item("Loop")->isChecked());
    EXPECT_TRUE(item("0.5×")->isChecked());
    EXPECT_FALSE(item("1×")->isChecked());

    struct Choice {
        const char* item;
        bool mirrored;
        bool looping;
        double speed;
        bool slowerEnabled;
        bool fasterEnabled;
    };
    // Each row triggers one item, then gives the player's state after it and the Slower and Faster
    // states the next opening shows. Traced from mirrored at 0.5: Mirror toggles mirroring off.
    // Slower goes from 0.5 to 0.25, the slowest, so Slower is disabled. 1× is the fastest, so
    // Faster is disabled. The last Loop switches looping off again.
    const Choice choices[] = {
        {"Mirror", false, false, 0.5, true, true},   {"Loop", false, true, 0.5, true, true},
        {"Slower", false, true, 0.25, false, true},  {"Faster", false, true, 0.5, true, true},
        {"1×", false, true, 1.0, true, false},       {"0.75×", false, true, 0.75, true, true},
        {"Loop", false, false, 0.75, true, true},
    };
    for (const Choice& choice : choices) {
        item(QString::fromUtf8(choice.item))->trigger();
        EXPECT_EQ(m_player.isMirrored(), choice.mirrored) << choice.item;
        EXPECT_EQ(m_player.isLooping(), choice.looping) << choice.item;
        EXPECT_EQ(m_player.speed(), choice.speed) << choice.item;
        emit m_menu->menu()->aboutToShow();
        EXPECT_EQ(item("Slower")->isEnabled(), choice.slowerEnabled) << choice.item;
        EXPECT_EQ(item("Faster")->isEnabled(), choice.fasterEnabled) << choice.item;
        // Item texts are built from ClipPlayer::speeds as the number followed by ×, so 0.25 gives
        // 0.25× and 1.0 gives 1×. Only the item for the current speed may be checked.
        for (double speed : ClipPlayer::speeds)
            EXPECT_EQ(item(QString::number(speed) + "×")->isChecked(), speed == choice.speed) << choice.item;
    }

    // The choices changed elsewhere (by the window's keys) show next time.
    m_player.setLooping(true);
    emit m_menu->menu()->aboutToShow();
    EXPECT_TRUE(item("Loop")->isChecked());
}

TEST_F(ClipContextMenuTest, ItsKeysDoNothingWhileTheMenuIsClosed)
{
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_panel->setFocus();
    // Ctrl+M and Ctrl+[ are the menu's Mirror and Slower keys. Sent to the window while the menu
    // is closed, they must leave the player unmirrored at speed 1.
    QTest::keyClick(m_window.windowHandle(), Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(m_window.windowHandle(), Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_FALSE(m_player.isMirrored());
    EXPECT_EQ(m_player.speed(), 1.0);
}

TEST_F(ClipContextMenuTest, OpensOnARightClickOnThePictureAndByTheMenuKeys)
{
    // A video surface over the panel, as during play, so the right click lands on the surface and
    // not on the bare panel.
    new VideoSurface(m_panel, [](QImage&) {});
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    // Window point (150, 120) lies inside the panel, which spans x 50 to 323 and y 40 to 248.
    QTest::mouseClick(m_window.windowHandle(), Qt::RightButton, {}, QPoint(150, 120));
    EXPECT_TRUE(QTest::qWaitFor([this] { return menuOpen(); }, 1000)) << "right click";
    EXPECT_EQ(m_menu->menu()->pos(), m_window.mapToGlobal(QPoint(150, 120)));
    m_menu->menu()->hide();

    m_panel->setFocus();
    // The two keyboard ways to open a context menu: the Menu key here, then Shift+F10 below.
    QTest::keyClick(m_panel, Qt::Key_Menu);
    EXPECT_TRUE(QTest::qWaitFor([this] { return menuOpen(); }, 1000)) << "Menu key";
    m_menu->menu()->hide();
    QTest::keyClick(m_panel, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return menuOpen(); }, 1000)) << "Shift+F10";
}

}
