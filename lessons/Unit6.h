// TForm6, the screen for adding and subtracting fractions: "次へ" poses a
// sum or difference of two or three fractions; study mode works it out one
// step at a time, test mode has the child enter each step on the wheels.
#pragma once

#include "lessons/LessonScreen.h"

class TForm6 final : public LessonScreen {
    Q_OBJECT
public:
    TForm6(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
