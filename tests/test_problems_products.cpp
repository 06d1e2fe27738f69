// Products and quotients of fractions without widgets: forced problems of the
// lessons and drills with their worked solutions, the fixed problems posed
// when nothing fits, and many seeded problems checked against exact values.
#include "core/Arithmetic.h"
#include "problems/FractionProducts.h"
#include "support/Fakes.h"

#include <QTest>
#include <functional>
#include <numeric>

using Operands = QList<int>; // whole, denominator, numerator of each operand
using Numbers = QList<int>;

namespace {

// Tests the fraction multiplication and division generators by feeding them a scripted random
// source and checking the problems, worked solutions, texts and answer values they return.
// pushVariant and pushAttempt queue the draws of one generator call in the order the generator
// takes them. generate sends the call to the lesson or drill maker, and operandsOf flattens the
// result back into the whole, denominator, numerator triples the rows use, so a row's operands
// must come back unchanged. The forced tests check afterwards that the queued script was used up,
// and the seeded test checks every problem against an exact value it computes from the operands
// itself.
enum Generator { MulLesson, DivLesson, MulDrill, MulDrill3, DivDrill, DivDrill3 };

// The four drills are the last enumerators, so any value from MulDrill on counts as a drill.
bool isDrill(int generator) {
    return generator >= MulDrill;
}

// The three multiplying generators multiply; the division lesson and both division drills divide.
ProductOp opOf(int generator) {
    return generator == MulLesson || generator == MulDrill || generator == MulDrill3
               ? ProductOp::Multiply
               : ProductOp::Divide;
}

// The lowest whole part a mixed number of `shape` is drawn with.
int lowestWhole(int generator, int shape) {
    // Only a lesson's TwoMixed shape starts its whole parts at 1. Drills and three-term problems
    // start at 0, which is how the drill row 1・1/2 ÷ 3/4 gets a second whole part of 0.
    return shape == ProductProblem::TwoMixed && !isDrill(generator) ? 1 : 0;
}

// Queues the draws of one attempt as the generators make them: for a whole
// number, the fraction (numerator 1 … 10, denominator 2 … 14) and then the
// number 2 … ; for mixed numbers, the whole parts and then the fractions.
void pushAttempt(ScriptedRandom& random, int generator, int shape, const Operands& o) {
    // Operand i keeps its numerator at 3i+2 and its denominator at 3i+1, and the numerator is
    // queued first. The first argument of pushBetween is the draw's lowest value, as in the ranges
    // above.
    const auto fraction = [&](int i) {
        random.pushBetween(1, o[3 * i + 2]);
        random.pushBetween(2, o[3 * i + 1]);
    };
    if (shape == ProductProblem::WholeFactor) {
        fraction(0);
        // For WholeFactor the second operand's whole part, o[3], is the whole number, drawn from 2
        // up; its den and num stay 0.
        random.pushBetween(2, o[3]);
    } else if (shape == ProductProblem::TwoFractions) {
        fraction(0);
        fraction(1);
    } else {
        // For {2, 3, 1, 1, 4, 1} the wholes 2 and 1 are queued first, then 1, 3 for 1/3 and 1, 4
        // for 1/4.
        const int count = static_cast<int>(o.size() / 3);
        for (int i = 0; i < count; ++i)
            random.pushBetween(lowestWhole(generator, shape), o[3 * i]);
        for (int i = 0; i < count; ++i)
            fraction(i);
    }
}

// Queues the first draw after the reseed: the raw R(9) of the multiplying
// lesson, or the drill's draw 0 … 7 of its ProblemVariant; -1 for none.
void pushVariant(ScriptedRandom& random, int variantDraw) {
    // -1 stands for the division lesson, the mixed and three-term lessons and the three-term
    // drills, none of which takes a forced draw here.
    if (variantDraw >= 0)
        random.push({variantDraw});
}

// Drill makers choose their own shape from the variant draw, so shape only reaches the lesson
// maker. A lesson that poses nothing yields a default DrillProduct.
DrillProduct generate(int generator, int shape, RandomSource& random) {
    switch (generator) {
    case MulDrill:
        return MakeProductProblem(random);
    case MulDrill3:
        return MakeTripleProductProblem(random);
    case DivDrill:
        return MakeQuotientProblem(random);
    case DivDrill3:
        return MakeTripleQuotientProblem(random);
    default: {
        const std::optional<ProductProblem> p = MakeLessonProduct(opOf(generator), shape, random);
        if (!p)
            return {};
        // Packing the lesson problem with its solution and text lets lessons and drills be checked
        // through the same type.
        return {*p, SolveProduct(*p), ProductText(*p)};
    }
    }
}

// A whole-number second operand comes out as {n, 0, 0}, just as the rows write it.
Operands operandsOf(const ProductProblem& p) {
    Operands o;
    for (int i = 0; i < p.operandCount(); ++i)
        o << p.operands[i].whole << p.operands[i].den << p.operands[i].num;
    return o;
}

} // namespace

// Each _data slot fills a table, and QtTest runs the slot of the same name once for each row.
class ProductProblemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lessonProblems_data();
    void lessonProblems();
    void drillProblems_data();
    void drillProblems();
    void fixedProblemWhenNothingFits_data();
    void fixedProblemWhenNothingFits();
    void manySeededProblems_data();
    void manySeededProblems();
};

// Rows give the factors written before and after cancelling, the study steps shown, the answer as
// whole, den, num and CorrectValue as whole·10000 + den·100 + num, so 6 2/3 gives 60302. A whole
// answer 6 gives 60100, that is, 6 over 01 with numerator 00.
void ProductProblemsTest::lessonProblems_data() {
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("variantDraw");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<Numbers>("writtenDen");
    QTest::addColumn<Numbers>("writtenNum");
    QTest::addColumn<Numbers>("cancelledDen");
    QTest::addColumn<Numbers>("cancelledNum");
    QTest::addColumn<Numbers>("steps");
    QTest::addColumn<MixedAnswer>("answer");
    QTest::addColumn<int>("correctValue");
    // No common factor means no step 2, and a proper result means no step 4, so the steps are 1
    // and 3.
    QTest::newRow("2/7 x 3") << int(MulLesson) << 1 << 0 << Operands{0, 7, 2, 3, 0, 0} << Numbers{7}
                             << Numbers{2, 3} << Numbers{7} << Numbers{2, 3} << Numbers{1, 3}
                             << MixedAnswer{0, 7, 6} << 706;
    // 20/3 is improper, so step 4 turns it into 6 2/3.
    QTest::newRow("5/3 x 4") << int(MulLesson) << 1 << 5 << Operands{0, 3, 5, 4, 0, 0} << Numbers{3}
                             << Numbers{5, 4} << Numbers{3} << Numbers{5, 4} << Numbers{1, 3, 4}
                             << MixedAnswer{6, 3, 2} << 60302;
    // 2 cancels with 4 and 3 with 3, giving den {1, 2} and num {1, 1}, so the answer is 1/2.
    QTest::newRow("2/3 x 3/4") << int(MulLesson) << 2 << 4 << Operands{0, 3, 2, 0, 4, 3}
                               << Numbers{3, 4} << Numbers{2, 3} << Numbers{1, 2} << Numbers{1, 1}
                               << Numbers{1, 2, 3} << MixedAnswer{0, 2, 1} << 201;
    // Mixed numbers are written as improper fractions 7/3 and 5/4, and 35/12 is 2 11/12.
    QTest::newRow("2 1/3 x 1 1/4")
        << int(MulLesson) << 3 << -1 << Operands{2, 3, 1, 1, 4, 1} << Numbers{3, 4} << Numbers{7, 5}
        << Numbers{3, 4} << Numbers{7, 5} << Numbers{1, 3, 4} << MixedAnswer{2, 12, 11} << 21211;
    QTest::newRow("1 3/4 x 1 1/3")
        << int(MulLesson) << 3 << -1 << Operands{1, 4, 3, 1, 3, 1} << Numbers{4, 3} << Numbers{7, 4}
        << Numbers{1, 3} << Numbers{7, 1} << Numbers{1, 2, 3, 4} << MixedAnswer{2, 3, 1} << 20301;
    QTest::newRow("1/2 x 2/3 x 3/4")
        << int(MulLesson) << 4 << -1 << Operands{0, 2, 1, 0, 3, 2, 0, 4, 3} << Numbers{2, 3, 4}
        << Numbers{1, 2, 3} << Numbers{1, 1, 4} << Numbers{1, 1, 1} << Numbers{1, 2, 3}
        << MixedAnswer{0, 4, 1} << 401;
    // A whole result: 6 over 1 at step 3, 6 alone at step 4 and as the answer.
    QTest::newRow("9/2 x 4/3") << int(MulLesson) << 2 << 8 << Operands{0, 2, 9, 0, 3, 4}
                               << Numbers{2, 3} << Numbers{9, 4} << Numbers{1, 1} << Numbers{3, 2}
                               << Numbers{1, 2, 3, 4} << MixedAnswer{6, 0, 0} << 60100;
    // The divisor's 1 is written in the product and left out once cancelled.
    QTest::newRow("4/5 ÷ 2") << int(DivLesson) << 1 << -1 << Operands{0, 5, 4, 2, 0, 0}
                             << Numbers{5, 2} << Numbers{4, 1} << Numbers{5, 1} << Numbers{2}
                             << Numbers{1, 2, 3} << MixedAnswer{0, 5, 2} << 502;
    // Nothing cancels, yet the divisor's 1 is still dropped from the cancelled numerators; 3/20
    // gives 2003.
    QTest::newRow("3/4 ÷ 5") << int(DivLesson) << 1 << -1 << Operands{0, 4, 3, 5, 0, 0}
                             << Numbers{4, 5} << Numbers{3, 1} << Numbers{4, 5} << Numbers{3}
                             << Numbers{1, 3} << MixedAnswer{0, 20, 3} << 2003;
    QTest::newRow("9/2 ÷ 2") << int(DivLesson) << 1 << -1 << Operands{0, 2, 9, 2, 0, 0}
                             << Numbers{2, 2} << Numbers{9, 1} << Numbers{2, 2} << Numbers{9}
                             << Numbers{1, 3, 4} << MixedAnswer{2, 4, 1} << 20401;
    // Turned over, this is 2/3 × 9/4. 2 with 4 and 3 with 9 leave 3/2, which is 1 1/2.
    QTest::newRow("2/3 ÷ 4/9") << int(DivLesson) << 2 << -1 << Operands{0, 3, 2, 0, 9, 4}
                               << Numbers{3, 4} << Numbers{2, 9} << Numbers{1, 2} << Numbers{1, 3}
                               << Numbers{1, 2, 3, 4} << MixedAnswer{1, 2, 1} << 10201;
    QTest::newRow("1 1/2 ÷ 2 1/4")
        << int(DivLesson) << 3 << -1 << Operands{1, 2, 1, 2, 4, 1} << Numbers{2, 9} << Numbers{3, 4}
        << Numbers{1, 3} << Numbers{1, 2} << Numbers{1, 2, 3} << MixedAnswer{0, 3, 2} << 302;
    // Both divisors turn into 2/1 and 3/1, and 4 cancels with 2, leaving den {2, 1, 1} and num {3,
    // 1, 3}, so 9/2.
    QTest::newRow("3/4 ÷ 1/2 ÷ 1/3")
        << int(DivLesson) << 4 << -1 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1} << Numbers{4, 1, 1}
        << Numbers{3, 2, 3} << Numbers{2, 1, 1} << Numbers{3, 1, 3} << Numbers{1, 2, 3, 4}
        << MixedAnswer{4, 2, 1} << 40201;
    // Everything cancels to 1 over 1, so all four steps are shown and the answer is the whole 1.
    QTest::newRow("3/2 ÷ 3/2") << int(DivLesson) << 2 << -1 << Operands{0, 2, 3, 0, 2, 3}
                               << Numbers{2, 3} << Numbers{3, 2} << Numbers{1, 1} << Numbers{1, 1}
                               << Numbers{1, 2, 3, 4} << MixedAnswer{1, 0, 0} << 10100;
    // Three operands: 6 cancels with 2 and what is left of it, 3, with the
    // 3 of 3/4 before the 3 of 2/3 can.
    QTest::newRow("1/6 x 2/3 x 3/4 (pairs in order)")
        << int(MulLesson) << 4 << -1 << Operands{0, 6, 1, 0, 3, 2, 0, 4, 3} << Numbers{6, 3, 4}
        << Numbers{1, 2, 3} << Numbers{1, 3, 4} << Numbers{1, 1, 1} << Numbers{1, 2, 3}
        << MixedAnswer{0, 12, 1} << 1201;
}

void ProductProblemsTest::lessonProblems() {
    QFETCH(int, generator);
    QFETCH(int, shape);
    QFETCH(int, variantDraw);
    QFETCH(Operands, operands);
    QFETCH(Numbers, writtenDen);
    QFETCH(Numbers, writtenNum);
    QFETCH(Numbers, cancelledDen);
    QFETCH(Numbers, cancelledNum);
    QFETCH(Numbers, steps);
    QFETCH(MixedAnswer, answer);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    pushVariant(random, variantDraw);
    pushAttempt(random, generator, shape, operands);
    const DrillProduct d = generate(generator, shape, random);
    // One reseed, an empty script and nothing in outOfRange together show that the generator took
    // exactly the draws pushAttempt queued, in that order.
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QVERIFY(random.outOfRange.isEmpty());
    QCOMPARE(d.problem.shape, shape);
    // The lesson keeps the forced variant draw, or -1 when none was queued.
    QCOMPARE(d.problem.VariantDraw, variantDraw);
    QCOMPARE(operandsOf(d.problem), operands);

    const ProductSolution& s = d.solution;
    QCOMPARE(s.WrittenDen, writtenDen);
    QCOMPARE(s.WrittenNum, writtenNum);
    QCOMPARE(s.CancelledDen, cancelledDen);
    QCOMPARE(s.CancelledNum, cancelledNum);
    // Step 2 is the cancelling step, so CancelState is 2 exactly when a row lists it.
    QCOMPARE(s.CancelState, steps.contains(2) ? 2 : 1);
    QCOMPARE(s.studySteps(), steps);
    QCOMPARE(s.correct(), answer);
    QCOMPARE(s.CorrectValue(), correctValue);
    // The result over its denominator, as written at step 3.
    QCOMPARE(s.ResultNum * (answer.den == 0 ? 1 : answer.den),
             (answer.whole * (answer.den == 0 ? 1 : answer.den) + answer.num) * s.ResultDen);

    // Outside the menu nothing is posed.
    QVERIFY(!MakeLessonProduct(opOf(generator), 0, random));
    // Shapes 0 and 5 lie just either side of the four shapes 1 … 4.
    QVERIFY(!MakeLessonProduct(opOf(generator), 5, random));
}

// Drill rows check the problem text and the answer as FormatMixedNumber prints it, with ・ between
// the whole part and the fraction and a whole answer printed alone.
void ProductProblemsTest::drillProblems_data() {
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("variantDraw"); // 0 … 7: ProblemVariant 1, 2, 3 from 0, 3, 6
    QTest::addColumn<int>("shape");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("answerText");
    QTest::addColumn<int>("correctValue");
    // Draw 2 falls in ProblemVariant 1, the whole-number shape; 2/3 × 3 is 2, printed as "2" and
    // valued 20100.
    QTest::newRow("2/3 x 3") << int(MulDrill) << 2 << 1 << Operands{0, 3, 2, 3, 0, 0} << "2/3 x 3"
                             << "2" << 20100;
    QTest::newRow("3/4 x 5/2") << int(MulDrill) << 3 << 2 << Operands{0, 4, 3, 0, 2, 5}
                               << "3/4 x 5/2"
                               << "1・7/8" << 10807;
    // Draw 7 falls in variant 3, the mixed shape; 3/2 × 8/3 is 4.
    QTest::newRow("1・1/2 x 2・2/3")
        << int(MulDrill) << 7 << 3 << Operands{1, 2, 1, 2, 3, 2} << "1・1/2 x 2・2/3"
        << "4" << 40100;
    QTest::newRow("1/2 x 2/3 x 3/4")
        << int(MulDrill3) << -1 << 4 << Operands{0, 2, 1, 0, 3, 2, 0, 4, 3} << "1/2 x 2/3 x 3/4"
        << "1/4" << 401;
    // 3/4 ÷ 6 is 3/24, which reduces to 1/8 and gives 801.
    QTest::newRow("3/4 ÷ 6") << int(DivDrill) << 0 << 1 << Operands{0, 4, 3, 6, 0, 0} << "3/4 ÷ 6"
                             << "1/8" << 801;
    QTest::newRow("7/2 ÷ 3") << int(DivDrill) << 1 << 1 << Operands{0, 2, 7, 3, 0, 0} << "7/2 ÷ 3"
                             << "1・1/6" << 10601;
    QTest::newRow("2/3 ÷ 2/3") << int(DivDrill) << 5 << 2 << Operands{0, 3, 2, 0, 3, 2}
                               << "2/3 ÷ 2/3"
                               << "1" << 10100;
    // A whole part 0 in the drill's mixed numbers is a plain fraction.
    QTest::newRow("1・1/2 ÷ 3/4") << int(DivDrill) << 6 << 3 << Operands{1, 2, 1, 0, 4, 3}
                                  << "1・1/2 ÷ 3/4"
                                  << "2" << 20100;
    QTest::newRow("3/4 ÷ 1/2 ÷ 1/3")
        << int(DivDrill3) << -1 << 4 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1} << "3/4 ÷ 1/2 ÷ 1/3"
        << "4・1/2" << 40201;
}

void ProductProblemsTest::drillProblems() {
    QFETCH(int, generator);
    QFETCH(int, variantDraw);
    QFETCH(int, shape);
    QFETCH(Operands, operands);
    QFETCH(QString, text);
    QFETCH(QString, answerText);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    pushVariant(random, variantDraw);
    pushAttempt(random, generator, shape, operands);
    // The shape column is passed along, but the drill maker ignores it; the check below shows that
    // the variant draw alone led to it.
    const DrillProduct d = generate(generator, shape, random);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QVERIFY(random.outOfRange.isEmpty());
    QCOMPARE(d.problem.shape, shape);
    QCOMPARE(operandsOf(d.problem), operands);
    QCOMPARE(d.text, text);
    // The answer is checked as it is printed, not only as numbers.
    QCOMPARE(FormatMixedNumber(d.expected()), answerText);
    QCOMPARE(d.CorrectValue(), correctValue);
    // A whole answer is right on the whole-part wheel alone and as W 01/00.
    if (d.expected().den == 0) {
        // Both spellings of the whole answer must be accepted: den 0 with num 0, and den 1 with
        // num 0.
        const int whole = d.expected().whole;
        QVERIFY(IsRightAnswer(d.expected(), {whole, 0, 0}));
        QVERIFY(IsRightAnswer(d.expected(), {whole, 1, 0}));
    }
}

void ProductProblemsTest::fixedProblemWhenNothingFits_data() {
    // One rejected attempt, drawn 1000 times: 9/10 x 2 cancels and is not
    // proper, 9/14 ÷ 8 has a denominator of 112, 9/13 and 9/11 (with whole
    // parts 5) multiply or divide to more than 99, and so do three times 3 9/10.
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("variantDraw");
    QTest::addColumn<Operands>("rejected");
    QTest::addColumn<Operands>("fixed");
    const Operands byWhole{0, 10, 9, 2, 0, 0};
    const Operands twoFractions{0, 13, 9, 0, 11, 9};
    const Operands twoMixed{5, 13, 9, 5, 11, 9};
    const Operands three{3, 10, 9, 3, 10, 9, 3, 10, 9};
    const Operands threeProducts{0, 2, 1, 0, 3, 2, 0, 4, 3};
    const Operands threeQuotients{0, 4, 3, 0, 2, 1, 0, 3, 1};
    // The multiplying lesson falls back to 2/7 × 3 whether the variant draw is proper (0) or
    // improper (8); two fractions behave the same way with 0 and 4.
    QTest::newRow("x whole, proper draw")
        << int(MulLesson) << 1 << 0 << byWhole << Operands{0, 7, 2, 3, 0, 0};
    QTest::newRow("x whole, improper draw")
        << int(MulLesson) << 1 << 8 << byWhole << Operands{0, 7, 2, 3, 0, 0};
    QTest::newRow("x fractions, proper draw")
        << int(MulLesson) << 2 << 0 << twoFractions << Operands{0, 3, 2, 0, 5, 4};
    QTest::newRow("x fractions, improper draw")
        << int(MulLesson) << 2 << 4 << twoFractions << Operands{0, 3, 2, 0, 5, 4};
    QTest::newRow("x mixed") << int(MulLesson) << 3 << -1 << twoMixed << Operands{1, 4, 3, 1, 3, 1};
    QTest::newRow("x three") << int(MulLesson) << 4 << -1 << three << threeProducts;
    QTest::newRow("÷ whole") << int(DivLesson) << 1 << -1 << Operands{0, 14, 9, 8, 0, 0}
                             << Operands{0, 5, 4, 2, 0, 0};
    QTest::newRow("÷ fractions") << int(DivLesson) << 2 << -1 << twoFractions
                                 << Operands{0, 3, 2, 0, 9, 4};
    QTest::newRow("÷ mixed") << int(DivLesson) << 3 << -1 << twoMixed << Operands{1, 2, 1, 2, 4, 1};
    QTest::newRow("÷ three") << int(DivLesson) << 4 << -1 << three << threeQuotients;
    // The drill rows force draws 3, 6, 2, 5 and 7, which fall in variants 2, 3, 1, 2 and 3,
    // matching the shapes given.
    QTest::newRow("drill x fractions")
        << int(MulDrill) << 2 << 3 << twoFractions << Operands{0, 3, 2, 0, 5, 4};
    QTest::newRow("drill x mixed")
        << int(MulDrill) << 3 << 6 << twoMixed << Operands{1, 4, 3, 1, 3, 1};
    QTest::newRow("drill x three") << int(MulDrill3) << 4 << -1 << three << threeProducts;
    QTest::newRow("drill ÷ whole")
        << int(DivDrill) << 1 << 2 << Operands{0, 14, 9, 8, 0, 0} << Operands{0, 5, 4, 2, 0, 0};
    QTest::newRow("drill ÷ fractions")
        << int(DivDrill) << 2 << 5 << twoFractions << Operands{0, 3, 2, 0, 9, 4};
    QTest::newRow("drill ÷ mixed")
        << int(DivDrill) << 3 << 7 << twoMixed << Operands{1, 2, 1, 2, 4, 1};
    QTest::newRow("drill ÷ three") << int(DivDrill3) << 4 << -1 << three << threeQuotients;
}

void ProductProblemsTest::fixedProblemWhenNothingFits() {
    QFETCH(int, generator);
    QFETCH(int, shape);
    QFETCH(int, variantDraw);
    QFETCH(Operands, rejected);
    QFETCH(Operands, fixed);
    ScriptedRandom random;
    pushVariant(random, variantDraw);
    // The same rejected attempt is queued 1000 times in a row.
    for (int attempt = 0; attempt < 1000; ++attempt)
        pushAttempt(random, generator, shape, rejected);
    const DrillProduct d = generate(generator, shape, random);
    // An empty script shows that all 1000 rejected attempts were drawn before the fixed problem
    // came.
    QVERIFY(random.script.empty());
    QVERIFY(random.outOfRange.isEmpty());
    QCOMPARE(d.problem.shape, shape);
    QCOMPARE(operandsOf(d.problem), fixed);
    // The fallback problem's text is the one ProductText makes for it.
    QCOMPARE(d.text, ProductText(d.problem));
}

void ProductProblemsTest::manySeededProblems_data() {
    QTest::addColumn<int>("generator");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("variantDraw");
    // Lessons run unforced: each draw, the variant included, is left to the fake.
    for (int shape = 1; shape <= 4; ++shape) {
        QTest::addRow("x lesson %d", shape) << int(MulLesson) << shape << -1;
        QTest::addRow("÷ lesson %d", shape) << int(DivLesson) << shape << -1;
    }
    for (int variant = 1; variant <= 3; ++variant) {
        // Each drill variant is forced with its lowest draw, 0, 3 or 6, and the variant number
        // doubles as the shape.
        QTest::addRow("x drill %d", variant) << int(MulDrill) << variant << 3 * variant - 3;
        QTest::addRow("÷ drill %d", variant) << int(DivDrill) << variant << 3 * variant - 3;
    }
    QTest::addRow("x drill three") << int(MulDrill3) << 4 << -1;
    QTest::addRow("÷ drill three") << int(DivDrill3) << 4 << -1;
}

void ProductProblemsTest::manySeededProblems() {
    QFETCH(int, generator);
    QFETCH(int, shape);
    QFETCH(int, variantDraw);
    const bool multiply = opOf(generator) == ProductOp::Multiply;
    // The range of the whole number (shape 1) or of the whole parts.
    const int lowest = shape == ProductProblem::WholeFactor ? 2 : lowestWhole(generator, shape);
    // The whole number runs from 2 to 6 when multiplying and from 2 to 8 when dividing. Three-term
    // whole parts run up to 3, and mixed ones up to 5. For TwoFractions the range goes unused,
    // since the check below skips it.
    const int highest = shape == ProductProblem::WholeFactor  ? (multiply ? 6 : 8)
                        : shape == ProductProblem::ThreeTerms ? 3
                                                              : 5;
    // A three-term problem is found after about 280 attempts on average, so
    // 2000 of them already try over half a million candidates.
    const int problems = shape == ProductProblem::ThreeTerms ? 2000 : 20000;
    ScriptedRandom random;
    // The same fake serves every problem, so problem n draws where problem n−1 left off.
    for (int n = 0; n < problems; ++n) {
        // The lesson draws its own VariantDraw; the drill's variant is forced.
        pushVariant(random, variantDraw);
        const DrillProduct d = generate(generator, shape, random);
        const ProductProblem& p = d.problem;
        const ProductSolution& s = d.solution;
        QCOMPARE(p.shape, shape);

        // The exact value from the operands, each divisor turned over.
        long long num = 1, den = 1;
        for (int i = 0; i < p.operandCount(); ++i) {
            const MixedAnswer& o = p.operands[i];
            // The second operand of WholeFactor is the whole number n, whose value is n/1.
            const bool wholeNumber = shape == ProductProblem::WholeFactor && i == 1;
            if (wholeNumber || shape >= ProductProblem::TwoMixed)
                QVERIFY(o.whole >= lowest && o.whole <= highest);
            if (!wholeNumber)
                QVERIFY(o.num >= 1 && o.num <= 10 && o.den >= 2 && o.den <= 14 &&
                        std::gcd(o.num, o.den) == 1);
            const long long opDen = wholeNumber ? 1 : o.den;
            // The improper numerator is whole·den + num, so 2 1/3 gives 7, and each one must stay
            // at 99 or below.
            const long long opNum = wholeNumber ? o.whole : o.whole * opDen + o.num;
            QVERIFY(opNum <= 99);
            // When dividing, every operand after the first is turned over, so its numerator joins
            // the denominator.
            const bool divisor = !multiply && i > 0;
            num *= divisor ? opDen : opNum;
            den *= divisor ? opNum : opDen;
        }
        // For 3/2 ÷ 9/4 the loop gives 12/18, and gcd 6 reduces it to 2/3, or {0, 3, 2}. For 9/2 ×
        // 4/3 it gives 36/6, which reduces to 6/1, or {6, 0, 0}.
        const long long g = std::gcd(num, den);
        num /= g;
        den /= g;
        const MixedAnswer exact = num % den == 0
                                      ? MixedAnswer{int(num / den), 0, 0}
                                      : MixedAnswer{int(num / den), int(den), int(num % den)};
        QCOMPARE(s.correct(), exact);
        QCOMPARE(s.ResultDen, int(den)); // in lowest terms
        QCOMPARE(s.ResultNum, int(num));
        // A whole answer is valued as W 01/00, that is, W·10000 + 100.
        QCOMPARE(s.CorrectValue(), exact.den == 0 ? exact.whole * 10000 + 100 : exact.value());
        // Every answer must keep a whole part of at most 9 and a denominator of at most 99.
        QVERIFY(exact.whole <= 9 && exact.den <= 99);

        // The written denominators, and likewise the numerators, must multiply to at most 99;
        // starting from 1LL keeps the product in long long.
        for (const QList<int>* factors : {&s.WrittenDen, &s.WrittenNum})
            QVERIFY(std::accumulate(factors->begin(), factors->end(), 1LL,
                                    std::multiplies<long long>()) <= 99);
        // Each single factor, written or cancelled, must lie between 1 and 99.
        for (const QList<int>* factors :
             {&s.WrittenDen, &s.WrittenNum, &s.CancelledDen, &s.CancelledNum})
            for (int f : *factors)
                QVERIFY(f >= 1 && f <= 99);

        // What the multiplying lesson's draws ask for besides.
        if (generator == MulLesson && shape <= ProductProblem::TwoFractions &&
            p.VariantDraw <= (shape == ProductProblem::WholeFactor ? 4 : 3))
            QVERIFY(s.CancelState == 1 && !s.improper());
        // The multiplying lesson's whole-number problems never cancel, whatever the draw.
        if (generator == MulLesson && shape == ProductProblem::WholeFactor)
            QCOMPARE(s.CancelState, 1);
        // Each whole part shares no factor with its own denominator, so 2 1/3 can be posed but 2
        // 1/4 cannot.
        if (generator == MulLesson && shape == ProductProblem::TwoMixed)
            QVERIFY(std::gcd(p.operands[0].whole, p.operands[0].den) == 1 &&
                    std::gcd(p.operands[1].whole, p.operands[1].den) == 1);
    }
    // outOfRange gathers over all the problems, so one check after the loop covers them all.
    QVERIFY(random.outOfRange.isEmpty());
}

// Runs the slots as a test program on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ProductProblemsTest)
#include "test_problems_products.moc"
