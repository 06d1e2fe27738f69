// Tests of the history of drill runs: runs kept with their problems in one
// transaction, runs waiting in memory while the file is locked or full, and
// deleting one run or all while the last run's rows stay.
#include "drills/untDTM.h"
#include "support/FullDisk.h"
#include "support/StoreFiles.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

const QString CannotSave =
    QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                   "ファイル：「kyozai.sqlite」");

} // namespace

class RunHistoryTest : public StoreTest {
    Q_OBJECT

private Q_SLOTS:
    void aRunIsKeptWithItsProblems() {
        TDataModule1 store(path());
        const DrillRun first = playRun(store, 0, {" 3/4 + 5/6", " 1/2 + 1/3"});
        const DrillRun second = playRun(store, 1, {" 2/3 x 3/4"});
        DrillRun sameStart = playRun(store, 1, {" 1/2 x 1/2", " 1/3 x 3", " 1/4 x 2"});
        QCOMPARE(store.notice(), QString());

        QList<DrillRun> runs = historyOf(path());
        QCOMPARE(runs.size(), 3);
        // Newest first; of two runs started alike, the one kept later.
        QCOMPARE(QList<qint64>({runs[0].id, runs[1].id, runs[2].id}), QList<qint64>({3, 2, 1}));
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
        if (locked)
            QVERIFY(other->exec(QStringLiteral("BEGIN EXCLUSIVE")));
        else
            full = std::make_unique<FullDisk>();
        const QRegularExpression detail(QStringLiteral("kyozai.sqlite cannot be used"));
        for (int i = 0; i < 3; ++i) // the start, the verdict and the run
            QTest::ignoreMessage(QtWarningMsg, detail);
        playRun(store, 2, {" 5/6 - 1/3"});
        QCOMPARE(store.notice(), CannotSave);
        if (locked)
            QVERIFY(other->exec(QStringLiteral("COMMIT")));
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
        QVERIFY(runs.first().id < 0);
        QVERIFY(store.writePending());
        QVERIFY(store.writePending());
        QCOMPARE(historyOf(path()).size(), 3);
        QCOMPARE(other->column(QStringLiteral("SELECT MND FROM drill_run_problems WHERE run = 3")),
                 QStringList({" 5/6 - 1/3"}));
        QCOMPARE(other->column(QStringLiteral("SELECT MND FROM dorills")),
                 QStringList({" 5/6 - 1/3"}));
    }

    // While the file cannot even be read, the window still gets the run
    // waiting, with its problems, and is told the file failed.
    void aRunWaitingIsReadWhileTheFileIsLocked() {
        TDataModule1 store(path());
        playRun(store, 0, {" 3/4 + 5/6"});
        FileReader other(path());
        QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        const QRegularExpression detail(QStringLiteral("kyozai.sqlite cannot be used"));
        for (int i = 0; i < 6; ++i) // three writes of the run, three reads
            QTest::ignoreMessage(QtWarningMsg, detail);
        const DrillRun waiting = playRun(store, 1, {" 2/3 x 3/4"});

        QList<DrillRun> runs;
        QVERIFY(!store.readHistory(&runs));
        QCOMPARE(runs.size(), 1);
        QVERIFY(runs[0].id < 0);
        QCOMPARE(runs[0].started, waiting.started);
        QList<ResultRow> problems;
        QVERIFY(store.readRunProblems(runs[0].id, &problems)); // from memory
        QCOMPARE(problems, QList<ResultRow>({row(1, " 2/3 x 3/4")}));
        QVERIFY(!store.readRunProblems(1, &problems));
        QVERIFY(problems.isEmpty());
        QHash<qint64, QList<ResultRow>> all;
        QVERIFY(!store.readAllRunProblems(&all));
        QCOMPARE(all.keys(), QList<qint64>({runs[0].id}));
        QVERIFY(other.exec(QStringLiteral("COMMIT")));
    }

    void deleteRemovesTheHistoryOnly() {
        TDataModule1 store(path());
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
            QVERIFY(file.exec(QStringLiteral("DROP TRIGGER stays")));
        }

        // A run that waits to be written is dropped from memory.
        auto other = std::make_unique<FileReader>(path());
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
        QVERIFY(store.DeleteRun(withWaiting.first().id));
        QCOMPARE(store.notice(), QString());
        QVERIFY(store.writePending()); // "dorills" still goes in
        QCOMPARE(historyOf(path()).size(), 2);
    }
};

QTEST_GUILESS_MAIN(RunHistoryTest)
#include "test_run_history.moc"
