// TForm2, the screen for multiples and common multiples: the child reads
// how to find them, then enters the first multiples of a number, or the
// first common multiples of two or three numbers, one by one.
#pragma once

#include "lessons/LessonScreen.h"

class TForm2 final : public LessonScreen {
    Q_OBJECT
public:
    TForm2(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
