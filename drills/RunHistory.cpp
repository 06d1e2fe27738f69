// The history of drill runs: the tables drill_runs and drill_run_problems, one
// routine per kind of read (the normal reads and the salvage of a damaged file
// use the same), and the runs waiting in memory.
#include "drills/RunHistory.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// The column order that runAt() reads by index and insertRun() binds by position; both the SELECT
// and the INSERT use this list.
const QString RunColumns = QStringLiteral(
    "id, drill, menu, time_limit, started, ended, ending, problems, correct, score, seconds");

// The three codes are the ones the CHECK on drill_runs.ending accepts; Left falls out of the
// switch and gets "left".
QString endingCode(RunEnding ending) {
    switch (ending) {
    case RunEnding::Stopped:
        return QStringLiteral("stop");
    case RunEnding::TimeUp:
        return QStringLiteral("time-up");
    case RunEnding::Left:
        break;
    }
    return QStringLiteral("left");
}

// Any text that is neither "stop" nor "time-up", the empty text included, reads as Left.
RunEnding endingOf(const QString& code) {
    if (code == QLatin1String("stop"))
        return RunEnding::Stopped;
    if (code == QLatin1String("time-up"))
        return RunEnding::TimeUp;
    return RunEnding::Left;
}

// Seconds without a zone offset, so Qt::ISODate in runAt() parses it back as local time;
// milliseconds are dropped.
QString timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// The indices 0 to 10 follow the order of RunColumns. A time that does not parse gives an invalid
// QDateTime.
DrillRun runAt(const QSqlQuery& select) {
    DrillRun run;
    run.id = select.value(0).toLongLong();
    run.drill = select.value(1).toInt();
    run.menu = select.value(2).toInt();
    run.timeLimit = select.value(3).toInt();
    run.started = QDateTime::fromString(select.value(4).toString(), Qt::ISODate);
    run.ended = QDateTime::fromString(select.value(5).toString(), Qt::ISODate);
    run.ending = endingOf(select.value(6).toString());
    run.problems = select.value(7).toInt();
    run.correct = select.value(8).toInt();
    run.score = select.value(9).toInt();
    run.seconds = select.value(10).toInt();
    return run;
}

// Writes a run and its problems; `keepId` writes the run under its own id
// (a run saved from a damaged file), else the file gives it one.
bool insertRun(QSqlDatabase& db, const DrillRun& run, const QList<ResultRow>& rows, bool keepId,
               QSqlError* error) {
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO drill_runs (") + RunColumns +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return ResultsSql::failedWith(insert, error);
    // Binding a null integer to the INTEGER PRIMARY KEY lets SQLite pick the id. A kept id still
    // matches the run column of the problems read with it.
    insert.bindValue(0, keepId ? QVariant(run.id) : QVariant(QMetaType(QMetaType::LongLong)));
    insert.bindValue(1, run.drill);
    insert.bindValue(2, run.menu);
    insert.bindValue(3, run.timeLimit);
    insert.bindValue(4, timeText(run.started));
    insert.bindValue(5, timeText(run.ended));
    insert.bindValue(6, endingCode(run.ending));
    insert.bindValue(7, run.problems);
    insert.bindValue(8, run.correct);
    insert.bindValue(9, run.score);
    insert.bindValue(10, run.seconds);
    if (!insert.exec())
        return ResultsSql::failedWith(insert, error);
    // The id the problem rows must point to: the kept id, or the one SQLite has just assigned.
    const qint64 id = keepId ? run.id : insert.lastInsertId().toLongLong();
    if (rows.isEmpty())
        return true;
    QSqlQuery problem(db);
    if (!problem.prepare(QStringLiteral("INSERT INTO drill_run_problems "
                                        "(run, NB, MND, KAI, KOT, HNT) VALUES (?, ?, ?, ?, ?, ?)")))
        return ResultsSql::failedWith(problem, error);
    for (const ResultRow& row : rows) {
        // Placeholder 0 is the run; insertRow() binds the five fields from placeholder 1 on.
        problem.bindValue(0, id);
        if (!ResultsSql::insertRow(problem, row, error, 1))
            return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- the file

bool RunHistory::readRuns(QSqlDatabase& db, QList<DrillRun>* runs, QSqlError* error) const {
    // On failure the list keeps the runs read before the error, and carryOver() uses them.
    runs->clear();
    QSqlQuery select(db);
    select.setForwardOnly(true);
    // In the table's own order: a damaged file gives up every run before its
    // first damaged page.
    if (!select.exec(QStringLiteral("SELECT ") + RunColumns +
                     QStringLiteral(" FROM drill_runs ORDER BY id")))
        return ResultsSql::failedWith(select, error);
    while (select.next())
        runs->append(runAt(select));
    // True when the loop ended without error; otherwise failedWith() stores the error and gives
    // false.
    return !select.lastError().isValid() || ResultsSql::failedWith(select, error);
}

bool RunHistory::readProblems(QSqlDatabase& db, qint64 run, RunProblems* problems,
                              QSqlError* error) const {
    problems->clear();
    QSqlQuery select(db);
    select.setForwardOnly(true);
    const QString columns =
        QStringLiteral("SELECT run, NB, MND, KAI, KOT, HNT FROM drill_run_problems");
    bool ok = false;
    // One run is chosen with a bound parameter; with AllRuns every problem row is read.
    if (run != AllRuns) {
        ok = select.prepare(columns + QStringLiteral(" WHERE run = ? ORDER BY rowid"));
        select.bindValue(0, run);
        ok = ok && select.exec();
    } else {
        ok = select.exec(columns + QStringLiteral(" ORDER BY rowid"));
    }
    if (!ok)
        return ResultsSql::failedWith(select, error);
    while (select.next())
        (*problems)[select.value(0).toLongLong()].append(ResultsSql::rowAt(select, 1));
    return !select.lastError().isValid() || ResultsSql::failedWith(select, error);
}

// The problems are deleted before their runs, in one transaction, so either both deletes take
// effect or neither does.
bool RunHistory::deleteRuns(QSqlDatabase& db, qint64 run, QSqlError* error) const {
    // The rows of `table` whose `key` is the run, or all of them.
    auto remove = [&](const QString& table, const QString& key, QSqlError* failure) {
        QSqlQuery query(db);
        const QString which =
            run == AllRuns ? QString() : QStringLiteral(" WHERE ") + key + QStringLiteral(" = ?");
        if (!query.prepare(QStringLiteral("DELETE FROM ") + table + which))
            return ResultsSql::failedWith(query, failure);
        if (run != AllRuns)
            query.bindValue(0, run);
        return query.exec() || ResultsSql::failedWith(query, failure);
    };
    return ResultsSql::inTransaction(
        db,
        [&](QSqlError* failure) {
            return remove(QStringLiteral("drill_run_problems"), QStringLiteral("run"), failure) &&
                   remove(QStringLiteral("drill_runs"), QStringLiteral("id"), failure);
        },
        error);
}

// The read errors go into `damage` and are ignored, so whatever was read before the damage is
// carried over. Runs keep their ids, and problems whose run was not read are dropped. Only a
// failed write gives -1; otherwise the result is the number of runs.
qsizetype RunHistory::carryOver(QSqlDatabase& from, QSqlDatabase& to, QSqlError* error) const {
    // What the damaged file still gives up: the reads stop at its first damage.
    QList<DrillRun> runs;
    RunProblems problems;
    QSqlError damage;
    readRuns(from, &runs, &damage);
    readProblems(from, AllRuns, &problems, &damage);
    for (const DrillRun& run : runs)
        if (!insertRun(to, run, problems.value(run.id), true, error))
            return -1;
    return runs.size();
}

// ---------------------------------------------------------------- waiting runs

void RunHistory::keep(const DrillRun& run, const QList<ResultRow>& problems) {
    Waiting kept{run, problems};
    // Each kept run gets an id one below the last, so waiting ids stay distinct and a later run
    // gets the lower id.
    kept.run.id = nextWaitingId_--;
    waiting_.append(kept);
}

// Removes the first waiting run with this id; gives false when no waiting run has it.
bool RunHistory::forget(qint64 id) {
    for (qsizetype i = 0; i < waiting_.size(); ++i)
        if (waiting_.at(i).run.id == id) {
            waiting_.removeAt(i);
            return true;
        }
    return false;
}

// Each waiting run gets a new id from the file, and the first failure stops the loop. waiting_ is
// not emptied here.
bool RunHistory::write(QSqlDatabase& db, QSqlError* error) const {
    for (const Waiting& w : waiting_)
        if (!insertRun(db, w.run, w.rows, false, error))
            return false;
    return true;
}

QList<DrillRun> RunHistory::withWaiting(QList<DrillRun> stored) const {
    for (const Waiting& w : waiting_)
        stored.append(w.run);
    // Newest first: by start, then by the order in which they were kept.
    std::stable_sort(stored.begin(), stored.end(), [](const DrillRun& a, const DrillRun& b) {
        if (a.started != b.started)
            return a.started > b.started;
        // Runs waiting in memory (ids below 0) were kept after those in the file.
        auto order = [](qint64 id) { return id < 0 ? (qint64(1) << 62) - id : id; };
        // Example: ids -1 and -2 map to 2^62+1 and 2^62+2, and file id 5 stays 5. In descending
        // order this puts -2, kept last, before -1 and both before 5.
        return order(a.id) > order(b.id);
    });
    return stored;
}

RunProblems RunHistory::withWaiting(RunProblems stored) const {
    for (const Waiting& w : waiting_)
        stored.insert(w.run.id, w.rows);
    return stored;
}

// Copies the rows of the waiting run with this id; `rows` is left untouched when there is none.
bool RunHistory::waitingProblems(qint64 id, QList<ResultRow>* rows) const {
    for (const Waiting& w : waiting_)
        if (w.run.id == id) {
            *rows = w.rows;
            return true;
        }
    return false;
}
