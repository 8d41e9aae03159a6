/*
 * Drives the program's keys through a main window over a small content folder. It checks each
 * key's action, that keys do nothing while a text box has the focus, that keys stay with the
 * control that uses them, the Tab order, and the focus frames. KeyboardTest adds helpers that show
 * a section, focus a control and press a key where the focus is. snapshot gathers every state a
 * key can change, so two equal snapshots prove a key did nothing.
 */
#include "../sections/SectionWindow.h"

#include "FakeMediaDevice.h"

#include "app/HelpWindow.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/CategoryTree.h"
#include "sections/PictureButton.h"
#include "sections/SectionForm.h"
#include "sections/TestForm.h"
#include "sections/TutorForm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>

#include <functional>

namespace {
// The main window with the program's keys, over the small folder, with the
// help file beside it.
class KeyboardTest : public SectionWindow {
public:
    using SectionWindow::clickBanner;
    using SectionWindow::m_main;

    ClipPlayer& player() { return m_main->MediaPlayer(); }
    TutorForm* tutor() { return m_main->findChild<TutorForm*>("frmTutor"); }
    CategoryTree* tree() { return tutor()->findChild<CategoryTree*>("trvFiles"); }
    // Finds the section by object name, then the named control inside it.
    QWidget* control(const char* section, const char* name)
    {
        return m_main->findChild<QWidget*>(section)->findChild<QWidget*>(name);
    }

    QString visibleSection() const
    {
        // Returns the object name of the first visible section form, or an empty string when none
        // is visible.
        for (SectionForm* form : m_main->sectionForms()) {
            if (form->isVisible())
                return form->objectName();
        }
        return {};
    }

    bool helpShown() const
    {
        const auto* help = m_main->findChild<HelpWindow*>();
        return help && help->isVisible();
    }

    // Shows the Tutor with `word` selected (not played) and the focus on `focus`.
    void focusInTutor(const char* word, const char* focus = "trvFiles")
    {
        clickBanner("btnTutor");
        // value(0) yields null when the word is absent, which leaves no current item.
        tree()->setCurrentItem(tree()->findItems(word, Qt::MatchExactly | Qt::MatchRecursive).value(0));
        control("frmTutor", focus)->setFocus();
    }

    void focusInTips()
    {
        clickBanner("btnTips");
        control("frmTips", "trvTips")->setFocus();
    }

    // Presses `key` where the main window's focus is, as the keyboard would.
    void press(QKeyCombination key)
    {
        // With nothing focused, the key goes to the main window itself, so its window-wide keys
        // still receive it.
        QWidget* target = m_main->focusWidget() ? m_main->focusWidget() : m_main.get();
        QTest::keyClick(target, key.key(), key.keyboardModifiers());
    }

    // Everything that some key changes.
    QString snapshot()
    {
        const QWidget* focus = m_main->focusWidget();
        // Section, focus, mirror, loop, speed, player state, clip file, current tree word and help
        // visibility, all in one string.
        return QStringLiteral("%1 focus=%2 mirror=%3 loop=%4 speed=%5 player=%6 %7 current=%8 help=%9")
            .arg(visibleSection(), focus ? focus->objectName() : QString())
            .arg(player().isMirrored())
            .arg(player().isLooping())
            .arg(player().speed())
            .arg(int(player().state()))
            .arg(player().currentFileName(), tree()->currentItem() ? tree()->currentItem()->text(0) : QString())
            .arg(helpShown());
    }

protected:
    // Keys reach the active window only; the sections' own keys are
    // shortcuts of the window that has the focus.
    void SetUp() override
    {
        SectionWindow::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    }

    void writeContent() override
    {
        SectionWindow::writeContent();
        // F1 needs a help file beside the content to open the help window.
        m_folder.write("oruk_pro3.hlp", "<html><body><a name=\"Scribble10\">Help</a></body></html>");
    }
};

// prepare sets up the state before the key is pressed; done tells whether the key's action took
// place.
struct KeyCase {
    const char* name;
    QKeyCombination key;
    std::function<void(KeyboardTest&)> prepare;
    std::function<bool(KeyboardTest&)> done;
};

QList<KeyCase> keyCases()
{
    // Most keys are tried from the Tips section with the focus on its tree, a control that does
    // not take typing.
    const auto inTips = [](KeyboardTest& t) { t.focusInTips(); };
    const auto on = [](const char* section) {
        return [section](KeyboardTest& t) { return t.visibleSection() == section; };
    };
    const auto playing = [](KeyboardTest& t) { return t.player().state() == ClipPlayer::State::Playing; };
    return {
        {"Ctrl+1", Qt::ControlModifier | Qt::Key_1, [](KeyboardTest& t) { t.focusInTutor("cat"); }, on("frmTips")},
        {"Ctrl+2", Qt::ControlModifier | Qt::Key_2, inTips, on("frmTutor")},
        {"Ctrl+3", Qt::ControlModifier | Qt::Key_3, inTips, on("frmTest")},
        {"Ctrl+4", Qt::ControlModifier | Qt::Key_4, inTips, on("frmScores")},
        {"F1", QKeyCombination(Qt::Key_F1), inTips, [](KeyboardTest& t) { return t.helpShown(); }},
        {"Ctrl+M", Qt::ControlModifier | Qt::Key_M, inTips, [](KeyboardTest& t) { return t.player().isMirrored(); }},
        {"Ctrl+L", Qt::ControlModifier | Qt::Key_L, inTips, [](KeyboardTest& t) { return t.player().isLooping(); }},
        {"Ctrl+[", Qt::ControlModifier | Qt::Key_BracketLeft, inTips,
         [](KeyboardTest& t) { return t.player().speed() == 0.75; }},
        {"Ctrl+]", Qt::ControlModifier | Qt::Key_BracketRight,
         [](KeyboardTest& t) {
             t.focusInTips();
             // The speed starts at 0.5, so one step up must reach 0.75.
             t.player().setSpeed(0.5);
         },
         [](KeyboardTest& t) { return t.player().speed() == 0.75; }},
        {"Ctrl+F", Qt::ControlModifier | Qt::Key_F, inTips,
         [](KeyboardTest& t) {
             // Ctrl+F must both switch to the Tutor and put the focus into edtSearch.
             return t.visibleSection() == "frmTutor" && t.m_main->focusWidget() == t.control("frmTutor", "edtSearch");
         }},
        {"Ctrl+Right", Qt::ControlModifier | Qt::Key_Right, [](KeyboardTest& t) { t.focusInTutor("cat"); },
         [playing](KeyboardTest& t) { return t.tree()->currentItem()->text(0) == "dog" && playing(t); }},
        {"Space on the tree", QKeyCombination(Qt::Key_Space), [](KeyboardTest& t) { t.focusInTutor("owl"); }, playing},
        {"Space on the video", QKeyCombination(Qt::Key_Space),
         [](KeyboardTest& t) { t.focusInTutor("owl", "panVideo"); }, playing},
        {"Shift+Space", Qt::ShiftModifier | Qt::Key_Space,
         [](KeyboardTest& t) {
             t.focusInTutor("owl");
             t.tutor()->btnPlayClick();
         },
         [](KeyboardTest& t) { return t.player().state() == ClipPlayer::State::SlowPlaying; }},
    };
}
}

// Each case runs from a control that does not type, where done must turn true. It then runs once
// per text box, editable or read-only, where the snapshot must not change. In between, help is
// hidden and mirror, loop and speed are reset, so done starts false again.
TEST_F(KeyboardTest, EachKeyDoesItsActionAndNoneWhileATextBoxHasTheFocus)
{
    for (const KeyCase& c : keyCases()) {
        SCOPED_TRACE(c.name);
        // The action, with the focus on a control that does not type.
        c.prepare(*this);
        // done must be false before the key, or the check after it would prove nothing.
        ASSERT_FALSE(c.done(*this)) << "already done before the key";
        press(c.key);
        EXPECT_TRUE(c.done(*this));
        if (QWidget* help = m_main->findChild<HelpWindow*>())
            help->hide();
        player().setMirrored(false);
        player().setLooping(false);
        player().setSpeed(1.0);

        // Nothing, with the focus in a text box, editable or read-only.
        for (const auto& [banner, section, box] : {std::tuple{"btnTutor", "frmTutor", "edtSearch"},
                                                   std::tuple{"btnTips", "frmTips", "redtTipsDescription"}}) {
            SCOPED_TRACE(box);
            // prepare runs again, then the banner click and the focus move make the text box
            // receive the key.
            c.prepare(*this);
            clickBanner(banner);
            control(section, box)->setFocus();
            const QString before = snapshot();
            press(c.key);
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(KeyboardTest, KeysStayWithTheFocusedControlThatUsesThem)
{
    // Space while a type-ahead search is typed in the tree belongs to the search.
    focusInTutor("cat");
    // D starts the tree's type-ahead search, so the Space that follows belongs to that search and
    // must not play.
    QTest::keyClick(tree(), Qt::Key_D);  // goes to "dog"
    press(QKeyCombination(Qt::Key_Space));
    EXPECT_EQ(player().state(), ClipPlayer::State::None);
    // Waiting past the keyboard input interval ends the type-ahead, after which Space plays the
    // current word.
    QTest::qWait(QApplication::keyboardInputInterval() + 50);
    press(QKeyCombination(Qt::Key_Space));
    EXPECT_EQ(player().state(), ClipPlayer::State::Playing) << "once the search has lapsed, Space plays";

    // In the Test, Space answers with the focused choice, Ctrl+Right leads on
    // from an answered question, and Space presses a focused picture button.
    clickBanner("btnTest");
    auto* categories = control("frmTest", "cmbTestCategory");
    auto* list = static_cast<QComboBox*>(categories);
    list->setCurrentIndex(list->findText("ALL CATEGORIES"));
    // setCurrentIndex alone does not emit activated, so the signal is emitted here to start the
    // run as a user's choice would.
    emit list->activated(list->currentIndex());
    auto* test = m_main->findChild<TestForm*>("frmTest");
    ASSERT_EQ(test->phase(), TestRun::Phase::Answering);
    // Space on a focused choice answers the question instead of playing a clip.
    control("frmTest", "choice2")->setFocus();
    press(QKeyCombination(Qt::Key_Space));
    EXPECT_EQ(test->phase(), TestRun::Phase::Answered);
    EXPECT_EQ(test->findChild<QLabel*>("lblPercentage")->text().isEmpty(), false);

    control("frmTest", "btnNext")->setFocus();
    press(Qt::ControlModifier | Qt::Key_Right);
    // Ctrl+Right with the focus on the Next button leads on to question 2 of 5.
    EXPECT_EQ(test->findChild<QLabel*>("panAnswer")->text(), "Question 2 of 5");

    control("frmTest", "btnStop")->setFocus();
    press(QKeyCombination(Qt::Key_Space));
    // Space on the focused Stop button presses it and returns the run to Idle.
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
}

TEST_F(KeyboardTest, TabReachesThePictureButtonsAndThePlayLeavesTheFocusInTheTree)
{
    focusInTutor("cat");
    QStringList reached;
    // Thirteen Tab presses; each name must appear among the controls reached, in any order.
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(m_main->focusWidget(), Qt::Key_Tab);
        reached << m_main->focusWidget()->objectName();
    }
    for (const char* name : {"btnReview", "btnTips", "btnTutor", "btnTest", "btnScore", "btnHelp", "cmbSearch", "edtSearch",
                             "panVideo", "btnPlay", "btnSlowPlay", "btnNext", "trvFiles"})
        EXPECT_TRUE(reached.contains(name)) << name << " in " << reached.join(' ').toStdString();

    control("frmTutor", "btnPlay")->setFocus();
    // Return on btnPlay plays the selected word, then hands the focus back to the tree.
    press(QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(player().state(), ClipPlayer::State::Playing);
    EXPECT_EQ(m_main->focusWidget(), tree());
}

// A mouse user never sees a focus frame, not even on the first button after
// start-up; once Tab has moved the focus, the frames show.
TEST_F(KeyboardTest, FocusFramesShowOnceTheKeyboardMovesTheFocus)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_main.get()));
    auto* tips = m_main->findChild<PictureButton*>("btnTips");
    tips->clearFocus();
    // The image grabbed with no focus is the baseline for a button without a frame.
    const QImage unfocused = tips->grab().toImage();
    // Focus set from code rather than by the keyboard must draw no frame.
    tips->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(tips->hasFocus());
    EXPECT_EQ(tips->grab().toImage(), unfocused);

    // Backtab then Tab brings the focus back to the same button by keyboard, so now it must draw a
    // frame.
    QTest::keyClick(tips, Qt::Key_Backtab);
    QTest::keyClick(m_main->focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(tips->hasFocus());
    EXPECT_NE(tips->grab().toImage(), unfocused);
}
