// The whole program clicked at random, the way a restless child might: the
// menu, every topic screen and the drills, in any order, leaving and coming
// back, "おわる" answered with No, drill runs stopped or ended by the time
// limit. After every drill run the results table holds exactly the verdicts
// the entries deserved, numbered as the problems were, and the score lies in
// 0 … 100 and agrees with them; and the history holds one run for every run
// that ended (stopped, timed out, or left after a verdict).
#include "app/Contents.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/CuteButton.h"
#include "core/MixedAnswer.h"
#include "core/PracticeState.h"
#include "core/ScaledHost.h"
#include "core/SimpleCombo.h"
#include "drills/DrillScreen.h"
#include "drills/untDTM.h"
#include "lessons/LessonScreen.h"
#include "support/Fakes.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <tuple>

namespace {

constexpr int Actions = 5000;

// The controls a child can use right now, "おわる" and "もくじへ" apart.
struct Usable {
    QList<SimpleCombo*> lists;
    QList<TCuteButton*> buttons;
};

Usable usable(QWidget* screen) {
    Usable u;
    for (auto* list : screen->findChildren<SimpleCombo*>())
        if (list->isVisible() && list->isEnabled() && list->count() > 0)
            u.lists << list;
    for (auto* button : screen->findChildren<TCuteButton*>()) {
        const QString name = button->objectName();
        if (button->isVisible() && button->isEnabled() && name != QStringLiteral("CuteButton1") &&
            name != QStringLiteral("CuteButton2"))
            u.buttons << button;
    }
    return u;
}

SimpleCombo* list(QWidget* screen, int n) {
    return screen->findChild<SimpleCombo*>(QStringLiteral("ComboBox%1").arg(n));
}

// A drill's wheels: ComboBox7 the whole part, 6 and 5 the denominator's
// tens and ones, 4 and 3 the numerator's. A wheel left alone counts as 0.
constexpr int DrillWheels[5] = {7, 6, 5, 4, 3};

MixedAnswer entryOnWheels(QWidget* drill) {
    int d[5];
    for (int i = 0; i < 5; ++i)
        d[i] = qMax(0, list(drill, DrillWheels[i])->itemIndex());
    return {d[0], d[1] * 10 + d[2], d[3] * 10 + d[4]};
}

MixedAnswer decoded(int value) {
    return {value / 10000, value / 100 % 100, value % 100};
}

// The number written after `head` in a label ("問題番号： 3" → 3), −1 when none.
int numberAfter(const QLabel* label, const QString& head) {
    const QRegularExpressionMatch m =
        QRegularExpression(QRegularExpression::escape(head) + QStringLiteral("\\s*(-?\\d+)"))
            .match(label->text());
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QLabel* label(QWidget* screen, int n) {
    return screen->findChild<QLabel*>(QStringLiteral("Label%1").arg(n));
}

// A drill run goes on while the screen is open, "◆" takes answers and
// "スタート" waits.
bool runGoingOn(QWidget* drill) {
    return drill->isVisible() && list(drill, 8)->isEnabled() &&
           !drill->findChild<TCuteButton*>(QStringLiteral("CuteButton3"))->isEnabled();
}

struct Verdict {
    int nb;
    QString mark;
};

} // namespace

class ProgramMonkeyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void randomClicksThroughTheWholeProgram();

private:
    // Compares the results table and the result lines with the verdicts of the run.
    void checkRun(QWidget* drill);
    // After the run on `drill` ended: the history holds it, once, as it ended.
    void checkHistory(QWidget* drill, int form);

    std::unique_ptr<TestApp> app_;
    std::unique_ptr<TDataModule1> store_;
    QList<Verdict> verdicts_; // of the run in the table
    int runsChecked_ = 0;
    int rightMarks_ = 0;
    int runsKept_ = 0;      // the runs the history should hold
    bool timedOut_ = false; // the last run ended by its time limit
};

void ProgramMonkeyTest::checkRun(QWidget* drill) {
    const QList<ResultRow>& rows = store_->rows();
    QCOMPARE(rows.size(), verdicts_.size());
    int right = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i].NB, verdicts_[i].nb);
        QCOMPARE(rows[i].HNT, QStringLiteral(" ") + verdicts_[i].mark);
        right += verdicts_[i].mark == QStringLiteral("○");
    }
    const int problems = numberAfter(label(drill, 5), QStringLiteral("問　題："));
    const int marks = numberAfter(label(drill, 6), QStringLiteral("○の数："));
    const int score = numberAfter(label(drill, 7), QStringLiteral("点　数："));
    // Every row is a problem of the run, at most one row each; a problem
    // left unanswered counts without a row.
    QVERIFY(problems >= rows.size() && problems >= 1);
    if (!rows.isEmpty())
        QVERIFY(problems >= rows.last().NB);
    QCOMPARE(marks, right);
    QVERIFY2(score >= 0 && score <= 100, qPrintable(label(drill, 7)->text()));
    QCOMPARE(score, right * 100 / problems);
    ++runsChecked_;
    rightMarks_ += right;
}

void ProgramMonkeyTest::checkHistory(QWidget* drill, int form) {
    // Stopped or timed out, the screen waits for "スタート"; else the run was left.
    const bool stopped = drill->isVisible() &&
                         drill->findChild<TCuteButton*>(QStringLiteral("CuteButton3"))->isEnabled();
    int right = 0;
    for (const Verdict& v : verdicts_)
        right += v.mark == QStringLiteral("○");
    if (stopped || !verdicts_.isEmpty())
        ++runsKept_;
    QList<DrillRun> runs;
    QVERIFY(store_->readHistory(&runs));
    QCOMPARE(runs.size(), runsKept_);
    if (!stopped && verdicts_.isEmpty())
        return; // left before a verdict: nothing kept
    const DrillRun& run = runs.first();
    QCOMPARE(run.drill, form);
    QCOMPARE(run.ending,
             !stopped ? RunEnding::Left : (timedOut_ ? RunEnding::TimeUp : RunEnding::Stopped));
    QCOMPARE(run.correct, right);
    QVERIFY(run.problems >= verdicts_.size() && run.problems >= 1);
    QCOMPARE(run.score, right * 100 / run.problems);
    timedOut_ = false;
}

void ProgramMonkeyTest::randomClicksThroughTheWholeProgram() {
    app_ = std::make_unique<TestApp>();
    TestApp& app = *app_;
    QTemporaryDir data;
    store_ = std::make_unique<TDataModule1>(data.filePath(QStringLiteral("kyozai.sqlite")));
    app.ctx.results = store_.get();
    ScreenSet screens = createScreens(app.ctx, app.state.ExeDir);
    std::unique_ptr<TForm1> owner(screens.form1);
    hostMainMenu(screens); // as the program runs: every screen scaled in its window
    screens.form1->show();

    std::mt19937 pick(20261212);
    auto below = [&pick](int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick); };
    // Answers learned from earlier verdicts, so that some entries are right:
    // a drill problem drawn again from the same seed is the same problem.
    using Key = std::tuple<int, int, int, bool>; // form, menu item, seed, first of run
    std::map<Key, int> learned;
    std::optional<Key> posedFrom;
    QSet<int> visited;
    int timeUps = 0;
    QWidget* runOn = nullptr; // the drill whose run went on before the last action
    int runForm = 0;

    for (int action = 0; action <= Actions; ++action) {
        if (runOn && !runGoingOn(runOn)) {
            checkHistory(runOn, runForm);
            if (QTest::currentTestFailed())
                return;
        }
        runOn = nullptr;
        if (action == Actions)
            break;
        if (action % 64 == 0)
            QCoreApplication::processEvents(); // timers, painting, deferred deletes
        QWidget* open = nullptr;
        int form = 0;
        for (const auto& [number, screen] : screens.topics) {
            if (screen->isVisible()) {
                QVERIFY2(!open, "two topic screens at once");
                open = screen;
                form = number;
            }
        }
        QVERIFY(screens.form1->isVisible());
        if (!open) {
            if (below(40) == 0) {
                Ui::click(screens.form1, QStringLiteral("CuteButton2")); // "おわる"
            } else {
                // Any topic, and as often again one of the drills, whose runs take longer.
                std::vector<const ContentsEntry*> rows;
                for (const ContentsEntry& row : contents())
                    if (below(2) == 0 || row.drill)
                        rows.push_back(&row);
                const ContentsEntry& row =
                    rows.empty() ? contents().front() : *rows[below(int(rows.size()))];
                Ui::click(screens.form1, QStringLiteral("CuteButton%1").arg(row.button));
                QVERIFY(screens.topics.at(row.form)->isVisible());
                QVERIFY(ScaledHost::windowOf(screens.topics.at(row.form))->isVisible());
            }
            continue;
        }
        visited.insert(form);
        auto* drill = qobject_cast<DrillScreen*>(open);
        if (drill && runGoingOn(open)) {
            runOn = open;
            runForm = form;
        }
        const Usable u = usable(open);
        const bool idle = u.lists.isEmpty() && u.buttons.isEmpty(); // a screen to come
        const int kind = idle ? 0 : below(100);
        if (kind < 2) {
            // Back to the table of contents, by the button or the close box.
            if (kind == 0)
                Ui::click(open, QStringLiteral("CuteButton2"));
            else
                ScaledHost::windowOf(open)->close();
            QVERIFY(!open->isVisible());
            QVERIFY(!ScaledHost::windowOf(open)->isVisible());
            continue;
        }
        if (kind == 2) {
            Ui::click(open, QStringLiteral("CuteButton1")); // "おわる", answered No
            QVERIFY(open->isVisible());
            continue;
        }
        if (drill && kind < 6) {
            // The time limit runs out.
            auto* timer3 = open->findChild<QTimer*>(QStringLiteral("Timer3"));
            const int infos = app.dialogs.infos.size();
            for (int tick = 0; tick < 1000 && timer3->isActive(); ++tick) {
                app.clock.advance(1000); // each tick a second later
                QMetaObject::invokeMethod(timer3, "timeout");
            }
            if (app.dialogs.infos.size() > infos) {
                QCOMPARE(app.dialogs.infos.last(),
                         QStringLiteral("時間だから、ドリルを終わるよ！"));
                ++timeUps;
                timedOut_ = true;
                checkRun(open);
                if (QTest::currentTestFailed())
                    return;
            }
            continue;
        }

        // A drill's buttons and "◆" come up more often than single wheels,
        // so that runs reach their verdicts and their end.
        const bool submitUsable = drill && u.lists.contains(list(open, 8));
        const int weightButtons = drill ? 3 : 1;
        const int roll = below(int(u.lists.size()) + weightButtons * int(u.buttons.size()) +
                               (submitUsable ? 4 : 0));
        if (roll >= u.lists.size() && roll < u.lists.size() + weightButtons * u.buttons.size()) {
            TCuteButton* button = u.buttons[(roll - u.lists.size()) / weightButtons];
            const QString name = button->objectName();
            const bool poses = drill && (name == QStringLiteral("CuteButton3") ||
                                         name == QStringLiteral("CuteButton4"));
            if (poses) {
                // Now and then a problem from one of a few seeds, to meet it again.
                posedFrom.reset();
                if (below(2) == 0) {
                    const int seed = below(3);
                    app.random.fallback.seed(7000 + seed);
                    posedFrom = Key{form, app.state.MenuChoice, seed,
                                    name == QStringLiteral("CuteButton3")};
                }
            }
            button->click();
            if (drill && name == QStringLiteral("CuteButton3")) {
                verdicts_.clear(); // "スタート" empties the table
                QVERIFY(store_->rows().isEmpty());
            }
            if (drill && name == QStringLiteral("CuteButton5")) { // "ストップ"
                checkRun(open);
                if (QTest::currentTestFailed())
                    return;
            }
            continue;
        }

        SimpleCombo* chosen = roll < u.lists.size() ? u.lists[roll] : list(open, 8);
        const bool submit = drill && chosen == list(open, 8);
        if (!submit) {
            chosen->choose(below(chosen->count()));
            continue;
        }
        // "◆": half the time with the answer learned for this problem, if any.
        if (posedFrom && learned.count(*posedFrom) && below(2) == 0) {
            const MixedAnswer a = decoded(learned[*posedFrom]);
            const int digits[5] = {a.whole, a.den / 10, a.den % 10, a.num / 10, a.num % 10};
            for (int i = 0; i < 5; ++i)
                list(open, DrillWheels[i])->choose(digits[i]);
        }
        const MixedAnswer entered = entryOnWheels(open);
        const qsizetype rowsBefore = store_->rows().size();
        chosen->choose(0);
        const qsizetype added = store_->rows().size() - rowsBefore;
        QVERIFY(added == 0 || added == 1);
        if (added == 1) {
            const MixedAnswer expected = decoded(app.state.CorrectValue);
            const QString mark =
                IsRightAnswer(expected, entered) ? QStringLiteral("○") : QStringLiteral("×");
            verdicts_.append({numberAfter(label(open, 4), QStringLiteral("問題番号：")), mark});
            QCOMPARE(store_->rows().last().HNT, QStringLiteral(" ") + mark);
            if (posedFrom)
                learned[*posedFrom] = app.state.CorrectValue;
        }
    }

    // Every topic screen was visited, and runs were checked with right and
    // wrong answers and with the time running out.
    for (const ContentsEntry& row : contents())
        QVERIFY2(visited.contains(row.form), qPrintable(row.caption));
    QVERIFY(runsChecked_ > 0);
    QVERIFY(rightMarks_ > 0);
    QVERIFY(runsKept_ >= runsChecked_);
    QVERIFY(timeUps > 0);
    QVERIFY(app.random.outOfRange.isEmpty());
    QCOMPARE(app.dialogs.errors, QStringList());
    QCOMPARE(app.quitRequests, 0); // "おわる" was never answered Yes
    for (const QString& question : app.dialogs.questions)
        QCOMPARE(question, QStringLiteral("終わっても いいの？"));
}

QTEST_MAIN(ProgramMonkeyTest)
#include "test_program_monkey.moc"
