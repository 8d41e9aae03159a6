#include "ContentFixture.h"
#include "DialogDriver.h"
#include "FakeMediaDevice.h"
#include "PlayerTimers.h"
#include "TempFolder.h"

#include "app/MainWindow.h"
#include "app/ShowMessageForm.h"
#include "content/TempFileList.h"
#include "platform/AppError.h"
#include "platform/Seams.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/TutorForm.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
struct SeenMessage {
    QString text;
    bool okVisible = false;
    bool cancelVisible = false;
    QString okCaption;
    QString cancelCaption;
};

// The Tutor inside a real main window over a small enciphered folder, with a
// fake media device and the waits skipped.
class TutorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_oldWait = SetWaitFunction([](int) {});
        WriteSmallAppFolder(m_folder);
        MainWindowOptions options;
        options.makeMediaDevice = [this] {
            auto device = std::make_unique<FakeMediaDevice>();
            m_device = device.get();
            return device;
        };
        m_main = std::make_unique<MainWindow>(std::move(options));
        m_main->SetMessageBoxForm(&m_messageBox);
        m_main->show();
        m_main->findChild<PictureButton*>("btnTutor")->click();
        tutor = m_main->findChild<TutorForm*>("frmTutor");
        tree = tutor->findChild<CategoryTree*>("trvFiles");
    }

    void TearDown() override
    {
        m_main.reset();
        SetWaitFunction(m_oldWait);
    }

    FakeMediaDevice& device() { return *m_device; }
    ClipPlayer& player() { return m_main->MediaPlayer(); }

    QTreeWidgetItem* node(const QString& text)
    {
        const auto found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.value(0);
    }

    void clickNode(const QString& text)
    {
        QTreeWidgetItem* item = node(text);
        tree->scrollToItem(item);
        const QRect place = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
    }

    void selectNode(const QString& text) { tree->setCurrentItem(node(text)); }

    // Runs `action`, answering the message box it shows with its visible button.
    SeenMessage expectMessage(const std::function<void()>& action)
    {
        SeenMessage seen;
        WhenModalShown([&](QWidget* dialog) {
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
        for (QTreeWidgetItem* item = tree->topLevelItem(0); item; item = CategoryTree::nextInTreeOrder(item))
            lines << item->text(0) + (item->childCount() && item->isExpanded() ? "+" : "");
        return lines.join(',');
    }

    QString playedWord() { return tutor->findChild<QLabel*>("lblTutorHeader")->text(); }

    TempFolder m_folder;
    ShowMessageForm m_messageBox;
    std::unique_ptr<MainWindow> m_main;
    WaitFunction m_oldWait;
    FakeMediaDevice* m_device = nullptr;
    TutorForm* tutor = nullptr;
    CategoryTree* tree = nullptr;
};

const char* kSelectVideo = "Please select a video on the left to play.";
}

TEST_F(TutorTest, ChoosingAWordPlaysItsDecipheredClip)
{
    clickNode("dog");
    EXPECT_EQ(playedWord(), "dog");
    EXPECT_TRUE(tutor->findChild<TrackBar*>("tbarTutor")->isVisible());
    const QString copy = player().currentFileName();
    EXPECT_TRUE(copy.endsWith(".mpg"));
    EXPECT_EQ(QFile(copy).size(), QFile(m_folder.tempPath() + "fixture-clips/dog.mpg").size());
    EXPECT_EQ(device().calls().filter("Open").value(0), "Open " + copy);
    EXPECT_TRUE(device().isPlaying());
    EXPECT_TRUE(m_main->TempFiles().files().contains(copy));

    // Each choice deciphers into a fresh copy.
    clickNode("dog");
    EXPECT_NE(player().currentFileName(), copy);
}

TEST_F(TutorTest, CategoriesPlayNothingAndPlayAsksForAWord)
{
    clickNode("Animals");
    EXPECT_TRUE(device().calls().filter("Open").isEmpty());
    EXPECT_EQ(playedWord(), "");

    selectNode("Colours");
    const SeenMessage seen = expectMessage([&] { tutor->findChild<PictureButton*>("btnPlay")->click(); });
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
    EXPECT_TRUE(slowPlayTimer(player())->isActive());
    EXPECT_EQ(slowPlayTimer(player())->interval(), 150);

    m_main->findChild<PictureButton*>("btnTips")->click();
    m_main->findChild<PictureButton*>("btnTutor")->click();
    EXPECT_EQ(player().currentFileName(), "");
    const SeenMessage seen = expectMessage([&] { tutor->findChild<PictureButton*>("btnSlowPlay")->click(); });
    EXPECT_EQ(seen.text, kSelectVideo);
}

TEST_F(TutorTest, NextWalksTheWordsAndWrapsToTheFirst)
{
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
    EXPECT_EQ(treeText(), "Animals,cat,dog,Birds,owl,Colours,red,blue,hello");
}

TEST_F(TutorTest, SearchWithoutMatchesWarnsAndKeepsTheWholeTree)
{
    auto* edit = tutor->findChild<QLineEdit*>("edtSearch");
    edit->setText("zebra");
    const SeenMessage seen = expectMessage([&] { tutor->lblSeachTutorClick(); });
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
    QFile::remove(m_folder.path() + "treestruct.dat");
    EXPECT_THROW(tutor->lblSeachTutorClick(), AppError);
    EXPECT_EQ(treeText().remove('+'), "Colours,red");
}
