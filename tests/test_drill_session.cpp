// Tests of a drill run without widgets (DrillSession): which step may follow
// which, what a stray menu click does, the verdicts and their rows, the
// result lines, the time limit on a clock set by hand, and the record the
// history keeps however the run ends.
#include "drills/DrillLogic.h"
#include "drills/DrillSession.h"
#include "support/Fakes.h"

#include <QTest>
#include <memory>

Q_DECLARE_METATYPE(RunEnding)

namespace {

// A topic whose problems are n/(n+1) + 0 for the n-th problem posed; it
// records what it was asked.
class CountingTopic final : public DrillTopic {
public:
    DrillSetup setup() const override {
        DrillSetup s;
        s.menuItems = {QStringLiteral("one"), QStringLiteral("two")};
        s.startInstruction = QStringLiteral("first");
        return s;
    }
    DrillProblem makeProblem(int menu, bool first, RandomSource& random) override {
        asked << QStringLiteral("%1%2").arg(menu).arg(first ? "*" : "");
        const int n = asked.size();
        DrillProblem d;
        d.expected = {0, n + 1, n};
        d.text = QStringLiteral("%1/%2 + 0").arg(n).arg(n + 1);
        d.operands[0] = d.expected;
        if (menu == 2)
            d.CorrectValue = 4242; // a drill's own encoding
        random.below(2);
        return d;
    }
    QStringList asked;
};

// The answer of the n-th problem, right or wrong.
MixedAnswer answerOf(int n, bool right) {
    return {0, n + 1, right ? n : n + 2};
}

} // namespace

class DrillSessionTest : public QObject {
    Q_OBJECT

private:
    TestApp app_;
    CountingTopic* topic_ = nullptr;
    std::unique_ptr<DrillSession> run_;

    // Menu item `menu` (1-based) and time item `timeItem`, then "スタート".
    void startRun(int menu = 1, int timeItem = 0) {
        run_->chooseMenu(menu - 1);
        QVERIFY(run_->chooseTime(timeItem));
        QVERIFY(run_->start());
    }

private Q_SLOTS:
    void init() {
        auto topic = std::make_unique<CountingTopic>();
        topic_ = topic.get();
        run_ = std::make_unique<DrillSession>(16, std::move(topic), app_.clock, app_.random);
    }

    // Every step in its turn, and every step out of turn refused.
    void stepsInTheirTurn() {
        DrillSession& r = *run_;
        QCOMPARE(r.phase(), DrillPhase::WaitingMenu);
        QVERIFY(!r.chooseTime(0));
        QVERIFY(!r.start());
        QVERIFY(!r.chooseMenu(1));
        QCOMPARE(r.phase(), DrillPhase::WaitingTime);
        QCOMPARE(r.menuChoice(), 2);
        QVERIFY(!r.start());
        QVERIFY(r.takesMenuChoice(1)); // the item already chosen, again
        QVERIFY(r.chooseTime(1));
        QCOMPARE(r.phase(), DrillPhase::Ready);
        QVERIFY(!r.chooseTime(0)); // the time box waits for a menu choice again
        QVERIFY(!r.next() && !r.stop() && !r.judge({}));

        QVERIFY(r.start());
        QCOMPARE(r.phase(), DrillPhase::Answering);
        QVERIFY(r.runGoingOn());
        QVERIFY(!r.start() && !r.next() && !r.stop());
        // A stray click on the item already chosen must not abandon the run.
        QVERIFY(!r.takesMenuChoice(1) && r.takesMenuChoice(0));
        QVERIFY(r.judge(answerOf(1, true)));
        QCOMPARE(r.phase(), DrillPhase::Judged);
        QVERIFY(!r.takesMenuChoice(1));
        QVERIFY(!r.judge(answerOf(1, true))); // one verdict per problem
        QVERIFY(r.next());
        QVERIFY(r.judge(answerOf(2, false)));
        QVERIFY(r.stop());
        QCOMPARE(r.phase(), DrillPhase::Stopped);
        QVERIFY(!r.runGoingOn());
        QVERIFY(r.takesMenuChoice(1)); // a new time for the same item
        QVERIFY(!r.judge(answerOf(2, true)) && !r.next() && !r.stop());
        QCOMPARE(r.problem().text, QStringLiteral("2/3 + 0")); // still on the screen
        QVERIFY(r.start());                                    // a new run straight away
        QCOMPARE(topic_->asked, QStringList({"2*", "2", "2*"}));
        QCOMPARE(r.problemCount(), 1);
        QCOMPARE(r.correctCount(), 0);

        QVERIFY(!r.show()); // no verdict yet: nothing to keep
        QCOMPARE(r.phase(), DrillPhase::WaitingMenu);
        QCOMPARE(r.problem().text, QString());
    }

    void heading() {
        startRun();
        QCOMPARE(run_->heading(), QStringLiteral("問題番号： 1\n\nfirst"));
        run_->judge({});
        run_->next();
        QCOMPARE(run_->heading(), QStringLiteral("問題番号： 2\n\n") + DrillText::NextInstruction);
    }

    void verdicts_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<bool>("right");
        QTest::addColumn<QStringList>("row"); // MND, KAI, KOT, HNT
        QTest::addColumn<int>("correctValue");
        QTest::newRow("right") << 1 << true << QStringList{" 1/2 + 0", " 1/2", " 1/2", " ○"} << 201;
        QTest::newRow("wrong") << 1 << false << QStringList{" 1/2 + 0", " 1/2", " 3/2", " ×"}
                               << 201;
        QTest::newRow("own encoding")
            << 2 << true << QStringList{" 1/2 + 0", " 1/2", " 1/2", " ○"} << 4242;
    }
    void verdicts() {
        QFETCH(int, menu);
        QFETCH(bool, right);
        QFETCH(QStringList, row);
        QFETCH(int, correctValue);
        startRun(menu);
        const std::optional<DrillVerdict> v = run_->judge(answerOf(1, right));
        QVERIFY(v);
        QCOMPARE(v->right, right);
        QCOMPARE(v->row.NB, 1);
        QCOMPARE(QStringList({v->row.MND, v->row.KAI, v->row.KOT, v->row.HNT}), row);
        QCOMPARE(v->enteredValue, answerOf(1, right).value());
        QCOMPARE(v->correctValue, correctValue);
        QCOMPARE(run_->correctCount(), right ? 1 : 0);
    }

    // However a run ends, its result lines and the record the history keeps.
    void endsOfARun_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("timeItem");
        QTest::addColumn<QStringList>("lines"); // none: no lines (left)
        QTest::addColumn<RunEnding>("ending");
        QTest::addColumn<QList<int>>("figures"); // menu, limit, problems, ○, score, seconds
        QTest::newRow("ストップ") << "stop" << 0
                                  << QStringList{"問　題： 3", "○の数： 2", "点　数： 66 点",
                                                 "時　間： 2 分 5 秒"}
                                  << RunEnding::Stopped << QList<int>{2, 0, 3, 2, 66, 125};
        QTest::newRow("time-up at the limit, not when told")
            << "time-up" << 1
            << QStringList{"問　題： 3", "○の数： 2", "点　数： 66 点", "時　間： 5 分 0 秒"}
            << RunEnding::TimeUp << QList<int>{2, 300, 3, 2, 66, 300};
        QTest::newRow("another menu item")
            << "menu" << 2 << QStringList{} << RunEnding::Left << QList<int>{2, 600, 3, 2, 66, 125};
        QTest::newRow("もくじへ") << "leave" << 3 << QStringList{} << RunEnding::Left
                                  << QList<int>{2, 900, 3, 2, 66, 125};
        QTest::newRow("shown again")
            << "show" << 0 << QStringList{} << RunEnding::Left << QList<int>{2, 0, 3, 2, 66, 125};
    }
    void endsOfARun() {
        QFETCH(QString, end);
        QFETCH(int, timeItem);
        QFETCH(QStringList, lines);
        QFETCH(RunEnding, ending);
        QFETCH(QList<int>, figures);
        const QDateTime started = app_.clock.current;
        // Three problems, two right; the third is judged only before "ストップ":
        // unanswered, it counts all the same.
        startRun(2, timeItem);
        run_->judge(answerOf(1, true));
        run_->next();
        run_->judge(answerOf(2, true));
        run_->next();
        if (end == QStringLiteral("stop"))
            run_->judge(answerOf(3, false));
        app_.clock.advance(125000);

        std::optional<DrillRun> run;
        if (end == QStringLiteral("stop") || end == QStringLiteral("time-up")) {
            if (end == QStringLiteral("time-up")) {
                QCOMPARE(run_->timeLeftMs(), std::optional<qint64>(175000));
                app_.clock.advance(175000 + 60000); // told a minute late
                QVERIFY(*run_->timeLeftMs() <= 0);
            }
            const std::optional<DrillEnd> e =
                end == QStringLiteral("stop") ? run_->stop() : run_->timeUp();
            QVERIFY(e);
            QCOMPARE(e->lines, lines);
            run = e->run;
            QVERIFY(!run_->timeLeftMs());
        } else if (end == QStringLiteral("menu")) {
            run = run_->chooseMenu(0);
        } else if (end == QStringLiteral("leave")) {
            run = run_->leave();
        } else {
            run = run_->show();
        }
        QVERIFY(run);
        QCOMPARE(run->drill, 16);
        QCOMPARE(run->ending, ending);
        QCOMPARE(QList<int>({run->menu, run->timeLimit, run->problems, run->correct, run->score,
                             run->seconds}),
                 figures);
        QCOMPARE(run->started, started);
        QCOMPARE(run->ended, started.addSecs(figures[5]));
        // Ended once: nothing more to keep.
        QVERIFY(!run_->leave() && !run_->show() && !run_->timeUp());
    }

    void timeLimit_data() {
        QTest::addColumn<int>("timeItem");
        QTest::addColumn<int>("seconds"); // 0: none
        QTest::newRow("なし") << 0 << 0;
        QTest::newRow("５ふん") << 1 << 300;
        QTest::newRow("１０ぷん") << 2 << 600;
        QTest::newRow("１５ふん") << 3 << 900;
        QTest::newRow("nothing chosen") << -1 << 0;
    }
    void timeLimit() {
        QFETCH(int, timeItem);
        QFETCH(int, seconds);
        QVERIFY(!run_->timeLeftMs());
        startRun(1, timeItem);
        if (seconds == 0) {
            QVERIFY(!run_->timeLeftMs());
            QVERIFY(!run_->timeUp());
            return;
        }
        QCOMPARE(run_->timeLeftMs(), std::optional<qint64>(seconds * 1000LL));
        run_->judge({});
        run_->next(); // the limit keeps running across "次へ"
        app_.clock.advance(seconds * 1000LL - 1);
        QCOMPARE(run_->timeLeftMs(), std::optional<qint64>(1));
        // The time of day set back changes nothing: the limit is on the monotonic clock.
        app_.clock.current = app_.clock.current.addSecs(-3600);
        app_.clock.monotonic += 1;
        QCOMPARE(run_->timeLeftMs(), std::optional<qint64>(0));
    }
};

QTEST_GUILESS_MAIN(DrillSessionTest)
#include "test_drill_session.moc"
