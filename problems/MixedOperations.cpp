// Mixed operations over fractions: the combinations of each sub-topic in the
// order of operations, their bounds, and the bounded drawing with its fixed
// fallback.
#include "problems/MixedOperations.h"

#include "core/RandomSource.h"

namespace {

// Number of drawn problems DrawMixedProblem tries before it works the fallback operands instead.
constexpr int Attempts = 10000;

// Whole part, denominator and numerator of a combination's result.
struct Parts {
    int whole;
    int den;
    int num;
};
// Reorders a MixedAnswer into the whole, den, num order that combine passes on to
// CombineFractions.
Parts partsOf(const MixedAnswer& m) {
    return {m.whole, m.den, m.num};
}
Parts partsOf(const CombinedFraction& c) {
    return {c.CombinedWhole, c.CombinedDen, c.CombinedNum};
}

// Passes both operands to CombineFractions as whole, denominator and numerator in turn. In
// SolveMixedProblem, `kind` 2 forms the sums, 4 the products and 5 the quotients.
CombinedFraction combine(int kind, const Parts& x, const Parts& y) {
    return CombineFractions(kind, x.whole, x.den, x.num, y.whole, y.den, y.num);
}

// A sum carried as an improper fraction with whole part 0.
Parts improperOf(const CombinedFraction& c) {
    // Carries the whole part into the numerator so the next product multiplies plain numerators
    // and denominators. For example, a sum of whole 1, den 12, num 11 becomes {0, 12, 23}.
    return {0, c.CombinedDen, c.CombinedWhole * c.CombinedDen + c.CombinedNum};
}

// Whole part at most 9, denominator and numerator at most 99. A fraction with whole part 0 is in
// effect tested only on the two lower fields.
bool fits(const Parts& p) {
    return p.whole < 10 && p.den < 100 && p.num < 100;
}

// For example, 2 1/2 gives 2 · 2 + 1 = 5.
int improper(const MixedAnswer& m) {
    return m.whole * m.den + m.num;
}

// The whole part is drawn before the fraction, so each operand takes its draws from the source in
// this fixed order.
MixedAnswer drawOperand(RandomSource& random) {
    const int whole = random.below(5);
    const RandomPair f = RandomFraction(random, 1);
    return {whole, f.den, f.num};
}

} // namespace

// Items 4 and 5 end by multiplying the improper sum by A or by the turned-over C. Items 6–8 end by
// adding two intermediate fractions.
QString MixedProblem::intermediateOperator() const {
    return Item == 4 || Item == 5 ? QStringLiteral("x") : QStringLiteral("+");
}

ProblemRow MixedProblem::row() const {
    // Indexed by Item directly, so entry 0 stays empty. Item 8 lists four operators for its four
    // operands; every other item lists three.
    static const QStringList operatorsOfItem[] = {
        {},
        {QStringLiteral("x"), QStringLiteral("÷"), QStringLiteral("=")},
        {QStringLiteral("÷"), QStringLiteral("x"), QStringLiteral("=")},
        {QStringLiteral("÷"), QStringLiteral("÷"), QStringLiteral("=")},
        {QStringLiteral("x"), QStringLiteral("+"), QStringLiteral("=")},
        {QStringLiteral("+"), QStringLiteral("÷"), QStringLiteral("=")},
        {QStringLiteral("+"), QStringLiteral("x"), QStringLiteral("=")},
        {QStringLiteral("+"), QStringLiteral("÷"), QStringLiteral("=")},
        {QStringLiteral("x"), QStringLiteral("+"), QStringLiteral("÷"), QStringLiteral("=")},
    };
    ProblemRow r;
    // Guards the table index; an item outside 1 … 8 gets an empty row.
    if (Item < 1 || Item > 8)
        return r;
    for (int i = 0; i < operandCount(); ++i)
        r.terms.push_back(ProblemTerm::mixed(operands[i]));
    r.operators = operatorsOfItem[Item];
    r.parentheses = Item == 4   ? RowParentheses::AroundLastTwo
                    : Item == 5 ? RowParentheses::AroundFirstTwo
                                : RowParentheses::None;
    return r;
}

std::array<MixedAnswer, 4> MixedFallbackOperands() {
    return {MixedAnswer{2, 2, 1}, MixedAnswer{0, 3, 2}, MixedAnswer{1, 4, 1}, MixedAnswer{0, 3, 1}};
}

MixedProblem SolveMixedProblem(int item, const std::array<MixedAnswer, 4>& operands) {
    MixedProblem p;
    p.Item = item;
    // Copies only the operands the item uses, so D of a three-operand item keeps its all-zero
    // default in p.operands.
    for (int i = 0; i < p.operandCount(); ++i)
        p.operands[i] = operands[i];
    const MixedAnswer &A = operands[0], &B = operands[1], &C = operands[2], &D = operands[3];

    Parts first{};
    Parts second{};
    int kind = 0;
    switch (item) {
    case 1: // A × B ÷ C, A ÷ B × C, A ÷ B ÷ C: one fraction of products
    case 2:
    case 3: {
        // The row is built first so GatherFactors can see which terms stand after "÷" and swap
        // their sides. The six factors then travel in the whole/den/num slots of Parts, not as
        // mixed numbers.
        const GatheredFactors g = GatherFactors(p.row());
        first = {g.a1, g.a2, g.a3};
        second = {g.b1, g.b2, g.b3};
        kind = 1;
        break;
    }
    case 4: // A × (B + C)
        p.S = combine(2, partsOf(B), partsOf(C));
        // A is made improper so both factors of the product have whole part 0. For example, A = 2
        // 1/2 gives {0, 2, 5}.
        first = {0, A.den, improper(A)};
        second = improperOf(p.S);
        kind = 4;
        break;
    case 5: // (A + B) ÷ C, as (A + B) × C turned over
        p.S = combine(2, partsOf(A), partsOf(B));
        first = improperOf(p.S);
        // Dividing by C is worked as multiplying by C turned over, so C's improper numerator takes
        // the denominator slot. For example, C = 1 1/4 gives {0, 5, 4}.
        second = {0, improper(C), C.den};
        kind = 4;
        break;
    case 6: // A + B × C
        p.P = combine(4, partsOf(B), partsOf(C));
        first = partsOf(A);
        second = partsOf(p.P);
        kind = 2;
        break;
    case 7: // A + B ÷ C
        p.Q = combine(5, partsOf(B), partsOf(C));
        first = partsOf(A);
        second = partsOf(p.Q);
        kind = 2;
        break;
    case 8: // A × B + C ÷ D
        p.P = combine(4, partsOf(A), partsOf(B));
        p.Q = combine(5, partsOf(C), partsOf(D));
        first = partsOf(p.P);
        second = partsOf(p.Q);
        kind = 2;
        break;
    // An unknown item returns with only Item set and every result field at zero.
    default:
        return p;
    }
    // The operands of the last combination are kept so the intermediate fractions can be shown
    // before the answer.
    p.a1 = first.whole;
    p.a2 = first.den;
    p.a3 = first.num;
    p.b1 = second.whole;
    p.b2 = second.den;
    p.b3 = second.num;
    const CombinedFraction result = combine(kind, first, second);
    p.FinalWhole = result.CombinedWhole;
    p.FinalDen = result.CombinedDen;
    p.FinalNum = result.CombinedNum;
    return p;
}

bool FitsMixedBounds(const MixedProblem& p) {
    // The result is bounded for every item; which intermediate values are also bounded depends on
    // the item.
    if (!fits({p.FinalWhole, p.FinalDen, p.FinalNum}))
        return false;
    switch (p.Item) {
    case 1:
    case 2:
    case 3:
        // Items 1–3 bound nothing beyond the result.
        return true;
    case 4: // I1, S.D and the sum's improper numerator below 100
    case 5: // the same for the sum, and I3
        // Both fractions carry whole part 0, so only their improper denominators and numerators
        // are tested. In item 5 this bounds C's improper numerator as well, since it sits in the
        // denominator slot.
        return fits({0, p.a2, p.a3}) && fits({0, p.b2, p.b3});
    case 6:
        return fits(partsOf(p.P));
    case 7:
        return fits(partsOf(p.Q));
    case 8:
        return fits(partsOf(p.P)) && fits(partsOf(p.Q));
    default:
        return false;
    }
}

std::optional<MixedProblem> DrawMixedProblem(int item, RandomSource& random, int drawnOperands) {
    if (item < 1 || item > 8)
        return std::nullopt;
    // Each attempt draws all its operands anew; operands past drawnOperands stay all zero.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        std::array<MixedAnswer, 4> operands{};
        for (int i = 0; i < drawnOperands && i < 4; ++i)
            operands[i] = drawOperand(random);
        const MixedProblem p = SolveMixedProblem(item, operands);
        if (FitsMixedBounds(p))
            return p;
    }
    // Reached only after Attempts misses; this result is returned without a FitsMixedBounds check.
    return SolveMixedProblem(item, MixedFallbackOperands());
}

std::optional<MixedProblem> MakeMixedProblem(int item, RandomSource& random) {
    // Reseeds first, which DrawMixedProblem does not. Four operands are drawn even where the item
    // uses three, so every attempt takes the same number of draws.
    random.reseed();
    return DrawMixedProblem(item, random, 4);
}

QString FactorProductText(int p, int q, int r) {
    return QStringLiteral("%1 x %2 x %3").arg(p).arg(q).arg(r);
}
