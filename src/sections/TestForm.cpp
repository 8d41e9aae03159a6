#include "sections/TestForm.h"

#include "content/ContentCatalog.h"
#include "content/DecryptContentFile.h"
#include "content/TempFileList.h"
#include "content/TestTables.h"
#include "content/TextHelpers.h"
#include "platform/ApplicationFolder.h"
#include "platform/ContentPath.h"
#include "platform/Events.h"
#include "platform/PictureFile.h"
#include "platform/PlainMessage.h"
#include "platform/RunRecords.h"
#include "platform/Seams.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/ClickableLabel.h"
#include "sections/PictureButton.h"
#include "sections/SectionHost.h"
#include "sections/TestTexts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QShortcut>
#include <QTimer>

namespace {
const QString kFinished = QStringLiteral("*** F I N I S H E D ***");
static_assert(TestControls::kChoiceCount == TestRun::kChoiceCount);

void setActive(PictureButton* button, bool active)
{
    if (active)
        button->activate();
    else
        button->deactivate();
}

}

TestForm::TestForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTest"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTest"));
    ui.setupUi(this, [this](const QString& name, const QRect& place) { return makeVideoPanel(name, this, place); });
    connectControls();
    createKeys();

    m_run = new TestRun(this);
    connect(m_run, &TestRun::clockTicked, this,
            [this](double seconds) { setCaption(ui.lblTime, TestTexts::timeText(seconds)); });
    applyPhase();
}

// The tables are shared with any other run of the program from this folder;
// the last run to end removes them.
TestForm::~TestForm()
{
    if (otherRunsShareApplicationFolder())
        return;
    for (const ContentTable& table : {ContentCatalog::testRanges(), ContentCatalog::testWords()}) {
        const QString path = workingPath(table.plain);
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
}

void TestForm::connectControls()
{
    connect(ui.cmbTestCategory, &QComboBox::activated, this, &TestForm::cmbTestCategorySelect);
    connect(ui.choiceGroup, &QButtonGroup::idClicked, this, &TestForm::rdgAnswersTestClick);
    // An assistive program's Toggle action checks a choice without a click.
    // A click checks its choice too, and answers at once; so a choice still
    // checked in an unanswered question a moment later was toggled alone.
    connect(ui.choiceGroup, &QButtonGroup::idToggled, this, [this](int choice, bool checked) {
        if (!checked || m_run->phase() != TestRun::Phase::Answering)
            return;
        QTimer::singleShot(0, this, [this, choice] {
            if (m_run->phase() == TestRun::Phase::Answering && ui.choices[choice]->isChecked())
                rdgAnswersTestClick(choice);
        });
    });
    connect(ui.lblReview, &ClickableLabel::clicked, this, &TestForm::lblReviewClick);
    connect(ui.tbarTest, &TrackBar::entered, this, &TestForm::tbarTestEnter);
    connect(ui.tbarTest, &TrackBar::changed, this, &TestForm::tbarTestChange);
    connect(ui.btnPlay, &PictureButton::clicked, this, &TestForm::btnPlayClick);
    connect(ui.btnNext, &PictureButton::clicked, this, &TestForm::btnNextClick);
    connect(ui.btnStop, &PictureButton::clicked, this, &TestForm::btnStopClick);
}

// Ctrl+Right leads on from an answered question, as Next does.
void TestForm::createKeys()
{
    m_nextKey = new QShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_Right), this);
    m_nextKey->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_nextKey, &QShortcut::activated, this, &TestForm::btnNextClick);
}

void TestForm::load()
{
    decipherPlainTable(ContentCatalog::testRanges());
    decipherPlainTable(ContentCatalog::testWords());
    LoadCategories();
}

void TestForm::LoadCategories()
{
    ui.cmbTestCategory->clear();
    const QString ranges = existingTable(ContentCatalog::testRanges().plain);
    if (ranges.isEmpty())
        return;
    for (const RangeRecord& range : TestTables::readRanges(ranges))
        ui.cmbTestCategory->addItem(range.name, range.name);
    ui.cmbTestCategory->setCurrentIndex(-1);
}

QString TestForm::existingTable(const QString& name) const
{
    const QString path = workingPath(name);
    if (QFileInfo::exists(path))
        return path;
    showPlainMessage(QStringLiteral("Missing file: \n") + WorkingFolder() + QLatin1Char(' ') + name);
    return QString();
}

// Idle: Play, Next and Stop stay active to answer with the notice. The
// picture buttons switch between active and inactive; they are never disabled.
void TestForm::applyPhase()
{
    using Phase = TestRun::Phase;
    const Phase phase = m_run->phase();
    const bool idle = phase == Phase::Idle;
    setActive(ui.btnPlay, idle || phase == Phase::Question || phase == Phase::Answering);
    setActive(ui.btnNext, idle || phase == Phase::Answered);
    ui.btnStop->activate();
    m_nextKey->setEnabled(phase == Phase::Answered);
    ui.chkAutoTest->setEnabled(!idle);
    ui.cmbTestCategory->setEnabled(idle);
    if (idle)
        ui.cmbTestCategory->setCurrentIndex(-1);

    const bool reviewing = phase == Phase::Reviewing;
    ui.rdgAnswersTest->setEnabled(phase == Phase::Answering || reviewing);
    const int reviewed = reviewing ? int(m_run->missedWords().page().size()) : TestRun::kChoiceCount;
    for (int place = 0; place < TestRun::kChoiceCount; ++place)
        ui.choices[place]->setEnabled(place < reviewed);
}

void TestForm::FormShow()
{
    m_host.MediaPlayer().StopClip();
}

void TestForm::FormHide()
{
    // The clock pauses; it resumes at the next Play.
    m_run->pauseClock();
}

void TestForm::showSelectCategoryNotice()
{
    m_host.ShowMessageBox(QStringLiteral("Please select a category to start this test."), QStringLiteral("warning"),
                          QStringLiteral("Ok"), QString());
}

void TestForm::refuseCategory()
{
    m_host.ShowMessageBox(QStringLiteral("This category has too few words for a test."), QStringLiteral("warning"),
                          QString(), QStringLiteral("Ok"));
}

void TestForm::cmbTestCategorySelect(int index)
{
    startCategory(ui.cmbTestCategory->itemData(index).toString());
    applyPhase();
    showReviewLabel();
    if (m_run->phase() == TestRun::Phase::Question && ui.chkAutoTest->isChecked())
        btnPlayClick();
}

// A table that cannot be read ends the pick: the error goes on to the
// handler, and the section is idle again, ready for another pick.
void TestForm::startCategory(const QString& category)
{
    ui.clearResults();
    try {
        const QString ranges = existingTable(ContentCatalog::testRanges().plain);
        if (ranges.isEmpty())
            return m_run->stop();
        if (!m_run->startCategory(TestTables::readRanges(ranges), category)) {
            refuseCategory();
            return m_run->stop();
        }
        if (!SetUpQuestion())
            return m_run->stop();
    } catch (...) {
        m_run->stop();
        applyPhase();
        throw;
    }
}

// False after the "Missing file" dialog; nothing has changed then.
bool TestForm::SetUpQuestion()
{
    const QString wordsPath = existingTable(ContentCatalog::testWords().plain);
    if (wordsPath.isEmpty())
        return false;
    const TestRun::Question& question = m_run->nextQuestion(TestTables::readWords(wordsPath));
    ui.showQuestion(question.number, question.count, question.texts);
    return true;
}

void TestForm::btnPlayClick()
{
    using Phase = TestRun::Phase;
    if (m_run->phase() == Phase::Idle)
        return showSelectCategoryNotice();
    // A Stop, a section switch or another question that comes in while Play
    // waits or while the player lets events run ends this Play.
    const int question = m_run->questionsSetUp();
    const auto stillAsked = [this, question] {
        const Phase phase = m_run->phase();
        return (phase == Phase::Question || phase == Phase::Answering) && m_run->questionsSetUp() == question &&
               isVisible();
    };
    if (!stillAsked())
        return;

    ui.btnDummyButtonToMoveFocusToFromTrackbar->setFocus();
    processPendingEvents();
    waitMilliseconds(300);
    if (!stillAsked())
        return;
    ui.tbarTest->show();
    ui.tbarTest->detachChangeHandler();
    if (!playWordClip(m_run->question().word)) {
        m_run->stop();
        return applyPhase();
    }
    if (!stillAsked()) {
        // This Play was ended meanwhile: its clip does not run on.
        if (m_host.MediaPlayer().currentFileName() == m_clipTempName)
            stopClipForLearner();
        return;
    }
    m_run->clipPlayed();
    applyPhase();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Plays the clip of the first record with the word number `word`; a word
// without a record plays nothing. False after the "Missing file" dialog.
bool TestForm::playWordClip(int word)
{
    const QString wordsPath = existingTable(ContentCatalog::testWords().plain);
    if (wordsPath.isEmpty())
        return false;
    const QList<WordRecord> words = TestTables::readWords(wordsPath);
    const WordRecord* record = TestTables::firstWord(words, word);
    if (!record)
        return true;
    m_clipTempName = decipherTemporaryCopy(
        m_host.TempFiles(), contentPath(ContentCatalog::wordClip(record->word)), ContentCatalog::clipCopyExtension());
    m_host.MediaPlayer().PlayClip(m_clipTempName, ui.panTestVideos, ui.tbarTest);
    return true;
}

// The clip stops where it is and stays loaded, so that the learner can move
// the track bar back through the sign; showing the section releases it.
void TestForm::stopClipForLearner()
{
    m_host.MediaPlayer().stopPlay();
}

void TestForm::rdgAnswersTestClick(int choice)
{
    if (m_run->phase() == TestRun::Phase::Reviewing)
        return playMissedWord(choice);
    if (m_run->phase() != TestRun::Phase::Answering)
        return;
    stopClipForLearner();
    CheckAnswer(choice);
}

void TestForm::CheckAnswer(int choice)
{
    const TestRun::Mark mark = m_run->answer(choice);
    applyPhase();
    const QString picture = ContentCatalog::picture(mark.right ? QStringLiteral("correct") : QStringLiteral("wrong"));
    ui.showMark(QPixmap::fromImage(loadPicture(workingPath(picture))), mark.right ? QString() : mark.rightText,
                m_run->correctCount(), m_run->askedCount());
    if (m_run->phase() == TestRun::Phase::Finished)
        finishTest();
}

// The high-score rule (with its name dialog) runs before the pause.
void TestForm::finishTest()
{
    Q_ASSERT(isSignalConnected(QMetaMethod::fromSignal(&TestForm::testFinished)));
    emit testFinished(m_run->result());

    processPendingEvents();
    if (m_run->phase() != TestRun::Phase::Finished)
        return;  // stopped meanwhile
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        waitMilliseconds(1500);
    }
    if (m_run->phase() != TestRun::Phase::Finished)
        return;  // stopped meanwhile
    setCaption(ui.lblAnswerTest, kFinished);
    showReviewLabel();
}

// The label offers the review after a test with wrong answers, and pages
// through the missed words while there are more than the four choices.
void TestForm::showReviewLabel()
{
    const TestRun::Phase phase = m_run->phase();
    const MissedWords& missed = m_run->missedWords();
    const bool offer = phase == TestRun::Phase::Finished && !missed.isEmpty();
    const bool morePages = phase == TestRun::Phase::Reviewing && missed.pageCount() > 1;
    setCaption(ui.lblReview, offer ? QStringLiteral("Review missed words") : QStringLiteral("More missed words"));
    ui.lblReview->setVisible(offer || morePages);
}

void TestForm::lblReviewClick()
{
    if (!m_run->reviewMissedWords())
        return;
    const bool fromKeyboard = ui.lblReview->hasFocus();
    showReviewPage();
    showReviewLabel();
    // With a single page the label goes; the keyboard goes on to the words.
    if (fromKeyboard && !ui.lblReview->isVisible())
        ui.choices[0]->setFocus(Qt::TabFocusReason);
}

void TestForm::showReviewPage()
{
    const MissedWords& missed = m_run->missedWords();
    ui.showMissedWords(missed.page(), missed.firstShown(), missed.count());
    applyPhase();
}

void TestForm::playMissedWord(int choice)
{
    const int word = m_run->reviewWord(choice);
    if (word < 0)
        return;
    ui.tbarTest->show();
    ui.tbarTest->detachChangeHandler();
    playWordClip(word);
}

void TestForm::btnNextClick()
{
    if (m_run->phase() == TestRun::Phase::Idle)
        return showSelectCategoryNotice();
    if (m_run->phase() != TestRun::Phase::Answered)
        return;
    ui.tbarTest->detachChangeHandler();
    if (!SetUpQuestion())
        m_run->stop();
    applyPhase();
    if (m_run->phase() == TestRun::Phase::Question && ui.chkAutoTest->isChecked())
        btnPlayClick();
}

void TestForm::btnStopClick()
{
    if (m_run->phase() == TestRun::Phase::Idle)
        return showSelectCategoryNotice();
    stopClipForLearner();
    m_run->stop();
    ui.clearResults();
    setCaption(ui.lblAnswerTest, QString());
    applyPhase();
    showReviewLabel();
}

void TestForm::tbarTestEnter()
{
    takeTrackBarFocus(ui.tbarTest);
}

void TestForm::tbarTestChange(int position)
{
    seekToTrackBarPosition(position);
}
