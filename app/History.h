// The history of drill runs as the "きろく" window and its export show it:
// the names of the drills and their menu items, the texts of a run, the data
// of the chart and the CSV text for a spreadsheet. No widget here.
#pragma once

#include "drills/untDTM.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

// One menu item of one drill: what the history is shown by.
struct DrillChoice {
    int drill = 0; // the drill screen's form number
    int menu = 0;  // from 1
    QString title; // "分数の計算・１"
    QString item;  // "たし算"
};

// Every menu item of every drill, in the order of the table of contents.
const QList<DrillChoice>& DrillChoices();
// The choice of `drill` and `menu`; one this program does not know (from a
// newer version) is named by its numbers.
DrillChoice DrillChoiceOf(int drill, int menu);
// "分数の計算・１　たし算".
QString DrillChoiceText(int drill, int menu);

// When a run started: "12月9日（水） 15:07", with the year in front when it
// is not the year of `today`.
QString RunDayText(const QDateTime& when, const QDate& today);
// The time limit: "なし", "5分" …
QString RunLimitText(int seconds);
// "ストップ", "時間切れ", "とちゅうで やめた".
QString RunEndingText(RunEnding ending);
// "2分5秒".
QString RunDurationText(int seconds);

// The chart of one drill and menu choice: the score and the time taken of
// every run, placed over the days from the first run to the last.
struct RunChart {
    struct Point {
        double day = 0; // days since firstDay, with the time of day as a fraction
        int score = 0;  // 0 … 100
        int seconds = 0;
        qint64 run = 0;

        bool operator==(const Point&) const = default;
    };
    QDate firstDay;
    int days = 0;         // whole days the axis spans, at least 1 when there are points
    QList<Point> points;  // oldest first
    int timeTop = 0;      // seconds at the top of the time panel
    int timeStep = 0;     // seconds between its grid lines
    QList<int> labelDays; // days after firstDay with a date under the axis
};

// The chart of `runs` (any order, all of one choice).
RunChart MakeRunChart(const QList<DrillRun>& runs);
// The date under the chart's axis: "12/9".
QString ChartDayText(const QDate& day);

// The runs with their problems for a spreadsheet: UTF-8 with a byte-order
// mark, lines ending in CR LF, a header line, then one line per problem,
// oldest run first; a run without a judged problem has a line of its own.
QByteArray HistoryCsv(const QList<DrillRun>& runs, const QHash<qint64, QList<ResultRow>>& problems);
// The name the export suggests: "sorvelin-kiroku-2026-12-09.csv".
QString HistoryCsvFileName(const QDate& day);
