// The chart of the "きろく" window: the score and the time taken of the runs
// of one drill and menu item, one run after another at equal steps with
// their days marked. The data and where it is drawn are widget-free
// (MakeRunChart, RunChartX, ChartValueY, ChartDayMarks); RunChartView paints them.
#pragma once

#include "drills/untDTM.h"

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

// The runs of one choice, oldest first, grouped by the day they started.
struct RunChart {
    struct Point {
        int score = 0; // 0 … 100
        int seconds = 0;
        qint64 run = 0;

        bool operator==(const Point&) const = default;
    };
    // The runs of one day: points first … first + count − 1.
    struct Day {
        QDate date;
        int first = 0;
        int count = 0;

        bool operator==(const Day&) const = default;
    };
    QList<Point> points; // oldest first
    QList<Day> days;     // oldest first, only days with runs
    int timeTop = 0;     // seconds at the top of the time panel
    int timeStep = 0;    // seconds between its grid lines
};

// The chart of `runs` (any order, all of one choice).
RunChart MakeRunChart(const QList<DrillRun>& runs);

// The half size of a run's mark, in pixels.
constexpr double ChartMarkRadius = 4;

// Where run `index` is drawn across `panel`: every run has a slot of the
// same width, its point in the middle, so that the first and the last lie
// half a slot inside the frame. `index` may be fractional: −0.5 is the
// panel's left edge.
double RunChartX(const RunChart& chart, double index, const QRectF& panel);
// The height of `value` (0 … top) in `panel`, with room for a mark above
// the top and below 0, so no mark touches the frame.
double ChartValueY(double value, double top, const QRectF& panel);

// A day on the axis: a line between it and the day before (none before the
// first day, none where days lie too close to tell apart), and its date
// under its runs where the date before it leaves room.
struct ChartDayMark {
    QDate date;
    bool line = false;
    double lineX = 0;
    bool label = false;
    double labelLeft = 0; // the date's left edge, within the panel

    bool operator==(const ChartDayMark&) const = default;
};
// The marks of the chart's days over `panel`, for dates `labelWidth` wide.
QList<ChartDayMark> ChartDayMarks(const RunChart& chart, const QRectF& panel, double labelWidth);

// The chart drawn: the score above, the time taken below, over the runs.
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
