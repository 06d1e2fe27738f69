// A word problem whose answer is a number with one decimal digit, entered on
// the wheels in tenths: what the average and speed screens show and judge.
#pragma once

#include <QString>

class RandomSource;

struct WordProblem {
    int subTopic = 0;     // the menu item (1-based) the problem was posed for
    QString statement;    // Label4, lines broken by "\n"
    int CorrectValue = 0; // ten times the answer: 60 is 600, 10.8 is 108
    // The quantities of the problem, as the screen mirrors them in its registers.
    int Whole1 = 0;
    int Den1 = 0;
    int Num1 = 0;
    QString answerLine; // Label5 once judged: "　答え： 4 個"

    // A problem of the first sub-topic is announced by one more cue before the usual one.
    bool cuedTwice() const { return subTopic == 1; }
};

// The largest answer the wheels hold (hundreds, tens, ones and tenths), in tenths.
inline constexpr int WordProblemLargestValue = 9999;

// The kind of problem: 1 or 2 each three times in eight, 3 twice (R(8) div 3 + 1).
int DrawKindOfThree(RandomSource& random);
// The kind of problem: 1 five times in nine, 2 four times (R(9) div 5 + 1).
int DrawKindOfTwo(RandomSource& random);

// How many times a problem is drawn at most before the last draw stands.
inline constexpr int WordProblemAttempts = 1000;

// Draws with `draw` until `accept` holds, at most WordProblemAttempts times;
// when every draw is rejected the last one stands.
template <typename Draw, typename Accept> auto DrawUntil(Draw draw, Accept accept) {
    auto drawn = draw();
    for (int attempt = 1; attempt < WordProblemAttempts && !accept(drawn); ++attempt)
        drawn = draw();
    return drawn;
}

// "　答え： " + answer + unit.
QString AnswerLine(const QString& answer, const QString& unit);
// A value in tenths with its decimal digit, a whole value without point: 25 → "2.5", 30 → "3".
QString TenthsText(int tenths);
// Right when the number on the wheels, in tenths, is the answer.
bool IsRightTenths(const WordProblem& problem, int enteredValue);
