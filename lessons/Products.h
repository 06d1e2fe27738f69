// The topic of the screens for multiplying (TForm10) and dividing (TForm12)
// fractions, without widgets: one order of work for both — the problem as
// one fraction of products, cancelled, multiplied, made a mixed number —
// shown step by step in study mode and rebuilt factor by factor in test mode.
#pragma once

#include "lessons/LessonTopic.h"
#include "lessons/ProductStages.h"
#include "problems/FractionProducts.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

// The work area both screens share. Row 1 holds the operands, the product
// written as one fraction and the product cancelled; row 2 the result and
// the result as a mixed number; row 3 the correct answer.
namespace ProductArea {
// Slots 1 … 8: Label6 … Label26 in threes (whole part, numerator,
// denominator) with Shape1 … Shape8; slots 4 … 6 have no whole part.
inline constexpr FractionSlot Slots[] = {{},
                                         {6, 8, 7, 1},
                                         {9, 11, 10, 2},
                                         {12, 14, 13, 3},
                                         {0, 16, 15, 4},
                                         {0, 18, 17, 5},
                                         {0, 20, 19, 6},
                                         {21, 23, 22, 7},
                                         {24, 26, 25, 8}};
inline constexpr FractionSlot Result = Slots[6];
inline constexpr FractionSlot Mixed = Slots[7];
inline constexpr FractionSlot Answer = Slots[8];
inline constexpr int Explanation = 4;   // the step's explanation
inline constexpr int AnswerCaption = 5; // "正しい答え："
inline constexpr int Verdict = 33;
inline constexpr int Bars = 8;
inline constexpr int ResultEquals = 31;
inline constexpr int MixedEquals = 32;

// Operand `i` (0-based), and the sign label after it: the operator, or
// "=" after the last operand.
inline const FractionSlot& operandSlot(int i) {
    return Slots[1 + i];
}
inline int signAfter(int i) {
    return 27 + i;
}
// The product written as one fraction and the product cancelled come right
// after the problem's operands; the "=" before the cancelled one.
inline const FractionSlot& writtenSlot(int operandCount) {
    return Slots[operandCount + 1];
}
inline const FractionSlot& cancelledSlot(int operandCount) {
    return Slots[operandCount + 2];
}
inline int cancelledEquals(int operandCount) {
    return 27 + operandCount;
}

// Where the products of row 1 stand: A for two operands, B for three.
enum Layout { LayoutA = 1, LayoutB = 2 };
} // namespace ProductArea

// The forms of the wheels, as ShowMultiplyWheels (ShowDivideWheels) arms
// them: a number of two digits, a fraction, a mixed number. Within one
// problem they only grow.
enum ProductWheels { NumberWheels = 1, FractionWheels = 2, MixedWheels = 3 };

// JudgeMultiplyAnswer, which the dividing screen calls JudgeDivideAnswer:
// the entry is right when it is the result in lowest terms; a whole result
// W is right as W alone or as W with denominator 01 and numerator 00.
bool JudgeMultiplyAnswer(const ProductSolution& solution, const MixedAnswer& entered);
inline constexpr auto& JudgeDivideAnswer = JudgeMultiplyAnswer;

// One problem on either screen. `op` chooses the screen's texts and
// problems; everything else is the same for both.
class ProductTopic final : public LessonTopic {
public:
    explicit ProductTopic(ProductOp op) : op_(op) {}

    QString menuText() const override;
    QStringList menuItems() const override;
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // Poses a given problem (no drawing).
    PoseOutcome pose(const ProductProblem& problem);
    // Steps 1 … 4: the product as one fraction, cancelled (only when
    // something cancels), multiplied, as a mixed number (only when improper).
    StepOutcome step(int index) override;
    // Stages 1 … 4 take the products factor by factor and are never
    // compared; stage 5 takes the result as a fraction, judged when it is
    // proper, and stage 6 the mixed number. Nothing counts after the verdict.
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    // ResetMultiplyScreen (ResetDivideScreen): forgets the problem and the
    // product being entered.
    void clear() override;

    ProductOp op() const { return op_; }
    bool posed() const { return posed_; }
    const ProductProblem& problem() const { return problem_; }
    const ProductSolution& solution() const { return solution_; }
    const QString& ExprText() const { return stages_.ExprText(); }

private:
    QString firstStepText() const;
    // The products of stages 1 … 4 as this problem has them.
    std::vector<ProductStage> productStages() const;

    ProductOp op_;
    ProductProblem problem_;
    ProductSolution solution_;
    ProductStages stages_;
    bool posed_ = false;
    bool judged_ = false;
};
