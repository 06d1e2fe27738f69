// The topics of the two volume screens of chapter 9, without widgets: the
// cuboid screen (explanations by the menu, then two pictured problems per
// item) and the prism and cylinder screen (three worked examples per item in
// study mode, three pictured problems in test mode).
#pragma once

#include "lessons/LessonTopic.h"
#include "problems/Solids.h"

#include <optional>

// The work area both screens share: pictures in Image2 … Image4, the
// explanation or question in Label4, the worked answer in Label5.
namespace SolidArea {
inline constexpr int FirstImage = 2;
inline constexpr int Text = 4;
inline constexpr int Worked = 5;
inline constexpr int Verdict = 6;
// The pictures of an explanation, left to right from Image2, and its text.
WorkUpdate explanation(const SolidExplanation& shown);
} // namespace SolidArea

// Where a series stands at the `count`-th "次へ" since it was last started:
// 1, 2, …, length, 1, 2, … (any count below 1 is the first).
int SeriesNumber(int count, int length);

// What the two screens share: posing a pictured problem, judging the wheels
// against it (again at every "◆", rewriting the verdict), its worked answer.
class SolidTopic : public LessonTopic {
public:
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    void clear() override { problem_.reset(); }

protected:
    // Shows `problem`, the last of its series when `last`.
    PoseOutcome posed(const SolidProblem& problem, bool last);

private:
    std::optional<SolidProblem> problem_;
};

// The cuboid screen: "直方体・立方体" and "いろいろな形".
class CuboidTopic final : public SolidTopic {
public:
    QString menuText() const override { return SolidsText::cuboidMenuText(); }
    QStringList menuItems() const override { return SolidsText::cuboidMenuItems(); }
    WorkUpdate explain(int choice) const override;
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
};

// The prism and cylinder screen: "体積" and "表面積".
class PrismTopic final : public SolidTopic {
public:
    QString menuText() const override { return SolidsText::prismMenuText(); }
    QStringList menuItems() const override { return SolidsText::prismMenuItems(); }
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
};
