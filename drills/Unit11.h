// TForm11: the drill for multiplying fractions ("分数の計算・２"):
// a fraction times a whole number, two fractions or mixed numbers, and
// products of three.
#pragma once

#include "drills/DrillScreen.h"

class TForm11 final : public DrillScreen {
    Q_OBJECT
public:
    TForm11(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
