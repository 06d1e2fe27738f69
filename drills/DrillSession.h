// DrillSession: a timed drill run without widgets. It holds where the run
// stands (the phase), the drill's topic and the problem posed, the counters,
// the time limit on the clock seam, and it gives what each step leaves: the
// verdict with its row for the results table, the result lines and the
// record the history keeps. The drill screen renders it.
#pragma once

#include "drills/DrillTopic.h"
#include "drills/untDTM.h"

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>

class Clock;
class RandomSource;

// Where a run stands, as the child sees it.
enum class DrillPhase {
    WaitingMenu, // the screen shown: a menu item is wanted
    WaitingTime, // a menu item chosen: a time limit is wanted
    Ready,       // a time limit chosen: "スタート" is wanted
    Answering,   // a problem posed, its answer wanted
    Judged,      // its answer judged: "次へ" or "ストップ"
    Stopped,     // the run ended ("ストップ" or the time limit)
};

// One judged answer: right or not, the row of the results table (texts with
// their leading blank), and the values the shared state mirrors.
struct DrillVerdict {
    bool right = false;
    ResultRow row;
    int enteredValue = 0;
    int correctValue = 0;
};

// A run that ended: its result lines and the record the history keeps.
struct DrillEnd {
    QStringList lines;
    DrillRun run;
};

class DrillSession {
public:
    // `drill` is the drill screen's form number (7, 11, 13 or 16).
    DrillSession(int drill, std::unique_ptr<DrillTopic> topic, const Clock& clock,
                 RandomSource& random);

    const DrillSetup& setup() const { return setup_; }
    DrillPhase phase() const { return phase_; }
    // A problem is posed and the run has not ended.
    bool runGoingOn() const {
        return phase_ == DrillPhase::Answering || phase_ == DrillPhase::Judged;
    }
    int menuChoice() const { return menuChoice_; }
    int problemCount() const { return problemCount_; }
    int correctCount() const { return correctCount_; }
    // The problem on the screen; empty when none is posed.
    const DrillProblem& problem() const { return problem_; }
    // "問題番号： N", a blank line and the instruction.
    QString heading() const;

    // The screen shown: back to choosing a menu item. A run going on ends
    // as left unfinished: its record, when it had a verdict.
    std::optional<DrillRun> show();
    // The child leaves the screen ("もくじへ", the end of the program): a run
    // going on ends as left unfinished (its record, as show()).
    std::optional<DrillRun> leave();
    // Whether choosing menu item `index` (0-based) counts: the item already
    // chosen, chosen again while a run goes on, does not, so a stray click
    // cannot abandon the run.
    bool takesMenuChoice(int index) const;
    // A menu item chosen: a time limit is wanted next. A run going on ends as
    // left unfinished (its record, as show()).
    std::optional<DrillRun> chooseMenu(int index);
    // A time item chosen (0-based; −1 none): "スタート" is wanted next. False
    // when no time is wanted now.
    bool chooseTime(int index);
    // "スタート": a new run and its first problem. False when not ready.
    bool start();
    // "次へ": the next problem of the run, only after a verdict.
    bool next();
    // "◆": judges the entry, once per problem; nothing when no answer is wanted.
    std::optional<DrillVerdict> judge(const MixedAnswer& entered);
    // "ストップ", after a verdict: the run ends now.
    std::optional<DrillEnd> stop();
    // Milliseconds until the time limit of the run going on (0 or less: it
    // is reached); nothing without a run going on under a limit.
    std::optional<qint64> timeLeftMs() const;
    // The time is up: the run going on ends at the limit itself.
    std::optional<DrillEnd> timeUp();

private:
    void pose(bool first);
    std::optional<DrillRun> leaveRun();
    DrillEnd end(qint64 endMs, RunEnding ending);
    DrillRun record(qint64 endMs, RunEnding ending) const;

    int drill_;
    std::unique_ptr<DrillTopic> topic_;
    DrillSetup setup_;
    const Clock& clock_;
    RandomSource& random_;

    DrillPhase phase_ = DrillPhase::WaitingMenu;
    int menuChoice_ = 0;
    int timeLimit_ = 0;    // seconds, 0 for none
    qint64 startMs_ = 0;   // monotonic time of "スタート"
    QDateTime started_;    // the time of day of "スタート", for the history
    int problemCount_ = 0; // the run's own counters
    int correctCount_ = 0;
    int verdicts_ = 0;
    DrillProblem problem_;
};
