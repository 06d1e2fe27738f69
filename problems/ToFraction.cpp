// Whole numbers and decimals as fractions: the problems of each kind, their
// one fraction of products (or two fractions), the bounds, and the bounded
// drawing in which the last draw stands.
#include "problems/ToFraction.h"

#include "core/RandomSource.h"

namespace {

// Both draw loops share this bound. A loop leaves at the first problem that fits, or after this
// many tries, and `p` then holds whatever SolveIntegerProblem or SolveDecimalProblem built last.
constexpr int Draws = 10000;

// All three bounds are strict: a whole part of 9 with denominator 99 fits, while a whole part of
// 10 or a denominator of 100 fails.
bool fits(const CombinedFraction& c) {
    return c.CombinedWhole < 10 && c.CombinedDen < 100 && c.CombinedNum < 100;
}

MixedAnswer answerOf(const CombinedFraction& c) {
    return MixedInLowestTerms(c.CombinedWhole, c.CombinedNum, c.CombinedDen);
}

// Packs the result with two decimal digits each for denominator and numerator, which is
// unambiguous only for results that pass `fits`; for example, 3 and 5/12 gives 30000 + 1200 + 5 =
// 31205.
int valueOf(const CombinedFraction& c) {
    return c.CombinedWhole * 10000 + c.CombinedDen * 100 + c.CombinedNum;
}

const QString Times = QStringLiteral("x");
const QString Divide = QStringLiteral("÷");
const QString Equals = QStringLiteral("=");

// a1 … b3 of a problem as one fraction of products (every divisor turned
// over), and that fraction combined.
template <class Problem> void combineFactors(Problem& p) {
    // Reads the factors off `row()`, so MixKind and the operands (Whole or terms) must be set
    // before this is called. The two-fraction kinds pass 2 or 3 as CombineFractions' first
    // argument, where this path passes 1.
    const GatheredFactors g = GatherFactors(p.row());
    p.a1 = g.a1;
    p.a2 = g.a2;
    p.a3 = g.a3;
    p.b1 = g.b1;
    p.b2 = g.b2;
    p.b3 = g.b3;
    p.Combined = CombineFractions(1, p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
}

} // namespace

MixedAnswer IntegerProblem::answer() const {
    return answerOf(Combined);
}

int IntegerProblem::CorrectValue() const {
    return valueOf(Combined);
}

ProblemRow IntegerProblem::row() const {
    ProblemRow r;
    for (int i = 0; i < operandCount(); ++i)
        r.terms.push_back(ProblemTerm::integer(Whole[i]));
    // A default problem has MixKind 0, for which `operandCount()` still reports 4, so the loop has
    // already pushed four terms; the default case clears them to leave an empty row.
    switch (MixKind) {
    case 1:
    case 2:
        r.operators = {Divide, sign(), Divide, Equals};
        break;
    case 3:
        r.operators = {Times, Divide, Equals};
        break;
    case 4:
        r.operators = {Divide, Times, Equals};
        break;
    case 5:
        r.operators = {Divide, Divide, Equals};
        break;
    default:
        r.terms.clear();
    }
    return r;
}

IntegerProblem SolveIntegerProblem(int kind, const std::array<int, 4>& whole) {
    IntegerProblem p;
    // An unsupported kind returns the default problem with MixKind 0, which FitsIntegerBounds then
    // rejects.
    if (kind < 1 || kind > 5)
        return p;
    p.MixKind = kind;
    for (int i = 0; i < p.operandCount(); ++i)
        p.Whole[i] = whole[i];
    if (p.twoFractions()) {
        // a ÷ b and c ÷ d as the fractions a/b and c/d
        p.a2 = p.Whole[1];
        p.a3 = p.Whole[0];
        p.b2 = p.Whole[3];
        p.b3 = p.Whole[2];
        // Worked: 7 ÷ 3 + 5 ÷ 4 is stored as a2 = 3, a3 = 7, b2 = 4, b3 = 5 with whole parts 0;
        // kind 1 passes 2 and kind 2 passes 3 as the first argument.
        p.Combined = CombineFractions(kind == 1 ? 2 : 3, 0, p.a2, p.a3, 0, p.b2, p.b3);
        return p;
    }
    combineFactors(p);
    return p;
}

bool FitsIntegerBounds(const IntegerProblem& p) {
    if (p.MixKind < 1 || !fits(p.Combined))
        return false;
    if (!p.twoFractions())
        return true;
    // With a equal to b or c equal to d, a fraction would be exactly 1; for kind 2, 3 ÷ 6 − 5 ÷ 4
    // has a negative difference and is refused.
    return p.Whole[0] != p.Whole[1] && p.Whole[2] != p.Whole[3] &&
           (p.MixKind != 2 || p.Combined.CombinedRawNum > 0);
}

IntegerProblem DrawIntegerProblem(int kind, RandomSource& random) {
    if (kind < 1 || kind > 5)
        return {};
    // Kinds 3 to 5 fill three slots and leave `whole[3]` at zero; each try redraws every number
    // rather than only the one that broke a bound.
    const int count = kind <= 2 ? 4 : 3;
    IntegerProblem p;
    for (int draw = 0; draw < Draws; ++draw) {
        std::array<int, 4> whole{};
        for (int i = 0; i < count; ++i)
            whole[i] = random.below(18) + 2;
        p = SolveIntegerProblem(kind, whole);
        if (FitsIntegerBounds(p))
            break;
    }
    return p;
}

IntegerProblem MakeIntegerProblem(RandomSource& random) {
    random.reseed();
    // Reseeding comes first, so the kind and every number of the problem come from the fresh
    // stream; a draw of 7 gives 7 / 2 + 1 = kind 4.
    const int kind = random.below(9) / 2 + 1;
    return DrawIntegerProblem(kind, random);
}

MixedAnswer DecimalProblem::answer() const {
    return answerOf(Combined);
}

int DecimalProblem::CorrectValue() const {
    return valueOf(Combined);
}

ProblemRow DecimalProblem::row() const {
    ProblemRow r;
    // An out-of-range kind gives an empty row, with neither terms nor operators.
    if (MixKind < 1 || MixKind > 2)
        return r;
    r.terms.assign(terms.begin(), terms.end());
    r.operators =
        MixKind == 1 ? QStringList{Times, Divide, Equals} : QStringList{Divide, Times, Equals};
    return r;
}

DecimalProblem SolveDecimalProblem(int kind, int pattern, const std::array<ProblemTerm, 3>& terms) {
    DecimalProblem p;
    if (kind < 1 || kind > 2 || pattern < 1 || pattern > 2)
        return p;
    p.MixKind = kind;
    p.OperandPattern = pattern;
    p.terms = terms;
    // Pattern 1 has decimals at terms 0 and 2, pattern 2 only at term 1, so only pattern 1 sets
    // Scale3 and Places3; in pattern 2 they stay 0.
    const ProblemTerm& firstDecimal = terms[pattern == 1 ? 0 : 1];
    p.Scale1 = firstDecimal.scale();
    p.Places1 = firstDecimal.places;
    if (pattern == 1) {
        p.Scale3 = terms[2].scale();
        p.Places3 = terms[2].places;
    }
    combineFactors(p);
    return p;
}

bool FitsDecimalBounds(const DecimalProblem& p) {
    // MixKind 0, which comes from an invalid kind or pattern, is refused; apart from that, only
    // the wheel bounds apply to decimal problems.
    return p.MixKind >= 1 && fits(p.Combined);
}

namespace {

ProblemTerm drawDecimal(RandomSource& random) {
    const RandomDecimalDraw d = RandomDecimal(random);
    return ProblemTerm::decimal(d.value, d.places);
}

ProblemTerm drawMixed(RandomSource& random) {
    // The whole part is drawn before the fraction, so each mixed number takes one `below(5)` draw
    // and then the draws of RandomFraction.
    const int whole = random.below(5);
    const RandomPair f = RandomFraction(random, 1);
    return ProblemTerm::mixed({whole, f.den, f.num});
}

} // namespace

DecimalProblem DrawDecimalProblem(int kind, int pattern, RandomSource& random) {
    if (kind < 1 || kind > 2 || pattern < 1 || pattern > 2)
        return {};
    DecimalProblem p;
    for (int draw = 0; draw < Draws; ++draw) {
        std::array<ProblemTerm, 3> terms{};
        // Terms are drawn left to right with their own draws, so every rejected try consumes a
        // whole new set of three terms from the stream.
        if (pattern == 1) {
            terms[0] = drawDecimal(random);
            terms[1] = drawMixed(random);
            terms[2] = drawDecimal(random);
        } else {
            terms[0] = drawMixed(random);
            terms[1] = drawDecimal(random);
            terms[2] = drawMixed(random);
        }
        p = SolveDecimalProblem(kind, pattern, terms);
        if (FitsDecimalBounds(p))
            break;
    }
    return p;
}

DecimalProblem MakeDecimalProblem(RandomSource& random) {
    random.reseed();
    // Kind and pattern are two separate draws from the reseeded stream, kind first; a draw of 5
    // gives 5 / 4 + 1 = 2, and a draw of 3 gives 1.
    const int kind = random.below(7) / 4 + 1;
    const int pattern = random.below(7) / 4 + 1;
    return DrawDecimalProblem(kind, pattern, random);
}
