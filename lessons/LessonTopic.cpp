// What a topic does where it has nothing of its own: no explanation, problems
// for every sub-topic, no worked steps, no correct answer to add.
#include "lessons/LessonTopic.h"

WorkUpdate LessonTopic::explain(int) const {
    return {};
}

bool LessonTopic::hasProblems(int) const {
    return true;
}

QString LessonTopic::noTestText() const {
    return {};
}

StepOutcome LessonTopic::step(int) {
    return StepOutcome::done();
}

WorkUpdate LessonTopic::correctAnswer() const {
    return {};
}
