// Problems that mix ×, ÷ and + over three or four fractions or mixed
// numbers, worked in the order of operations: drawing them, the intermediate
// results of the worked solution, and the answer, for the lesson and the
// drill of mixed operations.
#pragma once

#include "core/Arithmetic.h"
#include "core/MixedAnswer.h"
#include "problems/ProblemRow.h"

#include <QString>
#include <array>
#include <optional>

class RandomSource;

// One problem of sub-topic `Item` over the operands A, B, C (and D):
//   1 A × B ÷ C    2 A ÷ B × C    3 A ÷ B ÷ C
//   4 A × (B + C)  5 (A + B) ÷ C  6 A + B × C  7 A + B ÷ C  8 A × B + C ÷ D
struct MixedProblem {
    int Item = 0;
    std::array<MixedAnswer, 4> operands{}; // D is all 0 except in item 8

    // Intermediate results, as CombineFractions gives them.
    CombinedFraction S; // items 4, 5: the sum in parentheses
    CombinedFraction P; // items 6, 8: the product B × C, or A × B
    CombinedFraction Q; // items 7, 8: the quotient B ÷ C, or C ÷ D

    // The operands of the last combination. Items 1–3: the denominator-side
    // factors a1, a2, a3 and the numerator-side factors b1, b2, b3 of the one
    // fraction of products. Items 4–8: the two intermediate fractions (whole
    // part, denominator, numerator); items 4 and 5 carry the sum as an
    // improper fraction with whole part 0 and the divisor of item 5 turned
    // over.
    int a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0;

    // The result of the last combination: reduced, a whole result W as W
    // over 1 with numerator 0.
    int FinalWhole = 0;
    int FinalDen = 0;
    int FinalNum = 0;

    int operandCount() const { return Item == 8 ? 4 : 3; }
    // Items 1–3 gather everything into one fraction of products; the others
    // work two intermediate fractions.
    bool oneFractionOfProducts() const { return Item <= 3; }
    // Items 4–8: the intermediate fractions; a whole one is W over 1 with
    // numerator 0, shown as W alone.
    MixedAnswer firstIntermediate() const { return {a1, a2, a3}; }
    MixedAnswer secondIntermediate() const { return {b1, b2, b3}; }
    // Items 4–8: "x" (items 4, 5) or "+" between the intermediate fractions.
    QString intermediateOperator() const;

    // The answer as the wheels take it; a whole answer is {W, 0, 0}.
    MixedAnswer answer() const { return MixedInLowestTerms(FinalWhole, FinalNum, FinalDen); }
    // FinalWhole·10000 + FinalDen·100 + FinalNum: a whole W as W over 1.
    int CorrectValue() const { return FinalWhole * 10000 + FinalDen * 100 + FinalNum; }

    // The operands with the operators after them ("=" last) and the
    // parentheses of items 4 and 5.
    ProblemRow row() const;
};

// The operands posed when no drawn problem fits: A = 2 1/2, B = 2/3,
// C = 1 1/4, D = 1/3.
std::array<MixedAnswer, 4> MixedFallbackOperands();

// Works out item `item` (1 … 8) over `operands` by the combinations of the
// item, all through CombineFractions. Operands the item does not use are
// left out.
MixedProblem SolveMixedProblem(int item, const std::array<MixedAnswer, 4>& operands);

// Whether every intermediate value the item bounds, and the result, fit the
// wheels: whole parts below 10, denominators and numerators below 100.
bool FitsMixedBounds(const MixedProblem& p);

// Draws problems of item `item` without reseeding: up to 10000 attempts,
// each drawing `drawnOperands` operands anew in order (whole part 0 … 4,
// then a proper fraction in lowest terms), until one fits the bounds; then
// the fallback operands, worked without bounds. The lesson draws all four
// operands on every attempt, the drill only those it shows. Nothing for an
// item outside 1 … 8.
std::optional<MixedProblem> DrawMixedProblem(int item, RandomSource& random, int drawnOperands);
// The lesson's problem: reseeds, then draws with all four operands.
std::optional<MixedProblem> MakeMixedProblem(int item, RandomSource& random);

// Three factors of a product as the screens write them: "5 x 2 x 4".
QString FactorProductText(int p, int q, int r);
