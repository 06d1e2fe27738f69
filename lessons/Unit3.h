// TForm3, the screen for divisors and common divisors: the child reads how
// to find them, then enters every divisor (or common divisor) of a problem
// in increasing order, "◆" after each and "■" after the last.
#pragma once

#include "lessons/LessonScreen.h"

class TForm3 final : public LessonScreen {
    Q_OBJECT
public:
    TForm3(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
