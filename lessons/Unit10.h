// TForm10, the screen for multiplying fractions: a fraction times a whole
// number, two fractions, two mixed numbers and three operands, worked out
// step by step in study mode and rebuilt factor by factor in test mode.
#pragma once

#include "lessons/LessonScreen.h"

class TForm10 final : public LessonScreen {
    Q_OBJECT
public:
    TForm10(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
