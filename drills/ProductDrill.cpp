// The drills for multiplying and dividing fractions: their menus, the
// problems of each menu item and how a problem is written into the row.
#include "drills/ProductDrill.h"

#include "drills/DrillLogic.h"

#include <span>

namespace {

// Operands a, b, c with an operator after each, Label18 … Label20.
int operatorAfter(int i) {
    return 18 + i;
}

// A drawn product or quotient as its row shows it: a whole-number operand is
// its digits alone, a fraction shows with its bar; "x" or "÷" between them
// and "=" last.
DrillProblem show(const DrillProduct& product) {
    const ProductProblem& p = product.problem;
    DrillProblem d;
    d.expected = product.expected();
    d.CorrectValue = product.CorrectValue();
    d.text = product.text;
    d.operands =
        d.work.problem(std::span(p.operands).first(p.operandCount()),
                       {DrillArea::operandSlot, operatorAfter}, [&p](int) { return p.sign(); });
    return d;
}

} // namespace

DrillSetup ProductDrill::setup() const {
    DrillSetup setup;
    setup.menuItems = DrillMenuItems(op_ == ProductOp::Multiply ? 11 : 13);
    setup.startInstruction = DrillText::StartInstruction;
    for (int i = 0; i < 3; ++i) {
        setup.problemRow.push_back(RowItem::fractionAt(DrillArea::operandSlot(i)));
        setup.problemRow.push_back(RowItem::sign(operatorAfter(i)));
    }
    return setup;
}

DrillProblem ProductDrill::makeProblem(int menu, bool, RandomSource& random) {
    const bool threeTerms = menu == 2;
    if (op_ == ProductOp::Multiply)
        return show(threeTerms ? MakeTripleProductProblem(random) : MakeProductProblem(random));
    return show(threeTerms ? MakeTripleQuotientProblem(random) : MakeQuotientProblem(random));
}
