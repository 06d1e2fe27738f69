// DrillScreen: the timed drill run that the four drill screens share. The
// child picks a kind of problem and a time limit, presses "スタート", answers
// problem after problem on the wheels and "◆", stops (or the time runs out)
// and sees the score; "けっか" lists every problem in the results grid.
// A drill adds only its problems: how they are drawn, shown and written.
#pragma once

#include "core/PanelToggle.h"
#include "core/TopicScreen.h"
#include "core/WorkArea.h"
#include "drills/DrillLogic.h"
#include "drills/untDTM.h"

#include <array>
#include <memory>
#include <optional>

#include <QStringList>

class AnswerWheels;
class QTableView;
class QTimer;

// A problem as the run needs it: the expected answer, the problem text of
// the results table (without the leading blank), what the problem row shows
// and the operands the shared state mirrors. CorrectValue is the encoding
// the shared state mirrors when the drill has its own (a whole W as W over
// 1, W·10000 + 100); without it the expected answer's value() stands.
struct DrillProblem {
    MixedAnswer expected;
    QString text;
    WorkUpdate work;
    std::array<MixedAnswer, 4> operands{};
    std::optional<int> CorrectValue;
};

// The problem row of the drills: operand slot i (0-based) is Label(9+3i) for
// the whole part, Label(10+3i) the denominator, Label(11+3i) the numerator
// and Shape(i+1) the bar.
namespace DrillArea {
inline constexpr FractionSlot operandSlot(int i) {
    return {9 + 3 * i, 11 + 3 * i, 10 + 3 * i, i + 1};
}
} // namespace DrillArea

// What tells the drill screens apart.
struct DrillSetup {
    int form = 0;             // 7, 11, 13 or 16
    QString title;            // Label1, e.g. "分数の計算・１"
    QStringList menuItems;    // ComboBox1
    QString startInstruction; // under the first problem number of a run
    int lastLabel = 0;        // the reset blanks Label3 … this label
    int bars = 0;             // the reset hides Shape1 … this shape
    int gridLeft = 0;         // left edge of the results grid
    int problemColumn = 300;  // width of the grid's problem column
    int gridWidth = 619;
    // The problem row left to right: operand slots, operator labels and
    // parenthesis pictures; laid out after every problem from what it shows.
    std::vector<RowItem> problemRow{};
    // Room each side of an operator in the row; a row of four mixed numbers
    // needs less to end before the wheels.
    int signPad = 14;
};

class DrillScreen : public TopicScreen {
    Q_OBJECT
public:
    DrillScreen(AppContext& ctx, const DrillSetup& setup, QWidget* parent = nullptr);

    // The instruction under the problem number for every problem after the first.
    static QString nextInstruction();

protected:
    // Draws a problem of menu item `menu` (1-based) and shows it in the
    // problem row. `firstOfRun` is true at "スタート".
    virtual DrillProblem makeProblem(int menu, bool firstOfRun) = 0;
    // Clears what the drill keeps of its problem (labels and bars are
    // already blank and hidden).
    virtual void resetProblem() {}
    // The text of an expected or entered answer in the results table.
    virtual QString answerText(const MixedAnswer& answer) const {
        return FormatMixedNumber(answer);
    }

    void build() override;
    void onShow() override;
    void onLeave() override;

private:
    enum class Phase { WaitingMenu, WaitingTime, Ready, Answering, Judged, Stopped };

    void buildControls();
    void buildProblemRow();
    void ResetDrillScreen();
    void ShowDrillWheels();
    void JudgeDrillAnswer();
    void ShowDrillResults(qint64 endMs);

    void menuChosen(int index);
    void timeChosen(int index);
    void startRun();
    void nextProblem();
    void stopRun();
    void toggleResults();
    void Timer3Timer();

    void poseProblem(bool firstOfRun);
    void endRun(qint64 endMs, RunEnding ending);
    // The run going on is left unfinished; it is kept when it has a verdict.
    void leaveRun();
    void keepRun(qint64 endMs, RunEnding ending);
    bool runGoingOn() const { return phase_ == Phase::Answering || phase_ == Phase::Judged; }
    void setRunControls(bool start, bool next, bool stop, bool results);
    void syncSharedCounters();
    void keepStoreNotice();
    void showStoreNotice();

    DrillSetup setup_;
    AnswerWheels* wheels_ = nullptr;
    QTableView* grid_ = nullptr;
    std::unique_ptr<PanelToggle> results_; // "けっか" shows and hides the grid
    QTimer* timer3_ = nullptr;

    Phase phase_ = Phase::WaitingMenu;
    int menuChoice_ = 0;
    int timeLimit_ = 0;    // seconds, 0 for none
    qint64 startMs_ = 0;   // monotonic time of "スタート"
    QDateTime started_;    // the time of day of "スタート", for the history
    int problemCount_ = 0; // this run's own counters
    int correctCount_ = 0;
    int verdicts_ = 0;
    DrillProblem problem_;
    bool noticeShown_ = false; // a store problem was reported in this run
    QString pendingNotice_;
};
