// Multiplying and dividing fractions without widgets: the worked steps of
// each documented problem on both screens, the stages in which the child
// rebuilds the solution factor by factor, the factor-product entry, and
// what happens outside the menu.
#include "lessons/Products.h"
#include "test_unit10_work.h"

#include <QTest>

using ProductPlay::Operands;
using Numbers = QList<int>;

namespace {

// Prompt expected after step 1, and in the screen test right after a study problem is posed. It
// differs from PressStep in its closing bracket and trailing mark, and QCOMPARE matches exactly,
// so both strings must stay as they are.
const QString PressFirstStep = QStringLiteral("「ステップ｣ボタンで進めてね！。");
const QString PressStep = QStringLiteral("「ステップ」ボタンで進めてね！");
const QString ChooseFraction =
    QStringLiteral("真分数か仮分数になおしたけっかを選んで、\n◆をクリックしてね！");
const QString ChooseMixed = QStringLiteral("帯分数になおしてね！");
// Explanation of the step that shows cancelled factors. In every improper row here it is kept at
// step 3 as well, as 1 3/4 x 1 1/3 shows with Cancel twice.
const QString Cancel = QStringLiteral("かけ算の前に できるだけ約分する。");
// Closing explanation at step 3 of a proper result with fractions on both sides. In every improper
// row step 3 keeps the previous explanation instead, and MixedEnd closes at step 4.
const QString ProperEnd = QStringLiteral("分母と分子について、それぞれかけ算をしておわり。");
// Closing explanation at step 3 when the second operand is a whole number and the result is
// proper, for multiplying (2/7 x 3) and dividing (4/5 ÷ 2, 3/4 ÷ 5) alike.
const QString ProperEndByWhole = QStringLiteral("分子のかけ算をしておわり。");
// Explanation of step 4, which the rows reach only for improper results, including whole ones such
// as 6/1 = 6.
const QString MixedEnd = QStringLiteral("帯分数になおしておわり。");
// Prompt asking for a numerator of two factors; the three-operand rows spell out their longer
// prompts in place.
const QString Numerator2 =
    QStringLiteral("分子を、「数」→「×」→「数」の順に選んで、\n◆をクリックしてね！");

// Builds a problem from a flat list read in triples of whole part, denominator and numerator. {0,
// 7, 2, 3, 0, 0} gives 2/7 and the whole 3, and {2, 3, 1, …} gives 2 1/3. Values past the last
// full triple are dropped by the integer division, and unfilled operand slots keep the defaults of
// a fresh ProductProblem.
ProductProblem problemOf(ProductOp op, int shape, const Operands& o) {
    ProductProblem p;
    p.op = op;
    p.shape = shape;
    for (int i = 0; i < o.size() / 3; ++i)
        p.operands[i] = {o[3 * i], o[3 * i + 1], o[3 * i + 2]};
    return p;
}

// The work area as the moves of one problem leave it.
struct Area : LessonPlay::Area {
    // Renders the labels' texts and the bars' visibility into the one-line form the expected areas
    // use, products written as [a x b]. The screen test renders widgets into the same form, so
    // both files share their expected strings.
    QString read() const { return ProductPlay::render(text(), bar()); }
};

// A pick such as "12×" or "10201◆": the wheels as a child leaves them for
// the number (whole × 10000 + denominator × 100 + numerator), then the item.
Pick pickOf(const QString& token, int stage) {
    // The last character picks the box item: "×" keeps a product open, and any other character
    // closes it. chopped(1) drops that character and toInt reads the rest. "10201◆" becomes 10201,
    // which is 1 1/2 (1 × 10000 + 2 × 100 + 1), and text that is not a number reads as 0.
    const int item = token.endsWith(QStringLiteral("×")) ? FactorEntry::Times : FactorEntry::Close;
    return LessonPlay::pickOf(token.chopped(1).toInt(), stage, item);
}

} // namespace

// Data-driven tests of ProductTopic and FactorEntry with no widget. Each *_data slot fills the
// table that its test slot fetches row by row.
class ProductLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void studySteps_data();
    void studySteps();
    void testStages_data();
    void testStages();
    void factorEntry_data();
    void factorEntry();
    void nothingOutsideTheMenu();
};

// Each row is one documented problem. correctValue packs the answer as whole × 10000 + denominator
// × 100 + numerator: 6/7 is 706, 6 2/3 is 60302, and the whole 6 is 60100, over denominator 1 with
// numerator 0. steps lists the step indices actually performed, so {1, 3} means step 2 is skipped.
void ProductLogicTest::studySteps_data() {
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("shape");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<int>("correctValue");
    QTest::addColumn<Numbers>("steps");
    QTest::addColumn<QStringList>("areas"); // after "次へ", then after each step
    QTest::addColumn<QStringList>("explanations");
    QTest::addColumn<QString>("firstPrompt"); // of the test

    // The column is typed int, so each enum is stored as its integer and cast back in the test
    // slot.
    const int mul = int(ProductOp::Multiply), div = int(ProductOp::Divide);
    const QString byWhole = QStringLiteral("分母はそのままで、分子に整数をかける。");
    const QString twoFractions = QStringLiteral("分母は分母どうし、分子は分子どうしでかける。");
    const QString twoMixed =
        QStringLiteral("それぞれ仮分数になおし、分母は分母どうし、\n分子は分子どうしでかける。");
    const QString three =
        QStringLiteral("帯分数は仮分数になおし、分母は分母どうし、\n分子は分子どうしでかける。");
    const QString toProduct = QStringLiteral("それぞれ仮分数にして、かけ算の式に\nなおす。");
    const QString mulFirst = QStringLiteral(
        "分母を、かけ算の式の「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
    const QString divFirst = QStringLiteral(
        "かけ算の式になおし、分母を「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");

    // Nothing cancels and 6/7 is proper, so step 2 is skipped and step 3 ends the problem.
    QTest::newRow("2/7 x 3") << mul << 1 << Operands{0, 7, 2, 3, 0, 0} << 706 << Numbers{1, 3}
                             << QStringList{"2/7 x 3 =", "2/7 x 3 = [2 x 3]/7",
                                            "2/7 x 3 = [2 x 3]/7 | = 6/7"}
                             << QStringList{byWhole, ProperEndByWhole}
                             << "分母を選んで、◆をクリックしてね！";
    // 20/3 is improper, so step 4 turns it into 6 2/3. Step 2 is skipped, and step 3 keeps the
    // explanation of step 1.
    QTest::newRow("5/3 x 4") << mul << 1 << Operands{0, 3, 5, 4, 0, 0} << 60302 << Numbers{1, 3, 4}
                             << QStringList{"5/3 x 4 =", "5/3 x 4 = [5 x 4]/3",
                                            "5/3 x 4 = [5 x 4]/3 | = 20/3",
                                            "5/3 x 4 = [5 x 4]/3 | = 20/3 = 6 2/3"}
                             << QStringList{byWhole, byWhole, MixedEnd}
                             << "分母を選んで、◆をクリックしてね！";
    // The 3s cancel, and 2 with 4 leaves 1 over 2. Step 2 shows the cancelled factors, and 1/2
    // ends the problem at step 3.
    QTest::newRow("2/3 x 3/4") << mul << 2 << Operands{0, 3, 2, 0, 4, 3} << 201 << Numbers{1, 2, 3}
                               << QStringList{"2/3 x 3/4 =", "2/3 x 3/4 = [2 x 3]/[3 x 4]",
                                              "2/3 x 3/4 = [2 x 3]/[3 x 4] = [1 x 1]/[1 x 2]",
                                              "2/3 x 3/4 = [2 x 3]/[3 x 4] = [1 x 1]/[1 x 2] | "
                                              "= 1/2"}
                               << QStringList{twoFractions, Cancel, ProperEnd} << mulFirst;
    // The mixed numbers become 7/3 and 5/4. Nothing cancels, so step 2 is skipped, and 35/12
    // becomes 2 11/12 at step 4 (21211).
    QTest::newRow("2 1/3 x 1 1/4")
        << mul << 3 << Operands{2, 3, 1, 1, 4, 1} << 21211 << Numbers{1, 3, 4}
        << QStringList{"2 1/3 x 1 1/4 =", "2 1/3 x 1 1/4 = [7 x 5]/[3 x 4]",
                       "2 1/3 x 1 1/4 = [7 x 5]/[3 x 4] | = 35/12",
                       "2 1/3 x 1 1/4 = [7 x 5]/[3 x 4] | = 35/12 = 2 11/12"}
        << QStringList{twoMixed, twoMixed, MixedEnd} << mulFirst;
    // Every step is taken: the 4s cancel at step 2, and 7/3 needs step 4 to become 2 1/3.
    QTest::newRow("1 3/4 x 1 1/3")
        << mul << 3 << Operands{1, 4, 3, 1, 3, 1} << 20301 << Numbers{1, 2, 3, 4}
        << QStringList{"1 3/4 x 1 1/3 =", "1 3/4 x 1 1/3 = [7 x 4]/[4 x 3]",
                       "1 3/4 x 1 1/3 = [7 x 4]/[4 x 3] = [7 x 1]/[1 x 3]",
                       "1 3/4 x 1 1/3 = [7 x 4]/[4 x 3] = [7 x 1]/[1 x 3] | = 7/3",
                       "1 3/4 x 1 1/3 = [7 x 4]/[4 x 3] = [7 x 1]/[1 x 3] | = 7/3 = 2 1/3"}
        << QStringList{twoMixed, Cancel, Cancel, MixedEnd} << mulFirst;
    // With three operands the first prompt names three factors. The 2s and 3s cancel to leave 1/4.
    QTest::newRow("1/2 x 2/3 x 3/4")
        << mul << 4 << Operands{0, 2, 1, 0, 3, 2, 0, 4, 3} << 401 << Numbers{1, 2, 3}
        << QStringList{"1/2 x 2/3 x 3/4 =", "1/2 x 2/3 x 3/4 = [1 x 2 x 3]/[2 x 3 x 4]",
                       "1/2 x 2/3 x 3/4 = [1 x 2 x 3]/[2 x 3 x 4] = [1 x 1 x 1]/[1 x 1 x 4]",
                       "1/2 x 2/3 x 3/4 = [1 x 2 x 3]/[2 x 3 x 4] = [1 x 1 x 1]/[1 x 1 x 4] | "
                       "= 1/4"}
        << QStringList{three, Cancel, ProperEnd}
        << "分母を、かけ算の式の「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリック"
           "してね！";
    // A whole result: over 1 at step 3, alone at step 4.
    QTest::newRow("9/2 x 4/3") << mul << 2 << Operands{0, 2, 9, 0, 3, 4} << 60100
                               << Numbers{1, 2, 3, 4}
                               << QStringList{"9/2 x 4/3 =", "9/2 x 4/3 = [9 x 4]/[2 x 3]",
                                              "9/2 x 4/3 = [9 x 4]/[2 x 3] = [3 x 2]/[1 x 1]",
                                              "9/2 x 4/3 = [9 x 4]/[2 x 3] = [3 x 2]/[1 x 1] | "
                                              "= 6/1",
                                              "9/2 x 4/3 = [9 x 4]/[2 x 3] = [3 x 2]/[1 x 1] | "
                                              "= 6/1 = 6"}
                               << QStringList{twoFractions, Cancel, Cancel, MixedEnd} << mulFirst;
    // The whole divisor 2 becomes the denominator factor 2 and the numerator factor 1. The 4 and
    // the 2 cancel, leaving the lone numerator 2 over [5 x 1], so 2/5 packs as 502.
    QTest::newRow("4/5 ÷ 2") << div << 1 << Operands{0, 5, 4, 2, 0, 0} << 502 << Numbers{1, 2, 3}
                             << QStringList{"4/5 ÷ 2 =", "4/5 ÷ 2 = [4 x 1]/[5 x 2]",
                                            "4/5 ÷ 2 = [4 x 1]/[5 x 2] = 2/[5 x 1]",
                                            "4/5 ÷ 2 = [4 x 1]/[5 x 2] = 2/[5 x 1] | = 2/5"}
                             << QStringList{"2 でわるのは、1/2 をかけるのと同じなので、", Cancel,
                                            ProperEndByWhole}
                             << divFirst;
    // Nothing cancels, so step 2 is skipped; 3/20 packs as 20 × 100 + 3 = 2003.
    QTest::newRow("3/4 ÷ 5") << div << 1 << Operands{0, 4, 3, 5, 0, 0} << 2003 << Numbers{1, 3}
                             << QStringList{"3/4 ÷ 5 =", "3/4 ÷ 5 = [3 x 1]/[4 x 5]",
                                            "3/4 ÷ 5 = [3 x 1]/[4 x 5] | = 3/20"}
                             << QStringList{"5 でわるのは、1/5 をかけるのと同じなので、",
                                            ProperEndByWhole}
                             << divFirst;
    // 9 and 4 share no factor, so step 2 is skipped. Step 3 repeats the first explanation, and 9/4
    // becomes 2 1/4 (20401).
    QTest::newRow("9/2 ÷ 2") << div << 1 << Operands{0, 2, 9, 2, 0, 0} << 20401 << Numbers{1, 3, 4}
                             << QStringList{"9/2 ÷ 2 =", "9/2 ÷ 2 = [9 x 1]/[2 x 2]",
                                            "9/2 ÷ 2 = [9 x 1]/[2 x 2] | = 9/4",
                                            "9/2 ÷ 2 = [9 x 1]/[2 x 2] | = 9/4 = 2 1/4"}
                             << QStringList{"2 でわるのは、1/2 をかけるのと同じなので、",
                                            "2 でわるのは、1/2 をかけるのと同じなので、", MixedEnd}
                             << divFirst;
    // The divisor 4/9 is inverted to 9/4. 2 with 4 and 3 with 9 cancel to [1 x 3]/[1 x 2], and 3/2
    // becomes 1 1/2 (10201).
    QTest::newRow("2/3 ÷ 4/9") << div << 2 << Operands{0, 3, 2, 0, 9, 4} << 10201
                               << Numbers{1, 2, 3, 4}
                               << QStringList{"2/3 ÷ 4/9 =", "2/3 ÷ 4/9 = [2 x 9]/[3 x 4]",
                                              "2/3 ÷ 4/9 = [2 x 9]/[3 x 4] = [1 x 3]/[1 x 2]",
                                              "2/3 ÷ 4/9 = [2 x 9]/[3 x 4] = [1 x 3]/[1 x 2] | "
                                              "= 3/2",
                                              "2/3 ÷ 4/9 = [2 x 9]/[3 x 4] = [1 x 3]/[1 x 2] | "
                                              "= 3/2 = 1 1/2"}
                               << QStringList{"4/9でわるのは、9/4 をかけるのと同じなので、", Cancel,
                                              Cancel, MixedEnd}
                               << divFirst;
    // The mixed numbers become 3/2 and 9/4, and the divisor is inverted to 4/9. The proper 2/3
    // ends the problem at step 3 (302).
    QTest::newRow("1 1/2 ÷ 2 1/4")
        << div << 3 << Operands{1, 2, 1, 2, 4, 1} << 302 << Numbers{1, 2, 3}
        << QStringList{"1 1/2 ÷ 2 1/4 =", "1 1/2 ÷ 2 1/4 = [3 x 4]/[2 x 9]",
                       "1 1/2 ÷ 2 1/4 = [3 x 4]/[2 x 9] = [1 x 2]/[1 x 3]",
                       "1 1/2 ÷ 2 1/4 = [3 x 4]/[2 x 9] = [1 x 2]/[1 x 3] | = 2/3"}
        << QStringList{toProduct, Cancel, ProperEnd} << divFirst;
    // Both divisors are inverted, giving [3 x 2 x 3]/[4 x 1 x 1]. The 2 and the 4 cancel to 9/2,
    // which becomes 4 1/2 (40201).
    QTest::newRow("3/4 ÷ 1/2 ÷ 1/3")
        << div << 4 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1} << 40201 << Numbers{1, 2, 3, 4}
        << QStringList{"3/4 ÷ 1/2 ÷ 1/3 =", "3/4 ÷ 1/2 ÷ 1/3 = [3 x 2 x 3]/[4 x 1 x 1]",
                       "3/4 ÷ 1/2 ÷ 1/3 = [3 x 2 x 3]/[4 x 1 x 1] = [3 x 1 x 3]/[2 x 1 x 1]",
                       "3/4 ÷ 1/2 ÷ 1/3 = [3 x 2 x 3]/[4 x 1 x 1] = [3 x 1 x 3]/[2 x 1 x 1] | "
                       "= 9/2",
                       "3/4 ÷ 1/2 ÷ 1/3 = [3 x 2 x 3]/[4 x 1 x 1] = [3 x 1 x 3]/[2 x 1 x 1] | "
                       "= 9/2 = 4 1/2"}
        << QStringList{toProduct, Cancel, Cancel, MixedEnd}
        << "かけ算の式になおし、分母を「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆を"
           "クリックしてね！";
    // A quotient of 1: everything cancels to 1/1, and step 4 shows the whole 1, packed as 10100.
    QTest::newRow("3/2 ÷ 3/2") << div << 2 << Operands{0, 2, 3, 0, 2, 3} << 10100
                               << Numbers{1, 2, 3, 4}
                               << QStringList{"3/2 ÷ 3/2 =", "3/2 ÷ 3/2 = [3 x 2]/[2 x 3]",
                                              "3/2 ÷ 3/2 = [3 x 2]/[2 x 3] = [1 x 1]/[1 x 1]",
                                              "3/2 ÷ 3/2 = [3 x 2]/[2 x 3] = [1 x 1]/[1 x 1] | "
                                              "= 1/1",
                                              "3/2 ÷ 3/2 = [3 x 2]/[2 x 3] = [1 x 1]/[1 x 1] | "
                                              "= 1/1 = 1"}
                               << QStringList{"3/2でわるのは、2/3 をかけるのと同じなので、", Cancel,
                                              Cancel, MixedEnd}
                               << divFirst;
}

// Poses the row's problem and checks the work area and the values pose returns. It then presses
// the step button until the last step, comparing the area and the explanation after every press.
void ProductLogicTest::studySteps() {
    QFETCH(int, op);
    QFETCH(int, shape);
    QFETCH(Operands, operands);
    QFETCH(int, correctValue);
    QFETCH(Numbers, steps);
    QFETCH(QStringList, areas);
    QFETCH(QStringList, explanations);
    QFETCH(QString, firstPrompt);
    ProductTopic topic(static_cast<ProductOp>(op));
    const PoseOutcome posed = topic.pose(problemOf(topic.op(), shape, operands));
    Area area;
    area.apply(posed.work);
    QCOMPARE(area.read(), areas[0]);
    // No explanation is shown before the first step.
    QVERIFY(!area.labels.contains(ProductArea::Explanation));
    QCOMPARE(posed.correctValue, correctValue);
    QCOMPARE(posed.prompt, firstPrompt);
    // Every row expects the number wheels at first.
    QCOMPARE(posed.wheelForm, int(NumberWheels));
    // pose hands back each operand as given: whole part, denominator and numerator, in that order.
    for (int i = 0; i < operands.size() / 3; ++i)
        QCOMPARE(posed.operands[i],
                 (MixedAnswer{operands[3 * i], operands[3 * i + 1], operands[3 * i + 2]}));

    // The step button as the protocol presses it: each press performs the
    // next step, or the one the last press skipped to.
    Numbers shown;
    // index is the step pressed. The loop stops once as many steps are shown as the row lists, and
    // the QCOMPARE on o.last requires the last of them to be the one that reports last.
    for (int index = 1; shown.size() < steps.size(); ++index) {
        const StepOutcome o = topic.step(index);
        shown << index;
        area.apply(o.work);
        // areas[0] is the posed state, so the area after the n-th shown step is areas[n].
        QCOMPARE(area.read(), areas[shown.size()]);
        QCOMPARE(area.labels.value(ProductArea::Explanation), explanations[shown.size() - 1]);
        QCOMPARE(o.last, shown.size() == steps.size());
        if (o.last) {
            // A proper result ends at step 3 with the caption left as it was.
            QCOMPARE(o.recaption, index == 4);
            break;
        }
        // Only the first step has its own prompt; every later step that is not last shares
        // PressStep.
        QCOMPARE(o.prompt, index == 1 ? PressFirstStep : PressStep);
        QCOMPARE(o.nextStep, index == 3 ? 3 : 0); // "ステップ３" again before step 4
        // skipTo names the next step to perform. Setting index one below it lets ++index land on
        // it, so 2/7 x 3 goes from step 1 straight to step 3.
        if (o.skipTo > 0)
            index = o.skipTo - 1;
    }
    // The steps actually pressed, skips included, must equal the row's list.
    QCOMPARE(shown, steps);
}

void ProductLogicTest::testStages_data() {
    // Picks: the number on the wheels and the item of the box ("×" or "◆").
    // Each pick's outcome reads "more <StepIndex> <wheel form>", "goOn …"
    // for a "×" that keeps the product open, "judge <StepIndex>" or
    // "ignore <StepIndex>".
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("shape");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QStringList>("prompts"); // empty: the prompt stays
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("mark");

    const int mul = int(ProductOp::Multiply), div = int(ProductOp::Divide);
    const QString mulCancelledDen =
        QStringLiteral("約分した分母を、「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
    const QString mulCancelledNum =
        QStringLiteral("約分した分子を、「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
    const QString divCancelledDen =
        QStringLiteral("約分した分母を、「数」→「×」→「数」の順に\n選んで、◆をクリックしてね！");
    const QString divCancelledNum =
        QStringLiteral("約分した分子を、「数」→「×」→「数」の順に\n選んで、◆をクリックしてね！");
    // The last three rows share the first five picks on 9/2 x 4/3. Those are the products 6 and 36
    // as single numbers, the cancelled 1 and 6, and 106, the fraction 6/1, which moves on to the
    // mixed-number stage. Each row then appends its own final pick.
    const Operands nineHalvesFourThirds{0, 2, 9, 0, 3, 4};
    const QStringList wholeFirst{"6◆", "36◆", "1◆", "6◆", "106◆"};
    // Six outcomes for six picks; the appended pick is the one judged at stage 6.
    const QStringList wholeOutcomes{"more 1 1", "more 2 1", "more 3 1",
                                    "more 4 2", "more 5 3", "judge 6"};
    const QStringList wholePrompts{Numerator2,     mulCancelledDen, mulCancelledNum,
                                   ChooseFraction, ChooseMixed,     ""};

    // Denominator 7 closes stage 1, and "2×" keeps the numerator open. Closing [2 x 3] goes
    // straight to stage 4 with fraction wheels, because nothing cancels. 706 is 6/7, judged at
    // stage 5, and every pick after that is ignored at that stage.
    QTest::newRow("nothing cancels: stages 1, 2, 5; picks after the verdict do nothing")
        << mul << 1 << Operands{0, 7, 2, 3, 0, 0}
        << QStringList{"7◆", "2×", "3◆", "706◆", "5×", "9◆"}
        << QStringList{"more 1 1", "goOn 1 1", "more 4 2", "judge 5", "ignore 5", "ignore 5"}
        << QStringList{Numerator2, "", ChooseFraction, "", "", ""}
        << "2/7 x 3 = [2 x 3]/7 | = 6/7 | 正しい答え： 6/7"
        << "○";
    // 302 is 2/3, a proper fraction. Given for an improper result, it is judged at once, and
    // wrong, instead of leading on to the mixed-number stage.
    QTest::newRow("a proper fraction for an improper result is judged at stage 5")
        << mul << 1 << Operands{0, 3, 5, 4, 0, 0} << QStringList{"3◆", "5×", "4◆", "302×"}
        << QStringList{"more 1 1", "goOn 1 1", "more 4 2", "judge 5"}
        << QStringList{Numerator2, "", ChooseFraction, ""}
        << "5/3 x 4 = [5 x 4]/3 | = 2/3 | 正しい答え： 6 2/3"
        << "×";
    // 320 is 20/3, which moves on to the mixed wheels at stage 5. 60302, that is 6 2/3, is then
    // judged right at stage 6.
    QTest::newRow("an improper result as a mixed number")
        << mul << 1 << Operands{0, 3, 5, 4, 0, 0} << QStringList{"3◆", "5×", "4◆", "320◆", "60302◆"}
        << QStringList{"more 1 1", "goOn 1 1", "more 4 2", "more 5 3", "judge 6"}
        << QStringList{Numerator2, "", ChooseFraction, ChooseMixed, ""}
        << "5/3 x 4 = [5 x 4]/3 | = 20/3 = 6 2/3 | 正しい答え： 6 2/3"
        << "○";
    // Every product is entered factor by factor. A "×" leaves the stage where it was, so the first
    // outcome reads goOn 0, and the stage changes only when "◆" closes a product.
    QTest::newRow("cancelling: stages 1 to 5, factor by factor")
        << mul << 2 << Operands{0, 3, 2, 0, 4, 3}
        << QStringList{"3×", "4◆", "2×", "3◆", "1×", "2◆", "1×", "1◆", "201◆"}
        << QStringList{"goOn 0 1", "more 1 1", "goOn 1 1", "more 2 1", "goOn 2 1",
                       "more 3 1", "goOn 3 1", "more 4 2", "judge 5"}
        << QStringList{"", Numerator2,     "", mulCancelledDen, "", mulCancelledNum,
                       "", ChooseFraction, ""}
        << "2/3 x 3/4 = [2 x 3]/[3 x 4] = [1 x 1]/[1 x 2] | = 1/2 | 正しい答え： 1/2"
        << "○";
    // The products 24 and 6 and the cancelled 4 and 1 are each entered as one number, accepted at
    // every stage, and shown in the area as single numbers.
    QTest::newRow("three operands: products entered as single numbers are never compared")
        << mul << 4 << Operands{0, 2, 1, 0, 3, 2, 0, 4, 3}
        << QStringList{"24◆", "6◆", "4◆", "1◆", "401◆"}
        << QStringList{"more 1 1", "more 2 1", "more 3 1", "more 4 2", "judge 5"}
        << QStringList{"分子を、「数」→「×」→「数」→「×」→「数」の順に選んで、\n◆をクリックし"
                       "てね！",
                       "約分した分母を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆を"
                       "クリックしてね！",
                       "約分した分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆を"
                       "クリックしてね！",
                       ChooseFraction, ""}
        << "1/2 x 2/3 x 3/4 = 6/24 = 1/4 | = 1/4 | 正しい答え： 1/4"
        << "○";
    // Stages 1 to 4 close [5 x 2], [4 x 1], [5 x 1] and the lone 2. The cancelled numerator has a
    // single factor, so one "◆" closes it.
    QTest::newRow("a whole divisor that cancels: [5 x 1] and 2")
        << div << 1 << Operands{0, 5, 4, 2, 0, 0}
        << QStringList{"5×", "2◆", "4×", "1◆", "5×", "1◆", "2◆", "502◆"}
        << QStringList{"goOn 0 1", "more 1 1", "goOn 1 1", "more 2 1",
                       "goOn 2 1", "more 3 1", "more 4 2", "judge 5"}
        << QStringList{"", Numerator2, "", divCancelledDen, "", divCancelledNum, ChooseFraction, ""}
        << "4/5 ÷ 2 = [4 x 1]/[5 x 2] = 2/[5 x 1] | = 2/5 | 正しい答え： 2/5"
        << "○";
    // 18 and 9 are the numerator before and after cancelling. 209 is 9/2, which is improper, so
    // 40201, that is 4 1/2, is judged at stage 6.
    QTest::newRow("three operands divided, prompts naming two factors")
        << div << 4 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1}
        << QStringList{"4◆", "18◆", "2◆", "9◆", "209◆", "40201◆"}
        << QStringList{"more 1 1", "more 2 1", "more 3 1", "more 4 2", "more 5 3", "judge 6"}
        << QStringList{"分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックし"
                       "てね！",
                       divCancelledDen,
                       Numerator2,
                       ChooseFraction,
                       ChooseMixed,
                       ""}
        << "3/4 ÷ 1/2 ÷ 1/3 = 18/4 = 9/2 | = 9/2 = 4 1/2 | 正しい答え： 4 1/2"
        << "○";
    // These three rows differ only in the last pick. It is the whole 6 alone (60000), the whole 6
    // with 1 and 0 on the fraction wheels (60100), or a wrong 5 (50000).
    QTest::newRow("a whole result on the whole-part wheel alone")
        << mul << 2 << nineHalvesFourThirds << wholeFirst + QStringList{"60000◆"} << wholeOutcomes
        << wholePrompts << "9/2 x 4/3 = 36/6 = 6/1 | = 6/1 = 6 | 正しい答え： 6"
        << "○";
    QTest::newRow("a whole result over 01 with 00")
        << mul << 2 << nineHalvesFourThirds << wholeFirst + QStringList{"60100◆"} << wholeOutcomes
        << wholePrompts << "9/2 x 4/3 = 36/6 = 6/1 | = 6/1 = 6 | 正しい答え： 6"
        << "○";
    QTest::newRow("a wrong whole result")
        << mul << 2 << nineHalvesFourThirds << wholeFirst + QStringList{"50000◆"} << wholeOutcomes
        << wholePrompts << "9/2 x 4/3 = 36/6 = 6/1 | = 6/1 = 5 | 正しい答え： 6"
        << "×";
    // "0◆" at stage 5 leaves the fraction wheels at 0, shown as 0/0, yet still moves on to stage
    // 6. There 10000 is the whole 1.
    QTest::newRow("untouched wheels at stage 5 lead on to stage 6")
        << div << 2 << Operands{0, 2, 3, 0, 2, 3}
        << QStringList{"3◆", "3◆", "1◆", "1◆", "0◆", "10000◆"}
        << QStringList{"more 1 1", "more 2 1", "more 3 1", "more 4 2", "more 5 3", "judge 6"}
        << QStringList{Numerator2,     divCancelledDen, divCancelledNum,
                       ChooseFraction, ChooseMixed,     ""}
        << "3/2 ÷ 3/2 = 3/3 = 1/1 | = 0/0 = 1 | 正しい答え： 1"
        << "○";
    // Since nothing cancels, the single number 20 reaches stage 4. Repeating 320 at stage 6 leaves
    // the whole part at 0, which reads as 0 20/3 and is judged wrong.
    QTest::newRow("a mixed number with the whole-part wheel left at 0")
        << mul << 1 << Operands{0, 3, 5, 4, 0, 0} << QStringList{"3◆", "20◆", "320◆", "320◆"}
        << QStringList{"more 1 1", "more 4 2", "more 5 3", "judge 6"}
        << QStringList{Numerator2, ChooseFraction, ChooseMixed, ""}
        << "5/3 x 4 = 20/3 | = 20/3 = 0 20/3 | 正しい答え： 6 2/3"
        << "×";
}

// Poses the problem, then feeds each pick to enter. For each pick it records the kind, the step
// index that StepIndexAfter derives and the prompt. At the end it compares the work area and the
// verdict.
void ProductLogicTest::testStages() {
    QFETCH(int, op);
    QFETCH(int, shape);
    QFETCH(Operands, operands);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, outcomes);
    QFETCH(QStringList, prompts);
    QFETCH(QString, area);
    QFETCH(QString, mark);
    ProductTopic topic(static_cast<ProductOp>(op));
    Area a;
    a.apply(topic.pose(problemOf(topic.op(), shape, operands)).work);
    int stepIndex = 0;
    QString verdict;
    QStringList got, gotPrompts;
    for (const QString& token : picks) {
        // Each pick is made for the stage after the current step index.
        const Pick pick = pickOf(token, stepIndex + 1);
        const EntryOutcome o = topic.enter(pick);
        // The index is updated before it is recorded, so each outcome shows the step index after
        // its pick.
        stepIndex = StepIndexAfter(o, pick.stage, stepIndex);
        switch (o.kind) {
        case EntryOutcome::Kind::Ignore:
            got << QStringLiteral("ignore %1").arg(stepIndex);
            break;
        case EntryOutcome::Kind::Judge:
            got << QStringLiteral("judge %1").arg(stepIndex);
            a.apply(o.work);
            // The correct answer is applied after the judged work, which is why every expected
            // area ends with it.
            a.apply(topic.correctAnswer());
            verdict = o.right ? QStringLiteral("○") : QStringLiteral("×");
            break;
        case EntryOutcome::Kind::More:
            got << QStringLiteral("%1 %2 %3")
                       .arg(o.counts ? "more" : "goOn")
                       .arg(stepIndex)
                       .arg(o.wheelForm);
            // Every More outcome expects cue 17, whether it closes the product or keeps it open.
            QCOMPARE(o.cue, 17);
            a.apply(o.work);
            break;
        }
        gotPrompts << o.prompt;
    }
    QCOMPARE(got, outcomes);
    QCOMPARE(gotPrompts, prompts);
    QCOMPARE(a.read(), area);
    QCOMPARE(verdict, mark);
    // No row may leave a product open at its end.
    QVERIFY(topic.ExprText().isEmpty());
}

// Each row lists the open product's text after every pick and the products closed along the way.
void ProductLogicTest::factorEntry_data() {
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("texts"); // ExprText after each pick
    QTest::addColumn<QStringList>("closed");
    QTest::newRow("three factors")
        << QStringList{"3×", "4×", "5◆"} << QStringList{"3 x ", "3 x 4 x ", ""}
        << QStringList{"3 x 4 x 5"};
    QTest::newRow("one number") << QStringList{"12◆"} << QStringList{""} << QStringList{"12"};
    // After "0 x 7" closes, the entry starts over, so "9◆" closes the one-factor product 9.
    QTest::newRow("a new product after a closed one")
        << QStringList{"0×", "7◆", "9◆"} << QStringList{"0 x ", "", ""}
        << QStringList{"0 x 7", "9"};
}

// Feeds picks straight to a FactorEntry. take returns the product text when an item closes it and
// nothing while it stays open. ExprText then shows the product still open, which is empty after a
// close.
void ProductLogicTest::factorEntry() {
    QFETCH(QStringList, picks);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, closed);
    FactorEntry entry;
    QStringList gotTexts, gotClosed;
    for (const QString& token : picks) {
        const Pick p = pickOf(token, 1);
        if (const std::optional<QString> product = entry.take(p.item, p.twoDigits()))
            gotClosed << *product;
        gotTexts << entry.ExprText();
    }
    QCOMPARE(gotTexts, texts);
    QCOMPARE(gotClosed, closed);
    // submitItems lists "×" before "◆". The screen test relies on this order when it chooses item
    // 0 for "×" and item 1 for "◆".
    QCOMPARE(FactorEntry::submitItems(), (QStringList{"×", "◆"}));
}

void ProductLogicTest::nothingOutsideTheMenu() {
    // A choice left by another screen (0 before any, 5 from the adding
    // screen) poses nothing, and nothing can then be stepped, entered or
    // judged: no result of 0 is ever divided by.
    for (ProductOp op : {ProductOp::Multiply, ProductOp::Divide}) {
        ProductTopic topic(op);
        ScriptedRandom random;
        // Choices 0, 5 and -1 are each refused while 4 poses, so the topic has a live problem
        // before clear.
        for (int choice : {0, 5, -1})
            QVERIFY(!topic.pose({choice, true, 1}, random));
        QVERIFY(topic.pose({4, true, 1}, random));
        // After clear, entering, stepping and asking for the answer all come back empty, just as
        // before any problem was posed.
        topic.clear();
        QVERIFY(!topic.posed());
        QCOMPARE(topic.enter(pickOf("1◆", 5)).kind, EntryOutcome::Kind::Ignore);
        const StepOutcome s = topic.step(3);
        QVERIFY(s.last && s.work.isEmpty());
        QVERIFY(topic.correctAnswer().isEmpty());
        // The menu holds four items, matching the choices 1 to 4 that the screen tests pose.
        QCOMPARE(topic.menuItems().size(), 4);
        QCOMPARE(topic.menuText(), QStringLiteral("       メニュー"));
    }
}

// QTEST_MAIN supplies main for this test object. The .moc include provides the meta-object code of
// the Q_OBJECT class defined in this .cpp.
QTEST_MAIN(ProductLogicTest)
#include "test_unit10_products_logic.moc"
