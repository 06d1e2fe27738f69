// The screen for equal ratios (TForm17), topic EqualRatiosTopic: the problem
// line and two work lines laid out from what they show, the answer line, the
// verdict, and the ratio wheels (a two-digit number or two fractions).
#include "lessons/Unit17.h"

#include "core/Style.h"
#include "lessons/EqualRatios.h"

namespace {

constexpr int RowLeft = LessonScreen::WorkLeft + 12;
constexpr int WheelsLeft = 720;
constexpr int WheelsTop = 196;
constexpr int StatementTop = 92;
constexpr int FirstBarY = 250; // the problem line's bars
constexpr int LinePitch = 70;
constexpr int AnswerBarY = FirstBarY + 3 * LinePitch;

// The numerator's wheels of the fraction form.
const QColor NumeratorWheel{224, 254, 249};

WheelRow ratioWheels() {
    // "整"; "分", "母"; "分", "子" on ComboBox7 … ComboBox3; ComboBox2 takes
    // "：" between the terms and "◆" after the right one.
    WheelRow row{WheelRow::fraction(true, 3),
                 2,
                 {QStringLiteral("："), LessonText::Submit},
                 QPoint(WheelsLeft, WheelsTop)};
    auto numeratorLooks = [](const QColor& colour) {
        return std::vector<WheelLook>{{3, QStringLiteral("子"), colour},
                                      {4, QStringLiteral("分"), colour}};
    };
    row.forms = {{{4, 3}, true, numeratorLooks(Style::White)},
                 {{}, false, numeratorLooks(NumeratorWheel)}};
    return row;
}

LessonLayout screenLayout() {
    using namespace EqualRatiosArea;
    LessonLayout l;
    WorkControl statement{
        Control::Label, Statement,
        QRect(LessonScreen::WorkLeft, StatementTop, WheelsLeft - LessonScreen::WorkLeft - 16, 90),
        20};
    statement.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(statement);
    // Every other label is placed by its row.
    LessonScreen::addRowControls(l, FirstLabel + 1, LastLabel, Verdict, Bars, RowLeft);
    const std::vector<std::vector<RowItem>> rows = EqualRatiosArea::rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const bool workLine = r == 1 || r == 2;
        const int barY = r + 1 == rows.size() ? AnswerBarY : FirstBarY + int(r) * LinePitch;
        // Lines 2 and 3 start under the problem line's "=".
        l.rows.push_back({rows[r], RowLeft, barY, workLine ? 0 : -1, QStringLiteral("=")});
    }
    // What a ratio is takes the whole area: no problem, no wheels.
    l.variants = {{ExplanationLayout,
                   {{Control::Label, Statement,
                     QRect(LessonScreen::WorkLeft, StatementTop,
                           TopicScreen::ClientWidth - LessonScreen::WorkLeft - 16, 480)}}}};
    l.wheels = ratioWheels();
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(RowLeft + 320, AnswerBarY - 28);
    return l;
}

LessonFlags screenFlags() {
    LessonFlags f = LessonFlags::steps();
    f.nextCue = Cue::NewProblem;
    f.resetClearsPanelFlag = true;
    return f;
}

} // namespace

TForm17::TForm17(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 17, titles, screenFlags(), screenLayout(),
                   std::make_unique<EqualRatiosTopic>(), parent) {}
