/*
 * Sizes and draws a test: questionCount maps a category's size to a question count, and
 * canDrawTest checks there are enough words. Both draws pick distinct words by drawing again
 * whenever a word repeats.
 */
#include "sections/QuestionDraw.h"

#include "platform/Seams.h"

#include <algorithm>

namespace {
int drawWord(int rangeFirst, int rangeEnd)
{
    return rangeFirst + randomInt(rangeEnd - rangeFirst);
}
}

int QuestionDraw::questionCount(int wordCount)
{
    struct Band { int mostWords; int questions; };
    // Bands are checked in order, and the first whose limit is at least n wins, so 25 words give
    // 20 questions and 5001 words give 0.
    static constexpr Band bands[] = {{10, 5}, {20, 10}, {30, 20}, {50, 30}, {5000, 50}};
    if (wordCount < 1)
        return 0;
    for (const Band& band : bands) {
        if (wordCount <= band.mostWords)
            return band.questions;
    }
    return 0;
}

bool QuestionDraw::canDrawTest(int wordCount)
{
    const int questions = questionCount(wordCount);
    return questions > 0 && wordCount >= questions + 1 && wordCount >= 5;
}

QList<int> QuestionDraw::drawQuestionWords(int rangeFirst, int rangeEnd, int questionCount,
                                           const std::function<void()>& afterEachDraw)
{
    QList<int> words;
    words.reserve(questionCount + 1);
    // A repeated word is dropped and drawn again, so the range must hold questionCount + 1 words
    // or this loop never ends; the callback also runs after the draws that repeat.
    while (words.size() < questionCount + 1) {
        const int word = drawWord(rangeFirst, rangeEnd);
        if (!words.contains(word))
            words.append(word);
        if (afterEachDraw)
            afterEachDraw();
    }
    return words;
}

std::array<int, 3> QuestionDraw::ChooseDistractors(int rangeFirst, int rangeEnd, int questionWord, int previousWord)
{
    randomize();
    std::array<int, 3> distractors{};
    for (int i = 0; i < 3; ++i) {
        int word = 0;
        do {
            word = drawWord(rangeFirst, rangeEnd);
        } while (std::find(distractors.begin(), distractors.begin() + i, word) != distractors.begin() + i ||
                 word == questionWord || (previousWord > 0 && word == previousWord));
        distractors[i] = word;
    }
    return distractors;
}
