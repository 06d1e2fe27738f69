// A lesson's topic without widgets: its menu, explanations, problems, worked
// steps, entries and correct answer. Every answer is a value: the updates to
// write and what happens next. The lesson screen owns the controls, runs the
// protocol and applies what the topic returns.
#pragma once

#include "lessons/LessonOutcome.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class RandomSource;

// What "次へ" asks of a topic.
struct PoseRequest {
    int choice = 0;       // MenuChoice: the sub-topic (possibly another screen's)
    bool study = true;    // the study mode ("べんきょう")
    int problemCount = 0; // "次へ" presses since the screen was shown, its mode or menu changed
};

// One use of the submit box.
struct Pick {
    int item = 0;                // the submit box's item
    int stage = 0;               // which entry of the problem this is (1, 2, …)
    long long value = 0;         // the wheels as composed (Σ register × weight)
    std::array<int, 5> digits{}; // DigitInput[0 … 4]

    // The mixed number on the fraction wheels: whole part, denominator, numerator.
    MixedAnswer fraction() const {
        return {digits[0], digits[1] * 10 + digits[2], digits[3] * 10 + digits[4]};
    }
    // The two-digit number on the tens and ones wheels.
    int twoDigits() const { return digits[3] * 10 + digits[4]; }
};

class LessonTopic {
public:
    virtual ~LessonTopic() = default;

    // The menu box: its text before a choice, and the sub-topics.
    virtual QString menuText() const = 0;
    virtual QStringList menuItems() const = 0;

    // What a menu choice of sub-topic `choice` shows (the explanation, a
    // worked example); empty when it shows nothing.
    virtual WorkUpdate explain(int choice) const;
    // Whether sub-topic `choice` has problems ("次へ" and a test); the text
    // that refuses the test of one that has none.
    virtual bool hasProblems(int choice) const;
    virtual QString noTestText() const;

    // "次へ": a new problem (or example) of the sub-topic; nothing when the
    // choice is not one of this topic's sub-topics.
    virtual std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) = 0;
    // Study: step `index` (1, 2, …) of the worked solution.
    virtual StepOutcome step(int index);
    // Test: the child's entry.
    virtual EntryOutcome enter(const Pick& pick) = 0;
    // After the verdict: the correct answer.
    virtual WorkUpdate correctAnswer() const;
    // Forgets the problem (the screen's reset).
    virtual void clear() = 0;
};
