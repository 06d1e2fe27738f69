// The units screen's topic: its texts and conversions are those of
// problems/Units; here they are shown, posed and judged.
#include "lessons/UnitConversions.h"

WorkUpdate UnitsTopic::explain(int choice) const {
    const QString relations = UnitsText::relations(choice);
    return relations.isEmpty() ? WorkUpdate() : WorkUpdate::writing(UnitsArea::Text, relations);
}

std::optional<PoseOutcome> UnitsTopic::pose(const PoseRequest& request, RandomSource& random) {
    problem_ = MakeUnitProblem(request.choice, random);
    if (!problem_)
        return std::nullopt;
    PoseOutcome p;
    p.work.write(UnitsArea::Text, problem_->question);
    p.work.showLabel(UnitsArea::Answer);
    p.prompt = UnitsText::answerPrompt();
    p.cues = {problem_->cue};
    // The quantity in the smaller unit, and the expected answer in tenths.
    p.operands[0].whole = problem_->Whole1;
    p.correctValue = problem_->CorrectValue;
    return p;
}

EntryOutcome UnitsTopic::enter(const Pick& pick) {
    if (!problem_)
        return EntryOutcome::ignore();
    // The wheels compose the entry in tenths, the encoding of CorrectValue.
    return EntryOutcome::judge(pick.value == problem_->CorrectValue);
}

WorkUpdate UnitsTopic::correctAnswer() const {
    if (!problem_)
        return {};
    return WorkUpdate::writing(UnitsArea::Answer, problem_->answerText);
}
