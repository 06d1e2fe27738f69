// Whole numbers and decimals as fractions on the lesson screen: its texts,
// the problems of both items, the two steps of the worked solution and the
// stages of the entry.
#include "lessons/ToFractionLesson.h"

#include "lessons/LessonScreen.h"
#include "lessons/MixedArea.h"
#include "problems/MixedOperations.h"

namespace {

const QString MenuText = QStringLiteral("  メニュー");
const QStringList MenuItems = {QStringLiteral("整数→分数"), QStringLiteral("小数→分数")};

const QString HintText = QStringLiteral("【小数を分数になおす方法】\n"
                                        "10 をかけて 10 でわっても、数は かわらないね。\n"
                                        "これは、10/10 をかけるのと同じことだよ。\n"
                                        "だから、0.3 × 10/10 = 3/10\n"
                                        "同じように、0.25 × 100/100 = 25/100\n"
                                        "となって、小数を分数になおすことができるね。");

// The problem statements.
const QString IntegerStatement = QStringLiteral("整数を分数になおして計算する。");
const QString DecimalStatement = QStringLiteral("小数を分数になおして計算する。");
// The explanations of step 1.
const QString TwoFractionsStep = QStringLiteral("整数のわり算を分数になおす。");
const QString IntegerProductsStep =
    QStringLiteral("わり算をかけ算になおし、１つの分数にまとめて表す。");
const QString DecimalProductsStep = QStringLiteral(
    "小数は分数に、帯分数は仮分数に、わり算は\nかけ算になおし、１つの分数にまとめて表す。");

const QString Equals = QStringLiteral("=");

QString number(int n) {
    return QString::number(n);
}

} // namespace

QString ToFractionTopic::menuText() const {
    return MenuText;
}

QStringList ToFractionTopic::menuItems() const {
    return MenuItems;
}

QString ToFractionTopic::hintText() {
    return HintText;
}

std::optional<PoseOutcome> ToFractionTopic::pose(const PoseRequest& request, RandomSource& random) {
    // Only the chosen item's problem is drawn from `random`.
    switch (request.choice) {
    case 1:
        return pose(MakeIntegerProblem(random));
    case 2:
        return pose(MakeDecimalProblem(random));
    default:
        return std::nullopt;
    }
}

PoseOutcome ToFractionTopic::pose(const IntegerProblem& problem) {
    // The other kind is emptied so result() and twoFractions() read only the problem just posed.
    integer_ = problem;
    decimal_ = {};
    decimals_ = false;
    // The step of products is shown unless the problem is a ÷ b ± c ÷ d, which has two plain
    // fractions instead.
    PoseOutcome p = pose(integer_.row(), integer_.CorrectValue(), !integer_.twoFractions());
    p.work.write(MixedArea::Explanation, IntegerStatement);
    return p;
}

PoseOutcome ToFractionTopic::pose(const DecimalProblem& problem) {
    integer_ = {};
    decimal_ = problem;
    decimals_ = true;
    // A decimal problem always has its products shown.
    PoseOutcome p = pose(decimal_.row(), decimal_.CorrectValue(), true);
    p.work.write(MixedArea::Explanation, DecimalStatement);
    return p;
}

PoseOutcome ToFractionTopic::pose(const ProblemRow& row, int correctValue, bool productsShown) {
    using namespace MixedArea;
    // Posing starts a fresh entry: not yet judged, and the product stages restarted on the number
    // wheels.
    posed_ = true;
    judged_ = false;
    stages_.start(productStages(productsShown), NumberWheels);
    PoseOutcome p;
    p.work = problemRow(row);
    p.operands = operandsOf(row);
    p.correctValue = correctValue;
    p.prompt = productsPrompt();
    p.wheelForm = NumberWheels;
    return p;
}

StepOutcome ToFractionTopic::step(int index) {
    using namespace MixedArea;
    // Nothing is shown before a problem is posed or past step 2; any index below 2 shows step 1.
    if (!posed_ || index > 2)
        return StepOutcome::done(false);
    if (index == 2)
        return resultStep(result());
    StepOutcome o = StepOutcome::more(LessonText::PressFirstStep);
    WorkUpdate& u = o.work;
    // The three cases match how pose() chose productsShown: two fractions, or one fraction of
    // products at the decimal or the integer width.
    if (twoFractions()) {
        // a ÷ b and c ÷ d as the fractions a/b and c/d, as they stand.
        const IntegerProblem& p = integer_;
        u.fractionTexts(Slots[5], {}, number(p.a3), number(p.a2));
        u.write(SecondSign, p.sign());
        u.fractionTexts(Slots[6], {}, number(p.b3), number(p.b2));
        u.write(Explanation, TwoFractionsStep);
    } else if (decimals_) {
        const DecimalProblem& p = decimal_;
        // The b factors' product is passed before the a factors'.
        writeProducts(u, FactorProductText(p.b1, p.b2, p.b3), FactorProductText(p.a1, p.a2, p.a3),
                      DecimalProductWidth);
        u.write(Explanation, DecimalProductsStep);
    } else {
        const IntegerProblem& p = integer_;
        writeProducts(u, FactorProductText(p.b1, p.b2, p.b3), FactorProductText(p.a1, p.a2, p.a3),
                      ProductWidth);
        u.write(Explanation, IntegerProductsStep);
    }
    // Every form of step 1 ends with the result's "=".
    u.write(ResultEquals, Equals);
    return o;
}

EntryOutcome ToFractionTopic::enter(const Pick& pick) {
    using namespace MixedArea;
    // Picks before a problem or after its verdict are ignored.
    if (!posed_ || judged_)
        return EntryOutcome::ignore();
    // Picks the product stages take are only recorded; any other pick is the result, judged once,
    // since judged_ is set before it.
    if (stages_.takes(pick.stage)) {
        EntryOutcome o = stages_.enter(pick.stage, pick.item == CloseItem, pick.value);
        if (pick.stage == 2) // the numerator's every pick puts up the result's "="
            o.work.write(ResultEquals, Equals);
        return o;
    }
    judged_ = true;
    return resultEntry(pick, result());
}

WorkUpdate ToFractionTopic::correctAnswer() const {
    // Before a problem is posed there is no worked answer to show.
    return posed_ ? MixedArea::correctAnswer(result()) : WorkUpdate{};
}

void ToFractionTopic::clear() {
    integer_ = {};
    decimal_ = {};
    decimals_ = false;
    stages_.clear();
    posed_ = false;
    judged_ = false;
}
