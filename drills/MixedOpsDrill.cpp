// The drill of mixed operations: its menu, the problems of each menu item and
// how a problem is written into the row, parentheses included.
#include "drills/MixedOpsDrill.h"

#include "core/LessonPictures.h"
#include "drills/DrillLogic.h"
#include "problems/MixedDrill.h"

namespace {

// The operator after operand i is Label(21 + i).
constexpr int FirstOperator = 21;

// The parenthesis pictures are as wide as drawn.
constexpr int ParenWidth = 16;
constexpr int OpenBeforeA = 2, CloseAfterB = 3, OpenBeforeB = 4, CloseAfterC = 5;

// Operands a, b, c, d with an operator after each, and the parentheses:
// Image2 before a, Image3 after b, Image4 before b and Image5 after c.
std::vector<RowItem> mixedRow() {
    const auto slot = [](int i) { return RowItem::fractionAt(DrillArea::operandSlot(i)); };
    return {
        RowItem::image(OpenBeforeA, ParenWidth), slot(0), RowItem::sign(FirstOperator),
        RowItem::image(OpenBeforeB, ParenWidth), slot(1), RowItem::image(CloseAfterB, ParenWidth),
        RowItem::sign(FirstOperator + 1),        slot(2), RowItem::image(CloseAfterC, ParenWidth),
        RowItem::sign(FirstOperator + 2),        slot(3), RowItem::sign(FirstOperator + 3)};
}

// A problem of mixed operations: fractions with their bars, whole numbers and
// decimals in the whole-part labels with the fraction labels hidden, the
// parentheses around a + b or b + c.
DrillProblem show(const MixedDrillProblem& problem) {
    const ProblemRow& row = problem.row;
    DrillProblem d;
    d.expected = problem.expected;
    d.CorrectValue = problem.CorrectValue;
    d.text = row.text();
    const int n = std::min<int>(static_cast<int>(row.terms.size()), 4);
    for (int i = 0; i < n; ++i) {
        const ProblemTerm& t = row.terms[i];
        const FractionSlot slot = DrillArea::operandSlot(i);
        if (t.kind == ProblemTerm::Fraction) {
            d.work.fraction(slot, t.fraction);
            d.operands[i] = t.fraction;
        } else {
            // A whole number or a decimal stands alone in the whole-part
            // label; the shared state keeps its digits as the whole part.
            d.work.write(slot.whole, t.text());
            d.work.hide(Control::Label, slot.num);
            d.work.hide(Control::Label, slot.den);
            d.operands[i] = {t.digits, 0, 0};
        }
        d.work.write(FirstOperator + i, row.operators.value(i));
    }
    const QString open = QString::fromLatin1(LessonPictures::OpenParenFile);
    const QString close = QString::fromLatin1(LessonPictures::CloseParenFile);
    if (row.parentheses == RowParentheses::AroundFirstTwo) {
        d.work.picture(OpenBeforeA, open);
        d.work.picture(CloseAfterB, close);
    } else if (row.parentheses == RowParentheses::AroundLastTwo) {
        // Only rows of three terms have parentheses: the last two are b and c.
        d.work.picture(OpenBeforeB, open);
        d.work.picture(CloseAfterC, close);
    }
    return d;
}

} // namespace

DrillSetup MixedOpsDrill::setup() const {
    DrillSetup setup;
    setup.menuItems = DrillMenuItems(16);
    setup.startInstruction = DrillText::StartInstruction;
    setup.problemRow = mixedRow();
    setup.signPad = 8; // four mixed numbers and their signs end before the wheels
    return setup;
}

DrillProblem MixedOpsDrill::makeProblem(int menu, bool, RandomSource& random) {
    const std::optional<MixedDrillProblem> p = MixedDrill::MakeProblem(menu, random);
    return p ? show(*p) : DrillProblem{};
}
