// The whole program clicked at random, the way a restless child might: the
// menu, every topic screen and the drills, in any order, leaving and coming
// back, "おわる" answered with No, drill runs stopped or ended by the time
// limit. After every drill run the results table holds exactly the verdicts
// the entries deserved, numbered as the problems were, and the score lies in
// 0 … 100 and agrees with them; and the history holds one run for every run
// that ended (stopped, timed out, or left after a verdict). Now and then the
// menu's "きろく" window is opened and used too: its lists, export, deleting.
//
// CI runs a short walk. A long one by hand, with its figures printed at the end:
//   SORVELIN_MONKEY_ACTIONS=1000000 SORVELIN_MONKEY_SEED=7 tests/test_program_monkey
#include "app/Contents.h"
#include "app/HistoryWindow.h"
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

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <tuple>

namespace {

// The walk's length and seed: from the environment when set, else CI's.
qint64 actionsToTake() {
    bool ok = false;
    const qint64 n = qEnvironmentVariable("SORVELIN_MONKEY_ACTIONS").toLongLong(&ok);
    return ok && n > 0 ? n : 5000;
}

unsigned seedOfWalk() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("SORVELIN_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : 20261212;
}

const QString QuitQuestion = QStringLiteral("終わっても いいの？");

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

// What a walk did, printed at its end (also when a check failed on the way).
struct Figures {
    qint64 actions = 0;
    int started = 0;  // "スタート"
    int ended = 0;    // runs that ended: stopped, timed out or left
    int timeUps = 0;  // of them by the time limit
    int verdicts = 0; // "◆" that wrote a row
    int right = 0;    // of them "○"
    int dbChecks = 0; // reads of the results file compared with what was played
    int historyOpened = 0;
    int historyActions = 0;
    QElapsedTimer clock;

    // `state` follows the number of actions: "", " so far", " (stopped …)".
    void print(unsigned seed, const char* state) const {
        std::printf("program monkey: seed %u, %lld actions%s in %.1f s\n"
                    "  drill runs: %d started, %d ended (%d by the time limit)\n"
                    "  verdicts: %d (%d right)\n"
                    "  results file checks: %d\n"
                    "  history window: opened %d times, %d actions in it\n",
                    seed, actions, state, clock.elapsed() / 1000.0, started, ended, timeUps,
                    verdicts, right, dbChecks, historyOpened, historyActions);
        std::fflush(stdout);
    }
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
    // One action on the open "きろく" window: a choice, a run, a button or its close box.
    void useHistory(HistoryWindow* window, const QString& exportPath);

    std::unique_ptr<TestApp> app_;
    std::unique_ptr<TDataModule1> store_;
    QList<Verdict> verdicts_; // of the run in the table
    int runsChecked_ = 0;
    int rightMarks_ = 0;
    int runsKept_ = 0;      // the runs the history should hold
    bool timedOut_ = false; // the last run ended by its time limit
    Figures figures_;
    std::mt19937 pick_;
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }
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
    ++figures_.dbChecks;
}

void ProgramMonkeyTest::checkHistory(QWidget* drill, int form) {
    // Stopped or timed out, the screen waits for "スタート"; else the run was left.
    const bool stopped = drill->isVisible() &&
                         drill->findChild<TCuteButton*>(QStringLiteral("CuteButton3"))->isEnabled();
    int right = 0;
    for (const Verdict& v : verdicts_)
        right += v.mark == QStringLiteral("○");
    if (stopped || !verdicts_.isEmpty()) {
        ++runsKept_;
        ++figures_.ended;
    }
    QList<DrillRun> runs;
    QVERIFY(store_->readHistory(&runs));
    ++figures_.dbChecks;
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

void ProgramMonkeyTest::useHistory(HistoryWindow* window, const QString& exportPath) {
    ++figures_.historyActions;
    QList<QAbstractItemView*> views;
    for (auto* view : window->findChildren<QAbstractItemView*>())
        if (view->isVisible() && view->isEnabled() && view->model() &&
            view->model()->rowCount() > 0)
            views << view;
    QList<TCuteButton*> buttons;
    for (auto* button : window->findChildren<TCuteButton*>())
        if (button->isVisible() && button->isEnabled())
            buttons << button;
    const int roll = below(int(views.size() + buttons.size()) + 1);
    if (roll < views.size()) {
        // A choice in the list of drills, or a run opened to its problems.
        QAbstractItemView* view = views[roll];
        const QModelIndex index = view->model()->index(below(view->model()->rowCount()), 0);
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
        return;
    }
    if (roll == views.size() + buttons.size()) {
        ScaledHost::windowOf(window)->close(); // the close box
        QVERIFY(!window->isVisible());
        return;
    }
    // A button: a question is answered Yes now and then, the save dialog
    // given a file half the time; what a button did not ask is taken back.
    auto& dialogs = app_->dialogs;
    const int errors = dialogs.errors.size();
    QFile::remove(exportPath);
    if (below(4) == 0)
        dialogs.answers.push_back(true);
    if (below(2) == 0)
        dialogs.savePaths.push_back(exportPath);
    const bool offered = !dialogs.savePaths.empty();
    const qsizetype saves = dialogs.saveSuggestions.size();
    buttons[roll - views.size()]->click();
    dialogs.answers.clear();
    dialogs.savePaths.clear();
    QCOMPARE(dialogs.errors.size(), errors);
    if (offered && dialogs.saveSuggestions.size() > saves)
        QVERIFY2(QFileInfo(exportPath).size() > 0, "the export wrote nothing");
    // Deleting may have taken runs away: the history holds what it holds now.
    QList<DrillRun> runs;
    QVERIFY(store_->readHistory(&runs));
    ++figures_.dbChecks;
    QVERIFY(runs.size() <= runsKept_);
    runsKept_ = int(runs.size());
}

void ProgramMonkeyTest::randomClicksThroughTheWholeProgram() {
    const qint64 Actions = actionsToTake();
    const unsigned seed = seedOfWalk();
    pick_.seed(seed);
    figures_.clock.start();
    struct PrintAtEnd {
        ProgramMonkeyTest* test;
        unsigned seed;
        ~PrintAtEnd() {
            test->figures_.print(seed,
                                 QTest::currentTestFailed() ? " (stopped by a failed check)" : "");
        }
    } printAtEnd{this, seed};

    app_ = std::make_unique<TestApp>();
    TestApp& app = *app_;
    QTemporaryDir data;
    store_ = std::make_unique<TDataModule1>(data.filePath(QStringLiteral("kyozai.sqlite")));
    app.ctx.results = store_.get();
    ScreenSet screens = createScreens(app.ctx, app.state.ExeDir);
    std::unique_ptr<TForm1> owner(screens.form1);
    hostMainMenu(screens); // as the program runs: every screen scaled in its window
    screens.form1->show();

    // Answers learned from earlier verdicts, so that some entries are right:
    // a drill problem drawn again from the same seed is the same problem.
    using Key = std::tuple<int, int, int, bool>; // form, menu item, seed, first of run
    std::map<Key, int> learned;
    std::optional<Key> posedFrom;
    QSet<int> visited;
    int timeUps = 0;
    QWidget* runOn = nullptr; // the drill whose run went on before the last action
    int runForm = 0;

    auto* historyAction = screens.form1->findChild<QAction*>(QStringLiteral("History1"));
    QVERIFY(historyAction);
    const QString exportPath = data.filePath(QStringLiteral("きろく.csv"));
    QPointer<HistoryWindow> history; // made at its first opening

    for (qint64 action = 0; action <= Actions; ++action) {
        figures_.actions = action;
        if (action > 0 && action % 100000 == 0)
            figures_.print(seed, " so far"); // a long walk tells how it goes
        if (runOn && !runGoingOn(runOn)) {
            checkHistory(runOn, runForm);
            if (QTest::currentTestFailed())
                return;
        }
        runOn = nullptr;
        if (action == Actions)
            break;
        if (action % 64 == 0) {
            QCoreApplication::processEvents(); // timers, painting, deferred deletes
            app.clearCues();                   // a long walk would keep every cue
        }
        // The "きろく" window, while it is open, is the only window that takes clicks.
        if (history && history->isVisible()) {
            useHistory(history, exportPath);
            if (QTest::currentTestFailed())
                return;
            continue;
        }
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
            const int roll = below(40);
            if (roll == 0) {
                const qsizetype asked = app.dialogs.questions.size();
                Ui::click(screens.form1, QStringLiteral("CuteButton2")); // "おわる"
                QCOMPARE(app.dialogs.questions.size(), asked + 1);
                QCOMPARE(app.dialogs.questions.last(), QuitQuestion);
            } else if (roll <= 2 || (figures_.historyOpened == 0 && action >= Actions / 2)) {
                // "きろく", and in the second half of a walk that has not opened it yet.
                historyAction->trigger();
                ++figures_.historyOpened;
                history = ScaledHost::windowOf(screens.form1)
                              ->findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
                QVERIFY(history && history->isVisible());
            } else {
                // Any topic, and as often again one of the drills, whose runs
                // take longer; half the time one not seen yet, while there is
                // one, so that a short walk sees them all whatever its seed.
                std::vector<const ContentsEntry*> rows, unseen;
                for (const ContentsEntry& row : contents()) {
                    if (below(2) == 0 || row.drill)
                        rows.push_back(&row);
                    if (!visited.contains(row.form))
                        unseen.push_back(&row);
                }
                if (!unseen.empty() && below(2) == 0)
                    rows = unseen;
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
            const qsizetype asked = app.dialogs.questions.size();
            Ui::click(open, QStringLiteral("CuteButton1")); // "おわる", answered No
            QVERIFY(open->isVisible());
            QCOMPARE(app.dialogs.questions.size(), asked + 1);
            QCOMPARE(app.dialogs.questions.last(), QuitQuestion);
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
                ++figures_.timeUps;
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
                ++figures_.started;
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
            ++figures_.verdicts;
            figures_.right += mark == QStringLiteral("○");
            if (posedFrom)
                learned[*posedFrom] = app.state.CorrectValue;
        }
    }

    figures_.actions = Actions;
    // Every topic screen and the history window were visited, and runs were
    // checked with right and wrong answers and with the time running out.
    for (const ContentsEntry& row : contents())
        QVERIFY2(visited.contains(row.form), qPrintable(row.caption));
    QVERIFY(figures_.historyOpened > 0);
    QVERIFY(figures_.historyActions > 0);
    QVERIFY(runsChecked_ > 0);
    QVERIFY(rightMarks_ > 0);
    QVERIFY(figures_.ended >= runsChecked_);
    QVERIFY(timeUps > 0);
    QVERIFY(app.random.outOfRange.isEmpty());
    QCOMPARE(app.dialogs.errors, QStringList());
    QCOMPARE(app.quitRequests, 0); // "おわる" was never answered Yes
}

int main(int argc, char** argv) {
    // A long walk outlasts QtTest's watchdog, five minutes a test function.
    if (qEnvironmentVariableIsSet("SORVELIN_MONKEY_ACTIONS") &&
        !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(24 * 3600 * 1000));
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    ProgramMonkeyTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_program_monkey.moc"
