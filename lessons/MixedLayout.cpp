// The layout table shared by the lessons of mixed operations and of whole
// numbers and decimals as fractions: where every label, bar, picture and
// wheel of their work area stands.
#include "lessons/MixedLayout.h"

#include "core/Style.h"
#include "lessons/MixedArea.h"

namespace {

constexpr int ProblemBar = 484;   // the problem row, under the menu column
constexpr int ResultBar = 556;    // the result, and the correct answer beside it
constexpr int RowLeft = 110;      // where controls wait before their row places them
constexpr int ProductsLeft = 384; // the intermediate form starts here
constexpr int FourthLeft = 399;   // the fourth term's fraction before anything is written
constexpr int SignWidth = 28;     // every one-character sign, so rows line up
constexpr int AnswerLeft = 600;
constexpr int WheelsLeft = 724;
constexpr int ExplanationTop = 322;
constexpr int WheelsTop = 164;
constexpr int ParenWidth = 16;
constexpr int LineHeight = 28;

} // namespace

LessonLayout MixedLessonLayout(int numberDigits, const QString& hint) {
    using namespace MixedArea;
    LessonLayout l;
    // The explanation stands over the problem, below where the ポイント
    // panel opens and left of the wheels.
    WorkControl explanation{
        Control::Label, Explanation,
        QRect(LessonScreen::WorkLeft, ExplanationTop, WheelsLeft - LessonScreen::WorkLeft - 8, 60),
        18};
    explanation.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(explanation);

    // Rows place every label from what it shows. Before that the terms'
    // whole parts are 16 wide and the fourth term's fraction stands 32
    // wide at 399.
    for (int n = AnswerCaption; n < Verdict; ++n) {
        QRect at(RowLeft, 0, 0, 0);
        if (n == Slots[1].whole || n == Slots[2].whole || n == Slots[3].whole ||
            n == Products.whole)
            at.setWidth(16);
        if (n == Products.num)
            at = QRect(FourthLeft, ProblemBar - 2 - LineHeight, 32, LineHeight);
        if (n == Products.den)
            at = QRect(FourthLeft, ProblemBar + 4, 32, LineHeight);
        l.controls.push_back({Control::Label, n, at});
    }
    for (int n = 1; n <= Bars; ++n) {
        const QRect at =
            n == Products.bar ? QRect(FourthLeft, ProblemBar, 32, 2) : QRect(RowLeft, 0, 0, 2);
        l.controls.push_back({Control::Shape, n, at});
    }
    for (int n = OpenBeforeFirst; n <= CloseAfterThird; ++n)
        l.controls.push_back({Control::Image, n, QRect(RowLeft, 0, ParenWidth, 0)});

    // The terms and their operators end where the intermediate form (or the
    // fourth term) starts; the result's "=" stands under the problem's "="
    // (three terms: where the terms end; four: in the row after them).
    const auto slot = [](int i) { return RowItem::fractionAt(Slots[i]); };
    const auto paren = [](int image) { return RowItem::image(image, ParenWidth); };
    l.rows = {
        {{paren(OpenBeforeFirst), slot(1), RowItem::sign(operatorAfter(0)), paren(OpenBeforeSecond),
          slot(2), paren(CloseAfterSecond), RowItem::sign(operatorAfter(1)), slot(3),
          paren(CloseAfterThird), RowItem::sign(operatorAfter(2))},
         0,
         ProblemBar,
         -1,
         {},
         {},
         ProductsLeft},
        {{slot(4), RowItem::sign(TermEquals4), slot(5), RowItem::sign(SecondSign), slot(6)},
         ProductsLeft,
         ProblemBar},
        {{RowItem::sign(ResultEquals), RowItem::fractionAt(Result)},
         ProductsLeft - SignWidth,
         ResultBar,
         1,
         QStringLiteral("=")},
        {{RowItem::sign(AnswerCaption), RowItem::fractionAt(Answer)}, AnswerLeft, ResultBar}};
    l.rowMetrics.minSign = SignWidth;

    WheelRow wheels;
    wheels.wheels = {{6, 0, QStringLiteral("整"), Style::WholeWheel},
                     {5, 1, QStringLiteral("分"), Style::DenWheel, 8},
                     {4, 2, QStringLiteral("母"), Style::DenWheel},
                     {3, 3, QStringLiteral("分"), Style::WholeWheel, 8},
                     {2, 4, QStringLiteral("子"), Style::WholeWheel}};
    wheels.submitCombo = 7;
    wheels.submitItems = submitItems();
    wheels.topLeft = QPoint(WheelsLeft, WheelsTop);
    // Form 1 a number of two or three digits, form 2 the mixed number.
    WheelForm number{{3, 2},
                     true,
                     {{3, QStringLiteral("十"), Style::WholeWheel},
                      {2, QStringLiteral("一"), Style::WholeWheel}}};
    if (numberDigits == 3) {
        number.wheels.insert(number.wheels.begin(), 4);
        number.looks.push_back({4, QStringLiteral("百"), Style::WholeWheel});
    }
    wheels.forms = {number, {}};
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(AnswerLeft + 210, ResultBar - 28);

    l.hint = HintPanel{6, QStringLiteral("ポイント"), QRect(750, 420, 170, 40), hint,
                       QRect(LessonScreen::WorkLeft, 128, 464, 170)};
    return l;
}
