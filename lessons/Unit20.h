// TForm20, the screen for the volume and surface area of prisms and
// cylinders: study mode shows three worked examples in turn (a solid, and
// its net for surface areas), test mode three pictured problems answered on
// three wheels.
#pragma once

#include "lessons/LessonScreen.h"

class TForm20 final : public LessonScreen {
    Q_OBJECT
public:
    TForm20(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
