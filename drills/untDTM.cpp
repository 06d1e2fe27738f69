// The drill results store: the table "dorills" in kyozai.sqlite, emptied when
// a drill run starts and appended to at every verdict, and the grids' model;
// beside it the history of the runs that ended and the steps that bring an
// older file up to the layout this program writes.
#include "drills/untDTM.h"

#include "core/Seams.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString FileName = QStringLiteral("kyozai.sqlite");

// The grid columns: NB, MND, KAI, KOT, HNT.
const char* const ColumnTitles[] = {"番号", "問題", "答え（正）", "答え（入力）", "○×"};
constexpr int ColumnCount = 5;

// SQLite's codes for a file that is not a database or whose pages are damaged.
bool isCorrupt(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

// The layout of the file, one step per version (PRAGMA user_version). A file
// of version 0 holds "dorills" only, or nothing at all when it is new. Each
// step runs in one transaction together with the new version number.
struct Migration {
    int version;
    QStringList statements;
};

const QList<Migration>& migrations() {
    static const QList<Migration> steps = {
        {1,
         {QStringLiteral("CREATE TABLE IF NOT EXISTS dorills "
                         "(NB INTEGER, MND TEXT, KAI TEXT, KOT TEXT, HNT TEXT)"),
          // One row per run that ended. Times are local, "2026-12-09T15:07:00".
          QStringLiteral("CREATE TABLE drill_runs ("
                         "id INTEGER PRIMARY KEY, "
                         "drill INTEGER NOT NULL, "
                         "menu INTEGER NOT NULL, "
                         "time_limit INTEGER NOT NULL, "
                         "started TEXT NOT NULL, "
                         "ended TEXT NOT NULL, "
                         "ending TEXT NOT NULL CHECK (ending IN ('stop', 'time-up', 'left')), "
                         "problems INTEGER NOT NULL, "
                         "correct INTEGER NOT NULL, "
                         "score INTEGER NOT NULL, "
                         "seconds INTEGER NOT NULL)"),
          // The problems of a run: the fields of a "dorills" row.
          QStringLiteral("CREATE TABLE drill_run_problems ("
                         "run INTEGER NOT NULL REFERENCES drill_runs (id), "
                         "NB INTEGER, MND TEXT, KAI TEXT, KOT TEXT, HNT TEXT)"),
          QStringLiteral("CREATE INDEX drill_run_problems_by_run ON drill_run_problems (run)"),
          QStringLiteral("CREATE INDEX drill_runs_by_start ON drill_runs (started, id)")}},
    };
    return steps;
}

const QString RunColumns = QStringLiteral(
    "id, drill, menu, time_limit, started, ended, ending, problems, correct, score, seconds");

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

RunEnding endingOf(const QString& code) {
    if (code == QLatin1String("stop"))
        return RunEnding::Stopped;
    if (code == QLatin1String("time-up"))
        return RunEnding::TimeUp;
    return RunEnding::Left;
}

QString timeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

bool failedWith(const QSqlQuery& query, QSqlError* error) {
    *error = query.lastError();
    return false;
}

bool exec(QSqlDatabase& db, const QString& sql, QSqlError* error) {
    QSqlQuery query(db);
    return query.exec(sql) || failedWith(query, error);
}

// Runs `sql` with `id` for its one placeholder.
bool execFor(QSqlDatabase& db, const QString& sql, qint64 id, QSqlError* error) {
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return failedWith(query, error);
    query.bindValue(0, id);
    return query.exec() || failedWith(query, error);
}

bool insertRow(QSqlQuery& insert, const ResultRow& row, QSqlError* error, int first = 0) {
    insert.bindValue(first, row.NB);
    insert.bindValue(first + 1, row.MND);
    insert.bindValue(first + 2, row.KAI);
    insert.bindValue(first + 3, row.KOT);
    insert.bindValue(first + 4, row.HNT);
    return insert.exec() || failedWith(insert, error);
}

bool prepareInsert(QSqlQuery& insert, QSqlError* error) {
    return insert.prepare(QStringLiteral(
               "INSERT INTO dorills (NB, MND, KAI, KOT, HNT) VALUES (?, ?, ?, ?, ?)")) ||
           failedWith(insert, error);
}

// Writes a run and its problems; `keepId` writes the run under its own id
// (a run saved from a damaged file), else the file gives it one.
bool insertRun(QSqlDatabase& db, const DrillRun& run, const QList<ResultRow>& rows, bool keepId,
               QSqlError* error) {
    QSqlQuery insert(db);
    if (!insert.prepare(QStringLiteral("INSERT INTO drill_runs (") + RunColumns +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return failedWith(insert, error);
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
        return failedWith(insert, error);
    const qint64 id = keepId ? run.id : insert.lastInsertId().toLongLong();
    if (rows.isEmpty())
        return true;
    QSqlQuery problem(db);
    if (!problem.prepare(QStringLiteral("INSERT INTO drill_run_problems "
                                        "(run, NB, MND, KAI, KOT, HNT) VALUES (?, ?, ?, ?, ?, ?)")))
        return failedWith(problem, error);
    for (const ResultRow& row : rows) {
        problem.bindValue(0, id);
        if (!insertRow(problem, row, error, 1))
            return false;
    }
    return true;
}

DrillRun runFrom(const QSqlQuery& select) {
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

ResultRow rowFrom(const QSqlQuery& select, int first) {
    return ResultRow{select.value(first).toInt(), select.value(first + 1).toString(),
                     select.value(first + 2).toString(), select.value(first + 3).toString(),
                     select.value(first + 4).toString()};
}

// Newest first: by start, then by the order in which they were kept.
void sortNewestFirst(QList<DrillRun>& runs) {
    std::stable_sort(runs.begin(), runs.end(), [](const DrillRun& a, const DrillRun& b) {
        if (a.started != b.started)
            return a.started > b.started;
        // Runs waiting in memory (ids below 0) were kept after those in the file.
        auto order = [](qint64 id) { return id < 0 ? (qint64(1) << 62) - id : id; };
        return order(a.id) > order(b.id);
    });
}

} // namespace

// ---------------------------------------------------------------- the model

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const ResultRow& row = rows_.at(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case 0:
            return row.NB;
        case 1:
            return row.MND;
        case 2:
            return row.KAI;
        case 3:
            return row.KOT;
        case 4:
            return row.HNT;
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole) {
        const bool centred = index.column() == 0 || index.column() == 4;
        return QVariant::fromValue(Qt::AlignVCenter | (centred ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    return {};
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(ColumnTitles[section]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

void ResultsModel::setRows(const QList<ResultRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// ---------------------------------------------------------------- the store

TDataModule1::TDataModule1(QObject* parent) : TDataModule1(defaultPath(), parent) {}

TDataModule1::TDataModule1(const QString& path, QObject* parent)
    : QObject(parent), path_(path),
      connection_(QStringLiteral("kyozai-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {
    setObjectName(QStringLiteral("DataModule1"));
}

TDataModule1::~TDataModule1() {
    close();
}

QString TDataModule1::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           FileName;
}

int TDataModule1::schemaVersion() {
    return migrations().last().version;
}

bool TDataModule1::ReopenResults() {
    // Rows and runs the file missed are written first; otherwise the grid
    // shows the table as stored (after a restart, the rows of the last run).
    return store(somethingToWrite() ? &TDataModule1::flush : &TDataModule1::readRows);
}

bool TDataModule1::ClearResults() {
    rows_.clear();
    publish();
    dirty_ = true;
    return store(&TDataModule1::flush);
}

bool TDataModule1::AppendResult(int nb, const QString& problem, const QString& correct,
                                const QString& entered, const QString& mark) {
    const bool behind = somethingToWrite();
    rows_.append(ResultRow{nb, problem, correct, entered, mark});
    publish();
    if (behind)
        return store(&TDataModule1::flush);
    dirty_ = true; // until the row is in the file
    return store(&TDataModule1::appendLastRow);
}

bool TDataModule1::writePending() {
    if (!somethingToWrite())
        return true;
    return store(&TDataModule1::flush);
}

bool TDataModule1::KeepRun(const DrillRun& run) {
    PendingRun kept{run, rows_};
    kept.run.id = nextPendingId_--;
    pending_.append(kept);
    return store(&TDataModule1::flush);
}

bool TDataModule1::readHistory(QList<DrillRun>* runs) {
    readRuns_.clear();
    const bool ok = store(&TDataModule1::readRuns);
    QList<DrillRun> all = ok ? readRuns_ : QList<DrillRun>();
    readRuns_.clear();
    for (const PendingRun& p : pending_)
        all.append(p.run);
    sortNewestFirst(all);
    *runs = all;
    return ok;
}

bool TDataModule1::readRunProblems(qint64 id, QList<ResultRow>* rows) {
    for (const PendingRun& p : pending_)
        if (p.run.id == id) {
            *rows = p.rows;
            return true;
        }
    wantedRun_ = id;
    readProblems_.clear();
    const bool ok = store(&TDataModule1::readProblems);
    *rows = ok ? readProblems_.value(id) : QList<ResultRow>();
    readProblems_.clear();
    return ok;
}

bool TDataModule1::readAllRunProblems(QHash<qint64, QList<ResultRow>>* problems) {
    wantedRun_ = 0;
    readProblems_.clear();
    const bool ok = store(&TDataModule1::readProblems);
    QHash<qint64, QList<ResultRow>> all = ok ? readProblems_ : QHash<qint64, QList<ResultRow>>();
    readProblems_.clear();
    for (const PendingRun& p : pending_)
        all.insert(p.run.id, p.rows);
    *problems = all;
    return ok;
}

bool TDataModule1::DeleteHistory() {
    pending_.clear();
    doomedRun_ = 0;
    return store(&TDataModule1::deleteRuns);
}

bool TDataModule1::DeleteRun(qint64 id) {
    for (int i = 0; i < pending_.size(); ++i)
        if (pending_.at(i).run.id == id) {
            notice_.clear();
            pending_.removeAt(i);
            return true;
        }
    doomedRun_ = id;
    return store(&TDataModule1::deleteRuns);
}

bool TDataModule1::store(Operation operation) {
    notice_.clear();
    QSqlError error;
    if (open(&error) && (this->*operation)(&error))
        return true;

    if (isCorrupt(error)) {
        // Keep the damaged file for whoever wants to look at it, and carry on
        // in a new one with the runs it still gives up and this run's rows.
        close();
        QString keptAs;
        QSqlError again;
        bool ok = setAside(&keptAs) && open(&again);
        if (ok) {
            salvageHistory(keptAs);
            dirty_ = true;
            ok = flush(&again);
            // Reads and deletions run again on the new file; writes are in it now.
            if (ok && operation != &TDataModule1::flush &&
                operation != &TDataModule1::appendLastRow)
                ok = (this->*operation)(&again);
        }
        if (ok) {
            qWarning().noquote() << "sorvelin: the results file" << path_
                                 << "was damaged and has been kept as" << keptAs << "-"
                                 << error.text().trimmed();
            notice_ = QStringLiteral(
                          "けっかの ファイルが こわれていたので、べつの 名前で のこして、"
                          "新しく 作ったよ。おうちの人に 見せてね。\n\nのこした ファイル：「") +
                      QFileInfo(keptAs).fileName() + QStringLiteral("」");
            return true;
        }
        if (again.isValid())
            error = again;
    }
    failed(error);
    return false;
}

bool TDataModule1::open(QSqlError* error) {
    if (open_)
        return true;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        *error = QSqlError(QStringLiteral("cannot create the folder ") + folder, QString(),
                           QSqlError::ConnectionError);
        return false;
    }
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        // Wait a moment for another program holding the file, never long.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=300"));
        if (!db.open())
            *error = db.lastError();
        else
            // What is deleted is overwritten in the file, not only unlinked.
            ok = exec(db, QStringLiteral("PRAGMA secure_delete = ON"), error) && migrate(error);
    }
    open_ = ok;
    if (!ok)
        close();
    return ok;
}

bool TDataModule1::migrate(QSqlError* error) {
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return failedWith(version, error);
    const int found = version.value(0).toInt();
    version.finish();
    // A newer program's file is read as it is and never changed here.
    historyReadOnly_ = found > schemaVersion();
    for (const Migration& step : migrations()) {
        if (step.version <= found)
            continue;
        if (!db.transaction()) {
            *error = db.lastError();
            return false;
        }
        bool ok = true;
        for (const QString& sql : step.statements)
            ok = ok && exec(db, sql, error);
        ok = ok && exec(db, QStringLiteral("PRAGMA user_version = %1").arg(step.version), error);
        if (ok && !db.commit()) {
            *error = db.lastError();
            ok = false;
        }
        if (!ok) {
            db.rollback();
            return false;
        }
    }
    return true;
}

void TDataModule1::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

bool TDataModule1::readRows(QSqlError* error) {
    QSqlQuery select(QSqlDatabase::database(connection_, false));
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT NB, MND, KAI, KOT, HNT FROM dorills ORDER BY rowid")))
        return failedWith(select, error);
    QList<ResultRow> rows;
    while (select.next())
        rows.append(rowFrom(select, 0));
    if (select.lastError().isValid())
        return failedWith(select, error);
    rows_ = rows;
    publish();
    return true;
}

bool TDataModule1::flush(QSqlError* error) {
    if (historyReadOnly_)
        pending_.clear(); // a newer program's history is not added to
    if (!somethingToWrite())
        return true;
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    bool ok = true;
    if (dirty_) {
        QSqlQuery insert(db);
        ok = exec(db, QStringLiteral("DELETE FROM dorills"), error);
        if (ok && !rows_.isEmpty()) {
            ok = prepareInsert(insert, error);
            for (int i = 0; ok && i < rows_.size(); ++i)
                ok = insertRow(insert, rows_.at(i), error);
        }
    }
    for (int i = 0; ok && i < pending_.size(); ++i)
        ok = insertRun(db, pending_.at(i).run, pending_.at(i).rows, false, error);
    if (ok && !db.commit()) {
        *error = db.lastError();
        ok = false;
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    dirty_ = false;
    pending_.clear();
    return true;
}

bool TDataModule1::appendLastRow(QSqlError* error) {
    QSqlQuery insert(QSqlDatabase::database(connection_, false));
    if (!prepareInsert(insert, error) || !insertRow(insert, rows_.last(), error))
        return false;
    dirty_ = false;
    return true;
}

bool TDataModule1::readRuns(QSqlError* error) {
    QSqlQuery select(QSqlDatabase::database(connection_, false));
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral("SELECT ") + RunColumns +
                     QStringLiteral(" FROM drill_runs ORDER BY started DESC, id DESC")))
        return failedWith(select, error);
    QList<DrillRun> runs;
    while (select.next())
        runs.append(runFrom(select));
    if (select.lastError().isValid())
        return failedWith(select, error);
    readRuns_ = runs;
    return true;
}

bool TDataModule1::readProblems(QSqlError* error) {
    QSqlQuery select(QSqlDatabase::database(connection_, false));
    select.setForwardOnly(true);
    const QString columns =
        QStringLiteral("SELECT run, NB, MND, KAI, KOT, HNT FROM drill_run_problems");
    bool ok = false;
    if (wantedRun_ != 0) {
        ok = select.prepare(columns + QStringLiteral(" WHERE run = ? ORDER BY rowid"));
        select.bindValue(0, wantedRun_);
        ok = ok && select.exec();
    } else {
        ok = select.exec(columns + QStringLiteral(" ORDER BY run, rowid"));
    }
    if (!ok)
        return failedWith(select, error);
    QHash<qint64, QList<ResultRow>> problems;
    while (select.next())
        problems[select.value(0).toLongLong()].append(rowFrom(select, 1));
    if (select.lastError().isValid())
        return failedWith(select, error);
    readProblems_ = problems;
    return true;
}

bool TDataModule1::deleteRuns(QSqlError* error) {
    if (historyReadOnly_) {
        *error = QSqlError(QStringLiteral("the history belongs to a newer version of the program"),
                           QString(), QSqlError::StatementError);
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    const bool ok =
        doomedRun_ == 0
            ? exec(db, QStringLiteral("DELETE FROM drill_run_problems"), error) &&
                  exec(db, QStringLiteral("DELETE FROM drill_runs"), error)
            : execFor(db, QStringLiteral("DELETE FROM drill_run_problems WHERE run = ?"),
                      doomedRun_, error) &&
                  execFor(db, QStringLiteral("DELETE FROM drill_runs WHERE id = ?"), doomedRun_,
                          error);
    if (ok && db.commit())
        return true;
    if (ok)
        *error = db.lastError();
    db.rollback();
    return false;
}

bool TDataModule1::setAside(QString* keptAs) {
    const QFileInfo info(path_);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString target;
    for (int n = 1;; ++n) {
        target = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                 QStringLiteral("-broken-") + stamp +
                 (n > 1 ? QStringLiteral("-%1").arg(n) : QString()) + QStringLiteral(".sqlite");
        if (!QFile::exists(target))
            break;
    }
    if (!QFile::rename(path_, target))
        return false;
    // SQLite's side files belong to the damaged file: a journal left beside the
    // new file would be played back into it.
    for (const char* side : {"-journal", "-wal", "-shm"}) {
        const QString from = path_ + QLatin1String(side);
        if (QFile::exists(from))
            QFile::rename(from, target + QLatin1String(side));
    }
    *keptAs = target;
    return true;
}

void TDataModule1::salvageHistory(const QString& damaged) {
    // Every run and problem that can still be read, up to the first damaged
    // page of each table; the damaged file itself stays as it was.
    QList<DrillRun> runs;
    QHash<qint64, QList<ResultRow>> problems;
    const QString name = connection_ + QStringLiteral("-salvage");
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(damaged);
        old.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (old.open()) {
            QSqlQuery select(old);
            select.setForwardOnly(true);
            if (select.exec(QStringLiteral("SELECT ") + RunColumns +
                            QStringLiteral(" FROM drill_runs ORDER BY id")))
                while (select.next())
                    runs.append(runFrom(select));
            QSqlQuery rows(old);
            rows.setForwardOnly(true);
            if (rows.exec(QStringLiteral(
                    "SELECT run, NB, MND, KAI, KOT, HNT FROM drill_run_problems ORDER BY rowid")))
                while (rows.next())
                    problems[rows.value(0).toLongLong()].append(rowFrom(rows, 1));
            old.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (runs.isEmpty())
        return;

    QSqlDatabase db = QSqlDatabase::database(connection_, false);
    QSqlError error;
    bool ok = db.transaction();
    for (int i = 0; ok && i < runs.size(); ++i)
        ok = insertRun(db, runs.at(i), problems.value(runs.at(i).id), true, &error);
    if (ok && db.commit()) {
        qWarning().noquote() << "sorvelin:" << runs.size() << "drill runs were saved from"
                             << damaged;
        return;
    }
    db.rollback();
    qWarning().noquote() << "sorvelin: the drill runs in" << damaged << "could not be saved -"
                         << error.text().trimmed();
}

void TDataModule1::failed(const QSqlError& error) {
    qWarning().noquote() << "sorvelin: the results file" << path_ << "cannot be used -"
                         << error.text().trimmed();
    notice_ = QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                             "ファイル：「") +
              QFileInfo(path_).fileName() + QStringLiteral("」");
}

void TDataModule1::publish() {
    model_.setRows(rows_);
}

bool KeepResultsAtExit(TDataModule1& store, Dialogs& dialogs) {
    if (store.writePending())
        return true;
    dialogs.error(QStringLiteral("ドリルの さいごの けっかを のこせなかったよ。"
                                 "おうちの人に 見せてね。\n\nファイル：「") +
                  QFileInfo(store.path()).fileName() + QStringLiteral("」"));
    return false;
}
