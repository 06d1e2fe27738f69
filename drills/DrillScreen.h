// DrillScreen: the screen of a timed drill. The child picks a kind of
// problem and a time limit, presses "スタート", answers problem after problem
// on the wheels and "◆", stops (or the time runs out) and sees the score;
// "けっか" lists every problem in the results grid. A drill screen is its
// table (where the grid stands) and its topic; the run is a DrillSession,
// which the screen renders, mirroring it into the shared state.
#pragma once

#include "core/PanelToggle.h"
#include "core/TopicScreen.h"
#include "drills/DrillSession.h"

#include <memory>

class AnswerWheels;
class QLabel;
class QTableView;
class QTimer;

// Where a drill's results grid stands when it is shown, and its problem
// column's width.
struct DrillGrid {
    int left = 0;
    int problemColumn = 300;
    int width = 619;
};

class DrillScreen : public TopicScreen {
    Q_OBJECT
public:
    DrillScreen(AppContext& ctx, int form, const ScreenTitles& titles, const DrillGrid& grid,
                std::unique_ptr<DrillTopic> topic, QWidget* parent = nullptr);
    ~DrillScreen() override;

    const DrillSession& session() const { return session_; }

protected:
    void build() override;
    void onShow() override;
    void onLeave() override;

private:
    // What the child can use in a phase of the run, and its prompt.
    struct PhaseLook;
    static PhaseLook lookOf(DrillPhase phase);

    void buildControls();
    void buildGrid();
    void buildProblemRow();
    // Clears the problem row, the heading, the result lines and the wheels,
    // and hides the grid: the screen as a new step of the run starts it.
    void ResetDrillScreen();
    // Enables the controls of the run's phase and arms its prompt.
    void render();
    void enable(const PhaseLook& look);
    // The shared state as the run stands: its counters and the operands.
    void mirror();

    void menuChosen(int index);
    void timeChosen(int index);
    void startRun();
    void nextProblem();
    void JudgeDrillAnswer();
    void stopRun();
    void toggleResults();
    void Timer3Timer();

    // Writes the problem posed into the row and the heading; the wheels armed.
    void showProblem();
    void ShowDrillWheels();
    // The four result lines; the time limit off.
    void ShowDrillResults(const QStringList& lines);
    void endRun(const DrillEnd& end);
    void keep(const std::optional<DrillRun>& run);
    void keepStoreNotice();
    void showStoreNotice();

    DrillGrid gridAt_;
    DrillSession session_;
    QLabel* heading_ = nullptr;        // Label4: the problem number and instruction
    std::vector<QLabel*> resultLines_; // Label5 … Label8
    AnswerWheels* wheels_ = nullptr;
    QTableView* grid_ = nullptr;
    std::unique_ptr<PanelToggle> results_; // "けっか" shows and hides the grid
    QTimer* timer3_ = nullptr;
    bool noticeShown_ = false; // a store problem was reported in this run
    QString pendingNotice_;
};
