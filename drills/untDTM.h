// TDataModule1: the store of the drill results, the one object the screens
// use. Behind it: the file kyozai.sqlite (ResultsFile), the latest run's rows
// in "dorills" with the grids' model (LastRun) and the history (RunHistory).
#pragma once

#include "drills/LastRun.h"
#include "drills/ResultsFile.h"
#include "drills/RunHistory.h"

#include <QObject>

#include <functional>

class Dialogs;

class TDataModule1 : public QObject {
    Q_OBJECT
public:
    // The store in the user's data folder (kyozai.sqlite).
    explicit TDataModule1(QObject* parent = nullptr);
    // The store in the file `path` (tests use a temporary file).
    explicit TDataModule1(const QString& path, QObject* parent = nullptr);
    ~TDataModule1() override;

    // kyozai.sqlite under the application's data folder.
    static QString defaultPath();
    QString path() const { return file_.path(); }

    // Opens the file (creating it and its table when missing) and reads the
    // rows as stored, in the order they were appended. Rows the store could
    // not write earlier are written now instead.
    bool ReopenResults();
    // Empties the table: a drill run starts.
    bool ClearResults();
    // Appends one judged problem. The texts already carry their leading blank.
    bool AppendResult(int nb, const QString& problem, const QString& correct,
                      const QString& entered, const QString& mark);

    // Writes the rows and runs that the file missed earlier; true when the
    // file holds all of them (also when there was nothing to write).
    bool writePending();

    // Keeps a run that ended in the history, with the rows of the run (rows())
    // as its problems. The run, its problems and any rows "dorills" still
    // lacks are written in one transaction; when the file cannot take them
    // they wait in memory and are written at the next chance.
    bool KeepRun(const DrillRun& run);
    // Every run kept, newest first; runs still waiting to be written come
    // with them. On failure `runs` holds only those waiting.
    bool readHistory(QList<DrillRun>* runs);
    // The problems of run `id` in the order they were judged.
    bool readRunProblems(qint64 id, QList<ResultRow>* rows);
    // The problems of every run, by run.
    bool readAllRunProblems(RunProblems* problems);
    // Deletes every run and its problems from the history, runs waiting
    // included. "dorills" keeps its rows.
    bool DeleteHistory();
    // Deletes run `id` and its problems in one transaction, or the run while
    // it waits to be written. "dorills" keeps its rows.
    bool DeleteRun(qint64 id);
    // The file was written by a newer version of the program: its history
    // can be read but is neither changed nor added to. Known once the file
    // has been opened.
    bool historyReadOnly() const { return file_.historyReadOnly(); }

    // The version of the file's layout this program writes (user_version).
    static int schemaVersion();

    // What went wrong (or was repaired) in the last operation, in Japanese for
    // the child to show a parent; empty when all went well. It names the file
    // but not its folder: the full path and the driver's own words go to
    // standard error.
    QString notice() const { return notice_; }

    // The rows of the run as the child judged them. They stay right even while
    // the file cannot be written, and are written as soon as it can be again.
    const QList<ResultRow>& rows() const { return lastRun_.rows(); }
    // The model every drill grid is bound to.
    QAbstractItemModel* model() { return lastRun_.model(); }

private:
    // Work on the open file; it leaves SQLite's error in its argument.
    using Operation = std::function<bool(QSqlDatabase& db, QSqlError* error)>;

    // Runs `operation` on the open file. A damaged file is set aside and a
    // new one made with the history that could still be read from it and
    // what waits in memory, and `operation` runs once more there. Leaves a
    // notice when anything went wrong.
    bool store(const Operation& operation);
    bool attempt(const Operation& operation, QSqlError* error);
    // Deletes run `run` (every run for RunHistory::AllRuns) from the file.
    bool deleteRuns(qint64 run);
    // Writes the rows and runs waiting, in one transaction.
    bool writeWaiting(QSqlDatabase& db, QSqlError* error);
    void failed(const QSqlError& error);

    ResultsFile file_;
    LastRun lastRun_;
    RunHistory history_;
    QString notice_;
};

// At the end of the program: writes the rows the file missed. When the file
// still cannot take them, the child is told once that the last results could
// not be kept. Returns whether every row is in the file.
bool KeepResultsAtExit(TDataModule1& store, Dialogs& dialogs);
