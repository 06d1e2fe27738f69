// The drill for adding and subtracting fractions: its menu, the problems of
// each menu item and how a problem is shown.
#include "drills/Unit7.h"

#include "core/RandomSource.h"

namespace {

// Operands a, b, c with an operator after each; a fourth slot (Label18 …
// Label20, Shape4) stays blank on this screen.
constexpr int FirstOperator = 21;

DrillSetup form7Setup(const ScreenTitles& titles) {
    DrillSetup setup;
    setup.form = 7;
    setup.title = titles.chapter;
    setup.menuItems = DrillMenuItems(7);
    setup.startInstruction = DrillScreen::nextInstruction();
    setup.lastLabel = 23;
    setup.bars = 4;
    setup.gridLeft = 158;
    for (int i = 0; i < 3; ++i) {
        setup.problemRow.push_back(RowItem::fractionAt(DrillArea::operandSlot(i)));
        setup.problemRow.push_back(RowItem::sign(FirstOperator + i));
    }
    setup.problemRow.push_back(RowItem::fractionAt(DrillArea::operandSlot(3)));
    return setup;
}

} // namespace

TForm7::TForm7(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, form7Setup(titles), parent) {}

DrillProblem TForm7::makeProblem(int menu, bool firstOfRun) {
    const bool threeTerms = menu > 2;
    if (firstOfRun)
        ProblemKind = threeTerms ? DrawThreeOperandOp(ctx_.random)
                                 : (menu == 2 ? AddSubOp::Difference : AddSubOp::Sum);
    const AddSubProblem p = threeTerms ? MakeThreeTermProblem(ProblemKind, ctx_.random)
                                       : MakeTwoTermProblem(ProblemKind, ctx_.random);
    DrillProblem d;
    d.expected = SolveAddSub(p).correct();
    d.text = AddSubProblemText(p);
    const int n = p.operandCount();
    for (int i = 0; i < n; ++i) {
        // A whole part shows only when above 0; a fraction always with its bar.
        const MixedAnswer& o = p.operands[i];
        d.work.fractionTexts(DrillArea::operandSlot(i),
                             o.whole > 0 ? QString::number(o.whole) : QString(),
                             QString::number(o.num), QString::number(o.den));
        d.work.write(FirstOperator + i, i + 1 < n ? p.sign(i + 1) : QStringLiteral("="));
        d.operands[i] = o;
    }
    return d;
}
