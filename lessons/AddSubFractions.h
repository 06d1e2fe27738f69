// The topic of the screen for adding and subtracting fractions, without
// widgets: its texts, the problems of each sub-topic, their worked solution
// step by step, and the stages in which the child rebuilds that solution on
// the wheels, as updates of the work area.
#pragma once

#include "lessons/LessonTopic.h"
#include "problems/AddSub.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class RandomSource;

namespace AddSubText {
QString menuText();
QStringList menuItems();
// The problem statement in Label4.
QString statement();
// The prompt of the first entry in test mode.
QString firstEntryPrompt();
} // namespace AddSubText

// The kind of a lesson problem (SumKind): 1 a/b + c/d, 2 mixed + mixed,
// 3 a/b − c/d, 4 mixed − mixed, 5 A + B + C, 6 A + B − C.
int SumKindOf(const AddSubProblem& problem);

// The problem of menu item `choice` (1 … 5); nothing for any other choice.
// Items 1 … 4 are two proper fractions, items 2 and 4 with whole parts;
// item 5 three mixed numbers or fractions.
std::optional<AddSubProblem> MakeAddSubProblem(int choice, RandomSource& random);

// The verdict on the last entry. A whole answer is right entered with the
// whole part alone or with denominator 1 and numerator 0.
bool JudgeAddSub(const AddSubSolution& solution, const MixedAnswer& entered);

// The work area: the problem row with its operands and, after its "=", the
// operands over the common denominator; under it the raw, the mixed or
// reduced and the final result, each after its "="; then the correct answer.
namespace AddSubArea {
// Slots 1 … 9 are Label6 … Label32 in threes (whole part, denominator,
// numerator) with Shape1 … Shape9; slot 10, the correct answer, is
// Label42 … Label44 with Shape10.
inline constexpr FractionSlot Slots[] = {{},
                                         {6, 8, 7, 1},
                                         {9, 11, 10, 2},
                                         {12, 14, 13, 3},
                                         {15, 17, 16, 4},
                                         {18, 20, 19, 5},
                                         {21, 23, 22, 6},
                                         {24, 26, 25, 7},
                                         {27, 29, 28, 8},
                                         {30, 32, 31, 9},
                                         {42, 44, 43, 10}};
inline constexpr FractionSlot Raw = Slots[7];
inline constexpr FractionSlot Mixed = Slots[8];
inline constexpr FractionSlot Final = Slots[9];
inline constexpr FractionSlot Answer = Slots[10];
inline constexpr int FirstLabel = 4;    // the statement
inline constexpr int AnswerCaption = 5; // "正しい答え："
inline constexpr int Verdict = 41;
inline constexpr int LastLabel = 44;
inline constexpr int Bars = 10;
// The "=" before the raw, the mixed or reduced, and the final result.
inline constexpr int RawEquals = 38;
inline constexpr int MixedEquals = 39;
inline constexpr int FinalEquals = 40;

// Operand `i` (0-based) of the problem, and of the converted row.
inline const FractionSlot& operandSlot(int i) {
    return Slots[1 + i];
}
inline const FractionSlot& convertedSlot(int operandCount, int i) {
    return Slots[operandCount + 1 + i];
}
// The sign label after operand `i` (0-based) of the problem; the last reads "=".
inline int problemSign(int i) {
    return 33 + i;
}
// The sign label before converted operand `i` (1 or 2).
inline int convertedSign(int operandCount, int i) {
    return 32 + operandCount + i;
}

// The rows top to bottom. The problem row serves two and three operands:
// its empty places take no room.
std::vector<std::vector<RowItem>> rows();
} // namespace AddSubArea

// One problem on the screen: the worked solution step by step in study mode,
// the child's entries stage by stage in test mode (stage 1 to 3 the
// converted operands — stage 3 only with three —, 4 the raw result, 5 the
// mixed or reduced result, 6 the reduced result).
class AddSubTopic final : public LessonTopic {
public:
    QString menuText() const override { return AddSubText::menuText(); }
    QStringList menuItems() const override { return AddSubText::menuItems(); }
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // Poses a given problem (no drawing).
    PoseOutcome pose(const AddSubProblem& problem);
    // Steps with nothing to do are left out: the solution ends after the
    // step that reaches lowest terms.
    StepOutcome step(int index) override;
    // Wrong intermediate entries lead on; the decisions use the child's own
    // numbers, and only the entry that reaches the judge is compared.
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    void clear() override;

    bool posed() const { return posed_; }
    const AddSubProblem& problem() const { return problem_; }
    const AddSubSolution& solution() const { return solution_; }
    int SumKind() const { return posed_ ? SumKindOf(problem_) : 0; }

private:
    AddSubProblem problem_;
    AddSubSolution solution_;
    bool posed_ = false;
    bool judged_ = false;
};
