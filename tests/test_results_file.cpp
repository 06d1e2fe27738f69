// Tests of the results file: where it lives, the steps that bring stored
// files of an older layout up to date, a newer program's file left as it is,
// places that cannot be written, and damaged files set aside with what they
// still give up.
#include "drills/untDTM.h"
#include "support/Fakes.h"
#include "support/StoreFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

// The whole notice a child sees when the results file cannot be written;
// aStepThatFailsChangesNothing compares it character for character, so any change to the wording
// must be made here too.
const QString CannotSave =
    QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                   "ファイル：「kyozai.sqlite」");

// Passes the row's five fields to AppendResult in the order NB, MND, KAI, KOT, HNT and returns its
// success, which the unwritable-place test expects to be false.
bool append(TDataModule1& store, const ResultRow& r) {
    return store.AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
}

// Overwrites page `page` (from 1) of the file with garbage.
bool damagePage(const QString& path, qint64 page) {
    // Pages are taken to be 4096 bytes and counted from 1, so page 3 starts at byte 8192.
    QFile file(path);
    // Returns false if the file cannot be opened or the seek fails, and also if fewer than 4096
    // bytes were written.
    if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * 4096))
        return false;
    return file.write(QByteArray(4096, 'z')) == 4096;
}

} // namespace

// Each test works on the file path() inside the folder dir_, so files set aside as broken land
// next to it where keptFiles can count them.
class ResultsFileTest : public StoreTest {
    Q_OBJECT

    QStringList keptFiles() const {
        // Sorted by name, so a test that expects exactly one set-aside file can take its name from
        // the front of the list.
        return QDir(dir_->path())
            .entryList({QStringLiteral("kyozai-broken-*.sqlite")}, QDir::Files, QDir::Name);
    }
    void copyFixture(const QString& name) {
        // QFile::copy keeps the source's permissions, so owner read and write are set afterwards
        // so that the store can upgrade the copy.
        QVERIFY(QFile::copy(QStringLiteral(SORVELIN_TEST_FIXTURES "/") + name, path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    }

private Q_SLOTS:
    void livesInTheUsersDataFolder() {
        // The application name decides the folder under XDG_DATA_HOME, which the expected path
        // spells as Sorvelin/kyozai.sqlite.
        QCoreApplication::setApplicationName(QStringLiteral("Sorvelin"));
        QCOMPARE(TDataModule1::defaultPath(),
                 QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Sorvelin/kyozai.sqlite"));
        TDataModule1 store;
        // A store made without a path must create its file at defaultPath when it is reopened.
        QVERIFY(store.ReopenResults());
        QVERIFY(QFile::exists(TDataModule1::defaultPath()));
    }

    void migrationsFromStoredFiles_data() {
        // An empty fixture name means that no file is copied, so the store starts as it would on a
        // first start.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("rows"); // in dorills before and after
        QTest::newRow("today's file, dorills only") << "kyozai-v0.sqlite" << 4;
        QTest::newRow("a first start, no file") << QString() << 0;
    }
    void migrationsFromStoredFiles() {
        QFETCH(QString, fixture);
        QFETCH(int, rows);
        if (!fixture.isEmpty())
            copyFixture(fixture);
        {
            TDataModule1 store(path());
            QVERIFY(store.ReopenResults());
            QCOMPARE(store.rows().size(), rows);
            QVERIFY(!store.historyReadOnly());
            // The fixture's second row, index 1, is checked field by field, leading spaces
            // included; with no rows this check is skipped.
            if (rows > 0)
                QCOMPARE(store.rows().at(1), ResultRow({2, " 1/2 + 1/3", " 5/6", " 5/7", " ×"}));
        }
        {
            // The file is read directly rather than through the store, so the checks see what was
            // actually written: user_version equal to schemaVersion, exactly three tables, and the
            // dorills columns in order.
            FileReader file(path());
            QCOMPARE(file.column(QStringLiteral("PRAGMA user_version")),
                     QStringList({QString::number(TDataModule1::schemaVersion())}));
            QCOMPARE(file.column(QStringLiteral(
                         "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")),
                     QStringList({"dorills", "drill_run_problems", "drill_runs"}));
            // Column 1 of table_info is the column's name.
            QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 1),
                     QStringList({"NB", "MND", "KAI", "KOT", "HNT"}));
            QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM dorills")),
                     QStringList({QString::number(rows)}));
        }
        // Opened again at this version, nothing runs twice; a run is kept.
        TDataModule1 store(path());
        // If a migration ran again here it would leave a notice, so the empty notice and a history
        // of one run show that reopening at the current version changes nothing.
        playRun(store, 0, {" 3/4 + 5/6"});
        QCOMPARE(store.notice(), QString());
        QCOMPARE(historyOf(path()).size(), 1);
    }

    void aStepThatFailsChangesNothing() {
        copyFixture(QStringLiteral("kyozai-v0.sqlite"));
        {
            FileReader file(path());
            // A drill_runs table that already exists makes the upgrade step that creates it fail.
            // The test then expects ReopenResults to fail with the CannotSave notice and the file
            // to be unchanged byte for byte, so a failed step must leave nothing half done.
            QVERIFY(file.exec(QStringLiteral("CREATE TABLE drill_runs (x)"))); // in the way
        }
        const QByteArray before = bytesOf(path());
        TDataModule1 store(path());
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
        // A file from a newer layout is still read, but its history is marked read-only.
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
        // KeepRun reports success even though the bytes compared just below show that nothing was
        // added.
        QVERIFY(store.KeepRun(run));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("newer version")));
        QVERIFY(!store.DeleteHistory());
        QCOMPARE(bytesOf(path()), before);
        QCOMPARE(historyOf(path()).size(), 2);

        // The last run's rows are kept as ever; the history gains nothing.
        const QString problem = QStringLiteral(" 1/2 + 1/3");
        // The dorills rows can still be written: after a clear and one append, a store opened
        // later sees exactly that row, while the history still holds two runs.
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

    void unwritablePlaceIsReported_data() {
        // One case makes the data folder impossible to create; the other makes an existing file
        // read-only.
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("folder cannot be made") << false;
        QTest::newRow("read-only file") << true;
    }
    void unwritablePlaceIsReported() {
        QFETCH(bool, readOnlyFile);
        QString place;
        if (readOnlyFile) {
            // Permission bits do not stop the superuser, so the read-only case could not fail when
            // run as root.
            if (::geteuid() == 0)
                QSKIP("the superuser can write any file");
            place = path();
            {
                TDataModule1 store(place);
                QVERIFY(append(store, row(7)));
            }
            QVERIFY(QFile::setPermissions(place, QFile::ReadOwner | QFile::ReadGroup));
        } else {
            // A plain file where the data folder should be.
            const QString blocker = dir_->filePath(QStringLiteral("Sorvelin"));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            place = blocker + QStringLiteral("/kyozai.sqlite");
        }
        TDataModule1 store(place);
        const QRegularExpression detail(QRegularExpression::escape(place));
        // Two warnings naming the place are expected, one ignoreMessage for each.
        QTest::ignoreMessage(QtWarningMsg, detail);
        QTest::ignoreMessage(QtWarningMsg, detail);
        QVERIFY(!store.ClearResults());
        QVERIFY(store.notice().contains(QStringLiteral("ほぞんできなかった")));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QVERIFY(!append(store, row(1)));
        // The row stays in memory and in the model even though the file refused it.
        QCOMPARE(store.rows(), QList<ResultRow>({row(1)}));
        QCOMPARE(store.model()->rowCount(), 1);
        // Owner write is given back after the check.
        if (readOnlyFile)
            QFile::setPermissions(place, QFile::ReadOwner | QFile::WriteOwner);
    }

    void damagedFileIsKeptAsideAndReplaced_data() {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("not a database") << true;
        QTest::newRow("damaged pages") << false;
    }
    void damagedFileIsKeptAsideAndReplaced() {
        QFETCH(bool, garbage);
        if (!garbage) {
            TDataModule1 store(path());
            QVERIFY(append(store, row(1)));
        }
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Writing from offset 0 destroys SQLite's 100-byte header, so the file is not
            // recognised as a database; writing from offset 100 keeps the header and damages the
            // pages behind it.
            file.seek(garbage ? 0 : 100);
            file.write(QByteArray(4096, 'z'));
        }
        // Taken before the store opens the file, so it can be compared later with the copy that
        // was set aside.
        const QByteArray damaged = bytesOf(path());

        TDataModule1 store(path());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("damaged.*kyozai-broken-")));
        // Setting the damaged file aside and creating a new one counts as success, and the notice
        // names the kept file.
        QVERIFY(store.ClearResults());
        const QStringList kept = keptFiles();
        QCOMPARE(kept.size(), 1);
        // The child reads what happened and the name the file was kept under.
        QCOMPARE(
            store.notice(),
            QStringLiteral("けっかの ファイルが こわれていたので、べつの 名前で のこして、"
                           "新しく 作ったよ。おうちの人に 見せてね。\n\nのこした ファイル：「") +
                kept.first() + QStringLiteral("」"));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QVERIFY(append(store, row(1)));
        // A successful write clears the notice.
        QCOMPARE(store.notice(), QString());

        // The damaged file is still there, byte for byte, under another name.
        QCOMPARE(bytesOf(dir_->filePath(kept.first())), damaged);

        FileReader file(path());
        // The replacement file holds only the row appended after it was created.
        QCOMPARE(file.column(QStringLiteral("SELECT NB FROM dorills")), QStringList({"1"}));
    }

    // Files kept earlier are never overwritten: within one second the next
    // one kept takes a number.
    void filesKeptEarlierStay() {
        // Five names cover this second and the next four, so whichever of those seconds the store
        // sets its file aside in, the plain name is already taken and the new file must get a
        // number, -2.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList earlier;
        for (int s = 0; s < 5; ++s) {
            earlier << QStringLiteral("kyozai-broken-") +
                           now.addSecs(s).toString(QStringLiteral("yyyyMMdd-hhmmss")) +
                           QStringLiteral(".sqlite");
            QFile file(dir_->filePath(earlier.last()));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept earlier");
        }
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            // 4096 bytes of z make the file not a database.
            file.write(QByteArray(4096, 'z'));
        }
        TDataModule1 store(path());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        QVERIFY(store.ReopenResults());
        QStringList kept = keptFiles();
        for (const QString& name : earlier) {
            // Each earlier file still holds its own text; removing their names leaves only the
            // file kept now.
            QCOMPARE(bytesOf(dir_->filePath(name)), QByteArray("kept earlier"));
            kept.removeOne(name);
        }
        QCOMPARE(kept.size(), 1);
        QVERIFY2(kept.first().endsWith(QStringLiteral("-2.sqlite")), qPrintable(kept.first()));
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
            // The root page of dorills is looked up so that this table's page, and only that one,
            // gets overwritten.
            page = file.column(QStringLiteral(
                                   "SELECT rootpage FROM sqlite_master WHERE name = 'dorills'"))
                       .value(0)
                       .toInt();
        }
        // Page 1 holds the schema, so a root page above 1 leaves the schema readable.
        QVERIFY(page > 1);
        {
            QFile file(path());
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.seek(qint64(page - 1) * 4096);
            file.write(QByteArray(4096, 'z'));
        }
        TDataModule1 store(path());
        // Both runs are expected to be carried over, and the warning names their count.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("2 drill runs")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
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
        QVERIFY(file.readRunProblems(runs.last().id, &problems));
        // The run with two problems is expected last, with its numbers and marks recovered from
        // the damaged file.
        QCOMPARE(problems, QList<ResultRow>({row(1, " 3/4 + 5/6"), row(2, " 1/2 + 1/3", " ×")}));
    }

    // Damage in the runs' own table: the runs before it are carried over.
    void damagedHistoryGivesUpTheRunsBeforeTheDamage() {
        {
            TDataModule1 store(path());
            QVERIFY(store.ReopenResults());
        }
        qint64 page = 0;
        {
            FileReader file(path());
            // Three hundred runs, with days cycling from 1 to 28 of the month, fill drill_runs
            // across several leaf pages.
            QVERIFY(file.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO drill_runs (drill, menu, time_limit, started, ended, ending, "
                "problems, correct, score, seconds) "
                "SELECT 7, 1, 300, printf('2026-12-%02dT16:00:00', 1 + i % 28), "
                "printf('2026-12-%02dT16:01:00', 1 + i % 28), 'stop', 1, 1, 100, 60 FROM n")));
            // The dbstat table lists the leaf pages of drill_runs in tree order. If the result
            // starts with an error, or if there are fewer than three leaves, the test is skipped.
            const QStringList leaves =
                file.column(QStringLiteral("SELECT pageno FROM dbstat WHERE name = 'drill_runs' "
                                           "AND pagetype = 'leaf' ORDER BY path"));
            if (leaves.size() < 3 || leaves.first().startsWith(QStringLiteral("error")))
                QSKIP("this SQLite does not tell the pages of a table");
            // Damaging the second leaf leaves the first leaf's runs in front of the damage.
            page = leaves.at(1).toLongLong();
        }
        QVERIFY(damagePage(path(), page));

        TDataModule1 store(path());
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("drill runs were saved")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        QList<DrillRun> runs;
        QVERIFY(store.readHistory(&runs));
        QVERIFY(!runs.isEmpty() && runs.size() < 300);
        QList<qint64> ids;
        for (const DrillRun& run : runs)
            ids << run.id;
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids.first(), qint64(1));
        // With ids sorted, a last id equal to the count means no gaps: if 120 runs survive, they
        // are 1 through 120.
        QCOMPARE(ids.last(), qint64(ids.size())); // the first runs, none missing
    }
};

// Runs the test class under QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(ResultsFileTest)
#include "test_results_file.moc"
