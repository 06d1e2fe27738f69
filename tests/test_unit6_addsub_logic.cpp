// Adding and subtracting fractions without widgets: the worked solution of a
// problem, the problems the generators pose (forced draws, fallbacks, and
// that every answer fits the wheels), and the stages of the child's entries.
#include "lessons/AddSubFractions.h"
#include "test_unit6_work.h"

#include <QTest>

using AddSubPlay::Operands;
using Numbers = QList<int>;

namespace {

// A problem of SumKind `kind` (1 … 6).
AddSubProblem problemOf(int kind, const Operands& o) {
    // The table is indexed by SumKind − 1, so kind must lie in 1 … 6. Kinds 1 and 2 are sums, 3
    // and 4 differences, 5 adds three operands, and 6 adds two and subtracts a third.
    static const AddSubOp ops[] = {AddSubOp::Sum,        AddSubOp::Sum,
                                   AddSubOp::Difference, AddSubOp::Difference,
                                   AddSubOp::SumOfThree, AddSubOp::SumLessThird};
    AddSubProblem p;
    p.op = ops[kind - 1];
    // Operands are flat triples of (whole, denominator, numerator), so {0, 2, 1, 0, 3, 1} is 1/2
    // and 1/3. The number of triples sets how many operands are filled.
    for (int i = 0; i < o.size() / 3; ++i)
        p.operands[i] = {o[3 * i], o[3 * i + 1], o[3 * i + 2]};
    return p;
}

Operands operandsOf(const AddSubProblem& p) {
    // This is the inverse of problemOf, so a generated problem can be compared with a flat
    // Operands list.
    Operands o;
    for (int i = 0; i < p.operandCount(); ++i)
        o << p.operands[i].whole << p.operands[i].den << p.operands[i].num;
    return o;
}

MixedAnswer mixed(int value) {
    // It splits whole × 10000 + denominator × 100 + numerator. 10401 gives 1, 4, 1 (that is, 1
    // 1/4), and 10000 gives a whole 1 with denominator and numerator 0.
    return {value / 10000, value / 100 % 100, value % 100};
}

// The work area as the moves of one problem leave it.
struct Area : LessonPlay::Area {
    // The rendered text and bar come back as one string, in the form shown in
    // studyStepsEndAtLowestTerms_data with '|' between steps.
    QString read() const { return AddSubPlay::render(text(), bar()); }
};

} // namespace

class AddSubLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void solve_data();
    void solve();
    void generators_data();
    void generators();
    void generatorsFallBackWhenNothingFits_data();
    void generatorsFallBackWhenNothingFits();
    void everyProblemFitsTheWheels();
    void studyStepsEndAtLowestTerms_data();
    void studyStepsEndAtLowestTerms();
    void stagesFollowTheChildsEntries_data();
    void stagesFollowTheChildsEntries();
    void judgeTakesWholeAnswersInBothForms_data();
    void judgeTakesWholeAnswersInBothForms();
};

void AddSubLogicTest::solve_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<int>("commonDen");
    QTest::addColumn<Numbers>("scaled");
    QTest::addColumn<int>("wholeSum");
    QTest::addColumn<int>("numSum");
    QTest::addColumn<int>("mixedRem");
    QTest::addColumn<int>("correctValue");
    // Over the common denominator 6, 1/2 + 1/3 scales to 3 and 2 and sums to 5 with no whole part.
    // The answer 5/6 packs as 6 × 100 + 5 = 605.
    QTest::newRow("1/2 + 1/3") << 1 << Operands{0, 2, 1, 0, 3, 1} << 6 << Numbers{3, 2, 0} << 0 << 5
                               << 0 << 605;
    // The numerators 2 + 3 = 5 over 4 are improper, so mixedRem 1 carries one whole and leaves
    // 1/4, packed as 10401.
    QTest::newRow("1/2 + 3/4 = 1 1/4")
        << 1 << Operands{0, 2, 1, 0, 4, 3} << 4 << Numbers{2, 3, 0} << 0 << 5 << 1 << 10401;
    // 1 + 2 = 3 over 6 reduces to 1/2, which packs as 201.
    QTest::newRow("1/6 + 1/3 = 1/2")
        << 1 << Operands{0, 6, 1, 0, 3, 1} << 6 << Numbers{1, 2, 0} << 0 << 3 << 0 << 201;
    // The whole parts add separately to 3, and the numerators 3 + 4 give 7 over 6. mixedRem 1
    // carries a whole, so the answer 4 1/6 is 40601.
    QTest::newRow("1 1/2 + 2 2/3 = 4 1/6")
        << 2 << Operands{1, 2, 1, 2, 3, 2} << 6 << Numbers{3, 4, 0} << 3 << 7 << 1 << 40601;
    QTest::newRow("5/6 - 1/3 = 1/2")
        << 3 << Operands{0, 6, 5, 0, 3, 1} << 6 << Numbers{5, 2, 0} << 0 << 3 << 0 << 201;
    // 3/4 − 2/4 = 1/4 and 3 − 1 = 2, so the answer 2 1/4 is 20401.
    QTest::newRow("3 3/4 - 1 1/2 = 2 1/4")
        << 4 << Operands{3, 4, 3, 1, 2, 1} << 4 << Numbers{3, 2, 0} << 2 << 1 << 0 << 20401;
    // 3 + 2 + 1 = 6 over 6 is exactly 1, packed as a bare whole 10000 with denominator and
    // numerator 0.
    QTest::newRow("1/2 + 1/3 + 1/6 = 1") << 5 << Operands{0, 2, 1, 0, 3, 1, 0, 6, 1} << 6
                                         << Numbers{3, 2, 1} << 0 << 6 << 0 << 10000;
    // Over 12 the numerators are 10, 9 and 4, so 10 + 9 − 4 = 15 and the wholes give 2 + 0 − 1 =
    // 1. With mixedRem 3, 15/12 carries a whole to 2, and 2 3/12 reduces to 2 1/4, which is 20401.
    QTest::newRow("2 5/6 + 3/4 - 1 1/3 = 2 1/4") << 6 << Operands{2, 6, 5, 0, 4, 3, 1, 3, 1} << 12
                                                 << Numbers{10, 9, 4} << 1 << 15 << 3 << 20401;
    // A difference that would go below 0 is never posed.
    QTest::newRow("1/3 - 1/2") << 3 << Operands{0, 3, 1, 0, 2, 1} << 6 << Numbers{2, 3, 0} << 0
                               << -1 << 0 << 0;
}

void AddSubLogicTest::solve() {
    QFETCH(int, kind);
    QFETCH(Operands, operands);
    QFETCH(int, commonDen);
    QFETCH(Numbers, scaled);
    QFETCH(int, wholeSum);
    QFETCH(int, numSum);
    QFETCH(int, mixedRem);
    QFETCH(int, correctValue);
    const AddSubSolution s = SolveAddSub(problemOf(kind, operands));
    QCOMPARE(s.CommonDen, commonDen);
    QCOMPARE((Numbers{s.ScaledNum[0], s.ScaledNum[1], s.ScaledNum[2]}), scaled);
    QCOMPARE(s.WholeSum, wholeSum);
    QCOMPARE(s.NumSum, numSum);
    QCOMPARE(s.MixedRem, mixedRem);
    QCOMPARE(s.CorrectValue(), correctValue);
    // The test requires usable() to match a positive numerator sum, so the last row's −1 is
    // unusable and its correctValue is 0.
    QCOMPARE(s.usable(), numSum > 0);
}

void AddSubLogicTest::generators_data() {
    // What between() yields after the reseed, in the order of the draws:
    // the kind 0 … 6 (three operands), the whole parts 1 … 4 (two operands)
    // or 0 … 4 (three), then numerator 1 … 10 and denominator 2 … 14 of
    // every fraction in turn.
    QTest::addColumn<int>("choice");
    // A value of −1 queues no kind draw. Only the three-operand choice draws a kind.
    QTest::addColumn<int>("kindDraw");
    QTest::addColumn<Numbers>("wholes");
    QTest::addColumn<Numbers>("fractions");
    QTest::addColumn<int>("kind");
    QTest::addColumn<Operands>("operands");
    QTest::newRow("like denominators drawn again")
        << 1 << -1 << Numbers{} << Numbers{1, 2, 1, 2, 1, 2, 1, 3} << 1
        << Operands{0, 2, 1, 0, 3, 1};
    // The whole parts 1 then 3 are drawn again, while 3 then 1 are kept, giving 3 1/2 + 1 3/4.
    QTest::newRow("mixed numbers, the larger whole part first")
        << 2 << -1 << Numbers{1, 3, 3, 1} << Numbers{1, 2, 3, 4} << 2 << Operands{3, 2, 1, 1, 4, 3};
    // 1/3 − 1/2 is below 0, so the next candidate 1/2 − 1/3 is used.
    QTest::newRow("a difference below 0 drawn again")
        << 3 << -1 << Numbers{} << Numbers{1, 3, 1, 2, 1, 2, 1, 3} << 3
        << Operands{0, 2, 1, 0, 3, 1};
    // With equal whole parts 2 and 2, 1/4 − 1/2 would go below 0. Only the fractions are drawn
    // again, and 3/4 − 1/2 is kept.
    QTest::newRow("mixed difference with equal whole parts")
        << 4 << -1 << Numbers{2, 2} << Numbers{1, 4, 1, 2, 3, 4, 1, 2} << 4
        << Operands{2, 4, 3, 2, 2, 1};
    // Kind draw 3 yields kind 5. The wholes 1, 1, 0 are drawn again and 2, 1, 0 kept, and 1/2,
    // 1/3, 1/2 repeats a denominator, so 1/2, 1/3, 1/6 follows.
    QTest::newRow("three: whole parts drawn again, a like pair drawn again")
        << 5 << 3 << Numbers{1, 1, 0, 2, 1, 0} << Numbers{1, 2, 1, 3, 1, 2, 1, 2, 1, 3, 1, 6} << 5
        << Operands{2, 2, 1, 1, 3, 1, 0, 6, 1};
    // Kind draw 4 yields kind 6. Over 12, 1/4 + 1/2 − 5/6 is −1/12, so those fractions are redrawn
    // even though the whole parts 3, 1, 1 would keep the total positive. 5/6 + 1/2 − 1/4 is then
    // kept.
    QTest::newRow("three, the last subtracted: below 0 drawn again")
        << 5 << 4 << Numbers{3, 1, 1} << Numbers{1, 4, 1, 2, 5, 6, 5, 6, 1, 2, 1, 4} << 6
        << Operands{3, 6, 5, 1, 2, 1, 1, 4, 1};
}

void AddSubLogicTest::generators() {
    QFETCH(int, choice);
    QFETCH(int, kindDraw);
    QFETCH(Numbers, wholes);
    QFETCH(Numbers, fractions);
    QFETCH(int, kind);
    QFETCH(Operands, operands);
    ScriptedRandom random;
    if (kindDraw >= 0)
        random.pushBetween(0, kindDraw);
    for (int w : wholes)
        random.pushBetween(choice == 5 ? 0 : 1, w);
    for (int i = 0; i < fractions.size(); ++i)
        random.pushBetween(i % 2 == 0 ? 1 : 2, fractions[i]);

    const std::optional<AddSubProblem> p = MakeAddSubProblem(choice, random);
    QVERIFY(p);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QVERIFY(random.outOfRange.isEmpty());
    QCOMPARE(SumKindOf(*p), kind);
    QCOMPARE(operandsOf(*p), operands);
    // Choices 0 and 6 give no problem, even with the script already used up.
    QVERIFY(!MakeAddSubProblem(0, random));
    QVERIFY(!MakeAddSubProblem(6, random));
}

void AddSubLogicTest::generatorsFallBackWhenNothingFits_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<Numbers>("wholeDraw"); // drawn 100 times, never fitting
    QTest::addColumn<int>("kindDraw");      // choice 5 only
    QTest::addColumn<Operands>("operands");
    // 1000 candidates of 1/2 and 1/2 (and 1/2): like denominators every time.
    QTest::newRow("fractions") << 1 << Numbers{} << -1 << Operands{0, 7, 6, 0, 4, 3};
    // The last draw of the whole parts would put the larger second: the
    // difference would go below 0.
    QTest::newRow("whole parts of a difference")
        << 4 << Numbers{1, 3} << -1 << Operands{3, 7, 6, 1, 4, 3};
    // Whole parts that never fit give way to plain fractions, never to a
    // negative answer.
    QTest::newRow("three operands")
        << 5 << Numbers{0, 0, 4} << 6 << Operands{0, 6, 5, 0, 3, 1, 0, 4, 1};
}

void AddSubLogicTest::generatorsFallBackWhenNothingFits() {
    QFETCH(int, choice);
    QFETCH(Numbers, wholeDraw);
    QFETCH(int, kindDraw);
    QFETCH(Operands, operands);
    ScriptedRandom random;
    if (kindDraw >= 0)
        random.pushBetween(0, kindDraw);
    // The whole-part pattern is queued 100 times, one per attempt, before any fraction draws.
    for (int draw = 0; draw < 100 && !wholeDraw.isEmpty(); ++draw)
        for (int w : wholeDraw)
            random.pushBetween(choice == 5 ? 0 : 1, w);
    const int fractions = choice == 5 ? 3 : 2;
    // Each push of two zeros is one fraction 1/2, so 1000 × fractions pushes make 1000 candidates
    // that all repeat a denominator.
    for (int candidate = 0; candidate < 1000 * fractions; ++candidate)
        random.push({0, 0}); // 1/2
    const std::optional<AddSubProblem> p = MakeAddSubProblem(choice, random);
    QVERIFY(random.script.empty());
    // After the 1000 failed candidates come fixed operands, such as 6/7 and 3/4 for choice 1. Each
    // must still give a usable solution.
    QCOMPARE(operandsOf(*p), operands);
    QVERIFY(SolveAddSub(*p).usable());
}

void AddSubLogicTest::everyProblemFitsTheWheels() {
    // Many problems of every sub-topic from a seeded source: every number the
    // child enters or reads fits the wheels (one digit whole, two digit
    // denominator and numerator), and nothing is negative.
    ScriptedRandom random;
    for (int choice = 1; choice <= 5; ++choice) {
        for (int n = 0; n < 3000; ++n) {
            // With an empty script the draws come from the seeded source, giving 3000 problems for
            // each valid choice 1 … 5.
            const AddSubProblem p = *MakeAddSubProblem(choice, random);
            const AddSubSolution s = SolveAddSub(p);
            QVERIFY(s.usable());
            QVERIFY(s.CommonDen < 100);
            QVERIFY(s.NumSum < 100);
            QVERIFY(s.WholeSum >= 0 && s.WholeSum <= 9);
            for (int i = 0; i < p.operandCount(); ++i) {
                QVERIFY(s.ScaledNum[i] < 100);
                // Every operand must be proper, and its denominator must differ from every earlier
                // one.
                QVERIFY(p.operands[i].num < p.operands[i].den);
                for (int j = 0; j < i; ++j)
                    QVERIFY(p.operands[i].den != p.operands[j].den);
            }
            QVERIFY(s.CorrectWhole >= 0 && s.CorrectWhole <= 9);
            // The answer's fraction is proper, or both its parts are 0 when the answer is a whole
            // number.
            QVERIFY(s.CorrectNum < s.CorrectDen || (s.CorrectNum == 0 && s.CorrectDen == 0));
            // The first operand has a whole part exactly when the kind is neither 1 nor 3, the
            // plain sum and difference.
            QCOMPARE(p.operands[0].whole > 0, SumKindOf(p) != 1 && SumKindOf(p) != 3);
        }
    }
}

void AddSubLogicTest::studyStepsEndAtLowestTerms_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QString>("solution");
    QTest::newRow("two steps") << 1 << Operands{0, 2, 1, 0, 3, 1}
                               << "1/2 + 1/3 = 3/6 + 2/6 | = 5/6";
    QTest::newRow("reduced at step 3")
        << 3 << Operands{0, 6, 5, 0, 3, 1} << "5/6 - 1/3 = 5/6 - 2/6 | = 3/6 | = 1/2";
    QTest::newRow("mixed number, then reduced")
        << 2 << Operands{1, 2, 1, 1, 6, 5}
        << "1 1/2 + 1 5/6 = 1 3/6 + 1 5/6 | = 2 8/6 | = 3 2/6 | = 3 1/3";
    QTest::newRow("a whole number at step 3") << 5 << Operands{0, 2, 1, 0, 3, 1, 0, 6, 1}
                                              << "1/2 + 1/3 + 1/6 = 3/6 + 2/6 + 1/6 | = 6/6 | = 1";
}

void AddSubLogicTest::studyStepsEndAtLowestTerms() {
    QFETCH(int, kind);
    QFETCH(Operands, operands);
    QFETCH(QString, solution);
    AddSubTopic topic;
    Area area;
    // The posed work goes into the area first, then each numbered step's work until a step reports
    // last. The bound of 10 ends a run that never does.
    area.apply(topic.pose(problemOf(kind, operands)).work);
    int index = 0;
    StepOutcome step;
    do {
        step = topic.step(++index);
        area.apply(step.work);
    } while (!step.last && index < 10);
    QCOMPARE(area.read(), solution);
    // The number of steps taken must be one more than the number of '|' marks.
    QCOMPARE(index, solution.count(QLatin1Char('|')) + 1);
}

void AddSubLogicTest::stagesFollowTheChildsEntries_data() {
    QTest::addColumn<Numbers>("entries"); // whole × 10000 + denominator × 100 + numerator
    QTest::addColumn<Numbers>("stages");
    QTest::addColumn<QString>("lastPrompt");
    QTest::addColumn<bool>("judged");
    // 1/2 + 3/4 = 2/4 + 3/4 = 5/4 = 1 1/4.
    QTest::newRow("an improper raw result asks for the mixed number")
        << Numbers{402, 403, 405} << Numbers{1, 2, 4} << "帯分数になおしてね！" << false;
    QTest::newRow("a reducible raw result asks for reducing")
        << Numbers{402, 403, 804} << Numbers{1, 2, 4} << "約分してね！" << false;
    QTest::newRow("a raw result in lowest terms is judged")
        << Numbers{402, 403, 504} << Numbers{1, 2, 4} << "" << true;
    QTest::newRow("a whole number as raw result is judged")
        << Numbers{402, 403, 10000} << Numbers{1, 2, 4} << "" << true;
    QTest::newRow("a still improper fifth entry is judged")
        << Numbers{402, 403, 405, 405} << Numbers{1, 2, 4, 5} << "" << true;
    QTest::newRow("a reducible fifth entry asks for reducing")
        << Numbers{402, 403, 405, 10804} << Numbers{1, 2, 4, 5} << "約分してね！" << false;
    QTest::newRow("the sixth entry is judged, a seventh ignored")
        << Numbers{402, 403, 405, 10804, 10804, 10401} << Numbers{1, 2, 4, 5, 6, 0} << "" << true;
}

void AddSubLogicTest::stagesFollowTheChildsEntries() {
    QFETCH(Numbers, entries);
    QFETCH(Numbers, stages);
    QFETCH(QString, lastPrompt);
    QFETCH(bool, judged);
    AddSubTopic topic;
    topic.pose(problemOf(1, {0, 2, 1, 0, 4, 3}));
    int stepIndex = 0; // as the screen counts the entries
    EntryOutcome entry;
    for (int i = 0; i < entries.size(); ++i) {
        const int stage = stepIndex + 1;
        // The current stage is one past the step index. pickOf turns the packed entry into the
        // pick for that stage, and StepIndexAfter gives the index the screen would hold next.
        entry = topic.enter(LessonPlay::pickOf(entries[i], stage));
        const int after = StepIndexAfter(entry, stage, stepIndex);
        QCOMPARE(entry.kind == EntryOutcome::Kind::Ignore ? 0 : after, stages[i]);
        stepIndex = after;
        if (entry.kind == EntryOutcome::Kind::Judge)
            QVERIFY(judged);
    }
    if (judged) {
        QVERIFY(entry.kind != EntryOutcome::Kind::More);
        // After a verdict, any further entry is ignored.
        QCOMPARE(topic.enter(LessonPlay::pickOf(10401, stepIndex + 1)).kind,
                 EntryOutcome::Kind::Ignore);
    } else {
        QCOMPARE(entry.kind, EntryOutcome::Kind::More);
        QCOMPARE(entry.prompt, lastPrompt);
    }
}

void AddSubLogicTest::judgeTakesWholeAnswersInBothForms_data() {
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("entered");
    QTest::addColumn<bool>("right");
    QTest::newRow("whole part alone") << 10000 << 10000 << true;
    // A whole answer 1 is right as the whole alone or as 1 0/1 (10100), but not as 1 0/6.
    QTest::newRow("over 1") << 10000 << 10100 << true;
    QTest::newRow("over another denominator") << 10000 << 10600 << false;
    QTest::newRow("another whole number") << 10000 << 20000 << false;
    QTest::newRow("a fraction") << 10401 << 10401 << true;
    // 1 2/8 has the value of 1 1/4 but is not reduced, so it is wrong.
    QTest::newRow("the fraction unreduced") << 10401 << 10802 << false;
    QTest::newRow("the fraction's whole part alone") << 10401 << 10000 << false;
}

void AddSubLogicTest::judgeTakesWholeAnswersInBothForms() {
    QFETCH(int, correct);
    QFETCH(int, entered);
    QFETCH(bool, right);
    AddSubSolution s;
    // This unpacks the same way as mixed(): 10401 gives whole 1, denominator 4, numerator 1.
    s.CorrectWhole = correct / 10000;
    s.CorrectDen = correct / 100 % 100;
    s.CorrectNum = correct % 100;
    QCOMPARE(JudgeAddSub(s, mixed(entered)), right);
}

QTEST_MAIN(AddSubLogicTest)
#include "test_unit6_addsub_logic.moc"
