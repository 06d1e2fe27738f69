// Problems of whole numbers, or of decimals and mixed numbers, that are
// written as fractions and gathered into one fraction: drawing them, the
// factors of the worked solution and the answer, for the lesson and the
// drill.
#pragma once

#include "core/Arithmetic.h"
#include "core/MixedAnswer.h"
#include "problems/ProblemRow.h"

#include <array>

class RandomSource;

// Whole numbers a, b, c (and d), each 2 … 19. MixKind:
//   1 a ÷ b + c ÷ d   2 a ÷ b − c ÷ d   3 a × b ÷ c   4 a ÷ b × c   5 a ÷ b ÷ c
struct IntegerProblem {
    int MixKind = 0;
    std::array<int, 4> Whole{}; // a, b, c, d; d is 0 in kinds 3–5

    // The operands of the combination. Kinds 1, 2: the fractions a/b and
    // c/d (whole parts a1 = b1 = 0, denominators a2, b2, numerators a3, b3).
    // Kinds 3–5: the denominator-side factors a1, a2, a3 and the
    // numerator-side factors b1, b2, b3 of one fraction of products.
    int a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0;
    // The result: reduced, a whole W as W over 1 with numerator 0;
    // CombinedRawNum is the difference over the common denominator (kind 2).
    CombinedFraction Combined;

    int operandCount() const { return MixKind <= 2 ? 4 : 3; }
    // Kinds 1 and 2 are worked as two fractions; the others as one.
    bool twoFractions() const { return MixKind <= 2; }
    // Kinds 1, 2: "+" or "-" between the two fractions.
    QString sign() const { return MixKind == 2 ? QStringLiteral("-") : QStringLiteral("+"); }

    MixedAnswer answer() const;
    int CorrectValue() const; // W·10000 + D·100 + R: a whole W as W over 1
    ProblemRow row() const;
};

// Works out `kind` over the whole numbers; nothing for a kind outside 1 … 5.
IntegerProblem SolveIntegerProblem(int kind, const std::array<int, 4>& whole);
// Whether the problem may be posed: the result fits the wheels (whole part
// below 10, denominator and numerator below 100); kinds 1, 2 with a ≠ b and
// c ≠ d; kind 2 with a positive difference.
bool FitsIntegerBounds(const IntegerProblem& p);
// Draws problems of `kind` without reseeding: up to 10000 draws, each of all
// its numbers anew, until one may be posed; otherwise the last draw stands.
IntegerProblem DrawIntegerProblem(int kind, RandomSource& random);
// Reseeds, draws MixKind = R(9) div 2 + 1 (kinds 1–4 at 2/9, 5 at 1/9),
// then the problem.
IntegerProblem MakeIntegerProblem(RandomSource& random);

// Three terms joined by × and ÷. MixKind 1: first × second ÷ third; 2: first
// ÷ second × third. OperandPattern 1: decimal, mixed number, decimal; 2:
// mixed number, decimal, mixed number. A decimal is 1 … 88 hundredths or
// tenths; a mixed number has whole part 0 … 4 and a proper fraction.
struct DecimalProblem {
    int MixKind = 0;
    int OperandPattern = 0;
    std::array<ProblemTerm, 3> terms{};
    // The first decimal of the problem (the term 1 of pattern 1, the term 2
    // of pattern 2) and the third term when it is a decimal: scale 10 or
    // 100, and places 1 or 2.
    int Scale1 = 0, Places1 = 0;
    int Scale3 = 0, Places3 = 0;

    // The denominator-side factors a1, a2, a3 and the numerator-side
    // factors b1, b2, b3 of the one fraction of products: a decimal is its
    // digits over its scale, a mixed number its improper numerator over its
    // denominator, and a divisor is turned over.
    int a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0;
    CombinedFraction Combined;

    MixedAnswer answer() const;
    int CorrectValue() const; // W·10000 + D·100 + R: a whole W as W over 1
    ProblemRow row() const;
};

// Works out the kind over three terms of the pattern; nothing for a kind or
// pattern outside 1 … 2.
DecimalProblem SolveDecimalProblem(int kind, int pattern, const std::array<ProblemTerm, 3>& terms);
// Whether the result fits the wheels.
bool FitsDecimalBounds(const DecimalProblem& p);
// Draws problems of the kind and pattern without reseeding: up to 10000
// draws of all three terms anew, until the result fits; otherwise the last
// draw stands.
DecimalProblem DrawDecimalProblem(int kind, int pattern, RandomSource& random);
// Reseeds, draws MixKind and then OperandPattern, each R(7) div 4 + 1 (1 at
// 4/7, 2 at 3/7), then the problem.
DecimalProblem MakeDecimalProblem(RandomSource& random);
