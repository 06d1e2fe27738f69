// Tests of what the drills compute without any widget: answer texts, the
// verdict, the result lines, and the problems of the drill for adding and
// subtracting fractions.
#include "drills/DrillLogic.h"
#include "problems/AddSub.h"
#include "support/Fakes.h"

#include <QTest>

namespace {

// Scripts one draw of RandomFraction: numerator 1 … 10, then denominator 2 … 14.
void pushFraction(ScriptedRandom& random, int num, int den) {
    // pushBetween queues value − lo, so numerator 7 is queued as 6 and denominator 4 as 2,
    // numerator first.
    random.pushBetween(1, num);
    random.pushBetween(2, den);
}

// A drill problem of kind 1 … 4 (a + b, a − b, a + b + c, a + b − c) with
// operands as whole part, denominator, numerator.
AddSubProblem problemOf(int kind, const QList<int>& o) {
    // Operands are read in triples (whole, den, num), so all three slots are filled; two-term
    // kinds carry zeros in the third.
    AddSubProblem p;
    p.op = static_cast<AddSubOp>(kind);
    for (int i = 0; i < 3; ++i)
        p.operands[i] = {o[3 * i], o[3 * i + 1], o[3 * i + 2]};
    return p;
}

} // namespace

class DrillLogicTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Edge cases of FormatMixedNumber: numerator 0 over 1 drops the fraction, 0 over 5 keeps
    // "0/5", a numerator over 0 still prints "/0", and nothing entered prints "0".
    void answerText_data() {
        QTest::addColumn<int>("whole");
        QTest::addColumn<int>("den");
        QTest::addColumn<int>("num");
        QTest::addColumn<QString>("text");
        QTest::newRow("mixed") << 2 << 5 << 3 << "2・3/5";
        QTest::newRow("proper") << 0 << 5 << 3 << "3/5";
        QTest::newRow("whole alone") << 2 << 0 << 0 << "2";
        // A whole answer entered over 01 with numerator 00 is the whole number.
        QTest::newRow("whole over one") << 2 << 1 << 0 << "2";
        QTest::newRow("zero over five") << 0 << 5 << 0 << "0/5";
        QTest::newRow("numerator without denominator") << 0 << 0 << 7 << "7/0";
        QTest::newRow("whole and numerator only") << 3 << 0 << 7 << "3・7/0";
        QTest::newRow("nothing entered") << 0 << 0 << 0 << "0";
    }
    void answerText() {
        QFETCH(int, whole);
        QFETCH(int, den);
        QFETCH(int, num);
        QFETCH(QString, text);
        QCOMPARE(FormatMixedNumber(whole, den, num), text);
    }

    // The verdict compares the written form, not the value: 2/4 does not count for 1/2, nor 19/12
    // for 1・7/12. A whole number W matches W over 1 in either direction, but only when the wholes
    // are the same.
    void verdict_data() {
        QTest::addColumn<MixedAnswer>("expected");
        QTest::addColumn<MixedAnswer>("entered");
        QTest::addColumn<bool>("right");
        QTest::newRow("same mixed number")
            << MixedAnswer{1, 12, 7} << MixedAnswer{1, 12, 7} << true;
        QTest::newRow("not reduced") << MixedAnswer{0, 2, 1} << MixedAnswer{0, 4, 2} << false;
        QTest::newRow("improper") << MixedAnswer{1, 12, 7} << MixedAnswer{0, 12, 19} << false;
        QTest::newRow("whole on its own wheel")
            << MixedAnswer{2, 0, 0} << MixedAnswer{2, 0, 0} << true;
        QTest::newRow("whole over 01, 00") << MixedAnswer{2, 0, 0} << MixedAnswer{2, 1, 0} << true;
        QTest::newRow("other whole over 01")
            << MixedAnswer{2, 0, 0} << MixedAnswer{3, 1, 0} << false;
        // A whole answer kept over 1 is still the whole number the child enters.
        QTest::newRow("over 1 expected") << MixedAnswer{2, 1, 0} << MixedAnswer{2, 0, 0} << true;
        QTest::newRow("over 1 expected, other whole")
            << MixedAnswer{2, 1, 0} << MixedAnswer{3, 0, 0} << false;
    }
    void verdict() {
        QFETCH(MixedAnswer, expected);
        QFETCH(MixedAnswer, entered);
        QFETCH(bool, right);
        QCOMPARE(IsRightAnswer(expected, entered), right);
    }

    void enteredAnswerFromWheels() {
        // Five wheel digits: whole 2, denominator 1 and 3 → 13, numerator 0 and 5 → 5. value()
        // packs whole × 10000 + den × 100 + num = 20000 + 1300 + 5 = 21305.
        const int digits[5] = {2, 1, 3, 0, 5};
        const MixedAnswer entered = EnteredAnswer(digits);
        QCOMPARE(entered, (MixedAnswer{2, 13, 5}));
        QCOMPARE(entered.value(), 21305);
    }

    void resultLines() {
        // The score is cut, not rounded: 2 of 3 is 66. 125 s is 2 min 5 s, and minutes are not
        // carried into hours: 3659 s is 60 min 59 s. A negative choice gives no time limit, like
        // choice 0.
        QCOMPARE(DrillResultLines(3, 2, 125),
                 QStringList({"問　題： 3", "○の数： 2", "点　数： 66 点", "時　間： 2 分 5 秒"}));
        QCOMPARE(DrillResultLines(0, 0, 0).at(2), QStringLiteral("点　数： 0 点"));
        QCOMPARE(DrillResultLines(1, 1, 3600 + 59).at(3), QStringLiteral("時　間： 60 分 59 秒"));
        QCOMPARE(DrillTimeLimit(-1), 0); // nothing chosen
        QCOMPARE(DrillTimeLimit(0), 0);
        QCOMPARE(DrillTimeLimit(3), 900);
    }

    void answerOfProblem_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("operands"); // whole, den, num of a, b, c
        QTest::addColumn<int>("commonDen");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // Same packing. "mixed sum": 2・2/3 + 1・1/2 = 3 + 7/6 = 4・1/6 over 6 → 40601. "sum over
        // one": 19/12 = 1・7/12 → 11207. "difference": 4・3/4 − 1・1/2 = 3・1/4 → 30401. "three
        // terms": 1 + 37/30 = 2・7/30 → 23007.
        QTest::newRow("mixed sum")
            << 1 << QList<int>{2, 3, 2, 1, 2, 1, 0, 0, 0} << 6 << 40601 << "2・2/3 + 1・1/2";
        QTest::newRow("sum over one")
            << 1 << QList<int>{0, 4, 3, 0, 6, 5, 0, 0, 0} << 12 << 11207 << "3/4 + 5/6";
        QTest::newRow("difference, improper first")
            << 2 << QList<int>{3, 4, 7, 1, 2, 1, 0, 0, 0} << 4 << 30401 << "3・7/4 - 1・1/2";
        QTest::newRow("three terms")
            << 3 << QList<int>{1, 2, 1, 0, 3, 1, 0, 5, 2} << 30 << 23007 << "1・1/2 + 1/3 + 2/5";
        QTest::newRow("three terms, third taken away")
            << 4 << QList<int>{3, 2, 1, 0, 3, 1, 0, 4, 1} << 12 << 31207 << "3・1/2 + 1/3 - 1/4";
        // A whole result has no fraction, whatever the operands' denominators.
        QTest::newRow("whole result")
            << 3 << QList<int>{1, 2, 1, 0, 3, 1, 0, 6, 1} << 6 << 20000 << "1・1/2 + 1/3 + 1/6";
    }
    void answerOfProblem() {
        QFETCH(int, kind);
        QFETCH(QList<int>, operands);
        QFETCH(int, commonDen);
        QFETCH(int, value);
        QFETCH(QString, text);
        const AddSubProblem p = problemOf(kind, operands);
        const AddSubSolution work = SolveAddSub(p);
        QCOMPARE(work.CommonDen, commonDen);
        QCOMPARE(work.CorrectValue(), value);
        QCOMPARE(AddSubProblemText(p), text);
    }

    // Problems the drill must not pose are drawn again.
    void twoTermRejects_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("rejected"); // num, den of a and b
        QTest::addColumn<QList<int>>("posed");
        QTest::addColumn<int>("value");
        // Each row scripts a rejected pair, then the pair that is posed. 1/3 − 1/2 is negative;
        // 1/2 − 1/3 = 1/6 → 601. Equal denominators 5 and 5 are refused; 1/5 + 1/2 = 7/10 → 1007.
        QTest::newRow("second larger")
            << 2 << QList<int>{1, 3, 1, 2} << QList<int>{1, 2, 1, 3} << 601;
        QTest::newRow("same denominator")
            << 1 << QList<int>{1, 5, 2, 5} << QList<int>{1, 5, 1, 2} << 1007;
        // 8/9 + 9/10 = 161/90: a numerator of 100 or more does not fit the wheels.
        QTest::newRow("numerator sum 161")
            << 1 << QList<int>{8, 9, 9, 10} << QList<int>{1, 9, 1, 10} << 9019;
        // 11 × 13 = 143 does not fit two denominator wheels; 1/11 + 1/2 = 13/22 → 2213.
        QTest::newRow("common denominator 143")
            << 1 << QList<int>{1, 11, 1, 13} << QList<int>{1, 11, 1, 2} << 2213;
    }
    void twoTermRejects() {
        QFETCH(int, kind);
        QFETCH(QList<int>, rejected);
        QFETCH(QList<int>, posed);
        QFETCH(int, value);
        TestApp app;
        app.random.push({0}); // no whole parts
        pushFraction(app.random, rejected[0], rejected[1]);
        pushFraction(app.random, rejected[2], rejected[3]);
        pushFraction(app.random, posed[0], posed[1]);
        pushFraction(app.random, posed[2], posed[3]);
        const AddSubProblem p = MakeTwoTermProblem(static_cast<AddSubOp>(kind), app.random);
        QCOMPARE(p.operands[0].num, posed[0]);
        QCOMPARE(p.operands[0].den, posed[1]);
        QCOMPARE(p.operands[1].num, posed[2]);
        QCOMPARE(p.operands[1].den, posed[3]);
        QCOMPARE(SolveAddSub(p).CorrectValue(), value);
        // An empty script shows exactly one redraw happened, and an empty outOfRange shows each
        // scripted value lay in its range.
        QVERIFY(app.random.script.empty());
        QVERIFY(app.random.outOfRange.isEmpty());
    }

    void twoTermWholeParts() {
        TestApp app;
        // Whole parts 1 and 3 are refused and 3 and 1 kept; then 7/4 and 1/2 are the fractions.
        app.random.push({5});         // with whole parts
        app.random.pushBetween(1, 1); // 1 and 3: the smaller first is drawn again
        app.random.pushBetween(1, 3);
        app.random.pushBetween(1, 3);
        app.random.pushBetween(1, 1);
        pushFraction(app.random, 7, 4); // improper first fraction of a difference
        pushFraction(app.random, 1, 2);
        const AddSubProblem p = MakeTwoTermProblem(AddSubOp::Difference, app.random);
        QCOMPARE(p.operands[0].whole, 3);
        QCOMPARE(p.operands[1].whole, 1);
        // A two-term kind leaves the third operand empty.
        QCOMPARE(p.operands[2], MixedAnswer{});
        QCOMPARE(p.operandCount(), 2);
        QCOMPARE(SolveAddSub(p).correct(), (MixedAnswer{3, 4, 1})); // 3・7/4 − 1・1/2 = 3・1/4
    }

    void threeTermWholePartsAndFallback() {
        TestApp app;
        // Whole parts are drawn from 0 upwards: 1, 1, 0 is refused, then 3, 0, 0 is kept.
        app.random.pushBetween(0, 1); // 1 − 1 − 0 is not above 0: drawn again
        app.random.pushBetween(0, 1);
        app.random.pushBetween(0, 0);
        app.random.pushBetween(0, 3);
        app.random.pushBetween(0, 0);
        app.random.pushBetween(0, 0);
        // All 1000 scripted candidates repeat the denominator 2, so each is refused.
        for (int i = 0; i < 1000; ++i) { // every candidate has two equal denominators
            pushFraction(app.random, 1, 2);
            pushFraction(app.random, 1, 2);
            pushFraction(app.random, 1, 3);
        }
        // The test expects the fallback 3・5/6 + 1/3 − 1/4 after every candidate is refused,
        // without any draw beyond the script.
        const AddSubProblem p = MakeThreeTermProblem(AddSubOp::SumLessThird, app.random);
        QCOMPARE(p.operands[0].whole, 3);
        QCOMPARE(p.operands[1].whole + p.operands[2].whole, 0);
        // 3・5/6 + 1/3 − 1/4 = 3・11/12
        QCOMPARE(QList<int>({p.operands[0].den, p.operands[1].den, p.operands[2].den}),
                 QList<int>({6, 3, 4}));
        QCOMPARE(SolveAddSub(p).correct(), (MixedAnswer{3, 12, 11}));
        QVERIFY(app.random.script.empty());
    }

    // Many draws (a fixed seed once nothing is scripted): every posed problem
    // can be answered on the wheels.
    void everyPosedProblemFitsTheWheels() {
        // With no script, the fixed-seed generator drives every draw, so the run repeats exactly.
        // i % 4 cycles through kinds 1 … 4; the first two are two-term kinds.
        ScriptedRandom random;
        for (int i = 0; i < 2000; ++i) {
            const AddSubOp op = static_cast<AddSubOp>(1 + i % 4);
            const AddSubProblem p =
                i % 4 < 2 ? MakeTwoTermProblem(op, random) : MakeThreeTermProblem(op, random);
            const MixedAnswer a = SolveAddSub(p).correct();
            // The answer must fit the wheels: a whole 0 … 9, two-digit denominator and numerator,
            // and either a whole number with both fraction parts 0 or a proper fraction.
            QVERIFY2(a.whole >= 0 && a.whole <= 9 && a.den < 100 && a.num < 100 &&
                         (a.den == 0 ? a.num == 0 : a.num > 0 && a.num < a.den),
                     qPrintable(AddSubProblemText(p)));
            QVERIFY(p.operands[0].den != p.operands[1].den);
            QVERIFY(a.value() > 0);
        }
    }

    void threeTermKind() {
        TestApp app;
        // Draws 0 and 3 give SumOfThree and 4 and 6 give SumLessThird, so the kind changes between
        // 3 and 4.
        app.random.push({0, 3, 4, 6});
        QCOMPARE(DrawThreeOperandOp(app.random), AddSubOp::SumOfThree);
        QCOMPARE(DrawThreeOperandOp(app.random), AddSubOp::SumOfThree);
        QCOMPARE(DrawThreeOperandOp(app.random), AddSubOp::SumLessThird);
        QCOMPARE(DrawThreeOperandOp(app.random), AddSubOp::SumLessThird);
    }
};

// A core application without widgets: these tests use no screen.
QTEST_GUILESS_MAIN(DrillLogicTest)
#include "test_drill_logic.moc"
