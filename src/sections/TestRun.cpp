/*
 * Carries one test through its phases: startCategory draws the question words, nextQuestion builds
 * each question's choices, clipPlayed starts the clock and allows answers, answer marks them, and
 * stop ends everything. Each step checks the current phase first and does nothing, or returns the
 * current or empty value, when called out of order. All phase changes go through setPhase, which
 * signals only real changes. The one-second timer drives m_elapsed, which result reports for the
 * high-score rule.
 */
#include "sections/TestRun.h"

#include "content/TestTables.h"
#include "platform/Seams.h"
#include "sections/QuestionDraw.h"
#include "sections/TestTexts.h"

#include <QTimer>

#include <algorithm>
#include <climits>

TestRun::TestRun(QObject* parent) : QObject(parent), tmrTest(new QTimer(this))
{
    tmrTest->setObjectName(QStringLiteral("tmrTest"));
    // One tick every 1000 ms, and each tick adds exactly one second to m_elapsed, so the clock
    // counts whole seconds while it runs.
    tmrTest->setInterval(1000);
    connect(tmrTest, &QTimer::timeout, this, &TestRun::tmrTestTimer);
}

bool TestRun::isClockRunning() const
{
    return tmrTest->isActive();
}

bool TestRun::startCategory(const QList<RangeRecord>& ranges, const QString& name)
{
    resetCounters();
    m_question = {};
    setPhase(Phase::Idle);
    if (const RangeRecord* range = TestTables::findCategory(ranges, name)) {
        m_rangeFirst = range->first;
        // The end is one past the last word, unless last is INT_MAX, where adding one would
        // overflow. For example, words 10 to 19 give an end of 20 and a word count of 10.
        m_rangeEnd = range->last < INT_MAX ? range->last + 1 : range->last;
    }
    // A category too small (or too large) for its questions is refused:
    // drawing its words would never finish.
    const qint64 wordCount = qint64(m_rangeEnd) - m_rangeFirst;
    // The count is worked out in 64 bits and clamped to -1 to INT_MAX, so an inverted or very wide
    // range cannot wrap around when it is narrowed to int.
    if (!QuestionDraw::canDrawTest(int(std::clamp<qint64>(wordCount, -1, INT_MAX))))
        return false;
    m_category = name;
    m_questionCount = QuestionDraw::questionCount(int(wordCount));
    m_questionWords = QuestionDraw::drawQuestionWords(m_rangeFirst, m_rangeEnd, m_questionCount);
    setPhase(Phase::Question);
    return true;
}

const TestRun::Question& TestRun::nextQuestion(const QList<WordRecord>& words)
{
    // Any other call, such as a repeat in Question or Answering, returns the question already set
    // up and changes nothing.
    const bool justStarted = m_phase == Phase::Question && m_askedCount == 0;
    if (!justStarted && m_phase != Phase::Answered)
        return m_question;

    Question next;
    // Each distractor found below fills the first empty place other than this one, so a word with
    // no record leaves the place after the filled ones blank.
    next.rightPlace = randomInt(kChoiceCount);
    next.word = m_questionWords.value(m_askedCount + 1);
    next.number = m_askedCount + 1;
    next.count = m_questionCount;
    if (const WordRecord* word = TestTables::lastWord(words, next.word))
        next.texts[next.rightPlace] = TestTexts::displayText(*word);
    // A word without a record leaves its place empty; the right place is
    // never given to a wrong word.
    for (int distractor : QuestionDraw::ChooseDistractors(m_rangeFirst, m_rangeEnd, next.word, m_previousWord)) {
        const WordRecord* word = TestTables::firstWord(words, distractor);
        if (!word)
            continue;
        for (int place = 0; place < kChoiceCount; ++place) {
            if (place != next.rightPlace && next.texts[place].isEmpty()) {
                next.texts[place] = TestTexts::displayText(*word);
                break;
            }
        }
    }
    m_previousWord = next.word;
    m_question = next;
    ++m_askedCount;
    // Unlike m_askedCount, this counter is never reset, so a stop and restart still count as a
    // different question for a Play that is waiting.
    ++m_questionsSetUp;
    setPhase(Phase::Question);
    return m_question;
}

void TestRun::clipPlayed()
{
    if (m_phase != Phase::Question && m_phase != Phase::Answering)
        return;
    // The clock runs from the first clip of a test, and again after the
    // section was hidden.
    if (!tmrTest->isActive())
        tmrTest->start();
    setPhase(Phase::Answering);
}

TestRun::Mark TestRun::answer(int place)
{
    // Out of phase, the default Mark has right false and an empty text, and no counter or signal
    // changes.
    if (m_phase != Phase::Answering)
        return {};
    Mark mark;
    mark.right = place == m_question.rightPlace;
    mark.rightText = m_question.texts[m_question.rightPlace];
    if (mark.right)
        ++m_correctCount;
    else
        m_missedWords.add({m_question.word, mark.rightText});
    // The last question ends the test here, with no Answered phase in between.
    if (m_askedCount < m_questionCount) {
        setPhase(Phase::Answered);
    } else {
        tmrTest->stop();
        setPhase(Phase::Finished);
    }
    emit answerMarked(m_question.word, mark.right);
    return mark;
}

TestResult TestRun::result() const
{
    // The percentage is formatted as the section shows it and then read back, so the result
    // matches the label.
    return {m_category, TestTexts::PercentFromLabel(TestTexts::percentText(m_correctCount, m_askedCount)),
            TestTexts::markText(m_correctCount, m_askedCount), m_elapsed};
}

bool TestRun::reviewMissedWords()
{
    if (m_phase == Phase::Finished && !m_missedWords.isEmpty()) {
        m_missedWords.showFirstPage();
        setPhase(Phase::Reviewing);
        return true;
    }
    if (m_phase == Phase::Reviewing) {
        m_missedWords.showNextPage();
        return true;
    }
    return false;
}

int TestRun::reviewWord(int place) const
{
    if (m_phase != Phase::Reviewing)
        return -1;
    const QList<MissedWord> page = m_missedWords.page();
    // A place past the end of a short last page gives -1, the same as no review.
    return place >= 0 && place < page.size() ? page[place].word : -1;
}

void TestRun::stop()
{
    resetCounters();
    setPhase(Phase::Idle);
}

void TestRun::pauseClock()
{
    tmrTest->stop();
}

void TestRun::tmrTestTimer()
{
    m_elapsed += 1;
    emit clockTicked(m_elapsed);
}

void TestRun::setPhase(Phase phase)
{
    // A repeated phase emits nothing, so listeners react only to real changes.
    if (phase == m_phase)
        return;
    m_phase = phase;
    emit phaseChanged(phase);
}

// The question count, the range and the question words stay: a later name
// that is not found uses the previous test's range.
void TestRun::resetCounters()
{
    // m_questionsSetUp is left alone on purpose so that questionsSetUp keeps counting across
    // tests.
    tmrTest->stop();
    m_correctCount = 0;
    m_askedCount = 0;
    m_elapsed = 0;
    m_previousWord = -1;
    m_missedWords.clear();
}
