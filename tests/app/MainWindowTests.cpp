/*
 * Tests the main window built over a temporary application folder that holds enciphered pictures
 * and small word, test and tip tables. The fixture swaps in a wait function that returns at once,
 * and gives each window a FakeMediaDevice and the fixture's own message box form. The tests cover
 * the start-up layout and pictures, switching sections with the picture buttons, the status bar
 * and the menu, and the exit question. They also cover clean-up when the window is destroyed,
 * placement on small screens and accessible names. Each call to window() replaces any earlier
 * window.
 */
#include "ContentFixture.h"
#include "DialogDriver.h"
#include "FakeMediaDevice.h"
#include "TempFolder.h"
#include "TipsFixture.h"

#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "artwork/Artwork.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/ScreenSize.h"
#include "platform/Seams.h"
#include "sections/PictureButton.h"
#include "sections/SectionForm.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <memory>

namespace {
// A main window over a small enciphered application folder, with the waits
// skipped and a fake media device.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Waits return at once so no test pauses; the previous function is kept so TearDown can
        // put it back.
        m_oldWait = setWaitFunction([](int) {});
        WriteEncipheredPictures(m_folder);
        WriteWordTree(m_folder, SmallWordTree());
        WriteTestTables(m_folder, SmallTestRanges(), SmallTestWords());
        WriteTipTables(m_folder, SmallTipTree(), SmallTipRecords());
    }

    void TearDown() override
    {
        // The window is destroyed before the old wait function returns, so waits made during its
        // destruction still use the no-op.
        m_window.reset();
        setWaitFunction(m_oldWait);
    }

    MainWindow& window(MainWindowOptions options = {})
    {
        // Every window made here gets a fake media device, whatever media device the caller's
        // options held.
        options.makeMediaDevice = [] { return std::make_unique<FakeMediaDevice>(); };
        m_window = std::make_unique<MainWindow>(std::move(options));
        m_window->setMessageBoxForm(&m_messageBox);
        return *m_window;
    }

    QString visibleSection() const
    {
        // Collects the names of every section form visible within the window, joined by commas, so
        // one shown section reads as a single name such as "frmTips".
        QStringList visible;
        for (SectionForm* form : m_window->sectionForms())
            if (form->isVisibleTo(m_window.get()))
                visible << form->objectName();
        return visible.join(',');
    }

    QImage buttonPicture(const QString& name) const
    {
        return m_window->findChild<PictureButton*>(name)->pixmap().toImage();
    }

    // The picture a button shows after loading images\<name>.jpg from disk.
    QImage loadedPicture(const QString& name) const
    {
        // The file is converted to the pixel format of the btnTips pixmap so that QImage equality
        // compares pixels, not formats.
        return QImage(m_folder.path() + "images/" + name + ".jpg").convertToFormat(buttonPicture("btnTips").format());
    }

    TempFolder m_folder;
    // Declared before m_window, so it is destroyed after the window that points to it.
    ShowMessageForm m_messageBox;
    std::unique_ptr<MainWindow> m_window;
    WaitFunction m_oldWait;
};
}

// The splash must be closed while the window is being built, and the window must open on Tips with
// every button showing its drawn picture.
TEST_F(MainWindowTest, StartsWithTheTipsSectionAndTheStoredButtonPictures)
{
    bool splashClosed = false;
    MainWindowOptions options;
    options.closeSplash = [&] { splashClosed = true; };
    MainWindow& main = window(options);

    EXPECT_TRUE(splashClosed);
    EXPECT_EQ(main.objectName(), "frmMain");
    EXPECT_EQ(main.windowTitle(), "   Velorin Oruk Pro");
    // The client height counts the central widget and the status bar together.
    EXPECT_EQ(main.centralWidget()->height() + main.statusBar()->height(), 515);
    EXPECT_EQ(main.width(), 742);
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    EXPECT_EQ(visibleSection(), "frmTips");

    QStringList order;
    for (SectionForm* form : main.sectionForms())
        order << form->objectName();
    EXPECT_EQ(order, QStringList({"frmTips", "frmTutor", "frmTest", "frmScores", "frmReview"}));
    // The Review button sits left of the five, which keep their places.
    EXPECT_EQ(main.reviewButton()->geometry(), QRect(393, 11, 55, 58));

    // Expected left edges of the five picture buttons, in the order pictureButtons() returns them.
    const int lefts[] = {449, 505, 560, 615, 671};
    int i = 0;
    for (PictureButton* button : main.pictureButtons()) {
        EXPECT_EQ(button->geometry(), QRect(lefts[i++], 11, 55, 58)) << button->objectName().toStdString();
        // The drawn artwork is converted to the pixmap's format before comparing, as loadedPicture
        // does.
        EXPECT_EQ(button->pixmap().toImage(), Artwork::Picture(button->objectName()).convertToFormat(button->pixmap().toImage().format()))
            << button->objectName().toStdString();
    }

    // The plain pictures were made, and only from the "(e)" names.
    EXPECT_TRUE(m_folder.exists("images/btnTest.jpg"));
    EXPECT_TRUE(m_folder.exists("images/confirmation.jpg"));
}

TEST_F(MainWindowTest, SectionButtonsShowTheirSectionAndPressOnlyThemselves)
{
    MainWindow& main = window();
    // The second click on the same button must leave the section shown and the button pressed.
    for (int click = 0; click < 2; ++click) {
        ClickWidget(main.findChild<PictureButton*>("btnTest"));
        EXPECT_EQ(visibleSection(), "frmTest");
        // The pressed button shows its "indent" picture and every other button its plain one, both
        // as loaded from disk.
        EXPECT_EQ(buttonPicture("btnTest"), loadedPicture("btnTestindent"));
        for (const char* other : {"btnTips", "btnTutor", "btnScore", "btnHelp"})
            EXPECT_EQ(buttonPicture(other), loadedPicture(other)) << other;
    }
    ClickWidget(main.findChild<PictureButton*>("btnScore"));
    EXPECT_EQ(visibleSection(), "frmScores");
    EXPECT_EQ(buttonPicture("btnScore"), loadedPicture("btnScoreindent"));
    // Pressing another button puts the plain picture back on the one pressed before.
    EXPECT_EQ(buttonPicture("btnTest"), loadedPicture("btnTest"));
}

TEST_F(MainWindowTest, MissingButtonPictureRaisesAndKeepsTheSection)
{
    MainWindow& main = window();
    // Without its pressed picture the Tutor button's click must throw, and the Tips section must
    // stay in view.
    QFile::remove(m_folder.path() + "images/btnTutorindent.jpg");
    EXPECT_THROW(main.findChild<PictureButton*>("btnTutor")->click(), AppError);
    EXPECT_EQ(visibleSection(), "frmTips");
}

TEST_F(MainWindowTest, StatusBarShowsTheVersion)
{
    struct Case { std::optional<QString> version; QString expected; };
    // A set version and an absent one; either way the text ends in three spaces.
    for (const Case& c : {Case{QString("3.1.4.0"), "Version: 3.1.4.0   "}, Case{QString(), "Version:    "}}) {
        MainWindowOptions options;
        options.fileVersion = c.version;
        MainWindow& main = window(options);
        EXPECT_EQ(main.findChild<QLabel*>("statVersion")->text(), c.expected);
    }
    // With no fileVersion in the options, the window supplies a version of its own, expected to
    // begin with "3.".
    MainWindow& main = window();
    EXPECT_TRUE(main.findChild<QLabel*>("statVersion")->text().startsWith("Version: 3."));
}

TEST_F(MainWindowTest, MenuHoldsEveryItemInOrder)
{
    MainWindow& main = window();
    QStringList items;
    for (QAction* menu : main.menuBar()->actions()) {
        items << menu->text();
        for (QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? QString("-") : item->text());
    }
    // Each menu title comes before its items, and a separator is recorded as "-".
    EXPECT_EQ(items, QStringList({"&File", "&Exit", "&Help", "&Send feedback", "&Contact us", "-", "&Visit us online", "-",
                                  "&About", "&Help", "-"}));
}

TEST_F(MainWindowTest, CloseQueryKeepsRunningUnlessYes)
{
    MainWindow& main = window();
    main.show();
    // The Test section is opened so the test can check that a refused exit leaves it in view.
    ClickWidget(main.findChild<PictureButton*>("btnTest"));
    const QStringList tables = {"TreeStruct.dat", "VDATA.dat", "vranges.DAT", "vtips.dat", "treestructt.dat",
                                "Tips/general info.HTM"};
    // The Test's plain tables made at start-up give way to copies named in other cases.
    QFile::remove(m_folder.path() + "vdata.dat");
    QFile::remove(m_folder.path() + "vranges.dat");
    // Each table gets content so that the test can tell afterwards whether closing deleted it.
    for (const QString& table : tables)
        m_folder.write(table, "plain");

    // Two answers that must not end the program: clicking Cancel and closing the question itself.
    for (const char* answer : {"lblCancel", "close"}) {
        ExpectDialog question([&](QWidget* dialog) {
            if (QString(answer) == "close")
                dialog->close();
            else
                ClickWidget(dialog->findChild<QLabel*>(answer));
        });
        // close() returns false when the window ignores the close event.
        EXPECT_FALSE(main.close());
        EXPECT_EQ(question.text(), "You are about to exit Velorin Oruk Pro!\nDo you want to continue?");
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(visibleSection(), "frmTest");
        for (const QString& table : tables)
            EXPECT_TRUE(m_folder.exists(table)) << table.toStdString();
    }

    // Clicking Ok lets the window close, and each listed table must be gone afterwards.
    ExpectDialog question([](QWidget* dialog) { ClickWidget(dialog->findChild<QLabel*>("lblOk")); });
    EXPECT_TRUE(main.close());
    for (const QString& table : tables)
        EXPECT_FALSE(m_folder.exists(table)) << table.toStdString();
}

TEST_F(MainWindowTest, DestroyingRemovesPlainPicturesAndTemporaryCopies)
{
    MainWindow& main = window();
    // A plain picture without "(e)" in its name must be deleted even if the window did not make
    // it.
    m_folder.write("images/byhand.jpg", "x");
    // An upper-case "(E)" must also mark a picture to keep.
    m_folder.write("images/keep(E).jpg", "x");
    // Creates an empty temporary copy so the test can check that destruction removes it.
    const QString copy = main.TempFiles().newCopyName(".mpg");
    QFile(copy).open(QIODevice::WriteOnly);
    m_window.reset();

    EXPECT_FALSE(m_folder.exists("images/btnTips.jpg"));
    EXPECT_FALSE(m_folder.exists("images/byhand.jpg"));
    EXPECT_TRUE(m_folder.exists("images/btnTips(e).jpg"));
    EXPECT_TRUE(m_folder.exists("images/keep(E).jpg"));
    EXPECT_TRUE(QDir(m_folder.tempPath()).entryList(QDir::Files).isEmpty())
        << QDir(m_folder.tempPath()).entryList(QDir::Files).join(",").toStdString();
}

TEST_F(MainWindowTest, SmallScreenMovesTheWindowToTheTop)
{
    struct Case { QSize screen; bool atTop; };
    for (const Case& c : {Case{QSize(800, 600), true}, Case{QSize(1024, 768), false}}) {
        // Each case installs its own screen size and puts the old function back at its end.
        const ScreenSizeFunction old = setScreenSizeFunction([&] { return c.screen; });
        MainWindow& main = window();
        main.move(10, 50);
        // Showing, repainting and processing events give the window's show-time placement a chance
        // to run before y() is read.
        main.show();
        main.repaint();
        QApplication::processEvents();
        // An 800x600 screen moves the window to y 0; on a 1024x768 screen it stays at y 50.
        EXPECT_EQ(main.y() == 0, c.atTop) << c.screen.width();
        main.hide();
        setScreenSizeFunction(old);
    }
}

TEST_F(MainWindowTest, PlainPictureThatCannotBeDeletedIsShownBeforeTheDecipheringFails)
{
    // A folder at the plain picture's path cannot be deleted as a file, so the window must show
    // the notice and then throw.
    m_folder.write("images/btnTips.jpg/inside", "a folder cannot be deleted as a file");
    ExpectDialog notice(acceptDialog);
    EXPECT_THROW(window(), AppError);
    EXPECT_EQ(notice.text(), "Unable to delete: " + m_folder.path() + "images/btnTips.jpg");
}

TEST_F(MainWindowTest, TopStripAndStatusBarHaveAccessibleNamesAndHints)
{
    MainWindow& main = window();
    struct Case { const char* control; QString name; };
    // Both status labels are expected to use their own trimmed text as their accessible name.
    const Case cases[] = {
        {"btnTips", "Tips"},   {"btnTutor", "Tutor"}, {"btnTest", "Test"},
        {"btnScore", "Scores"}, {"btnHelp", "Help"},
        {"imgBanner", "Velorin Oruk Pro, a tutor for sign language"},
        {"statNotice", main.findChild<QLabel*>("statNotice")->text().trimmed()},
        {"statVersion", main.findChild<QLabel*>("statVersion")->text().trimmed()},
    };
    for (const Case& c : cases) {
        const QWidget* control = main.findChild<QWidget*>(c.control);
        ASSERT_TRUE(control) << c.control;
        EXPECT_EQ(control->accessibleName(), c.name) << c.control;
        EXPECT_FALSE(control->toolTip().isEmpty()) << c.control;
        // Every control needs a tooltip, and its accessible description repeats that tooltip.
        EXPECT_EQ(control->accessibleDescription(), control->toolTip()) << c.control;
    }
}
