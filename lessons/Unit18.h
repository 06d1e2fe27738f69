// TForm18, the screen for direct and inverse proportion (topic
// ProportionTopic): tables of ○ and □ shown whole in study mode, and with
// three blanks to fill in one entry in test mode.
#pragma once

#include "lessons/LessonScreen.h"

class TForm18 final : public LessonScreen {
    Q_OBJECT
public:
    TForm18(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
