// Adding and subtracting fractions and mixed numbers, for the lesson and the
// drill alike: the problems a + b, a − b, a + b + c and a + b − c with unlike
// denominators, how they are drawn, and their working over the least common
// denominator down to the reduced answer.
#pragma once

#include "core/MixedAnswer.h"

#include <QString>
#include <array>

class RandomSource;

// What is added and subtracted.
enum class AddSubOp { Sum = 1, Difference = 2, SumOfThree = 3, SumLessThird = 4 };

struct AddSubProblem {
    AddSubOp op = AddSubOp::Sum;
    std::array<MixedAnswer, 3> operands{}; // the third is all 0 for two operands

    int operandCount() const { return op == AddSubOp::Sum || op == AddSubOp::Difference ? 2 : 3; }
    // Whether operand `i` (1 or 2) is subtracted.
    bool subtracts(int i) const;
    // "+" or "-" before operand `i` (1 or 2).
    QString sign(int i) const;
};

// The working: every operand over the least common denominator, the
// combined whole parts and numerators, and the reduced answer.
struct AddSubSolution {
    int CommonDen = 0;
    std::array<int, 3> ScaledNum{};
    int WholeSum = 0;
    int NumSum = 0;
    int MixedRem = 0; // NumSum mod CommonDen when NumSum ≥ CommonDen
    // The answer in lowest terms; denominator and numerator 0 when it is whole.
    int CorrectWhole = 0;
    int CorrectDen = 0;
    int CorrectNum = 0;

    // False when the numerators combine to 0 or less: never posed.
    bool usable() const { return NumSum > 0; }
    MixedAnswer correct() const { return {CorrectWhole, CorrectDen, CorrectNum}; }
    int CorrectValue() const { return correct().value(); }
};

AddSubSolution SolveAddSub(const AddSubProblem& problem);

// Draws a + b or a − b (no reseeding: the caller has reseeded): with whole
// parts 1 … 4, the first the larger, when `withWholes`; the first fraction
// proper or, with `firstMode` 2, possibly improper, the second proper. Every
// posed problem has unlike denominators, a common denominator below 100, a
// positive answer and, for a sum, a numerator sum below 100; after 1000
// rejected draws the fractions are 6/7 and 3/4.
AddSubProblem DrawTwoOperands(AddSubOp op, bool withWholes, int firstMode, RandomSource& random);

// The kind of a three-operand problem: a + b + c four times in seven,
// a + b − c otherwise.
AddSubOp DrawThreeOperandOp(RandomSource& random);
// Draws a + b + c or a + b − c (no reseeding): whole parts 0 … 4 whose first
// exceeds the other two together (plain fractions when 100 draws fail),
// three proper fractions with pairwise unlike denominators; after 1000
// rejected draws 5/6, 1/3 and 1/4.
AddSubProblem DrawThreeOperands(AddSubOp op, RandomSource& random);

// The drill's problems. a + b or a − b: reseeds, then with whole parts 1 … 4
// four times in nine (a difference with whole parts may start with an
// improper fraction). a + b + c or a + b − c: reseeds, then as above.
AddSubProblem MakeTwoTermProblem(AddSubOp op, RandomSource& random);
AddSubProblem MakeThreeTermProblem(AddSubOp op, RandomSource& random);

// The problem as the results table writes it, e.g. "2・2/3 + 1・1/2".
QString AddSubProblemText(const AddSubProblem& problem);
