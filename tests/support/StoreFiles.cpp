// Helpers for the tests of the results store.
#include "support/StoreFiles.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

void StoreTest::init() {
    // Qt runs init before every test function; resetting the pointer deletes the previous folder
    // and whatever the test left in it.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

FileReader::FileReader(const QString& path) {
    // The connection is registered under `name`; when the file cannot be opened, column returns
    // one error value and exec returns false.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.open();
}

FileReader::~FileReader() {
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QStringList FileReader::column(const QString& sql, int column) const {
    QSqlQuery query(db());
    QStringList values;
    // A failed query yields its error as the only value, since next() then finds no rows.
    if (!query.exec(sql))
        values << QStringLiteral("error: ") + query.lastError().text();
    while (query.next())
        values << query.value(column).toString();
    return values;
}

bool FileReader::exec(const QString& sql) const {
    return QSqlQuery(db()).exec(sql);
}

QSqlDatabase FileReader::db() const {
    return QSqlDatabase::database(name);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ResultRow row(int nb, const QString& problem, const QString& mark) {
    return {nb, problem, QStringLiteral(" 1・7/12"), QStringLiteral(" 1・7/12"), mark};
}

DrillRun playRun(TDataModule1& store, int n, const QStringList& problems) {
    // Clearing first makes the store hold only this run's rows. Example with three problems: marks
    // ○ × ○, correct (3 + 1) / 2 = 2, score 2 × 100 / 3 = 66; qMax keeps an empty run from
    // dividing by zero.
    store.ClearResults();
    for (int i = 0; i < problems.size(); ++i) {
        const ResultRow r =
            row(i + 1, problems.at(i), i % 2 ? QStringLiteral(" ×") : QStringLiteral(" ○"));
        store.AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
    }
    DrillRun run;
    run.drill = n % 2 ? 11 : 7;
    run.menu = 1 + n % 2;
    run.timeLimit = 300;
    run.started = QDateTime(QDate(2026, 12, 1).addDays(n), QTime(16, 0));
    run.ended = run.started.addSecs(100 + n);
    run.ending = RunEnding::Stopped;
    run.problems = int(problems.size());
    run.correct = int(problems.size() + 1) / 2;
    run.score = run.correct * 100 / qMax(1, run.problems);
    run.seconds = 100 + n;
    store.KeepRun(run);
    return run;
}

QList<DrillRun> historyOf(const QString& path) {
    // A store of its own on the path reads what the file holds.
    TDataModule1 store(path);
    QList<DrillRun> runs;
    store.readHistory(&runs);
    return runs;
}
