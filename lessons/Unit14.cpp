// The screen of mixed operations (TForm14): the mixed-operations layout with
// two-digit number wheels, the worked-steps protocol and MixedTopic. It is
// reset when created as well as when shown.
#include "lessons/Unit14.h"

#include "lessons/MixedLayout.h"
#include "lessons/MixedLesson.h"

TForm14::TForm14(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 14, titles, LessonFlags::steps(),
                   MixedLessonLayout(2, MixedTopic::hintText()), std::make_unique<MixedTopic>(),
                   parent) {
    resetAtCreation();
}
