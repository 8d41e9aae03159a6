/*
 * Exercises the Tutor section: playing word clips that are deciphered into fresh temporary copies,
 * slow play, the Next button's walk through the words, search and reset, seeking with the track
 * bar, a failed start on a malformed tree file, keyboard focus and accessible names. The fixture
 * opens the Tutor through its banner button and finds the form and its word tree by object name.
 * expectMessage installs a dialog handler, runs an action, records what the message box showed and
 * answers it. treeText flattens the tree into one comparable string, with "+" marking each
 * expanded parent.
 */
#include "SectionWindow.h"

#include "TipsFixture.h"
#include "DialogDriver.h"
#include "FakeMediaDevice.h"
#include "PlayerTimers.h"

#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "platform/TempFiles.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/TutorForm.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QSet>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// What the program's message box showed: its text, and which of its two clickable labels were
// visible and with what caption.
struct TutorMessage {
    QString text;
    bool okVisible = false;
    bool cancelVisible = false;
    QString okCaption;
    QString cancelCaption;
};

// The Tutor inside the real main window over a small enciphered folder.
class TutorTest : public SectionWindow {
protected:
    void SetUp() override
    {
        SectionWindow::SetUp();
        clickBanner("btnTutor");
        tutor = m_main->findChild<TutorForm*>("frmTutor");
        tree = tutor->findChild<CategoryTree*>("trvFiles");
    }

    FakeMediaDevice& device() { return *m_device; }
    ClipPlayer& player() { return m_main->MediaPlayer(); }

    QTreeWidgetItem* node(const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // value(0) gives nullptr when no node carries the text.
        return found.value(0);
    }

    void clickNode(const QString& text)
    {
        QTreeWidgetItem* item = node(text);
        tree->scrollToItem(item);
        const QRect place = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }

    // Makes the node current without a mouse click.
    void selectNode(const QString& text) { tree->setCurrentItem(node(text)); }

    // Runs `action`, answering the message box it shows with its visible button.
    TutorMessage expectMessage(const std::function<void()>& action)
    {
        TutorMessage seen;
        // The handler is installed before the action runs, because the box appears during the
        // action. It records the box's state and then clicks the visible button: "Ok" when it
        // shows, otherwise the cancel label, which for "No matching sign(s) found." also reads
        // "Ok".
        ExpectDialog message([&](QWidget* dialog) {
            auto* ok = dialog->findChild<ClickableLabel*>("lblOk");
            auto* cancel = dialog->findChild<ClickableLabel*>("lblCancel");
            seen.text = dialog->findChild<QLabel*>("lblMessage")->text();
            seen.okVisible = ok->isVisible();
            seen.cancelVisible = cancel->isVisible();
            seen.okCaption = ok->text();
            seen.cancelCaption = cancel->text();
            ClickWidget(ok->isVisible() ? ok : cancel);
        });
        action();
        return seen;
    }

    QString treeText()
    {
        QStringList lines;
        // nextInTreeOrder also visits the children of collapsed nodes, so "+" is the only sign of
        // expansion. After the "ed" search, for example, the result is "Colours+,red".
        for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = CategoryTree::nextInTreeOrder(item))
            lines << item->text(0) + (item->childCount() && item->isExpanded() ? "+" : "");
        return lines.join(',');
    }

    QString playedWord() { return tutor->findChild<QLabel*>("lblTutorHeader")->text(); }

    TutorForm* tutor = nullptr;
    CategoryTree* tree = nullptr;
};

// The message the Tutor shows when Play or slow play is asked for without a word.
const char* kSelectVideo = "Please select a video on the left to play.";
}

TEST_F(TutorTest, ChoosingAWordPlaysItsDecipheredClip)
{
    clickNode("dog");
    EXPECT_EQ(playedWord(), "dog");
    EXPECT_TRUE(tutor->findChild<TrackBar*>("tbarTutor")->isVisible());
    // The copy must match the plain fixture clip in size, and the first Open the device received
    // must name that copy.
    const QString copy = player().currentFileName();
    EXPECT_TRUE(copy.endsWith(".mpg"));
    EXPECT_EQ(QFile(copy).size(), QFile(m_folder.tempPath() + "fixture-clips/dog.mpg").size());
    EXPECT_EQ(device().calls().filter("Open").value(0), "Open " + copy);
    EXPECT_TRUE(device().isPlaying());

    // Each choice deciphers into a fresh copy.
    clickNode("dog");
    const QString second = player().currentFileName();
    EXPECT_NE(second, copy);

    // Every copy and its temporary twin go when the program ends.
    ASSERT_TRUE(QFile::exists(copy));
    // Destroying the window has to remove every deciphered copy along with its .tmp twin.
    m_main.reset();
    for (const QString& file : {copy, second, replaceExtension(copy, ".tmp"), replaceExtension(second, ".tmp")})
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
}

TEST_F(TutorTest, CategoriesPlayNothingAndPlayAsksForAWord)
{
    clickNode("Animals");
    EXPECT_TRUE(device().calls().filter("Open").isEmpty());
    EXPECT_EQ(playedWord(), "");

    selectNode("Colours");
    const TutorMessage seen = expectMessage([&] { tutor->findChild<PictureButton*>("btnPlay")->click(); });
    EXPECT_EQ(seen.text, kSelectVideo);
    EXPECT_TRUE(seen.okVisible);
    EXPECT_EQ(seen.okCaption, "Ok");
    EXPECT_FALSE(seen.cancelVisible);
    EXPECT_TRUE(device().calls().filter("Open").isEmpty());
}

TEST_F(TutorTest, SlowPlayNeedsAClipPlayedInThisVisit)
{
    clickNode("cat");
    tutor->findChild<PictureButton*>("btnSlowPlay")->click();
    // Slow play runs on a timer with a 150 ms interval.
    EXPECT_TRUE(slowPlayTimer(player())->isActive());
    EXPECT_EQ(slowPlayTimer(player())->interval(), 150);

    // A visit to Tips and back clears the current file, so slow play has nothing to slow and asks
    // for a word instead.
    m_main->findChild<PictureButton*>("btnTips")->click();
    m_main->findChild<PictureButton*>("btnTutor")->click();
    EXPECT_EQ(player().currentFileName(), "");
    const TutorMessage seen = expectMessage([&] { tutor->findChild<PictureButton*>("btnSlowPlay")->click(); });
    EXPECT_EQ(seen.text, kSelectVideo);
}

TEST_F(TutorTest, NextWalksTheWordsAndWrapsToTheFirst)
{
    // From a category, Next plays its first word. From the last node it wraps to the first word,
    // skipping the category "Animals". From "dog" it skips "Birds" to reach "owl" and expands
    // "Birds" on the way.
    selectNode("Colours");
    tutor->btnNextClick();
    EXPECT_EQ(playedWord(), "red");

    selectNode("hello");  // the last node of the tree
    tutor->btnNextClick();
    EXPECT_EQ(playedWord(), "cat");
    EXPECT_EQ(tree->currentItem()->text(0), "cat");

    selectNode("dog");
    tutor->btnNextClick();
    EXPECT_EQ(playedWord(), "owl");
    EXPECT_TRUE(node("Birds")->isExpanded());
}

TEST_F(TutorTest, SearchPrunesAndResetRestores)
{
    auto* edit = tutor->findChild<QLineEdit*>("edtSearch");
    auto* searchLabel = tutor->findChild<ClickableLabel*>("lblSeachTutor");
    auto* result = tutor->findChild<QLabel*>("lblSearchResult");
    EXPECT_FALSE(searchLabel->isVisible());

    tutor->findChild<QComboBox*>("cmbSearch")->setCurrentIndex(2);  // "Words End With"
    edit->setText("ed");
    EXPECT_TRUE(searchLabel->isVisible());
    QTest::keyClick(edit, Qt::Key_Return);
    // Only "red" ends with "ed". Its parent stays, expanded and current, and the search label
    // turns into Reset.
    EXPECT_EQ(treeText(), "Colours+,red");
    EXPECT_EQ(tree->currentItem()->text(0), "Colours");
    EXPECT_EQ(result->text(), "Matche(s) found.");
    EXPECT_EQ(searchLabel->text(), "Reset");

    // Enter in the edit now resets.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(edit->text(), "");
    EXPECT_FALSE(searchLabel->isVisible());
    EXPECT_EQ(result->text(), "");
    EXPECT_EQ(searchLabel->text(), "Search");
    // After a reset the whole tree is back, fully collapsed.
    EXPECT_EQ(treeText(), "Animals,cat,dog,Birds,owl,Colours,red,blue,hello");
}

TEST_F(TutorTest, SearchWithoutMatchesWarnsAndKeepsTheWholeTree)
{
    auto* edit = tutor->findChild<QLineEdit*>("edtSearch");
    edit->setText("zebra");
    // A search without matches shows only the cancel label, captioned "Ok", keeps the whole tree
    // with its first node current, and leaves the label reading "Search".
    const TutorMessage seen = expectMessage([&] { tutor->lblSeachTutorClick(); });
    EXPECT_EQ(seen.text, "No matching sign(s) found.");
    EXPECT_FALSE(seen.okVisible);
    EXPECT_TRUE(seen.cancelVisible);
    EXPECT_EQ(seen.cancelCaption, "Ok");
    EXPECT_EQ(treeText().remove('+'), "Animals,cat,dog,Birds,owl,Colours,red,blue,hello");
    EXPECT_EQ(tree->currentItem()->text(0), "Animals");
    EXPECT_EQ(tutor->findChild<ClickableLabel*>("lblSeachTutor")->text(), "Search");
}

TEST_F(TutorTest, ResetWithoutThePlainTreeKeepsTheTree)
{
    tutor->findChild<QComboBox*>("cmbSearch")->setCurrentIndex(2);  // "Words End With"
    auto* edit = tutor->findChild<QLineEdit*>("edtSearch");
    edit->setText("ed");
    tutor->lblSeachTutorClick();
    // Reset reloads the tree from this plain file. Without it the click throws AppError and the
    // pruned tree stays as it was.
    QFile::remove(m_folder.path() + "treestruct.dat");
    EXPECT_THROW(tutor->lblSeachTutorClick(), AppError);
    EXPECT_EQ(treeText().remove('+'), "Colours,red");
}

TEST_F(TutorTest, TheTrackBarSeeksOnlyOnceItHasTheFocus)
{
    auto* bar = tutor->findChild<TrackBar*>("tbarTutor");
    clickNode("cat");
    tutor->findChild<PictureButton*>("btnSlowPlay")->click();
    ASSERT_TRUE(slowPlayTimer(player())->isActive());
    // The progress tick leaves the bar at 0 of 0 after a clip; that never seeks.
    bar->setValue(0);
    bar->setMaximum(0);
    EXPECT_TRUE(device().calls().filter("Seek").isEmpty());

    // The focus event is sent directly. It stops only the slow-play timer, attaches the change
    // handler and sets the bar's maximum to the clip length.
    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(bar, &focus);
    EXPECT_FALSE(slowPlayTimer(player())->isActive());
    EXPECT_TRUE(progressTimer(player())->isActive()) << "only the slow-play timer stops on focus";
    EXPECT_TRUE(bar->isChangeHandlerAttached());
    EXPECT_EQ(bar->maximum(), player().length());

    device().clearCalls();
    // After focus, a value change seeks exactly once to that position and stops the progress
    // timer.
    bar->setValue(7);
    EXPECT_EQ(device().calls(), QStringList({"Seek 7"}));
    EXPECT_FALSE(progressTimer(player())->isActive());
    EXPECT_EQ(player().position(), 7);

    // Without the clip's file a change seeks nothing.
    QFile::remove(player().currentFileName());
    bar->setValue(9);
    EXPECT_EQ(device().calls(), QStringList({"Seek 7"}));
}

TEST_F(TutorTest, SlowPlaySlowsTheCopyPlayedLastWithoutDecipheringAgain)
{
    clickNode("owl");
    const QString copy = player().currentFileName();
    // The set of temporary files the main window tracks, taken before and after slow play to show
    // that no new copy was made.
    const auto clipCopies = [this] { return QSet<QString>(m_main->TempFiles().files().begin(), m_main->TempFiles().files().end()); };
    const QSet<QString> before = clipCopies();
    device().clearCalls();

    tutor->findChild<PictureButton*>("btnSlowPlay")->click();
    // Slow play reopens the same copy: first a Close, then an Open of that path.
    EXPECT_EQ(device().calls(), QStringList({"Close", "Open " + copy}));
    EXPECT_EQ(player().state(), ClipPlayer::State::SlowPlaying);
    EXPECT_EQ(clipCopies(), before) << "no new copy was made";
}

TEST_F(TutorTest, NextStartsAtTheTopmostVisibleNodeOfAFreshTree)
{
    // Nothing selected since the tree was filled; the view scrolled so that
    // "Birds" is the topmost row.
    tree->expandAll();
    // The tree is made three rows tall and scrolled so that "Birds" is the top row, with nothing
    // selected. Next then starts from that topmost visible node and plays its first word, "owl".
    tree->resize(tree->width(), 3 * tree->visualItemRect(node("cat")).height());
    tree->scrollToItem(node("Birds"), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(tree->itemAt(0, 0), node("Birds"));
    ASSERT_TRUE(tree->selectedItems().isEmpty());

    tutor->btnNextClick();
    EXPECT_EQ(playedWord(), "owl");
}

TEST_F(TutorTest, NextOnAnEmptyTreeDoesNothing)
{
    // With no nodes at all, Next opens nothing and leaves the header empty.
    tree->clear();
    tutor->btnNextClick();
    EXPECT_TRUE(device().calls().filter("Open").isEmpty());
    EXPECT_EQ(playedWord(), "");
}

TEST(TutorStartUp, AMalformedTreeFileFailsTheStartWithItsLevelError)
{
    TempFolder folder;
    WriteEncipheredPictures(folder);
    // "dog" sits three tabs deep directly under a first-level node. Depth is counted in tabs, so
    // the error reports level 3.
    WriteWordTree(folder, "Animals\n\tcat\n\t\t\tdog\n");
    // The Tips section loads before the Tutor and needs its tables.
    WriteTipTables(folder, SmallTipTree(), SmallTipRecords());
    // A no-op wait function avoids real pauses during start-up. It is restored outside the try, so
    // it is put back whether or not the constructor throws.
    const WaitFunction oldWait = setWaitFunction([](int) {});
    MainWindowOptions options;
    options.makeMediaDevice = [] { return std::make_unique<FakeMediaDevice>(); };
    QString error;
    try {
        // Building the window loads every section's content, so the malformed tree is expected to
        // throw from the constructor.
        MainWindow main(std::move(options));
    } catch (const AppError& caught) {
        error = caught.message();
    }
    setWaitFunction(oldWait);
    EXPECT_EQ(error, "Invalid level (3) for item \"dog\"");
}

TEST_F(TutorTest, AClickOnTheTreesEmptyAreaPlaysTheSelectedWord)
{
    // The same empty point below the rows as in the Tips test; with nothing selected, a click
    // there plays nothing.
    const QPoint emptyArea(20, tree->viewport()->height() - 5);
    ASSERT_EQ(tree->itemAt(emptyArea), nullptr);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, emptyArea);
    EXPECT_TRUE(device().calls().filter("Open").isEmpty()) << "nothing selected, nothing played";

    clickNode("dog");
    const QString first = player().currentFileName();
    // With "dog" selected, a click on the empty area plays it again from a new deciphered copy.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, emptyArea);
    EXPECT_EQ(tree->currentItem()->text(0), "dog");
    EXPECT_EQ(playedWord(), "dog");
    EXPECT_NE(player().currentFileName(), first) << "played again, from a fresh copy";
}

TEST_F(TutorTest, AfterPlaySlowPlayAndNextTheTreeKeepsTheKeyboard)
{
    clickNode("cat");
    for (const char* name : {"btnPlay", "btnSlowPlay", "btnNext"}) {
        // Focus is first moved to the combo box, so each click has to hand the keyboard back to
        // the tree. Play and slow play repeat "cat", and Next moves on to "dog".
        tutor->findChild<QComboBox*>("cmbSearch")->setFocus();
        ClickWidget(tutor->findChild<PictureButton*>(name));
        EXPECT_EQ(m_main->focusWidget(), tree) << name;
    }
    // The arrows and Enter work in the tree straight away.
    EXPECT_EQ(playedWord(), "dog");
    QTest::keyClick(tree, Qt::Key_Up);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(playedWord(), "cat");
}

TEST_F(TutorTest, EveryControlIsNamedForAccessibilityAndDescribedByItsHint)
{
    const auto text = [](QWidget* control, QAccessible::Text kind) {
        return QAccessible::queryAccessibleInterface(control)->text(kind);
    };
    const auto name = [&](const char* control) { return text(tutor->findChild<QWidget*>(control), QAccessible::Name); };
    // Only direct children are checked. There must be at least 12, each with a non-blank
    // accessible name and a description equal to its tool tip.
    const QList<QWidget*> controls = tutor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_GE(controls.size(), 12);
    for (QWidget* control : controls) {
        EXPECT_FALSE(text(control, QAccessible::Name).trimmed().isEmpty()) << control->objectName().toStdString();
        EXPECT_EQ(text(control, QAccessible::Description), control->toolTip()) << control->objectName().toStdString();
    }
    EXPECT_EQ(name("btnPlay"), "Click to play selected word from the list on the left");
    // On Linux Qt names a drop-down list by its chosen item; the hint describes it.
    EXPECT_EQ(name("cmbSearch"), "Words Begin With");
    EXPECT_EQ(name("lblSearchResult"), "Number of words found in search");
    EXPECT_EQ(name("lblTutorHeader"), "Word that is playing");
    EXPECT_EQ(name("lblSeachTutor"), "Search");

    // Captions name their label as they change.
    clickNode("dog");
    EXPECT_EQ(name("lblTutorHeader"), "dog");
    tutor->findChild<QComboBox*>("cmbSearch")->setCurrentIndex(2);  // "Words End With"
    tutor->findChild<QLineEdit*>("edtSearch")->setText("ed");
    tutor->lblSeachTutorClick();
    EXPECT_EQ(name("lblSeachTutor"), "Reset");
    EXPECT_EQ(name("lblSearchResult"), "Matche(s) found.");
}
