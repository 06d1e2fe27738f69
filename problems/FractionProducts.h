// Products and quotients of fractions, whole numbers and mixed numbers, for
// the multiplying and dividing lessons and drills: drawing them, and working
// them out as one fraction of factors that is cancelled before multiplying.
#pragma once

#include "core/MixedAnswer.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

class RandomSource;

enum class ProductOp { Multiply, Divide };

struct ProductProblem {
    // The shapes of a problem. A lesson's sub-topic (MenuChoice) and a
    // two-term drill problem's ProblemVariant are numbered the same way.
    enum Shape {
        WholeFactor = 1,  // a fraction times or divided by a whole number
        TwoFractions = 2, // two fractions
        TwoMixed = 3,     // two mixed numbers (in the drills a whole part may be 0)
        ThreeTerms = 4,   // three fractions or mixed numbers
    };

    ProductOp op = ProductOp::Multiply;
    int shape = 0;        // Shape; 0 when nothing is posed
    int VariantDraw = -1; // R(9) of the multiplying lesson's shapes 1 and 2; -1 when not drawn
    // a, b and c. A whole number W is {W, 0, 0}, a plain fraction has whole
    // part 0; c is all 0 in a two-term problem.
    std::array<MixedAnswer, 3> operands{};

    int operandCount() const { return shape == ThreeTerms ? 3 : 2; }
    // The operator as the screens write it: "x" or "÷".
    QString sign() const;
};

// The worked solution: the problem as one fraction whose denominator and
// numerator are products (each divisor turned into its reciprocal), the
// factors after cancelling every denominator factor with the numerator
// factors of the other operands, and the result in lowest terms.
struct ProductSolution {
    // The factors as first written. A whole-number factor has no
    // denominator; a whole-number divisor W is multiplied as 1/W.
    QList<int> WrittenDen;
    QList<int> WrittenNum;
    // The factors as written after cancelling; the 1 of 1/W is left out.
    QList<int> CancelledDen;
    QList<int> CancelledNum;
    // Factor i of each operand after cancelling (a whole number's missing
    // denominator, or the numerator of 1/W, is 1); the third is 0 with two
    // operands.
    int FactorDen1 = 0, FactorDen2 = 0, FactorDen3 = 0;
    int FactorNum1 = 0, FactorNum2 = 0, FactorNum3 = 0;
    int CancelState = 0; // 1: nothing cancelled; 2: at least one pair did
    int ResultDen = 0;   // the product of the cancelled factors, in lowest terms
    int ResultNum = 0;

    bool improper() const { return ResultNum >= ResultDen; }
    // The result as a mixed number; a whole result W is {W, 0, 0}.
    MixedAnswer correct() const;
    // The wheels' encoding of ResultNum / ResultDen: den·100 + num when
    // proper, otherwise whole·10000 + den·100 + remainder, so a whole
    // result W counts as W over 1 (W·10000 + 100).
    int CorrectValue() const;
    // The study steps shown: 1, 2 only when something cancels, 3, and 4
    // only when the result is improper.
    QList<int> studySteps() const;
};

ProductSolution SolveProduct(const ProductProblem& problem);

// The factors joined by " x ": "3 x 2 x 3".
QString FactorText(const QList<int>& factors);

// The problem as written in the drills' results table (the caller puts
// the leading blank in front): "2/3 x 3", "1・1/2 ÷ 2・1/4".
QString ProductText(const ProductProblem& problem);

// The lesson problem of sub-topic `menuChoice` (1 … 4); nothing for any
// other choice. Every sub-topic draws up to 1000 times until the product
// fits the wheels (factors and products below 100, whole part below 10);
// otherwise it poses its fixed problem: 2/7 x 3, 2/3 x 4/5, 1 3/4 x 1 1/3,
// 1/2 x 2/3 x 3/4; 4/5 ÷ 2, 2/3 ÷ 4/9, 1 1/2 ÷ 2 1/4, 3/4 ÷ 1/2 ÷ 1/3.
std::optional<ProductProblem> MakeLessonProduct(ProductOp op, int menuChoice, RandomSource& random);

// A drill problem: what is posed, its solution and its text.
struct DrillProduct {
    ProductProblem problem; // shape: the ProblemVariant 1 … 3, or ThreeTerms
    ProductSolution solution;
    QString text; // ProductText

    MixedAnswer expected() const { return solution.correct(); }
    int CorrectValue() const { return solution.CorrectValue(); }
};

// "２つの計算" of the multiplying drill: ProblemVariant 1 (3 in 8), 2 (3 in 8)
// or 3 (2 in 8): a fraction times a whole number 2 … 6, a fraction times a
// fraction that may be improper, or two mixed numbers with whole parts 0 … 5.
DrillProduct MakeProductProblem(RandomSource& random);
// "３つの計算" of the multiplying drill: the lesson's three-term product.
DrillProduct MakeTripleProductProblem(RandomSource& random);
// "２つの計算" of the dividing drill: ProblemVariant 1 and 2 are the lesson's
// sub-topics 1 and 2; variant 3 is sub-topic 3 with whole parts 0 … 5.
DrillProduct MakeQuotientProblem(RandomSource& random);
// "３つの計算" of the dividing drill: the lesson's three-term quotient.
DrillProduct MakeTripleQuotientProblem(RandomSource& random);
