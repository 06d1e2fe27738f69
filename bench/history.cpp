// History benchmark: how long the "きろく" window takes to open on a results
// file with ten thousand runs (ten problems each), from a store not yet
// opened to the window painted, all runs on the one drill and menu item the
// window shows first (its worst case). Run by hand:
//   QT_QPA_PLATFORM=offscreen build/sorvelin-history-bench [runs] [times]
#include "app/HistoryWindow.h"
#include "core/Platform.h"
#include "core/PracticeState.h"
#include "core/RandomSource.h"
#include "core/ScaledHost.h"
#include "core/SoundCues.h"
#include "drills/untDTM.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>

namespace {

// Writes `runs` runs of ten problems each, one a day-and-a-bit apart.
bool fill(const QString& path, int runs) {
    {
        // The store lives only in this inner scope, so it is destroyed before the raw "fill"
        // connection below opens the same file; ReopenResults is what leaves the tables in place
        // for the inserts.
        TDataModule1 store(path);
        if (!store.ReopenResults()) // the file with its tables
            return false;
    }
    bool ok = false;
    {
        // A named connection keeps the default connection untouched; the scope around db and both
        // queries ends before removeDatabase, which Qt expects once no QSqlDatabase or QSqlQuery
        // still refers to the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "fill");
        db.setDatabaseName(path);
        // Every insert runs inside one transaction, and ok chains each step, so the first failure
        // skips every later insert and the commit.
        ok = db.open() && db.transaction();
        QSqlQuery run(db);
        QSqlQuery problem(db);
        ok = ok &&
             run.prepare(QStringLiteral(
                 "INSERT INTO drill_runs (drill, menu, time_limit, started, ended, ending, "
                 "problems, correct, score, seconds) VALUES (7, 1, 300, ?, ?, 'stop', 10, ?, ?, "
                 "?)")) &&
             problem.prepare(
                 QStringLiteral("INSERT INTO drill_run_problems (run, NB, MND, KAI, KOT, HNT) "
                                "VALUES (?, ?, ' 3/4 + 5/6', ' 1・7/12', ' 1・7/12', ?)"));
        const QDateTime first(QDate(2020, 4, 6), QTime(16, 0));
        for (int i = 0; ok && i < runs; ++i) {
            // Each run starts 26 hours after the one before it: run 3 starts 78 hours after run 0.
            const QDateTime started = first.addSecs(qint64(i) * 26 * 3600);
            // correct cycles through 0 … 10 (run 12 has 12 % 11 = 1), so scores step by 10 from 0
            // to 100; qMin never lowers a value here because correct is at most 10.
            const int correct = i % 11;
            run.bindValue(0, started.toString(Qt::ISODate));
            // ended and seconds both use 200 + i % 300, so the stored length always matches ended
            // minus started: run 301 lasts 201 seconds.
            run.bindValue(1, started.addSecs(200 + i % 300).toString(Qt::ISODate));
            run.bindValue(2, qMin(correct, 10));
            run.bindValue(3, qMin(correct, 10) * 10);
            run.bindValue(4, 200 + i % 300);
            ok = run.exec();
            // The id of the run just inserted ties its ten problem rows to it.
            const qint64 id = run.lastInsertId().toLongLong();
            for (int n = 1; ok && n <= 10; ++n) {
                problem.bindValue(0, id);
                problem.bindValue(1, n);
                // The first `correct` problems get one mark and the rest the other: with correct
                // 4, problems 1 … 4 and 5 … 10 differ.
                problem.bindValue(2, n <= correct ? QStringLiteral(" ○") : QStringLiteral(" ×"));
                ok = problem.exec();
            }
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // toInt gives 0 for text that is not a number, so a bad argument asks for zero runs.
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int times = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 9;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kyozai.sqlite"));
    if (!dir.isValid() || !fill(path, runs)) {
        std::fprintf(stderr, "could not write the results file\n");
        return 1;
    }

    PracticeState state;
    SystemRandom random;
    QtSoundOutput sound;
    QtDialogs dialogs;
    SystemClock clock;
    SoundCues cues(state, sound, dialogs);
    QList<double> ms;
    // Each pass builds a fresh store on the filled file, so the time covers opening the store,
    // building the window and painting it.
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        TDataModule1 store(path);
        AppContext ctx{state, random, cues, dialogs, clock, &store, {}};
        HistoryWindow* window = HistoryWindow::open(ctx, nullptr);
        // repaint paints at once instead of queueing an update, so the elapsed time includes the
        // painted window.
        ScaledHost::windowOf(window)->repaint();
        ms << timer.nsecsElapsed() / 1e6;
        // The row check runs after the time is taken, so it adds nothing to the measurement.
        if (window->findChild<QAbstractItemView*>(QStringLiteral("HistoryRuns"))
                ->model()
                ->rowCount() != runs) {
            std::fprintf(stderr, "the window does not show every run\n");
            return 1;
        }
        // The window is deleted before `store` goes out of scope at the end of the pass, so it
        // never outlives the store it was given through ctx.
        delete window;
    }
    // Sorting puts the median in the middle, the fastest first and the slowest last; with 9 passes
    // the median is ms[4].
    std::sort(ms.begin(), ms.end());
    std::printf("history window, %d runs of 10 problems, opened %d times:\n"
                "  median %.1f ms, fastest %.1f ms, slowest %.1f ms (target: below 200 ms)\n",
                runs, times, ms.at(ms.size() / 2), ms.first(), ms.last());
    // Exit 0 when the median is under 200 ms and 2 when it is not; 1 is kept for setup and
    // row-count failures.
    return ms.at(ms.size() / 2) < 200 ? 0 : 2;
}
