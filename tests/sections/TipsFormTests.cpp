/*
 * Drives the Tips section of the real main window through mouse clicks, key presses and direct
 * handler calls, and checks what each kind of tip shows. The fixture writes a small enciphered
 * folder before the base set-up builds the window, then finds the Tips form and its category tree
 * by object name. choose() clicks a tree row as a user would. Each test reads the form back
 * through its named child widgets and watches media calls through the fake device held by
 * SectionWindow.
 */
#include "SectionWindow.h"

#include "DialogDriver.h"
#include "FakeMediaDevice.h"
#include "TipsFixture.h"

#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "html/HtmlView.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/PictureButton.h"
#include "sections/TipsForm.h"

#include <QContextMenuEvent>
#include <QDirIterator>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {
// The Tips inside the real main window over a small enciphered folder with
// one tip of each kind.
class TipsTest : public SectionWindow {
protected:
    // Overrides the content hook with both the shared application content and the tip tables and
    // files, so the window finds every table the Tips section opens.
    void writeContent() override
    {
        WriteSmallAppFolder(m_folder);
        WriteSmallTipContent(m_folder);
    }

    void SetUp() override
    {
        SectionWindow::SetUp();
        // These lookups must follow the base set-up, because m_main only exists once it has run.
        tips = m_main->findChild<TipsForm*>("frmTips");
        tree = tips->findChild<CategoryTree*>("trvTips");
    }

    void choose(const QString& text)
    {
        // MatchRecursive also reaches nested nodes, and value(0) yields nullptr when nothing
        // matches, which the assertion reports together with the searched text.
        QTreeWidgetItem* item = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive).value(0);
        ASSERT_NE(item, nullptr) << text.toStdString();
        // Scrolling first keeps the row inside the viewport, so the centre of its visual rectangle
        // is a point the click can actually hit.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
    }

    // The names of the shown views, in a fixed order.
    QString shownViews() const
    {
        QStringList shown;
        // The fixed order makes the joined result comparable as one string; a clip tip, for
        // example, gives "panVideo,tbarTips,btnSlowMotion". isVisibleTo judges visibility relative
        // to the form rather than the screen.
        for (const char* name : {"panVideo", "tbarTips", "btnSlowMotion", "imgTips", "htmWebBrowser"})
            if (tips->findChild<QWidget*>(name)->isVisibleTo(tips))
                shown << name;
        return shown.join(',');
    }

    QString header() const { return tips->findChild<QLabel*>("lblTipsHeader")->text(); }
    QString description() const { return tips->findChild<QTextEdit*>("redtTipsDescription")->toPlainText(); }
    THtmlView* page() const { return tips->findChild<THtmlView*>("htmWebBrowser"); }

    QStringList appFiles() const
    {
        QStringList files;
        // Gathers every file under the folder, subfolders included, and sorts the list so that two
        // snapshots compare equal whatever order the iterator returns.
        QDirIterator it(m_folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        files.sort();
        return files;
    }

    TipsForm* tips = nullptr;
    CategoryTree* tree = nullptr;
};
}

TEST_F(TipsTest, EachKindShowsItsViewAndHidesTheOthers)
{
    // Nothing is chosen yet, so no view is shown.
    EXPECT_EQ(shownViews(), "");

    choose("Wave");
    EXPECT_EQ(shownViews(), "panVideo,tbarTips,btnSlowMotion");
    EXPECT_EQ(header(), "Wave");
    EXPECT_EQ(description(), "A wave, slowly.");
    EXPECT_EQ(m_main->MediaPlayer().state(), ClipPlayer::State::Playing);
    EXPECT_TRUE(m_main->MediaPlayer().currentFileName().endsWith(".mpg"));
    EXPECT_EQ(m_main->MediaPlayer().activeTrackBar(), tips->findChild<TrackBar*>("tbarTips"));
    EXPECT_EQ(tips->view(), TipsForm::View::Clip);

    choose("Hand shapes");
    EXPECT_EQ(shownViews(), "imgTips");
    EXPECT_EQ(header(), "Hand shapes");
    EXPECT_EQ(description(), "Eight hand shapes.");
    // Checks that the picture was really deciphered and drawn by testing that the centre pixel has
    // a strong blue channel.
    const QImage shown = tips->findChild<QLabel*>("imgTips")->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GT(qBlue(shown.pixel(shown.width() / 2, shown.height() / 2)), 200);

    choose("Welcome");
    EXPECT_EQ(shownViews(), "htmWebBrowser");
    EXPECT_EQ(description(), "Start here.");
    EXPECT_EQ(page()->documentTitle(), "Welcome");
    // The HTML view is set up with a white default background, vertical scroll bars only and no
    // history.
    EXPECT_EQ(page()->DefBackground(), QColor(Qt::white));
    EXPECT_EQ(page()->ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_EQ(page()->HistoryMaxCount(), 0);
}

TEST_F(TipsTest, CategoryHidesAPlayingClipAndShowingTheSectionStopsIt)
{
    choose("Wave");
    choose("Getting Started");
    EXPECT_EQ(header(), "Getting Started");
    EXPECT_EQ(description(), "");
    EXPECT_EQ(shownViews(), "");
    EXPECT_EQ(m_main->MediaPlayer().state(), ClipPlayer::State::Playing) << "the clip runs on out of sight";
    EXPECT_TRUE(m_device->isPlaying());

    // Leaving for the Tutor and coming back must stop the device and clear the clip. The header is
    // cleared in between, so its returning text proves that the category is chosen again on
    // re-entry.
    m_main->findChild<PictureButton*>("btnTutor")->click();
    tips->findChild<QLabel*>("lblTipsHeader")->clear();
    m_main->findChild<PictureButton*>("btnTips")->click();
    EXPECT_FALSE(m_device->isPlaying());
    EXPECT_EQ(m_main->MediaPlayer().currentFileName(), "");
    EXPECT_EQ(header(), "Getting Started") << "the category is chosen again";
}

TEST_F(TipsTest, SlowMotionNeedsAClip)
{
    {
        // The inner block keeps this dialog expectation to the one click that has no clip;
        // afterwards a clip is chosen and slow motion is expected to start without a message.
        ExpectDialog dialog(acceptDialog);
        tips->btnSlowMotionClick();
        EXPECT_EQ(dialog.text(), "Please click on a video on the left to play before you can play it in slow motion.");
    }

    choose("Wave");
    tips->findChild<QPushButton*>("btnSlowMotion")->click();
    EXPECT_EQ(m_main->MediaPlayer().state(), ClipPlayer::State::SlowPlaying);
    // The Tips slow-motion timer fires every millisecond, unlike the 150 ms interval in the Tutor
    // tests.
    EXPECT_EQ(m_main->MediaPlayer().findChild<QTimer*>("tmrSlowPlay")->interval(), 1);
}

TEST_F(TipsTest, TrackBarSeeksOnlyAfterItTookTheFocus)
{
    choose("Wave");
    auto* bar = tips->findChild<TrackBar*>("tbarTips");
    // Clearing the recorded calls means only seeks made from here on are counted.
    m_device->clearCalls();
    bar->setValue(3);
    EXPECT_FALSE(m_device->calls().contains("Seek 3")) << "moving the thumb from code does not seek";
    // Focus is what arms seeking; processing events lets the focus change take effect, after which
    // the bar's range matches the clip length and a value change seeks while the progress timer
    // stays stopped.
    bar->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(bar->maximum(), m_device->length());
    bar->setValue(7);
    EXPECT_TRUE(m_device->calls().contains("Seek 7"));
    EXPECT_FALSE(m_main->MediaPlayer().findChild<QTimer*>("tmrMediaPlayerProgress")->isActive());
}

TEST_F(TipsTest, PageShowsItsPlainAndEncipheredPicturesAndFollowsItsLink)
{
    choose("Welcome");
    const QStringList before = appFiles();
    // A fixed size makes the capture predictable. Each pixel counts as red or green only when that
    // channel is above 200 and the other two are below 60; more than 600 of each, for example a 25
    // by 25 block giving 625, shows that both pictures were drawn.
    page()->resize(300, 200);
    const QImage shot = page()->grab().toImage();
    int red = 0;
    int green = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
            green += c.green() > 200 && c.red() < 60 && c.blue() < 60;
        }
    EXPECT_GT(red, 600) << "the plain picture Tips/red.png";
    EXPECT_GT(green, 600) << "the enciphered picture Tips/green(e).png";

    bool handled = false;
    // The link is passed percent-escaped, as it appears in the page. The second page must load
    // from the temporary area while the header and description keep the tip that was chosen.
    page()->OnHotSpotClick("Second%20Page.htm", handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(page()->documentTitle(), "Second");
    EXPECT_TRUE(page()->currentFile().startsWith(m_folder.tempPath())) << page()->currentFile().toStdString();
    EXPECT_EQ(header(), "Welcome") << "the header stays";
    EXPECT_EQ(description(), "Start here.");
    EXPECT_EQ(appFiles(), before) << "nothing plain is written into the application folder";
}

TEST_F(TipsTest, AClickOnTheTreesEmptyAreaChoosesTheSelectedNodeAgain)
{
    // A point just above the bottom edge of the viewport, asserted to lie below every row, so the
    // click lands on no item.
    const QPoint emptyArea(20, tree->viewport()->height() - 5);
    ASSERT_EQ(tree->itemAt(emptyArea), nullptr);
    choose("Hand shapes");
    // Both texts are cleared so that their return proves the click chose the selected node again.
    tips->findChild<QLabel*>("lblTipsHeader")->clear();
    tips->findChild<QTextEdit*>("redtTipsDescription")->clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, emptyArea);
    EXPECT_EQ(tree->currentItem()->text(0), "Hand shapes");
    EXPECT_EQ(header(), "Hand shapes");
    EXPECT_EQ(description(), "Eight hand shapes.");
}

TEST_F(TipsTest, ARightClickOnTheTreeOpensOneMenu)
{
    const QPoint at = tree->visualItemRect(tree->topLevelItem(0)).center();
    // The event is sent straight to the viewport. Every visible top-level menu is then collected
    // and closed, so a second menu opening would show up as an extra name.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    QStringList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* menu = qobject_cast<QMenu*>(window); menu && menu->isVisible()) {
            shown << menu->objectName();
            menu->close();
        }
    }
    EXPECT_EQ(shown, QStringList{"popTipsExpand"});
}

TEST_F(TipsTest, EnterChoosesAndTheContextMenuExpandsAndCollapses)
{
    QTreeWidgetItem* wave = tree->findItems("Wave", Qt::MatchExactly | Qt::MatchRecursive).value(0);
    tree->setCurrentItem(wave);
    tree->setFocus();
    // Return on the current item chooses it just as a click would.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(header(), "Wave");

    auto* menu = tips->findChild<QMenu*>("popTipsExpand");
    ASSERT_NE(menu, nullptr);
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    EXPECT_EQ(items, QStringList({"&Expand All", "&Collapse All"}));
    // Expand All opens the second category as well, and both actions leave the first top-level
    // node current.
    menu->actions()[0]->trigger();
    EXPECT_TRUE(tree->topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    menu->actions()[1]->trigger();
    EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
}

TEST_F(TipsTest, MissingTipsTableRaisesAndShowsNothing)
{
    // With the tips table gone, choosing a tip throws AppError and must leave every view hidden
    // and no clip loaded.
    QFile::remove(m_folder.path() + "vtips.dat");
    tree->setCurrentItem(tree->findItems("Wave", Qt::MatchExactly | Qt::MatchRecursive).value(0));
    EXPECT_THROW(tips->trvTipsClick(), AppError);
    EXPECT_EQ(shownViews(), "");
    EXPECT_EQ(m_main->MediaPlayer().currentFileName(), "");
}
