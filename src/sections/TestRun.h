#pragma once
// The rules of one test, without a window: the category's range and question
// count, the drawn question words, the four choices of each question with the
// right place, the marks, the clock and the result for the high-score rule,
// and the review of the words answered wrongly. The phase says what the
// learner may do next; the Test section sets its controls from it.
//
// The tables come in as records: reading the files, and telling the learner
// that one is missing, is the section's job. Draws come from the program's
// generator (platform/Seams.h).

#include "content/HighScoreRule.h"
#include "content/Records.h"
#include "sections/MissedWords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

class QTimer;

class TestRun : public QObject {
    Q_OBJECT
public:
    enum class Phase {
        Idle,       // no test: Play, Next and Stop answer with a notice
        Question,   // a question is set up; its clip not yet played
        Answering,  // the clip was played; a choice can be made
        Answered,   // the choice is marked; Next leads on
        Finished,   // the last answer is marked; only Stop, and the review of missed words
        Reviewing,  // the missed words are the choices; choosing one plays it; Stop ends it
    };
    Q_ENUM(Phase)

    static constexpr int kChoiceCount = 4;

    struct Question {
        // The display texts; a word without a record leaves its text empty.
        std::array<QString, kChoiceCount> texts;
        int rightPlace = 0;
        int word = 0;    // the question's word number, whose clip is played
        int number = 0;  // 1 for the first question
        int count = 0;   // questions in this test
    };

    struct Mark {
        bool right = false;
        QString rightText;  // the right choice's display text
    };

    explicit TestRun(QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    // The question set up last; empty before the first.
    const Question& question() const { return m_question; }
    // Counts every question set up in the life of the run, so that an
    // operation can tell whether the question it started with is still asked.
    int questionsSetUp() const { return m_questionsSetUp; }
    int correctCount() const { return m_correctCount; }
    int askedCount() const { return m_askedCount; }
    int questionCount() const { return m_questionCount; }
    double elapsed() const { return m_elapsed; }
    bool isClockRunning() const;
    const QString& category() const { return m_category; }
    const MissedWords& missedWords() const { return m_missedWords; }

    // Starts a test on the category named `name`: the counts and the clock
    // go back to zero and its question words are drawn. A name not in
    // `ranges` keeps the previous test's range. False (and Idle) when the
    // range is too small or too large to draw its questions from.
    bool startCategory(const QList<RangeRecord>& ranges, const QString& name);
    // Sets up the next question from the word table: Question. Only right
    // after startCategory or in Answered.
    const Question& nextQuestion(const QList<WordRecord>& words);
    // The question's clip was played: Answering, and the clock runs.
    void clipPlayed();
    // Marks the choice at `place`: Answered, or Finished after the last
    // question (the clock stops). Reports the answer with answerMarked.
    Mark answer(int place);
    // The finished test for the high-score rule, with the percentage and
    // seconds as the section shows them.
    TestResult result() const;

    // Finished with missed words: Reviewing, at the first page. Reviewing:
    // the next page. False when there is nothing to review.
    bool reviewMissedWords();
    // The word number of the missed word at `place` of the page shown; -1
    // when the place is empty or no review runs.
    int reviewWord(int place) const;

    // Ends the test or the review: Idle, the counts, the clock and the
    // missed words back to zero.
    void stop();
    // The section was hidden: the clock pauses until the next clip is played.
    void pauseClock();
    // One second of the clock.
    void tmrTestTimer();

signals:
    void phaseChanged(TestRun::Phase phase);
    // Every marked answer: the question's word and whether it was right.
    void answerMarked(int word, bool right);
    // The clock moved on; `seconds` is the elapsed time.
    void clockTicked(double seconds);

private:
    void setPhase(Phase phase);
    void resetCounters();

    QTimer* tmrTest;
    Phase m_phase = Phase::Idle;
    QString m_category;
    int m_rangeFirst = 0;
    int m_rangeEnd = 0;
    int m_questionCount = 0;
    QList<int> m_questionWords;
    int m_correctCount = 0;
    int m_askedCount = 0;
    int m_previousWord = -1;
    int m_questionsSetUp = 0;
    double m_elapsed = 0;
    Question m_question;
    MissedWords m_missedWords;
};
