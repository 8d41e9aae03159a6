#pragma once
// The Test section. The learner picks a category; the section draws its
// questions, plays each question's sign and offers four written choices,
// marks each answer at once and shows the mark, the percentage and the
// elapsed seconds. A finished test goes to the high-score rule.
//
// The two tables are deciphered at load() and deleted with the form. Picture
// buttons switch between active and inactive instead of being disabled.

#include "sections/MissedWords.h"
#include "sections/SectionForm.h"

#include <QList>

#include <array>

class ClickableLabel;
class HighScoreForm;
class PictureButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTimer;
class TrackBar;
struct RangeRecord;

class TestForm : public SectionForm {
    Q_OBJECT
public:
    TestForm(SectionHost& host, QWidget* panel);
    ~TestForm() override;

    void load() override;

    // The name dialog is created after the main window; a finished test hands its result to it.
    void setHighScoreForm(HighScoreForm* form) { m_highScore = form; }

    enum class TestState {
        Idle,       // no category: Play, Next and Stop answer with a notice
        Question,   // a question is set up; its clip not yet played
        Answering,  // the clip was played; a choice can be made
        Answered,   // the choice is marked; Next leads on
        Finished,   // the last answer is marked; only Stop, and the review of missed words
        Reviewing,  // the missed words are the choices; choosing one plays it; Stop ends it
    };
    TestState state() const { return m_state; }

    // Handlers, named after their control and event.
    void cmbTestCategorySelect(int index);
    void btnPlayClick();
    void btnNextClick();
    void btnStopClick();
    void rdgAnswersTestClick(int choice);
    void tmrTestTimer();
    // Starts the review of the missed words, or shows their next page.
    void lblReviewClick();
    // The words answered wrongly in the test just taken.
    const MissedWords& missedWords() const { return m_missedWords; }

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void createCategoryControls();
    void createQuestionControls();
    void createVideoControls();
    void createButtons();
    void createResultLabels();

    void LoadCategories();
    void ResetTestCounters();
    void EnterTestRunningState();
    void EnterIdleState();
    bool PrepareQuestionWords(const QString& categoryName);
    void SetUpQuestion();
    std::array<int, 3> ChooseDistractors();
    void CheckAnswer();
    void finishTest();
    void showReviewLabel();
    void showReviewPage();
    bool playWordClip(int word);

    // The table's path, or a blank text after the "Missing file" dialog.
    QString existingTable(const QString& name) const;
    void refuseCategory();
    void showQuestionLine(const QString& text);
    void showSelectCategoryNotice();
    void setChoicesEnabled(bool enabled);
    void clearChoices();
    void tbarTestEnter();
    void tbarTestChange(int position);

    QLabel* lblSelectCategory;
    QComboBox* cmbTestCategory;
    QLabel* panAnswer;
    QGroupBox* rdgAnswersTest;
    QButtonGroup* m_choiceGroup;
    std::array<QRadioButton*, 4> m_choices{};
    QWidget* panTestVideos;
    TrackBar* tbarTest;
    QLabel* lblAnswerTest;
    ClickableLabel* lblReview;
    QLabel* imgCorrectWrong;
    PictureButton* btnPlay;
    PictureButton* btnNext;
    PictureButton* btnStop;
    QLabel* lblTime;
    QLabel* lblMark;
    QLabel* lblPercentage;
    QCheckBox* chkAutoTest;
    QPushButton* btnDummyButtonToMoveFocusToFromTrackbar;
    QTimer* tmrTest;

    HighScoreForm* m_highScore = nullptr;
    TestState m_state = TestState::Idle;

    int m_correctCount = 0;
    int m_askedCount = 0;
    int m_previousWord = -1;
    int m_rangeFirst = 0;
    int m_rangeEnd = 0;
    int m_questionCount = 0;
    int m_rightPlace = 0;
    double m_elapsed = 0;
    QList<int> m_questionWords;
    QString m_clipTempName;
    MissedWords m_missedWords;
};
