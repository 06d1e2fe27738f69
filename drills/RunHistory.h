// RunHistory: the history of the drill runs that ended, with their problems,
// in the results file, and the runs that wait in memory to be written there.
#pragma once

#include "drills/ResultsFile.h"

#include <QDateTime>
#include <QHash>
#include <QList>

// How a drill run came to its end: "ストップ", the time limit, or the child
// left it unfinished (another menu item, "もくじへ", the end of the program).
enum class RunEnding { Stopped, TimeUp, Left };

// One drill run that ended, as the history keeps it.
struct DrillRun {
    qint64 id = 0;     // its key in the file; below 0 while it waits to be written
    int drill = 0;     // the drill screen's form number: 7, 11, 13 or 16
    int menu = 0;      // the menu item, from 1
    int timeLimit = 0; // seconds, 0 for none
    QDateTime started; // local time of "スタート"
    QDateTime ended;
    RunEnding ending = RunEnding::Stopped;
    int problems = 0; // problems posed, an unanswered last one included
    int correct = 0;  // "○"
    int score = 0;    // out of 100
    int seconds = 0;  // time taken

    bool operator==(const DrillRun&) const = default;
};

// The problems of runs, by the run's id.
using RunProblems = QHash<qint64, QList<ResultRow>>;

class RunHistory {
public:
    // Reads of the file: every run in the order it was kept, and the problems
    // of run `run` (of every run for AllRuns) in the order they were judged.
    // On failure what was read before the failure is left in the answer.
    static constexpr qint64 AllRuns = 0;
    bool readRuns(QSqlDatabase& db, QList<DrillRun>* runs, QSqlError* error) const;
    bool readProblems(QSqlDatabase& db, qint64 run, RunProblems* problems, QSqlError* error) const;
    // Deletes run `run` (every run for AllRuns) and its problems from the
    // file, in one transaction.
    bool deleteRuns(QSqlDatabase& db, qint64 run, QSqlError* error) const;
    // Writes into `to` every run and problem that can still be read from the
    // damaged file `from`, each run under its own id; returns how many runs,
    // or -1 when they could not be written.
    qsizetype carryOver(QSqlDatabase& from, QSqlDatabase& to, QSqlError* error) const;

    // A run that ended, with its problems; it waits in memory (under an id
    // below 0) until it is written.
    void keep(const DrillRun& run, const QList<ResultRow>& problems);
    bool waits() const { return !waiting_.isEmpty(); }
    // The runs waiting are not to be written (deleted, or a newer program's history).
    void forgetWaiting() { waiting_.clear(); }
    // Run `id` is not to be written; false when it is not waiting.
    bool forget(qint64 id);
    // Writes the runs waiting, inside the caller's transaction; written()
    // once it is committed.
    bool write(QSqlDatabase& db, QSqlError* error) const;
    void written() { waiting_.clear(); }

    // `stored` and the runs waiting, newest first.
    QList<DrillRun> withWaiting(QList<DrillRun> stored) const;
    // `stored` and the problems of the runs waiting.
    RunProblems withWaiting(RunProblems stored) const;
    // The problems of `id` when it is a run waiting.
    bool waitingProblems(qint64 id, QList<ResultRow>* rows) const;

private:
    // A run that ended and its problems, waiting to be written.
    struct Waiting {
        DrillRun run;
        QList<ResultRow> rows;
    };

    QList<Waiting> waiting_;
    qint64 nextWaitingId_ = -1;
};
