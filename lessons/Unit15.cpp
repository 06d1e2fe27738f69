// The screen of whole numbers and decimals as fractions (TForm15): the
// mixed-operations layout with three-digit number wheels, the worked-steps
// protocol and ToFractionTopic. It is reset when shown, not when created.
#include "lessons/Unit15.h"

#include "lessons/MixedLayout.h"
#include "lessons/ToFractionLesson.h"

TForm15::TForm15(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 15, titles, LessonFlags::steps(),
                   MixedLessonLayout(3, ToFractionTopic::hintText()),
                   std::make_unique<ToFractionTopic>(), parent) {}
