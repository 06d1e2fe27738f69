// The chart of the "きろく" window: its data, where it is drawn, and the painter.
#include "app/HistoryChart.h"

#include "app/History.h"
#include "core/Style.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// At most this many grid lines above 0 in the time panel.
constexpr int MostTimeLines = 4;
// Room between a mark and the frame.
constexpr double MarkRoom = ChartMarkRadius + 2;
// Day lines closer than this are not told apart.
constexpr double LeastDayLineGap = 3;
// Room between two dates under the axis.
constexpr double DateGap = 8;
// At most this many runs have a mark of their own; more are a line only.
constexpr int MostMarks = 200;

const QColor ScoreColour{30, 90, 200};
const QColor TimeColour{230, 120, 20};
const QColor GridColour{200, 200, 225};
const QColor DayColour{170, 170, 205};

} // namespace

RunChart MakeRunChart(const QList<DrillRun>& runs) {
    RunChart chart;
    if (runs.isEmpty())
        return chart;
    QList<DrillRun> ordered = runs;
    std::stable_sort(ordered.begin(), ordered.end(), [](const DrillRun& a, const DrillRun& b) {
        return a.started != b.started ? a.started < b.started : a.id < b.id;
    });

    int longest = 0;
    for (const DrillRun& run : ordered) {
        const QDate day = run.started.date();
        if (chart.days.isEmpty() || chart.days.last().date != day)
            chart.days.append({day, int(chart.points.size()), 0});
        ++chart.days.last().count;
        chart.points.append({qBound(0, run.score, 100), qMax(0, run.seconds), run.id});
        longest = qMax(longest, run.seconds);
    }

    // Grid lines of the time panel at whole minutes, a few of them.
    static const int steps[] = {60, 120, 300, 600, 900, 1800, 3600};
    chart.timeStep = 0;
    for (int step : steps)
        if (step * MostTimeLines >= longest) {
            chart.timeStep = step;
            break;
        }
    if (chart.timeStep == 0)
        chart.timeStep = 3600 * int(std::ceil(longest / (3600.0 * MostTimeLines)));
    chart.timeTop = chart.timeStep * qMax(1, int(std::ceil(double(longest) / chart.timeStep)));
    return chart;
}

double RunChartX(const RunChart& chart, double index, const QRectF& panel) {
    if (chart.points.isEmpty())
        return panel.center().x();
    return panel.left() + (index + 0.5) * panel.width() / double(chart.points.size());
}

double ChartValueY(double value, double top, const QRectF& panel) {
    const double usable = panel.height() - 2 * MarkRoom;
    const double share = top > 0 ? qBound(0.0, value / top, 1.0) : 0.0;
    return panel.bottom() - MarkRoom - share * usable;
}

QList<ChartDayMark> ChartDayMarks(const RunChart& chart, const QRectF& panel, double labelWidth) {
    QList<ChartDayMark> marks;
    double lastLine = panel.left(); // the frame
    double datesEnd = -1e9;
    for (const RunChart::Day& day : chart.days) {
        ChartDayMark mark;
        mark.date = day.date;
        const double line = RunChartX(chart, day.first - 0.5, panel);
        if (day.first > 0 && line - lastLine >= LeastDayLineGap) {
            mark.line = true;
            mark.lineX = line;
            lastLine = line;
        }
        // Under the middle of the day's runs, kept within the panel.
        const double middle = RunChartX(chart, day.first + (day.count - 1) / 2.0, panel);
        const double left = std::clamp(middle - labelWidth / 2, panel.left(),
                                       std::max(panel.left(), panel.right() - labelWidth));
        if (left >= datesEnd + DateGap) {
            mark.label = true;
            mark.labelLeft = left;
            datesEnd = left + labelWidth;
        }
        marks.append(mark);
    }
    return marks;
}

// ---------------------------------------------------------------- the painter

RunChartView::RunChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HistoryChart"));
    setMinimumHeight(180);
    setFont(Style::rounded(12));
}

void RunChartView::setChart(const RunChart& chart) {
    chart_ = chart;
    update();
}

void RunChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Style::White);
    if (chart_.points.isEmpty())
        return;

    const QFontMetrics fm(font());
    const int left = fm.horizontalAdvance(HistoryText::ScoreMark(100)) + 10;
    const int right = 14;
    const int top = fm.height() + 10;   // the legend
    const int bottom = fm.height() + 8; // the dates
    const int gap = fm.height() + 6;    // between the two panels
    const int plotWidth = width() - left - right;
    const int panels = height() - top - bottom - gap;
    if (plotWidth < 40 || panels < 40)
        return;
    const QRectF scorePanel(left, top, plotWidth, panels * 55 / 100);
    const QRectF timePanel(left, scorePanel.bottom() + gap, plotWidth,
                           panels - scorePanel.height());

    // The legend.
    p.setPen(ScoreColour);
    p.setBrush(ScoreColour);
    p.drawEllipse(QPointF(left + 6, top / 2.0), ChartMarkRadius, ChartMarkRadius);
    p.drawText(QPointF(left + 14, top / 2.0 + fm.ascent() / 2.0 - 1), HistoryText::ScoreLegend);
    const int second = left + 30 + fm.horizontalAdvance(HistoryText::ScoreLegend);
    p.setPen(TimeColour);
    p.setBrush(TimeColour);
    p.drawRect(QRectF(second, top / 2.0 - 4, 8, 8));
    p.drawText(QPointF(second + 14, top / 2.0 + fm.ascent() / 2.0 - 1), HistoryText::TimeLegend);

    // Grid lines and their values.
    p.setBrush(Qt::NoBrush);
    auto gridLine = [&](double y, const QRectF& panel, const QString& text) {
        p.setPen(GridColour);
        p.drawLine(QPointF(panel.left(), y), QPointF(panel.right(), y));
        p.setPen(Style::Navy);
        p.drawText(QRectF(0, y - fm.height() / 2.0, left - 6, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, text);
    };
    for (int score = 0; score <= 100; score += 50)
        gridLine(ChartValueY(score, 100, scorePanel), scorePanel, HistoryText::ScoreMark(score));
    for (int seconds = 0; seconds <= chart_.timeTop; seconds += chart_.timeStep)
        gridLine(ChartValueY(seconds, chart_.timeTop, timePanel), timePanel,
                 HistoryText::MinutesMark(seconds / 60));

    // The days: a line between two days, the date under each where it fits.
    const double dateWidth = fm.horizontalAdvance(QStringLiteral("12/30"));
    for (const ChartDayMark& mark : ChartDayMarks(chart_, scorePanel, dateWidth)) {
        if (mark.line) {
            p.setPen(QPen(DayColour, 1, Qt::DashLine));
            p.drawLine(QPointF(mark.lineX, scorePanel.top()),
                       QPointF(mark.lineX, timePanel.bottom()));
        }
        if (mark.label) {
            p.setPen(Style::Navy);
            p.drawText(QRectF(mark.labelLeft, timePanel.bottom() + 3, dateWidth, fm.height()),
                       Qt::AlignHCenter | Qt::AlignTop, ChartDayText(mark.date));
        }
    }
    p.setPen(Style::Navy);
    p.drawRect(scorePanel);
    p.drawRect(timePanel);

    // The runs: a line through them, and a mark on each when they are few
    // enough to tell apart.
    QPolygonF scores;
    QPolygonF times;
    for (int i = 0; i < chart_.points.size(); ++i) {
        const RunChart::Point& point = chart_.points.at(i);
        const double x = RunChartX(chart_, i, scorePanel);
        scores << QPointF(x, ChartValueY(point.score, 100, scorePanel));
        times << QPointF(x, ChartValueY(point.seconds, chart_.timeTop, timePanel));
    }
    p.setPen(QPen(ScoreColour, 2));
    p.drawPolyline(scores);
    p.setPen(QPen(TimeColour, 2));
    p.drawPolyline(times);
    if (chart_.points.size() <= MostMarks) {
        const double r = ChartMarkRadius;
        p.setPen(Qt::NoPen);
        p.setBrush(ScoreColour);
        for (const QPointF& point : scores)
            p.drawEllipse(point, r, r);
        p.setBrush(TimeColour);
        for (const QPointF& point : times)
            p.drawRect(QRectF(point.x() - r, point.y() - r, 2 * r, 2 * r));
    }
}
