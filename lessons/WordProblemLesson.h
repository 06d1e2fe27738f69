// The word-problem lessons (averages, speed): an explanation per sub-topic in
// study mode, a word problem per "次へ" in test mode, answered in tenths.
#pragma once

#include "lessons/LessonScreen.h"
#include "problems/WordProblem.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

// What one word-problem screen supplies: its menu, explanations, prompt,
// generator and judge. Everything else is the same on every such screen.
template <class Problem> struct WordProblemSubject {
    QString (*menuText)();
    QStringList (*menuItems)();
    QString (*explanation)(int choice);
    QString (*answerPrompt)();
    // The problem of menu item `choice`; nothing for any other choice.
    std::optional<Problem> (*make)(int choice, RandomSource& random);
    // Right when the number on the wheels, in tenths, is the answer.
    bool (*judge)(const Problem& problem, int enteredValue);
};

// The work area: Label4 the explanation or the problem, Label5 the answer
// line after the verdict, Label6 ○ or ×, Label7 the decimal point.
namespace WordProblemArea {
inline constexpr int Statement = 4;
inline constexpr int Answer = 5;
inline constexpr int Verdict = 6;
} // namespace WordProblemArea

template <class Problem> class WordProblemTopic final : public LessonTopic {
public:
    explicit WordProblemTopic(const WordProblemSubject<Problem>& subject) : subject_(subject) {}

    QString menuText() const override { return subject_.menuText(); }
    QStringList menuItems() const override { return subject_.menuItems(); }
    WorkUpdate explain(int choice) const override {
        return WorkUpdate::writing(WordProblemArea::Statement, subject_.explanation(choice));
    }

    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override {
        problem_ = subject_.make(request.choice, random);
        if (!problem_)
            return std::nullopt;
        const WordProblem& p = *problem_;
        PoseOutcome o;
        o.work.write(WordProblemArea::Statement, p.statement);
        o.work.showText(WordProblemArea::Answer, QString()); // filled in by the verdict
        o.prompt = subject_.answerPrompt();
        if (p.cuedTwice())
            o.cues = {Cue::Pick, Cue::Screen};
        o.operands[0] = {p.Whole1, p.Den1, p.Num1};
        o.correctValue = p.CorrectValue;
        return o;
    }

    // Every "◆" judges the problem again with the wheels as they stand now.
    EntryOutcome enter(const Pick& pick) override {
        if (!problem_)
            return EntryOutcome::ignore();
        EntryOutcome o = EntryOutcome::judge(subject_.judge(*problem_, int(pick.value)));
        o.counts = false; // no count of entries is kept here: StepIndex stays 0
        return o;
    }

    WorkUpdate correctAnswer() const override {
        if (!problem_)
            return {};
        return WorkUpdate::writing(WordProblemArea::Answer, problem_->answerLine);
    }

    void clear() override { problem_.reset(); }

    const std::optional<Problem>& problem() const { return problem_; }

private:
    WordProblemSubject<Problem> subject_;
    std::optional<Problem> problem_;
};

struct AverageProblem;
struct SpeedProblem;
// The averages and per-unit quantities screen, and the speed screen.
WordProblemSubject<AverageProblem> AverageSubject();
WordProblemSubject<SpeedProblem> SpeedSubject();

// The layout both screens share, with the tenths row and a "◆" that judges
// again each time it is chosen.
LessonLayout WordProblemLayout();
// An explanation by the menu; "次へ" only in test mode.
LessonFlags WordProblemFlags();
