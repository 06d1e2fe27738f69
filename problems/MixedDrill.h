// The problems of the mixed-operations drill: products and quotients of
// three fractions, problems mixing ×, ÷ and +, whole numbers and decimals as
// fractions, each with its expected answer and its text in the results
// table. They are drawn by the lessons' routines.
#pragma once

#include "core/MixedAnswer.h"
#include "problems/ProblemRow.h"

#include <QString>
#include <optional>

class RandomSource;

struct MixedDrillProblem {
    // 1 "×、÷", 2 "×、÷、＋", 3 "整数→分数", 4 "小数→分数"
    int MenuChoice = 0;
    // Menu 1: 1 a × b ÷ c, 2 a ÷ b × c, 3 a ÷ b ÷ c. Menu 2: 1 a × (b + c),
    // 2 (a + b) ÷ c, 3 a + b × c, 4 a + b ÷ c, 5 a × b + c ÷ d. Menu 3: as
    // IntegerProblem::MixKind; menu 4: as DecimalProblem::MixKind.
    int ProblemKind = 0;
    int DecimalSide = 0; // menu 4: 1 a and c are decimals, 2 b is

    ProblemRow row;       // the terms as shown, the operators, the parentheses
    MixedAnswer expected; // reduced; a whole answer is {W, 0, 0}
    int CorrectValue = 0; // W·10000 + D·100 + R: a whole W as W over 1
    QString MND;          // " 2・1/2 x ( 2/3 + 1・1/4 )"
};

namespace MixedDrill {
// Each reseeds, draws the kind of the problem, then the problem.
// (random 0 … 7) div 3 + 1: kinds 1, 2 at 3/8, 3 at 2/8; three operands.
MixedDrillProblem MakeMulDivProblem(RandomSource& random);
// (random 0 … 8) div 2 + 1: kinds 1–4 at 2/9, 5 at 1/9; four operands.
MixedDrillProblem MakeFourOpProblem(RandomSource& random);
MixedDrillProblem MakeIntegerProblem(RandomSource& random);
MixedDrillProblem MakeDecimalProblem(RandomSource& random);
// The generator of menu `menuChoice`; nothing for any other choice.
std::optional<MixedDrillProblem> MakeProblem(int menuChoice, RandomSource& random);
} // namespace MixedDrill
