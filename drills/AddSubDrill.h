// AddSubDrill: the topic of the drill for adding and subtracting fractions
// ("分数の計算・１"): sums and differences of two fractions or mixed numbers,
// and sums of three, in a row of three operands.
#pragma once

#include "drills/DrillTopic.h"
#include "problems/AddSub.h"

class AddSubDrill final : public DrillTopic {
public:
    DrillSetup setup() const override;
    DrillProblem makeProblem(int menu, bool first, RandomSource& random) override;

private:
    AddSubOp ProblemKind = AddSubOp::Sum; // drawn once per run of "３つの計算"
};
