// TForm4, the screen for estimating products and quotients: the child reads
// how to estimate, then enters the rounded operands and the estimate, each
// as a digit and a place (hundreds, thousands, …); the estimate is judged.
#pragma once

#include "lessons/LessonScreen.h"

class TForm4 final : public LessonScreen {
    Q_OBJECT
public:
    TForm4(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
