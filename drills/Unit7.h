// TForm7: the drill for adding and subtracting fractions ("分数の計算・１"):
// sums and differences of two fractions or mixed numbers, and sums of three.
#pragma once

#include "drills/DrillScreen.h"

class TForm7 final : public DrillScreen {
    Q_OBJECT
public:
    TForm7(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
