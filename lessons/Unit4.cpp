// The screen for estimating products and quotients (TForm4): text lines and
// a digit wheel with a place wheel; its topic is EstimatesTopic.
#include "lessons/Unit4.h"

#include "core/Style.h"
#include "lessons/Estimates.h"
#include "lessons/TextLesson.h"

namespace {
// A digit wheel "数" (DigitInput[3]) and a place wheel "  位" (DigitInput[4]),
// wider than a digit wheel for its seven places.
WheelRow estimateRow() {
    WheelRow row;
    row.wheels = {{3, 3, EstimatesText::digitPlaceholder(), Style::White},
                  {2, 4, EstimatesText::placePlaceholder(), Style::White, 0, 1,
                   EstimatesText::placeItems(), 48}};
    row.submitCombo = 4;
    row.submitItems = {LessonText::Submit};
    return row;
}
} // namespace

TForm4::TForm4(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 4, titles, TextLessonFlags(), TextLessonLayout(estimateRow()),
                   std::make_unique<EstimatesTopic>(), parent) {
    resetAtCreation();
}
