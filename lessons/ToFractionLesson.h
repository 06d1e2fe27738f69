// The topic of the lesson of whole numbers and decimals as fractions
// (TForm15), without widgets: whole-number divisions or decimals written as
// fractions and gathered into one fraction (or two, for a ÷ b ± c ÷ d),
// shown in two steps in study mode and rebuilt on the wheels in test mode,
// where only the result is judged.
#pragma once

#include "lessons/LessonTopic.h"
#include "lessons/ProductStages.h"
#include "problems/ToFraction.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

class ToFractionTopic final : public LessonTopic {
public:
    QString menuText() const override;
    QStringList menuItems() const override;
    // The ポイント panel: how a decimal becomes a fraction.
    static QString hintText();

    // Item 1 a problem of whole numbers, item 2 one of decimals and mixed
    // numbers; nothing for any other choice.
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // Poses a given problem (no drawing).
    PoseOutcome pose(const IntegerProblem& problem);
    PoseOutcome pose(const DecimalProblem& problem);
    // Step 1: the two fractions of a ÷ b ± c ÷ d, or the one fraction of
    // products; step 2: the result.
    StepOutcome step(int index) override;
    // The denominator product, the numerator product (both asked for
    // a ÷ b ± c ÷ d too, though it has none to show), the result. Only the
    // result is judged; nothing counts after the verdict.
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    // ResetToFractionScreen: forgets the problem and the product being entered.
    void clear() override;

    bool posed() const { return posed_; }
    bool decimals() const { return decimals_; }
    const IntegerProblem& integerProblem() const { return integer_; }
    const DecimalProblem& decimalProblem() const { return decimal_; }
    const QString& ExprText() const { return stages_.ExprText(); }

private:
    PoseOutcome pose(const ProblemRow& row, int correctValue, bool productsShown);
    MixedAnswer result() const { return decimals_ ? decimal_.answer() : integer_.answer(); }
    bool twoFractions() const { return !decimals_ && integer_.twoFractions(); }

    IntegerProblem integer_;
    DecimalProblem decimal_;
    bool decimals_ = false;
    ProductStages stages_;
    bool posed_ = false;
    bool judged_ = false;
};
