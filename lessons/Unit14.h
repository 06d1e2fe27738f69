// TForm14, the lesson of mixed operations: three or four fractions joined
// by ×, ÷ and +, worked in the order of operations step by step in study
// mode and rebuilt on the wheels in test mode, with the ポイント panel.
#pragma once

#include "lessons/LessonScreen.h"

class TForm14 final : public LessonScreen {
    Q_OBJECT
public:
    TForm14(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
