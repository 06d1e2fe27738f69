// The screen for multiplying fractions (TForm10): the products layout, the
// worked-steps protocol and ProductTopic multiplying.
#include "lessons/Unit10.h"

#include "lessons/ProductLayout.h"
#include "lessons/Products.h"

TForm10::TForm10(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 10, titles, LessonFlags::steps(), ProductLessonLayout(),
                   std::make_unique<ProductTopic>(ProductOp::Multiply), parent) {
    resetAtCreation();
}
