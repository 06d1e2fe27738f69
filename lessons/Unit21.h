// TForm21, the screen for units of area, volume and weight: a menu item
// shows the relations between its units; in test mode "次へ" poses a random
// conversion answered on eight whole-number wheels and a tenths wheel.
#pragma once

#include "lessons/LessonScreen.h"

class TForm21 final : public LessonScreen {
    Q_OBJECT
public:
    TForm21(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
