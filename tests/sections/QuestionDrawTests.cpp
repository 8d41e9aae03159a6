/*
 * Tests how questions are drawn and how test texts are shown. questionCount maps a category's word
 * count to a number of questions in bands, and canDrawTest needs one word more than that count.
 * drawQuestionWords returns count + 1 distinct indices from a half-open range; it throws repeated
 * draws away and calls the pump callback on every draw. ChooseDistractors picks three words other
 * than the question and a non-zero previous word. TestTexts builds label text for choices, marks,
 * percentages and times and reads it back. Random numbers come from a function swapped in with
 * setRandomFunction and restored afterwards.
 */
#include "QtPrinters.h"

#include "platform/Seams.h"
#include "sections/QuestionDraw.h"
#include "sections/TestTexts.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>
#include <random>

TEST(QuestionDraw, QuestionCountFollowsTheSizeOfTheCategory)
{
    // The bands: 1 to 10 words give 5 questions, 11 to 20 give 10, 21 to 30 give 20, 31 to 50 give
    // 30, and 51 to 5000 give 50. Zero, negative and above 5000 give 0.
    const std::pair<int, int> cases[] = {{-3, 0}, {0, 0},   {1, 5},     {10, 5},    {11, 10},  {20, 10}, {21, 20},
                                         {30, 20}, {31, 30}, {50, 30},  {51, 50},   {5000, 50}, {5001, 0}};
    for (const auto& [words, questions] : cases)
        EXPECT_EQ(QuestionDraw::questionCount(words), questions) << words << " words";

    // One word more than questions, or the draw could not finish.
    const std::pair<int, bool> drawable[] = {{0, false}, {5, false}, {6, true}, {10, true}, {11, true},
                                             {21, true}, {5000, true}, {5001, false}};
    // 5 words fail because 5 questions need 6 words; 5001 words fail because their question count
    // is 0.
    for (const auto& [words, can] : drawable)
        EXPECT_EQ(QuestionDraw::canDrawTest(words), can) << words << " words";
}

TEST(QuestionDraw, QuestionWordsAreAllDifferentWordsOfTheRange)
{
    struct Case { int words; int questions; };
    for (const Case c : {Case{11, 10}, Case{50, 30}, Case{51, 50}, Case{6, 5}}) {
        for (int round = 0; round < 20; ++round) {
            int pumped = 0;
            // The range is [100, 100 + words): the lower bound is included and the upper one left
            // out, as the check below confirms.
            const QList<int> drawn = QuestionDraw::drawQuestionWords(100, 100 + c.words, c.questions, [&] { ++pumped; });
            ASSERT_EQ(drawn.size(), c.questions + 1) << c.words;
            EXPECT_EQ(QSet<int>(drawn.begin(), drawn.end()).size(), c.questions + 1) << c.words;
            for (int word : drawn)
                EXPECT_TRUE(word >= 100 && word < 100 + c.words) << word;
            // The pump runs at least once for each kept word, and more when repeats are thrown
            // away.
            EXPECT_GE(pumped, drawn.size());
        }
    }
}

TEST(QuestionDraw, RepeatedDrawsAreThrownAway)
{
    // In the range [10, 16), the draws 3 and 0 each come back repeated, so six words are kept from
    // nine draws. The pump count of 9 shows it runs on thrown-away draws too.
    QList<int> sequence = {3, 3, 0, 3, 0, 1, 2, 4, 5};
    const RandomFunction old = setRandomFunction([&](int range) {
        EXPECT_EQ(range, 6);
        return sequence.takeFirst();
    });
    int pumped = 0;
    const QList<int> drawn = QuestionDraw::drawQuestionWords(10, 16, 5, [&] { ++pumped; });
    setRandomFunction(old);
    // Each drawn value is an offset added to the lower bound 10, in the order the draws were kept.
    EXPECT_EQ(drawn, (QList<int>{13, 10, 11, 12, 14, 15}));
    EXPECT_EQ(pumped, 9);
}

TEST(QuestionDraw, DistractorsDifferFromEachOtherTheQuestionAndThePreviousWord)
{
    // The draw reseeds from the millisecond clock, so rounds inside one millisecond would all draw alike;
    // a generator of the test's own gives every round fresh numbers.
    std::mt19937 generator(12345);
    const RandomFunction old = setRandomFunction([&](int range) {
        return std::uniform_int_distribution<int>(0, range - 1)(generator);
    });
    bool zeroOffered = false;
    for (int round = 0; round < 300; ++round) {
        // The question cycles through 1 to 4. Every third round previous is 0; otherwise it is
        // question % 5 + 1, a different word from 2 to 5.
        const int question = 1 + round % 4;
        const int previous = round % 3 == 0 ? 0 : (question % 5) + 1;
        // Six words minus the question and the previous word leave four, so three distinct
        // distractors can always be found.
        const auto distractors = QuestionDraw::ChooseDistractors(0, 6, question, previous);
        const QSet<int> seen(distractors.begin(), distractors.end());
        EXPECT_EQ(seen.size(), 3);
        for (int word : distractors) {
            EXPECT_TRUE(word >= 0 && word < 6);
            EXPECT_NE(word, question);
            if (previous > 0) {
                EXPECT_NE(word, previous);
            }
        }
        // A previous word of 0 is no previous word.
        zeroOffered = zeroOffered || (previous == 0 && seen.contains(0));
    }
    setRandomFunction(old);
    // 0 must be offered at least once, which shows a previous word of 0 is not excluded.
    EXPECT_TRUE(zeroOffered);
}

TEST(TestTexts, ChoicesCarryTheFingerSpellingSuffixesAndTheAnswerDropsThem)
{
    auto word = [](const QString& text, const char* category) {
        WordRecord record;
        record.word = text;
        record.category = QString::fromLatin1(category);
        return record;
    };
    // 57 characters, long enough that the variant suffix gets cut short.
    const QString long57(57, QLatin1Char('w'));
    struct Case { WordRecord word; QString shown; QString answer; };
    const Case cases[] = {
        {word("A", "British Finger Spelling"), "A  (British)", "A "},
        {word("B", "American Finger Spelling"), "B  (American)", "B "},
        {word("Cat", "Animals"), "Cat", "Cat"},
        {word("Dog", "british finger spelling"), "Dog", "Dog"},
        {word(long57, "British Finger Spelling"), long57 + "  (B", long57 + " "},
        {word(long57, "American Finger Spelling"), long57 + "  (Am", long57 + " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestTexts::displayText(c.word), c.shown);
        EXPECT_EQ(TestTexts::StripVariantSuffix(c.shown), c.answer);
    }
    // 57 + "  (B" makes 61 and 57 + "  (Am" makes 62, so the cut length differs by variant.
    EXPECT_EQ(TestTexts::displayText(cases[4].word).size(), 61);
    EXPECT_EQ(TestTexts::displayText(cases[5].word).size(), 62);
    EXPECT_EQ(TestTexts::StripVariantSuffix("(x)"), "");
    // Everything from the character before the first "(" is dropped: "ab(c" keeps only "a", and
    // "(x)" with nothing before it gives empty text.
    EXPECT_EQ(TestTexts::StripVariantSuffix("ab(c"), "a");
}

TEST(TestTexts, MarkPercentageAndClockReadBackAsTheyShow)
{
    // The percentage uses the system locale's decimal point, so the expected texts are built with
    // it.
    const QString point = QLocale::system().decimalPoint();
    struct Case { int correct; int asked; QString percent; double readBack; };
    // Two decimals, rounded: 2 of 3 is 66.666…, shown as 66.67 and read back as 66.67.
    const Case cases[] = {
        {2, 3, "66" + point + "67%", 66.67}, {4, 5, "80" + point + "00%", 80},
        {5, 5, "100" + point + "00%", 100},  {0, 7, "0" + point + "00%", 0},
        {5, 6, "83" + point + "33%", 83.33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestTexts::percentText(c.correct, c.asked), c.percent);
        EXPECT_DOUBLE_EQ(TestTexts::PercentFromLabel(c.percent), c.readBack);
    }
    EXPECT_EQ(TestTexts::markText(2, 3), "2 / 3");

    // Seconds under 10 get a leading zero, and 125 stays "125 sec" rather than becoming minutes.
    const std::pair<double, QString> clock[] = {{0, "00 sec"}, {7, "07 sec"}, {59, "59 sec"}, {125, "125 sec"}};
    for (const auto& [seconds, text] : clock) {
        EXPECT_EQ(TestTexts::timeText(seconds), text);
        EXPECT_EQ(TestTexts::SecondsFromLabel(text), seconds);
    }
    // An empty label reads as 0 seconds.
    EXPECT_EQ(TestTexts::SecondsFromLabel(""), 0);
}
