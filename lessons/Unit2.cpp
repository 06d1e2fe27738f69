// The screen for multiples and common multiples (TForm2): text lines and a
// three-digit wheel row; its topic is MultiplesTopic.
#include "lessons/Unit2.h"

#include "lessons/Multiples.h"
#include "lessons/TextLesson.h"

TForm2::TForm2(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 2, titles, TextLessonFlags(),
                   TextLessonLayout(WheelRow::wholeNumber(5, {LessonText::Submit}, {})),
                   std::make_unique<MultiplesTopic>(), parent) {}
