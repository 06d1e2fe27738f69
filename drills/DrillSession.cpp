// The drill run without widgets: which step may follow which, the counters,
// the time limit measured on the monotonic clock, the verdicts and their rows,
// the result lines and the record of a run that ended.
#include "drills/DrillSession.h"

#include "core/Seams.h"
#include "drills/DrillLogic.h"

// Runs a timed drill as a state machine over DrillPhase, with no widgets. Each public step first
// checks the phase and refuses a call that doesn't fit. It then moves the phase and updates the
// counters. The time limit uses monotonic milliseconds from "スタート". The wall-clock start only
// dates the history record. Leaving, stopping or timing out builds a DrillRun through record().
// Only stop and time-up also yield result lines through end().
DrillSession::DrillSession(int drill, std::unique_ptr<DrillTopic> topic, const Clock& clock,
                           RandomSource& random)
    : drill_(drill), topic_(std::move(topic)), setup_(topic_->setup()), clock_(clock),
      random_(random) {}

// Problem 1 of a run shows the topic's own start instruction; every later number shows the shared
// next instruction.
QString DrillSession::heading() const {
    return QStringLiteral("問題番号： ") + QString::number(problemCount_) + QStringLiteral("\n\n") +
           (problemCount_ == 1 ? setup_.startInstruction : DrillText::NextInstruction);
}

std::optional<DrillRun> DrillSession::show() {
    std::optional<DrillRun> left = leaveRun();
    phase_ = DrillPhase::WaitingMenu;
    problem_ = {};
    return left;
}

std::optional<DrillRun> DrillSession::leave() {
    return leaveRun();
}

// menuChoice_ is 1-based and index 0-based. With menu 2 running, index 1 is refused; any index is
// taken when no run goes on.
bool DrillSession::takesMenuChoice(int index) const {
    return !(runGoingOn() && index + 1 == menuChoice_);
}

std::optional<DrillRun> DrillSession::chooseMenu(int index) {
    std::optional<DrillRun> left = leaveRun();
    menuChoice_ = index + 1;
    phase_ = DrillPhase::WaitingTime;
    problem_ = {};
    return left;
}

bool DrillSession::chooseTime(int index) {
    if (phase_ != DrillPhase::WaitingTime)
        return false;
    timeLimit_ = DrillTimeLimit(index);
    phase_ = DrillPhase::Ready;
    return true;
}

// Stopped is accepted too, so "スタート" again begins a new run with the same menu and limit. The
// counters are reset before the first problem is posed.
bool DrillSession::start() {
    if (phase_ != DrillPhase::Ready && phase_ != DrillPhase::Stopped)
        return false;
    problemCount_ = 1;
    correctCount_ = 0;
    verdicts_ = 0;
    startMs_ = clock_.monotonicMs();
    started_ = clock_.now();
    pose(true);
    return true;
}

bool DrillSession::next() {
    if (phase_ != DrillPhase::Judged)
        return false;
    ++problemCount_;
    pose(false);
    return true;
}

void DrillSession::pose(bool first) {
    problem_ = topic_->makeProblem(menuChoice_, first, random_);
    phase_ = DrillPhase::Answering;
}

std::optional<DrillVerdict> DrillSession::judge(const MixedAnswer& entered) {
    // One verdict per problem: picks after it wait for "次へ" or "スタート".
    if (phase_ != DrillPhase::Answering)
        return std::nullopt;
    DrillVerdict v;
    v.right = IsRightAnswer(problem_.expected, entered);
    v.enteredValue = entered.value();
    // A topic's own encoding, when given, wins over the expected answer's value().
    v.correctValue = problem_.CorrectValue.value_or(problem_.expected.value());
    const QString blank = QStringLiteral(" ");
    v.row = {problemCount_, blank + problem_.text, blank + FormatMixedNumber(problem_.expected),
             blank + FormatMixedNumber(entered),
             blank + (v.right ? QStringLiteral("○") : QStringLiteral("×"))};
    if (v.right)
        ++correctCount_;
    ++verdicts_;
    phase_ = DrillPhase::Judged;
    return v;
}

std::optional<DrillEnd> DrillSession::stop() {
    if (phase_ != DrillPhase::Judged)
        return std::nullopt;
    return end(clock_.monotonicMs(), RunEnding::Stopped);
}

std::optional<qint64> DrillSession::timeLeftMs() const {
    if (!runGoingOn() || timeLimit_ <= 0)
        return std::nullopt;
    // With a 60 s limit and 59,400 ms gone, this gives 600.
    return qint64(timeLimit_) * 1000 - (clock_.monotonicMs() - startMs_);
}

std::optional<DrillEnd> DrillSession::timeUp() {
    if (!runGoingOn() || timeLimit_ <= 0)
        return std::nullopt;
    // The end is put at the limit itself, not at the late tick's time. A 60 s limit always records
    // 60 seconds.
    return end(startMs_ + qint64(timeLimit_) * 1000, RunEnding::TimeUp);
}

std::optional<DrillRun> DrillSession::leaveRun() {
    if (!runGoingOn())
        return std::nullopt;
    // The phase drops even when no record follows, so a run without verdicts still ends.
    phase_ = DrillPhase::WaitingMenu;
    // A run left before its first verdict has nothing to show.
    if (verdicts_ == 0)
        return std::nullopt;
    return record(clock_.monotonicMs(), RunEnding::Left);
}

DrillEnd DrillSession::end(qint64 endMs, RunEnding ending) {
    phase_ = DrillPhase::Stopped;
    // Elapsed seconds are truncated: 59,999 ms gives 59.
    return {DrillResultLines(problemCount_, correctCount_, (endMs - startMs_) / 1000),
            record(endMs, ending)};
}

DrillRun DrillSession::record(qint64 endMs, RunEnding ending) const {
    DrillRun run;
    run.drill = drill_;
    run.menu = menuChoice_;
    run.timeLimit = timeLimit_;
    run.started = started_;
    // The end time is the wall start plus monotonic elapsed, so a change of the system clock
    // mid-run does not shift it.
    run.ended = started_.addMSecs(endMs - startMs_);
    run.ending = ending;
    run.problems = problemCount_;
    run.correct = correctCount_;
    run.score = DrillScore(correctCount_, problemCount_);
    run.seconds = int(qMax<qint64>(0, endMs - startMs_) / 1000);
    return run;
}
