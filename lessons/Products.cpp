// Multiplying and dividing fractions on the lesson screens: the texts of
// both screens, and the steps and stages of their work area.
#include "lessons/Products.h"

#include "lessons/LessonScreen.h"

#include <array>

namespace {

// What the two screens say differently. In the dividing screen's first two
// explanations %1 stands for the divisor's numerator (the whole number
// itself) and %2 for its denominator.
struct ProductTexts {
    QStringList menu;
    std::array<QString, 4> firstStep;  // the explanation of step 1, by sub-topic
    std::array<QString, 4> firstEntry; // the test's first prompt, by sub-topic
    // The prompts after the product's denominator, after its numerator when
    // something cancels, and after the cancelled denominator: for two
    // operands, then for three.
    std::array<QString, 2> numeratorEntry;
    std::array<QString, 2> cancelledDenEntry;
    std::array<QString, 2> cancelledNumEntry;
};

const ProductTexts MultiplyTexts{
    {QStringLiteral("分数 x 整数"), QStringLiteral("分数 x 分数"), QStringLiteral("帯分数のかけ算"),
     QStringLiteral("３つの分数の計算")},
    {QStringLiteral("分母はそのままで、分子に整数をかける。"),
     QStringLiteral("分母は分母どうし、分子は分子どうしでかける。"),
     QStringLiteral("それぞれ仮分数になおし、分母は分母どうし、\n分子は分子どうしでかける。"),
     QStringLiteral("帯分数は仮分数になおし、分母は分母どうし、\n分子は分子どうしでかける。")},
    {QStringLiteral("分母を選んで、◆をクリックしてね！"),
     QStringLiteral("分母を、かけ算の式の「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral("分母を、かけ算の式の「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral("分母を、かけ算の式の「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリッ"
                    "クしてね！")},
    {QStringLiteral("分子を、「数」→「×」→「数」の順に選んで、\n◆をクリックしてね！"),
     QStringLiteral("分子を、「数」→「×」→「数」→「×」→「数」の順に選んで、\n◆をクリックしてね！")},
    {QStringLiteral("約分した分母を、「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral(
         "約分した分母を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！")},
    {QStringLiteral("約分した分子を、「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral(
         "約分した分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！")},
};

const ProductTexts DivideTexts{
    {QStringLiteral("分数÷整数"), QStringLiteral("分数÷分数"), QStringLiteral("帯分数のわり算"),
     QStringLiteral("３つの分数の計算")},
    {QStringLiteral("%1 でわるのは、1/%1 をかけるのと同じなので、"),
     QStringLiteral("%1/%2でわるのは、%2/%1 をかけるのと同じなので、"),
     QStringLiteral("それぞれ仮分数にして、かけ算の式に\nなおす。"),
     QStringLiteral("それぞれ仮分数にして、かけ算の式に\nなおす。")},
    {QStringLiteral(
         "かけ算の式になおし、分母を「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral(
         "かけ算の式になおし、分母を「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral(
         "かけ算の式になおし、分母を「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！"),
     QStringLiteral("かけ算の式になおし、分母を「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆を"
                    "クリックしてね！")},
    {QStringLiteral("分子を、「数」→「×」→「数」の順に選んで、\n◆をクリックしてね！"),
     QStringLiteral("分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！")},
    {QStringLiteral("約分した分母を、「数」→「×」→「数」の順に\n選んで、◆をクリックしてね！"),
     QStringLiteral("約分した分母を、「数」→「×」→「数」の順に\n選んで、◆をクリックしてね！")},
    {QStringLiteral("約分した分子を、「数」→「×」→「数」の順に\n選んで、◆をクリックしてね！"),
     QStringLiteral("分子を、「数」→「×」→「数」の順に選んで、\n◆をクリックしてね！")},
};

// What both screens say alike.
const QString MenuText = QStringLiteral("       メニュー");
const QString CancelStep = QStringLiteral("かけ算の前に できるだけ約分する。");
const QString ProperEndByWhole = QStringLiteral("分子のかけ算をしておわり。");
const QString ProperEnd = QStringLiteral("分母と分子について、それぞれかけ算をしておわり。");
const QString MixedEnd = QStringLiteral("帯分数になおしておわり。");
const QString PressStep = QStringLiteral("「ステップ」ボタンで進めてね！");
const QString ChooseFraction =
    QStringLiteral("真分数か仮分数になおしたけっかを選んで、\n◆をクリックしてね！");
const QString ChooseMixed = QStringLiteral("帯分数になおしてね！");
const QString AnswerCaption = QStringLiteral("正しい答え：");
const QString Equals = QStringLiteral("=");

const ProductTexts& textsOf(ProductOp op) {
    return op == ProductOp::Multiply ? MultiplyTexts : DivideTexts;
}

QString number(int n) {
    return QString::number(n);
}

} // namespace

bool JudgeMultiplyAnswer(const ProductSolution& solution, const MixedAnswer& entered) {
    return IsRightAnswer(solution.correct(), entered);
}

QString ProductTopic::menuText() const {
    return MenuText;
}

QStringList ProductTopic::menuItems() const {
    return textsOf(op_).menu;
}

QString ProductTopic::firstStepText() const {
    const MixedAnswer& divisor = problem_.operands[1];
    const int den = divisor.den == 0 ? 1 : divisor.den;
    return QString(textsOf(op_).firstStep[problem_.shape - 1])
        .replace(QStringLiteral("%1"), number(divisor.whole * den + divisor.num))
        .replace(QStringLiteral("%2"), number(den));
}

std::optional<PoseOutcome> ProductTopic::pose(const PoseRequest& request, RandomSource& random) {
    const std::optional<ProductProblem> problem = MakeLessonProduct(op_, request.choice, random);
    if (!problem)
        return std::nullopt;
    return pose(*problem);
}

PoseOutcome ProductTopic::pose(const ProductProblem& problem) {
    using namespace ProductArea;
    problem_ = problem;
    solution_ = SolveProduct(problem);
    posed_ = true;
    judged_ = false;
    stages_.start(productStages(), NumberWheels);
    const int n = problem_.operandCount();
    PoseOutcome p;
    p.work.useLayout(n == 3 ? LayoutB : LayoutA);
    p.operands = p.work.problem(std::span(problem_.operands).first(n), {operandSlot, signAfter},
                                [this](int) { return problem_.sign(); });
    p.correctValue = solution_.CorrectValue();
    p.prompt = textsOf(op_).firstEntry[problem_.shape - 1];
    p.wheelForm = NumberWheels;
    return p;
}

std::vector<ProductStage> ProductTopic::productStages() const {
    using namespace ProductArea;
    const ProductTexts& t = textsOf(op_);
    const int n = problem_.operandCount();
    const bool three = n == 3;
    const FractionSlot& written = writtenSlot(n);
    const FractionSlot& cancelled = cancelledSlot(n);
    // The product's denominator, then its numerator; without cancelling
    // straight on to the result (stage 5).
    ProductStage den{written.den, written.bar, {}, t.numeratorEntry[three]};
    ProductStage num{written.num};
    if (solution_.CancelState == 1) {
        num.also.write(ResultEquals, Equals);
        num.prompt = ChooseFraction;
        num.wheelForm = FractionWheels;
        num.stepIndex = 4;
        return {den, num};
    }
    num.also.write(cancelledEquals(n), Equals);
    num.prompt = t.cancelledDenEntry[three];
    // The cancelled denominator and numerator.
    ProductStage cancelledDen{cancelled.den, cancelled.bar, {}, t.cancelledNumEntry[three]};
    ProductStage cancelledNum{cancelled.num};
    cancelledNum.also.write(ResultEquals, Equals);
    cancelledNum.prompt = ChooseFraction;
    cancelledNum.wheelForm = FractionWheels;
    return {den, num, cancelledDen, cancelledNum};
}

StepOutcome ProductTopic::step(int index) {
    using namespace ProductArea;
    if (!posed_)
        return StepOutcome::done();
    const ProductSolution& s = solution_;
    const int n = problem_.operandCount();
    StepOutcome r;
    WorkUpdate u;
    switch (index) {
    case 1: // the product as one fraction of the factors as written
        u.fractionTexts(writtenSlot(n), {}, FactorText(s.WrittenNum), FactorText(s.WrittenDen));
        u.write(Explanation, firstStepText());
        r = StepOutcome::more(LessonText::PressFirstStep);
        if (s.CancelState == 1)
            r.skipTo = 3; // nothing to cancel
        break;
    case 2: // the factors cancelled
        u.write(cancelledEquals(n), Equals);
        u.fractionTexts(cancelledSlot(n), {}, FactorText(s.CancelledNum),
                        FactorText(s.CancelledDen));
        u.write(Explanation, CancelStep);
        r = StepOutcome::more(PressStep);
        break;
    case 3: // multiplied out; a whole result stands over 1 here
        u.write(ResultEquals, Equals);
        u.fractionTexts(Result, {}, number(s.ResultNum), number(s.ResultDen));
        if (s.improper()) {
            // The explanation stays, and so does the button's caption.
            r = StepOutcome::more(PressStep, 3);
        } else {
            u.write(Explanation,
                    problem_.shape == ProductProblem::WholeFactor ? ProperEndByWhole : ProperEnd);
            r = StepOutcome::done(false);
        }
        break;
    case 4: // the mixed number, or the whole number alone
        u.write(MixedEquals, Equals);
        u.fraction(Mixed, s.correct());
        u.write(Explanation, MixedEnd);
        r = StepOutcome::done();
        break;
    default:
        return StepOutcome::done();
    }
    r.work = u;
    return r;
}

EntryOutcome ProductTopic::enter(const Pick& pick) {
    using namespace ProductArea;
    if (!posed_ || judged_)
        return EntryOutcome::ignore();
    if (stages_.takes(pick.stage)) // a product, factor by factor
        return stages_.enter(pick.stage, pick.item == FactorEntry::Close, pick.twoDigits());
    WorkUpdate u;
    EntryOutcome o;
    // Stages 5 and 6 take either item alike.
    const MixedAnswer e = pick.fraction();
    if (pick.stage == 5) { // the result as a fraction; a proper one is the answer
        u.fractionTexts(Result, {}, number(e.num), number(e.den));
        if (e.den <= e.num) {
            u.write(MixedEquals, Equals);
            o = EntryOutcome::more(ChooseMixed);
            o.wheelForm = MixedWheels;
            o.work = u;
            return o;
        }
    } else if (IsWholeAnswer(e)) { // a whole number, as the answer shows it: W alone
        u.fraction(Mixed, e);
    } else { // the mixed number as it stands on the wheels
        u.fractionTexts(Mixed, number(e.whole), number(e.num), number(e.den));
    }
    judged_ = true;
    o = EntryOutcome::judge(JudgeMultiplyAnswer(solution_, e));
    o.work = u;
    return o;
}

WorkUpdate ProductTopic::correctAnswer() const {
    WorkUpdate u;
    if (!posed_)
        return u;
    u.write(ProductArea::AnswerCaption, AnswerCaption);
    u.fraction(ProductArea::Answer, solution_.correct());
    return u;
}

void ProductTopic::clear() {
    problem_ = {};
    solution_ = {};
    stages_.clear();
    posed_ = false;
    judged_ = false;
}
