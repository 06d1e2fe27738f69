// The screen for reducing fractions and common denominators (TForm5): a row
// with the problem's fractions and the correct answer, a row with the
// entered fractions, the ○/× mark and the fraction wheels; its topic is
// ReducingTopic.
#include "lessons/Unit5.h"

#include "core/Style.h"
#include "lessons/Reducing.h"

namespace {

constexpr int Left = LessonScreen::WorkLeft;
constexpr int TextWidth = TopicScreen::ClientWidth - Left - 16;
constexpr int ProblemRow = 232; // top of the problem's numerators
constexpr int EntryRow = 336;   // top of the entries' numerators
constexpr int BarDrop = 30;     // from a row's top to its bars

LessonLayout screenLayout() {
    using namespace ReducingArea;
    LessonLayout l;
    auto text = [](int n, const QRect& r) {
        WorkControl c{Control::Label, n, r};
        c.align = Qt::AlignLeft | Qt::AlignTop;
        c.hiddenAtReset = true;
        return c;
    };
    l.controls = {text(4, QRect(Left, 96, TextWidth, 260)),
                  text(5, QRect(Left, ProblemRow + 80, TextWidth, 220))};
    for (const FractionSlot& slot : {Problem1, Problem2, Converted1, Converted2, Entry1, Entry2}) {
        const bool converted = slot.num == Converted1.num || slot.num == Converted2.num;
        for (WorkControl c :
             LessonScreen::slotControls(slot, 21, converted ? Style::Teal : Style::Navy)) {
            c.hiddenAtReset = c.kind == Control::Label;
            l.controls.push_back(c);
        }
    }
    WorkControl entered{Control::Label, Entered, QRect(Left, EntryRow + 17, 110, 28)};
    entered.align = Qt::AlignRight | Qt::AlignVCenter;
    entered.hiddenAtReset = true;
    l.controls.push_back(entered);
    for (int sign : {Between, Becomes, Converted, EntryComma}) {
        WorkControl c{Control::Label, sign, QRect(Left, 0, 0, 0)};
        c.colour = sign == Becomes ? Style::Teal : Style::Navy; // "⇒" leads to the answer
        c.hiddenAtReset = true;
        l.controls.push_back(c);
    }
    RowMetrics metrics;
    metrics.numGap = 2;
    metrics.denGap = 5;
    metrics.barThickness = 3;
    metrics.minFraction = 52;
    metrics.minSign = 34;
    l.rowMetrics = metrics;
    l.rows = {
        {{RowItem::fractionAt(Problem1), RowItem::sign(Between), RowItem::fractionAt(Problem2),
          RowItem::sign(Becomes), RowItem::fractionAt(Converted1), RowItem::sign(Converted),
          RowItem::fractionAt(Converted2)},
         Left + 40,
         ProblemRow + BarDrop},
        // The entries under the problem's second fraction.
        {{RowItem::fractionAt(Entry1), RowItem::sign(EntryComma), RowItem::fractionAt(Entry2)},
         Left + 126,
         EntryRow + BarDrop}};
    // A problem's one-line statement sits just above its fractions.
    l.variants = {
        {ProblemLayout, {{Control::Label, 4, QRect(Left, ProblemRow - 52, TextWidth, 32)}}}};
    l.wheels =
        WheelRow{WheelRow::fraction(false), 6, {LessonText::Submit}, QPoint(Left + 470, 196)};
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(Left + 300, EntryRow + 4);
    return l;
}

} // namespace

TForm5::TForm5(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 5, titles, LessonFlags::explain(), screenLayout(),
                   std::make_unique<ReducingTopic>(), parent) {
    resetAtCreation();
}
