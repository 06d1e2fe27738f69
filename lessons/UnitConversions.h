// The topic of the units screen of chapter 10, without widgets: the relations
// between units of area, volume and weight (and of water) by the menu, and in
// test mode random conversions answered on nine wheels, eight whole places
// and tenths.
#pragma once

#include "lessons/LessonTopic.h"
#include "problems/Units.h"

#include <optional>

// Label4 the relations or the question, Label5 the answer, Label6 the verdict.
namespace UnitsArea {
inline constexpr int Text = 4;
inline constexpr int Answer = 5;
inline constexpr int Verdict = 6;
} // namespace UnitsArea

class UnitsTopic final : public LessonTopic {
public:
    QString menuText() const override { return UnitsText::menuText(); }
    QStringList menuItems() const override { return UnitsText::menuItems(); }
    WorkUpdate explain(int choice) const override;
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override;
    // The wheels read as tenths; every "◆" judges them as they stand.
    EntryOutcome enter(const Pick& pick) override;
    WorkUpdate correctAnswer() const override;
    void clear() override { problem_.reset(); }

private:
    std::optional<UnitProblem> problem_;
};
