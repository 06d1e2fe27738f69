// TForm9, the screen for speed, distance and time: the child reads the three
// formulas, then answers word problems in tenths on the wheels.
#pragma once

#include "lessons/LessonScreen.h"

class TForm9 final : public LessonScreen {
    Q_OBJECT
public:
    TForm9(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
