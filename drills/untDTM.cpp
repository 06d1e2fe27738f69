// The drill results store: each operation of the screens and the history
// window as work on the file, what waits in memory written first where it
// must be, and the repair of a damaged file with what the child reads of it.
#include "drills/untDTM.h"

#include "core/Seams.h"

#include <QDebug>
#include <QFileInfo>
#include <QSqlError>

TDataModule1::TDataModule1(QObject* parent) : TDataModule1(defaultPath(), parent) {}

TDataModule1::TDataModule1(const QString& path, QObject* parent) : QObject(parent), file_(path) {
    setObjectName(QStringLiteral("DataModule1"));
}

TDataModule1::~TDataModule1() = default;

QString TDataModule1::defaultPath() {
    return ResultsFile::defaultPath();
}

int TDataModule1::schemaVersion() {
    return ResultsFile::schemaVersion();
}

// ---------------------------------------------------------------- the last run

bool TDataModule1::ReopenResults() {
    // Rows and runs the file missed are written first; otherwise the grid
    // shows the table as stored (after a restart, the rows of the last run).
    if (lastRun_.waits() || history_.waits())
        return writePending();
    return store([this](QSqlDatabase& db, QSqlError* error) { return lastRun_.read(db, error); });
}

bool TDataModule1::ClearResults() {
    lastRun_.clear();
    return writePending();
}

bool TDataModule1::AppendResult(int nb, const QString& problem, const QString& correct,
                                const QString& entered, const QString& mark) {
    lastRun_.append(ResultRow{nb, problem, correct, entered, mark});
    return writePending();
}

bool TDataModule1::writePending() {
    if (!lastRun_.waits() && !history_.waits())
        return true;
    return store([this](QSqlDatabase& db, QSqlError* error) { return writeWaiting(db, error); });
}

// ---------------------------------------------------------------- the history

bool TDataModule1::KeepRun(const DrillRun& run) {
    history_.keep(run, lastRun_.rows());
    return writePending();
}

bool TDataModule1::readHistory(QList<DrillRun>* runs) {
    QList<DrillRun> stored;
    const bool ok = store(
        [&](QSqlDatabase& db, QSqlError* error) { return history_.readRuns(db, &stored, error); });
    *runs = history_.withWaiting(ok ? stored : QList<DrillRun>());
    return ok;
}

bool TDataModule1::readRunProblems(qint64 id, QList<ResultRow>* rows) {
    if (history_.waitingProblems(id, rows))
        return true;
    RunProblems stored;
    const bool ok = store([&](QSqlDatabase& db, QSqlError* error) {
        return history_.readProblems(db, id, &stored, error);
    });
    *rows = ok ? stored.value(id) : QList<ResultRow>();
    return ok;
}

bool TDataModule1::readAllRunProblems(RunProblems* problems) {
    RunProblems stored;
    const bool ok = store([&](QSqlDatabase& db, QSqlError* error) {
        return history_.readProblems(db, RunHistory::AllRuns, &stored, error);
    });
    *problems = history_.withWaiting(ok ? stored : RunProblems());
    return ok;
}

bool TDataModule1::DeleteHistory() {
    history_.forgetWaiting();
    return deleteRuns(RunHistory::AllRuns);
}

bool TDataModule1::DeleteRun(qint64 id) {
    if (history_.forget(id)) {
        notice_.clear();
        return true;
    }
    return deleteRuns(id);
}

bool TDataModule1::deleteRuns(qint64 run) {
    return store([this, run](QSqlDatabase& db, QSqlError* error) {
        return file_.historyWritable(error) && history_.deleteRuns(db, run, error);
    });
}

// ---------------------------------------------------------------- the file

bool TDataModule1::writeWaiting(QSqlDatabase& db, QSqlError* error) {
    if (file_.historyReadOnly())
        history_.forgetWaiting(); // a newer program's history is not added to
    if (!lastRun_.waits() && !history_.waits())
        return true;
    const bool ok = ResultsSql::inTransaction(
        db,
        [&](QSqlError* failure) {
            return lastRun_.write(db, failure) && history_.write(db, failure);
        },
        error);
    if (ok) {
        lastRun_.written();
        history_.written();
    }
    return ok;
}

bool TDataModule1::attempt(const Operation& operation, QSqlError* error) {
    if (!file_.open(error))
        return false;
    QSqlDatabase db = file_.database();
    return operation(db, error);
}

bool TDataModule1::store(const Operation& operation) {
    notice_.clear();
    QSqlError error;
    if (attempt(operation, &error))
        return true;

    if (ResultsFile::isCorrupt(error)) {
        // Keep the damaged file for whoever wants to look at it, and carry on
        // in a new one with the runs it still gives up and this run's rows.
        QString keptAs;
        QSqlError again;
        if (file_.setAside(&keptAs, &again)) {
            file_.salvage(keptAs, [this](QSqlDatabase& from, QSqlDatabase& to, QSqlError* e) {
                return history_.carryOver(from, to, e);
            });
            lastRun_.rewriteWhole();
            // What waits goes into the new file; then the operation runs
            // again there (a write finds nothing left to write).
            const Operation writeAll = [this](QSqlDatabase& db, QSqlError* e) {
                return writeWaiting(db, e);
            };
            if (attempt(writeAll, &again) && attempt(operation, &again)) {
                qWarning().noquote() << "sorvelin: the results file" << file_.path()
                                     << "was damaged and has been kept as" << keptAs << "-"
                                     << error.text().trimmed();
                notice_ = QStringLiteral(
                              "けっかの ファイルが こわれていたので、べつの 名前で のこして、"
                              "新しく 作ったよ。おうちの人に 見せてね。\n\nのこした ファイル：「") +
                          QFileInfo(keptAs).fileName() + QStringLiteral("」");
                return true;
            }
        }
        if (again.isValid())
            error = again;
    }
    failed(error);
    return false;
}

void TDataModule1::failed(const QSqlError& error) {
    qWarning().noquote() << "sorvelin: the results file" << file_.path() << "cannot be used -"
                         << error.text().trimmed();
    notice_ = QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                             "ファイル：「") +
              QFileInfo(file_.path()).fileName() + QStringLiteral("」");
}

bool KeepResultsAtExit(TDataModule1& store, Dialogs& dialogs) {
    if (store.writePending())
        return true;
    dialogs.error(QStringLiteral("ドリルの さいごの けっかを のこせなかったよ。"
                                 "おうちの人に 見せてね。\n\nファイル：「") +
                  QFileInfo(store.path()).fileName() + QStringLiteral("」"));
    return false;
}
