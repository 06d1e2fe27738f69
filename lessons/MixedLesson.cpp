// Mixed operations on the lesson screen: its texts, the problems of each
// item, the two steps of the worked solution and the stages of the entry.
#include "lessons/MixedLesson.h"

#include "lessons/LessonScreen.h"
#include "lessons/MixedArea.h"

namespace {

const QString MenuText = QStringLiteral("メニュー");
const QStringList MenuItems = {
    QStringLiteral("×÷"),    QStringLiteral("÷×"),  QStringLiteral("÷÷"),  QStringLiteral("×(＋)"),
    QStringLiteral("(＋)÷"), QStringLiteral("＋×"), QStringLiteral("＋÷"), QStringLiteral("×＋÷")};

const QString HintText = QStringLiteral("【＋、－、×、÷ が まじった分数の計算方法】\n"
                                        "１．（　）があるときは、（　）の中を先に計算する。\n"
                                        "２．×と÷は、＋と－よりも先に計算する。\n"
                                        "３．×と÷だけの式は、わり算をかけ算になおし、\n"
                                        "　　分母どうし、分子どうしを まとめて計算する。\n"
                                        "４．＋と－だけの式は、左から じゅんに計算する。");

// The explanation of step 1, by item.
const QString FirstStep[] = {
    {},
    QStringLiteral(
        "帯分数は仮分数にし、わり算はかけ算になおし、\n分母と分子がかけ算の形の分数にまとめる。"),
    QStringLiteral(
        "帯分数は仮分数にし、わり算はかけ算になおし、\n分母と分子がかけ算の形の分数にまとめる。"),
    QStringLiteral(
        "帯分数は仮分数にし、わり算はかけ算になおし、\n分母と分子がかけ算の形の分数にまとめる。"),
    QStringLiteral("（ ）内を先に計算する。帯分数は仮分数にする。"),
    QStringLiteral("（ ）内を先に計算する。帯分数は仮分数にし、\nわり算はかけ算になおす。"),
    QStringLiteral("かけ算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。"),
    QStringLiteral("わり算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。"),
    QStringLiteral("かけ算とわり算を先に計算する。できるだけ約分し、\n仮分数は帯分数にする。"),
};

// The first prompt of the test: one fraction of products (items 1–3), or
// two fractions with the sum carried as an improper fraction (4, 5) or
// worked out as a mixed number (6–8).
const QString ImproperPrompt = QStringLiteral(
    "帯分数は仮分数にして、「分数」→「×」→「分数」\nの順に選んで、◆をクリックしてね！");
const QString MixedPrompt = QStringLiteral(
    "仮分数は帯分数にして、「分数」→「+」→「分数」\nの順に選んで、◆をクリックしてね！");

const QString Equals = QStringLiteral("=");

} // namespace

QString MixedTopic::menuText() const {
    return MenuText;
}

QStringList MixedTopic::menuItems() const {
    return MenuItems;
}

QString MixedTopic::hintText() {
    return HintText;
}

std::optional<PoseOutcome> MixedTopic::pose(const PoseRequest& request, RandomSource& random) {
    const std::optional<MixedProblem> problem = MakeMixedProblem(request.choice, random);
    if (!problem)
        return std::nullopt;
    return pose(*problem);
}

PoseOutcome MixedTopic::pose(const MixedProblem& problem) {
    using namespace MixedArea;
    problem_ = problem;
    posed_ = true;
    judged_ = false;
    stages_.start(problem_.oneFractionOfProducts() ? productStages() : std::vector<ProductStage>{},
                  NumberWheels);
    PoseOutcome p;
    const ProblemRow row = problem_.row();
    p.work = problemRow(row);
    p.operands = operandsOf(row);
    p.correctValue = problem_.CorrectValue();
    if (problem_.oneFractionOfProducts()) {
        p.prompt = productsPrompt();
        p.wheelForm = NumberWheels;
    } else {
        p.prompt = problem_.Item <= 5 ? ImproperPrompt : MixedPrompt;
        p.wheelForm = MixedWheels;
    }
    return p;
}

StepOutcome MixedTopic::step(int index) {
    using namespace MixedArea;
    if (!posed_ || index > 2)
        return StepOutcome::done(false);
    if (index == 2)
        return resultStep(problem_.answer());
    const MixedProblem& p = problem_;
    StepOutcome o = StepOutcome::more(LessonText::PressFirstStep);
    WorkUpdate& u = o.work;
    if (p.oneFractionOfProducts()) {
        // One fraction: the numerator-side factors over the denominator-side ones.
        u.hide(Control::Label, Products.whole);
        writeProducts(u, FactorProductText(p.b1, p.b2, p.b3), FactorProductText(p.a1, p.a2, p.a3),
                      ProductWidth);
    } else {
        // Two fractions with the operator between them; a whole one is its
        // whole number alone. Item 8 writes them after its fourth operand.
        const bool four = p.operandCount() == 4;
        u.fraction(Slots[four ? 5 : 4], p.firstIntermediate());
        u.write(four ? SecondSign : TermEquals4, p.intermediateOperator());
        u.fraction(Slots[four ? 6 : 5], p.secondIntermediate());
    }
    u.write(Explanation, FirstStep[p.Item]);
    u.write(ResultEquals, Equals);
    return o;
}

EntryOutcome MixedTopic::enter(const Pick& pick) {
    using namespace MixedArea;
    if (!posed_ || judged_)
        return EntryOutcome::ignore();
    if (stages_.takes(pick.stage)) {
        EntryOutcome o = stages_.enter(pick.stage, pick.item == CloseItem, pick.value);
        if (pick.stage == 2) // the numerator's every pick puts up the result's "="
            o.work.write(ResultEquals, Equals);
        return o;
    }
    if (!problem_.oneFractionOfProducts() && pick.stage == 1)
        return enterFractions(pick);
    judged_ = true;
    return resultEntry(pick, problem_.answer());
}

EntryOutcome MixedTopic::enterFractions(const Pick& pick) {
    using namespace MixedArea;
    // Items 4–7 put the two fractions in slots 4 and 5, item 8 after its
    // fourth operand in slots 5 and 6. The operator between them follows
    // the item, whichever of "＋" and "×" was picked.
    const bool four = problem_.operandCount() == 4;
    const MixedAnswer e = pick.fraction();
    if (pick.item != CloseItem) { // the first fraction; the entry goes on
        EntryOutcome o = EntryOutcome::more(QString());
        o.counts = false;
        o.wheelForm = MixedWheels;
        writeEntry(o.work, Slots[four ? 5 : 4], e);
        o.work.write(four ? SecondSign : TermEquals4, problem_.intermediateOperator());
        return o;
    }
    EntryOutcome o = EntryOutcome::more(resultPrompt());
    o.wheelForm = MixedWheels;
    o.stepIndex = 2; // the result comes next
    writeEntry(o.work, Slots[four ? 6 : 5], e);
    o.work.write(ResultEquals, Equals);
    return o;
}

WorkUpdate MixedTopic::correctAnswer() const {
    return posed_ ? MixedArea::correctAnswer(problem_.answer()) : WorkUpdate{};
}

void MixedTopic::clear() {
    problem_ = {};
    stages_.clear();
    posed_ = false;
    judged_ = false;
}
