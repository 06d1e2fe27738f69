// The screen for dividing fractions (TForm12): the multiplying screen's
// layout and protocol with ProductTopic dividing. Unlike TForm10 it is not
// reset when created, only when shown.
#include "lessons/Unit12.h"

#include "lessons/ProductLayout.h"
#include "lessons/Products.h"

TForm12::TForm12(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 12, titles, LessonFlags::steps(), ProductLessonLayout(),
                   std::make_unique<ProductTopic>(ProductOp::Divide), parent) {}
