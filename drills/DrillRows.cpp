// The problem rows of the drills of products, quotients and mixed operations,
// and the writing of a drawn problem into them.
#include "drills/DrillRows.h"

#include "core/LessonPictures.h"
#include "problems/FractionProducts.h"
#include "problems/MixedDrill.h"

namespace {

// The operator after operand i is Label(first + i).
constexpr int ProductOperators = 18;
constexpr int MixedOperators = 21;

// The parenthesis pictures are as wide as drawn.
constexpr int ParenWidth = 16;
constexpr int OpenBeforeA = 2, CloseAfterB = 3, OpenBeforeB = 4, CloseAfterC = 5;

} // namespace

namespace DrillRows {

QString startInstruction() {
    return QStringLiteral("答えは、できるだけ小さく約分し、仮分数なら帯分数にする。");
}

DrillSetup productSetup(int form, const ScreenTitles& titles, int gridLeft) {
    DrillSetup setup;
    setup.form = form;
    setup.title = titles.chapter;
    setup.menuItems = DrillMenuItems(form);
    setup.startInstruction = startInstruction();
    setup.lastLabel = 20;
    setup.bars = 3;
    setup.gridLeft = gridLeft;
    setup.problemRow = productRow();
    return setup;
}

std::vector<RowItem> productRow() {
    std::vector<RowItem> row;
    for (int i = 0; i < 3; ++i) {
        row.push_back(RowItem::fractionAt(DrillArea::operandSlot(i)));
        row.push_back(RowItem::sign(ProductOperators + i));
    }
    return row;
}

DrillProblem showProduct(const DrillProduct& product) {
    const ProductProblem& p = product.problem;
    DrillProblem d;
    d.expected = product.expected();
    d.CorrectValue = product.CorrectValue();
    d.text = product.text;
    const int n = p.operandCount();
    for (int i = 0; i < n; ++i) {
        d.work.fraction(DrillArea::operandSlot(i), p.operands[i]);
        d.work.write(ProductOperators + i, i + 1 < n ? p.sign() : QStringLiteral("="));
        d.operands[i] = p.operands[i];
    }
    return d;
}

std::vector<RowItem> mixedRow() {
    const auto slot = [](int i) { return RowItem::fractionAt(DrillArea::operandSlot(i)); };
    return {
        RowItem::image(OpenBeforeA, ParenWidth), slot(0), RowItem::sign(MixedOperators),
        RowItem::image(OpenBeforeB, ParenWidth), slot(1), RowItem::image(CloseAfterB, ParenWidth),
        RowItem::sign(MixedOperators + 1),       slot(2), RowItem::image(CloseAfterC, ParenWidth),
        RowItem::sign(MixedOperators + 2),       slot(3), RowItem::sign(MixedOperators + 3)};
}

std::vector<int> mixedFractionLabels() {
    std::vector<int> labels;
    for (int i = 0; i < 4; ++i) {
        const FractionSlot s = DrillArea::operandSlot(i);
        labels.push_back(s.num);
        labels.push_back(s.den);
    }
    return labels;
}

DrillProblem showMixed(const MixedDrillProblem& problem) {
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
        d.work.write(MixedOperators + i, row.operators.value(i));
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

} // namespace DrillRows
