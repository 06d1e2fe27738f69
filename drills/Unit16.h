// TForm16: the drill of mixed operations ("分数の計算・４"): fractions joined by
// ×, ÷ and +, with parentheses, and whole numbers and decimals worked out as
// fractions.
#pragma once

#include "drills/DrillScreen.h"

class TForm16 final : public DrillScreen {
    Q_OBJECT
public:
    TForm16(AppContext& ctx, const ScreenTitles& titles, QWidget* parent = nullptr);
};
