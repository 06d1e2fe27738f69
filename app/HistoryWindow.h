// The "きろく" window: every drill run kept, per drill and menu item a chart
// of score and time over the days, the runs newest first, and a run opened
// to its problems; export as CSV and deleting the history.
#pragma once

#include "app/History.h"
#include "core/AppContext.h"

#include <QDialog>
#include <QWidget>

class QLabel;
class QListWidget;
class QStackedWidget;
class QTableView;
class TCuteButton;

// The chart drawn from a RunChart: the score above, the time taken below,
// over the days.
class RunChartView final : public QWidget {
    Q_OBJECT
public:
    explicit RunChartView(QWidget* parent = nullptr);

    void setChart(const RunChart& chart);
    const RunChart& chart() const { return chart_; }

    QSize sizeHint() const override { return {640, 230}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RunChart chart_;
};

class HistoryWindow final : public QDialog {
    Q_OBJECT
public:
    // Opens the window over `parent` with the history as it is stored now,
    // in a window of its own that scales it to the monitor (ScaledHost).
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
    void deleteHistory();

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
    TCuteButton* delete_;
};
