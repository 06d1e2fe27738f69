// The topics of the cuboid screen and of the prism and cylinder screen. Their
// texts, pictures and answers are the series of problems/Solids; what is
// written here is when each one is shown, and the verdict.
#include "lessons/SolidTopics.h"

// ---------------------------------------------------------------------------
// Texts of these screens beyond the series (problems/Solids): the prompt
// under a worked example of the prism screen, which goes on with "次へ".
// ---------------------------------------------------------------------------
namespace {
QString examplePrompt() {
    return QStringLiteral("「次へ」ボタンで進めてね！");
}
} // namespace

namespace SolidArea {

WorkUpdate explanation(const SolidExplanation& shown) {
    WorkUpdate u;
    int image = FirstImage;
    for (const LessonPictures::Picture* p : shown.pictures)
        u.picture(image++, QString::fromLatin1(p->file));
    u.write(Text, shown.text);
    return u;
}

} // namespace SolidArea

int SeriesNumber(int count, int length) {
    return count < 1 || length < 1 ? 1 : (count - 1) % length + 1;
}

PoseOutcome SolidTopic::posed(const SolidProblem& problem, bool last) {
    problem_ = problem;
    PoseOutcome p;
    p.work.picture(SolidArea::FirstImage, QString::fromLatin1(problem.picture->file));
    p.work.write(SolidArea::Text, problem.question);
    p.prompt = SolidsText::answerPrompt();
    p.correctValue = problem.CorrectValue;
    p.restartSeries = last;
    return p;
}

EntryOutcome SolidTopic::enter(const Pick& pick) {
    if (!problem_)
        return EntryOutcome::ignore();
    // Every "◆" judges the wheels as they stand, also after a verdict.
    return EntryOutcome::judge(pick.value == problem_->CorrectValue);
}

WorkUpdate SolidTopic::correctAnswer() const {
    if (!problem_)
        return {};
    return WorkUpdate::writing(SolidArea::Worked, problem_->workedAnswer);
}

WorkUpdate CuboidTopic::explain(int choice) const {
    const std::optional<SolidExplanation> shown = CuboidExplanation(choice);
    return shown ? SolidArea::explanation(*shown) : WorkUpdate();
}

std::optional<PoseOutcome> CuboidTopic::pose(const PoseRequest& request, RandomSource&) {
    // The same two problems in either mode.
    const int number = SeriesNumber(request.problemCount, CuboidProblemCount);
    const std::optional<SolidProblem> problem = CuboidProblem(request.choice, number);
    if (!problem)
        return std::nullopt;
    return posed(*problem, number == CuboidProblemCount);
}

std::optional<PoseOutcome> PrismTopic::pose(const PoseRequest& request, RandomSource&) {
    if (!request.study) {
        const int number = SeriesNumber(request.problemCount, PrismProblemCount);
        const std::optional<SolidProblem> problem = PrismProblem(request.choice, number);
        if (!problem)
            return std::nullopt;
        return posed(*problem, number == PrismProblemCount);
    }
    const int number = SeriesNumber(request.problemCount, PrismExampleCount);
    const std::optional<SolidExplanation> example = PrismExample(request.choice, number);
    if (!example)
        return std::nullopt;
    PoseOutcome p;
    p.work = SolidArea::explanation(*example);
    p.prompt = examplePrompt();
    p.wheelForm = 0;
    p.restartSeries = number == PrismExampleCount;
    return p;
}
