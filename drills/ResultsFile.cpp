// The results file: opening it, the steps that bring an older layout up to
// the one this program writes, and setting a damaged file aside.
#include "drills/ResultsFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

namespace {

const QString FileName = QStringLiteral("kyozai.sqlite");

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

} // namespace

// ---------------------------------------------------------------- helpers

bool ResultsSql::failedWith(const QSqlQuery& query, QSqlError* error) {
    *error = query.lastError();
    return false;
}

bool ResultsSql::exec(QSqlDatabase& db, const QString& sql, QSqlError* error) {
    QSqlQuery query(db);
    return query.exec(sql) || failedWith(query, error);
}

bool ResultsSql::inTransaction(QSqlDatabase& db, const std::function<bool(QSqlError*)>& work,
                               QSqlError* error) {
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    bool ok = work(error);
    if (ok && !db.commit()) {
        *error = db.lastError();
        ok = false;
    }
    if (!ok)
        db.rollback();
    return ok;
}

bool ResultsSql::insertRow(QSqlQuery& insert, const ResultRow& row, QSqlError* error, int first) {
    insert.bindValue(first, row.NB);
    insert.bindValue(first + 1, row.MND);
    insert.bindValue(first + 2, row.KAI);
    insert.bindValue(first + 3, row.KOT);
    insert.bindValue(first + 4, row.HNT);
    return insert.exec() || failedWith(insert, error);
}

ResultRow ResultsSql::rowAt(const QSqlQuery& select, int first) {
    return ResultRow{select.value(first).toInt(), select.value(first + 1).toString(),
                     select.value(first + 2).toString(), select.value(first + 3).toString(),
                     select.value(first + 4).toString()};
}

// ---------------------------------------------------------------- the file

ResultsFile::ResultsFile(const QString& path)
    : path_(path),
      connection_(QStringLiteral("kyozai-%1").arg(reinterpret_cast<quintptr>(this), 0, 16)) {}

ResultsFile::~ResultsFile() {
    close();
}

QString ResultsFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           FileName;
}

int ResultsFile::schemaVersion() {
    return migrations().last().version;
}

bool ResultsFile::isCorrupt(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 /* SQLITE_CORRUPT */ || code == 26 /* SQLITE_NOTADB */);
}

bool ResultsFile::open(QSqlError* error) {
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
            ok = ResultsSql::exec(db, QStringLiteral("PRAGMA secure_delete = ON"), error) &&
                 migrate(error);
    }
    open_ = ok;
    if (!ok)
        close();
    return ok;
}

void ResultsFile::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

QSqlDatabase ResultsFile::database() const {
    return QSqlDatabase::database(connection_, false);
}

bool ResultsFile::historyWritable(QSqlError* error) const {
    if (!historyReadOnly_)
        return true;
    *error = QSqlError(QStringLiteral("the history belongs to a newer version of the program"),
                       QString(), QSqlError::StatementError);
    return false;
}

bool ResultsFile::migrate(QSqlError* error) {
    QSqlDatabase db = database();
    QSqlQuery version(db);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return ResultsSql::failedWith(version, error);
    const int found = version.value(0).toInt();
    version.finish();
    // A newer program's file is read as it is and never changed here.
    historyReadOnly_ = found > schemaVersion();
    for (const Migration& step : migrations()) {
        if (step.version <= found)
            continue;
        const bool ok = ResultsSql::inTransaction(
            db,
            [&](QSqlError* failure) {
                for (const QString& sql : step.statements)
                    if (!ResultsSql::exec(db, sql, failure))
                        return false;
                return ResultsSql::exec(
                    db, QStringLiteral("PRAGMA user_version = %1").arg(step.version), failure);
            },
            error);
        if (!ok)
            return false;
    }
    return true;
}

bool ResultsFile::setAside(QString* keptAs, QSqlError* error) {
    close();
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
    return open(error);
}

void ResultsFile::salvage(const QString& damaged, const Carry& carry) {
    // Every run and problem that can still be read, up to the first damaged
    // page of each table; the damaged file itself stays as it was.
    qsizetype carried = 0;
    QSqlError error;
    const QString name = connection_ + QStringLiteral("-salvage");
    {
        QSqlDatabase from = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        from.setDatabaseName(damaged);
        from.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (from.open()) {
            QSqlDatabase to = database();
            const bool ok = ResultsSql::inTransaction(
                to,
                [&](QSqlError* failure) {
                    carried = carry(from, to, failure);
                    return carried >= 0;
                },
                &error);
            if (!ok && carried > 0)
                carried = -1; // read but not written
            from.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (carried > 0)
        qWarning().noquote() << "sorvelin:" << carried << "drill runs were saved from" << damaged;
    else if (carried < 0)
        qWarning().noquote() << "sorvelin: the drill runs in" << damaged << "could not be saved -"
                             << error.text().trimmed();
}
