// What a lesson's logic tells the lesson screen after each action: what to
// write (a WorkUpdate), and what happens next — another entry, a verdict, a
// further step, the end of a worked solution. Plain values, so a topic can be
// tested without widgets; the screen's protocol carries them out.
#pragma once

#include "core/MixedAnswer.h"
#include "core/WorkArea.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// The result of posing a problem ("次へ").
struct PoseOutcome {
    WorkUpdate work;
    // The prompt: for the first entry in test mode (and on screens whose
    // "次へ" poses a problem to answer in study mode too), or what the
    // child does next with an example.
    QString prompt;
    int wheelForm = 1;    // the wheel form to arm for the first entry (0: none)
    QList<int> cues = {}; // empty: the screen's cue of "次へ"
    // The shared state mirrors the problem: its operands and expected answer.
    std::array<MixedAnswer, 4> operands{};
    long long correctValue = 0;
    // Worked solutions: the step button's first caption and prompt (empty:
    // "ステップ１" and the screen's usual prompt).
    QString firstStepCaption;
    QString firstStepPrompt;
    // A fixed series of examples starts again after this one.
    bool restartSeries = false;
};

// The result of one use of the submit box.
struct EntryOutcome {
    enum class Kind {
        More,   // the answer needs another entry: arm the wheels and ask for it
        Judge,  // the answer is complete: show ○ or × and the correct answer
        Ignore, // nothing happens and the entry is not counted (e.g. after the verdict)
    };
    Kind kind = Kind::Ignore;
    QString prompt;     // the next prompt; empty: the prompt stays
    bool right = false; // Judge: the verdict
    WorkUpdate work;
    // Whether this pick counts as an entry (a sign or separator chosen within
    // an entry does not); the count of entries (StepIndex) after it when it
    // is not the pick's own stage (a stage skipped, or a part of an entry
    // closed); the wheel form to arm for the next entry (0: the wheels stay
    // as they are) and the cue.
    bool counts = true;
    std::optional<int> stepIndex;
    int wheelForm = 1;
    int cue = 17;
    // The value the entry stands for, when not the wheels as composed.
    std::optional<long long> entered;

    static EntryOutcome more(const QString& prompt) {
        EntryOutcome o;
        o.kind = Kind::More;
        o.prompt = prompt;
        return o;
    }
    static EntryOutcome judge(bool right) {
        EntryOutcome o;
        o.kind = Kind::Judge;
        o.right = right;
        return o;
    }
    static EntryOutcome ignore() { return {}; }
};

// Where the count of entries (StepIndex) stands after an entry made at
// `stage`: the entry's own count when it gives one, a pick that does not
// count leaves it.
inline int StepIndexAfter(const EntryOutcome& o, int stage, int stepIndex) {
    if (o.kind == EntryOutcome::Kind::Ignore || !o.counts)
        return stepIndex;
    return o.stepIndex.value_or(stage);
}

// The result of one press of the step button of a worked solution.
struct StepOutcome {
    bool last = false; // this step completed the solution
    WorkUpdate work;
    // Not last: the number the step button shows next (0: the step after
    // this one), or a caption of its own; the step that comes next when
    // one is skipped (0: the next one); the prompt (empty: it stays).
    int nextStep = 0;
    QString caption;
    int skipTo = 0;
    QString prompt;
    // Last: whether the step button goes back to "ステップ１".
    bool recaption = true;

    static StepOutcome more(const QString& prompt = QString(), int nextStep = 0) {
        StepOutcome o;
        o.prompt = prompt;
        o.nextStep = nextStep;
        return o;
    }
    static StepOutcome done(bool recaption = true) {
        StepOutcome o;
        o.last = true;
        o.recaption = recaption;
        return o;
    }
};
