// The topic of the lesson of mixed operations (TForm14), without widgets:
// expressions of three or four fractions that mix ×, ÷ and +, worked in the
// order of operations in two steps — the intermediate form, then the
// result — and rebuilt on the wheels in test mode, where only the result is
// judged.
#pragma once

#include "lessons/LessonTopic.h"
#include "lessons/ProductStages.h"
#include "problems/MixedOperations.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

class MixedTopic final : public LessonTopic {
public:
    QString menuText() const override;
    QStringList menuItems() const override;
    // The ポイント panel: the order of operations.
    static QString hintText();

    // A problem of the chosen item (1 … 8); nothing for any other choice.
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // Poses a given problem (no drawing).
    PoseOutcome pose(const MixedProblem& problem);
    // Step 1: the intermediate form — items 1–3 one fraction of products,
    // items 4–8 two fractions —; step 2: the result.
    StepOutcome step(int index) override;
    // Items 1–3: the denominator product, the numerator product, the result.
    // Items 4–8: the first fraction ("＋" or "×", again and again), the
    // second ("◆"), the result. Only the result is judged; nothing counts
    // after the verdict.
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    // ResetMixedScreen: forgets the problem and the product being entered.
    void clear() override;

    bool posed() const { return posed_; }
    const MixedProblem& problem() const { return problem_; }
    const QString& ExprText() const { return stages_.ExprText(); }

private:
    EntryOutcome enterFractions(const Pick& pick);

    MixedProblem problem_;
    ProductStages stages_;
    bool posed_ = false;
    bool judged_ = false;
};
