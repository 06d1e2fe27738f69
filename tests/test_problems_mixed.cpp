// Problems of mixed operations and of whole numbers and decimals as
// fractions, for the lessons and the drill: documented problems forced
// through the generators, the fixed fallback, and long seeded runs checked
// against exact fractions computed here from the problem as shown.
#include "problems/MixedDrill.h"
#include "problems/MixedOperations.h"
#include "problems/ToFraction.h"
#include "support/Fakes.h"

#include <QTest>
#include <numeric>

using Draws = QList<int>;

namespace {

// An exact fraction, kept in lowest terms with a positive denominator.
struct Rational {
    // Every constructed value is reduced, so operator== can compare the fields.
    long long num = 0;
    long long den = 1;
    // std::gcd(0, 0) is 0, hence the guard. Zero becomes 0/1 and a negative denominator moves to
    // the numerator: 2/−4 becomes −1/2.
    Rational(long long n = 0, long long d = 1) : num(n), den(d) {
        const long long g = std::gcd(num, den);
        if (g != 0) {
            num /= g;
            den /= g;
        }
        if (den < 0) {
            num = -num;
            den = -den;
        }
    }
    // The operators build unreduced cross products; the constructor then reduces them.
    friend Rational operator+(Rational x, Rational y) {
        return {x.num * y.den + y.num * x.den, x.den * y.den};
    }
    friend Rational operator-(Rational x, Rational y) {
        return {x.num * y.den - y.num * x.den, x.den * y.den};
    }
    friend Rational operator*(Rational x, Rational y) { return {x.num * y.num, x.den * y.den}; }
    friend Rational operator/(Rational x, Rational y) { return {x.num * y.den, x.den * y.num}; }
    // Memberwise comparison is exact only because both sides are in lowest terms with a positive
    // denominator.
    bool operator==(const Rational&) const = default;
};

// With num 0 the denominator is ignored, since whole answers such as {3, 0, 0} carry a zero
// denominator.
Rational valueOf(const MixedAnswer& m) {
    return m.num == 0 ? Rational(m.whole) : Rational(m.whole) + Rational(m.num, m.den);
}

// A number as the problem texts write it: "2・1/2", "1/2", "12", "0.37".
Rational parseNumber(const QString& s) {
    // "0.37" becomes "037" over 100, which is 37/100. "2・1/2" splits on the middle dot into 2 plus
    // 1/2, which is 5/2. "12" is 12/1.
    const int dot = s.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        long long scale = 1;
        for (int i = dot + 1; i < s.size(); ++i)
            scale *= 10;
        return {QString(s).remove(dot, 1).toLongLong(), scale};
    }
    const QStringList mixed = s.split(QStringLiteral("・"));
    const QStringList fraction = mixed.last().split(QLatin1Char('/'));
    Rational r = fraction.size() == 2 ? Rational(fraction[0].toLongLong(), fraction[1].toLongLong())
                                      : Rational(fraction[0].toLongLong());
    if (mixed.size() == 2)
        r = r + Rational(mixed[0].toLongLong());
    return r;
}

// Evaluates a problem text in the order of operations: parentheses first,
// then × and ÷ from the left, then + and - from the left.
class Evaluator {
public:
    // Tokens are split on spaces, so operators and parentheses must stand apart: "( 2/3 + 1/2 )".
    explicit Evaluator(const QString& text)
        : tokens_(text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}
    Rational value() {
        const Rational r = sum();
        // The result counts as valid only when every token was consumed.
        ok_ = ok_ && next_ == tokens_.size();
        return r;
    }
    bool ok() const { return ok_; }

private:
    // Past the end, value() returns an empty string. That matches no operator, and parseNumber
    // reads it as 0.
    QString peek() const { return tokens_.value(next_); }
    QString take() { return tokens_.value(next_++); }
    Rational sum() {
        Rational r = product();
        while (peek() == QLatin1String("+") || peek() == QLatin1String("-"))
            r = take() == QLatin1String("+") ? r + product() : r - product();
        return r;
    }
    Rational product() {
        Rational r = operand();
        // Multiplication is written with the Latin letter x, as in the problem texts.
        while (peek() == QLatin1String("x") || peek() == QStringLiteral("÷"))
            r = take() == QLatin1String("x") ? r * operand() : r / operand();
        return r;
    }
    // A "(" opens a nested sum that must end with ")"; otherwise ok_ becomes false.
    Rational operand() {
        if (peek() != QLatin1String("("))
            return parseNumber(take());
        take();
        const Rational r = sum();
        ok_ = ok_ && take() == QLatin1String(")");
        return r;
    }
    QStringList tokens_;
    int next_ = 0;
    bool ok_ = true;
};

// Nothing when the text does not read as a problem.
std::optional<Rational> evaluate(const QString& text) {
    // Nothing comes back when a parenthesis is left unclosed or tokens remain.
    Evaluator e(text);
    const Rational r = e.value();
    return e.ok() ? std::optional(r) : std::nullopt;
}

// The raw draws that force a term: a whole part R(5) then RandomFraction's
// numerator 1 … 10 and denominator 2 … 14; a whole number 2 … 19; a decimal
// as RandomDecimal draws it (places 2 when its first draw is above 4).
Draws F(int whole, int den, int num) {
    // The draws come in the order whole, numerator − 1, denominator − 2: F(1, 4, 1) is {1, 0, 2},
    // forcing 1 1/4.
    return {whole, num - 1, den - 2};
}
// N(4) is {2}.
Draws N(int n) {
    return {n - 2};
}
// Dec(25, 2) is {5, 2, 4}, read as 0.25, and Dec(6, 1) is {0, 0, 5}, read as 0.6.
Draws Dec(int digits, int places) {
    return {places == 2 ? 5 : 0, digits / 10, digits % 10 - 1};
}

// One leftover draw proves the generator took exactly the row's draws. Any more would eat the
// marker, and fewer would leave extra draws.
constexpr int Marker = 0; // pushed after a row's draws; must be left over

// Each script ends with the marker, so the tests expect exactly one draw left.
void script(ScriptedRandom& random, const Draws& draws) {
    for (int d : draws)
        random.script.push_back(d);
    random.script.push_back(Marker);
}

// A mixed number as the tables of the worked examples write it: "2 1/2",
// "5/6", and a whole number alone.
QString written(const MixedAnswer& m) {
    // A space separates the whole part here, unlike the "・" of the problem texts. A zero whole
    // part shows the fraction alone.
    if (m.num == 0)
        return QString::number(m.whole);
    const QString f = QStringLiteral("%1/%2").arg(m.num).arg(m.den);
    return m.whole > 0 ? QString::number(m.whole) + QLatin1Char(' ') + f : f;
}

// The b factors form the numerator and the a factors the denominator: the first lesson row prints
// "[5 x 2 x 4] over [2 x 3 x 5]".
QString productsOver(int a1, int a2, int a3, int b1, int b2, int b3) {
    return QLatin1Char('[') + FactorProductText(b1, b2, b3) + QStringLiteral("] over [") +
           FactorProductText(a1, a2, a3) + QLatin1Char(']');
}

// This is either the single fraction of products or the two intermediates joined by their
// operator, as in "3/2 x 7/6".
QString stepOne(const MixedProblem& p) {
    if (p.oneFractionOfProducts())
        return productsOver(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
    return written(p.firstIntermediate()) + QLatin1Char(' ') + p.intermediateOperator() +
           QLatin1Char(' ') + written(p.secondIntermediate());
}

// Two fractions are shown for sum and difference kinds, otherwise the product form.
QString stepOne(const IntegerProblem& p) {
    if (p.twoFractions())
        return written({0, p.a2, p.a3}) + QLatin1Char(' ') + p.sign() + QLatin1Char(' ') +
               written({0, p.b2, p.b3});
    return productsOver(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
}

QString stepOne(const DecimalProblem& p) {
    return productsOver(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
}

// The answer columns' order: {1, 3, 1} is 1 1/3.
Draws answerParts(const MixedAnswer& m) {
    return {m.whole, m.den, m.num};
}

// Operands that fail every sub-topic's bounds: 4 1/13, 4 1/11, 4 1/7, 4 1/9.
const std::array<MixedAnswer, 4> Rejected{{{4, 13, 1}, {4, 11, 1}, {4, 7, 1}, {4, 9, 1}}};

// What a seeded run checks of one problem, whatever generated it.
struct Worked {
    // The default constructor lets seededRuns declare an empty Worked before picking a generator.
    Worked() = default;
    Worked(const ProblemRow& r, const MixedAnswer& a, int value)
        : row(r), answer(a), correctValue(value) {}

    ProblemRow row;
    MixedAnswer answer;
    int correctValue = 0;
    // This text must equal " " followed by the row's text.
    QString mnd; // the drill's text, empty for the lessons
    int drillKind = 0;
    QList<int> factors;           // the factors the child enters
    // Mixed lessons allow 99, the whole-number and decimal lessons 999.
    int factorLimit = 0;          // what the factor wheels can take
    QList<MixedAnswer> fractions; // intermediate fractions the child enters
    // For every generator it must equal the answer's value.
    Rational stepValue;           // the value of the worked intermediate form
};

// For the first mixed row this gives (5 · 2 · 4)/(2 · 3 · 5) = 40/30 = 4/3.
Rational productOf(int a1, int a2, int a3, int b1, int b2, int b3) {
    return Rational(1LL * b1 * b2 * b3, 1LL * a1 * a2 * a3);
}

// The result is dereferenced, so item must be 1 to 8. The intermediates are either multiplied
// (operator "x") or added.
Worked workedMixed(int item, RandomSource& random) {
    const MixedProblem p = *MakeMixedProblem(item, random);
    Worked w{p.row(), p.answer(), p.CorrectValue()};
    if (p.oneFractionOfProducts()) {
        w.factors = {p.a1, p.a2, p.a3, p.b1, p.b2, p.b3};
        w.factorLimit = 99;
        w.stepValue = productOf(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
    } else {
        w.fractions = {p.firstIntermediate(), p.secondIntermediate()};
        const Rational x = valueOf(p.firstIntermediate()), y = valueOf(p.secondIntermediate());
        w.stepValue = p.intermediateOperator() == QLatin1String("x") ? x * y : x + y;
    }
    return w;
}

// MixKind 1 adds the two fractions and any other kind subtracts them.
Worked workedInteger(int kind, RandomSource& random) {
    const IntegerProblem p = DrawIntegerProblem(kind, random);
    Worked w{p.row(), p.answer(), p.CorrectValue()};
    if (p.twoFractions()) {
        w.fractions = {{0, p.a2, p.a3}, {0, p.b2, p.b3}};
        const Rational x(p.a3, p.a2), y(p.b3, p.b2);
        w.stepValue = p.MixKind == 1 ? x + y : x - y;
    } else {
        w.factors = {p.a1, p.a2, p.a3, p.b1, p.b2, p.b3};
        w.stepValue = productOf(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
    }
    w.factorLimit = 999;
    return w;
}

// Every decimal problem is checked through its product form.
Worked workedDecimal(int kind, int pattern, RandomSource& random) {
    const DecimalProblem p = DrawDecimalProblem(kind, pattern, random);
    Worked w{p.row(), p.answer(), p.CorrectValue()};
    w.factors = {p.a1, p.a2, p.a3, p.b1, p.b2, p.b3};
    w.factorLimit = 999;
    w.stepValue = productOf(p.a1, p.a2, p.a3, p.b1, p.b2, p.b3);
    return w;
}

Worked workedDrill(int menu, RandomSource& random) {
    const MixedDrillProblem d = *MixedDrill::MakeProblem(menu, random);
    Worked w{d.row, d.expected, d.CorrectValue};
    w.mnd = d.MND;
    w.drillKind = d.ProblemKind;
    // The drill's step value equals the answer by construction, so that check always passes for
    // drill problems.
    w.stepValue = valueOf(d.expected); // the drill shows no worked form
    return w;
}

// The whole part must fit 0 … 9, and the numerator and denominator 0 … 99.
bool fitsWheels(const MixedAnswer& m) {
    return m.whole >= 0 && m.whole <= 9 && m.den >= 0 && m.den <= 99 && m.num >= 0 && m.num <= 99;
}

// A decimal term is its digits over its scale, a whole number its digits over 1.
Rational valueOf(const ProblemTerm& t) {
    return t.kind == ProblemTerm::Fraction
               ? valueOf(t.fraction)
               : Rational(t.digits, t.kind == ProblemTerm::Decimal ? t.scale() : 1);
}

// Any operator other than x, ÷ and + is taken as subtraction.
Rational apply(const Rational& x, const QString& op, const Rational& y) {
    if (op == QLatin1String("x"))
        return x * y;
    if (op == QStringLiteral("÷"))
        return x / y;
    return op == QLatin1String("+") ? x + y : x - y;
}

// The value of a row as shown, in the order of operations: the parentheses
// first, then × and ÷, then + and -, each from the left.
Rational evaluate(const ProblemRow& row) {
    QList<Rational> values;
    QStringList ops;
    for (const ProblemTerm& t : row.terms)
        values << valueOf(t);
    // One fewer operator than values drops the trailing "=".
    ops = row.operators.mid(0, values.size() - 1);
    // Merges value i with value i + 1 through operator i, so each list loses one entry.
    auto collapse = [&](int i) {
        values[i] = apply(values[i], ops[i], values[i + 1]);
        values.removeAt(i + 1);
        ops.removeAt(i);
    };
    // Only a pair of parentheses around the first two or the last two terms is handled.
    if (row.parentheses == RowParentheses::AroundFirstTwo)
        collapse(0);
    else if (row.parentheses == RowParentheses::AroundLastTwo)
        collapse(values.size() - 2);
    // For "2・1/2 + 2/3 x 1・1/4", x goes first: 2/3 × 5/4 = 5/6, then 5/2 + 5/6 = 10/3, which is 3
    // 1/3.
    for (int i = 0; i < ops.size();)
        if (ops[i] == QLatin1String("x") || ops[i] == QStringLiteral("÷"))
            collapse(i);
        else
            ++i;
    while (!ops.isEmpty())
        collapse(0);
    // An empty row gives 0.
    return values.value(0);
}

// What is wrong with a problem, or nothing: the answer is reduced, fits the
// wheels and is the value of the problem as shown, and so is the worked
// intermediate form; every factor and intermediate fraction fits its wheels.
QString faultOf(const Worked& w) {
    // The checks run in order and the first fault found is returned, so a later check may assume
    // the earlier ones passed.
    const MixedAnswer& a = w.answer;
    if (!fitsWheels(a))
        return QStringLiteral("the answer does not fit the wheels");
    // A whole answer must carry denominator 0. A fraction must be proper and coprime, so 2/4 or
    // 5/3 fail.
    if (a.num == 0 ? a.den != 0 : a.num >= a.den || std::gcd(a.num, a.den) != 1)
        return QStringLiteral("the answer is not reduced");
    // A whole answer must read whole × 10000 + 100: 3 gives 30100.
    if (w.correctValue != (a.num == 0 ? a.whole * 10000 + 100 : a.value()))
        return QStringLiteral("CorrectValue %1").arg(w.correctValue);
    const Rational value = valueOf(a);
    if (value.num <= 0)
        return QStringLiteral("the answer is not positive");
    // One operator per term, the last being "=".
    if (w.row.operators.size() != qsizetype(w.row.terms.size()) ||
        w.row.operators.last() != QStringLiteral("="))
        return QStringLiteral("operators ") + w.row.operators.join(QLatin1Char(' '));
    if (evaluate(w.row) != value)
        return QStringLiteral("the problem's value is not the answer");
    if (w.stepValue != value)
        return QStringLiteral("the worked form's value is not the answer");
    // Each decimal's text must read back to the value it stands for.
    for (const ProblemTerm& t : w.row.terms)
        if (t.kind == ProblemTerm::Decimal && parseNumber(t.text()) != valueOf(t))
            return QStringLiteral("a decimal reads ") + t.text();
    for (int f : w.factors)
        if (f < 1 || f > w.factorLimit)
            return QStringLiteral("factor %1").arg(f);
    for (const MixedAnswer& f : w.fractions)
        if (!fitsWheels(f) || f.den < 1)
            return QStringLiteral("an intermediate fraction does not fit: ") + written(f);
    // The drill's text is checked both against the row and by evaluating it.
    if (!w.mnd.isEmpty() && (w.mnd != QLatin1Char(' ') + w.row.text() || evaluate(w.mnd) != value))
        return QStringLiteral("the results table reads ") + w.mnd;
    return {};
}

} // namespace

// Each _data slot fills the table that its namesake slot runs row by row.
class ProblemsMixedTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mixedLesson_data();
    void mixedLesson();
    void toFractionLesson_data();
    void toFractionLesson();
    void drill_data();
    void drill();
    void fallbackWhenEveryAttemptIsRejected_data();
    void fallbackWhenEveryAttemptIsRejected();
    void noProblemOutsideTheMenus();
    void seededRuns_data();
    void seededRuns();
};

void ProblemsMixedTest::mixedLesson_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step1");
    QTest::addColumn<Draws>("answer");
    QTest::addColumn<int>("correctValue");
    const Draws d = F(0, 3, 1); // the unused fourth operand
    // 5/2 × 2/3 ÷ 5/4 = 40/30 = 4/3, which is 1 1/3 and stored as 10301.
    QTest::newRow("2 1/2 x 2/3 ÷ 1 1/4")
        << 1 << F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << "2・1/2 x 2/3 ÷ 1・1/4"
        << "[5 x 2 x 4] over [2 x 3 x 5]" << Draws{1, 3, 1} << 10301;
    // 5/2 × 3/2 × 4/5 = 60/20 = 3, which is 30100.
    QTest::newRow("2 1/2 ÷ 2/3 ÷ 1 1/4")
        << 3 << F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << "2・1/2 ÷ 2/3 ÷ 1・1/4"
        << "[5 x 3 x 4] over [2 x 2 x 5]" << Draws{3, 0, 0} << 30100;
    // 3/2 × 7/6 = 21/12 = 7/4 = 1 3/4.
    QTest::newRow("1 1/2 x (2/3 + 1/2)")
        << 4 << F(1, 2, 1) + F(0, 3, 2) + F(0, 2, 1) + d << "1・1/2 x ( 2/3 + 1/2 )"
        << "3/2 x 7/6" << Draws{1, 4, 3} << 10403;
    // 5/6 × 4/5 = 2/3, which is {0, 3, 2} and 302.
    QTest::newRow("(1/2 + 1/3) ÷ 1 1/4")
        << 5 << F(0, 2, 1) + F(0, 3, 1) + F(1, 4, 1) + d << "( 1/2 + 1/3 ) ÷ 1・1/4"
        << "5/6 x 4/5" << Draws{0, 3, 2} << 302;
    QTest::newRow("2 1/2 + 2/3 x 1 1/4")
        << 6 << F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << "2・1/2 + 2/3 x 1・1/4"
        << "2 1/2 + 5/6" << Draws{3, 3, 1} << 30301;
    // 2/3 ÷ 5/4 = 8/15, and 5/2 + 8/15 = 91/30 = 3 1/30.
    QTest::newRow("2 1/2 + 2/3 ÷ 1 1/4")
        << 7 << F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << "2・1/2 + 2/3 ÷ 1・1/4"
        << "2 1/2 + 8/15" << Draws{3, 30, 1} << 33001;
    // 5/3 + 5/4 × 3 = 5/3 + 15/4 = 65/12 = 5 5/12.
    QTest::newRow("2 1/2 x 2/3 + 1 1/4 ÷ 1/3")
        << 8 << F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + F(0, 3, 1) << "2・1/2 x 2/3 + 1・1/4 ÷ 1/3"
        << "1 2/3 + 3 3/4" << Draws{5, 12, 5} << 51205;
    // Both products whole: the sum of two whole numbers.
    QTest::newRow("1 1/2 x 2/3 + 1/3 ÷ 1/3")
        << 8 << F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1) << "1・1/2 x 2/3 + 1/3 ÷ 1/3"
        << "1 + 1" << Draws{2, 0, 0} << 20100;
}

void ProblemsMixedTest::mixedLesson() {
    QFETCH(int, item);
    QFETCH(Draws, draws);
    QFETCH(QString, text);
    QFETCH(QString, step1);
    QFETCH(Draws, answer);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    script(random, draws);
    const std::optional<MixedProblem> p = MakeMixedProblem(item, random);
    QVERIFY(p);
    QCOMPARE(random.reseeds, 1);
    // The single leftover draw is the marker.
    QCOMPARE(random.script.size(), size_t{1}); // four operands drawn, the first accepted
    QCOMPARE(p->row().text(), text);
    QCOMPARE(stepOne(*p), step1);
    QCOMPARE(answerParts(p->answer()), answer);
    QCOMPARE(p->CorrectValue(), correctValue);
}

void ProblemsMixedTest::toFractionLesson_data() {
    QTest::addColumn<bool>("decimals");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("step1");
    QTest::addColumn<Draws>("answer");
    QTest::addColumn<int>("correctValue");
    // MixKind: R(9) div 2 + 1 for whole numbers, R(7) div 4 + 1 (then the
    // pattern the same way) for decimals.
    QTest::newRow("4 x 6 ÷ 3") << false << Draws{4} + N(4) + N(6) + N(3) << "4 x 6 ÷ 3"
                               << "[4 x 6 x 1] over [1 x 1 x 3]" << Draws{8, 0, 0} << 80100;
    // Draw 0 gives kind 1, the sum: 9/12 + 10/12 = 19/12 = 1 7/12.
    QTest::newRow("3 ÷ 4 + 5 ÷ 6")
        << false << Draws{0} + N(3) + N(4) + N(5) + N(6) << "3 ÷ 4 + 5 ÷ 6"
        << "3/4 + 5/6" << Draws{1, 12, 7} << 11207;
    // Draw 2 gives kind 2, the difference: 21/12 − 8/12 = 13/12 = 1 1/12.
    QTest::newRow("7 ÷ 4 - 2 ÷ 3")
        << false << Draws{2} + N(7) + N(4) + N(2) + N(3) << "7 ÷ 4 - 2 ÷ 3"
        << "7/4 - 2/3" << Draws{1, 12, 1} << 11201;
    // Draws 0, 0 give kind 1 and pattern 1. 6 × 3 × 10 over 10 × 2 × 8 is 180/160 = 1 1/8.
    QTest::newRow("0.6 x 1 1/2 ÷ 0.8")
        << true << Draws{0, 0} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1) << "0.6 x 1・1/2 ÷ 0.8"
        << "[6 x 3 x 10] over [10 x 2 x 8]" << Draws{1, 8, 1} << 10801;
    // Draws 4, 4 give kind 2 and pattern 2. 600 over 150 is 4.
    QTest::newRow("1 1/2 ÷ 0.25 x 2/3")
        << true << Draws{4, 4} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2) << "1・1/2 ÷ 0.25 x 2/3"
        << "[3 x 100 x 2] over [2 x 25 x 3]" << Draws{4, 0, 0} << 40100;
    // The same digits read with one place and with two.
    QTest::newRow("3.7 x 1/2 ÷ 0.37")
        << true << Draws{0, 0} + Dec(37, 1) + F(0, 2, 1) + Dec(37, 2) << "3.7 x 1/2 ÷ 0.37"
        << "[37 x 1 x 100] over [10 x 2 x 37]" << Draws{5, 0, 0} << 50100;
}

void ProblemsMixedTest::toFractionLesson() {
    QFETCH(bool, decimals);
    QFETCH(Draws, draws);
    QFETCH(QString, text);
    QFETCH(QString, step1);
    QFETCH(Draws, answer);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    script(random, draws);
    QString shown, worked;
    MixedAnswer result;
    int value = 0;
    if (decimals) {
        const DecimalProblem p = MakeDecimalProblem(random);
        shown = p.row().text();
        worked = stepOne(p);
        result = p.answer();
        value = p.CorrectValue();
    } else {
        const IntegerProblem p = MakeIntegerProblem(random);
        shown = p.row().text();
        worked = stepOne(p);
        result = p.answer();
        value = p.CorrectValue();
    }
    QCOMPARE(random.reseeds, 1);
    // One draw is left here as well: the marker.
    QCOMPARE(random.script.size(), size_t{1});
    QCOMPARE(shown, text);
    QCOMPARE(worked, step1);
    QCOMPARE(answerParts(result), answer);
    QCOMPARE(value, correctValue);
}

void ProblemsMixedTest::drill_data() {
    QTest::addColumn<int>("menu");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("mnd");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Draws>("expected");
    QTest::addColumn<int>("correctValue");
    // The kind first: (random 0 … 7) div 3 + 1 on menu 1, (random 0 … 8) div
    // 2 + 1 on menus 2 and 3, (random 0 … 6) div 4 + 1 and the decimal side
    // on menu 4. Menu 1 draws three operands, menu 2 four.
    const Draws d = F(0, 3, 1);
    // On menu 1, draw 0 gives kind 1. 1/2 × 2/3 × 3 = 1.
    QTest::newRow("1/2 x 2/3 ÷ 1/3") << 1 << Draws{0} + F(0, 2, 1) + F(0, 3, 2) + F(0, 3, 1)
                                     << " 1/2 x 2/3 ÷ 1/3" << 1 << Draws{1, 0, 0} << 10100;
    // Draw 3 gives kind 2. 5/2 × 3/2 × 5/4 = 75/16 = 4 11/16.
    QTest::newRow("2 1/2 ÷ 2/3 x 1 1/4")
        << 1 << Draws{3} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) << " 2・1/2 ÷ 2/3 x 1・1/4" << 2
        << Draws{4, 16, 11} << 41611;
    // Draw 7 gives kind 3.
    QTest::newRow("2 1/2 ÷ 2/3 ÷ 1 1/4")
        << 1 << Draws{7} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) << " 2・1/2 ÷ 2/3 ÷ 1・1/4" << 3
        << Draws{3, 0, 0} << 30100;
    // On menu 2, draw 1 gives kind 1. (2/3 + 5/4) × 5/2 = 23/12 × 5/2 = 115/24 = 4 19/24.
    QTest::newRow("2 1/2 x (2/3 + 1 1/4)")
        << 2 << Draws{1} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << " 2・1/2 x ( 2/3 + 1・1/4 )"
        << 1 << Draws{4, 24, 19} << 42419;
    // Draw 2 gives kind 2. 19/6 ÷ 5/4 = 76/30 = 2 8/15.
    QTest::newRow("(2 1/2 + 2/3) ÷ 1 1/4")
        << 2 << Draws{2} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << " ( 2・1/2 + 2/3 ) ÷ 1・1/4"
        << 2 << Draws{2, 15, 8} << 21508;
    QTest::newRow("2 1/2 + 2/3 ÷ 1 1/4")
        << 2 << Draws{6} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + d << " 2・1/2 + 2/3 ÷ 1・1/4" << 4
        << Draws{3, 30, 1} << 33001;
    QTest::newRow("2 1/2 x 2/3 + 1 1/4 ÷ 1/3")
        << 2 << Draws{8} + F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + F(0, 3, 1)
        << " 2・1/2 x 2/3 + 1・1/4 ÷ 1/3" << 5 << Draws{5, 12, 5} << 51205;
    QTest::newRow("1 1/2 x 2/3 + 1/3 ÷ 1/3")
        << 2 << Draws{8} + F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1)
        << " 1・1/2 x 2/3 + 1/3 ÷ 1/3" << 5 << Draws{2, 0, 0} << 20100;
    QTest::newRow("3 ÷ 4 + 5 ÷ 6") << 3 << Draws{1} + N(3) + N(4) + N(5) + N(6) << " 3 ÷ 4 + 5 ÷ 6"
                                   << 1 << Draws{1, 12, 7} << 11207;
    QTest::newRow("12 ÷ 3 ÷ 2") << 3 << Draws{8} + N(12) + N(3) + N(2) << " 12 ÷ 3 ÷ 2" << 5
                                << Draws{2, 0, 0} << 20100;
    // On menu 4, draws 3, 3 give kind 1. Draws 6, 5 in the next row give kind 2.
    QTest::newRow("0.6 x 1 1/2 ÷ 0.8") << 4 << Draws{3, 3} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1)
                                       << " 0.6 x 1・1/2 ÷ 0.8" << 1 << Draws{1, 8, 1} << 10801;
    QTest::newRow("1 1/2 ÷ 0.25 x 2/3") << 4 << Draws{6, 5} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2)
                                        << " 1・1/2 ÷ 0.25 x 2/3" << 2 << Draws{4, 0, 0} << 40100;
}

void ProblemsMixedTest::drill() {
    QFETCH(int, menu);
    QFETCH(Draws, draws);
    QFETCH(QString, mnd);
    QFETCH(int, kind);
    QFETCH(Draws, expected);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    script(random, draws);
    const std::optional<MixedDrillProblem> p = MixedDrill::MakeProblem(menu, random);
    QVERIFY(p);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.script.size(), size_t{1});
    QCOMPARE(p->MenuChoice, menu);
    QCOMPARE(p->ProblemKind, kind);
    QCOMPARE(p->MND, mnd);
    QCOMPARE(answerParts(p->expected), expected);
    QCOMPARE(p->CorrectValue, correctValue);
    // The expected answer must be accepted when it is entered exactly.
    QVERIFY(IsRightAnswer(p->expected, p->expected));
}

void ProblemsMixedTest::fallbackWhenEveryAttemptIsRejected_data() {
    QTest::addColumn<int>("menu"); // 0: the lesson
    QTest::addColumn<int>("kind"); // the lesson's item, or the drill's kind
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("correctValue");
    // These are the fixed operands of the fallback problem, with 1/3 as the fourth operand where
    // one is needed.
    const QString a = QStringLiteral("2・1/2"), b = QStringLiteral("2/3"),
                  c = QStringLiteral("1・1/4");
    const QStringList mulDiv = {a + " x " + b + " ÷ " + c, a + " ÷ " + b + " x " + c,
                                a + " ÷ " + b + " ÷ " + c};
    const QStringList fourOp = {a + " x ( " + b + " + " + c + " )",
                                "( " + a + " + " + b + " ) ÷ " + c, a + " + " + b + " x " + c,
                                a + " + " + b + " ÷ " + c, a + " x " + b + " + " + c + " ÷ 1/3"};
    const int mulDivValues[] = {10301, 41611, 30100};
    const int fourOpValues[] = {42419, 21508, 30301, 33001, 51205};
    // Lesson items 1 to 3 share their fallback with drill menu 1, kinds 1 to 3.
    for (int k = 1; k <= 3; ++k) {
        QTest::addRow("lesson item %d", k) << 0 << k << mulDiv[k - 1] << mulDivValues[k - 1];
        QTest::addRow("drill menu 1 kind %d", k) << 1 << k << mulDiv[k - 1] << mulDivValues[k - 1];
    }
    // Lesson items 4 to 8 share theirs with drill menu 2, kinds 1 to 5.
    for (int k = 1; k <= 5; ++k) {
        QTest::addRow("lesson item %d", k + 3)
            << 0 << k + 3 << fourOp[k - 1] << fourOpValues[k - 1];
        QTest::addRow("drill menu 2 kind %d", k) << 2 << k << fourOp[k - 1] << fourOpValues[k - 1];
    }
}

void ProblemsMixedTest::fallbackWhenEveryAttemptIsRejected() {
    QFETCH(int, menu);
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, correctValue);
    // Drill menu 2 kind k is lesson item k + 3, and menu 1 uses the kind as the item.
    const int item = menu == 2 ? kind + 3 : kind;
    // This first confirms that the rejected operands really fail this item's bounds.
    QVERIFY(!FitsMixedBounds(SolveMixedProblem(item, Rejected)));
    const int drawn = menu == 1 ? 3 : 4;
    Draws draws;
    // These kind draws give back the wanted kind: (kind − 1) × 3 div 3 + 1 on menu 1, and (kind −
    // 1) × 2 div 2 + 1 on menu 2. The lesson draws no kind.
    if (menu == 1)
        draws << (kind - 1) * 3;
    else if (menu == 2)
        draws << (kind - 1) * 2;
    // Each attempt draws three operands on menu 1 and four otherwise, 10000 times over.
    for (int attempt = 0; attempt < 10000; ++attempt)
        for (int i = 0; i < drawn; ++i)
            draws += F(Rejected[i].whole, Rejected[i].den, Rejected[i].num);
    ScriptedRandom random;
    script(random, draws);
    if (menu == 0) {
        const MixedProblem p = *MakeMixedProblem(item, random);
        QCOMPARE(p.row().text(), text);
        QCOMPARE(p.CorrectValue(), correctValue);
    } else {
        const MixedDrillProblem p = *MixedDrill::MakeProblem(menu, random);
        QCOMPARE(p.ProblemKind, kind);
        QCOMPARE(p.MND, QLatin1Char(' ') + text);
        QCOMPARE(p.CorrectValue, correctValue);
    }
    QCOMPARE(random.script.size(), size_t{1}); // exactly 10000 attempts
    // No scripted draw was out of range for its call.
    QVERIFY(random.outOfRange.isEmpty());
}

void ProblemsMixedTest::noProblemOutsideTheMenus() {
    ScriptedRandom random;
    // Item 0 and item 9 lie just outside the lesson's items 1 to 8.
    for (int item : {0, 9})
        QVERIFY(!MakeMixedProblem(item, random));
    // Menu 0 and menu 5 lie just outside the drill's menus 1 to 4.
    for (int menu : {0, 5})
        QVERIFY(!MixedDrill::MakeProblem(menu, random));
}

void ProblemsMixedTest::seededRuns_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("pattern");
    // That makes 8 mixed rows, 5 whole-number rows, 4 decimal rows and 4 drill rows.
    for (int item = 1; item <= 8; ++item)
        QTest::addRow("mixed item %d", item) << "mixed" << item << 0;
    for (int kind = 1; kind <= 5; ++kind)
        QTest::addRow("whole numbers kind %d", kind) << "integer" << kind << 0;
    for (int kind = 1; kind <= 2; ++kind)
        for (int pattern = 1; pattern <= 2; ++pattern)
            QTest::addRow("decimals kind %d pattern %d", kind, pattern)
                << "decimal" << kind << pattern;
    for (int menu = 1; menu <= 4; ++menu)
        QTest::addRow("drill menu %d", menu) << "drill" << menu << 0;
}

void ProblemsMixedTest::seededRuns() {
    QFETCH(QString, source);
    QFETCH(int, kind);
    QFETCH(int, pattern);
    ScriptedRandom random;     // no script: a fixed-seed source
    QMap<int, int> drillKinds; // how often each kind came
    // 20000 problems per row. The run stops at the first fault and prints the problem's text.
    for (int n = 0; n < 20000; ++n) {
        Worked w;
        if (source == QLatin1String("mixed"))
            w = workedMixed(kind, random);
        else if (source == QLatin1String("integer"))
            w = workedInteger(kind, random);
        else if (source == QLatin1String("decimal"))
            w = workedDecimal(kind, pattern, random);
        else
            w = workedDrill(kind, random);
        const QString fault = faultOf(w);
        if (!fault.isEmpty())
            QFAIL(qPrintable(w.row.text() + QStringLiteral(": ") + fault));
        // Outside the drill every count lands on kind 0, and it is never checked.
        ++drillKinds[w.drillKind];
    }
    if (source != QLatin1String("drill"))
        return;
    // The chance of each kind, in eighths, ninths or sevenths.
    const QList<double> chanceOfKind[] = {{},
                                          {3 / 8.0, 3 / 8.0, 2 / 8.0},
                                          {2 / 9.0, 2 / 9.0, 2 / 9.0, 2 / 9.0, 1 / 9.0},
                                          {2 / 9.0, 2 / 9.0, 2 / 9.0, 2 / 9.0, 1 / 9.0},
                                          {4 / 7.0, 3 / 7.0}};
    const QList<double>& chance = chanceOfKind[kind];
    // Every expected kind appears, and no other.
    QCOMPARE(drillKinds.size(), chance.size());
    // Each observed share must lie within 0.02 of its chance.
    for (int k = 1; k <= chance.size(); ++k)
        QVERIFY2(qAbs(drillKinds.value(k) / 20000.0 - chance[k - 1]) < 0.02,
                 qPrintable(QStringLiteral("kind %1: %2 times").arg(k).arg(drillKinds.value(k))));
}

QTEST_GUILESS_MAIN(ProblemsMixedTest)
#include "test_problems_mixed.moc"
