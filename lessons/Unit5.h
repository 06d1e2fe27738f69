// TForm5, the screen for reducing fractions and common denominators: the
// child reads how to reduce a fraction and how to bring two fractions to a
// common denominator, then enters the reduced fraction, or the two
// converted fractions, on the denominator and numerator wheels.
#pragma once

#include "lessons/LessonScreen.h"

class TForm5 final : public LessonScreen {
    Q_OBJECT
public:
    TForm5(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
