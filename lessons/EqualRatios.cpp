// Equal ratios on the lesson screen: its texts first (for a teacher to read
// through), then the problems posed, their worked steps, the child's entries
// and the correct answer, written into the work area.
#include "lessons/EqualRatios.h"

#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen (the problems' own texts are with the problems).
// ---------------------------------------------------------------------------
namespace EqualRatiosText {

QString menuText() {
    return QStringLiteral("        メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("比と等しい比"), QStringLiteral("比をかんたんにする"),
            QStringLiteral("比の一方を求める")};
}

// Only items 1 and 2 have a text. For item 3 the result is empty, and explain then writes nothing.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("２つの数を比べて表すことを「比」といって、\n"
                              "5 : 3 のように書き、「５たい３」と読むよ。\n"
                              "\n"
                              "比の両方の数に同じ数をかけても、\n"
                              "両方の数を同じ数でわっても、等しい比になるよ。\n"
                              "\n"
                              "（れい）5 : 3 = 5 x 4 : 3 x 4 = 20 : 12\n"
                              "\n"
                              "（れい）16 : 12 = 16 ÷ 4 : 12 ÷ 4 = 4 : 3");
    case 2:
        return QStringLiteral("「比をかんたんにする」とは、等しい比でもっとも\n"
                              "小さい整数の比になおすことだよ。");
    default:
        return {};
    }
}

QString noTest() {
    return QStringLiteral("メニューにはテストはないよ！");
}
QString firstStepPrompt() {
    return QStringLiteral("「ステップ」ボタンで進めてね！");
}
QString answerCaption() {
    return QStringLiteral("答え");
}
QString answerStepPrompt() {
    return QStringLiteral("「答え」ボタンを押してね！");
}
QString laterStepPrompt() {
    return QStringLiteral("ステップ」ボタンで進めてね！");
}

namespace {
// These are the shared ":" and "=" signs that the work-area helpers and the steps write.
const QString Colon = QStringLiteral(":");
const QString Equals = QStringLiteral("=");
} // namespace

} // namespace EqualRatiosText

// ---------------------------------------------------------------------------
// The work area.
// ---------------------------------------------------------------------------
namespace {

using namespace EqualRatiosArea;

// The least widths of terms: a two-digit integer, a decimal, and a decimal
// standing beside a fraction.
constexpr int IntegerWidth = 32;
constexpr int DecimalWidth = 36;
constexpr int BesideFractionWidth = 120;

// A fraction term fills the slot's numerator and denominator and passes an empty text for its
// whole part. Any other term writes its text into the whole label only.
void writeTerm(WorkUpdate& u, const FractionSlot& slot, const RatioTerm& term) {
    if (term.fraction)
        u.fractionTexts(slot, QString(), QString::number(term.num), QString::number(term.den));
    else
        u.write(slot.whole, term.text);
}

// Gives each listed label the same least width.
void widen(WorkUpdate& u, std::initializer_list<int> labels, int width) {
    for (int label : labels)
        u.widen(label, width);
}

// The problem line's signs: a : b = c : d.
void writeProblemSigns(WorkUpdate& u, bool withSecondRatio) {
    // A simplify problem passes false because its line is only "a : b =". Its right side comes
    // later from the steps or the entries.
    u.write(FirstColon, EqualRatiosText::Colon);
    u.write(Equals, EqualRatiosText::Equals);
    if (withSecondRatio)
        u.write(SecondColon, EqualRatiosText::Colon);
}

// The answer text always goes to AnswerText. The Answer fraction slot is filled only for a mixed
// line.
void writeAnswerLine(WorkUpdate& u, const RatioAnswerLine& line) {
    u.write(AnswerText, line.text);
    if (line.mixed)
        u.fraction(Answer, line.value);
}

} // namespace

// The problem row alternates term and sign, putting signs[i - 1] before term i: a, ":", b, "=", c,
// ":", d.
std::vector<std::vector<RowItem>> EqualRatiosArea::rows() {
    std::vector<RowItem> problem;
    const int signs[] = {FirstColon, Equals, SecondColon};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            problem.push_back(RowItem::sign(signs[i - 1]));
        problem.push_back(RowItem::fractionAt(Terms[i]));
    }
    std::vector<std::vector<RowItem>> all{problem};
    // Starts at 1 because Lines[0] is the problem line's right side, which is already in the
    // problem row. Lines[1] and Lines[2] become rows two and three.
    for (int line = 1; line < 3; ++line) {
        const WorkLine& l = Lines[line];
        all.push_back({RowItem::sign(l.equals), RowItem::fractionAt(l.left), RowItem::sign(l.colon),
                       RowItem::fractionAt(l.right)});
    }
    all.push_back({RowItem::sign(AnswerText), RowItem::fractionAt(Answer)});
    return all;
}

// ---------------------------------------------------------------------------
// The topic.
// ---------------------------------------------------------------------------
WorkUpdate EqualRatiosTopic::explain(int choice) const {
    // Choice 1 switches to the layout in which its text takes the whole area. An empty text, as
    // for choice 3, leaves the update without writes.
    WorkUpdate u;
    if (choice == 1)
        u.useLayout(ExplanationLayout);
    const QString text = EqualRatiosText::explanation(choice);
    if (!text.isEmpty())
        u.write(Statement, text);
    return u;
}

std::optional<PoseOutcome> EqualRatiosTopic::pose(const PoseRequest& request,
                                                  RandomSource& random) {
    // The new problem is stored before posing because step, enter and correctAnswer all read it
    // later. Choice 1 and any unknown choice pose nothing.
    switch (request.choice) {
    case 2:
        simplify_ = MakeSimplifyProblem(random);
        return poseSimplify(request.study);
    case 3:
        missing_ = MakeMissingTermProblem(random);
        return poseMissingTerm(request.study);
    default:
        return std::nullopt;
    }
}

// Resets the entry state for a new round. Only a and b are written, with the first colon and "=".
// Kinds up to 2 widen both terms to decimal width, kind 4 widens the second term for a fraction
// beside it, and kind 3 keeps the default widths. In a test, kind 4 asks for wheel form 2 and any
// other kind for form 1.
PoseOutcome EqualRatiosTopic::poseSimplify(bool study) {
    const SimplifyProblem& p = simplify_;
    posed_ = Posed::Simplify;
    entry_ = SimplifyEntry(p);
    enteredLeft_ = 0;
    judged_ = false;
    PoseOutcome o;
    WorkUpdate& u = o.work;
    u.write(Statement, RatioText::simplifyStatement());
    writeTerm(u, Terms[0], p.term(1));
    writeTerm(u, Terms[1], p.term(2));
    writeProblemSigns(u, false);
    if (p.RatioKind <= 2)
        widen(u, {Terms[0].whole, Terms[1].whole}, DecimalWidth);
    else if (p.RatioKind == 4)
        u.widen(Terms[1].whole, BesideFractionWidth);
    o.operands[0] = {p.Whole1, p.Den1, p.Num1};
    o.operands[1] = {p.Whole2, p.Den2, p.Num2};
    o.correctValue = p.CorrectValue();
    if (study) {
        o.firstStepPrompt = EqualRatiosText::firstStepPrompt();
    } else {
        o.prompt = RatioText::simplifyPrompt(p.RatioKind);
        o.wheelForm = p.RatioKind == 4 ? 2 : 1;
    }
    return o;
}

// Writes all four terms and both colons. Kinds up to 3 widen c and d to integer width. Kind 2
// widens a and b to integer width and kind 3 widens them to decimal width. Clearing judged_ allows
// one entry for this problem.
PoseOutcome EqualRatiosTopic::poseMissingTerm(bool study) {
    const MissingTermProblem& p = missing_;
    posed_ = Posed::MissingTerm;
    judged_ = false;
    PoseOutcome o;
    WorkUpdate& u = o.work;
    u.write(Statement, RatioText::missingTermStatement());
    for (int i = 0; i < 4; ++i)
        writeTerm(u, Terms[i], p.term(i + 1));
    writeProblemSigns(u, true);
    if (p.RatioKind <= 3)
        widen(u, {Terms[2].whole, Terms[3].whole}, IntegerWidth);
    if (p.RatioKind == 2)
        widen(u, {Terms[0].whole, Terms[1].whole}, IntegerWidth);
    else if (p.RatioKind == 3)
        widen(u, {Terms[0].whole, Terms[1].whole}, DecimalWidth);
    o.operands[0] = {p.Whole1, p.Den1, p.Num1};
    o.operands[1] = {p.Whole2, p.Den2, p.Num2};
    o.correctValue = p.CorrectValue();
    if (study) {
        o.firstStepCaption = EqualRatiosText::answerCaption();
        o.firstStepPrompt = EqualRatiosText::answerStepPrompt();
    } else {
        o.prompt = RatioText::missingTermPrompt();
        o.wheelForm = p.RatioKind == 4 ? 2 : 1;
    }
    return o;
}

// A missing-term problem shows its whole worked answer at any index.
StepOutcome EqualRatiosTopic::step(int index) {
    if (posed_ == Posed::MissingTerm) {
        const MissingTermWork w = WorkedMissingTerm(missing_);
        StepOutcome o = StepOutcome::done(false); // "答え" keeps its caption
        o.work.write(Statement, w.explanation);
        writeAnswerLine(o.work, w.answer);
        return o;
    }
    // The steps are rebuilt from simplify_ on each call. The index is 1-based, and an index out of
    // range, or no simplify problem posed, just ends the stepping.
    const std::vector<RatioStep> steps = SimplifySteps(simplify_);
    if (posed_ != Posed::Simplify || index < 1 || index > int(steps.size()))
        return StepOutcome::done();
    const RatioStep& s = steps[index - 1];
    // Lines is 0-based while s.line is 1-based, so Lines[s.line] below is the line after this one.
    const WorkLine& line = Lines[s.line - 1];
    const bool last = index == int(steps.size());
    StepOutcome o =
        last ? StepOutcome::done() : StepOutcome::more(EqualRatiosText::laterStepPrompt());
    WorkUpdate& u = o.work;
    u.write(Statement, s.text);
    writeTerm(u, line.left, s.left);
    u.write(line.colon, EqualRatiosText::Colon);
    writeTerm(u, line.right, s.right);
    if (s.line == 1 && !s.left.fraction)
        widen(u, {line.left.whole, line.right.whole}, DecimalWidth);
    // Only a step that is not the last writes the "=" that opens the next line. With three steps,
    // index 3 is done and writes no "=".
    if (!last)
        u.write(Lines[s.line].equals, EqualRatiosText::Equals);
    return o;
}

EntryOutcome EqualRatiosTopic::enter(const Pick& pick) {
    if (posed_ == Posed::Simplify)
        return enterSimplify(pick);
    // A missing-term problem takes one entry. judged_ blocks later picks until the next pose.
    if (posed_ != Posed::MissingTerm || judged_)
        return EntryOutcome::ignore();
    // Either item of the wheel takes the answer.
    judged_ = true;
    EntryOutcome o = EntryOutcome::judge(JudgeRatioAnswer(missing_, pick.digits.data()));
    // For kind 4 the entry is recorded as the fraction's value, and for other kinds as the
    // two-digit number.
    o.entered = missing_.RatioKind == 4 ? pick.fraction().value() : pick.twoDigits();
    return o;
}

EntryOutcome EqualRatiosTopic::enterSimplify(const Pick& pick) {
    // Item 0 is the separator between a line's two terms, and any other item submits.
    const RatioPick item = pick.item == 0 ? RatioPick::Separator : RatioPick::Submit;
    const SimplifyEntry::Result r = entry_.pick(item, pick.digits.data());
    using Kind = SimplifyEntry::Result::Kind;
    if (r.kind == Kind::Ignored)
        return EntryOutcome::ignore();
    const WorkLine& line = Lines[r.line - 1];
    WorkUpdate u;
    writeTerm(u, r.rightTerm ? line.right : line.left, r.term);
    if (r.line == 1 && simplify_.RatioKind != 4)
        widen(u, {line.left.whole, line.right.whole}, IntegerWidth);
    // A fraction term records 0.
    const int entered = r.term.fraction ? 0 : r.term.text.toInt();

    EntryOutcome o;
    switch (r.kind) {
    // Not counted as an entry: the left term is kept for the combined record made when the right
    // term comes, and the prompt is left empty.
    case Kind::Term: // the separator: the left term, not an entry of its own
        u.write(line.colon, EqualRatiosText::Colon);
        enteredLeft_ = entered;
        o = EntryOutcome::more(QString());
        o.counts = false;
        o.wheelForm = r.wheels;
        break;
    // The entered pair can still be divided, so "=" opens the next line. The record packs left and
    // right into one number, so 12 : 8 gives 1208.
    case Kind::NextLine:
        u.write(Lines[r.line].equals, EqualRatiosText::Equals);
        o = EntryOutcome::more(r.prompt);
        o.wheelForm = r.wheels;
        if (!r.term.fraction)
            o.entered = enteredLeft_ * 100 + entered;
        enteredLeft_ = 0; // each line starts from nothing
        break;
    // The final pair is judged by r.right, and the record packs it the same way.
    default:
        o = EntryOutcome::judge(r.right);
        o.entered = enteredLeft_ * 100 + entered;
        break;
    }
    o.work = u;
    return o;
}

// With nothing posed, the update stays empty.
WorkUpdate EqualRatiosTopic::correctAnswer() const {
    WorkUpdate u;
    if (posed_ == Posed::Simplify)
        u.write(AnswerText, CorrectAnswerText(simplify_));
    else if (posed_ == Posed::MissingTerm)
        writeAnswerLine(u, CorrectAnswerLine(missing_));
    return u;
}

void EqualRatiosTopic::clear() {
    posed_ = Posed::None;
    simplify_ = {};
    entry_ = SimplifyEntry();
    enteredLeft_ = 0;
    missing_ = {};
    judged_ = false;
}
