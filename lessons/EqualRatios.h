// The topic of the screen for equal ratios, without widgets: what a ratio is,
// ratios to simplify worked out step by step or entered line by line, and
// missing terms with their worked answer and verdict, as work-area updates.
#pragma once

#include "lessons/LessonTopic.h"
#include "problems/Ratios.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class RandomSource;

namespace EqualRatiosText {
QString menuText();
QStringList menuItems();
// What a menu choice shows in Label4: item 1 what a ratio is, item 2 what
// simplifying a ratio means; nothing for item 3.
QString explanation(int choice);
QString noTest(); // item 1 has no test
// The step button's first caption and the prompts of worked solutions.
QString firstStepPrompt();  // a ratio to simplify
QString answerCaption();    // "答え": the worked missing term
QString answerStepPrompt(); // "「答え」ボタンを押してね！"
QString laterStepPrompt();  // after a step that is not the last
} // namespace EqualRatiosText

// The work area: the problem line a : b = c : d, two more work lines under
// its right side, the answer line and the verdict.
namespace EqualRatiosArea {
// A term is an integer or decimal in its first label, or a numerator over a
// bar over a denominator.
inline constexpr FractionSlot Terms[] = {
    {5, 7, 6, 1}, {8, 10, 9, 2}, {11, 13, 12, 3}, {14, 16, 15, 4}};
inline constexpr int FirstColon = 21;
inline constexpr int Equals = 22;
inline constexpr int SecondColon = 23;

// A work line: "=", left term, ":", right term. Line 1 is the right side of
// the problem line; lines 2 and 3 stand under it.
struct WorkLine {
    int equals;
    FractionSlot left;
    int colon;
    FractionSlot right;
};
inline constexpr WorkLine Lines[] = {{Equals, Terms[2], SecondColon, Terms[3]},
                                     {24, {17, 0, 0, 0}, 25, {18, 0, 0, 0}},
                                     {26, {19, 0, 0, 0}, 27, {20, 0, 0, 0}}};

inline constexpr int Statement = 4;   // the explanation, problem or step text
inline constexpr int AnswerText = 31; // "□ = …", "正しい答え： …"
inline constexpr FractionSlot Answer{28, 30, 29, 5};
inline constexpr int Verdict = 32;
inline constexpr int FirstLabel = 4;
inline constexpr int LastLabel = 32;
inline constexpr int Bars = 5;

// The layout variant in which the explanation of a ratio takes the whole area.
inline constexpr int ExplanationLayout = 1;

// The rows top to bottom: the problem line, lines 2 and 3, the answer line.
std::vector<std::vector<RowItem>> rows();
} // namespace EqualRatiosArea

// Sub-topics: 1 what a ratio is (no problems), 2 simplifying a ratio (worked
// in up to three steps; entered pair by pair, a pair that can still be
// divided opening the next line), 3 the missing term (one worked answer; one
// entry).
class EqualRatiosTopic final : public LessonTopic {
public:
    QString menuText() const override { return EqualRatiosText::menuText(); }
    QStringList menuItems() const override { return EqualRatiosText::menuItems(); }
    WorkUpdate explain(int choice) const override;
    bool hasProblems(int choice) const override { return choice != 1; }
    QString noTestText() const override { return EqualRatiosText::noTest(); }
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    StepOutcome step(int index) override;
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    void clear() override;

private:
    enum class Posed { None, Simplify, MissingTerm };
    PoseOutcome poseSimplify(bool study);
    PoseOutcome poseMissingTerm(bool study);
    EntryOutcome enterSimplify(const Pick& pick);

    Posed posed_ = Posed::None;
    SimplifyProblem simplify_;
    SimplifyEntry entry_;
    int enteredLeft_ = 0; // the left term of the current work line
    MissingTermProblem missing_;
    bool judged_ = false;
};
