// Adding and subtracting fractions: drawing the problems and working them
// out over the least common denominator.
#include "problems/AddSub.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

#include <utility>

namespace {

// WholeDraws caps the draws of whole parts; FractionDraws caps the draws of fractions before the
// fixed fallback is used.
constexpr int WholeDraws = 100;
constexpr int FractionDraws = 1000;

// With two operands only their denominators must differ; with three every pair must, so 1/2, 1/3,
// 1/6 passes and 1/2, 1/3, 1/4 over 2 fails.
bool differentDenominators(const AddSubProblem& p) {
    const auto& o = p.operands;
    if (p.operandCount() == 2)
        return o[0].den != o[1].den;
    return o[0].den != o[1].den && o[0].den != o[2].den && o[1].den != o[2].den;
}

// E.g. 3/4 + 5/6: common denominator 12, numerators 9 + 10 = 19, below 100, so it is accepted.
bool acceptable(const AddSubProblem& p, const AddSubSolution& s) {
    if (!differentDenominators(p) || !s.usable() || s.CommonDen >= 100)
        return false;
    // A sum keeps its numerator below 100; a difference cannot pass it.
    return p.op == AddSubOp::Difference || s.NumSum < 100;
}

// Draws the fractions of `p` (keeping its whole parts) until they make an
// acceptable problem; otherwise the fixed fractions `fallback`.
AddSubProblem drawFractions(AddSubProblem p, int firstMode, RandomSource& random,
                            const std::array<MixedAnswer, 3>& fallback) {
    // Each draw replaces every fraction; only the first uses firstMode, the others mode 1.
    for (int draw = 0; draw < FractionDraws; ++draw) {
        for (int i = 0; i < p.operandCount(); ++i) {
            const RandomPair f = RandomFraction(random, i == 0 ? firstMode : 1);
            p.operands[i].den = f.den;
            p.operands[i].num = f.num;
        }
        if (acceptable(p, SolveAddSub(p)))
            return p;
    }
    // The whole parts drawn earlier stay; only the fractions fall back.
    for (int i = 0; i < p.operandCount(); ++i) {
        p.operands[i].den = fallback[i].den;
        p.operands[i].num = fallback[i].num;
    }
    return p;
}

} // namespace

bool AddSubProblem::subtracts(int i) const {
    return (i == 1 && op == AddSubOp::Difference) || (i == 2 && op == AddSubOp::SumLessThird);
}

QString AddSubProblem::sign(int i) const {
    return subtracts(i) ? QStringLiteral("-") : QStringLiteral("+");
}

AddSubSolution SolveAddSub(const AddSubProblem& p) {
    AddSubSolution s;
    const auto& o = p.operands;
    s.CommonDen = static_cast<int>(Lcm3(o[0].den, o[1].den, p.operandCount() > 2 ? o[2].den : 0));
    // A nonpositive common denominator leaves NumSum 0, so the result is not usable.
    if (s.CommonDen <= 0)
        return s;
    for (int i = 0; i < p.operandCount(); ++i) {
        // The division is exact since every denominator divides CommonDen: 3/4 over 12 gives 12 /
        // 4 * 3 = 9.
        const int scaled = o[i].den > 0 ? s.CommonDen / o[i].den * o[i].num : 0;
        // The first operand is always added.
        const bool minus = i > 0 && p.subtracts(i);
        s.ScaledNum[i] = scaled;
        s.NumSum += minus ? -scaled : scaled;
        s.WholeSum += minus ? -o[i].whole : o[i].whole;
    }
    // Because NumSum must be positive, a difference whose second fraction is the larger is
    // rejected instead of borrowing from the whole parts; the Correct fields then stay 0.
    if (!s.usable())
        return s;
    // E.g. NumSum 19 over 12 leaves MixedRem 7.
    if (s.NumSum >= s.CommonDen)
        s.MixedRem = s.NumSum % s.CommonDen;
    const MixedAnswer correct = MixedInLowestTerms(s.WholeSum, s.NumSum, s.CommonDen);
    s.CorrectWhole = correct.whole;
    s.CorrectDen = correct.den;
    s.CorrectNum = correct.num;
    return s;
}

AddSubProblem DrawTwoOperands(AddSubOp op, bool withWholes, int firstMode, RandomSource& random) {
    AddSubProblem p;
    p.op = op;
    if (withWholes) {
        int first = 0;
        int second = 0;
        // Up to 100 pairs from 1 … 4, stopping at the first whose first part is at least the
        // second.
        for (int draw = 0; draw < WholeDraws; ++draw) {
            first = random.between(1, 4);
            second = random.between(1, 4);
            if (first >= second)
                break;
        }
        // Should every draw fail, the larger still comes first, so that a
        // difference never goes below 0.
        if (first < second)
            std::swap(first, second);
        p.operands[0].whole = first;
        p.operands[1].whole = second;
    }
    return drawFractions(p, firstMode, random, {{{0, 7, 6}, {0, 4, 3}, {}}});
}

AddSubOp DrawThreeOperandOp(RandomSource& random) {
    // Values 0 … 3 of the range 0 … 6 give a + b + c.
    return random.between(0, 6) < 4 ? AddSubOp::SumOfThree : AddSubOp::SumLessThird;
}

AddSubProblem DrawThreeOperands(AddSubOp op, RandomSource& random) {
    AddSubProblem p;
    p.op = op;
    bool wholesFit = false;
    for (int draw = 0; draw < WholeDraws && !wholesFit; ++draw) {
        for (MixedAnswer& o : p.operands)
            o.whole = random.between(0, 4);
        const int w1 = p.operands[0].whole, w2 = p.operands[1].whole, w3 = p.operands[2].whole;
        // E.g. 4, 1, 2 fits (4 − 1 − 2 = 1, total 7 ≤ 8); 3, 1, 2 does not, since 3 − 1 − 2 = 0.
        wholesFit = w1 - w2 - w3 > 0 && w1 + w2 + w3 <= 8;
    }
    // Should every draw fail, plain fractions rather than a negative answer
    // or one too large for the wheels.
    if (!wholesFit)
        for (MixedAnswer& o : p.operands)
            o.whole = 0;
    return drawFractions(p, 1, random, {{{0, 6, 5}, {0, 3, 1}, {0, 4, 1}}});
}

AddSubProblem MakeTwoTermProblem(AddSubOp op, RandomSource& random) {
    random.reseed();
    // Values 5 … 8 of the range 0 … 8 give whole parts.
    const bool withWholes = random.between(0, 8) >= 5;
    // Mode 2 for the first fraction only with a difference that has whole parts.
    const int firstMode = op == AddSubOp::Difference && withWholes ? 2 : 1;
    return DrawTwoOperands(op, withWholes, firstMode, random);
}

AddSubProblem MakeThreeTermProblem(AddSubOp op, RandomSource& random) {
    random.reseed();
    return DrawThreeOperands(op, random);
}

// Operands are joined by " + " or " - " as sign gives for each.
QString AddSubProblemText(const AddSubProblem& p) {
    QString text = FormatMixedNumber(p.operands[0]);
    for (int i = 1; i < p.operandCount(); ++i)
        text += QLatin1Char(' ') + p.sign(i) + QLatin1Char(' ') + FormatMixedNumber(p.operands[i]);
    return text;
}
