// TForm8, the screen for averages and per-unit quantities: the child reads
// how each is found, then answers word problems in tenths on the wheels.
#pragma once

#include "lessons/LessonScreen.h"

class TForm8 final : public LessonScreen {
    Q_OBJECT
public:
    TForm8(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
