/*
 * Tests the About box, the link label, the help window and the error raised for a missing help
 * file. Shell tests build a main window over a temporary content folder with a fake media device.
 * Waiting is swapped for a no-op during each test.
 */
#include "ContentFixture.h"
#include "DialogDriver.h"
#include "TempFolder.h"
#include "TipsFixture.h"

#include "app/AboutForm.h"
#include "app/Help.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "app/UrlLabel.h"
#include "html/HtmlView.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "FakeMediaDevice.h"
#include "sections/PictureButton.h"

#include <QApplication>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wait becomes an immediate return, and the old function is kept so TearDown can put
        // it back.
        m_oldWait = setWaitFunction([](int) {});
        // Writes the small content the main window reads when it is built.
        WriteEncipheredPictures(m_folder);
        WriteWordTree(m_folder, SmallWordTree());
        WriteTipTables(m_folder, SmallTipTree(), SmallTipRecords());
        WriteTestTables(m_folder, SmallTestRanges(), SmallTestWords());
        MainWindowOptions options;
        options.fileVersion = QStringLiteral("3.1.4.0");
        options.makeMediaDevice = [] { return std::make_unique<FakeMediaDevice>(); };
        m_window = std::make_unique<MainWindow>(std::move(options));
        m_window->setMessageBoxForm(&m_messageBox);
    }

    void TearDown() override
    {
        m_window.reset();
        setWaitFunction(m_oldWait);
    }

    // Walks the items of every top menu but returns only one under &Help with the given text, or
    // null.
    QAction* helpItem(const QString& text) const
    {
        for (QAction* menu : m_window->menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (menu->text() == "&Help" && item->text() == text)
                    return item;
        return nullptr;
    }

    TempFolder m_folder;
    ShowMessageForm m_messageBox;
    std::unique_ptr<MainWindow> m_window;
    WaitFunction m_oldWait;
};
}

// Two triggers must leave exactly one visible frmAbout, and it must not be modal, so the second
// trigger reuses the first box.
TEST_F(ShellTest, AboutTwiceShowsOneBoxWithTheStatusBarVersion)
{
    AboutForm about(m_window->fileVersion());
    m_window->setAboutForm(&about);
    m_window->show();
    helpItem("&About")->trigger();
    helpItem("&About")->trigger();

    int shown = 0;
    // The bool adds as 0 or 1, so this counts the visible About boxes among the top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->objectName() == "frmAbout" && widget->isVisible();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(about.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
    EXPECT_EQ(about.size(), QSize(415, 339));
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), "3.1.4.0");
    EXPECT_EQ(about.findChild<QLabel*>("lblProduct")->text(), "Velorin Oruk Pro");
    // isVisibleTo checks whether the label itself is hidden inside the box, whether or not the box
    // is on screen.
    EXPECT_FALSE(about.findChild<QLabel*>("lblCompany")->isVisibleTo(&about));

    ClickWidget(about.findChild<QLabel*>("lblClose"));
    EXPECT_FALSE(about.isVisible());
}

// Clicks near the top-left, at the centre and near the bottom-right of the close button. Each
// click must land on a child with the hand cursor and close the box, so the box is shown again
// each round.
TEST(AboutForm, TheWholeCloseButtonClosesTheBoxWithTheHandCursor)
{
    AboutForm about("1.0");
    const QRect button = about.findChild<QLabel*>("btnClose")->geometry();
    for (const QPoint& at : {button.topLeft() + QPoint(2, 2), button.center(), button.bottomRight() - QPoint(2, 2)}) {
        about.ShowAbout();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QWidget* hit = about.childAt(at);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->cursor().shape(), Qt::PointingHandCursor) << hit->objectName().toStdString();
        // childAt works in the box's coordinates, so the point is mapped into the hit child before
        // the click.
        QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(&about, at));
        EXPECT_FALSE(about.isVisible()) << "a click on " << hit->objectName().toStdString();
    }
}

TEST(UrlLabel, OpensItsAddressAndBeepsWhenRefused)
{
    TUrlLabel label("urlWebSite", nullptr);
    label.setUrl("https://example.org/");
    EXPECT_TRUE(label.font().underline());
    EXPECT_EQ(label.toolTip(), "https://example.org/");

    QStringList asked;
    bool accept = true;
    // The shell opener becomes a lambda that records the address and returns accept; the old
    // opener is restored before any check.
    const auto old = TUrlLabel::SetShellOpen([&](const QString& address) {
        asked << address;
        return accept;
    });
    QSignalSpy opened(&label, &TUrlLabel::opened);
    label.show();
    ClickWidget(&label);
    // The second click is refused, so the address is still asked for but opened must report false.
    accept = false;
    ClickWidget(&label);
    TUrlLabel::SetShellOpen(old);

    EXPECT_EQ(asked, QStringList({"https://example.org/", "https://example.org/"}));
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0][0].toBool());
    EXPECT_FALSE(opened[1][0].toBool());
}

TEST(UrlLabel, HoverColourComesBackOnceTheMouseHasLeft)
{
    QWidget window;
    window.resize(300, 100);
    auto* label = new TUrlLabel("urlWebSite", &window);
    label->setUrl("https://example.org/");
    label->setGeometry(10, 10, 200, 20);
    window.show();
    // The enter event is sent directly, so hovering starts without moving the real cursor.
    QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
    QApplication::sendEvent(label, &enter);
    EXPECT_TRUE(label->hovering());
    EXPECT_TRUE(label->styleSheet().contains("rgb(246, 205, 3)"));
    EXPECT_EQ(label->hoverTimer()->interval(), 100);

    // Moving the real cursor to the far corner lets the hover timer see that the mouse has left;
    // QTRY polls for up to a second.
    QCursor::setPos(window.mapToGlobal(QPoint(290, 90)));
    QTRY_VERIFY_WITH_TIMEOUT(!label->hovering(), 1000);
    EXPECT_FALSE(label->hoverTimer()->isActive());
    EXPECT_TRUE(label->styleSheet().contains("rgb(255, 255, 255)"));
}

// Two hundred paragraphs on each side of the anchor make the topic sit far enough down that
// reaching it needs a nonzero scroll position.
TEST_F(ShellTest, HelpOpensTheHelpFileAtItsTopicUnderTheHourglass)
{
    QString filler;
    for (int i = 0; i < 200; ++i)
        filler += "<p>line</p>";
    m_folder.write("oruk_pro3.hlp", ("<html><body>" + filler + "<p><a name=\"Scribble10\">Topic</a></p>" + filler +
                                     "</body></html>").toUtf8());
    m_window->show();
    helpItem("&Help")->trigger();
    auto* help = m_window->findChild<HelpWindow*>("frmHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->viewer()->currentFile(), Help::HelpFile());
    EXPECT_GT(help->viewer()->vScrollBarPosition(), 0) << "scrolled to the topic";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The button opens the same window again.
    help->viewer()->setVScrollBarPosition(0);
    Qt::CursorShape whileLoading = Qt::ArrowCursor;
    // The scroll was reset to zero, so the second open must scroll again. OnProcessing records the
    // override cursor during the load, which shows the wait cursor is set then and removed
    // afterwards.
    help->viewer()->OnProcessing = [&whileLoading](bool) {
        if (const QCursor* cursor = QApplication::overrideCursor())
            whileLoading = cursor->shape();
    };
    ClickWidget(m_window->findChild<QWidget*>("btnHelp"));
    EXPECT_EQ(whileLoading, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The button reuses the existing HelpWindow instead of adding a second one.
    EXPECT_EQ(m_window->findChildren<HelpWindow*>().size(), 1);
    EXPECT_GT(help->viewer()->vScrollBarPosition(), 0);
}

// No help file is written here, so the click throws AppError. The cross cursor pushed first must
// still be on top afterwards, so any cursor pushed for the load was popped again.
TEST_F(ShellTest, MissingHelpFileIsReportedAndTheCursorComesBack)
{
    QApplication::setOverrideCursor(Qt::CrossCursor);
    try {
        m_window->findChild<PictureButton*>("btnHelp")->click();
        ADD_FAILURE() << "a missing help file is reported";
    } catch (const AppError& error) {
        EXPECT_EQ(error.message(), "Can't locate file: " + Help::HelpFile());
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
    // Pops the cursor this test pushed, leaving the override stack empty.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
