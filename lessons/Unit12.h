// TForm12, the screen for dividing fractions: each division is turned into
// a multiplication by the reciprocal and worked out as on the multiplying
// screen, step by step in study mode and factor by factor in test mode.
#pragma once

#include "lessons/LessonScreen.h"

class TForm12 final : public LessonScreen {
    Q_OBJECT
public:
    TForm12(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
