// Tests of the history of drill runs in the results file: runs kept with
// their problems in one transaction, the steps that bring stored files of an
// older layout up to date, a newer program's file left as it is, files that
// are locked, full or damaged, and deleting one run or all.
#include "drills/untDTM.h"
#include "support/Fakes.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The notice the store is expected to give after any write to the file fails; the tests compare it
// whole, so a change to its wording must be made here too.
const QString CannotSave =
    QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                   "ファイル：「kyozai.sqlite」");

// Reads and changes the file with a connection of its own, as the sqlite3 tool would.
struct FileReader {
    // Opens a connection of its own under `name`, apart from the store's, so its statements and
    // locks meet the store's as another program's would. The tests keep at most one reader alive
    // at a time, since every reader uses the same connection name.
    explicit FileReader(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    // The inner block lets the handle go out of scope before removeDatabase, since Qt warns when a
    // connection is removed while a handle to it is still held.
    ~FileReader() {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    // Returns field `column` of every row as text. A statement that fails yields a single "error:
    // …" entry, so a comparison against expected values fails with the error in view.
    QStringList column(const QString& sql, int column = 0) const {
        QSqlQuery query(QSqlDatabase::database(name));
        QStringList values;
        if (!query.exec(sql))
            values << QStringLiteral("error: ") + query.lastError().text();
        while (query.next())
            values << query.value(column).toString();
        return values;
    }
    // Returns whether the statement ran; the tests use it to hold a lock, or to put a table or
    // trigger in the store's way.
    bool exec(const QString& sql) const {
        return QSqlQuery(QSqlDatabase::database(name)).exec(sql);
    }

    QString name = QStringLiteral("reader");
};

// The whole file, or an empty array if it cannot be opened. It is compared before and after to
// show a file untouched, and searched to show that deleted text leaves no trace in it.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// KAI and KOT are the same fixed text in every row; only NB, MND and HNT vary between rows.
ResultRow row(int nb, const QString& problem, const QString& mark = QStringLiteral(" ○")) {
    return {nb, problem, QStringLiteral(" 1・7/12"), QStringLiteral(" 1・7/12"), mark};
}

// Plays run `n` into the store: its rows, then the run itself.
DrillRun playRun(TDataModule1& store, int n, const QStringList& problems) {
    // Clearing first keeps the previous run's rows out of this one; KeepRun then keeps the rows
    // appended here with the run.
    store.ClearResults();
    for (int i = 0; i < problems.size(); ++i) {
        // Marks alternate by index: even ○, odd ×. For example, three problems give ○ × ○.
        const ResultRow r =
            row(i + 1, problems.at(i), i % 2 ? QStringLiteral(" ×") : QStringLiteral(" ○"));
        store.AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
    }
    DrillRun run;
    // Drill and menu follow the parity of n: n = 0 gives drill 7 and menu 1, and n = 1 gives drill
    // 11 and menu 2.
    run.drill = n % 2 ? 11 : 7;
    run.menu = 1 + n % 2;
    run.timeLimit = 300;
    // The start moves one day per n, so runs played with the same n start alike;
    // aRunIsKeptWithItsProblems relies on this.
    run.started = QDateTime(QDate(2026, 12, 1).addDays(n), QTime(16, 0));
    run.ended = run.started.addSecs(100 + n);
    run.ending = RunEnding::Stopped;
    run.problems = int(problems.size());
    // correct is the number of ○ rows, rounded up from half: three problems give 2 correct and a
    // score of 2 × 100 / 3 = 66 by integer division. qMax keeps an empty list from dividing by
    // zero.
    run.correct = int(problems.size() + 1) / 2;
    run.score = run.correct * 100 / qMax(1, run.problems);
    run.seconds = 100 + n;
    store.KeepRun(run);
    return run;
}

// Reads through a store of its own, opened on the file.
QList<DrillRun> historyOf(const QString& path) {
    TDataModule1 store(path);
    QList<DrillRun> runs;
    store.readHistory(&runs);
    return runs;
}

} // namespace

class HistoryStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // init gives every test a fresh temporary folder, so no test sees another's file.
    QString path() const { return dir_->filePath(QStringLiteral("kyozai.sqlite")); }
    // Makes the copy readable and writable by its owner, so the store can change it whatever
    // permissions the fixture had.
    void copyFixture(const QString& name) {
        QVERIFY(QFile::copy(QStringLiteral(SORVELIN_TEST_FIXTURES "/") + name, path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void aRunIsKeptWithItsProblems() {
        TDataModule1 store(path());
        const DrillRun first = playRun(store, 0, {" 3/4 + 5/6", " 1/2 + 1/3"});
        const DrillRun second = playRun(store, 1, {" 2/3 x 3/4"});
        DrillRun sameStart = playRun(store, 1, {" 1/2 x 1/2", " 1/3 x 3", " 1/4 x 2"});
        QCOMPARE(store.notice(), QString());

        // Ids are given in the order the runs were kept (1, 2, 3). The history lists the newest
        // start first and breaks a tie by the later id.
        QList<DrillRun> runs = historyOf(path());
        QCOMPARE(runs.size(), 3);
        // Newest first; of two runs started alike, the one kept later.
        QCOMPARE(QList<qint64>({runs[0].id, runs[1].id, runs[2].id}), QList<qint64>({3, 2, 1}));
        // playRun's returned run carries no id, so the one the file gave it is set before the
        // whole records are compared.
        DrillRun expected = first;
        expected.id = 1;
        QCOMPARE(runs[2], expected);
        QCOMPARE(runs[1].started, second.started);
        sameStart.id = 3;
        QCOMPARE(runs[0], sameStart);

        TDataModule1 file(path());
        QList<ResultRow> problems;
        QVERIFY(file.readRunProblems(1, &problems));
        QCOMPARE(problems, QList<ResultRow>({row(1, " 3/4 + 5/6"), row(2, " 1/2 + 1/3", " ×")}));
        QHash<qint64, QList<ResultRow>> all;
        QVERIFY(file.readAllRunProblems(&all));
        QCOMPARE(all.value(3).size(), 3);
        QCOMPARE(all.value(2), QList<ResultRow>({row(1, " 2/3 x 3/4")}));
        // "dorills" holds the last run only, as ever.
        QVERIFY(file.ReopenResults());
        QCOMPARE(file.rows().size(), 3);
    }

    void migrationsFromStoredFiles_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("rows"); // in dorills before and after
        QTest::newRow("today's file, dorills only") << "kyozai-v0.sqlite" << 4;
        QTest::newRow("a first start, no file") << QString() << 0;
    }
    void migrationsFromStoredFiles() {
        QFETCH(QString, fixture);
        QFETCH(int, rows);
        // With no fixture the store starts from no file at all, and its steps must create every
        // table.
        if (!fixture.isEmpty())
            copyFixture(fixture);
        {
            TDataModule1 store(path());
            QVERIFY(store.ReopenResults());
            QCOMPARE(store.rows().size(), rows);
            QVERIFY(!store.historyReadOnly());
            if (rows > 0)
                QCOMPARE(store.rows().at(1), ResultRow({2, " 1/2 + 1/3", " 5/6", " 5/7", " ×"}));
        }
        {
            FileReader file(path());
            // After the steps, user_version must equal the store's current schema version.
            QCOMPARE(file.column(QStringLiteral("PRAGMA user_version")),
                     QStringList({QString::number(TDataModule1::schemaVersion())}));
            QCOMPARE(file.column(QStringLiteral(
                         "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
                     QStringList({"dorills", "drill_run_problems", "drill_runs"}));
            QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 1),
                     QStringList({"NB", "MND", "KAI", "KOT", "HNT"}));
            QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM dorills")),
                     QStringList({QString::number(rows)}));
        }
        // Opened again at this version, nothing runs twice; a run is kept.
        TDataModule1 store(path());
        // Opening again at the current version must not repeat a step; keeping a run afterwards
        // must give no notice.
        playRun(store, 0, {" 3/4 + 5/6"});
        QCOMPARE(store.notice(), QString());
        QCOMPARE(historyOf(path()).size(), 1);
    }

    void aStepThatFailsChangesNothing() {
        copyFixture(QStringLiteral("kyozai-v0.sqlite"));
        {
            FileReader file(path());
            // A table of the wrong shape under the history's name makes a step fail part way. The
            // byte comparison below then needs every earlier step undone as well.
            QVERIFY(file.exec(QStringLiteral("CREATE TABLE drill_runs (x)"))); // in the way
        }
        const QByteArray before = bytesOf(path());
        TDataModule1 store(path());
        // ignoreMessage also fails the test if no warning naming drill_runs arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("drill_runs")));
        QVERIFY(!store.ReopenResults());
        QCOMPARE(store.notice(), CannotSave);
        QCOMPARE(bytesOf(path()), before);
    }

    void newerFileIsLeftUntouched() {
        copyFixture(QStringLiteral("kyozai-newer.sqlite"));
        const QByteArray before = bytesOf(path());
        TDataModule1 store(path());
        QVERIFY(store.ReopenResults());
        // The file comes from a newer schema: it can be read, but its history must not be changed.
        QVERIFY(store.historyReadOnly());
        QCOMPARE(store.rows().size(), 1);

        QList<DrillRun> runs;
        QVERIFY(store.readHistory(&runs));
        QCOMPARE(runs.size(), 2);
        QCOMPARE(QList<int>({runs[0].drill, runs[1].drill}), QList<int>({11, 7}));
        QCOMPARE(runs[1].ended, QDateTime(QDate(2026, 11, 30), QTime(16, 4, 10)));
        QList<ResultRow> problems;
        QVERIFY(store.readRunProblems(runs[1].id, &problems));
        QCOMPARE(problems.size(), 2);
        QCOMPARE(problems[1].KOT, QStringLiteral(" 5/7"));

        // A run here is not added to it, and its history cannot be deleted.
        DrillRun run = runs[0];
        // KeepRun reports success yet adds nothing; the byte comparison that follows proves it.
        QVERIFY(store.KeepRun(run));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("newer version")));
        QVERIFY(!store.DeleteHistory());
        QCOMPARE(bytesOf(path()), before);
        QCOMPARE(historyOf(path()).size(), 2);

        // The last run's rows are kept as ever; the history gains nothing.
        const QString problem = QStringLiteral(" 1/2 + 1/3");
        // dorills is still written in a newer file, as the later store's one row shows, while the
        // history stays at two runs.
        QVERIFY(store.ClearResults());
        QVERIFY(store.AppendResult(1, problem, QStringLiteral(" 5/6"), QStringLiteral(" 5/6"),
                                   QStringLiteral(" ○")));
        QVERIFY(store.KeepRun(run));
        TDataModule1 later(path());
        QVERIFY(later.ReopenResults());
        QCOMPARE(later.rows().size(), 1);
        QCOMPARE(later.rows().first().MND, problem);
        QCOMPARE(historyOf(path()).size(), 2);
    }

    void failureLosesNoRun_data() {
        QTest::addColumn<bool>("locked");
        QTest::newRow("locked by another program") << true;
        QTest::newRow("disk full") << false;
    }
    void failureLosesNoRun() {
        QFETCH(bool, locked);
        TDataModule1 store(path());
        playRun(store, 0, {" 3/4 + 5/6"});
        playRun(store, 1, {" 2/3 x 3/4"});

        auto other = std::make_unique<FileReader>(path());
        std::unique_ptr<FullDisk> full;
        // Either another connection holds an exclusive lock, or FullDisk makes writes fail until
        // it is destroyed.
        if (locked)
            QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        else
            full = std::make_unique<FullDisk>();
        const QRegularExpression detail(QStringLiteral("kyozai.sqlite cannot be used"));
        // One warning is expected for each of playRun's three writes: clearing the rows, appending
        // a row and keeping the run.
        for (int i = 0; i < 3; ++i) // the start, the verdict and the run
            QTest::ignoreMessage(QtWarningMsg, detail);
        playRun(store, 2, {" 5/6 - 1/3"});
        QCOMPARE(store.notice(), CannotSave);
        if (locked)
            QVERIFY(other->exec(QStringLiteral("COMMIT")));
        // Resetting ends the disk-full condition; for the lock case this is a no-op, since `full`
        // was never set.
        full.reset();
        // Nothing of the failed writes is in the file, the runs kept are.
        QCOMPARE(other->column(QStringLiteral("SELECT COUNT(*) FROM drill_runs")),
                 QStringList({"2"}));
        QCOMPARE(other->column(QStringLiteral("SELECT COUNT(*) FROM drill_run_problems")),
                 QStringList({"2"}));
        // The window sees the run waiting; then it reaches the file, once.
        QList<DrillRun> runs;
        QVERIFY(store.readHistory(&runs));
        QCOMPARE(runs.size(), 3);
        // A run waiting in memory has a negative id, which no run in the file can have.
        QVERIFY(runs.first().id < 0);
        QVERIFY(store.writePending());
        // A second call must not write the run again; the history count of three shows it reached
        // the file once, as id 3.
        QVERIFY(store.writePending());
        QCOMPARE(historyOf(path()).size(), 3);
        QCOMPARE(other->column(QStringLiteral("SELECT MND FROM drill_run_problems WHERE run = 3")),
                 QStringList({" 5/6 - 1/3"}));
        QCOMPARE(other->column(QStringLiteral("SELECT MND FROM dorills")),
                 QStringList({" 5/6 - 1/3"}));
    }

    void damagedFileGivesUpItsRuns() {
        {
            TDataModule1 store(path());
            playRun(store, 0, {" 3/4 + 5/6", " 1/2 + 1/3"});
            playRun(store, 1, {" 2/3 x 3/4"});
        }
        int page = 0;
        {
            FileReader file(path());
            page = file.column(QStringLiteral(
                                   "SELECT rootpage FROM sqlite_master WHERE name = 'dorills'"))
                       .value(0)
                       .toInt();
        }
        // Page 1 holds the file header and schema, so the overwrite must miss it and leave the
        // file still recognised as a database.
        QVERIFY(page > 1);
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Page numbers start at 1 and pages are taken as 4096 bytes: rootpage 3, for example,
            // is overwritten from offset 8192.
            file.seek(qint64(page - 1) * 4096);
            file.write(QByteArray(4096, 'z'));
        }
        TDataModule1 store(path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("2 drill runs")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        // Reopening still succeeds. The damaged file is set aside once as a kyozai-broken-*.sqlite
        // copy, and both runs, with their problems, come back in the new file.
        QVERIFY(store.ReopenResults());
        QVERIFY(store.notice().startsWith(QStringLiteral("けっかの ファイルが こわれていた")));
        QCOMPARE(QDir(dir_->path())
                     .entryList({QStringLiteral("kyozai-broken-*.sqlite")}, QDir::Files)
                     .size(),
                 1);
        const QList<DrillRun> runs = historyOf(path());
        QCOMPARE(runs.size(), 2);
        QList<ResultRow> problems;
        TDataModule1 file(path());
        // runs.last() is the oldest run (n = 0), which had two problems.
        QVERIFY(file.readRunProblems(runs.last().id, &problems));
        QCOMPARE(problems, QList<ResultRow>({row(1, " 3/4 + 5/6"), row(2, " 1/2 + 1/3", " ×")}));
    }

    void deleteRemovesTheHistoryOnly() {
        TDataModule1 store(path());
        // The next run replaces this one's rows in dorills, so after deletion its text should
        // remain nowhere.
        playRun(store, 0, {" 7/9 + 1/18"}); // a problem only the history holds
        playRun(store, 1, {" 2/3 x 3/4", " 1/3 x 3"});
        QVERIFY(bytesOf(path()).contains(QByteArray("7/9 + 1/18")));
        QVERIFY(store.DeleteHistory());

        QVERIFY(historyOf(path()).isEmpty());
        TDataModule1 file(path());
        QVERIFY(file.ReopenResults());
        QCOMPARE(file.rows().size(), 2); // the last run's rows stay for "けっか"
        // What is deleted is gone from the file itself, not only from its tables.
        QVERIFY(!bytesOf(path()).contains(QByteArray("7/9 + 1/18")));
    }

    // One run goes with its problems, from the file or from those waiting;
    // the others and "dorills" stay. When part of it cannot be deleted,
    // nothing is.
    void deleteOneRun() {
        TDataModule1 store(path());
        playRun(store, 0, {" 7/9 + 1/18", " 1/2 + 1/3"});
        playRun(store, 1, {" 2/3 x 3/4"});
        playRun(store, 2, {" 5/6 - 1/3"});
        // Run 1's rows in dorills were already replaced by later runs, so deleting it leaves
        // dorills alone.
        QVERIFY(store.DeleteRun(1));
        QCOMPARE(store.notice(), QString());
        const QList<DrillRun> runs = historyOf(path());
        QCOMPARE(QList<qint64>({runs[0].id, runs[1].id}), QList<qint64>({3, 2}));
        QVERIFY(!bytesOf(path()).contains(QByteArray("7/9 + 1/18")));
        {
            FileReader file(path());
            QCOMPARE(file.column(QStringLiteral("SELECT DISTINCT run FROM drill_run_problems "
                                                "ORDER BY run")),
                     QStringList({"2", "3"}));
            QCOMPARE(file.column(QStringLiteral("SELECT MND FROM dorills")),
                     QStringList({" 5/6 - 1/3"}));
            // The run stays when it cannot go: so do its problems.
            QVERIFY(file.exec(QStringLiteral("CREATE TRIGGER stays BEFORE DELETE ON drill_runs "
                                             "BEGIN SELECT RAISE(ABORT, 'kept'); END")));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kept")));
        QVERIFY(!store.DeleteRun(2));
        QCOMPARE(store.notice(), CannotSave);
        {
            FileReader file(path());
            QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM drill_run_problems "
                                                "WHERE run = 2")),
                     QStringList({"1"}));
            // The trigger is dropped so that the deletes further on can go through.
            QVERIFY(file.exec(QStringLiteral("DROP TRIGGER stays")));
        }

        // A run that waits to be written is dropped from memory.
        auto other = std::make_unique<FileReader>(path());
        // With the lock held, run 3 cannot be written and waits in memory.
        QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        for (int i = 0; i < 3; ++i) // the start, the verdict and the run
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("cannot be used")));
        playRun(store, 3, {" 1/4 + 1/4"});
        QVERIFY(other->exec(QStringLiteral("COMMIT")));
        other.reset();
        QList<DrillRun> withWaiting;
        QVERIFY(store.readHistory(&withWaiting));
        QCOMPARE(withWaiting.size(), 3);
        QVERIFY(withWaiting.first().id < 0);
        // A waiting run is deleted by its negative id, with no notice. writePending then writes
        // only dorills, so the history stays at two runs.
        QVERIFY(store.DeleteRun(withWaiting.first().id));
        QCOMPARE(store.notice(), QString());
        QVERIFY(store.writePending()); // "dorills" still goes in
        QCOMPARE(historyOf(path()).size(), 2);
    }
};

// A GUI-less main is enough here, since these tests touch only the store and the file.
QTEST_GUILESS_MAIN(HistoryStoreTest)
#include "test_history_store.moc"
