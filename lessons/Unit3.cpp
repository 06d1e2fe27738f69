// The screen for divisors and common divisors (TForm3): text lines and a
// three-digit wheel row with "◆" and "■"; its topic is DivisorsTopic.
#include "lessons/Unit3.h"

#include "lessons/Divisors.h"
#include "lessons/TextLesson.h"

TForm3::TForm3(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 3, titles, TextLessonFlags(),
                   TextLessonLayout(WheelRow::wholeNumber(5, DivisorsText::submitItems(), {})),
                   std::make_unique<DivisorsTopic>(), parent) {
    resetAtCreation();
}
