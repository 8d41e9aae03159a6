#pragma once
// Drawing a test: how many questions a category of n words gives, the
// question words (all different), and the three wrong words of a question.
// Draws come from the program's generator (platform/Seams.h). Knows nothing
// of widgets or files.

#include <QList>

#include <array>
#include <functional>

class QuestionDraw {
public:
    // 5, 10, 20, 30 or 50 questions for 1 to 5000 words; 0 for any other n.
    static int questionCount(int wordCount);

    // Whether a category of n words can give its questions: it needs one
    // word more than questions (and at least 5 for the wrong choices).
    // Drawing from a smaller one would never finish.
    static bool canDrawTest(int wordCount);

    // questionCount + 1 different word numbers from rangeFirst to
    // rangeEnd - 1; entry 0 is drawn but never asked. `afterEachDraw` runs
    // after every draw (the window lets pending events run there).
    static QList<int> drawQuestionWords(int rangeFirst, int rangeEnd, int questionCount,
                                        const std::function<void()>& afterEachDraw = {});

    // Three different words of the range, none of them the question's word,
    // nor the previous question's word when that is greater than 0. Reseeds
    // the generator from the clock first.
    static std::array<int, 3> ChooseDistractors(int rangeFirst, int rangeEnd, int questionWord, int previousWord);
};
