// TForm15, the lesson of whole numbers and decimals as fractions: whole-number
// divisions and decimals written as fractions and gathered into one, step
// by step in study mode and on the wheels in test mode, with the ポイント
// panel.
#pragma once

#include "lessons/LessonScreen.h"

class TForm15 final : public LessonScreen {
    Q_OBJECT
public:
    TForm15(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
