// MixedOpsDrill: the topic of the drill of mixed operations ("分数の計算・４"):
// fractions joined by ×, ÷ and +, with parentheses, and whole numbers and
// decimals worked out as fractions, in a row of four operands.
#pragma once

#include "drills/DrillTopic.h"

class MixedOpsDrill final : public DrillTopic {
public:
    DrillSetup setup() const override;
    DrillProblem makeProblem(int menu, bool first, RandomSource& random) override;
};
