// Tests of the "きろく" window and what it is drawn from: the chart's data,
// the CSV text, two drill runs found again after a restart, a run kept when
// the program ends during it, the export through the save dialog, deleting
// with a question, the empty state of a first start and a newer program's
// file shown read-only.
#include "app/History.h"
#include "app/HistoryWindow.h"
#include "app/Program.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString NothingYet =
    QStringLiteral("まだ きろくが ないよ。\nドリルを して「ストップ」を おすと、ここに のこるよ！");

// A run of drill 7, "たし算", that started `day` days after 2026-12-01 at `time`.
DrillRun runAt(int day, QTime time, int seconds, int score = 50, qint64 id = 0) {
    DrillRun run;
    run.id = id;
    run.drill = 7;
    run.menu = 1;
    run.started = QDateTime(QDate(2026, 12, 1).addDays(day), time);
    run.ended = run.started.addSecs(seconds);
    run.seconds = seconds;
    run.score = score;
    run.problems = 2;
    run.correct = score / 50;
    return run;
}

// The program's menu and screens over a results file, as after a start.
struct Shell {
    explicit Shell(const QString& path) : store(path) {
        app.ctx.results = &store;
        screens = createScreens(app.ctx, app.state.ExeDir);
        screens.form1->show();
    }
    ~Shell() { delete screens.form1; }

    QWidget* screen(int form) { return screens.topics.at(form); }
    HistoryWindow* openHistory() {
        auto* action = screens.form1->findChild<QAction*>(QStringLiteral("History1"));
        if (!action)
            return nullptr;
        action->trigger();
        return screens.form1->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
    }

    TestApp app;
    TDataModule1 store;
    ScreenSet screens;
};

// The wheels: whole part, denominator, numerator, then "◆".
void enter(QWidget* drill, int whole, int den, int num) {
    const int digits[5] = {whole, den / 10, den % 10, num / 10, num % 10};
    const int wheels[5] = {7, 6, 5, 4, 3};
    for (int i = 0; i < 5; ++i)
        Ui::choose(drill, QStringLiteral("ComboBox%1").arg(wheels[i]), digits[i]);
    Ui::choose(drill, QStringLiteral("ComboBox8"), 0);
}

QList<DrillRun> historyOf(const QString& path) {
    TDataModule1 store(path);
    QList<DrillRun> runs;
    store.readHistory(&runs);
    return runs;
}

QTableView* table(QWidget* window, const QString& name) {
    return window->findChild<QTableView*>(name);
}

QStringList rowTexts(QTableView* view, int row) {
    QStringList texts;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        texts << view->model()->index(row, c).data().toString();
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(DrillRun)
using Runs = QList<DrillRun>;

class HistoryWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    QString path() const { return dir_->filePath(QStringLiteral("kyozai.sqlite")); }

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }

    void chartData_data() {
        QTest::addColumn<Runs>("runs");
        QTest::addColumn<QDate>("firstDay");
        QTest::addColumn<int>("days");
        QTest::addColumn<QList<double>>("pointDays"); // oldest first
        QTest::addColumn<QList<int>>("pointSeconds");
        QTest::addColumn<QList<int>>("timeAxis"); // step, top
        QTest::addColumn<QList<int>>("labelDays");
        QTest::newRow("three weeks, newest first")
            << Runs{runAt(20, QTime(12, 0), 61), runAt(6, QTime(18, 0), 300),
                    runAt(0, QTime(15, 0), 125)}
            << QDate(2026, 12, 1) << 21 << QList<double>{0.625, 6.75, 20.5}
            << QList<int>{125, 300, 61} << QList<int>{120, 360}
            << QList<int>{0, 3, 6, 9, 12, 15, 18};
        QTest::newRow("one day") << Runs{runAt(2, QTime(18, 0), 30), runAt(2, QTime(6, 0), 45)}
                                 << QDate(2026, 12, 3) << 1 << QList<double>{0.25, 0.75}
                                 << QList<int>{45, 30} << QList<int>{60, 60} << QList<int>{0};
        QTest::newRow("fifteen minutes")
            << Runs{runAt(0, QTime(0, 0), 900), runAt(8, QTime(0, 0), 3000)} << QDate(2026, 12, 1)
            << 9 << QList<double>{0, 8} << QList<int>{900, 3000} << QList<int>{900, 3600}
            << QList<int>{0, 2, 4, 6, 8};
        QTest::newRow("half a year")
            << Runs{runAt(0, QTime(0, 0), 60), runAt(179, QTime(0, 0), 60)} << QDate(2026, 12, 1)
            << 180 << QList<double>{0, 179} << QList<int>{60, 60} << QList<int>{60, 60}
            << QList<int>{0, 28, 56, 84, 112, 140, 168};
        QTest::newRow("no run") << Runs{} << QDate() << 0 << QList<double>{} << QList<int>{}
                                << QList<int>{0, 0} << QList<int>{};
    }
    void chartData() {
        QFETCH(Runs, runs);
        QFETCH(QDate, firstDay);
        QFETCH(int, days);
        QFETCH(QList<double>, pointDays);
        QFETCH(QList<int>, pointSeconds);
        QFETCH(QList<int>, timeAxis);
        QFETCH(QList<int>, labelDays);
        const RunChart chart = MakeRunChart(runs);
        QCOMPARE(chart.firstDay, firstDay);
        QCOMPARE(chart.days, days);
        QList<double> placed;
        QList<int> seconds;
        for (const RunChart::Point& p : chart.points) {
            placed << p.day;
            seconds << p.seconds;
            QCOMPARE(p.score, 50);
        }
        QCOMPARE(placed, pointDays);
        QCOMPARE(seconds, pointSeconds);
        QCOMPARE(QList<int>({chart.timeStep, chart.timeTop}), timeAxis);
        QCOMPARE(chart.labelDays, labelDays);
    }

    void csvText() {
        DrillRun first = runAt(8, QTime(15, 7), 125, 50, 1);
        first.timeLimit = 300;
        DrillRun unknown = runAt(9, QTime(9, 30, 5), 7, 0, 2);
        unknown.drill = 30; // a drill of a newer program, with no verdict
        unknown.menu = 2;
        unknown.ending = RunEnding::TimeUp;
        unknown.problems = 1;
        unknown.correct = 0;
        const QHash<qint64, QList<ResultRow>> problems = {
            {1,
             {{1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○"},
              {2, " 1/2 + \"1,3\"", " 5/6", " 5/7", " ×"}}}};
        const QByteArray csv = HistoryCsv({unknown, first}, problems);
        QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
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
        auto program = std::make_unique<Shell>(path());
        ScriptedRandom& random = program->app.random;

        // "分数の計算・１", "たし算": 3/4 + 5/6 right, then 1/2 + 1/3 wrong.
        Ui::click(program->screens.form1, QStringLiteral("CuteButton8"));
        QWidget* sums = program->screen(7);
        Ui::choose(sums, QStringLiteral("ComboBox1"), 0);
        Ui::choose(sums, QStringLiteral("ComboBox2"), 1);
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
        pushSum(2, 1, 3, 1);
        Ui::click(sums, QStringLiteral("CuteButton4"));
        enter(sums, 0, 5, 2);
        program->app.clock.advance(95000);
        Ui::click(sums, QStringLiteral("CuteButton5"));
        Ui::click(sums, QStringLiteral("CuteButton2"));

        // A day later, "分数の計算・２", "３つの計算": one problem, a wrong answer.
        program->app.clock.advance(24 * 3600 * 1000);
        Ui::click(program->screens.form1, QStringLiteral("CuteButton12"));
        QWidget* products = program->screen(11);
        Ui::choose(products, QStringLiteral("ComboBox1"), 1);
        Ui::choose(products, QStringLiteral("ComboBox2"), 0);
        Ui::click(products, QStringLiteral("CuteButton3"));
        enter(products, 0, 0, 0);
        program->app.clock.advance(40000);
        Ui::click(products, QStringLiteral("CuteButton5"));
        const ResultRow missed = program->store.rows().value(0);
        Ui::click(products, QStringLiteral("CuteButton2"));

        program.reset();
        program = std::make_unique<Shell>(path());
        QVERIFY(program->store.ReopenResults());
        QCOMPARE(program->store.rows(), QList<ResultRow>({missed})); // the last run, as before

        HistoryWindow* window = program->openHistory();
        QVERIFY(window && window->isVisible());
        QCOMPARE(ScaledHost::windowOf(window)->windowModality(), Qt::ApplicationModal);
        // The newest run's choice comes first.
        QCOMPARE(QList<int>({window->shownDrill(), window->shownMenu()}), QList<int>({11, 2}));
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryChartTitle")),
                 QStringLiteral("分数の計算・２　３つの計算"));
        QTableView* runs = table(window, QStringLiteral("HistoryRuns"));
        QCOMPARE(runs->model()->rowCount(), 1);
        QCOMPARE(rowTexts(runs, 0), QStringList({"12月10日（木） 15:08", "なし", "ストップ", "1",
                                                 "0", "0点", "0分40秒"}));
        QCOMPARE(window->findChild<RunChartView*>()->chart().points.size(), 1);

        // The first drill's choice lists its run; opened, it shows its problems.
        auto* choices = window->findChild<QListWidget*>(QStringLiteral("HistoryChoices"));
        const QList<QListWidgetItem*> sumsItem =
            choices->findItems(QStringLiteral("　たし算（1回）"), Qt::MatchExactly);
        QCOMPARE(sumsItem.size(), 1);
        QCOMPARE(choices->findItems(QStringLiteral("　ひき算（0回）"), Qt::MatchExactly).size(), 1);
        choices->setCurrentItem(sumsItem.first());
        QCOMPARE(QList<int>({window->shownDrill(), window->shownMenu()}), QList<int>({7, 1}));
        QCOMPARE(rowTexts(runs, 0), QStringList({"12月9日（水） 15:07", "5分", "ストップ", "2", "1",
                                                 "50点", "1分35秒"}));
        QTableView* problems = table(window, QStringLiteral("HistoryProblems"));
        QCOMPARE(problems->model()->rowCount(), 0);
        runs->selectRow(0);
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryRunTitle")),
                 QStringLiteral("12月9日（水） 15:07 の 問題　（○ 1 / 2 問、50点）"));
        QCOMPARE(problems->model()->rowCount(), 2);
        // The right answer stands beside the "×" only.
        QCOMPARE(rowTexts(problems, 0), QStringList({"1", "3/4 + 5/6", "1・7/12", "○", ""}));
        QCOMPARE(rowTexts(problems, 1), QStringList({"2", "1/2 + 1/3", "2/5", "×", "5/6"}));
        QVERIFY(program->app.dialogs.errors.isEmpty());
        QTest::qWait(0);
        QVERIFY(!window->grab().isNull()); // the chart paints
    }

    // The program ends while a run goes on with a verdict: the run is kept as left.
    void aRunGoingOnAtTheEndIsKept() {
        qputenv("XDG_DATA_HOME", dir_->path().toLocal8Bit());
        {
            ::Program program(QStringLiteral(SORVELIN_BUILD_DIR "/"));
            program.start();
            Ui::click(program.screens().form1, QStringLiteral("CuteButton8"));
            QWidget* drill = program.screens().topics.at(7);
            Ui::choose(drill, QStringLiteral("ComboBox1"), 2);
            Ui::choose(drill, QStringLiteral("ComboBox2"), 0);
            Ui::click(drill, QStringLiteral("CuteButton3"));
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
            store.ClearResults();
            store.AppendResult(1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
            store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        }
        HistoryWindow* window = program->openHistory();
        FakeDialogs& dialogs = program->app.dialogs;
        const QString target = dir_->filePath(QStringLiteral("class 6-1"));

        Ui::click(window, QStringLiteral("HistoryExport")); // cancelled
        QVERIFY(dialogs.saveSuggestions.last().endsWith(
            QStringLiteral("/sorvelin-kiroku-2026-12-09.csv")));
        QVERIFY(dialogs.infos.isEmpty() && dialogs.errors.isEmpty());

        dialogs.savePaths.push_back(target);
        Ui::click(window, QStringLiteral("HistoryExport"));
        QFile file(target + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<DrillRun> runs;
        QHash<qint64, QList<ResultRow>> problems;
        program->store.readHistory(&runs);
        program->store.readAllRunProblems(&problems);
        QCOMPARE(file.readAll(), HistoryCsv(runs, problems));
        QCOMPARE(dialogs.infos,
                 QStringList({"きろくを 書き出したよ。\n\nファイル：「class 6-1.csv」"}));

        dialogs.savePaths.push_back(dir_->filePath(QStringLiteral("missing/kiroku.csv")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("missing/kiroku")));
        Ui::click(window, QStringLiteral("HistoryExport"));
        QCOMPARE(dialogs.errors.size(), 1);
        QVERIFY(dialogs.errors.first().contains(QStringLiteral("「kiroku.csv」")));
        QVERIFY(Ui::japaneseOnly(dialogs.errors.first()));
    }

    void deleteAsksFirstAndKeepsTheLastRun() {
        auto program = std::make_unique<Shell>(path());
        TDataModule1& store = program->store;
        store.ClearResults();
        store.AppendResult(1, " 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○");
        store.KeepRun(runAt(8, QTime(15, 0), 80, 100));
        HistoryWindow* window = program->openHistory();
        FakeDialogs& dialogs = program->app.dialogs;

        dialogs.answers = {false};
        Ui::click(window, QStringLiteral("HistoryDelete"));
        QCOMPARE(dialogs.questions, QStringList({"ドリルの きろくを ぜんぶ 消しても いいの？\n"
                                                 "消した きろくは もとに もどせないよ。"}));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 1);

        dialogs.answers = {true};
        Ui::click(window, QStringLiteral("HistoryDelete"));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 0);
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryMessage")), NothingYet);
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        TDataModule1 file(path());
        QVERIFY(file.ReopenResults());
        QCOMPARE(file.rows().size(), 1);
    }

    void firstStartShowsTheEmptyState() {
        Shell program(path());
        HistoryWindow* window = program.openHistory();
        QVERIFY(Ui::visible(window, QStringLiteral("HistoryMessage")));
        QVERIFY(!Ui::visible(window, QStringLiteral("HistoryChart")));
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryMessage")), NothingYet);
        QCOMPARE(Ui::text(window, QStringLiteral("HistoryChartTitle")),
                 QStringLiteral("分数の計算・１　たし算"));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 0);
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryExport")));
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        QVERIFY(!Ui::visible(window, QStringLiteral("HistoryNotice")));
        QVERIFY(program.app.dialogs.errors.isEmpty());
    }

    void newerFileIsShownReadOnly() {
        QVERIFY(QFile::copy(QStringLiteral(SORVELIN_TEST_FIXTURES "/kyozai-newer.sqlite"), path()));
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
        Shell program(path());
        HistoryWindow* window = program.openHistory();
        QVERIFY(Ui::visible(window, QStringLiteral("HistoryNotice")));
        QVERIFY(Ui::japaneseOnly(
            Ui::text(window, QStringLiteral("HistoryNotice")).remove(QStringLiteral("Sorvelin"))));
        QVERIFY(!Ui::enabled(window, QStringLiteral("HistoryDelete")));
        QVERIFY(Ui::enabled(window, QStringLiteral("HistoryExport")));
        QCOMPARE(table(window, QStringLiteral("HistoryRuns"))->model()->rowCount(), 1);
        QCOMPARE(window->shownDrill(), 11);
        QVERIFY(program.app.dialogs.errors.isEmpty());
    }
};

QTEST_MAIN(HistoryWindowTest)
#include "test_history_window.moc"
