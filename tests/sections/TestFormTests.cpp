/*
 * Tests the test section: picking a category, playing clips, answering four choices, the clock,
 * marks and percentages, finishing, Stop, the review of missed words, and recovery from missing or
 * damaged tables. Each test drives TestForm through its widgets on the real window from
 * SectionWindow, and reads the phase, labels, timer and fake media device's call log. Fixture
 * subclasses rewrite the folder content before the window is built, for a missing record, finger
 * spelling and an eleven-word category. Tests that need control of timing or chance replace the
 * wait or random function and restore it afterwards.
 */
#include "SectionWindow.h"
#include "TipsFixture.h"

#include "content/RecordFile.h"
#include "content/Records.h"
#include "content/TextHelpers.h"
#include "platform/AppError.h"
#include "FakeMediaDevice.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/TestForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {
const char* kSelectCategory = "Please select a category to start this test.";

class TestSectionTest : public SectionWindow {
protected:
    void SetUp() override
    {
        SectionWindow::SetUp();
        // Opens the test section, so every test starts in it with no category picked.
        clickBanner("btnTest");
        test = m_main->findChild<TestForm*>("frmTest");
        categories = test->findChild<QComboBox*>("cmbTestCategory");
        choiceGroup = test->findChild<QGroupBox*>("rdgAnswersTest");
    }

    ClipPlayer& player() { return m_main->MediaPlayer(); }
    PictureButton* button(const char* name) { return test->findChild<PictureButton*>(name); }
    QString text(const char* label) { return test->findChild<QLabel*>(label)->text(); }
    QRadioButton* choice(int place) { return test->findChild<QRadioButton*>(QStringLiteral("choice%1").arg(place)); }
    QStringList choiceTexts()
    {
        QStringList texts;
        for (int place = 0; place < 4; ++place)
            texts << choice(place)->text();
        return texts;
    }

    void selectCategory(const QString& name)
    {
        // Names not in the combo box fail the assertion, which ends only this helper, so the
        // caller goes on with nothing picked.
        const int index = categories->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        categories->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt emits only on a user's choice,
        // so the signal is emitted here to run the form's handler as a pick would.
        emit categories->activated(index);
    }

    // The right choice of the question shown.
    int rightPlace() { return test->testRun().question().rightPlace; }

    // Whether the clip playing now is the one of `word` (as a choice shows it).
    bool playingClipOf(const QString& shownWord)
    {
        QFile played(player().currentFileName());
        // Drops a suffix starting with two blanks and a parenthesis and lower-cases the rest, to
        // find the fixture clip named after the word.
        const QString word = lowerCaseAscii(shownWord.section(QStringLiteral("  ("), 0, 0));
        QFile source(m_folder.tempPath() + "fixture-clips/" + word + ".mpg");
        // Compares whole file contents, so the played file must hold the same bytes as the word's
        // clip.
        return played.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly) && played.readAll() == source.readAll();
    }

    ClickableLabel* reviewLabel() { return test->findChild<ClickableLabel*>("lblReview"); }

    // Answers every question of the running test, wrongly where `wrong`
    // holds the question's number; returns the right words of those.
    QStringList takeTest(int questions, const std::function<bool(int)>& wrong)
    {
        QStringList missed;
        for (int question = 1; question <= questions; ++question) {
            // The right choice's accessible name is taken before answering, while the question is
            // still shown.
            if (wrong(question))
                missed << choice(rightPlace())->accessibleName();
            answer(!wrong(question));
            // Next is clicked after every question but the last, so the run ends on the final
            // answer.
            if (question < questions)
                button("btnNext")->click();
        }
        return missed;
    }

    // Clicks a choice on its round button, as a user would.
    void clickChoice(int place)
    {
        QRadioButton* button = choice(place);
        // Clicks 8 pixels in from the left, half-way down the button.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
    }

    void answer(bool right)
    {
        const int place = rightPlace();
        // (place + 1) % 4 always differs from the right place; for example, right place 3 gives
        // wrong place 0.
        clickChoice(right ? place : (place + 1) % 4);
    }

    TestForm* test = nullptr;
    QComboBox* categories = nullptr;
    QGroupBox* choiceGroup = nullptr;
};
}

TEST_F(TestSectionTest, IdleSectionListsTheCategoriesAndAnswersEveryButtonWithANotice)
{
    QStringList names;
    for (int i = 0; i < categories->count(); ++i)
        names << categories->itemText(i);
    EXPECT_EQ(names, (QStringList{"ALL CATEGORIES", "Animals", "Colours"}));
    EXPECT_EQ(categories->currentIndex(), -1);
    EXPECT_EQ(categories->placeholderText(), "<Select a Category>");
    EXPECT_EQ(categories->toolTip(), "Select a categorie on which you would like to complete a test");
    EXPECT_EQ(categories->accessibleName(), categories->toolTip());
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_FALSE(choiceGroup->isEnabled());

    // Even when idle, every button is active and answers with the select-category notice. This
    // notice puts its "Ok" caption on the left-hand button.
    for (const char* name : {"btnPlay", "btnNext", "btnStop"}) {
        EXPECT_TRUE(button(name)->isActive()) << name;
        const SeenMessage seen = expectMessage([&] { button(name)->click(); });
        EXPECT_EQ(seen.text, kSelectCategory) << name;
        EXPECT_EQ(seen.okCaption, "Ok");
        EXPECT_EQ(seen.cancelCaption, "");
    }
    EXPECT_TRUE(player().currentFileName().isEmpty());
}

// An assistive program's Toggle action checks a choice without clicking it:
// that answers as a click does, and a click still answers only once.
TEST_F(TestSectionTest, AChoiceToggledWithoutAClickAnswersOnce)
{
    selectCategory("ALL CATEGORIES");
    // toggle() checks the choice without a click. The events are then processed so that the answer
    // is handled before the checks.
    choice(rightPlace())->toggle();
    QCoreApplication::processEvents();
    EXPECT_EQ(test->phase(), TestRun::Phase::Answered);
    EXPECT_EQ(text("lblMark"), "1 / 1");

    button("btnNext")->click();
    clickChoice(rightPlace());
    QCoreApplication::processEvents();
    EXPECT_EQ(test->phase(), TestRun::Phase::Answered);
    // The click after Next counts once, so the mark is 2 / 2, not 3 / 3.
    EXPECT_EQ(text("lblMark"), "2 / 2");
}

TEST_F(TestSectionTest, AWholeTestMarksEachAnswerAndEndsFinished)
{
    selectCategory("ALL CATEGORIES");  // 6 words: 5 questions
    QString previousWord;
    for (int question = 1; question <= 5; ++question) {
        SCOPED_TRACE(question);
        EXPECT_EQ(text("panAnswer"), QStringLiteral("Question %1 of 5").arg(question));
        // Each question plays its clip at once; then a choice can be made.
        EXPECT_TRUE(player().currentFileName().endsWith(".mpg"));
        EXPECT_TRUE(choiceGroup->isEnabled());
        EXPECT_FALSE(button("btnNext")->isActive());
        const QStringList texts = choiceTexts();
        EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), 4) << texts.join(',').toStdString();
        EXPECT_FALSE(texts.contains(""));

        // The previous question's word is never offered again at once.
        EXPECT_FALSE(texts.contains(previousWord)) << previousWord.toStdString();
        // Only question 2 is answered wrongly, giving 4 of 5 at the end.
        const bool right = question != 2;
        answer(right);
        previousWord = choice(rightPlace())->text();
        EXPECT_FALSE(button("btnPlay")->isActive());
        if (right && question < 5) {
            EXPECT_EQ(text("lblAnswerTest"), "");
        } else if (!right) {
            EXPECT_EQ(text("lblAnswerTest"), "Correct Answer is: " + choice(rightPlace())->text());
        }
        if (question == 3) {
            // After three questions with one wrong, 2 / 3 shows as 66.67% with the locale's
            // separator, in red.
            EXPECT_EQ(text("lblMark"), "2 / 3");
            EXPECT_EQ(text("lblPercentage"), "66" + QString(QLocale::system().decimalPoint()) + "67%");
            EXPECT_EQ(test->findChild<QLabel*>("lblPercentage")->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
        if (question < 5) {
            EXPECT_FALSE(choiceGroup->isEnabled());
            EXPECT_EQ(test->phase(), TestRun::Phase::Answered);
            button("btnNext")->click();
        }
    }

    // 4 of 5 is exactly 80 %: the first result ever needs more.
    EXPECT_EQ(text("lblMark"), "4 / 5");
    EXPECT_EQ(text("lblPercentage"), "80" + QString(QLocale::system().decimalPoint()) + "00%");
    EXPECT_EQ(test->findChild<QLabel*>("lblPercentage")->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(text("lblAnswerTest"), "*** F I N I S H E D ***");
    EXPECT_EQ(test->phase(), TestRun::Phase::Finished);
    // Both pauses went through the wait function, which only logged them, so the test did not
    // actually wait.
    EXPECT_TRUE(m_waits.contains(300));
    EXPECT_TRUE(m_waits.contains(1500));
    // An empty but existing scores.dat: 80 % was not enough, as the comment above says.
    EXPECT_EQ(m_folder.read("scores.dat"), QByteArray());
    EXPECT_TRUE(m_folder.exists("scores.dat"));
    EXPECT_FALSE(test->findChild<QTimer*>("tmrTest")->isActive());
    EXPECT_FALSE(button("btnPlay")->isActive());
    EXPECT_FALSE(button("btnNext")->isActive());
    EXPECT_FALSE(choiceGroup->isEnabled());

    // Only Stop leads on, back to the idle section.
    button("btnStop")->click();
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_EQ(categories->currentIndex(), -1);
    EXPECT_TRUE(categories->isEnabled());
    EXPECT_EQ(text("lblAnswerTest"), "");
    EXPECT_EQ(text("lblMark"), "");
    EXPECT_EQ(text("lblPercentage"), "");
}

TEST_F(TestSectionTest, AGoodResultAsksTheNameAndShowsInScores)
{
    selectCategory("ALL CATEGORIES");
    for (int question = 1; question <= 5; ++question) {
        if (question == 5) {
            // The name is asked before the finishing pause and its notice.
            bool pausedBeforeTheName = true;
            QString noticeBeforeTheName;
            // Connected after the fixture's own connection, so it runs after RecordTestResult has
            // returned, still within the same emission. Starting from true makes the check fail if
            // testFinished was never emitted.
            QObject::connect(&m_main->testForm(), &TestForm::testFinished, m_highScore.get(), [&] {
                pausedBeforeTheName = m_waits.contains(1500);
                noticeBeforeTheName = text("lblAnswerTest");
            });
            SeenMessage congratulation;
            answerNameThenMessage("Robin", &congratulation);
            answer(true);
            EXPECT_EQ(congratulation.text, "Congratualations, you have the first high score on this category!");
            EXPECT_FALSE(pausedBeforeTheName);
            EXPECT_EQ(noticeBeforeTheName, "");
            EXPECT_EQ(text("lblAnswerTest"), "*** F I N I S H E D ***");
        } else {
            answer(true);
            button("btnNext")->click();
        }
    }
    const QList<ScoreRecord> table = readRecords<ScoreRecord>(m_folder.path() + "scores.dat");
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(table[0].name, "Robin");
    EXPECT_EQ(table[0].category, "ALL CATEGORIES");
    EXPECT_EQ(table[0].percentage, 100);
    EXPECT_EQ(table[0].mark, "5 / 5");
    EXPECT_EQ(table[0].date, QDate::currentDate());

    clickBanner("btnScore");
    auto* list = m_main->findChild<QTreeWidget*>("lsvScores");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Robin");
}

TEST_F(TestSectionTest, NoChoiceBeforePlayAndNextOnlyAfterAnAnswer)
{
    // With automatic play off, no clip plays until Play is pressed.
    test->findChild<QCheckBox*>("chkAutoTest")->setChecked(false);
    selectCategory("ALL CATEGORIES");
    EXPECT_EQ(test->phase(), TestRun::Phase::Question);
    EXPECT_FALSE(choiceGroup->isEnabled());
    // A choice before Play marks nothing, and Next cannot move on.
    clickChoice(0);
    EXPECT_EQ(text("lblMark"), "");
    EXPECT_FALSE(button("btnNext")->isActive());
    button("btnNext")->click();
    EXPECT_EQ(text("panAnswer"), "Question 1 of 5");
    EXPECT_TRUE(player().currentFileName().isEmpty());

    button("btnPlay")->click();
    EXPECT_TRUE(choiceGroup->isEnabled());
    EXPECT_TRUE(test->findChild<TrackBar*>("tbarTest")->isVisible());
    answer(false);
    EXPECT_TRUE(button("btnNext")->isActive());
    // Play does nothing after an answer.
    EXPECT_FALSE(button("btnPlay")->isActive());
    // The log is cleared so that any device call made by Play would show.
    m_device->clearCalls();
    button("btnPlay")->click();
    EXPECT_TRUE(m_device->calls().isEmpty()) << m_device->calls().join(',').toStdString();
    button("btnNext")->click();
    EXPECT_EQ(text("panAnswer"), "Question 2 of 5");
}

TEST_F(TestSectionTest, TheClockRunsFromPlayAndPausesWhileHidden)
{
    auto* clock = test->findChild<QTimer*>("tmrTest");
    EXPECT_EQ(clock->interval(), 1000);
    test->findChild<QCheckBox*>("chkAutoTest")->setChecked(false);
    selectCategory("ALL CATEGORIES");
    EXPECT_FALSE(clock->isActive());
    button("btnPlay")->click();
    EXPECT_TRUE(clock->isActive());
    // Seven direct timer calls stand in for seven seconds, and the label pads the count to two
    // digits.
    for (int tick = 0; tick < 7; ++tick)
        test->findChild<TestRun*>()->tmrTestTimer();
    EXPECT_EQ(text("lblTime"), "07 sec");

    clickBanner("btnTutor");
    // Leaving the section stops the clock. Coming back does not restart it; only Play does, and
    // the elapsed time is kept.
    EXPECT_FALSE(clock->isActive());
    clickBanner("btnTest");
    EXPECT_FALSE(clock->isActive());
    EXPECT_EQ(text("lblTime"), "07 sec");
    button("btnPlay")->click();
    EXPECT_TRUE(clock->isActive());
    test->findChild<TestRun*>()->tmrTestTimer();
    EXPECT_EQ(text("lblTime"), "08 sec");
}

TEST_F(TestSectionTest, ACategoryTooSmallForATestIsRefused)
{
    // The Animals category has only three words, which is too few for a test.
    const SeenMessage seen = expectMessage([&] { selectCategory("Animals"); });  // 3 words
    EXPECT_EQ(seen.text, "This category has too few words for a test.");
    EXPECT_EQ(seen.okCaption, "");
    EXPECT_EQ(seen.cancelCaption, "Ok");
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_EQ(categories->currentIndex(), -1);
    EXPECT_TRUE(categories->isEnabled());
    EXPECT_TRUE(player().currentFileName().isEmpty());

    // A bigger one works afterwards.
    selectCategory("ALL CATEGORIES");
    EXPECT_EQ(test->phase(), TestRun::Phase::Answering);
}

TEST_F(TestSectionTest, ATableGoneMissingGivesTheMissingFileDialogAndAnIdleSection)
{
    QFile::remove(m_folder.path() + "vdata.dat");
    QString seen;
    expectDialog([&seen](QWidget* dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog))
            seen = box->text();
        // acceptDialog closes the box, so the pick can return.
        acceptDialog(dialog);
    });
    selectCategory("ALL CATEGORIES");
    EXPECT_EQ(seen, "Missing file: \n" + m_folder.path() + " vdata.dat");
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_TRUE(player().currentFileName().isEmpty());
}

TEST_F(TestSectionTest, StopEndsTheTestAndTheTablesGoWithTheForm)
{
    selectCategory("ALL CATEGORIES");
    answer(false);
    button("btnStop")->click();
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_EQ(text("lblAnswerTest"), "");
    EXPECT_EQ(text("lblMark"), "");
    // Next stays active when idle, because it answers with the notice.
    EXPECT_TRUE(button("btnNext")->isActive());  // it answers with the notice

    EXPECT_TRUE(m_folder.exists("vranges.dat"));
    EXPECT_TRUE(m_folder.exists("vdata.dat"));
    // Destroying the main window must also remove both tables.
    m_main.reset();
    EXPECT_FALSE(m_folder.exists("vranges.dat"));
    EXPECT_FALSE(m_folder.exists("vdata.dat"));
}

TEST_F(TestSectionTest, ControlsSitAtTheirPlacesWithTheirHints)
{
    struct Control { const char* name; QRect place; const char* hint; };
    const Control controls[] = {
        {"cmbTestCategory", {468, 37, 225, 21}, "Select a categorie on which you would like to complete a test"},
        {"panAnswer", {465, 83, 232, 17}, ""},
        {"rdgAnswersTest", {466, 103, 232, 145}, ""},
        {"panTestVideos", {92, 86, 274, 209}, ""},
        {"tbarTest", {27, 337, 402, 16}, ""},
        {"lblAnswerTest", {44, 19, 369, 13}, "Display the correct answer here"},
        {"btnPlay", {320, 362, 38, 38}, "Play the video to be associated with one of the words in the selection box"},
        {"btnNext", {370, 362, 38, 38}, "Move to the next question"},
        {"btnStop", {657, 360, 38, 38}, "Stop an active test"},
        {"lblTime", {620, 276, 71, 14}, "Time elapsed from the start of the test"},
        {"lblMark", {620, 298, 71, 14}, "You mark achieved out of the total questions aseked"},
        {"lblPercentage", {620, 319, 71, 14}, "The percentage value for you mark"},
    };
    for (const Control& c : controls) {
        auto* control = test->findChild<QWidget*>(c.name);
        ASSERT_TRUE(control) << c.name;
        EXPECT_EQ(control->geometry(), c.place) << c.name;
        EXPECT_EQ(control->toolTip(), c.hint) << c.name;
        // A control with an empty hint has no accessible description to check.
        if (*c.hint) {
            EXPECT_EQ(control->accessibleDescription(), c.hint) << c.name;
        }
        EXPECT_FALSE(control->accessibleName().isEmpty()) << c.name;
    }
    EXPECT_EQ(test->findChild<QLabel*>("lblSelectCategory")->toolTip(), "Number of guesses");
    auto* autoPlay = test->findChild<QCheckBox*>("chkAutoTest");
    EXPECT_TRUE(autoPlay->isChecked());
    EXPECT_FALSE(autoPlay->isVisible());
    EXPECT_EQ(autoPlay->toolTip(), "Video will automatically play after the [Next] button where clicked");
    EXPECT_FALSE(test->findChild<TrackBar*>("tbarTest")->isVisible());
}

TEST_F(TestSectionTest, TheTrackBarSeeksOnlyOnceTheUserTakesHold)
{
    selectCategory("ALL CATEGORIES");
    auto* bar = test->findChild<TrackBar*>("tbarTest");
    EXPECT_FALSE(bar->isChangeHandlerAttached());
    m_device->clearCalls();
    // Moving the bar before the user takes hold of it must not seek.
    bar->setValue(3);
    EXPECT_TRUE(m_device->calls().filter("Seek").isEmpty());

    emit bar->entered();
    EXPECT_TRUE(bar->isChangeHandlerAttached());
    // Taking hold attaches the handler and sets the bar's maximum to the clip length.
    EXPECT_EQ(bar->maximum(), player().length());
    bar->setValue(7);
    EXPECT_EQ(m_device->calls().filter("Seek"), QStringList{"Seek 7"});

    // Next lets go of it again.
    answer(true);
    button("btnNext")->click();
    EXPECT_FALSE(bar->isChangeHandlerAttached());
}

TEST_F(TestSectionTest, AClipThatCannotBeDecipheredReachesTheHandlerAndStopEndsTheTest)
{
    for (const FixtureWord& word : SmallTestWords())
        m_folder.write("data/" + word.word + ".kvd", QByteArray(100, 'x'));
    // The slot is called directly so that the AppError reaches the test. The question still shows,
    // with its choices closed.
    EXPECT_THROW(test->cmbTestCategorySelect(categories->findText("ALL CATEGORIES")), AppError);
    EXPECT_EQ(text("panAnswer"), "Question 1 of 5");
    EXPECT_FALSE(choiceGroup->isEnabled());
    EXPECT_FALSE(button("btnNext")->isActive());
    button("btnStop")->click();
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
}

// A Stop or a section switch that comes in while Play waits (before the
// clip, or while the player lets events run) ends that Play: no live choices,
// no clock, and nothing marked.
TEST_F(TestSectionTest, AStopOrASwitchWhilePlayWaitsEndsThatPlay)
{
    struct Interruption {
        const char* name;
        int duringWait;      // the wait in which the click comes in
        const char* banner;  // the section switched to; Stop when null
        TestRun::Phase after;
    };
    const Interruption cases[] = {
        {"Stop in the pause before the clip", 300, nullptr, TestRun::Phase::Idle},
        {"Stop while the player starts", 100, nullptr, TestRun::Phase::Idle},
        {"switch in the pause before the clip", 300, "btnScore", TestRun::Phase::Question},
        {"switch while the player starts", 100, "btnScore", TestRun::Phase::Question},
    };
    test->findChild<QCheckBox*>("chkAutoTest")->setChecked(false);
    auto* clock = test->findChild<QTimer*>("tmrTest");
    for (const Interruption& c : cases) {
        SCOPED_TRACE(c.name);
        selectCategory("ALL CATEGORIES");
        ASSERT_EQ(test->phase(), TestRun::Phase::Question);
        bool clicked = false;
        // The replacement acts only on the first wait of the chosen length, clicking Stop or the
        // banner once. Other waits pass unlogged.
        const WaitFunction old = setWaitFunction([&](int milliseconds) {
            if (milliseconds != c.duringWait || clicked)
                return;
            clicked = true;
            if (c.banner)
                clickBanner(c.banner);
            else
                button("btnStop")->click();
        });
        button("btnPlay")->click();
        // Restored right after Play, so later waits in the loop are not intercepted.
        setWaitFunction(old);
        ASSERT_TRUE(clicked);
        // Stop makes the section idle; switching sections leaves the question waiting for Play.
        EXPECT_EQ(test->phase(), c.after);
        EXPECT_FALSE(clock->isActive());
        EXPECT_FALSE(player().state() == ClipPlayer::State::Playing);
        clickBanner("btnTest");
        EXPECT_FALSE(choiceGroup->isEnabled());
        // Back in the section, a choice must still mark nothing.
        clickChoice(0);
        EXPECT_EQ(text("lblMark"), "");
        if (test->phase() != TestRun::Phase::Idle)
            button("btnStop")->click();
    }
}

// A table that cannot be read while a category is picked reaches the
// handler; the section is idle again and a later pick works.
TEST_F(TestSectionTest, ATableUnreadableDuringAPickLeavesTheSectionIdle)
{
    for (const char* table : {"vranges.dat", "vdata.dat"}) {
        SCOPED_TRACE(table);
        const QByteArray whole = m_folder.read(table);
        // One extra byte leaves a partial record, so reading the table fails.
        m_folder.write(table, whole + "x");  // a partial record
        EXPECT_THROW(test->cmbTestCategorySelect(categories->findText("ALL CATEGORIES")), AppError);
        EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
        EXPECT_TRUE(categories->isEnabled());
        EXPECT_EQ(categories->currentIndex(), -1);
        EXPECT_FALSE(choiceGroup->isEnabled());
        // The select-category notice on Stop confirms that the section really is idle.
        const SeenMessage seen = expectMessage([&] { button("btnStop")->click(); });
        EXPECT_EQ(seen.text, kSelectCategory);

        // With the whole table written back, the same pick works.
        m_folder.write(table, whole);
        selectCategory("ALL CATEGORIES");
        EXPECT_EQ(test->phase(), TestRun::Phase::Answering);
        button("btnStop")->click();
    }
}

// A choice or Stop stops the clip where it is and keeps it, so that the
// track bar can move back through the sign; showing the section again
// releases it.
TEST_F(TestSectionTest, AChoiceOrStopKeepsTheClipForTheTrackBar)
{
    auto* bar = test->findChild<TrackBar*>("tbarTest");
    for (const bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "Stop" : "a choice");
        selectCategory("ALL CATEGORIES");
        const QString clip = player().currentFileName();
        ASSERT_EQ(player().state(), ClipPlayer::State::Playing);
        m_device->clearCalls();
        if (byStop)
            button("btnStop")->click();
        else
            answer(true);
        // Stopping the clip is the only device call. The file stays loaded for the track bar.
        EXPECT_EQ(m_device->calls(), QStringList{"Stop"});
        EXPECT_EQ(player().state(), ClipPlayer::State::Stopped);
        EXPECT_EQ(player().currentFileName(), clip);

        emit bar->entered();
        EXPECT_EQ(bar->maximum(), player().length());
        bar->setValue(3);
        EXPECT_EQ(m_device->calls().filter("Seek"), QStringList{"Seek 3"});

        clickBanner("btnScore");
        clickBanner("btnTest");
        // Showing the section again releases the clip, so the player state is None.
        EXPECT_EQ(player().state(), ClipPlayer::State::None);
        if (test->phase() != TestRun::Phase::Idle)
            button("btnStop")->click();
    }
}

namespace {
// The range names 7 words; "vdata.dat" holds 6.
class MissingRecordTest : public TestSectionTest {
protected:
    void writeContent() override
    {
        WriteSmallAppFolder(m_folder);
        // The range covers records 1 to 7 of a category named "Seven", while the word table is the
        // usual six words.
        WriteTestTables(m_folder, {{1, 7, "Seven"}}, SmallTestWords());
    }
};
}

TEST_F(MissingRecordTest, AWordWithoutARecordLeavesItsChoiceEmpty)
{
    // The draws are scripted: question words 1, 7, 2, 3, 4, 5 (entry 0 is
    // never asked), the right answer in place 2, the wrong words 1, 2 and 3.
    QList<int> script = {0, 6, 1, 2, 3, 4, 2, 0, 1, 2};
    int next = 0;
    // Draws take the script in order. Once the script is used up, they return 0, 1, 2, ..., each
    // taken modulo the range.
    const RandomFunction old = setRandomFunction([&](int range) {
        return (script.isEmpty() ? next++ : script.takeFirst()) % range;
    });
    selectCategory("Seven");
    // The old random function is restored right after the pick, so only that pick is scripted.
    setRandomFunction(old);
    EXPECT_EQ(choiceTexts(), (QStringList{"cat", "dog", "", "owl"}));
    // No clip to play; the choices are open and the clock runs.
    EXPECT_TRUE(player().currentFileName().isEmpty());
    EXPECT_TRUE(choice(2)->isEnabled());
    EXPECT_TRUE(test->findChild<QTimer*>("tmrTest")->isActive());
    clickChoice(2);
    EXPECT_EQ(text("lblMark"), "1 / 1");
}

namespace {
// Finger spelling: six letters of one alphabet, so that every choice carries its suffix.
class FingerSpellingTest : public TestSectionTest {
protected:
    void writeContent() override
    {
        WriteEncipheredPictures(m_folder);
        WriteWordTree(m_folder, SmallWordTree());
        WriteSmallTipContent(m_folder);
        WriteTipTables(m_folder, SmallTipTree(), SmallTipRecords());
        const QStringList letters = {"A", "B", "C", "D", "E", "F"};
        WriteWordClips(m_folder, letters);
        QList<FixtureWord> words;
        for (int i = 0; i < letters.size(); ++i)
            words.append({i + 1, "British Finger Spelling", letters[i]});
        WriteTestTables(m_folder, {{1, 6, "British Finger Spelling"}}, words);
    }
};
}

TEST_F(FingerSpellingTest, ChoicesCarryTheSuffixAndTheAnswerKeepsOneBlank)
{
    selectCategory("British Finger Spelling");
    for (const QString& shown : choiceTexts())
        EXPECT_TRUE(shown.endsWith("  (British)")) << shown.toStdString();
    answer(false);
    const QString right = choice(rightPlace())->text();
    // The notice keeps the letter and one blank from the right choice, not the two-blank suffix.
    EXPECT_EQ(text("lblAnswerTest"), "Correct Answer is: " + right.left(1) + " ");
}

TEST_F(TestSectionTest, TheReviewListsExactlyTheMissedWordsAndPlaysThem)
{
    // A test stopped early offers no review.
    selectCategory("ALL CATEGORIES");
    answer(false);
    EXPECT_FALSE(reviewLabel()->isVisible());
    button("btnStop")->click();
    EXPECT_FALSE(reviewLabel()->isVisible());

    selectCategory("ALL CATEGORIES");
    // Questions 2 and 4 are wrong, leaving a mark of 3 / 5 and two missed words.
    const QStringList missed = takeTest(5, [](int question) { return question == 2 || question == 4; });
    ASSERT_EQ(missed.size(), 2);
    EXPECT_EQ(test->phase(), TestRun::Phase::Finished);
    ASSERT_TRUE(reviewLabel()->isVisible());
    EXPECT_EQ(reviewLabel()->text(), "Review missed words");
    EXPECT_EQ(reviewLabel()->accessibleName(), "Review missed words");
    EXPECT_FALSE(reviewLabel()->accessibleDescription().isEmpty());
    EXPECT_GT(reviewLabel()->y(), test->findChild<QLabel*>("lblAnswerTest")->geometry().bottom());

    // By the keyboard: Enter on the label, and the focus goes on to the words.
    reviewLabel()->setFocus();
    QTest::keyClick(reviewLabel(), Qt::Key_Return);
    EXPECT_EQ(test->phase(), TestRun::Phase::Reviewing);
    EXPECT_EQ(m_main->focusWidget(), choice(0));
    // Two missed words fill the first two places. The empty places are disabled while the group
    // stays enabled.
    EXPECT_EQ(choiceTexts(), (QStringList{missed[0], missed[1], "", ""}));
    EXPECT_TRUE(choiceGroup->isEnabled());
    EXPECT_FALSE(choice(2)->isEnabled());
    EXPECT_FALSE(reviewLabel()->isVisible()) << "one page: nothing more to show";
    EXPECT_FALSE(button("btnPlay")->isActive());
    EXPECT_FALSE(button("btnNext")->isActive());

    // Place 1 is played before place 0, so each click must play its own word's clip.
    for (int place : {1, 0}) {
        clickChoice(place);
        EXPECT_TRUE(playingClipOf(missed[place])) << place;
        EXPECT_EQ(test->phase(), TestRun::Phase::Reviewing);
    }
    EXPECT_EQ(text("lblMark"), "3 / 5") << "choosing a missed word marks nothing";

    // Stop ends the review as it ends a test; a new test starts afresh.
    button("btnStop")->click();
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_FALSE(reviewLabel()->isVisible());
    EXPECT_EQ(text("lblAnswerTest"), "");
    EXPECT_TRUE(test->testRun().missedWords().isEmpty());
    selectCategory("ALL CATEGORIES");
    SeenMessage congratulation;
    // A clean run gives 100 %, a first result, so the name dialog and the congratulation are
    // answered ahead of time.
    answerNameThenMessage("Robin", &congratulation);
    takeTest(5, [](int) { return false; });
    EXPECT_EQ(test->phase(), TestRun::Phase::Finished);
    EXPECT_FALSE(reviewLabel()->isVisible()) << "no wrong answers, nothing to review";
}

// A Stop while the end of a test pauses leaves the idle section as it is:
// no finish notice and no review arrive after it.
TEST_F(TestSectionTest, AStopDuringTheFinishingPauseLeavesTheSectionIdle)
{
    selectCategory("ALL CATEGORIES");
    // recordOnly is the fixture's logging function, kept for restoring. The replacement also logs,
    // and presses Stop during the 1500 ms pause.
    const WaitFunction recordOnly = setWaitFunction([this](int milliseconds) {
        m_waits.append(milliseconds);
        if (milliseconds == 1500)
            button("btnStop")->click();
    });
    takeTest(5, [](int question) { return question == 3; });
    setWaitFunction(recordOnly);
    ASSERT_TRUE(m_waits.contains(1500));
    EXPECT_EQ(test->phase(), TestRun::Phase::Idle);
    EXPECT_EQ(text("lblAnswerTest"), "");
    EXPECT_FALSE(reviewLabel()->isVisible());
}

namespace {
// Eleven words: a test of ten questions.
class LongTestTest : public TestSectionTest {
protected:
    void writeContent() override
    {
        WriteSmallAppFolder(m_folder);
        const QStringList names = {"ant", "bee", "cow", "deer", "eel", "fox", "gnu", "hen", "ibis", "jay", "kiwi"};
        WriteWordClips(m_folder, names);
        QList<FixtureWord> words;
        for (int i = 0; i < names.size(); ++i)
            words.append({i + 1, "Animals", names[i]});
        // One range holds records 1 to 11, so a test has ten questions.
        WriteTestTables(m_folder, {{1, 11, "Animals"}}, words);
    }
};
}

TEST_F(LongTestTest, MoreThanFourMissedWordsArePagedByTheLabel)
{
    selectCategory("Animals");
    // Only question 5 is right, which leaves nine missed words, shown four to a page: 1 to 4, 5 to
    // 8, and 9.
    const QStringList missed = takeTest(10, [](int question) { return question != 5; });
    ASSERT_EQ(missed.size(), 9);
    ClickWidget(reviewLabel());

    QStringList reviewed;
    const QStringList lines = {"Missed words 1 to 4 of 9", "Missed words 5 to 8 of 9", "Missed words 9 to 9 of 9"};
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(text("panAnswer"), line);
        ASSERT_TRUE(reviewLabel()->isVisible());
        EXPECT_EQ(reviewLabel()->text(), "More missed words");
        for (const QString& shown : choiceTexts()) {
            if (!shown.isEmpty())
                reviewed << shown;
        }
        // The keyboard pages on too.
        reviewLabel()->setFocus();
        // Space on the focused label turns the page, as a click does.
        QTest::keyClick(reviewLabel(), Qt::Key_Space);
    }
    EXPECT_EQ(reviewed, missed);
    EXPECT_EQ(text("panAnswer"), lines[0]) << "after the last page comes the first";
    // After wrapping back to the first page, place 3 holds the fourth missed word.
    clickChoice(3);
    EXPECT_TRUE(playingClipOf(missed[3]));
}
