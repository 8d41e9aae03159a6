#include "sections/TestForm.h"

#include "artwork/Artwork.h"
#include "content/TempFileList.h"
#include "content/TestTables.h"
#include "content/TextHelpers.h"
#include "platform/AppError.h"
#include "platform/ApplicationFolder.h"
#include "platform/ContentPath.h"
#include "platform/PictureFile.h"
#include "platform/PlainMessage.h"
#include "platform/RunRecords.h"
#include "platform/Seams.h"
#include "player/ClipPlayer.h"
#include "player/TrackBar.h"
#include "sections/AccessibleText.h"
#include "sections/ClickableLabel.h"
#include "sections/HighScoreForm.h"
#include "sections/Look.h"
#include "sections/PictureButton.h"
#include "sections/QuestionDraw.h"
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
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTimer>

#include <climits>

namespace {
const QString kRangesTable = QStringLiteral("vranges.dat");
const QString kWordsTable = QStringLiteral("vdata.dat");
const QString kFinished = QStringLiteral("*** F I N I S H E D ***");
const QColor kWindowListColour(Qt::white);   // clWindow
const QColor kMenuListColour(240, 240, 240);  // clMenu

QLabel* makeLabel(const QString& name, const QRect& place, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}
}

TestForm::TestForm(SectionHost& host, QWidget* panel) : SectionForm(QStringLiteral("frmTest"), host, panel)
{
    setBackgroundPicture(QStringLiteral("skinTest"));
    createCategoryControls();
    createQuestionControls();
    createVideoControls();
    createButtons();
    createResultLabels();

    tmrTest = new QTimer(this);
    tmrTest->setObjectName(QStringLiteral("tmrTest"));
    tmrTest->setInterval(1000);
    connect(tmrTest, &QTimer::timeout, this, &TestForm::tmrTestTimer);

    EnterIdleState();
}

// The tables are shared with any other run of the program from this folder;
// the last run to end removes them.
TestForm::~TestForm()
{
    if (otherRunsShareApplicationFolder())
        return;
    for (const QString& table : {kRangesTable, kWordsTable}) {
        const QString path = workingPath(table);
        if (QFileInfo::exists(path))
            QFile::remove(path);
    }
}

void TestForm::createCategoryControls()
{
    lblSelectCategory = makeLabel(QStringLiteral("lblSelectCategory"), QRect(468, 19, 225, 14), this);
    lblSelectCategory->setToolTip(QStringLiteral("Number of guesses"));
    setCaption(lblSelectCategory, QStringLiteral("Select Category:"));

    cmbTestCategory = new QComboBox(this);
    cmbTestCategory->setObjectName(QStringLiteral("cmbTestCategory"));
    cmbTestCategory->setGeometry(468, 37, 225, 21);
    cmbTestCategory->setPlaceholderText(QStringLiteral("<Select a Category>"));
    cmbTestCategory->setToolTip(QStringLiteral("Select a categorie on which you would like to complete a test"));
    setAccessibleTexts(cmbTestCategory);
    QPalette palette = cmbTestCategory->palette();
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button}) {
        palette.setColor(QPalette::Active, role, kWindowListColour);
        palette.setColor(QPalette::Inactive, role, kWindowListColour);
        palette.setColor(QPalette::Disabled, role, kMenuListColour);
    }
    cmbTestCategory->setPalette(palette);
    lblSelectCategory->setBuddy(cmbTestCategory);
    connect(cmbTestCategory, &QComboBox::activated, this, &TestForm::cmbTestCategorySelect);
}

void TestForm::createQuestionControls()
{
    panAnswer = makeLabel(QStringLiteral("panAnswer"), QRect(465, 83, 232, 17), this);
    panAnswer->setAlignment(Qt::AlignCenter);
    panAnswer->setFrameStyle(QFrame::Panel | QFrame::Raised);
    showQuestionLine(QString());

    rdgAnswersTest = new QGroupBox(this);
    rdgAnswersTest->setObjectName(QStringLiteral("rdgAnswersTest"));
    rdgAnswersTest->setGeometry(466, 103, 232, 145);
    setAccessibleTexts(rdgAnswersTest, QStringLiteral("Choices"));
    m_choiceGroup = new QButtonGroup(this);
    for (int i = 0; i < int(m_choices.size()); ++i) {
        auto* choice = new QRadioButton(rdgAnswersTest);
        choice->setObjectName(QStringLiteral("choice%1").arg(i));
        choice->setGeometry(10, 12 + i * 32, 214, 24);
        setTextColour(choice, Qt::white);
        m_choiceGroup->addButton(choice, i);
        m_choices[i] = choice;
    }
    connect(m_choiceGroup, &QButtonGroup::idClicked, this, &TestForm::rdgAnswersTestClick);

    lblAnswerTest = makeLabel(QStringLiteral("lblAnswerTest"), QRect(44, 19, 369, 13), this);
    lblAnswerTest->setAlignment(Qt::AlignCenter);
    lblAnswerTest->setToolTip(QStringLiteral("Display the correct answer here"));
    setCaption(lblAnswerTest, QString());

    // Under the finish notice, in the strip above the video.
    lblReview = new ClickableLabel(QStringLiteral("lblReview"), this);
    lblReview->setGeometry(44, 40, 369, 18);
    lblReview->setAlignment(Qt::AlignCenter);
    lblReview->setStyleSheet(
        QStringLiteral("color: %1; font-weight: bold; text-decoration: underline;").arg(kSearchLabelColour.name()));
    lblReview->setToolTip(QStringLiteral("Show the words you answered wrongly and play them again"));
    lblReview->hide();
    connect(lblReview, &ClickableLabel::clicked, this, &TestForm::lblReviewClick);

    imgCorrectWrong = makeLabel(QStringLiteral("imgCorrectWrong"), QRect(39, 361, 32, 32), this);
    setAccessibleTexts(imgCorrectWrong, QStringLiteral("Correct or wrong"));

    chkAutoTest = new QCheckBox(QStringLiteral("Automatic &Play"), this);
    chkAutoTest->setObjectName(QStringLiteral("chkAutoTest"));
    chkAutoTest->move(475, 371);
    chkAutoTest->setChecked(true);
    chkAutoTest->hide();
    chkAutoTest->setToolTip(QStringLiteral("Video will automatically play after the [Next] button where clicked"));
    setAccessibleTexts(chkAutoTest, QStringLiteral("Automatic Play"));
}

void TestForm::createVideoControls()
{
    panTestVideos = makeVideoPanel(QStringLiteral("panTestVideos"), this, QRect(92, 86, 274, 209));
    setAccessibleTexts(panTestVideos, QStringLiteral("Sign"));

    tbarTest = new TrackBar(this);
    tbarTest->setObjectName(QStringLiteral("tbarTest"));
    tbarTest->setGeometry(27, 337, 402, 16);
    tbarTest->setTickPosition(QSlider::NoTicks);
    tbarTest->hide();
    connect(tbarTest, &TrackBar::entered, this, &TestForm::tbarTestEnter);
    connect(tbarTest, &TrackBar::changed, this, &TestForm::tbarTestChange);

    // Only a focus target, off the visible area: Play moves the focus here
    // from the track bar, so that progress shown during play never seeks.
    const QString dummyName = QStringLiteral("btnDummyButtonToMoveFocusToFromTrackbar");
    btnDummyButtonToMoveFocusToFromTrackbar = new QPushButton(dummyName, this);
    btnDummyButtonToMoveFocusToFromTrackbar->setObjectName(dummyName);
    btnDummyButtonToMoveFocusToFromTrackbar->setGeometry(800, 0, 75, 25);
    QWidget::setTabOrder(tbarTest, btnDummyButtonToMoveFocusToFromTrackbar);
}

void TestForm::createButtons()
{
    struct ButtonPlace {
        PictureButton** button;
        const char* name;
        QPoint place;
        const char* hint;
        bool pressedPictures;
        void (TestForm::*click)();
    };
    const ButtonPlace places[] = {
        {&btnPlay, "btnPlay", {320, 362}, "Play the video to be associated with one of the words in the selection box",
         true, &TestForm::btnPlayClick},
        {&btnNext, "btnNext", {370, 362}, "Move to the next question", true, &TestForm::btnNextClick},
        {&btnStop, "btnStop", {657, 360}, "Stop an active test", false, &TestForm::btnStopClick},
    };
    for (const ButtonPlace& place : places) {
        auto* button = new PictureButton(QString::fromLatin1(place.name), this);
        button->setGeometry(QRect(place.place, QSize(38, 38)));
        button->setPicture(Artwork::Picture(button->objectName()));
        button->setToolTip(QString::fromUtf8(place.hint));
        if (place.pressedPictures)
            button->enablePressedPictures();
        connect(button, &PictureButton::clicked, this, place.click);
        *place.button = button;
    }
}

void TestForm::createResultLabels()
{
    struct ResultPlace { QLabel** label; const char* name; const char* caption; int top; const char* hint; };
    const ResultPlace places[] = {
        {&lblTime, "lblTime", "Time:", 276, "Time elapsed from the start of the test"},
        {&lblMark, "lblMark", "Mark:", 298, "You mark achieved out of the total questions aseked"},
        {&lblPercentage, "lblPercentage", "Percentage:", 319, "The percentage value for you mark"},
    };
    for (const ResultPlace& place : places) {
        QLabel* caption = makeLabel(QString::fromLatin1(place.name) + QStringLiteral("Caption"),
                                    QRect(470, place.top, 140, 14), this);
        caption->setText(QString::fromLatin1(place.caption));
        QLabel* value = makeLabel(QString::fromLatin1(place.name), QRect(620, place.top, 71, 14), this);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setToolTip(QString::fromUtf8(place.hint));
        setCaption(value, QString());
        caption->setBuddy(value);
        *place.label = value;
    }
}

void TestForm::load()
{
    m_host.DecryptSharedTable(contentPath(QStringLiteral("vranges(e).dat")), workingPath(kRangesTable));
    m_host.DecryptSharedTable(contentPath(QStringLiteral("vdata(e).dat")), workingPath(kWordsTable));
    LoadCategories();
}

void TestForm::LoadCategories()
{
    cmbTestCategory->clear();
    const QString ranges = existingTable(kRangesTable);
    if (ranges.isEmpty())
        return;
    for (const RangeRecord& range : TestTables::readRanges(ranges))
        cmbTestCategory->addItem(range.name, range.name);
    cmbTestCategory->setCurrentIndex(-1);
}

QString TestForm::existingTable(const QString& name) const
{
    const QString path = workingPath(name);
    if (QFileInfo::exists(path))
        return path;
    showPlainMessage(QStringLiteral("Missing file: \n") + WorkingFolder() + QLatin1Char(' ') + name);
    return QString();
}

void TestForm::showQuestionLine(const QString& text)
{
    setCaption(panAnswer, text);
    if (text.isEmpty())
        panAnswer->setAccessibleName(QStringLiteral("Question"));
}

void TestForm::FormShow()
{
    m_host.MediaPlayer().StopClip();
}

void TestForm::FormHide()
{
    // The clock pauses; it resumes at the next Play.
    tmrTest->stop();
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

void TestForm::ResetTestCounters()
{
    m_correctCount = 0;
    m_askedCount = 0;
    m_elapsed = 0;
    m_previousWord = -1;
    m_missedWords.clear();
    imgCorrectWrong->clear();
    setCaption(lblTime, QString());
    setCaption(lblPercentage, QString());
    setCaption(lblMark, QString());
}

void TestForm::EnterTestRunningState()
{
    btnNext->deactivate();
    btnStop->activate();
    btnPlay->activate();
    chkAutoTest->setEnabled(true);
    cmbTestCategory->setEnabled(false);
    setChoicesEnabled(false);
}

void TestForm::EnterIdleState()
{
    m_state = TestState::Idle;
    btnPlay->activate();
    btnNext->activate();
    btnStop->activate();
    setChoicesEnabled(false);
    chkAutoTest->setEnabled(false);
    tmrTest->stop();
    cmbTestCategory->setEnabled(true);
    cmbTestCategory->setCurrentIndex(-1);
    showReviewLabel();
}

void TestForm::setChoicesEnabled(bool enabled)
{
    rdgAnswersTest->setEnabled(enabled);
}

void TestForm::clearChoices()
{
    m_choiceGroup->setExclusive(false);
    for (QRadioButton* choice : m_choices) {
        choice->setEnabled(true);
        choice->setChecked(false);
        choice->setText(QString());
        choice->setAccessibleName(QString());
    }
    m_choiceGroup->setExclusive(true);
}

void TestForm::cmbTestCategorySelect(int index)
{
    const QString category = cmbTestCategory->itemData(index).toString();
    ResetTestCounters();
    EnterTestRunningState();
    if (!PrepareQuestionWords(category))
        return EnterIdleState();
    SetUpQuestion();
}

bool TestForm::PrepareQuestionWords(const QString& categoryName)
{
    const QString ranges = existingTable(kRangesTable);
    if (ranges.isEmpty())
        return false;
    const QList<RangeRecord> records = TestTables::readRanges(ranges);
    if (const RangeRecord* range = TestTables::findCategory(records, categoryName)) {
        m_rangeFirst = range->first;
        m_rangeEnd = range->last < INT_MAX ? range->last + 1 : range->last;
    }
    // A category too small (or too large) for its questions is refused:
    // drawing its words would never finish.
    const qint64 wordCount = qint64(m_rangeEnd) - m_rangeFirst;
    if (!QuestionDraw::canDrawTest(int(std::clamp<qint64>(wordCount, -1, INT_MAX)))) {
        refuseCategory();
        return false;
    }
    m_questionCount = QuestionDraw::questionCount(int(wordCount));
    m_questionWords = QuestionDraw::drawQuestionWords(m_rangeFirst, m_rangeEnd, m_questionCount,
                                                      [] { QCoreApplication::processEvents(); });
    return true;
}

void TestForm::SetUpQuestion()
{
    rdgAnswersTest->hide();
    setCaption(lblAnswerTest, QString());
    imgCorrectWrong->clear();
    btnNext->deactivate();
    setChoicesEnabled(false);
    clearChoices();

    m_rightPlace = randomInt(int(m_choices.size()));
    showQuestionLine(QStringLiteral("Question %1 of %2").arg(m_askedCount + 1).arg(m_questionCount));

    const QString wordsPath = existingTable(kWordsTable);
    if (wordsPath.isEmpty())
        return EnterIdleState();
    const QList<WordRecord> words = TestTables::readWords(wordsPath);
    const int questionWord = m_questionWords.value(m_askedCount + 1);
    std::array<QString, 4> texts;
    if (const WordRecord* word = TestTables::lastWord(words, questionWord))
        texts[m_rightPlace] = TestTexts::displayText(*word);

    // A word without a record leaves its place empty; the right place is
    // never given to a wrong word.
    for (int distractor : ChooseDistractors()) {
        const WordRecord* word = TestTables::firstWord(words, distractor);
        if (!word)
            continue;
        for (int place = 0; place < int(texts.size()); ++place) {
            if (place != m_rightPlace && texts[place].isEmpty()) {
                texts[place] = TestTexts::displayText(*word);
                break;
            }
        }
    }
    for (int place = 0; place < int(texts.size()); ++place) {
        m_choices[place]->setText(QString(texts[place]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_choices[place]->setAccessibleName(texts[place]);
    }

    ++m_askedCount;
    rdgAnswersTest->show();
    btnPlay->activate();
    m_state = TestState::Question;
    if (chkAutoTest->isChecked())
        btnPlayClick();
}

std::array<int, 3> TestForm::ChooseDistractors()
{
    const int questionWord = m_questionWords.value(m_askedCount + 1);
    const auto distractors = QuestionDraw::ChooseDistractors(m_rangeFirst, m_rangeEnd, questionWord, m_previousWord);
    m_previousWord = questionWord;
    return distractors;
}

void TestForm::btnPlayClick()
{
    if (m_state == TestState::Idle)
        return showSelectCategoryNotice();
    if (m_state != TestState::Question && m_state != TestState::Answering)
        return;

    btnDummyButtonToMoveFocusToFromTrackbar->setFocus();
    const int question = m_askedCount;
    QCoreApplication::processEvents();
    // A Stop that came in meanwhile ended the test.
    if (m_state == TestState::Idle || question != m_askedCount)
        return;
    waitMilliseconds(300);
    tbarTest->show();
    tbarTest->detachChangeHandler();

    if (!playWordClip(m_questionWords.value(m_askedCount)))
        return EnterIdleState();

    // The clock runs from the first Play of a test, and again after the
    // section was hidden.
    if (!tmrTest->isActive())
        tmrTest->start();
    btnNext->deactivate();
    setChoicesEnabled(true);
    m_state = TestState::Answering;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// Plays the clip of the first record with the word number `word`; a word
// without a record plays nothing. False after the "Missing file" dialog.
bool TestForm::playWordClip(int word)
{
    const QString wordsPath = existingTable(kWordsTable);
    if (wordsPath.isEmpty())
        return false;
    const QList<WordRecord> words = TestTables::readWords(wordsPath);
    const WordRecord* record = TestTables::firstWord(words, word);
    if (!record)
        return true;
    m_clipTempName = m_host.TempFiles().newCopyName(QStringLiteral(".mpg"));
    m_host.DecryptContentFile(kContentPassphrase,
                              contentPath(QStringLiteral("data\\") + record->word + QStringLiteral(".kvd")),
                              m_clipTempName);
    m_host.MediaPlayer().PlayClip(m_clipTempName, panTestVideos, tbarTest);
    return true;
}

void TestForm::rdgAnswersTestClick(int choice)
{
    if (m_state == TestState::Reviewing) {
        const QList<MissedWord> page = m_missedWords.page();
        if (choice < 0 || choice >= page.size())
            return;
        tbarTest->show();
        tbarTest->detachChangeHandler();
        playWordClip(page[choice].word);
        return;
    }
    if (m_state != TestState::Answering)
        return;
    ClipPlayer& player = m_host.MediaPlayer();
    if (IsNonBlank(player.currentFileName()))
        player.StopClip();
    CheckAnswer();
}

void TestForm::CheckAnswer()
{
    btnPlay->deactivate();
    const bool right = m_choiceGroup->checkedId() == m_rightPlace;
    const QString picture = right ? QStringLiteral("Images\\correct.jpg") : QStringLiteral("Images\\wrong.jpg");
    const QPixmap mark = QPixmap::fromImage(loadPicture(workingPath(picture)));
    imgCorrectWrong->setPixmap(mark);
    imgCorrectWrong->resize(mark.size());
    if (right) {
        ++m_correctCount;
    } else {
        m_missedWords.add({m_questionWords.value(m_askedCount), m_choices[m_rightPlace]->accessibleName()});
        setCaption(lblAnswerTest, QStringLiteral("Correct Answer is: ") +
                               TestTexts::StripVariantSuffix(m_choices[m_rightPlace]->accessibleName()));
    }
    setCaption(lblMark, TestTexts::markText(m_correctCount, m_askedCount));
    setCaption(lblPercentage, TestTexts::percentText(m_correctCount, m_askedCount));
    const bool good = TestTexts::PercentFromLabel(lblPercentage->text()) >= TestTexts::kGoodPercentage;
    setTextColour(lblPercentage, good ? QColor(Qt::white) : QColor(Qt::red));

    if (m_askedCount < m_questionCount) {
        btnNext->activate();
        setChoicesEnabled(false);
        m_state = TestState::Answered;
        return;
    }
    finishTest();
}

void TestForm::finishTest()
{
    tmrTest->stop();
    m_state = TestState::Finished;
    btnNext->deactivate();
    setChoicesEnabled(false);
    if (!m_highScore)
        throw AppError(QStringLiteral("The high-score dialog is not ready yet."));
    m_highScore->RecordTestResult({cmbTestCategory->currentText(), TestTexts::PercentFromLabel(lblPercentage->text()),
                                   lblMark->text(), TestTexts::SecondsFromLabel(lblTime->text())});

    QCoreApplication::processEvents();
    if (m_state != TestState::Finished)
        return;  // stopped meanwhile
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        waitMilliseconds(1500);
    }
    if (m_state != TestState::Finished)
        return;  // stopped meanwhile
    setCaption(lblAnswerTest, kFinished);
    showReviewLabel();
}

// The label offers the review after a test with wrong answers, and pages
// through the missed words while there are more than the four choices.
void TestForm::showReviewLabel()
{
    const bool offer = m_state == TestState::Finished && !m_missedWords.isEmpty();
    const bool morePages = m_state == TestState::Reviewing && m_missedWords.pageCount() > 1;
    setCaption(lblReview, offer ? QStringLiteral("Review missed words") : QStringLiteral("More missed words"));
    lblReview->setVisible(offer || morePages);
}

void TestForm::lblReviewClick()
{
    if (m_state == TestState::Finished && !m_missedWords.isEmpty()) {
        m_state = TestState::Reviewing;
        m_missedWords.showFirstPage();
    } else if (m_state == TestState::Reviewing) {
        m_missedWords.showNextPage();
    } else {
        return;
    }
    const bool fromKeyboard = lblReview->hasFocus();
    showReviewPage();
    showReviewLabel();
    // With a single page the label goes; the keyboard goes on to the words.
    if (fromKeyboard && !lblReview->isVisible())
        m_choices[0]->setFocus(Qt::TabFocusReason);
}

void TestForm::showReviewPage()
{
    clearChoices();
    const QList<MissedWord> page = m_missedWords.page();
    for (int place = 0; place < int(m_choices.size()); ++place) {
        const QString text = place < page.size() ? page[place].text : QString();
        m_choices[place]->setText(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")));
        m_choices[place]->setAccessibleName(text);
        m_choices[place]->setEnabled(place < page.size());
    }
    const int first = m_missedWords.firstShown();
    showQuestionLine(QStringLiteral("Missed words %1 to %2 of %3")
                         .arg(first)
                         .arg(first + int(page.size()) - 1)
                         .arg(m_missedWords.count()));
    imgCorrectWrong->clear();
    rdgAnswersTest->show();
    setChoicesEnabled(true);
}

void TestForm::btnNextClick()
{
    if (m_state == TestState::Idle)
        return showSelectCategoryNotice();
    if (m_state != TestState::Answered)
        return;
    tbarTest->detachChangeHandler();
    SetUpQuestion();
}

void TestForm::btnStopClick()
{
    if (m_state == TestState::Idle)
        return showSelectCategoryNotice();
    ClipPlayer& player = m_host.MediaPlayer();
    if (IsNonBlank(player.currentFileName()))
        player.StopClip();
    EnterIdleState();
    ResetTestCounters();
    setCaption(lblAnswerTest, QString());
}

void TestForm::tmrTestTimer()
{
    m_elapsed += 1;
    setCaption(lblTime, TestTexts::timeText(m_elapsed));
}

void TestForm::tbarTestEnter()
{
    takeTrackBarFocus(tbarTest);
}

void TestForm::tbarTestChange(int position)
{
    seekToTrackBarPosition(position);
}
