// Draws the "きろく" window into PNG files for review: four seeded runs of one
// afternoon, thirty over three weeks, a run left unfinished opened to its
// problems, the empty state of a first start, and the menu bar that opens
// the window:
//   history-shots OUT-FOLDER
#include "app/HistoryWindow.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "drills/ProductDrill.h"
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

// Plays one run into the store: drill 7 "たし算" or drill 11 "２つの計算",
// a little better and faster the further `progress` (0 … 1) has come.
void playRun(TDataModule1& store, RandomSource& problems, std::mt19937& draw, bool sums,
             const QDateTime& started, double progress, RunEnding ending) {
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
            const DrillProblem d =
                ProductDrill(ProductOp::Multiply).makeProblem(1, false, problems);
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
    run.timeLimit = draw() % 3 == 0 ? 0 : 300;
    run.started = started;
    run.ending = ending;
    if (run.timeLimit > 0 && seconds > run.timeLimit) {
        run.ending = RunEnding::TimeUp;
        seconds = run.timeLimit;
    }
    run.ended = run.started.addSecs(seconds);
    run.problems = count;
    run.correct = correct;
    run.score = correct * 100 / count;
    run.seconds = seconds;
    store.KeepRun(run);
}

// Thirty runs of "たし算" over three weeks, some left unfinished, then four
// runs of "２つの計算" on the afternoon of the last day.
void playHistory(TDataModule1& store, RandomSource& problems) {
    std::mt19937 draw(20261209);
    for (int i = 0; i < 30; ++i) {
        const QDateTime started(QDate(2026, 11, 19).addDays(i * 21 / 30),
                                QTime(16 + int(draw() % 3), int(draw() % 60)));
        const RunEnding ending = i % 9 == 4 ? RunEnding::Left : RunEnding::Stopped;
        playRun(store, problems, draw, true, started, i / 29.0, ending);
    }
    const QTime afternoon[] = {QTime(14, 5), QTime(14, 32), QTime(15, 10), QTime(15, 48)};
    for (int i = 0; i < 4; ++i)
        playRun(store, problems, draw, false, QDateTime(QDate(2026, 12, 9), afternoon[i]), i / 3.0,
                RunEnding::Stopped);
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
        playHistory(store, test.random);

        ScreenSet screens = createScreens(test.ctx, test.state.ExeDir);
        hostMainMenu(screens); // as the program shows it
        screens.form1->show();
        ok = save(screens.form1, out.filePath(QStringLiteral("history-menu.png"))) && ok;
        screens.form1->showHistory();
        auto* window = ScaledHost::windowOf(screens.form1)
                           ->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
        auto* choices = window->findChild<QListWidget*>(QStringLiteral("HistoryChoices"));
        auto choose = [choices](const QString& item) {
            choices->setCurrentItem(choices->findItems(item, Qt::MatchStartsWith).value(0));
        };
        // "２つの計算" of "分数の計算・２": four runs of one afternoon.
        choose(QStringLiteral("　２つの計算（4回）"));
        ok = save(window, out.filePath(QStringLiteral("history-afternoon.png"))) && ok;
        // "たし算": thirty runs over three weeks.
        choose(QStringLiteral("　たし算"));
        ok = save(window, out.filePath(QStringLiteral("history-three-weeks.png"))) && ok;

        // Of the runs left unfinished, the newest, opened.
        auto* runs = window->findChild<QTableView*>(QStringLiteral("HistoryRuns"));
        for (int row = 0; row < runs->model()->rowCount(); ++row)
            if (runs->model()->index(row, 2).data().toString() == RunEndingText(RunEnding::Left)) {
                runs->selectRow(row);
                runs->scrollTo(runs->model()->index(qMax(0, row - 1), 0),
                               QAbstractItemView::PositionAtTop);
                break;
            }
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
