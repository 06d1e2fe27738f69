// TDataModule1: the store of the drill results table "dorills" (an SQLite file
// named kyozai.sqlite in the user's data folder) and the model its grids show,
// and beside it the history of every drill run that ended, with its problems.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class Dialogs;
class QSqlError;

// One judged problem: its number in the run, the problem, the correct answer,
// the entered answer and the mark, each text with its leading blank.
struct ResultRow {
    int NB = 0;
    QString MND;
    QString KAI;
    QString KOT;
    QString HNT;

    bool operator==(const ResultRow&) const = default;
};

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

// The rows of the latest run as the drill grids show them.
class ResultsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setRows(const QList<ResultRow>& rows);

private:
    QList<ResultRow> rows_;
};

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
    QString path() const { return path_; }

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
    bool readAllRunProblems(QHash<qint64, QList<ResultRow>>* problems);
    // Deletes every run and its problems from the history, runs waiting
    // included. "dorills" keeps its rows.
    bool DeleteHistory();
    // Deletes run `id` and its problems in one transaction, or the run while
    // it waits to be written. "dorills" keeps its rows.
    bool DeleteRun(qint64 id);
    // The file was written by a newer version of the program: its history
    // can be read but is neither changed nor added to. Known once the file
    // has been opened.
    bool historyReadOnly() const { return historyReadOnly_; }

    // The version of the file's layout this program writes (user_version).
    static int schemaVersion();

    // What went wrong (or was repaired) in the last operation, in Japanese for
    // the child to show a parent; empty when all went well. It names the file
    // but not its folder: the full path and the driver's own words go to
    // standard error.
    QString notice() const { return notice_; }

    // The rows of the run as the child judged them. They stay right even while
    // the file cannot be written, and are written as soon as it can be again.
    const QList<ResultRow>& rows() const { return rows_; }
    // The model every drill grid is bound to.
    QAbstractItemModel* model() { return &model_; }

private:
    using Operation = bool (TDataModule1::*)(QSqlError*);

    // A run that ended and its problems, waiting to be written.
    struct PendingRun {
        DrillRun run;
        QList<ResultRow> rows;
    };

    // Runs `operation` on an open file; a corrupt file is set aside and a new
    // one made with the history that could still be read from it and
    // everything this program holds in memory. Leaves a notice when anything
    // went wrong.
    bool store(Operation operation);
    bool open(QSqlError* error);
    bool migrate(QSqlError* error);
    void close();
    bool readRows(QSqlError* error);
    bool flush(QSqlError* error);
    bool appendLastRow(QSqlError* error);
    bool readRuns(QSqlError* error);
    bool readProblems(QSqlError* error);
    bool deleteRuns(QSqlError* error);
    bool setAside(QString* keptAs);
    void salvageHistory(const QString& damaged);
    void failed(const QSqlError& error);
    void publish();
    bool somethingToWrite() const { return dirty_ || !pending_.isEmpty(); }

    QString path_;
    QString connection_;
    bool open_ = false;
    bool dirty_ = false; // the file does not hold rows_ yet
    bool historyReadOnly_ = false;
    QList<ResultRow> rows_;
    QList<PendingRun> pending_;
    qint64 nextPendingId_ = -1;
    QString notice_;
    ResultsModel model_;

    // What the read operations leave for their callers.
    QList<DrillRun> readRuns_;
    qint64 wantedRun_ = 0; // 0: every run's problems
    // What the deletion removes.
    qint64 doomedRun_ = 0; // 0: every run
    QHash<qint64, QList<ResultRow>> readProblems_;
};

// At the end of the program: writes the rows the file missed. When the file
// still cannot take them, the child is told once that the last results could
// not be kept. Returns whether every row is in the file.
bool KeepResultsAtExit(TDataModule1& store, Dialogs& dialogs);
