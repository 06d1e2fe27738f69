// Tests of the last run's rows ("dorills"): kept in the order they were
// judged, shown in the grids' model, and never lost while the file is locked.
#include "drills/untDTM.h"
#include "support/Fakes.h"
#include "support/StoreFiles.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTest>
#include <memory>

namespace {

bool append(TDataModule1& store, const ResultRow& r) {
    return store.AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
}

} // namespace

class LastRunTest : public StoreTest {
    Q_OBJECT

private Q_SLOTS:
    void storesRowsInJudgingOrderAndKeepsThem() {
        const QList<ResultRow> rows = {
            row(1), row(2, QStringLiteral(" 3/4 + 5/6"), QStringLiteral(" ×")), row(2), row(3)};
        {
            TDataModule1 store(path());
            QVERIFY(store.ClearResults()); // an empty new file: nothing to delete
            for (const ResultRow& r : rows)
                QVERIFY(append(store, r));
            QCOMPARE(store.rows(), rows);
            QCOMPARE(store.model()->rowCount(), 4);
            QCOMPARE(store.model()->index(1, 4).data().toString(), QStringLiteral(" ×"));
            QCOMPARE(store.notice(), QString());
        }
        // The five fields in their order, no key on NB (the same number twice).
        FileReader file(path());
        QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 1),
                 QStringList({"NB", "MND", "KAI", "KOT", "HNT"}));
        QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 2),
                 QStringList({"INTEGER", "TEXT", "TEXT", "TEXT", "TEXT"}));
        QCOMPARE(file.column(QStringLiteral("SELECT NB FROM dorills ORDER BY rowid")),
                 QStringList({"1", "2", "2", "3"}));

        // The next start of the program finds the last run's rows.
        TDataModule1 again(path());
        QVERIFY(again.ReopenResults());
        QCOMPARE(again.rows(), rows);
        QVERIFY(again.ClearResults());
        QVERIFY(again.rows().isEmpty());
        QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM dorills")), QStringList({"0"}));
    }

    void lockedFileLosesNoRow() {
        TDataModule1 store(path());
        QVERIFY(store.ClearResults());

        FileReader other(path());
        QSqlQuery lock(other.db());
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QElapsedTimer waited;
        waited.start();
        // The driver's words and the full path go to standard error ...
        const QRegularExpression detail(QRegularExpression::escape(path()) +
                                        QStringLiteral(".*locked"));
        QTest::ignoreMessage(QtWarningMsg, detail);
        QTest::ignoreMessage(QtWarningMsg, detail);
        QVERIFY(!append(store, row(1)));
        QVERIFY(!append(store, row(2)));
        QVERIFY(waited.elapsed() < 3000); // the child is never kept waiting long
        // ... and the child reads Japanese only, with the file's name.
        QCOMPARE(store.notice(),
                 QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                                "ファイル：「kyozai.sqlite」"));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QCOMPARE(store.rows().size(), 2); // the grid still shows the run
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));

        // Once the file can be written again, every row of the run is in it.
        QVERIFY(append(store, row(3)));
        QCOMPARE(other.column(QStringLiteral("SELECT NB FROM dorills ORDER BY rowid")),
                 QStringList({"1", "2", "3"}));
    }

    // A run that could not be kept waits; a verdict given after "ストップ"
    // writes it, and its own row as well.
    void aRowJudgedWhileARunWaitsReachesTheFile() {
        TDataModule1 store(path());
        QVERIFY(store.ClearResults());
        QVERIFY(append(store, row(1)));
        {
            FileReader other(path());
            QVERIFY(other.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("locked")));
            DrillRun run;
            run.drill = 7;
            run.menu = 1;
            run.started = QDateTime(QDate(2026, 12, 9), QTime(15, 7));
            run.ended = run.started.addSecs(95);
            QVERIFY(!store.KeepRun(run));
            QVERIFY(other.exec(QStringLiteral("COMMIT")));
        }
        QVERIFY(append(store, row(2)));
        QCOMPARE(historyOf(path()).size(), 1);
        FileReader file(path());
        QCOMPARE(file.column(QStringLiteral("SELECT NB FROM dorills ORDER BY rowid")),
                 QStringList({"1", "2"}));
    }
};

QTEST_GUILESS_MAIN(LastRunTest)
#include "test_last_run.moc"
