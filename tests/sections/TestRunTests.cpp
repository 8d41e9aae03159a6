/*
 * Exercises the question-and-answer session object: it takes a category's number range, deals
 * four-word questions from the word table and moves through the Idle, Question, Answering,
 * Answered, Finished and Reviewing phases. Each test drives it in the order the code needs, which
 * is startCategory, then per question nextQuestion, clipPlayed and answer, and reads back marks,
 * the result, the clock and the missed-word pages. The one-second clock is stepped by calling
 * tmrTestTimer directly, so no event loop runs. The anonymous helpers build matching range and
 * word tables and answer a whole test in one call.
 */
#include "QtPrinters.h"

#include "sections/TestRun.h"
#include "sections/TestTexts.h"

#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {
using Phase = TestRun::Phase;

// One category of `count` words numbered from 1, named "w1", "w2", ...
struct Tables {
    QList<RangeRecord> ranges;
    QList<WordRecord> words;
};

// Two ranges are built, so the same words can be reached by the category's own name or by "ALL
// CATEGORIES".
Tables tablesOf(int count, const QString& category = QStringLiteral("Animals"))
{
    Tables tables;
    tables.ranges.append({1, count, category});
    tables.ranges.append({1, count, QStringLiteral("ALL CATEGORIES")});
    for (int number = 1; number <= count; ++number) {
        WordRecord word;
        word.number = number;
        word.category = category;
        word.word = QStringLiteral("w%1").arg(number);
        tables.words.append(word);
    }
    return tables;
}

// Plays and answers every question of a started test; `right` says per
// question (1-based) whether to pick the right place.
void answerAll(TestRun& run, const Tables& tables, const std::function<bool(int)>& right)
{
    for (int number = 1; number <= run.questionCount(); ++number) {
        const TestRun::Question& question = run.nextQuestion(tables.words);
        run.clipPlayed();
        // A wrong pick is the next place round, which never equals the right one: with rightPlace
        // 3 and four choices it gives (3 + 1) % 4 = 0.
        run.answer(right(number) ? question.rightPlace : (question.rightPlace + 1) % TestRun::kChoiceCount);
    }
}
}

TEST(TestRun, EachQuestionOffersFourWordsWithTheRightOneAtItsPlace)
{
    struct Case { int words; int questions; };
    // The pairs fix how many questions a range yields: 6 words give 5 questions, 11 give 10, 50
    // give 30 and 51 give 50.
    for (const Case c : {Case{6, 5}, Case{11, 10}, Case{50, 30}, Case{51, 50}}) {
        SCOPED_TRACE(c.words);
        const Tables tables = tablesOf(c.words);
        TestRun run;
        // The lower-case name still finds the "Animals" range.
        ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("animals")));
        EXPECT_EQ(run.questionCount(), c.questions);
        QSet<int> asked;
        int previous = -1;
        for (int number = 1; number <= c.questions; ++number) {
            const TestRun::Question& question = run.nextQuestion(tables.words);
            EXPECT_EQ(question.number, number);
            EXPECT_EQ(question.count, c.questions);
            EXPECT_EQ(run.phase(), Phase::Question);
            EXPECT_EQ(question.texts[question.rightPlace], QStringLiteral("w%1").arg(question.word));
            const QSet<QString> texts(question.texts.begin(), question.texts.end());
            EXPECT_EQ(texts.size(), 4);
            EXPECT_FALSE(texts.contains(QString()));
            // With previous at -1 on the first question, "w-1" is never a word, so the check only
            // bites from the second question on.
            EXPECT_FALSE(texts.contains(QStringLiteral("w%1").arg(previous)));
            asked.insert(question.word);
            previous = question.word;
            run.clipPlayed();
            run.answer(question.rightPlace);
        }
        EXPECT_EQ(asked.size(), c.questions) << "every question asks another word";
        EXPECT_EQ(run.phase(), Phase::Finished);
    }
}

TEST(TestRun, ACategoryThatCannotGiveItsQuestionsIsRefused)
{
    // Both a range too small (5 words) and one too large (5001) are refused, and the run stays
    // Idle.
    for (const int words : {5, 5001}) {
        SCOPED_TRACE(words);
        const Tables tables = tablesOf(words);
        TestRun run;
        EXPECT_FALSE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
        EXPECT_EQ(run.phase(), Phase::Idle);
    }
    // A name not in the table keeps the range of the test before.
    const Tables tables = tablesOf(11);
    TestRun run;
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    // Start still succeeds for an unknown name, and the 10 questions show the 11-word range was
    // kept.
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Plants")));
    EXPECT_EQ(run.questionCount(), 10);
}

// Operations out of their phase change nothing.
TEST(TestRun, EachOperationActsOnlyInItsPhase)
{
    const Tables tables = tablesOf(6);
    TestRun run;
    QSignalSpy marked(&run, &TestRun::answerMarked);
    // Play before any test is ignored and does not start the clock.
    run.clipPlayed();
    EXPECT_EQ(run.phase(), Phase::Idle);
    EXPECT_FALSE(run.isClockRunning());

    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    const int first = run.nextQuestion(tables.words).word;
    run.answer(run.question().rightPlace);
    EXPECT_EQ(run.phase(), Phase::Question) << "no answer before the clip was played";
    // Asking again before answering hands back the same question and does not count it twice.
    EXPECT_EQ(run.nextQuestion(tables.words).word, first) << "no next question before an answer";
    EXPECT_EQ(run.askedCount(), 1);

    run.clipPlayed();
    EXPECT_EQ(run.phase(), Phase::Answering);
    EXPECT_TRUE(run.isClockRunning());
    // A repeated Play while answering is allowed and leaves the phase alone.
    run.clipPlayed();  // Play again
    EXPECT_EQ(run.phase(), Phase::Answering);
    run.answer(run.question().rightPlace);
    EXPECT_EQ(run.phase(), Phase::Answered);
    run.answer(0);
    run.clipPlayed();
    EXPECT_EQ(run.phase(), Phase::Answered) << "one answer per question, no Play after it";
    // The ignored second answer emitted no mark.
    EXPECT_EQ(marked.size(), 1);
    // Review is refused here, since the test has not finished and nothing was missed.
    EXPECT_FALSE(run.reviewMissedWords());

    run.nextQuestion(tables.words);
    EXPECT_EQ(run.askedCount(), 2);
    // Stopping mid-test resets the phase, the counters and the clock.
    run.stop();
    EXPECT_EQ(run.phase(), Phase::Idle);
    EXPECT_EQ(run.askedCount(), 0);
    EXPECT_EQ(run.correctCount(), 0);
    EXPECT_FALSE(run.isClockRunning());
}

TEST(TestRun, MarksAndTheResultForTheHighScoreRule)
{
    struct Case {
        const char* name;
        QList<int> wrong;  // the questions answered wrongly
        int ticks;
        double percentage;
        const char* mark;
    };
    const Case cases[] = {
        {"all right", {}, 12, 100, "5 / 5"},
        {"one wrong", {2}, 7, 80, "4 / 5"},
        {"three wrong", {1, 3, 5}, 0, 40, "2 / 5"},
    };
    // Six words give five questions, which is why every loop below asks exactly five.
    const Tables tables = tablesOf(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestRun run;
        QSignalSpy marked(&run, &TestRun::answerMarked);
        ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("ALL CATEGORIES")));
        QList<QVariantList> expected;
        for (int number = 1; number <= 5; ++number) {
            const TestRun::Question& question = run.nextQuestion(tables.words);
            run.clipPlayed();
            if (number == 1) {
                // All ticks fall in the first question, so the result's seconds must equal the
                // tick count: "one wrong" ticks 7 times and reports 7.
                for (int tick = 0; tick < c.ticks; ++tick)
                    run.tmrTestTimer();
            }
            const bool right = !c.wrong.contains(number);
            // Percentage and mark follow from the right answers out of five: one wrong gives 4 of
            // 5, 80 and "4 / 5"; three wrong give 2 of 5 and 40.
            const TestRun::Mark mark = run.answer(right ? question.rightPlace : (question.rightPlace + 1) % 4);
            EXPECT_EQ(mark.right, right);
            EXPECT_EQ(mark.rightText, question.texts[question.rightPlace]);
            expected.append({question.word, right});
        }
        EXPECT_EQ(run.phase(), Phase::Finished);
        EXPECT_FALSE(run.isClockRunning());
        const TestResult result = run.result();
        EXPECT_EQ(result.category, "ALL CATEGORIES");
        EXPECT_EQ(result.percentage, c.percentage);
        EXPECT_EQ(result.mark, c.mark);
        EXPECT_EQ(result.seconds, c.ticks);
        // Each answerMarked emission carries the word number and whether it was right, once per
        // answer and in the order asked.
        EXPECT_EQ(QList<QVariantList>(marked.begin(), marked.end()), expected);
        EXPECT_EQ(run.missedWords().count(), c.wrong.size());
    }
}

TEST(TestRun, TheClockCountsFromTheFirstClipAndPausesWhenAsked)
{
    const Tables tables = tablesOf(6);
    TestRun run;
    QSignalSpy ticked(&run, &TestRun::clockTicked);
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    // Dealing a question alone leaves the clock stopped, since only the first Play starts it.
    run.nextQuestion(tables.words);
    EXPECT_FALSE(run.isClockRunning());
    run.clipPlayed();
    EXPECT_TRUE(run.isClockRunning());
    EXPECT_EQ(run.findChild<QTimer*>(QStringLiteral("tmrTest"))->interval(), 1000);
    run.tmrTestTimer();
    run.pauseClock();
    EXPECT_FALSE(run.isClockRunning());
    run.clipPlayed();
    EXPECT_TRUE(run.isClockRunning()) << "the next Play resumes it";
    run.tmrTestTimer();
    // Two ticks around the pause give 2 seconds, and the last clockTicked argument carries that
    // same total.
    EXPECT_EQ(run.elapsed(), 2);
    EXPECT_EQ(ticked.size(), 2);
    EXPECT_EQ(ticked.last().at(0).toDouble(), 2);

    // Starting a new test zeroes the elapsed time and stops the clock.
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    EXPECT_EQ(run.elapsed(), 0);
    EXPECT_FALSE(run.isClockRunning());
}

TEST(TestRun, TheReviewPagesThroughTheMissedWordsInTheOrderAsked)
{
    const Tables tables = tablesOf(11);
    TestRun run;
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    QList<int> missed;
    for (int number = 1; number <= 10; ++number) {
        const TestRun::Question& question = run.nextQuestion(tables.words);
        run.clipPlayed();
        // Only the fifth of ten questions is right, so nine words are missed.
        const bool right = number == 5;
        if (!right)
            missed.append(question.word);
        run.answer(right ? question.rightPlace : (question.rightPlace + 1) % 4);
    }
    EXPECT_EQ(run.reviewWord(0), -1) << "no review before it is asked for";
    QList<int> reviewed;
    // Pages show up to four words each, so the nine missed words take three pages of 4, 4 and 1,
    // with unused places giving -1.
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(run.reviewMissedWords());
        EXPECT_EQ(run.phase(), Phase::Reviewing);
        for (int place = 0; place < 4; ++place) {
            if (run.reviewWord(place) >= 0)
                reviewed.append(run.reviewWord(place));
        }
    }
    EXPECT_EQ(reviewed, missed);
    // A fourth call wraps back to the first page.
    ASSERT_TRUE(run.reviewMissedWords());
    EXPECT_EQ(run.reviewWord(0), missed[0]) << "after the last page comes the first";
    // Place 4 is outside the four places of a page.
    EXPECT_EQ(run.reviewWord(4), -1);

    run.stop();
    EXPECT_TRUE(run.missedWords().isEmpty());
    EXPECT_FALSE(run.reviewMissedWords());

    // A test without wrong answers has nothing to review.
    ASSERT_TRUE(run.startCategory(tables.ranges, QStringLiteral("Animals")));
    answerAll(run, tables, [](int) { return true; });
    EXPECT_EQ(run.phase(), Phase::Finished);
    EXPECT_FALSE(run.reviewMissedWords());
}
