// The screen for adding and subtracting fractions (TForm6): the work area
// of fractions with their bars, signs and "=", written as the steps go on
// and laid out row by row from what they show; its topic is AddSubTopic.
#include "lessons/Unit6.h"

#include "core/Style.h"
#include "lessons/AddSubFractions.h"

namespace {

constexpr int RowLeft = LessonScreen::WorkLeft + 12;
constexpr int FirstRowTop = 192;
constexpr int RowPitch = 68;
constexpr int BarDrop = 30; // from a row's top to its bars
constexpr int AnswerRowTop = FirstRowTop + 4 * RowPitch + 16;
constexpr int WheelsLeft = 724;

LessonLayout screenLayout() {
    using namespace AddSubArea;
    LessonLayout l;
    WorkControl statement{
        Control::Label, FirstLabel,
        QRect(LessonScreen::WorkLeft, 88, WheelsLeft - LessonScreen::WorkLeft - 12, 3 * 30)};
    statement.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(statement);
    // Every other label is placed by its row.
    LessonScreen::addRowControls(l, FirstLabel + 1, LastLabel, Verdict, Bars, RowLeft);
    const std::vector<std::vector<RowItem>> rows = AddSubArea::rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool problem = r == 0;
        const bool answer = r + 1 == rows.size();
        const int top = answer ? AnswerRowTop : FirstRowTop + int(r) * RowPitch;
        // The results' "=" stand under the problem's "=".
        l.rows.push_back(
            {rows[r], RowLeft, top + BarDrop, problem || answer ? -1 : 0, QStringLiteral("=")});
    }
    l.wheels =
        WheelRow{WheelRow::fraction(), 6, {LessonText::Submit}, QPoint(WheelsLeft, FirstRowTop)};
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(RowLeft + 300, AnswerRowTop + 2);
    return l;
}

} // namespace

TForm6::TForm6(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 6, titles, LessonFlags::steps(), screenLayout(),
                   std::make_unique<AddSubTopic>(), parent) {
    resetAtCreation();
}
