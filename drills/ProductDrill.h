// ProductDrill: the topic of the drills for multiplying ("分数の計算・２") and
// dividing ("分数の計算・３") fractions: a fraction times or divided by a whole
// number, by a fraction, a mixed number by a mixed number, and products or
// quotients of three, in a row of three operands.
#pragma once

#include "drills/DrillTopic.h"
#include "problems/FractionProducts.h"

class ProductDrill final : public DrillTopic {
public:
    explicit ProductDrill(ProductOp op) : op_(op) {}

    DrillSetup setup() const override;
    DrillProblem makeProblem(int menu, bool first, RandomSource& random) override;

private:
    ProductOp op_;
};
