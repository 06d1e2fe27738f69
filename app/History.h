// The history of drill runs as the "きろく" window and its export show it:
// the window's texts, the names of the drills and their menu items and the
// key they are found by, the texts of a run, and the CSV file for a
// spreadsheet. No widget here; the chart is in app/HistoryChart.
#pragma once

#include "drills/untDTM.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The window's texts, together where a teacher can read them.
namespace HistoryText {
extern const QString WindowTitle;      // "ドリルの きろく"
extern const QString WindowCaption;    // in the title bar
extern const QString NothingYet;       // no run at all
extern const QString NothingForChoice; // no run of the choice shown
extern const QString PickARun;         // over the problems, before a run is chosen
extern const QString ReadOnlyNotice;   // a newer program's file
extern const QString ExportCaption;    // the save dialog's title
extern const QString ExportButton;
extern const QString DeleteRunButton;
extern const QString DeleteAllButton;
extern const QString CloseButton;
extern const QString DeleteAllQuestion;
// The titles of the runs' columns and of the problems' columns.
extern const QStringList RunColumns;
extern const QStringList ProblemColumns;
// The chart's legend and the values of its grid lines: "100点", "5分".
extern const QString ScoreLegend;
extern const QString TimeLegend;
QString ScoreMark(int score);
QString MinutesMark(int minutes);

// "　たし算（3回）": a choice in the list, with how many runs it has.
QString ChoiceItem(const QString& item, int runs);
// "12月9日（水） 15:07 の 問題　（○ 1 / 2 問、50点）": over the problems of a run.
QString RunHeading(const DrillRun& run, const QDate& today);
// Whether to delete the run that started at that time.
QString DeleteRunQuestion(const DrillRun& run, const QDate& today);
// After an export, and when it failed: the file and the folder it is in.
QString Exported(const QString& path);
QString ExportFailed(const QString& path);
} // namespace HistoryText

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
// One number for a choice, as the window's list keeps it, and the choice
// it stands for.
int DrillChoiceKey(int drill, int menu);
DrillChoice DrillChoiceOfKey(int key);

// When a run started: "12月9日（水） 15:07", with the year in front when it
// is not the year of `today`.
QString RunDayText(const QDateTime& when, const QDate& today);
// The time limit: "なし", "5分" …
QString RunLimitText(int seconds);
// "ストップ", "時間切れ", "とちゅうで やめた".
QString RunEndingText(RunEnding ending);
// "2分5秒".
QString RunDurationText(int seconds);
// The date under the chart's axis: "12/9".
QString ChartDayText(const QDate& day);
// The texts of a run in the window's table, one per column of RunColumns.
QStringList RunRowTexts(const DrillRun& run, const QDate& today);
// For each column of RunColumns, texts as wide as any of `runs` shows there,
// whatever their digits: a column as wide as the widest of them shows
// every run's text whole. Few, so that ten thousand runs need no measuring.
QList<QStringList> RunColumnSamples(const QList<DrillRun>& runs, const QDate& today);

// The runs with their problems for a spreadsheet: UTF-8 with a byte-order
// mark, lines ending in CR LF, a header line, then one line per problem,
// oldest run first; a run without a judged problem has a line of its own.
QByteArray HistoryCsv(const QList<DrillRun>& runs, const QHash<qint64, QList<ResultRow>>& problems);
// The name the export suggests: "sorvelin-kiroku-2026-12-09.csv".
QString HistoryCsvFileName(const QDate& day);
// Writes `bytes` to `path` whole or not at all: a disk that takes only part
// of them, or nothing, leaves the file as it was (none when there was none).
// On failure `why` says what the system said.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* why);
