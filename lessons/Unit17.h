// TForm17, the screen for equal ratios (topic EqualRatiosTopic): what a ratio
// is, simplifying a ratio step by step or line by line on the wheels, and
// finding the missing term of two equal ratios.
#pragma once

#include "lessons/LessonScreen.h"

class TForm17 final : public LessonScreen {
    Q_OBJECT
public:
    TForm17(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
