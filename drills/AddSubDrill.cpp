// The drill for adding and subtracting fractions: its menu, the problems of
// each menu item and how a problem is written into the row.
#include "drills/AddSubDrill.h"

#include "drills/DrillLogic.h"

#include <span>

namespace {

// Operands a, b, c with an operator after each, Label21 … Label23; a fourth
// slot (Label18 … Label20, Shape4) stays blank on this screen.
constexpr int FirstOperator = 21;

int operatorAfter(int i) {
    return FirstOperator + i;
}

} // namespace

DrillSetup AddSubDrill::setup() const {
    DrillSetup setup;
    setup.menuItems = DrillMenuItems(7);
    setup.startInstruction = DrillText::NextInstruction;
    for (int i = 0; i < 3; ++i) {
        setup.problemRow.push_back(RowItem::fractionAt(DrillArea::operandSlot(i)));
        setup.problemRow.push_back(RowItem::sign(operatorAfter(i)));
    }
    setup.problemRow.push_back(RowItem::fractionAt(DrillArea::operandSlot(3)));
    return setup;
}

DrillProblem AddSubDrill::makeProblem(int menu, bool first, RandomSource& random) {
    const bool threeTerms = menu > 2;
    if (first)
        ProblemKind = threeTerms ? DrawThreeOperandOp(random)
                                 : (menu == 2 ? AddSubOp::Difference : AddSubOp::Sum);
    const AddSubProblem p = threeTerms ? MakeThreeTermProblem(ProblemKind, random)
                                       : MakeTwoTermProblem(ProblemKind, random);
    DrillProblem d;
    d.expected = SolveAddSub(p).correct();
    d.text = AddSubProblemText(p);
    // A whole part shows only when above 0; every operand has its fraction.
    d.operands = d.work.problem(std::span(p.operands).first(p.operandCount()),
                                {DrillArea::operandSlot, operatorAfter},
                                [&p](int i) { return p.sign(i + 1); });
    return d;
}
