// Equal ratios: simplifying a ratio and finding the missing term of two equal
// ratios — the problems, their worked solutions, the child's entries and the verdict.
#pragma once

#include "core/MixedAnswer.h"

#include <QString>
#include <vector>

class RandomSource;

// One term of a ratio as it is written: an integer or a decimal as text ("□"
// for the term to find), or a fraction as numerator over denominator.
struct RatioTerm {
    bool fraction = false;
    QString text; // integer, decimal or "□"; empty for a fraction
    int num = 0;
    int den = 0;

    static RatioTerm number(int n);
    static RatioTerm tenths(int tenths); // the decimal tenths / 10 ("1.2")
    static RatioTerm over(int num, int den);
    static RatioTerm blank();
    // On one line: "12", "1.2", "3/4", "□".
    QString written() const;
};

namespace RatioText {
QString simplifyStatement();    // "次の比をかんたんにする。"
QString missingTermStatement(); // "□にあてはまる数を求める。…"
// The prompt of the first entry of a simplification (by RatioKind), and of a
// missing term.
QString simplifyPrompt(int ratioKind);
QString missingTermPrompt();
} // namespace RatioText

// A ratio to simplify. RatioKind: 1 two integers, 2 two decimals, 3 two
// fractions, 4 a fraction and a decimal.
struct SimplifyProblem {
    int RatioKind = 0;
    // Kind 1 the two terms; kind 2 the two terms in tenths (12 is 1.2); kind 4
    // Whole2 is the decimal in tenths.
    int Whole1 = 0, Whole2 = 0;
    // Kind 3 the two fractions; kind 4 the first.
    int Den1 = 0, Num1 = 0, Den2 = 0, Num2 = 0;
    // Kind 4: the fraction, and the decimal as a fraction in lowest terms.
    int FracLeftDen = 0, FracLeftNum = 0;
    int FracRightDen = 0, FracRightNum = 0;
    // Kinds 1, 2: the greatest common divisor of Whole1 and Whole2. Kinds 3,
    // 4: the least common multiple of the denominators.
    int StepFactor = 0;
    // Kinds 1, 2: the ratio in lowest terms. Kinds 3, 4: both fractions times
    // StepFactor, before any common divisor is taken out.
    int IntLeft = 0, IntRight = 0;
    // The ratio in lowest terms: the expected answer of every kind.
    int AnswerLeft = 0, AnswerRight = 0;

    int CorrectValue() const { return AnswerLeft * 100 + AnswerRight; }
    // The first (1) or second (2) term.
    RatioTerm term(int i) const;
};

// RatioKind 1, 2, 3 (each 2 in 7) or 4 (1 in 7). Kinds 1, 2: terms that are
// different multiples of a common factor, none a multiple of 10. Kind 3:
// different denominators and a converted ratio below 100:100. Kind 4: a
// decimal with tenths digit 1 … 8 and a converted ratio below 100:100. Each
// draws up to 1000 candidates; the last one stands.
SimplifyProblem MakeSimplifyProblem(RandomSource& random);

// One step of a worked simplification: the explanation and the ratio it
// writes on work line `line` (1 beside the problem, then 2 and 3). A step that
// is not the last opens the next line with "=".
struct RatioStep {
    QString text;
    int line = 0;
    RatioTerm left;
    RatioTerm right;
};
// Kind 1: one step; kind 2: two; kind 3: one, or two when the converted
// ratio can still be divided; kind 4: two, or three likewise.
std::vector<RatioStep> SimplifySteps(const SimplifyProblem& problem);

// Right when the pair is the ratio in lowest terms.
bool JudgeRatioAnswer(const SimplifyProblem& problem, int left, int right);
// "正しい答え： 3 : 2".
QString CorrectAnswerText(const SimplifyProblem& problem);

// The separator/submit wheel: "：" ends the left term, "◆" the right one.
enum class RatioPick { Separator, Submit };

// The child's entries for a simplification in test mode, line by line. Kinds
// 1 … 3: a pair on line 1, judged when it has no common divisor, otherwise a
// second pair on line 2, judged. Kind 4: the two fractions on line 1 (not
// judged), then pairs on lines 2 and 3 in the same way. Every line starts
// from nothing: a left term not entered on it counts as 0.
class SimplifyEntry {
public:
    SimplifyEntry() = default; // no problem posed: every pick is ignored
    explicit SimplifyEntry(const SimplifyProblem& problem) : problem_(problem) {}

    struct Result {
        enum class Kind {
            Term,     // the left term is written; the pick does not count
            NextLine, // the right term is written and "=" opens the next line
            Judged,   // the right term is written and the pair judged
            Ignored,  // nothing changes (no problem, or already judged)
        };
        Kind kind = Kind::Ignored;
        int line = 0;
        bool rightTerm = false; // the term is the right one of its line
        RatioTerm term;
        int wheels = 0;     // Term, NextLine: the wheels to arm (1 integers, 2 fractions)
        QString prompt;     // NextLine: what the child enters next
        bool right = false; // Judged: the verdict
    };
    // `digitInput` is the wheel registers: [3], [4] a two-digit number, or on a
    // fraction line [1], [2] the denominator and [3], [4] the numerator.
    Result pick(RatioPick item, const int digitInput[5]);

    bool judged() const { return judged_; }

private:
    SimplifyProblem problem_;
    int line_ = 1;
    int left_ = 0;
    bool judged_ = false;
};

// The missing term of a : b = c : d. RatioKind: 1 c, d are a, b times the
// Multiplier; 2 a, b are c, d times it; 3 like 1 with decimals a, b and a
// Multiplier 20 … 70; 4 like 1 with fractions. BlankSide: 1 d is the blank
// "□", 2 c is.
struct MissingTermProblem {
    int RatioKind = 0;
    int BlankSide = 0;
    int Multiplier = 0;
    // Kinds 1, 2: a and b; kind 3: a and b in tenths.
    int Whole1 = 0, Whole2 = 0;
    // Kind 4: a and b.
    int Den1 = 0, Num1 = 0, Den2 = 0, Num2 = 0;
    // Kinds 1 … 3: c and d (the one at the blank is the answer).
    int IntLeft = 0, IntRight = 0;
    // Kind 4: the numerators of c (over Den1) and d (over Den2).
    int FracLeftNum = 0, FracRightNum = 0;
    // Kind 4: the divisor that reduces the answer, and the answer as a mixed
    // number in lowest terms (a whole answer has AnswerDen and AnswerNum 0).
    int StepFactor = 0;
    int AnswerWhole = 0, AnswerDen = 0, AnswerNum = 0;

    MixedAnswer answer() const { return {AnswerWhole, AnswerDen, AnswerNum}; }
    // Kinds 1 … 3 the number at the blank; kind 4 answer().value().
    int CorrectValue() const;
    // Term 1 … 4 of a : b = c : d, the blank as "□".
    RatioTerm term(int i) const;
};

// RatioKind as for simplifying; BlankSide 1 (5 in 9) or 2. Kinds 1 and 3
// draw up to 100 candidates, kinds 2 and 4 up to 1000; the last stands, but
// kind 3 with no candidate that fits poses 1.2 : 0.8 with Multiplier 30.
MissingTermProblem MakeMissingTermProblem(RandomSource& random);

// A line that shows an answer: its text, and for kind 4 the mixed number
// beside it (the whole part when above 0, the fraction when its numerator is).
struct RatioAnswerLine {
    QString text;
    bool mixed = false;
    MixedAnswer value;
};

// The worked answer: why the blank is what it is, and "□ = …".
struct MissingTermWork {
    QString explanation;
    RatioAnswerLine answer;
};
MissingTermWork WorkedMissingTerm(const MissingTermProblem& problem);

// The entry on the wheels: kinds 1 … 3 the two-digit number in [3], [4];
// kind 4 the mixed number (whole [0], denominator [1], [2], numerator [3],
// [4]), a whole answer right with its fraction part left at 00/00 or 01/00.
bool JudgeRatioAnswer(const MissingTermProblem& problem, const int digitInput[5]);
// "　正しい答え： 20", or for kind 4 "　正しい答え： " and the mixed number.
RatioAnswerLine CorrectAnswerLine(const MissingTermProblem& problem);
