// The layout table shared by the screens for multiplying and dividing
// fractions: where every label, bar and wheel of their work area stands.
#include "lessons/ProductLayout.h"

#include "core/Style.h"
#include "lessons/Products.h"

#include <optional>

namespace {

constexpr int RowLeft = 110;     // the correct answer starts here
constexpr int OperandsEnd = 301; // the first two operands end before Label12 (layout B)
constexpr int ProblemBar = 444;  // the bars of row 1, under the menu column
constexpr int ResultBar = 516;   // row 2
constexpr int AnswerBar = 588;   // row 3, above the prompt
constexpr int LineHeight = 28;   // a numerator, a denominator, a whole part or a sign
constexpr int NumTop = ProblemBar - 2 - LineHeight;
constexpr int DenTop = ProblemBar + 4;
constexpr int SignTop = ProblemBar - LineHeight / 2;
constexpr int SignWidth = 30;
constexpr int WholeWidth = 20;
constexpr int WheelsLeft = 724;
constexpr int WheelsTop = 164; // under the explanation, above row 1

constexpr int RowEnd = TopicScreen::ClientWidth - 16; // where the room of row 1 ends

// A fraction of row 1 at a fixed place: numerator and denominator labels
// `labelLeft`, `labelWidth` wide, the bar `barLeft`, `barWidth` wide; it
// may grow between `roomLeft` and `roomRight` (FixedFraction).
FixedFraction product(const FractionSlot& slot, int labelLeft, int labelWidth, int barLeft,
                      int barWidth, int roomLeft, int roomRight) {
    return {slot,
            QRect(labelLeft, NumTop, labelWidth, LineHeight),
            QRect(labelLeft, DenTop, labelWidth, LineHeight),
            QRect(barLeft, ProblemBar, barWidth, 2),
            roomLeft,
            roomRight};
}

LayoutVariant::Place sign(int label, int left, int width = SignWidth) {
    return {Control::Label, label, QRect(left, SignTop, width, LineHeight)};
}

// Row 1 in layout A (two operands: the product written out and cancelled)
// and B (three operands: the third one, the product written out and
// cancelled): the signs and the whole part at fixed places, and the
// fractions, each with the room between the signs around it. Controls B
// does not name stay where A has them.
LayoutVariant variant(ProductArea::Layout layout) {
    using namespace ProductArea;
    const FractionSlot& third = Slots[3];
    if (layout == LayoutA)
        return {LayoutA,
                {sign(third.whole, 310, WholeWidth), sign(29, 420), sign(30, 571)},
                {product(third, 313, 88, 308, 92, OperandsEnd, 420),
                 product(Slots[4], 454, 88, 451, 92, 420 + SignWidth, 571),
                 product(Slots[5], 604, 92, 604, 92, 571 + SignWidth, RowEnd)}};
    return {LayoutB,
            {sign(third.whole, 303, WholeWidth), sign(29, 383)},
            {product(third, 329, 32, 326, 40, 303 + WholeWidth, 383),
             product(Slots[4], 421, 130, 418, 130, 383 + SignWidth, 571),
             product(Slots[5], 604, 130, 604, 130, 571 + SignWidth, RowEnd)}};
}

} // namespace

LessonLayout ProductLessonLayout() {
    using namespace ProductArea;
    LessonLayout l;
    WorkControl explanation{Control::Label, Explanation,
                            QRect(LessonScreen::WorkLeft, 92,
                                  TopicScreen::ClientWidth - LessonScreen::WorkLeft - 16, 60)};
    explanation.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(explanation);

    // Row 1's products stand where layout A puts them; the rest is placed
    // by its row from what it shows.
    const LayoutVariant a = variant(LayoutA);
    auto fixedPlace = [&a](Control kind, int number) -> std::optional<QRect> {
        for (const LayoutVariant::Place& p : a.places)
            if (p.control == kind && p.number == number)
                return p.rect;
        for (const FixedFraction& f : a.fractions) {
            if (kind == Control::Label && number == f.slot.num)
                return f.num;
            if (kind == Control::Label && number == f.slot.den)
                return f.den;
            if (kind == Control::Shape && number == f.slot.bar)
                return f.bar;
        }
        return std::nullopt;
    };
    for (int n = AnswerCaption; n < Verdict; ++n)
        l.controls.push_back(
            {Control::Label, n, fixedPlace(Control::Label, n).value_or(QRect(RowLeft, 0, 0, 0))});
    for (int n = 1; n <= Bars; ++n)
        l.controls.push_back(
            {Control::Shape, n, fixedPlace(Control::Shape, n).value_or(QRect(RowLeft, 0, 0, 2))});
    l.variants = {a, variant(LayoutB)};

    // The first two operands with the signs after them, right before the
    // products; the results under the first "=" (layout B has none in this
    // row: they stand under the "=" at 383); the correct answer.
    l.rows = {{{RowItem::fractionAt(operandSlot(0)), RowItem::sign(signAfter(0)),
                RowItem::fractionAt(operandSlot(1)), RowItem::sign(signAfter(1))},
               0,
               ProblemBar,
               -1,
               {},
               {},
               OperandsEnd},
              {{RowItem::sign(ResultEquals), RowItem::fractionAt(Result),
                RowItem::sign(MixedEquals), RowItem::fractionAt(Mixed)},
               383,
               ResultBar,
               0,
               QStringLiteral("=")},
              {{RowItem::sign(AnswerCaption), RowItem::fractionAt(Answer)}, RowLeft, AnswerBar}};

    WheelRow wheels{WheelRow::fraction(), 6, FactorEntry::submitItems(),
                    QPoint(WheelsLeft, WheelsTop)};
    wheels.forms = {{{3, 2},
                     false,
                     {{3, QStringLiteral("十"), Style::WholeWheel},
                      {2, QStringLiteral("一"), Style::WholeWheel}}},
                    {{5, 4, 3, 2}},
                    {}};
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(RowLeft + 250, AnswerBar - 30);
    return l;
}
