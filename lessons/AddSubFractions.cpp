// Adding and subtracting fractions on the lesson screen: its texts, the
// problems of each sub-topic, and the steps and stages of the work area.
#include "lessons/AddSubFractions.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

namespace AddSubText {
QString menuText() {
    return QStringLiteral("         メニュー");
}
// The five items in order are the choices 1 to 5 that MakeAddSubProblem takes.
QStringList menuItems() {
    return {QStringLiteral("真分数のたし算"), QStringLiteral("帯分数のたし算"),
            QStringLiteral("真分数をひくひき算"), QStringLiteral("帯分数のひき算"),
            QStringLiteral("３つの分数の計算")};
}
QString statement() {
    return QStringLiteral("次の計算をする。\n答えが仮分数になれば帯分数にし、\n"
                          "できるだけ小さい数に約分する。");
}
QString firstEntryPrompt() {
    return QStringLiteral("左の分数の通分けっかを選んで、◆をクリックしてね！\n"
                          "どちらも左の方が十の位だよ。");
}
} // namespace AddSubText

namespace {

const QString Equals = QStringLiteral("=");

const QString ReducePrompt = QStringLiteral("約分してね！");
const QString RightOperandPrompt =
    QStringLiteral("右の分数の通分けっかを選んで、◆をクリックしてね！");
const QString MiddleOperandPrompt =
    QStringLiteral("真ん中の分数の通分けっかを選んで、◆をクリックしてね！");

// What the child is asked for once every operand is converted.
QString rawResultPrompt(AddSubOp op) {
    // SumLessThird, and any value outside the enum, falls through to the prompt for a sum and a
    // difference together.
    switch (op) {
    case AddSubOp::Sum:
        return QStringLiteral("たし算をしたままの答えを選んでね！");
    case AddSubOp::Difference:
        return QStringLiteral("ひき算をしたままの答えを選んでね！");
    case AddSubOp::SumOfThree:
        return QStringLiteral("３つのたし算をしたままの答えを選んでね！");
    case AddSubOp::SumLessThird:
        break;
    }
    return QStringLiteral("たし算とひき算をしたままの答えを選んでね！");
}

// A stage's entry is finished when it is a whole number or a proper
// fraction that cannot be reduced.
bool lowestTerms(const MixedAnswer& e) {
    // The whole part is ignored. A zero numerator counts as finished, and an improper fraction
    // such as 5/4 never does. A proper one such as 2/4 is finished only when Gcd3 of its numerator
    // and denominator is below 2.
    return e.num == 0 || (e.num < e.den && Gcd3(e.num, e.den, 0) < 2);
}

} // namespace

int SumKindOf(const AddSubProblem& p) {
    // Whether the kind has whole parts is decided by the first operand alone.
    const bool wholes = p.operands[0].whole > 0;
    switch (p.op) {
    case AddSubOp::Sum:
        return wholes ? 2 : 1;
    case AddSubOp::Difference:
        return wholes ? 4 : 3;
    case AddSubOp::SumOfThree:
        return 5;
    case AddSubOp::SumLessThird:
        break;
    }
    return 6;
}

std::optional<AddSubProblem> MakeAddSubProblem(int choice, RandomSource& random) {
    // An invalid choice returns before reseed(), so the random source is left untouched.
    if (choice < 1 || choice > 5)
        return std::nullopt;
    random.reseed();
    // For item 5 the operation is drawn first, and the three operands are drawn for it.
    if (choice == 5)
        return DrawThreeOperands(DrawThreeOperandOp(random), random);
    // Items 1 and 2 are sums and 3 and 4 are differences. Items 2 and 4 draw whole parts.
    const AddSubOp op = choice <= 2 ? AddSubOp::Sum : AddSubOp::Difference;
    return DrawTwoOperands(op, choice == 2 || choice == 4, 1, random);
}

bool JudgeAddSub(const AddSubSolution& solution, const MixedAnswer& entered) {
    return IsRightAnswer(solution.correct(), entered);
}

std::vector<std::vector<RowItem>> AddSubArea::rows() {
    // The problem with the signs after its operands (the last one "="), then
    // on the same line the converted operands with the signs between them.
    std::vector<RowItem> problem;
    // Six fraction slots alternate with the sign labels 33 to 37. With two operands, slots 1 and 2
    // are the problem, 34 is its "=", and slots 3 and 4 are converted with sign 35 between them.
    // With three operands, 35 is the "=" and 36 and 37 separate converted slots 4 to 6.
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            problem.push_back(RowItem::sign(problemSign(i - 1)));
        problem.push_back(RowItem::fractionAt(Slots[1 + i]));
    }
    return {problem,
            {RowItem::sign(RawEquals), RowItem::fractionAt(Raw)},
            {RowItem::sign(MixedEquals), RowItem::fractionAt(Mixed)},
            {RowItem::sign(FinalEquals), RowItem::fractionAt(Final)},
            {RowItem::sign(AnswerCaption), RowItem::fractionAt(Answer)}};
}

std::optional<PoseOutcome> AddSubTopic::pose(const PoseRequest& request, RandomSource& random) {
    const std::optional<AddSubProblem> problem = MakeAddSubProblem(request.choice, random);
    if (!problem)
        return std::nullopt;
    return pose(*problem);
}

PoseOutcome AddSubTopic::pose(const AddSubProblem& problem) {
    using namespace AddSubArea;
    // Posing resets judged_, so a new problem accepts entries again. The sign after operand i is
    // problem_.sign(i + 1).
    problem_ = problem;
    solution_ = SolveAddSub(problem);
    posed_ = true;
    judged_ = false;
    PoseOutcome p;
    p.work.write(FirstLabel, AddSubText::statement());
    p.operands =
        p.work.problem(std::span(problem_.operands).first(problem_.operandCount()),
                       {operandSlot, problemSign}, [this](int i) { return problem_.sign(i + 1); });
    p.correctValue = solution_.CorrectValue();
    p.prompt = AddSubText::firstEntryPrompt();
    return p;
}

StepOutcome AddSubTopic::step(int index) {
    using namespace AddSubArea;
    const AddSubSolution& s = solution_;
    const int n = problem_.operandCount();
    const QString pressStep = QStringLiteral("「ステップ｣ボタンで進めてね！");
    StepOutcome r;
    WorkUpdate u;
    switch (index) {
    // Whole parts are kept as they are; only the numerators are scaled to the common denominator.
    case 1: // every operand over the common denominator
        for (int i = 0; i < n; ++i) {
            u.fraction(convertedSlot(n, i),
                       {problem_.operands[i].whole, s.CommonDen, s.ScaledNum[i]});
            if (i > 0)
                u.write(convertedSign(n, i), problem_.sign(i));
        }
        r = StepOutcome::more();
        break;
    case 2: // the numerators and whole parts combined
        u.write(RawEquals, Equals);
        u.fraction(Raw, {s.WholeSum, s.CommonDen, s.NumSum});
        // The whole part is left out of the check, so step 2 ends the solution when NumSum over
        // CommonDen is already proper and irreducible.
        r = lowestTerms({0, s.CommonDen, s.NumSum}) ? StepOutcome::done()
                                                    : StepOutcome::more(pressStep);
        break;
    case 3: // a proper result reduced, or an improper one as a mixed number
        u.write(MixedEquals, Equals);
        // A proper raw result goes straight to the reduced answer and ends at step 3. An improper
        // one shows the whole part with MixedRem, and a zero remainder is written with denominator
        // 0.
        if (s.NumSum < s.CommonDen) {
            u.fraction(Mixed, s.correct());
            r = StepOutcome::done();
        } else {
            u.fraction(Mixed, {s.CorrectWhole, s.MixedRem > 0 ? s.CommonDen : 0, s.MixedRem});
            r = lowestTerms({0, s.CommonDen, s.MixedRem}) ? StepOutcome::done()
                                                          : StepOutcome::more(pressStep);
        }
        break;
    case 4: // the mixed number reduced
        u.write(FinalEquals, Equals);
        u.fraction(Final, s.correct());
        r = StepOutcome::done();
        break;
    // An index past 4 ends the solution with an empty update.
    default:
        r = StepOutcome::done();
        break;
    }
    r.work = u;
    return r;
}

EntryOutcome AddSubTopic::enter(const Pick& pick) {
    using namespace AddSubArea;
    // Entries are ignored before a problem is posed and after one has been judged.
    if (!posed_ || judged_)
        return EntryOutcome::ignore();
    const MixedAnswer e = pick.fraction();
    const int n = problem_.operandCount();
    // Two operands have no third conversion: the count goes from 2 to 4.
    const int stage = n == 2 && pick.stage == 3 ? 4 : pick.stage;
    // Setting judged_ makes every later entry be ignored until the next pose.
    auto judge = [&](WorkUpdate& u) {
        judged_ = true;
        EntryOutcome o = EntryOutcome::judge(JudgeAddSub(solution_, e));
        o.work = u;
        o.stepIndex = stage;
        return o;
    };
    WorkUpdate u;
    switch (stage) {
    case 1:
    case 2:
    case 3: { // the operands over the common denominator, left to right
        const int i = stage - 1;
        u.fraction(convertedSlot(n, i), e);
        EntryOutcome o;
        // With three operands, stage 1 asks for the middle operand, stage 2 for the right one, and
        // stage 3 for the raw result. With two operands, stage 1 asks for the right operand and
        // stage 2 for the raw result.
        if (i + 1 < n) {
            u.write(convertedSign(n, i + 1), problem_.sign(i + 1));
            o = EntryOutcome::more(i + 2 == n ? RightOperandPrompt : MiddleOperandPrompt);
        } else {
            u.write(RawEquals, Equals);
            o = EntryOutcome::more(rawResultPrompt(problem_.op));
        }
        o.work = u;
        return o;
    }
    case 4: { // the raw result
        u.fraction(Raw, e);
        // A result already in lowest terms is judged at once. Otherwise a proper fraction is to be
        // reduced and an improper one turned into a mixed number.
        if (lowestTerms(e))
            return judge(u);
        u.write(MixedEquals, Equals);
        EntryOutcome o = EntryOutcome::more(e.num < e.den ? ReducePrompt
                                                          : QStringLiteral("帯分数になおしてね！"));
        o.work = u;
        o.stepIndex = stage;
        return o;
    }
    case 5: { // the mixed number, or the reduced fraction
        u.fraction(Mixed, e);
        // Here only the common divisor is checked, not whether the numerator is below the
        // denominator.
        if (Gcd3(e.num, e.den, 0) < 2)
            return judge(u);
        u.write(FinalEquals, Equals);
        EntryOutcome o = EntryOutcome::more(ReducePrompt);
        o.work = u;
        return o;
    }
    // Stage 6 and any higher stage are always judged.
    default: // the reduced mixed number
        u.fraction(Final, e);
        return judge(u);
    }
}

// The answer is built from the solution whether or not the child's entry has been judged.
WorkUpdate AddSubTopic::correctAnswer() const {
    WorkUpdate u;
    u.write(AddSubArea::AnswerCaption, QStringLiteral("正しい答え："));
    u.fraction(AddSubArea::Answer, solution_.correct());
    return u;
}

void AddSubTopic::clear() {
    problem_ = {};
    solution_ = {};
    posed_ = false;
    judged_ = false;
}
