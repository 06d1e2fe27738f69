// The "きろく" window: every drill run kept, per drill and menu item a chart
// of score and time run by run, the runs newest first, and a run opened to
// its problems; export as CSV, deleting one run or the whole history.
#pragma once

#include "app/History.h"
#include "app/HistoryChart.h"
#include "core/AppContext.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QListWidget;
class QStackedWidget;
class QTableView;
class TCuteButton;

class HistoryWindow final : public QDialog {
    Q_OBJECT
public:
    // Opens the window over `parent` with the history as it is stored now,
    // in a window of its own that scales it to the monitor (ScaledHost),
    // maximised when `parent` is.
    // The window is made once and read again at every opening.
    static HistoryWindow* open(AppContext& ctx, QWidget* parent);

    // Reads the history again and shows the choice it showed, or the choice
    // of the newest run.
    void reload();
    // The choice shown: drill and menu item.
    int shownDrill() const { return drill_; }
    int shownMenu() const { return menu_; }

private:
    HistoryWindow(AppContext& ctx, QWidget* parent);

    void fillChoices();
    void showChoice(int drill, int menu);
    void openRun(int row);
    void exportCsv();
    void deleteRun();
    void deleteHistory();
    // The run chosen in the table of runs, or null.
    const DrillRun* chosenRun() const;

    AppContext& ctx_;
    QList<DrillRun> runs_;  // every run, newest first
    QList<DrillRun> shown_; // the runs of the choice shown, newest first
    int drill_ = 0;
    int menu_ = 0;
    bool readOnly_ = false;

    QListWidget* choices_;
    QLabel* chartTitle_;
    QStackedWidget* chartArea_;
    RunChartView* chart_;
    QLabel* message_;
    QTableView* runsView_;
    QLabel* runTitle_;
    QTableView* problemsView_;
    QLabel* notice_;
    TCuteButton* export_;
    TCuteButton* deleteRun_;
    TCuteButton* delete_;
};
