// TForm19, the screen for the volume of cuboids and cubes: a menu item
// explains with three pictures; "次へ" shows a solid whose volume the child
// enters on two wheels, in turn the two problems of the item.
#pragma once

#include "lessons/LessonScreen.h"

class TForm19 final : public LessonScreen {
    Q_OBJECT
public:
    TForm19(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
