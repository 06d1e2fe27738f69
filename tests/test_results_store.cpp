// Tests of the drill results store: the table in the SQLite file, rows kept in
// the order they were judged, and files that cannot be written or are damaged.
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

// Reads the file with a connection of its own, as the sqlite3 tool would.
struct FileReader {
    // The name member is set by its default initializer before this body runs, even though it is
    // declared further down. The result of open() is not checked here; a failed open shows up
    // later as the "error: " entry that column() returns.
    explicit FileReader(const QString& path) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.open();
    }
    ~FileReader() {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
    }
    QStringList column(const QString& sql, int column = 0) const {
        QSqlQuery query(QSqlDatabase::database(name));
        QStringList values;
        if (!query.exec(sql))
            values << QStringLiteral("error: ") + query.lastError().text();
        while (query.next())
            values << query.value(column).toString();
        return values;
    }
    // Gives a test the open connection itself, so it can hold a transaction such as BEGIN
    // EXCLUSIVE on a QSqlQuery of its own.
    QSqlDatabase db() const { return QSqlDatabase::database(name); }

    // There is one fixed connection name, so no two readers can be alive at once; every test here
    // keeps at most one.
    QString name = QStringLiteral("reader");
};

// Every row has the same problem and answer texts; only the number and the mark change. So rows
// differ only where a test needs them to.
ResultRow row(int nb, const QString& mark = QStringLiteral(" ○")) {
    return {nb, QStringLiteral(" 3/4 + 5/6"), QStringLiteral(" 1・7/12"),
            QStringLiteral(" 1・7/12"), mark};
}

// Hands the five fields to AppendResult in the order NB, MND, KAI, KOT, HNT and returns whether
// the store reported success.
bool append(TDataModule1& store, const ResultRow& r) {
    return store.AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
}

} // namespace

class ResultsStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before each test function, so each test starts with a new empty temporary
    // folder. The previous folder is removed when its QTemporaryDir is replaced.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void storesRowsInJudgingOrderAndKeepsThem() {
        const QString path = dir_->filePath(QStringLiteral("kyozai.sqlite"));
        // NB 2 appears twice, once marked " ×", so the comparisons below also show that nothing is
        // merged or reordered by number.
        const QList<ResultRow> rows = {row(1), row(2, QStringLiteral(" ×")), row(2), row(3)};
        {
            TDataModule1 store(path);
            QVERIFY(store.ClearResults()); // an empty new file: nothing to delete
            for (const ResultRow& r : rows)
                QVERIFY(append(store, r));
            // The store's in-memory rows must equal what was appended, in the same order,
            // including the repeated number.
            QCOMPARE(store.rows(), rows);
            QCOMPARE(store.model()->rowCount(), 4);
            // Row 1 is the second row appended, and column 4 holds its mark.
            QCOMPARE(store.model()->index(1, 4).data().toString(), QStringLiteral(" ×"));
            QCOMPARE(store.notice(), QString());
        }
        // The five fields in their order, no key on NB (the same number twice).
        FileReader file(path);
        QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 1),
                 QStringList({"NB", "MND", "KAI", "KOT", "HNT"}));
        QCOMPARE(file.column(QStringLiteral("PRAGMA table_info(dorills)"), 2),
                 QStringList({"INTEGER", "TEXT", "TEXT", "TEXT", "TEXT"}));
        // Rowid order is insertion order here, so this checks that the file keeps the order in
        // which the rows were judged.
        QCOMPARE(file.column(QStringLiteral("SELECT NB FROM dorills ORDER BY rowid")),
                 QStringList({"1", "2", "2", "3"}));

        // The next start of the program finds the last run's rows.
        TDataModule1 again(path);
        // A new store on the same path must load the rows written by the first store, which was
        // destroyed when its block ended.
        QVERIFY(again.ReopenResults());
        QCOMPARE(again.rows(), rows);
        QVERIFY(again.ClearResults());
        QVERIFY(again.rows().isEmpty());
        // The reader's separate connection sees the deletion, so ClearResults reaches the file and
        // not only memory.
        QCOMPARE(file.column(QStringLiteral("SELECT COUNT(*) FROM dorills")), QStringList({"0"}));
    }

    // "not a database" overwrites from byte 0, which destroys SQLite's 100-byte header. "damaged
    // pages" first writes a real database with one row, then overwrites from byte 100, so the
    // header stays and the pages after it are damaged.
    void damagedFileIsKeptAsideAndReplaced_data() {
        QTest::addColumn<bool>("garbage");
        QTest::newRow("not a database") << true;
        QTest::newRow("damaged pages") << false;
    }
    void damagedFileIsKeptAsideAndReplaced() {
        QFETCH(bool, garbage);
        const QString path = dir_->filePath(QStringLiteral("kyozai.sqlite"));
        if (!garbage) {
            TDataModule1 store(path);
            QVERIFY(append(store, row(1)));
        }
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // 4096 'z' bytes are written at offset 0 or at offset 100, depending on the data row.
            file.seek(garbage ? 0 : 100);
            file.write(QByteArray(4096, 'z'));
        }
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // The damaged bytes are kept so they can be compared with the copy that the store moves
        // aside.
        const QByteArray damaged = original.readAll();
        original.close();

        TDataModule1 store(path);
        // The expected warning must be registered before the call that emits it.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("damaged.*kyozai-broken-")));
        QVERIFY(store.ClearResults());
        const QStringList kept =
            QDir(dir_->path()).entryList({QStringLiteral("kyozai-broken-*.sqlite")}, QDir::Files);
        // Exactly one kept copy must match the "kyozai-broken-*.sqlite" pattern.
        QCOMPARE(kept.size(), 1);
        // The child reads what happened and the name the file was kept under.
        QCOMPARE(
            store.notice(),
            QStringLiteral("けっかの ファイルが こわれていたので、べつの 名前で のこして、"
                           "新しく 作ったよ。おうちの人に 見せてね。\n\nのこした ファイル：「") +
                kept.first() + QStringLiteral("」"));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QVERIFY(append(store, row(1)));
        // The next successful write clears the notice, so the child sees the message only once.
        QCOMPARE(store.notice(), QString());

        // The damaged file is still there, byte for byte, under another name.
        QFile aside(dir_->filePath(kept.first()));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        // The kept file must be identical to what was on disk before the store opened it.
        QCOMPARE(aside.readAll(), damaged);

        FileReader file(path);
        // The replacement file holds only the single row appended after the damage was found.
        QCOMPARE(file.column(QStringLiteral("SELECT NB FROM dorills")), QStringList({"1"}));
    }

    void lockedFileLosesNoRow() {
        const QString path = dir_->filePath(QStringLiteral("kyozai.sqlite"));
        TDataModule1 store(path);
        QVERIFY(store.ClearResults());

        FileReader other(path);
        QSqlQuery lock(other.db());
        // The exclusive transaction stays open on the other connection until the COMMIT below, so
        // each write by the store meets a locked file.
        QVERIFY(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QElapsedTimer waited;
        waited.start();
        // The driver's words and the full path go to standard error ...
        const QRegularExpression detail(QRegularExpression::escape(path) +
                                        QStringLiteral(".*locked"));
        // Two warnings are expected, one for each failed append below.
        QTest::ignoreMessage(QtWarningMsg, detail);
        QTest::ignoreMessage(QtWarningMsg, detail);
        QVERIFY(!append(store, row(1)));
        QVERIFY(!append(store, row(2)));
        // The lock lasts for the whole test, so any wait on a busy file must give up quickly for
        // both appends to finish within three seconds.
        QVERIFY(waited.elapsed() < 3000); // the child is never kept waiting long
        // ... and the child reads Japanese only, with the file's name.
        QCOMPARE(store.notice(),
                 QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。\n\n"
                                "ファイル：「kyozai.sqlite」"));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QCOMPARE(store.rows().size(), 2); // the grid still shows the run
        // Releasing the lock lets the next append reach the file.
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));

        // Once the file can be written again, every row of the run is in it.
        QVERIFY(append(store, row(3)));
        // Rows 1 and 2 failed while the file was locked, yet the file now holds 1, 2 and 3 in
        // order. So the rows that could not be written are written together with the next one.
        QCOMPARE(other.column(QStringLiteral("SELECT NB FROM dorills ORDER BY rowid")),
                 QStringList({"1", "2", "3"}));
    }

    void unwritablePlaceIsReported_data() {
        QTest::addColumn<bool>("readOnlyFile");
        QTest::newRow("folder cannot be made") << false;
        QTest::newRow("read-only file") << true;
    }
    void unwritablePlaceIsReported() {
        QFETCH(bool, readOnlyFile);
        QString path;
        if (readOnlyFile) {
            // The superuser ignores permission bits, so the read-only case could not fail for it.
            if (::geteuid() == 0)
                QSKIP("the superuser can write any file");
            path = dir_->filePath(QStringLiteral("kyozai.sqlite"));
            {
                TDataModule1 store(path);
                // The file first gets a row, NB 7, while it is still writable.
                QVERIFY(append(store, row(7)));
            }
            // After this only the owner and group may read; nobody may write.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        } else {
            // A plain file where the data folder should be.
            const QString blocker = dir_->filePath(QStringLiteral("Sorvelin"));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The folder cannot be created because a plain file already holds its name.
            path = blocker + QStringLiteral("/kyozai.sqlite");
        }
        TDataModule1 store(path);
        const QRegularExpression detail(QRegularExpression::escape(path));
        // Two warnings carrying the full path are expected.
        QTest::ignoreMessage(QtWarningMsg, detail);
        QTest::ignoreMessage(QtWarningMsg, detail);
        QVERIFY(!store.ClearResults());
        QVERIFY(store.notice().contains(QStringLiteral("ほぞんできなかった")));
        QVERIFY(Ui::japaneseOnly(store.notice()));
        QVERIFY(!append(store, row(1)));
        // rows() must hold only the row just appended, not the NB 7 row already in the file, and
        // the grid's model must show that one row.
        QCOMPARE(store.rows(), QList<ResultRow>({row(1)}));
        QCOMPARE(store.model()->rowCount(), 1);
        if (readOnlyFile)
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    void livesInTheUsersDataFolder() {
        QCoreApplication::setApplicationName(QStringLiteral("Sorvelin"));
        // The expected path is built from XDG_DATA_HOME as this process sees it, joined with the
        // application name set just above.
        QCOMPARE(TDataModule1::defaultPath(),
                 QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath("Sorvelin/kyozai.sqlite"));
        TDataModule1 store;
        // A default-constructed store uses defaultPath(), and reopening must create the file
        // there.
        QVERIFY(store.ReopenResults());
        QVERIFY(QFile::exists(TDataModule1::defaultPath()));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
};

// Runs the tests under a QCoreApplication, because nothing here needs widgets.
QTEST_GUILESS_MAIN(ResultsStoreTest)
#include "test_results_store.moc"
