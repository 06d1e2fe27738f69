// Products and quotients of fractions: the draws of the multiplying and
// dividing lessons and drills, the fixed problems that replace a search that
// finds nothing, and the cancelling of the product's factors.
#include "problems/FractionProducts.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

#include <utility>

namespace {

constexpr int Attempts = 1000;

// Conditions that a draw must meet besides fitting the wheels.
enum Require : unsigned {
    NothingCancels = 1, // no denominator shares a factor with another operand's numerator
    ProperProduct = 2,  // the product stays below 1
    CoprimeWholes = 4,  // each whole part is coprime with its own denominator
};

// How the operands of one shape are drawn.
struct DrawRule {
    int firstMode = 1;  // RandomFraction mode of a (shapes 1 and 2)
    int secondMode = 1; // of b (shape 2)
    int lowest = 0;     // range of the whole number (shape 1) or of the whole parts
    int highest = 0;
    unsigned require = 0;
};

// A whole number W is multiplied as W/1.
int denOf(const MixedAnswer& o) {
    return o.den == 0 ? 1 : o.den;
}
int improperOf(const MixedAnswer& o) {
    return o.den == 0 ? o.whole : o.whole * o.den + o.num;
}

// The denominator and numerator factor that each operand brings to the
// product, a divisor turned over; 1 for an operand that is not there.
struct Factors {
    std::array<int, 3> den{1, 1, 1};
    std::array<int, 3> num{1, 1, 1};

    long long denProduct() const { return 1LL * den[0] * den[1] * den[2]; }
    long long numProduct() const { return 1LL * num[0] * num[1] * num[2]; }
};

Factors factorsOf(const ProductProblem& p) {
    Factors f;
    for (int i = 0; i < p.operandCount(); ++i) {
        const bool divisor = p.op == ProductOp::Divide && i > 0;
        const int den = denOf(p.operands[i]);
        const int num = improperOf(p.operands[i]);
        f.den[i] = divisor ? num : den;
        f.num[i] = divisor ? den : num;
    }
    return f;
}

// Cancels each denominator factor with the numerator factors of the other
// operands, pair by pair, each pair with what the earlier ones left:
// (1, 2), (1, 3), (2, 1), (2, 3), (3, 1), (3, 2). With two operands this is
// cancelling crosswise. Returns whether any pair cancelled.
bool cancel(Factors& f, int count) {
    static constexpr std::pair<int, int> Pairs[] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}};
    bool cancelled = false;
    for (const auto& [d, n] : Pairs) {
        if (d >= count || n >= count)
            continue;
        const int g = Gcd3(f.den[d], f.num[n], 0);
        if (g > 1) {
            f.den[d] /= g;
            f.num[n] /= g;
            cancelled = true;
        }
    }
    return cancelled;
}

// Whether the problem can be worked and answered on the wheels: every
// improper numerator and both products of the factors below 100, the whole
// part of the result below 10, and what `rule` asks for besides.
bool acceptable(const ProductProblem& p, const DrawRule& rule) {
    for (int i = 0; i < p.operandCount(); ++i) {
        const MixedAnswer& o = p.operands[i];
        if (improperOf(o) >= 100)
            return false;
        if ((rule.require & CoprimeWholes) && Gcd3(o.whole, o.den, 0) != 1)
            return false;
    }
    Factors f = factorsOf(p);
    const long long den = f.denProduct();
    const long long num = f.numProduct();
    if (den >= 100 || num >= 100 || num / den >= 10)
        return false;
    if ((rule.require & ProperProduct) && num >= den)
        return false;
    return !(rule.require & NothingCancels) || !cancel(f, p.operandCount());
}

MixedAnswer fractionOf(RandomSource& random, int mode) {
    const RandomPair f = RandomFraction(random, mode);
    return {0, f.den, f.num};
}

// One attempt: every operand drawn anew, in the order the screens draw them.
void drawOperands(ProductProblem& p, const DrawRule& rule, RandomSource& random) {
    auto& o = p.operands;
    switch (p.shape) {
    case ProductProblem::WholeFactor:
        o[0] = fractionOf(random, rule.firstMode);
        o[1] = {random.between(rule.lowest, rule.highest), 0, 0};
        break;
    case ProductProblem::TwoFractions:
        o[0] = fractionOf(random, rule.firstMode);
        o[1] = fractionOf(random, rule.secondMode);
        break;
    default: {
        // Whole parts first, then the proper fractions.
        const int count = p.operandCount();
        for (int i = 0; i < count; ++i)
            o[i].whole = random.between(rule.lowest, rule.highest);
        for (int i = 0; i < count; ++i) {
            const MixedAnswer f = fractionOf(random, 1);
            o[i].den = f.den;
            o[i].num = f.num;
        }
        break;
    }
    }
}

// The problem each shape poses when 1000 attempts find nothing.
std::array<MixedAnswer, 3> fixedOperands(ProductOp op, int shape) {
    using Operands = std::array<MixedAnswer, 3>;
    static const Operands Products[] = {{{{0, 7, 2}, {3, 0, 0}, {}}},          // 2/7 x 3
                                        {{{0, 3, 2}, {0, 5, 4}, {}}},          // 2/3 x 4/5
                                        {{{1, 4, 3}, {1, 3, 1}, {}}},          // 1 3/4 x 1 1/3
                                        {{{0, 2, 1}, {0, 3, 2}, {0, 4, 3}}}};  // 1/2 x 2/3 x 3/4
    static const Operands Quotients[] = {{{{0, 5, 4}, {2, 0, 0}, {}}},         // 4/5 ÷ 2
                                         {{{0, 3, 2}, {0, 9, 4}, {}}},         // 2/3 ÷ 4/9
                                         {{{1, 2, 1}, {2, 4, 1}, {}}},         // 1 1/2 ÷ 2 1/4
                                         {{{0, 4, 3}, {0, 2, 1}, {0, 3, 1}}}}; // 3/4 ÷ 1/2 ÷ 1/3
    return (op == ProductOp::Multiply ? Products : Quotients)[shape - 1];
}

// Up to 1000 attempts; the first acceptable one stands, else the fixed problem.
ProductProblem drawProduct(ProductOp op, int shape, const DrawRule& rule, RandomSource& random) {
    ProductProblem p;
    p.op = op;
    p.shape = shape;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        drawOperands(p, rule, random);
        if (acceptable(p, rule))
            return p;
    }
    p.operands = fixedOperands(op, shape);
    return p;
}

// How the lessons draw each sub-topic. The multiplying lesson chooses
// between two draws by VariantDraw in sub-topics 1 and 2.
DrawRule lessonRule(ProductOp op, int shape, int variantDraw) {
    if (op == ProductOp::Multiply) {
        switch (shape) {
        case ProductProblem::WholeFactor:
            if (variantDraw <= 4)
                return {.lowest = 2, .highest = 6, .require = NothingCancels | ProperProduct};
            return {.firstMode = 2, .lowest = 2, .highest = 6, .require = NothingCancels};
        case ProductProblem::TwoFractions:
            if (variantDraw <= 3)
                return {.require = NothingCancels};
            return {.firstMode = 2, .secondMode = 2};
        case ProductProblem::TwoMixed:
            return {.lowest = 1, .highest = 5, .require = CoprimeWholes};
        default:
            return {.lowest = 0, .highest = 3};
        }
    }
    switch (shape) {
    case ProductProblem::WholeFactor:
        return {.firstMode = 2, .lowest = 2, .highest = 8};
    case ProductProblem::TwoFractions:
        return {.firstMode = 2, .secondMode = 2};
    case ProductProblem::TwoMixed:
        return {.lowest = 1, .highest = 5};
    default:
        return {.lowest = 0, .highest = 3};
    }
}

DrillProduct drillProduct(const ProductProblem& p) {
    return {p, SolveProduct(p), ProductText(p)};
}

// ProblemVariant 1, 2, 3 with chances 3, 3 and 2 in 8.
int drawProblemVariant(RandomSource& random) {
    return random.between(0, 7) / 3 + 1;
}

} // namespace

QString ProductProblem::sign() const {
    return op == ProductOp::Multiply ? QStringLiteral("x") : QStringLiteral("÷");
}

MixedAnswer ProductSolution::correct() const {
    if (ResultDen <= 0)
        return {};
    const int whole = ResultNum / ResultDen;
    const int rest = ResultNum % ResultDen;
    return rest == 0 ? MixedAnswer{whole, 0, 0} : MixedAnswer{whole, ResultDen, rest};
}

int ProductSolution::CorrectValue() const {
    if (ResultDen <= 0)
        return 0;
    if (!improper())
        return ResultDen * 100 + ResultNum;
    return ResultNum / ResultDen * 10000 + ResultDen * 100 + ResultNum % ResultDen;
}

QList<int> ProductSolution::studySteps() const {
    QList<int> steps{1};
    if (CancelState == 2)
        steps << 2;
    steps << 3;
    if (improper())
        steps << 4;
    return steps;
}

ProductSolution SolveProduct(const ProductProblem& p) {
    ProductSolution s;
    if (p.shape == 0)
        return s;
    const int count = p.operandCount();
    const Factors written = factorsOf(p);
    Factors f = written;
    s.CancelState = cancel(f, count) ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const bool wholeNumber = p.operands[i].den == 0;
        // A whole-number factor brings no denominator to write; the
        // reciprocal 1/W of a whole-number divisor is written with its 1
        // at first and without it once cancelled.
        if (!(wholeNumber && p.op == ProductOp::Multiply)) {
            s.WrittenDen << written.den[i];
            s.CancelledDen << f.den[i];
        }
        s.WrittenNum << written.num[i];
        if (!(wholeNumber && p.op == ProductOp::Divide))
            s.CancelledNum << f.num[i];
    }
    s.FactorDen1 = f.den[0];
    s.FactorDen2 = f.den[1];
    s.FactorNum1 = f.num[0];
    s.FactorNum2 = f.num[1];
    if (count == 3) {
        s.FactorDen3 = f.den[2];
        s.FactorNum3 = f.num[2];
    }
    s.ResultDen = static_cast<int>(f.denProduct());
    s.ResultNum = static_cast<int>(f.numProduct());
    return s;
}

QString FactorText(const QList<int>& factors) {
    QStringList texts;
    for (int factor : factors)
        texts << QString::number(factor);
    return texts.join(QStringLiteral(" x "));
}

QString ProductText(const ProductProblem& p) {
    QString text = FormatMixedNumber(p.operands[0]);
    for (int i = 1; i < p.operandCount(); ++i)
        text += QLatin1Char(' ') + p.sign() + QLatin1Char(' ') + FormatMixedNumber(p.operands[i]);
    return text;
}

std::optional<ProductProblem> MakeLessonProduct(ProductOp op, int menuChoice,
                                                RandomSource& random) {
    if (menuChoice < ProductProblem::WholeFactor || menuChoice > ProductProblem::ThreeTerms)
        return std::nullopt;
    random.reseed();
    const bool variants = op == ProductOp::Multiply && menuChoice <= ProductProblem::TwoFractions;
    const int variantDraw = variants ? random.below(9) : -1;
    ProductProblem p = drawProduct(op, menuChoice, lessonRule(op, menuChoice, variantDraw), random);
    p.VariantDraw = variantDraw;
    return p;
}

DrillProduct MakeProductProblem(RandomSource& random) {
    random.reseed();
    const int variant = drawProblemVariant(random);
    DrawRule rule;
    if (variant == ProductProblem::WholeFactor)
        rule = {.lowest = 2, .highest = 6}; // always fits at the first attempt
    else if (variant == ProductProblem::TwoFractions)
        rule = {.secondMode = 2};
    else
        rule = {.lowest = 0, .highest = 5};
    return drillProduct(drawProduct(ProductOp::Multiply, variant, rule, random));
}

DrillProduct MakeTripleProductProblem(RandomSource& random) {
    random.reseed();
    const DrawRule rule = lessonRule(ProductOp::Multiply, ProductProblem::ThreeTerms, -1);
    return drillProduct(drawProduct(ProductOp::Multiply, ProductProblem::ThreeTerms, rule, random));
}

DrillProduct MakeQuotientProblem(RandomSource& random) {
    random.reseed();
    const int variant = drawProblemVariant(random);
    DrawRule rule = lessonRule(ProductOp::Divide, variant, -1);
    if (variant == ProductProblem::TwoMixed)
        rule.lowest = 0; // whole parts 0 … 5: a plain fraction may be divided
    return drillProduct(drawProduct(ProductOp::Divide, variant, rule, random));
}

DrillProduct MakeTripleQuotientProblem(RandomSource& random) {
    random.reseed();
    const DrawRule rule = lessonRule(ProductOp::Divide, ProductProblem::ThreeTerms, -1);
    return drillProduct(drawProduct(ProductOp::Divide, ProductProblem::ThreeTerms, rule, random));
}
