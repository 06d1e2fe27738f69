// The lessons of mixed operations and of whole numbers and decimals as
// fractions without widgets: every documented problem forced through the
// draws and worked in its two steps, the stages in which the child rebuilds
// the intermediate form and enters the result, and what happens outside the
// menus.
#include "lessons/MixedLesson.h"
#include "lessons/ToFractionLesson.h"
#include "test_unit14_work.h"

#include <QMap>
#include <QSet>
#include <QTest>
#include <memory>

using MixedPlay::Dec;
using MixedPlay::Draws;
using MixedPlay::F;
using MixedPlay::N;
using Widths = QMap<int, int>; // least widths by label

namespace {

const QString PressFirstStep = QStringLiteral("「ステップ｣ボタンで進めてね！。");
const QString ResultStep = QStringLiteral("できるだけ約分し、仮分数は帯分数にして終わり。");
const QString ProductsPrompt =
    QStringLiteral("分母を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
const QString NumeratorPrompt =
    QStringLiteral("分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
const QString ResultPrompt = QStringLiteral(
    "できるだけ約分し、仮分数は帯分数になおした\nけっかを選んで、◆をクリックしてね！");
const QString GatherStep = QStringLiteral(
    "帯分数は仮分数にし、わり算はかけ算になおし、\n分母と分子がかけ算の形の分数にまとめる。");

// The work area as the updates of one problem leave it.
struct Work {
    QMap<int, QString> labels;
    QSet<int> hidden;
    QSet<int> bars;
    QSet<int> pictures;
    Widths widths;

    void apply(const WorkUpdate& u) {
        for (const WorkUpdate::Change& c : u.changes()) {
            const bool label = c.control == Control::Label;
            switch (c.op) {
            case WorkUpdate::Op::Text:
                labels[c.number] = c.text;
                break;
            case WorkUpdate::Op::Show:
                (label ? hidden.remove(c.number) : (bars.insert(c.number), true));
                break;
            case WorkUpdate::Op::Hide:
                (label ? (hidden.insert(c.number), true) : bars.remove(c.number));
                break;
            case WorkUpdate::Op::Picture:
                pictures.insert(c.number);
                break;
            case WorkUpdate::Op::Width:
                widths[c.number] = c.other;
                break;
            default:
                break;
            }
        }
    }
    QString text(int n) const { return hidden.contains(n) ? QString() : labels.value(n); }
    QString read() const {
        return MixedPlay::render([this](int n) { return text(n); },
                                 [this](int b) { return bars.contains(b); },
                                 [this](int i) { return pictures.contains(i); });
    }
};

// A topic of either screen: 14 mixed operations, 15 whole numbers and decimals.
std::unique_ptr<LessonTopic> topicOf(int form) {
    if (form == 14)
        return std::make_unique<MixedTopic>();
    return std::make_unique<ToFractionTopic>();
}

// Poses the problem of menu item `choice` that `draws` force.
PoseOutcome posed(LessonTopic& topic, int choice, const Draws& draws, bool study) {
    ScriptedRandom random;
    for (int d : draws)
        random.script.push_back(d);
    const std::optional<PoseOutcome> p = topic.pose({choice, study, 1}, random);
    if (!p)
        qFatal("no problem posed");
    return *p;
}

// A pick such as "12×", "10301◆" or "20301+": the wheels as a child leaves
// them for the number (a mixed number as whole × 10000 + denominator × 100
// + numerator), then the item of the box.
Pick pickOf(const QString& token, int stage) {
    const QChar item = token.back();
    const int index = item == QChar(u'+')   ? MixedArea::PlusItem
                      : item == QChar(u'×') ? MixedArea::TimesItem
                                            : MixedArea::CloseItem;
    return LessonPlay::pickOf(token.chopped(1).toInt(), stage, index);
}

// The draws of the documented problems. TForm14 draws all four operands;
// TForm15 draws the kind (R(9) div 2 + 1, or R(7) div 4 + 1 and then the
// pattern) before the terms.
const Draws Fallback = F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + F(0, 3, 1);

} // namespace

class MixedLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void studySteps_data();
    void studySteps();
    void testStages_data();
    void testStages();
    void nothingOutsideTheMenu();
};

void MixedLogicTest::studySteps_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("problem");     // the row as posed
    QTest::addColumn<QString>("worked");      // step 1: the intermediate form
    QTest::addColumn<QString>("result");      // step 2
    QTest::addColumn<int>("correctValue");    // FinalWhole·10000 + FinalDen·100 + FinalNum
    QTest::addColumn<QString>("statement");   // Label4 after "次へ"
    QTest::addColumn<QString>("explanation"); // Label4 after step 1
    QTest::addColumn<QString>("firstPrompt"); // of the test
    QTest::addColumn<int>("wheelForm");
    QTest::addColumn<Widths>("widths"); // least widths after step 1

    const QString improper = QStringLiteral(
        "帯分数は仮分数にして、「分数」→「×」→「分数」\nの順に選んで、◆をクリックしてね！");
    const QString mixed = QStringLiteral(
        "仮分数は帯分数にして、「分数」→「+」→「分数」\nの順に選んで、◆をクリックしてね！");
    const QString parens =
        QStringLiteral("（ ）内を先に計算する。帯分数は仮分数にし、\nわり算はかけ算になおす。");
    const Widths products{{16, 120}, {17, 120}};
    const Draws d = F(0, 3, 1); // the fourth operand, drawn and not used
    // The fixed operands of the fallback give the examples of items 1, 3, 6, 7 and 8.
    QTest::newRow("2 1/2 x 2/3 ÷ 1 1/4")
        << 14 << 1 << Fallback << "2 1/2 x 2/3 ÷ 1 1/4 ="
        << "[5 x 2 x 4]/[2 x 3 x 5]"
        << "1 1/3" << 10301 << "" << GatherStep << ProductsPrompt << 1 << products;
    QTest::newRow("2 1/2 ÷ 2/3 x 1 1/4")
        << 14 << 2 << Fallback << "2 1/2 ÷ 2/3 x 1 1/4 ="
        << "[5 x 3 x 5]/[2 x 2 x 4]"
        << "4 11/16" << 41611 << "" << GatherStep << ProductsPrompt << 1 << products;
    QTest::newRow("2 1/2 ÷ 2/3 ÷ 1 1/4")
        << 14 << 3 << Fallback << "2 1/2 ÷ 2/3 ÷ 1 1/4 ="
        << "[5 x 3 x 4]/[2 x 2 x 5]"
        << "3" << 30100 << "" << GatherStep << ProductsPrompt << 1 << products;
    // The sum in parentheses is carried as an improper fraction: 7/6, not 1 1/6.
    QTest::newRow("1 1/2 x (2/3 + 1/2)")
        << 14 << 4 << F(1, 2, 1) + F(0, 3, 2) + F(0, 2, 1) + d << "1 1/2 x ( 2/3 + 1/2 ) ="
        << "3/2 x 7/6"
        << "1 3/4" << 10403 << ""
        << "（ ）内を先に計算する。帯分数は仮分数にする。" << improper << 2 << Widths{};
    QTest::newRow("2 1/2 x (2/3 + 1 1/4)")
        << 14 << 4 << Fallback << "2 1/2 x ( 2/3 + 1 1/4 ) ="
        << "5/2 x 23/12"
        << "4 19/24" << 42419 << ""
        << "（ ）内を先に計算する。帯分数は仮分数にする。" << improper << 2 << Widths{};
    // The divisor turned over: 1 1/4 is 4/5.
    QTest::newRow("(1/2 + 1/3) ÷ 1 1/4")
        << 14 << 5 << F(0, 2, 1) + F(0, 3, 1) + F(1, 4, 1) + d << "( 1/2 + 1/3 ) ÷ 1 1/4 ="
        << "5/6 x 4/5"
        << "2/3" << 302 << "" << parens << improper << 2 << Widths{};
    QTest::newRow("(2 1/2 + 2/3) ÷ 1 1/4")
        << 14 << 5 << Fallback << "( 2 1/2 + 2/3 ) ÷ 1 1/4 ="
        << "19/6 x 4/5"
        << "2 8/15" << 21508 << "" << parens << improper << 2 << Widths{};
    QTest::newRow("2 1/2 + 2/3 x 1 1/4")
        << 14 << 6 << Fallback << "2 1/2 + 2/3 x 1 1/4 ="
        << "2 1/2 + 5/6"
        << "3 1/3" << 30301 << ""
        << "かけ算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。" << mixed << 2
        << Widths{};
    QTest::newRow("2 1/2 + 2/3 ÷ 1 1/4")
        << 14 << 7 << Fallback << "2 1/2 + 2/3 ÷ 1 1/4 ="
        << "2 1/2 + 8/15"
        << "3 1/30" << 33001 << ""
        << "わり算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。" << mixed << 2
        << Widths{};
    const QString both =
        QStringLiteral("かけ算とわり算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。");
    QTest::newRow("2 1/2 x 2/3 + 1 1/4 ÷ 1/3")
        << 14 << 8 << Fallback << "2 1/2 x 2/3 + 1 1/4 ÷ 1/3 ="
        << "1 2/3 + 3 3/4"
        << "5 5/12" << 51205 << "" << both << mixed << 2 << Widths{};
    // Both products whole: each written as the whole number alone.
    QTest::newRow("1 1/2 x 2/3 + 1/3 ÷ 1/3")
        << 14 << 8 << F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1)
        << "1 1/2 x 2/3 + 1/3 ÷ 1/3 ="
        << "1 + 1"
        << "2" << 20100 << "" << both << mixed << 2 << Widths{};

    const QString integers = QStringLiteral("整数を分数になおして計算する。");
    const QString decimals = QStringLiteral("小数を分数になおして計算する。");
    const QString integerProducts =
        QStringLiteral("わり算をかけ算になおし、１つの分数にまとめて表す。");
    const QString decimalProducts = QStringLiteral(
        "小数は分数に、帯分数は仮分数に、わり算は\nかけ算になおし、１つの分数にまとめて表す。");
    const QString twoFractions = QStringLiteral("整数のわり算を分数になおす。");
    QTest::newRow("4 x 6 ÷ 3") << 15 << 1 << Draws{4} + N(4) + N(6) + N(3) << "4 x 6 ÷ 3 ="
                               << "[4 x 6 x 1]/[1 x 1 x 3]"
                               << "8" << 80100 << integers << integerProducts << ProductsPrompt << 1
                               << Widths{{6, 32}, {9, 32}, {12, 32}, {16, 120}, {17, 120}};
    QTest::newRow("3 ÷ 4 + 5 ÷ 6")
        << 15 << 1 << Draws{0} + N(3) + N(4) + N(5) + N(6) << "3 ÷ 4 + 5 ÷ 6 ="
        << "3/4 + 5/6"
        << "1 7/12" << 11207 << integers << twoFractions << ProductsPrompt << 1
        << Widths{{6, 32}, {9, 32}, {12, 32}, {15, 32}};
    QTest::newRow("7 ÷ 4 - 2 ÷ 3")
        << 15 << 1 << Draws{2} + N(7) + N(4) + N(2) + N(3) << "7 ÷ 4 - 2 ÷ 3 ="
        << "7/4 - 2/3"
        << "1 1/12" << 11201 << integers << twoFractions << ProductsPrompt << 1
        << Widths{{6, 32}, {9, 32}, {12, 32}, {15, 32}};
    QTest::newRow("0.6 x 1 1/2 ÷ 0.8")
        << 15 << 2 << Draws{0, 0} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1) << "0.6 x 1 1/2 ÷ 0.8 ="
        << "[6 x 3 x 10]/[10 x 2 x 8]"
        << "1 1/8" << 10801 << decimals << decimalProducts << ProductsPrompt << 1
        << Widths{{6, 64}, {12, 64}, {16, 140}, {17, 140}};
    QTest::newRow("1 1/2 ÷ 0.25 x 2/3")
        << 15 << 2 << Draws{4, 4} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2) << "1 1/2 ÷ 0.25 x 2/3 ="
        << "[3 x 100 x 2]/[2 x 25 x 3]"
        << "4" << 40100 << decimals << decimalProducts << ProductsPrompt << 1
        << Widths{{9, 64}, {16, 140}, {17, 140}};
    // The same digits read with one place and with two.
    QTest::newRow("3.7 x 1/2 ÷ 0.37")
        << 15 << 2 << Draws{0, 0} + Dec(37, 1) + F(0, 2, 1) + Dec(37, 2) << "3.7 x 1/2 ÷ 0.37 ="
        << "[37 x 1 x 100]/[10 x 2 x 37]"
        << "5" << 50100 << decimals << decimalProducts << ProductsPrompt << 1
        << Widths{{6, 64}, {12, 64}, {16, 140}, {17, 140}};
}

void MixedLogicTest::studySteps() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(QString, problem);
    QFETCH(QString, worked);
    QFETCH(QString, result);
    QFETCH(int, correctValue);
    QFETCH(QString, statement);
    QFETCH(QString, explanation);
    QFETCH(QString, firstPrompt);
    QFETCH(int, wheelForm);
    QFETCH(Widths, widths);
    const std::unique_ptr<LessonTopic> topic = topicOf(form);
    const PoseOutcome p = posed(*topic, choice, draws, true);
    Work work;
    work.apply(p.work);
    QCOMPARE(work.read(), problem);
    QCOMPARE(work.labels.value(MixedArea::Explanation), statement);
    QCOMPARE(p.correctValue, correctValue);
    QCOMPARE(p.prompt, firstPrompt);
    QCOMPARE(p.wheelForm, wheelForm);

    const StepOutcome one = topic->step(1);
    QVERIFY(!one.last);
    QCOMPARE(one.prompt, PressFirstStep);
    QCOMPARE(one.nextStep, 0); // "ステップ２"
    work.apply(one.work);
    QCOMPARE(work.read(), problem + " " + worked + " | =");
    QCOMPARE(work.labels.value(MixedArea::Explanation), explanation);
    QCOMPARE(work.widths, widths);

    const StepOutcome two = topic->step(2);
    QVERIFY(two.last);
    QVERIFY(!two.recaption); // the button keeps "ステップ２"
    work.apply(two.work);
    QCOMPARE(work.read(), problem + " " + worked + " | = " + result);
    QCOMPARE(work.labels.value(MixedArea::Explanation), ResultStep);
}

void MixedLogicTest::testStages_data() {
    // Each pick's outcome reads "<kind> <StepIndex after it> <wheel form>":
    // "more 0 1" for a factor or first fraction that keeps the entry open,
    // "judge 3 0", "ignore 3 0" after the verdict.
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("outcomes");
    QTest::addColumn<QStringList>("prompts"); // empty: the prompt stays
    QTest::addColumn<QString>("area");        // after the last pick and the correct answer
    QTest::addColumn<bool>("right");

    QTest::newRow("products factor by factor, then the result")
        << 14 << 1 << Fallback << QStringList{"12×", "5×", "9◆", "99×", "99◆", "10301◆", "10301◆"}
        << QStringList{"more 0 1", "more 0 1",  "more 1 1",  "more 1 1",
                       "more 2 2", "judge 3 0", "ignore 3 0"}
        << QStringList{"", "", NumeratorPrompt, "", ResultPrompt, "", ""}
        << "2 1/2 x 2/3 ÷ 1 1/4 = [99 x 99]/[12 x 5 x 9] | = 1 1/3 | 正しい答え： 1 1/3" << true;
    // A whole result: W with denominator 01 and numerator 00 is right, and shows as W.
    QTest::newRow("a whole result as 3 01/00")
        << 14 << 3 << Fallback << QStringList{"5◆", "4◆", "30100◆"}
        << QStringList{"more 1 1", "more 2 2", "judge 3 0"}
        << QStringList{NumeratorPrompt, ResultPrompt, ""}
        << "2 1/2 ÷ 2/3 ÷ 1 1/4 = 4/5 | = 3 | 正しい答え： 3" << true;
    // The first fraction taken again replaces the first; the operator is
    // the item's "x" whichever of "＋" and "×" was picked.
    QTest::newRow("the first fraction twice, then the second")
        << 14 << 4 << F(1, 2, 1) + F(0, 3, 2) + F(0, 2, 1) + F(0, 3, 1)
        << QStringList{"20301+", "207×", "706◆", "10403◆"}
        << QStringList{"more 0 2", "more 0 2", "more 2 2", "judge 3 0"}
        << QStringList{"", "", ResultPrompt, ""}
        << "1 1/2 x ( 2/3 + 1/2 ) = 7/2 x 6/7 | = 1 3/4 | 正しい答え： 1 3/4" << true;
    QTest::newRow("a wrong result, not reduced")
        << 14 << 6 << Fallback << QStringList{"20201×", "1210◆", "30602◆", "30301◆"}
        << QStringList{"more 0 2", "more 2 2", "judge 3 0", "ignore 3 0"}
        << QStringList{"", ResultPrompt, "", ""}
        << "2 1/2 + 2/3 x 1 1/4 = 2 1/2 + 10/12 | = 3 2/6 | 正しい答え： 3 1/3" << false;
    // Both products whole: the whole numbers alone, the answer 2 alone.
    QTest::newRow("four operands, whole products")
        << 14 << 8 << F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1)
        << QStringList{"10100×", "10100◆", "20000◆"}
        << QStringList{"more 0 2", "more 2 2", "judge 3 0"} << QStringList{"", ResultPrompt, ""}
        << "1 1/2 x 2/3 + 1/3 ÷ 1/3 = 1 + 1 | = 2 | 正しい答え： 2" << true;
    QTest::newRow("three-digit factors")
        << 15 << 2 << Draws{4, 4} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2)
        << QStringList{"2×", "25×", "3◆", "3×", "100×", "2◆", "40000◆"}
        << QStringList{"more 0 1", "more 0 1", "more 1 1", "more 1 1",
                       "more 1 1", "more 2 2", "judge 3 0"}
        << QStringList{"", "", NumeratorPrompt, "", "", ResultPrompt, ""}
        << "1 1/2 ÷ 0.25 x 2/3 = [3 x 100 x 2]/[2 x 25 x 3] | = 4 | 正しい答え： 4" << true;
    // a ÷ b + c ÷ d: the products are asked for and kept out of sight; the
    // problem keeps its "=".
    QTest::newRow("two fractions: products unseen")
        << 15 << 1 << Draws{0} + N(3) + N(4) + N(5) + N(6)
        << QStringList{"4×", "6◆", "3◆", "11207◆"}
        << QStringList{"more 0 1", "more 1 1", "more 2 2", "judge 3 0"}
        << QStringList{"", NumeratorPrompt, ResultPrompt, ""}
        << "3 ÷ 4 + 5 ÷ 6 = | = 1 7/12 | 正しい答え： 1 7/12" << true;
}

void MixedLogicTest::testStages() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, outcomes);
    QFETCH(QStringList, prompts);
    QFETCH(QString, area);
    QFETCH(bool, right);
    const std::unique_ptr<LessonTopic> topic = topicOf(form);
    Work work;
    work.apply(posed(*topic, choice, draws, false).work);
    int stepIndex = 0;
    QStringList got, gotPrompts;
    for (const QString& token : picks) {
        const int stage = stepIndex + 1;
        const EntryOutcome o = topic->enter(pickOf(token, stage));
        stepIndex = StepIndexAfter(o, stage, stepIndex);
        const char* kind = o.kind == EntryOutcome::Kind::More    ? "more"
                           : o.kind == EntryOutcome::Kind::Judge ? "judge"
                                                                 : "ignore";
        const int form = o.kind == EntryOutcome::Kind::More ? o.wheelForm : 0;
        got << QStringLiteral("%1 %2 %3").arg(QLatin1String(kind)).arg(stepIndex).arg(form);
        gotPrompts << o.prompt;
        work.apply(o.work);
        if (o.kind == EntryOutcome::Kind::Judge) {
            QCOMPARE(o.right, right);
            work.apply(topic->correctAnswer());
        }
        // The numerator's every pick puts up the result's "=".
        if (stage == 2 && o.kind == EntryOutcome::Kind::More)
            QCOMPARE(work.text(MixedArea::ResultEquals), QStringLiteral("="));
    }
    QCOMPARE(got, outcomes);
    QCOMPARE(gotPrompts, prompts);
    QCOMPARE(work.read(), area);
}

void MixedLogicTest::nothingOutsideTheMenu() {
    // A choice left by another screen poses nothing; without a problem
    // nothing is entered or stepped.
    ScriptedRandom random;
    for (int form : {14, 15}) {
        const std::unique_ptr<LessonTopic> topic = topicOf(form);
        for (int choice : form == 14 ? QList<int>{0, 9} : QList<int>{0, 3, 9})
            QVERIFY(!topic->pose({choice, false, 1}, random));
        QCOMPARE(topic->enter(pickOf("10301◆", 1)).kind, EntryOutcome::Kind::Ignore);
        QVERIFY(topic->step(1).work.isEmpty());
        QVERIFY(topic->correctAnswer().isEmpty());
    }
    QVERIFY(random.outOfRange.isEmpty());
}

QTEST_GUILESS_MAIN(MixedLogicTest)
#include "test_unit14_mixed_logic.moc"
