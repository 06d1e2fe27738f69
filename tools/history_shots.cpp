// Draws the "きろく" window into PNG files for review: thirty seeded runs over
// three weeks on two drills, one run opened to its problems, the empty state
// of a first start, and the menu bar that opens the window:
//   history-shots OUT-FOLDER
#include "app/HistoryWindow.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "drills/DrillRows.h"
#include "problems/AddSub.h"
#include "problems/FractionProducts.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <random>

namespace {

// Plays run `i` of 30 into the store: drill 7 "たし算" and drill 11
// "２つの計算" by turns, a little better and faster as the weeks go on.
void playRun(TDataModule1& store, RandomSource& problems, std::mt19937& draw, int i) {
    const bool sums = i % 2 == 0 || i % 7 == 3;
    const double progress = i / 29.0;
    std::uniform_real_distribution<double> unit(0, 1);
    const int count = 6 + int(draw() % 5);
    store.ClearResults();
    int correct = 0;
    int seconds = 0;
    for (int n = 1; n <= count; ++n) {
        MixedAnswer expected;
        QString text;
        if (sums) {
            const AddSubProblem p = MakeTwoTermProblem(AddSubOp::Sum, problems);
            expected = SolveAddSub(p).correct();
            text = AddSubProblemText(p);
        } else {
            const DrillProblem d = DrillRows::showProduct(MakeProductProblem(problems));
            expected = d.expected;
            text = d.text;
        }
        const bool right = unit(draw) < 0.45 + 0.45 * progress;
        MixedAnswer entered = expected;
        if (!right) {
            if (expected.den > 0)
                entered.num = expected.num + 1 + int(draw() % 2);
            else
                entered.whole = expected.whole + 1;
        }
        correct += right ? 1 : 0;
        seconds += int(45 - 25 * progress + draw() % 15);
        const QString blank = QStringLiteral(" ");
        store.AppendResult(n, blank + text, blank + FormatMixedNumber(expected),
                           blank + FormatMixedNumber(entered),
                           blank + (right ? QStringLiteral("○") : QStringLiteral("×")));
    }
    DrillRun run;
    run.drill = sums ? 7 : 11;
    run.menu = 1;
    run.timeLimit = i % 3 == 0 ? 0 : 300;
    run.started = QDateTime(QDate(2026, 11, 19).addDays(i * 21 / 30),
                            QTime(16 + int(draw() % 3), int(draw() % 60)));
    run.ending = RunEnding::Stopped;
    if (run.timeLimit > 0 && seconds > run.timeLimit) {
        run.ending = RunEnding::TimeUp;
        seconds = run.timeLimit;
    } else if (i == 17) {
        run.ending = RunEnding::Left;
    }
    run.ended = run.started.addSecs(seconds);
    run.problems = count;
    run.correct = correct;
    run.score = correct * 100 / count;
    run.seconds = seconds;
    store.KeepRun(run);
}

// Saves the window as a person sees it: scaled in its host.
bool save(QWidget* window, const QString& path) {
    QApplication::processEvents();
    const bool ok = ScaledHost::windowOf(window)->grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "could not write ") << path << "\n";
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "usage: history-shots OUT-FOLDER\n";
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    bool ok = true;
    {
        TestApp test;
        test.clock.current = QDateTime(QDate(2026, 12, 9), QTime(19, 30));
        TDataModule1 store(dir.filePath(QStringLiteral("kyozai.sqlite")));
        test.ctx.results = &store;
        std::mt19937 draw(20261209);
        for (int i = 0; i < 30; ++i)
            playRun(store, test.random, draw, i);

        ScreenSet screens = createScreens(test.ctx, test.state.ExeDir);
        hostMainMenu(screens); // as the program shows it
        screens.form1->show();
        ok = save(screens.form1, out.filePath(QStringLiteral("history-menu.png"))) && ok;
        screens.form1->showHistory();
        auto* window = ScaledHost::windowOf(screens.form1)
                           ->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
        ok = save(window, out.filePath(QStringLiteral("history-runs.png"))) && ok;
        // Of the newest runs, the one with the most "×".
        auto* runs = window->findChild<QTableView*>(QStringLiteral("HistoryRuns"));
        int worst = 0;
        auto missed = [runs](int row) {
            return runs->model()->index(row, 3).data().toInt() -
                   runs->model()->index(row, 4).data().toInt();
        };
        for (int row = 1; row < qMin(6, runs->model()->rowCount()); ++row)
            if (missed(row) > missed(worst))
                worst = row;
        runs->selectRow(worst);
        ok = save(window, out.filePath(QStringLiteral("history-run-opened.png"))) && ok;
        delete screens.form1;
    }
    {
        TestApp test;
        TDataModule1 store(dir.filePath(QStringLiteral("first-start.sqlite")));
        test.ctx.results = &store;
        HistoryWindow* window = HistoryWindow::open(test.ctx, nullptr);
        ok = save(window, out.filePath(QStringLiteral("history-empty.png"))) && ok;
        delete window;
    }
    return ok ? 0 : 1;
}
