// TForm13: the drill for dividing fractions ("分数の計算・３"):
// a fraction divided by a whole number, by a fraction, a mixed number by a
// mixed number, and quotients of three.
#pragma once

#include "drills/DrillScreen.h"

class TForm13 final : public DrillScreen {
    Q_OBJECT
public:
    TForm13(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
