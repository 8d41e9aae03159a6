/*
 * Checks that the video panels of the Tips, Tutor and Test sections each carry a context menu
 * bound to the main window's single clip player. A Mirror choice made on one panel therefore shows
 * as checked on the next, and each trigger flips both the player and the fake device and reports
 * the new state on the status bar.
 */
#include "FakeMediaDevice.h"
#include "SectionWindow.h"

#include "player/ClipContextMenu.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStatusBar>

namespace {

// Uses only the base set-up.
class VideoPanelMenuTest : public SectionWindow {};

// Each section's video panel offers the viewing choices of the one player.
TEST_F(VideoPanelMenuTest, EveryVideoPanelOpensTheMenuOfTheMainWindowsPlayer)
{
    struct Panel {
        const char* banner;
        const char* form;
        const char* panel;
    };
    const Panel panels[] = {{"btnTips", "frmTips", "panVideo"},
                            {"btnTutor", "frmTutor", "panVideo"},
                            {"btnTest", "frmTest", "panTestVideos"}};
    // The expected mirror state, carried from panel to panel: off at first, so Tips turns it on,
    // Tutor turns it off and Test turns it on again.
    bool mirrored = false;
    for (const Panel& p : panels) {
        clickBanner(p.banner);
        auto* panel = m_main->findChild<QWidget*>(p.form)->findChild<QWidget*>(p.panel);
        ASSERT_NE(panel, nullptr) << p.form;
        auto* menu = panel->findChild<ClipContextMenu*>();
        ASSERT_NE(menu, nullptr) << p.form;
        panel->setVisible(true);  // the Tips show their panel only for a clip
        // The request is sent straight to the panel at a point inside it, and the menu must then
        // be visible.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10), panel->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(panel, &request);
        ASSERT_TRUE(menu->menu()->isVisible()) << p.form;
        for (QAction* action : menu->menu()->actions()) {
            if (action->text() == "Mirror") {
                EXPECT_EQ(action->isChecked(), mirrored) << p.form << ": the choice made on another panel";
                action->trigger();
            }
        }
        // The popup is hidden before the next banner click.
        menu->menu()->hide();
        mirrored = !mirrored;
        EXPECT_EQ(m_main->MediaPlayer().isMirrored(), mirrored) << p.form;
        EXPECT_EQ(m_device->isMirrored(), mirrored) << p.form;
        // The status bar shows the choices, as it does for a change by key.
        EXPECT_TRUE(m_main->statusBar()->currentMessage().startsWith(
            mirrored ? QStringLiteral("  Mirror on,") : QStringLiteral("  Mirror off,")))
            << p.form << ": " << m_main->statusBar()->currentMessage().toStdString();
    }
}

}
