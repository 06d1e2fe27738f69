// Tests of the "きろく" window and what it is drawn from: the chart's data
// and where its runs and days are drawn, the CSV text, two drill runs found
// again after a restart, a run kept when the program ends during it, the
// export through the save dialog and onto a full disk, deleting one run or
// all with a question, columns that show their whole texts, the window over
// a maximised menu, the empty state of a first start and a newer program's
// file shown read-only.
#include "app/History.h"
#include "app/HistoryChart.h"
#include "app/HistoryWindow.h"
#include "app/Program.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"
#include "support/FullDisk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Empty-state text expected both on a first start and after every run has been deleted; the two
// tests compare against this one constant so they agree.
const QString NothingYet =
    QStringLiteral("まだ きろくが ないよ。\nドリルを して「ストップ」を おすと、ここに のこるよ！");

// A run of drill 7, "たし算", that started `day` days after 2026-12-01 at `time`.
DrillRun runAt(int day, QTime time, int seconds, int score = 50, qint64 id = 0) {
    DrillRun run;
    run.id = id;
    run.drill = 7;
    run.menu = 1;
    // Day 0 is 2026-12-01, so day 8 is 2026-12-09 and day 9 is 2026-12-10, the dates the CSV and
    // table tests expect; negative days go back before December.
    run.started = QDateTime(QDate(2026, 12, 1).addDays(day), time);
    // ended and seconds come from the same number, so in runAt a run's end is its start plus its
    // duration.
    run.ended = run.started.addSecs(seconds);
    run.seconds = seconds;
    run.score = score;
    // Every run has two problems; correct comes from integer division, so score 100 gives 2, 75
    // and 50 give 1, and anything under 50 gives 0.
    run.problems = 2;
    run.correct = score / 50;
    return run;
}

// Four runs of one afternoon.
QList<DrillRun> afternoon() {
    // All four fall on day 8 within ninety minutes, so the chart gets one day and four points; the
    // scores 50, 75, 100, 100 give 1, 1, 2, 2 right.
    return {runAt(8, QTime(15, 2), 190, 50), runAt(8, QTime(15, 20), 150, 75),
            runAt(8, QTime(16, 5), 170, 100), runAt(8, QTime(16, 31), 120, 100)};
}

// Thirty runs over three weeks, two on some days, none on others.
QList<DrillRun> threeWeeks() {
    QList<DrillRun> runs;
    for (int i = 0; i < 30; ++i)
        runs << runAt(i * 21 / 30, QTime(16 + i % 3, 7 * i % 60), 100 + 17 * i % 200,
                      10 * (i % 11));
    return runs;
}

// The program's menu and screens over a results file, as after a start.
struct Shell {
    // ctx.results is pointed at this Shell's store before createScreens receives ctx, so the
    // screens are built over the store for the test's file.
    explicit Shell(const QString& path) : store(path) {
        app.ctx.results = &store;
        screens = createScreens(app.ctx, app.state.ExeDir);
        screens.form1->show();
    }
    // The destructor body runs before the members are destroyed, so form1 is deleted while store
    // and app still exist.
    ~Shell() { delete screens.form1; }

    // Indexes screens.topics directly; the tests below use 7 after clicking CuteButton8 and 11
    // after clicking CuteButton12.
    QWidget* screen(int form) { return screens.topics.at(form); }
    // Opens the window as a user would, by triggering the menu's History1 action, then looks for
    // it under form1's top-level window; null means either the action or the window was not found.
    HistoryWindow* openHistory() {
        auto* action = screens.form1->findChild<QAction*>(QStringLiteral("History1"));
        if (!action)
            return nullptr;
        action->trigger();
        return ScaledHost::windowOf(screens.form1)
            ->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
    }

    TestApp app;
    TDataModule1 store;
    ScreenSet screens;
};

// The wheels: whole part, denominator, numerator, then "◆".
void enter(QWidget* drill, int whole, int den, int num) {
    // The whole part is one digit, while the denominator and numerator are split into tens and
    // ones; enter(sums, 1, 12, 7) gives {1, 1, 2, 0, 7}, that is 1・7/12.
    const int digits[5] = {whole, den / 10, den % 10, num / 10, num % 10};
    // Wheels pair with digits by position, so ComboBox7 takes the whole part and ComboBox3 the
    // numerator's ones digit.
    const int wheels[5] = {7, 6, 5, 4, 3};
    for (int i = 0; i < 5; ++i)
        Ui::choose(drill, QStringLiteral("ComboBox%1").arg(wheels[i]), digits[i]);
    // ComboBox8 is set last, after every wheel holds its digit.
    Ui::choose(drill, QStringLiteral("ComboBox8"), 0);
}

// A separate TDataModule1 over the same path reads what the file itself holds, apart from any
// store a Shell still keeps open.
QList<DrillRun> historyOf(const QString& path) {
    TDataModule1 store(path);
    QList<DrillRun> runs;
    store.readHistory(&runs);
    return runs;
}

QTableView* table(QWidget* window, const QString& name) {
    return window->findChild<QTableView*>(name);
}

QAbstractItemModel* model(QTableView* view) {
    return view->model();
}

// Reads the display text of each column in one row, so a whole row can be compared as one
// QStringList.
QStringList rowTexts(QTableView* view, int row) {
    QStringList texts;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        texts << view->model()->index(row, c).data().toString();
    return texts;
}

} // namespace

// Declaring DrillRun as a metatype lets the data-driven tests use Runs, a QList<DrillRun>, as a
// QTest column.
Q_DECLARE_METATYPE(DrillRun)
using Runs = QList<DrillRun>;

class HistoryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    // Each test's results file lives in that test's own temporary folder.
    QString path() const { return dir_->filePath(QStringLiteral("kyozai.sqlite")); }

private Q_SLOTS:
    void init() {
        // init runs before each test function; replacing the QTemporaryDir removes the previous
        // folder, so no test sees a file another left.
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void chartData_data() {
        QTest::addColumn<Runs>("runs");
        // pointSeconds lists durations in the order the chart's points must come, oldest run
        // first, whatever order the input has.
        QTest::addColumn<QList<int>>("pointSeconds"); // oldest first
        QTest::addColumn<QList<RunChart::Day>>("days");
        // timeAxis holds timeStep then timeTop; in every row timeTop is the smallest multiple of
        // timeStep at or above the longest run.
        QTest::addColumn<QList<int>>("timeAxis"); // step, top
        const QDate first(2026, 12, 1);
        // Runs given newest first on days 20, 6 and 0 come out as points of 125, 300 and 61
        // seconds, one per day; the longest, 300 s, gives a 120 s step and a top of 360, three
        // steps.
        QTest::newRow("three weeks, newest first")
            << Runs{runAt(20, QTime(12, 0), 61), runAt(6, QTime(18, 0), 300),
                    runAt(0, QTime(15, 0), 125)}
            << QList<int>{125, 300, 61}
            << QList<RunChart::Day>{{first, 0, 1},
                                    {first.addDays(6), 1, 1},
                                    {first.addDays(20), 2, 1}}
            << QList<int>{120, 360};
        // Both runs are on day 2; the 06:00 run of 45 s comes before the 18:00 run of 30 s, so
        // points follow start time, and 45 s gives a step and a top of 60.
        QTest::newRow("one day") << Runs{runAt(2, QTime(18, 0), 30), runAt(2, QTime(6, 0), 45)}
                                 << QList<int>{45, 30}
                                 << QList<RunChart::Day>{{first.addDays(2), 0, 2}}
                                 << QList<int>{60, 60};
        // Two runs on day 0 and one on day 8 give days starting at points 0 and 2; the longest,
        // 3000 s, gives a 900 s step and a 3600 s top.
        QTest::newRow("fifteen minutes and more")
            << Runs{runAt(0, QTime(0, 0), 900), runAt(0, QTime(1, 0), 3000),
                    runAt(8, QTime(0, 0), 20)}
            << QList<int>{900, 3000, 20}
            << QList<RunChart::Day>{{first, 0, 2}, {first.addDays(8), 2, 1}}
            << QList<int>{900, 3600};
        // With no runs there are no points or days and both axis numbers are zero.
        QTest::newRow("no run") << Runs{} << QList<int>{} << QList<RunChart::Day>{}
                                << QList<int>{0, 0};
    }
    void chartData() {
        QFETCH(Runs, runs);
        QFETCH(QList<int>, pointSeconds);
        QFETCH(QList<RunChart::Day>, days);
        QFETCH(QList<int>, timeAxis);
        // Every row uses runAt's default score of 50, so each point must carry 50.
        const RunChart chart = MakeRunChart(runs);
        QList<int> seconds;
        for (const RunChart::Point& p : chart.points) {
            seconds << p.seconds;
            QCOMPARE(p.score, 50);
        }
        QCOMPARE(seconds, pointSeconds);
        QCOMPARE(chart.days, days);
        QCOMPARE(QList<int>({chart.timeStep, chart.timeTop}), timeAxis);
    }

    // Runs stand side by side at equal steps, however close in time: four
    // of one afternoon fill the width as thirty over three weeks do. No
    // mark touches the frame, 100点 and the longest time included.
    void chartSpacing_data() {
        QTest::addColumn<Runs>("runs");
        QTest::newRow("four runs of one afternoon") << afternoon();
        QTest::newRow("thirty runs over three weeks") << threeWeeks();
        QTest::newRow("one run") << Runs{runAt(3, QTime(16, 0), 300, 100)};
    }
    void chartSpacing() {
        QFETCH(Runs, runs);
        // Panel shared with chartDays; with four runs each step is 640 / 4 = 160, putting the
        // marks at 132, 292, 452 and 612, and a single run sits at 372.
        const QRectF panel(52, 30, 640, 110);
        const RunChart chart = MakeRunChart(runs);
        const int n = int(chart.points.size());
        const double step = panel.width() / n;
        for (int i = 0; i < n; ++i) {
            // QCOMPARE on doubles compares fuzzily, so small rounding in RunChartX still passes;
            // the next check needs ChartMarkRadius under half a step, about 10.7 with thirty runs.
            const double x = RunChartX(chart, i, panel);
            QCOMPARE(x, panel.left() + step / 2 + i * step);
            QVERIFY(x - ChartMarkRadius > panel.left() && x + ChartMarkRadius < panel.right());
        }
        // The first and last marks span (n - 1) / n of the width, 480 of 640 with four runs; with
        // one run both sides are zero.
        QVERIFY(RunChartX(chart, n - 1, panel) - RunChartX(chart, 0, panel) >=
                panel.width() * (n - 1) / n - 1e-9);
        // For the score scale, top 100, and the time scale, top timeTop, both the top value and
        // zero keep a mark radius inside the panel, and a larger value lies higher, at a smaller
        // y.
        for (double top : {100.0, double(chart.timeTop)}) {
            QVERIFY(ChartValueY(top, top, panel) - ChartMarkRadius > panel.top());
            QVERIFY(ChartValueY(0, top, panel) + ChartMarkRadius < panel.bottom());
            QVERIFY(ChartValueY(top, top, panel) < ChartValueY(top / 2, top, panel));
        }
    }

    // The days under the runs: a line between two days, a date under each
    // where it fits; dates never overlap, lines never run together.
    void chartDays_data() {
        QTest::addColumn<Runs>("runs");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("dates");
        // One day gets no line before it and one date under it.
        QTest::newRow("four runs of one afternoon") << afternoon() << 0 << 1;
        // The 21 days of threeWeeks give a line at each of the 20 boundaries, but only 11 of the
        // 21 dates fit at 36 px each.
        QTest::newRow("thirty runs over three weeks") << threeWeeks() << 20 << 11;
        Runs many;
        // i * 26 / 24 rises by at least one day per run, so the 10000 runs fall on 10000 different
        // days, up to day 10832; only 212 lines and 14 dates fit.
        for (int i = 0; i < 10000; ++i)
            many << runAt(i * 26 / 24, QTime(16, 0), 200);
        QTest::newRow("ten thousand runs") << many << 212 << 14;
    }
    void chartDays() {
        QFETCH(Runs, runs);
        QFETCH(int, lines);
        QFETCH(int, dates);
        const QRectF panel(52, 30, 640, 110);
        const double dateWidth = 36;
        const RunChart chart = MakeRunChart(runs);
        // One mark per chart day, in the same order, whether or not it draws anything.
        const QList<ChartDayMark> marks = ChartDayMarks(chart, panel, dateWidth);
        QCOMPARE(marks.size(), chart.days.size());
        // The first day has no run before it, so it gets no line, but its date is shown.
        QVERIFY(!marks.first().line && marks.first().label);
        // Starting lastLine at the panel's left edge requires the first line to be at least 3 px
        // inside it; starting datesEnd 100 px to the left lets the first date sit anywhere from
        // the edge on.
        double lastLine = panel.left();
        double datesEnd = panel.left() - 100;
        int lined = 0;
        int dated = 0;
        for (int i = 0; i < marks.size(); ++i) {
            const ChartDayMark& mark = marks.at(i);
            QCOMPARE(mark.date, chart.days.at(i).date);
            if (mark.line) {
                // Between the last run of the day before and the first of this one.
                const int first = chart.days.at(i).first;
                // first - 1 is the previous day's last point, since a day's points have
                // consecutive indexes.
                QVERIFY(mark.lineX > RunChartX(chart, first - 1, panel));
                QVERIFY(mark.lineX < RunChartX(chart, first, panel));
                // Lines at least 3 px apart are what keeps them from running together.
                QVERIFY(mark.lineX - lastLine >= 3);
                lastLine = mark.lineX;
                ++lined;
            }
            if (mark.label) {
                // Each shown date starts right of the previous shown date's end and lies wholly
                // within the panel.
                QVERIFY(mark.labelLeft > datesEnd);
                QVERIFY(mark.labelLeft >= panel.left() &&
                        mark.labelLeft + dateWidth <= panel.right());
                datesEnd = mark.labelLeft + dateWidth;
                ++dated;
            }
        }
        QCOMPARE(QList<int>({lined, dated}), QList<int>({lines, dates}));
    }

    void csvText() {
        // Run id 1, started 15:07 on day 8, 125 s long, score 50 so one of two right; its 300 s
        // limit is written as 5 minutes.
        DrillRun first = runAt(8, QTime(15, 7), 125, 50, 1);
        first.timeLimit = 300;
        // Drill 30 and menu 2 come out as ドリル 30 and メニュー 2, where drill 7, menu 1 comes out by
        // name.
        DrillRun unknown = runAt(9, QTime(9, 30, 5), 7, 0, 2);
        unknown.drill = 30; // a drill of a newer program, with no verdict
        unknown.menu = 2;
        unknown.ending = RunEnding::TimeUp;
        unknown.problems = 1;
        unknown.correct = 0;
        // Problems are keyed by run id, so run 1 has two rows and run 2 none; the texts keep
        // leading spaces that the CSV drops.
        const QHash<qint64, QList<ResultRow>> problems = {
            {1,
             {{1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○"},
              {2, " 1/2 + \"1,3\"", " 5/6", " 5/7", " ×"}}}};
        // Runs are passed newest first but the CSV lists the older run first.
        const QByteArray csv = HistoryCsv({unknown, first}, problems);
        // The text must begin with these three bytes; mid(3) cuts them off before the rest is
        // compared.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
        // Each problem row repeats its run's columns, and a run without problems still gets one
        // row with its last five fields empty; a field holding a comma or quotes is quoted with
        // inner quotes doubled, and lines end with CRLF.
        const QString expected = QStringLiteral(
            "ドリル,メニュー,はじめた時刻,おわった時刻,せいげん時間（分、0はなし）,おわり方,"
            "問題の数,○の数,点数,かかった時間（秒）,番号,問題,正しい答え,入力した答え,○×\r\n"
            "分数の計算・１,たし算,2026-12-09 15:07:00,2026-12-09 15:09:05,5,ストップ,2,1,50,125,"
            "1,3/4 + 5/6,1・7/12,1・7/12,○\r\n"
            "分数の計算・１,たし算,2026-12-09 15:07:00,2026-12-09 15:09:05,5,ストップ,2,1,50,125,"
            "2,\"1/2 + \"\"1,3\"\"\",5/6,5/7,×\r\n"
            "ドリル 30,メニュー 2,2026-12-10 09:30:05,2026-12-10 09:30:12,0,時間切れ,1,0,0,7,"
            ",,,,\r\n");
        QCOMPARE(QString::fromUtf8(csv.mid(3)), expected);
    }

    // Two runs on two drills, the program started again: the file holds
    // both with their problems, "dorills" the last, and the window shows both.
    void twoRunsThenARestartShowBoth() {
        // Held in a unique_ptr so it can be destroyed and rebuilt over the same file.
        auto program = std::make_unique<Shell>(path());
        ScriptedRandom& random = program->app.random;

        // "分数の計算・１", "たし算": 3/4 + 5/6 right, then 1/2 + 1/3 wrong.
        Ui::click(program->screens.form1, QStringLiteral("CuteButton8"));
        QWidget* sums = program->screen(7);
        Ui::choose(sums, QStringLiteral("ComboBox1"), 0);
        Ui::choose(sums, QStringLiteral("ComboBox2"), 1);
        // Each problem is scripted by pushing a 0, then the numerator and denominator of each
        // fraction through pushBetween; pushSum(4, 3, 6, 5) gives 3/4 + 5/6.
        auto pushSum = [&random](int den1, int num1, int den2, int num2) {
            random.push({0});
            random.pushBetween(1, num1);
            random.pushBetween(2, den1);
            random.pushBetween(1, num2);
            random.pushBetween(2, den2);
        };
        pushSum(4, 3, 6, 5);
        Ui::click(sums, QStringLiteral("CuteButton3"));
        enter(sums, 1, 12, 7);
        // 1/2 + 1/3 is answered 2/5 below, so this run ends with one of two right, 50点.
        pushSum(2, 1, 3, 1);
        Ui::click(sums, QStringLiteral("CuteButton4"));
        enter(sums, 0, 5, 2);
        // 95000 ms is shown later as 1分35秒.
        program->app.clock.advance(95000);
        Ui::click(sums, QStringLiteral("CuteButton5"));
        Ui::click(sums, QStringLiteral("CuteButton2"));

        // A day later, "分数の計算・２", "３つの計算": one problem, a wrong answer.
        program->app.clock.advance(24 * 3600 * 1000);
        Ui::click(program->screens.form1, QStringLiteral("CuteButton12"));
        QWidget* products = program->screen(11);
        // Index 1 on ComboBox1 gives menu 2 here, as index 0 gave menu 1 above and index 2 gives
        // menu 3 in the next test.
        Ui::choose(products, QStringLiteral("ComboBox1"), 1);
        Ui::choose(products, QStringLiteral("ComboBox2"), 0);
        Ui::click(products, QStringLiteral("CuteButton3"));
        // All digits zero make the one answer wrong.
        enter(products, 0, 0, 0);
        program->app.clock.advance(40000);
        Ui::click(products, QStringLiteral("CuteButton5"));
        // missed is the store's first results row, read before CuteButton2 is clicked.
        const ResultRow missed = program->store.rows().value(0);
        Ui::click(products, QStringLiteral("CuteButton2"));

        // The first Shell is destroyed before the second is built, so the second sees only what
        // the first left in the file.
        program.reset();
        program = std::make_unique<Shell>(path());
        QVERIFY(program->store.ReopenResults());
        // After the restart the results rows are those of the last run only, the one wrong answer.
        QCOMPARE(program->store.rows(), QList<ResultRow>({missed})); // the last run, as before

        HistoryWindow* window = program->openHistory();
        QVERIFY(window && window->isVisible());
        // The window's host is application modal, so the menu is blocked while it is open.
        QCOMPARE(ScaledHost::windowOf(window)->windowModality(), Qt::ApplicationModal);
        // The newest run's choice comes first.
        QCOMPARE(QList<int>({window->shownDrill(), window->shownMenu()}), QList<int>({11, 2}));
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryChartTitle")),
                 QStringLiteral("分数の計算・２　３つの計算"));
        QTableView* runs = table(window, QStringLiteral("HistoryRuns"));
        QCOMPARE(runs->model()->rowCount(), 1);
        // Columns are start, limit (なし without one), ending, problems, right, score and time;
        // 40000 ms shows as 0分40秒.
        QCOMPARE(rowTexts(runs, 0), QStringList({"12月10日（木） 15:08", "なし", "ストップ", "1",
                                                 "0", "0点", "0分40秒"}));
        QCOMPARE(window->findChild<RunChartView*>()->chart().points.size(), 1);

        // The first drill's choice lists its run; opened, it shows its problems.
        auto* choices = window->findChild<QListWidget*>(QStringLiteral("HistoryChoices"));
        const QList<QListWidgetItem*> sumsItem =
            choices->findItems(QStringLiteral("　たし算（1回）"), Qt::MatchExactly);
        QCOMPARE(sumsItem.size(), 1);
        QCOMPARE(choices->findItems(QStringLiteral("　ひき算（0回）"), Qt::MatchExactly).size(), 1);
        // Choosing an item switches the shown drill and menu, and the runs table follows.
        choices->setCurrentItem(sumsItem.first());
        QCOMPARE(QList<int>({window->shownDrill(), window->shownMenu()}), QList<int>({7, 1}));
        QCOMPARE(rowTexts(runs, 0), QStringList({"12月9日（水） 15:07", "5分", "ストップ", "2", "1",
                                                 "50点", "1分35秒"}));
        QTableView* problems = table(window, QStringLiteral("HistoryProblems"));
        // No problems are shown until a run is selected.
        QCOMPARE(problems->model()->rowCount(), 0);
        runs->selectRow(0);
        // The title carries the run's start, the right count over all problems and the score.
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryRunTitle")),
                 QStringLiteral("12月9日（水） 15:07 の 問題　（○ 1 / 2 問、50点）"));
        QCOMPARE(problems->model()->rowCount(), 2);
        // The right answer stands beside the "×" only.
        QCOMPARE(rowTexts(problems, 0), QStringList({"1", "3/4 + 5/6", "1・7/12", "○", ""}));
        // Columns are number, problem, entered answer, mark and right answer.
        QCOMPARE(rowTexts(problems, 1), QStringList({"2", "1/2 + 1/3", "2/5", "×", "5/6"}));
        QVERIFY(program->app.dialogs.errors.isEmpty());
        // qWait(0) lets pending events run before the grab, so the chart is drawn as it stands.
        QTest::qWait(0);
        QVERIFY(!window->grab().isNull()); // the chart paints
    }

    // The program ends while a run goes on with a verdict: the run is kept as left.
    void aRunGoingOnAtTheEndIsKept() {
        // Set before the Program is built; the file read afterwards is the one at
        // TDataModule1::defaultPath().
        qputenv("XDG_DATA_HOME", dir_->path().toLocal8Bit());
        {
            ::Program program(QStringLiteral(SORVELIN_BUILD_DIR "/"));
            program.start();
            Ui::click(program.screens().form1, QStringLiteral("CuteButton8"));
            QWidget* drill = program.screens().topics.at(7);
            Ui::choose(drill, QStringLiteral("ComboBox1"), 2);
            Ui::choose(drill, QStringLiteral("ComboBox2"), 0);
            Ui::click(drill, QStringLiteral("CuteButton3"));
            // One answer entered and no stop pressed: the run is still going when quit() is
            // called.
            enter(drill, 0, 0, 0);
            program.context().quit();
            QVERIFY(!drill->isVisible());
        }
        const QList<DrillRun> runs = historyOf(TDataModule1::defaultPath());
        QCOMPARE(runs.size(), 1);
        QCOMPARE(QList<int>({runs[0].drill, runs[0].menu, runs[0].problems}),
                 QList<int>({7, 3, 1}));
        QCOMPARE(runs[0].ending, RunEnding::Left);
    }

    void exportGoesThroughTheSaveDialog() {
        auto program = std::make_unique<Shell>(path());
        {
            TDataModule1& store = program->store;
            // Cleared, then one results row and one run, so the export holds exactly one run with
            // one problem.
            store.ClearResults();
            store.AppendResult(1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
            store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        }
        HistoryWindow* window = program->openHistory();
        FakeDialogs& dialogs = program->app.dialogs;
        const QString target = dir_->filePath(QStringLiteral("class 6-1"));

        // No path is queued in the fake dialogs, so the save dialog acts as cancelled: a name is
        // suggested but no message follows.
        Ui::click(window, QStringLiteral("HistoryExport")); // cancelled
        QVERIFY(dialogs.saveSuggestions.last().endsWith(
            QStringLiteral("/sorvelin-kiroku-2026-12-09.csv")));
        QVERIFY(dialogs.infos.isEmpty() && dialogs.errors.isEmpty());

        // target has no extension; the file appears with ".csv" added.
        dialogs.savePaths.push_back(target);
        Ui::click(window, QStringLiteral("HistoryExport"));
        QFile file(target + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<DrillRun> runs;
        QHash<qint64, QList<ResultRow>> problems;
        program->store.readHistory(&runs);
        program->store.readAllRunProblems(&problems);
        // The exported bytes equal HistoryCsv over all the store holds, so the window adds nothing
        // of its own to the CSV.
        QCOMPARE(file.readAll(), HistoryCsv(runs, problems));
        // The message names the file and its folder, the folder in native separators.
        QCOMPARE(
            dialogs.infos,
            QStringList({"きろくを 書き出したよ。\n\nファイル：「class 6-1.csv」\nフォルダ：「" +
                         QDir::toNativeSeparators(dir_->path()) + "」"}));

        // A folder that does not exist makes the write fail; a warning naming the path is expected
        // and the error names the file.
        dialogs.savePaths.push_back(dir_->filePath(QStringLiteral("missing/kiroku.csv")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing/kiroku")));
        Ui::click(window, QStringLiteral("HistoryExport"));
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.first().contains(QStringLiteral("「kiroku.csv」")));
        QVERIFY(Ui::japaneseOnly(dialogs.errors.first()));
    }

    // A disk that takes nothing more, or only part of the file: the export
    // says it failed and leaves no file, whole or empty, behind; an earlier
    // export in its place stays as it was.
    void exportOntoAFullDiskFails_data() {
        // FullDisk lets a file grow to room bytes; 0 takes nothing, 100 takes part of the CSV.
        QTest::addColumn<int>("room"); // bytes a file may grow to
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("full") << 0 << QByteArray();
        QTest::newRow("room for a part") << 100 << QByteArray();
        QTest::newRow("full, an earlier export there") << 0 << QByteArray("ドリル\r\n");
    }
    void exportOntoAFullDiskFails() {
        QFETCH(int, room);
        QFETCH(QByteArray, before);
        auto program = std::make_unique<Shell>(path());
        program->store.ClearResults();
        program->store.AppendResult(1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
        program->store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        HistoryWindow* window = program->openHistory();
        FakeDialogs& dialogs = program->app.dialogs;
        QDir folder(dir_->filePath(QStringLiteral("full")));
        // mkpath(".") creates the folder itself.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QString target = folder.filePath(QStringLiteral("kiroku.csv"));
        // Writes an earlier export at the target before the disk fills.
        if (!before.isEmpty()) {
            QFile earlier(target);
            QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write(before) == before.size());
        }
        dialogs.savePaths.push_back(target);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kiroku.csv")));
        {
            // The full disk lasts only for the click and ends with this block, before the folder
            // is checked.
            FullDisk full(room);
            Ui::click(window, QStringLiteral("HistoryExport"));
        }
        QCOMPARE(dialogs.infos, QStringList());
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(
            dialogs.errors.first().startsWith(QStringLiteral("ファイルに 書き出せなかったよ。")));
        // Hidden entries count too, so a leftover hidden file would fail the check; the folder
        // holds only the earlier export, if there was one.
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 before.isEmpty() ? QStringList() : QStringList({"kiroku.csv"}));
        QFile file(target);
        // An absent file reads as empty, which equals before when there was no earlier export.
        QCOMPARE(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray(), before);
    }

    void deleteAsksFirstAndKeepsTheLastRun() {
        auto program = std::make_unique<Shell>(path());
        TDataModule1& store = program->store;
        store.ClearResults();
        store.AppendResult(1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
        store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        HistoryWindow* window = program->openHistory();
        FakeDialogs& dialogs = program->app.dialogs;

        // The first answer is no: the question is asked and the run stays.
        dialogs.answers = {false};
        Ui::click(window, QStringLiteral("HistoryDelete"));
        QCOMPARE(dialogs.questions, QStringList({"ドリルの きろくを ぜんぶ 消しても いいの？\n"
                                                 "消した きろくは もとに もどせないよ。"}));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 1);

        // A yes clears the table, shows the empty state and disables delete.
        dialogs.answers = {true};
        Ui::click(window, QStringLiteral("HistoryDelete"));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 0);
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryMessage")), NothingYet);
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        // A fresh store over the file still finds one results row, the last run's, which deleting
        // the history leaves in place.
        TDataModule1 file(path());
        QVERIFY(file.ReopenResults());
        QCOMPARE(file.rows().size(), 1);
    }

    // One run goes, after a question naming it; the other runs stay.
    void deleteOneRunAsksFirst() {
        Shell program(path());
        program.store.ClearResults();
        program.store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        // Two runs of the same day, at 15:00 and 16:30.
        program.store.KeepRun(runAt(8, QTime(16, 30), 95, 50));
        HistoryWindow* window = program.openHistory();
        FakeDialogs& dialogs = program.app.dialogs;
        QTableView* runs = table(window, QStringLiteral("HistoryRuns"));
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDeleteRun"))); // none chosen
        // Row 1 is the 15:00 run, since the table lists the newest first, as the question and the
        // remaining row below show.
        runs->selectRow(1);

        dialogs.answers = {false};
        Ui::click(window, QStringLiteral("HistoryDeleteRun"));
        QCOMPARE(dialogs.questions,
                 QStringList({"12月9日（水） 15:00 の きろくを 消しても いいの？\n"
                              "消した きろくは もとに もどせないよ。"}));
        QCOMPARE(runs->model()->rowCount(), 2);

        dialogs.answers = {true};
        Ui::click(window, QStringLiteral("HistoryDeleteRun"));
        // Only the chosen run goes; the choice list then counts one run.
        QCOMPARE(runs->model()->rowCount(), 1);
        QCOMPARE(rowTexts(runs, 0).first(), QStringLiteral("12月9日（水） 16:30"));
        QCOMPARE(historyOf(path()).size(), 1);
        auto* choices = window->findChild<QListWidget*>(QStringLiteral("HistoryChoices"));
        QCOMPARE(choices->findItems(QStringLiteral("　たし算（1回）"), Qt::MatchExactly).size(), 1);
        // After the delete no run is selected, so deleting one run is off again while deleting all
        // stays on.
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDeleteRun")));
        QVERIFY(Ui::enabled(window, QStringLiteral("HistoryDelete")));
        QVERIFY(dialogs.errors.isEmpty());
    }

    // Texts as long as they come, in both tables: none is cut, none needs a
    // scroll to the side.
    void everyColumnShowsItsWholeText() {
        auto program = std::make_unique<Shell>(path());
        TDataModule1& store = program->store;
        store.ClearResults();
        // The longest problem and answer texts go into the results rows.
        store.AppendResult(1, " 1・2/3 x 3/4 ÷ 5/6 + 1・1/2", " 2・11/12", " 12・11/12", " ×");
        store.AppendResult(2, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
        // Day -400 at 23:59 with 3599 s makes the date and time texts as long as they come; the
        // 900 s limit and 99 problems widen the other columns.
        DrillRun left = runAt(-400, QTime(23, 59), 3599, 100); // a year before, to the end
        left.ending = RunEnding::Left;
        left.timeLimit = 900;
        left.problems = 99;
        left.correct = 99;
        store.KeepRun(left);
        DrillRun timeUp = runAt(8, QTime(15, 0), 600, 0);
        timeUp.ending = RunEnding::TimeUp;
        store.KeepRun(timeUp);
        HistoryWindow* window = program->openHistory();
        QTableView* runs = table(window, QStringLiteral("HistoryRuns"));
        // Newest first, row 1 is the year-old run, whose ending reads とちゅうで やめた, and selecting it
        // fills the problems table.
        runs->selectRow(1);
        // Lets the layout settle before the widths are read.
        QTest::qWait(0);
        for (QTableView* view : {runs, table(window, QStringLiteral("HistoryProblems"))}) {
            QAbstractItemModel* model = view->model();
            QVERIFY(model->rowCount() >= 2);
            // A cell's text needs its width plus the focus frame margin and one pixel on each
            // side; a header's text needs the header margin on each side.
            const int cellMargin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
            const int headerMargin = view->style()->pixelMetric(QStyle::PM_HeaderMargin);
            for (int c = 0; c < model->columnCount(); ++c) {
                const int width = view->columnWidth(c);
                const QString title = model->headerData(c, Qt::Horizontal).toString();
                QVERIFY2(view->horizontalHeader()->fontMetrics().horizontalAdvance(title) +
                                 2 * headerMargin <=
                             width,
                         qPrintable(title));
                for (int r = 0; r < model->rowCount(); ++r) {
                    const QString text = model->index(r, c).data().toString();
                    QVERIFY2(view->fontMetrics().horizontalAdvance(text) + 2 * cellMargin <= width,
                             qPrintable(title + QStringLiteral(": ") + text));
                }
            }
            // A scroll bar maximum of 0 means the columns together fit the view.
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        }
        QCOMPARE(model(runs)->index(1, 2).data().toString(), QStringLiteral("とちゅうで やめた"));
    }

    // Opened over a maximised menu, the window is as large as the menu;
    // over a menu of its own size again, it is its own size again.
    void followsTheMenuWhenMaximised() {
        Shell program(path());
        // hostMainMenu's result must be a ScaledHost for the window to follow its state.
        auto* menu = qobject_cast<ScaledHost*>(hostMainMenu(program.screens));
        QVERIFY(menu);
        menu->showMaximized();
        HistoryWindow* window = program.openHistory();
        ScaledHost* host = ScaledHost::of(window);
        QVERIFY(host && host->isVisible());
        // Maximised because the menu was.
        QVERIFY(host->isMaximized());
        window->close();
        // Closing the window hides its host.
        QVERIFY(!host->isVisible());
        menu->showNormal();
        // Reopening returns the same window object, now at its own size since the menu is no
        // longer maximised.
        QCOMPARE(program.openHistory(), window);
        QVERIFY(!host->isMaximized());
    }

    void firstStartShowsTheEmptyState() {
        Shell program(path());
        HistoryWindow* window = program.openHistory();
        // With no runs the message shows in place of the chart.
        QVERIFY(Ui::visible(window, QStringLiteral("HistoryMessage")));
        QVERIFY(!Ui::visible(window, QStringLiteral("HistoryChart")));
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryMessage")), NothingYet);
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryChartTitle")),
                 QStringLiteral("分数の計算・１　たし算"));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 0);
        // Export and delete are off with nothing to write or delete, and no notice shows.
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryExport")));
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        QVERIFY(!Ui::visible(window, QStringLiteral("HistoryNotice")));
        QVERIFY(program.app.dialogs.errors.isEmpty());
    }

    void newerFileIsShownReadOnly() {
        // The fixture is copied into the test's folder, so the test works on its own copy.
        QVERIFY(QFile::copy(QStringLiteral(SORVELIN_TEST_FIXTURES "/kyozai-newer.sqlite"), path()));
        // Owner read and write are set so only the file's content, not its permissions, can make
        // it read-only.
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        Shell program(path());
        HistoryWindow* window = program.openHistory();
        QVERIFY(Ui::visible(window, QStringLiteral("HistoryNotice")));
        // What is kept and what is not, as the store does (test_results_file).
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryNotice")),
                 QStringLiteral("この きろくは 新しい Sorvelin で 作られたので、見るだけです。"
                                "ここで した ドリルは きろくに くわわりませんが、"
                                "さいごの 1回の「けっか」は のこります。"));
        // Deleting is off while exporting stays on.
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        QVERIFY(Ui::enabled(window, QStringLiteral("HistoryExport")));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 1);
        table(window, QStringLiteral("HistoryRuns"))->selectRow(0);
        // Even with a run selected, deleting one run stays off.
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDeleteRun")));
        QCOMPARE(window->shownDrill(), 11);
        QVERIFY(program.app.dialogs.errors.isEmpty());
    }
};

// QTEST_MAIN builds the application and runs each private slot, with init before each; the moc
// include supplies the code Q_OBJECT needs in this cpp file.
QTEST_MAIN(HistoryWindowTest)
#include "test_history_window.moc"
