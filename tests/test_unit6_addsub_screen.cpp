// The screen for adding and subtracting fractions played the way a child
// does, by control name, with forced problems: the worked steps in study
// mode, the entries stage by stage in test mode, a menu choice the screen
// does not have, and any order of clicks leaving a tidy work area.
#include "app/Screens.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/Unit6.h"
#include "test_unit6_work.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <memory>

using AddSubPlay::Operands;
using Numbers = QList<int>;

namespace {

const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");

QString name(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// TForm6 shown, with a problem of `kind` posed in study or test mode.
struct Lesson {
    // Kinds 5 and 6 both pick menu index 4, and kind 1 picks index 0. Kinds 5 and up have three
    // operands, matching the nine-number rows below. The draws are queued after the mode click and
    // just before "次へ", so that click poses exactly the forced problem. The cue log is then
    // cleared, so a test counts only the cues of its own clicks.
    Lesson(int kind, const Operands& operands, bool test) : operandCount(kind >= 5 ? 3 : 2) {
        screen.show();
        Ui::choose(w(), "ComboBox1", std::min(kind, 5) - 1);
        if (test)
            Ui::click(w(), "CuteButton3");
        AddSubPlay::force(app.random, kind, operands);
        Ui::click(w(), "CuteButton4");
        app.clearCues();
    }
    // The screen as the plain widget that the Ui helpers search by control name.
    QWidget* w() { return &screen; }
    // Label3 holds the prompt line that each step or entry updates.
    QString prompt() { return Ui::text(w(), "Label3"); }
    // Reads each LabelN as text and each ShapeN as a visible or hidden bar, giving one line such
    // as "1/2 + 1/3 = 3/6 + 2/6 | = 5/6".
    QString work() {
        return AddSubPlay::render([this](int n) { return Ui::text(w(), name("Label", n)); },
                                  [this](int n) { return Ui::visible(w(), name("Shape", n)); });
    }
    // Turns the wheels a child needs for whole × 10000 + denominator × 100 +
    // numerator (untouched wheels count 0), then "◆". Returns the wheels turned.
    int enter(int value) {
        // For example, 10603 gives whole 1, denominator 6 and numerator 3, so "1 3/6", while 602
        // leaves the whole wheel alone for "2/6". Each turned wheel logs one cue 17, which the
        // callers add to their expected log.
        const int turned = LessonPlay::turnFractionWheels(w(), value);
        // Index 0 of ComboBox6 is the "◆" choice that hands the wheels' value to the screen.
        Ui::choose(w(), "ComboBox6", 0);
        return turned;
    }

    // Two for kinds 1 to 4 and three for kinds 5 and 6, matching the operand rows.
    const int operandCount;
    // Declared before `screen` so that it is constructed first: the screen's initialiser reads
    // `app.ctx`, and reordering these members would hand it an unbuilt context.
    TestApp app;
    TForm6 screen{app.ctx, titlesOf(6)};
};

} // namespace

// Qt Test runs each private slot as a test, and each `_data` slot feeds rows to the slot of the
// same name.
class AddSubScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void studySteps_data();
    void studySteps();
    void testStages_data();
    void testStages();
    void nextWithAChoiceOfAnotherScreen_data();
    void nextWithAChoiceOfAnotherScreen();
    void createdInItsResetStateAndRegistered();
    void anyOrderOfClicksKeepsTheWorkAreaTidy();
};

// Each row gives one kind of problem, its operands as whole, denominator and numerator per
// fraction, and the expected work area after every step click. The number of steps differs from
// row to row.
void AddSubScreenTest::studySteps_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QStringList>("steps"); // the work area after each step
    // The operands are 1/2 and 1/3. Step 1 brings both to sixths, and the sum 5/6 is already
    // proper and in lowest terms, so the work ends after two steps.
    QTest::newRow("1/2 + 1/3, complete after step 2")
        << 1 << Operands{0, 2, 1, 0, 3, 1}
        << QStringList{"1/2 + 1/3 = 3/6 + 2/6", "1/2 + 1/3 = 3/6 + 2/6 | = 5/6"};
    // 3/6 + ... no: the sum 5/4 is improper, so a third step turns it into the mixed number 1 1/4.
    QTest::newRow("1/2 + 3/4, mixed number at step 3")
        << 1 << Operands{0, 2, 1, 0, 4, 3}
        << QStringList{"1/2 + 3/4 = 2/4 + 3/4", "1/2 + 3/4 = 2/4 + 3/4 | = 5/4",
                       "1/2 + 3/4 = 2/4 + 3/4 | = 5/4 | = 1 1/4"};
    // The sum 3/6 is reducible, so the third step writes 1/2.
    QTest::newRow("1/6 + 1/3, reduced at step 3")
        << 1 << Operands{0, 6, 1, 0, 3, 1}
        << QStringList{"1/6 + 1/3 = 1/6 + 2/6", "1/6 + 1/3 = 1/6 + 2/6 | = 3/6",
                       "1/6 + 1/3 = 1/6 + 2/6 | = 3/6 | = 1/2"};
    // Kind 2 carries whole parts. 2 3/6 + 1 5/6 adds to 3 8/6, which is carried to 4 2/6 and
    // reduced to 4 1/3, taking four steps.
    QTest::newRow("mixed numbers in four steps")
        << 2 << Operands{2, 2, 1, 1, 6, 5}
        << QStringList{"2 1/2 + 1 5/6 = 2 3/6 + 1 5/6", "2 1/2 + 1 5/6 = 2 3/6 + 1 5/6 | = 3 8/6",
                       "2 1/2 + 1 5/6 = 2 3/6 + 1 5/6 | = 3 8/6 | = 4 2/6",
                       "2 1/2 + 1 5/6 = 2 3/6 + 1 5/6 | = 3 8/6 | = 4 2/6 | = 4 1/3"};
    // Kind 4 subtracts mixed numbers. 3 3/4 - 1 2/4 is 2 1/4 with nothing left to carry or reduce.
    QTest::newRow("mixed difference")
        << 4 << Operands{3, 4, 3, 1, 2, 1}
        << QStringList{"3 3/4 - 1 1/2 = 3 3/4 - 1 2/4", "3 3/4 - 1 1/2 = 3 3/4 - 1 2/4 | = 2 1/4"};
    // Kind 5 has three addends. 1 6/6 carries to the whole number 2, written with no fraction at
    // all.
    QTest::newRow("three operands whose sum is whole")
        << 5 << Operands{1, 2, 1, 0, 3, 1, 0, 6, 1}
        << QStringList{"1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6",
                       "1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6 | = 1 6/6",
                       "1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6 | = 1 6/6 | = 2"};
    // Kind 6 subtracts the third operand, with the common denominator 12: 6/12 + 4/12 - 3/12
    // leaves 2 7/12.
    QTest::newRow("three operands, the last subtracted")
        << 6 << Operands{2, 2, 1, 0, 3, 1, 0, 4, 1}
        << QStringList{"2 1/2 + 1/3 - 1/4 = 2 6/12 + 4/12 - 3/12",
                       "2 1/2 + 1/3 - 1/4 = 2 6/12 + 4/12 - 3/12 | = 2 7/12"};
}

void AddSubScreenTest::studySteps() {
    QFETCH(int, kind);
    QFETCH(Operands, operands);
    QFETCH(QStringList, steps);
    // Study mode, so the work is driven by the step button and not by wheel entries.
    Lesson l(kind, operands, false);
    QCOMPARE(Ui::text(l.w(), "Label4"),
             QStringLiteral("次の計算をする。\n答えが仮分数になれば帯分数にし、\n"
                            "できるだけ小さい数に約分する。"));
    // Before any step the work area shows only the problem up to its first " =", for instance "1/2
    // + 1/3 =".
    QCOMPARE(l.work(), steps.first().section(QStringLiteral(" = "), 0, 0) + QStringLiteral(" ="));
    QCOMPARE(l.prompt(), QStringLiteral("「ステップ｣ボタンで進めてね！。"));
    // In study mode the "◆" control stays hidden, since nothing is entered.
    QVERIFY(!Ui::visible(l.w(), "ComboBox6"));

    QList<int> cues;
    for (int i = 0; i < steps.size(); ++i) {
        // "次へ" stays disabled while steps remain, so a problem cannot be skipped halfway.
        QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
        // The step button's caption counts up with the step about to be taken.
        QCOMPARE(Ui::text(l.w(), "CuteButton5"), LessonText::stepCaption(i + 1));
        Ui::click(l.w(), "CuteButton5");
        QCOMPARE(l.work(), steps[i]);
        const bool last = i + 1 == steps.size();
        // Intermediate steps are expected to log cue 17 and the final step cue 12.
        cues << (last ? 12 : 17);
        if (!last && i > 0)
            QCOMPARE(l.prompt(), QStringLiteral("「ステップ｣ボタンで進めてね！"));
    }
    // StepIndex ends equal to the number of steps taken.
    QCOMPARE(l.app.state.StepIndex, steps.size());
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
    // The step button is disabled and its caption is back at step 1, ready for the next problem.
    QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("ステップ１"));
    QCOMPARE(l.prompt(), PressNext);
    QCOMPARE(l.app.cueLog(), cues);
}

// Each row plays one problem in test mode, entry by entry, and checks the stage reached, the
// prompt, the final work area and the verdict mark.
void AddSubScreenTest::testStages_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<Operands>("operands");
    // For example, 603 is 0 whole, denominator 6 and numerator 3, so 3/6.
    QTest::addColumn<Numbers>("entries"); // whole × 10000 + denominator × 100 + numerator
    // Gaps in these numbers show stages that the screen skips. Two-operand problems never reach
    // stage 3, and an already proper sum skips the mixed-number stage.
    QTest::addColumn<Numbers>("stages");  // StepIndex after each entry
    QTest::addColumn<QStringList>("prompts");
    QTest::addColumn<QString>("work"); // the work area at the end, the correct answer last
    QTest::addColumn<QString>("mark");

    // These are the prompts expected after an entry: prompts[i] is the one shown once entries[i]
    // is in.
    const QString right = QStringLiteral("右の分数の通分けっかを選んで、◆をクリックしてね！");
    const QString middle = QStringLiteral("真ん中の分数の通分けっかを選んで、◆をクリックしてね！");
    const QString reduce = QStringLiteral("約分してね！");
    const QString toMixed = QStringLiteral("帯分数になおしてね！");
    const QString added = QStringLiteral("たし算をしたままの答えを選んでね！");
    const Operands half3rd{0, 2, 1, 0, 3, 1};
    const Operands wholeSum{1, 2, 1, 0, 3, 1, 0, 6, 1};
    // After 1 6/6 comes the plain whole 2, followed by the correct answer.
    const QString wholeSumWork =
        "1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6 | = 1 6/6 | = 2 | 正しい答え： 2";

    // The sum 5/6 needs neither carrying nor reducing, so the verdict comes at stage 4 straight
    // after the raw result.
    QTest::newRow("judged at the raw result")
        << 1 << half3rd << Numbers{603, 602, 605} << Numbers{1, 2, 4}
        << QStringList{right, added, PressNext}
        << "1/2 + 1/3 = 3/6 + 2/6 | = 5/6 | 正しい答え： 5/6"
        << "○";
    // 602 writes 2/6 for the converted 1/2 and the work area keeps it, yet the problem carries on
    // and the verdict rests on the final 5/6 alone.
    QTest::newRow("a wrong intermediate entry leads on")
        << 1 << half3rd << Numbers{602, 602, 605} << Numbers{1, 2, 4}
        << QStringList{right, added, PressNext}
        << "1/2 + 1/3 = 2/6 + 2/6 | = 5/6 | 正しい答え： 5/6"
        << "○";
    // The entries are 5/6, 4/6, the raw 9/6, then 1 3/6 at stage 5 and 1 1/2 (10201) at stage 6,
    // each stage in turn.
    QTest::newRow("two operands: stages 1, 2, 4, 5, 6")
        << 1 << Operands{0, 6, 5, 0, 3, 2} << Numbers{605, 604, 609, 10603, 10201}
        << Numbers{1, 2, 4, 5, 6} << QStringList{right, added, toMixed, reduce, PressNext}
        << "5/6 + 2/3 = 5/6 + 4/6 | = 9/6 | = 1 3/6 | = 1 1/2 | 正しい答え： 1 1/2"
        << "○";
    // Subtraction shows its own raw-result prompt. 3/6 is then reduced to 1/2 (201).
    QTest::newRow("difference reduced")
        << 3 << Operands{0, 6, 5, 0, 3, 1} << Numbers{605, 602, 603, 201} << Numbers{1, 2, 4, 5}
        << QStringList{right, QStringLiteral("ひき算をしたままの答えを選んでね！"), reduce,
                       PressNext}
        << "5/6 - 1/3 = 5/6 - 2/6 | = 3/6 | = 1/2 | 正しい答え： 1/2"
        << "○";
    // 10403 enters 1 3/4 where 1 1/4 is right. The mark is ×, and the work still ends with the
    // correct answer.
    QTest::newRow("a wrong mixed number")
        << 1 << Operands{0, 2, 1, 0, 4, 3} << Numbers{402, 403, 405, 10403} << Numbers{1, 2, 4, 5}
        << QStringList{right, added, toMixed, PressNext}
        << "1/2 + 3/4 = 2/4 + 3/4 | = 5/4 | = 1 3/4 | 正しい答え： 1 1/4"
        << "×";
    // Three operands start with the middle fraction, then the right one, then the raw three-way
    // sum.
    const QStringList threeFirst{middle, right,
                                 QStringLiteral("３つのたし算をしたままの答えを選んでね！")};
    // 20000 leaves the denominator and numerator wheels untouched, so it counts as whole 2 with
    // nothing else. It is accepted after 1 6/6.
    QTest::newRow("a whole sum entered with the whole part alone")
        << 5 << wholeSum << Numbers{10603, 602, 601, 10606, 20000} << Numbers{1, 2, 3, 4, 5}
        << threeFirst + QStringList{toMixed, PressNext} << wholeSumWork << "○";
    // 20100 is whole 2 with denominator 1 and numerator 0, and it too is accepted as 2.
    QTest::newRow("a whole sum entered over 1")
        << 5 << wholeSum << Numbers{10603, 602, 601, 10606, 20100} << Numbers{1, 2, 3, 4, 5}
        << threeFirst + QStringList{toMixed, PressNext} << wholeSumWork << "○";
    // Entering 2 as the raw sum skips the mixed-number stage, so the verdict comes at stage 4.
    QTest::newRow("a whole sum entered as the raw result")
        << 5 << wholeSum << Numbers{10603, 602, 601, 20000} << Numbers{1, 2, 3, 4}
        << threeFirst + QStringList{PressNext}
        << "1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6 | = 2 | 正しい答え： 2"
        << "○";
    // 10000 enters the whole number 1 where 2 is right, so the mark is ×.
    QTest::newRow("a wrong whole sum")
        << 5 << wholeSum << Numbers{10603, 602, 601, 10606, 10000} << Numbers{1, 2, 3, 4, 5}
        << threeFirst + QStringList{toMixed, PressNext}
        << "1 1/2 + 1/3 + 1/6 = 1 3/6 + 2/6 + 1/6 | = 1 6/6 | = 1 | 正しい答え： 2"
        << "×";
    // The entries are 2 6/12, then 4/12 and 3/12, then 2 7/12 as the combined result, which needs
    // no further stage.
    QTest::newRow("three operands, the last subtracted")
        << 6 << Operands{2, 2, 1, 0, 3, 1, 0, 4, 1} << Numbers{21206, 1204, 1203, 21207}
        << Numbers{1, 2, 3, 4}
        << QStringList{middle, right, QStringLiteral("たし算とひき算をしたままの答えを選んでね！"),
                       PressNext}
        << "2 1/2 + 1/3 - 1/4 = 2 6/12 + 4/12 - 3/12 | = 2 7/12 | 正しい答え： 2 7/12"
        << "○";
}

void AddSubScreenTest::testStages() {
    QFETCH(int, kind);
    QFETCH(Operands, operands);
    QFETCH(Numbers, entries);
    QFETCH(Numbers, stages);
    QFETCH(QStringList, prompts);
    QFETCH(QString, work);
    QFETCH(QString, mark);
    // Test mode, so each stage waits for wheels and "◆" instead of step clicks.
    Lesson l(kind, operands, true);
    QCOMPARE(l.prompt(), QStringLiteral("左の分数の通分けっかを選んで、◆をクリックしてね！\n"
                                        "どちらも左の方が十の位だよ。"));
    // The step button is disabled throughout test mode.
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));

    QList<int> cues;
    for (int i = 0; i < entries.size(); ++i) {
        QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
        // The whole-number wheel shows its placeholder again before every entry.
        QCOMPARE(Ui::text(l.w(), "ComboBox7"), QStringLiteral("整")); // armed afresh
        for (int turned = l.enter(entries[i]); turned > 0; --turned)
            cues << 17;
        const bool last = i + 1 == entries.size();
        // Each intermediate "◆" logs 17. The last logs 14 for ○ and 13 for ×, matching the mark in
        // the row.
        cues << (!last ? 17 : mark == QStringLiteral("○") ? 14 : 13);
        QCOMPARE(l.app.state.StepIndex, stages[i]);
        QCOMPARE(l.prompt(), prompts[i]);
        // The verdict label stays empty until the final entry.
        QCOMPARE(Ui::text(l.w(), "Label41").isEmpty(), !last);
    }
    QCOMPARE(l.work(), work);
    QCOMPARE(Ui::text(l.w(), "Label41"), mark);
    QCOMPARE(l.app.cueLog(), cues);
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    // After the verdict "次へ" is enabled, and "◆" stays visible.
    QVERIFY(Ui::visible(l.w(), "ComboBox6"));

    // Another "◆" after the verdict changes nothing.
    Ui::choose(l.w(), "ComboBox2", 7);
    // The selection is cleared first, so the following choice of item 0 is a new selection rather
    // than a repeat of the current one.
    l.screen.findChild<SimpleCombo*>("ComboBox6")->setItemIndex(-1);
    Ui::choose(l.w(), "ComboBox6", 0);
    QCOMPARE(l.work(), work);
    QCOMPARE(Ui::text(l.w(), "Label41"), mark);
}

// Each row gives a MenuChoice left in the shared state before this screen exists, the mode, and
// the operator sign expected in Label33. Choices 0 and 7 pose nothing, while 3 and 5 pose a
// problem.
void AddSubScreenTest::nextWithAChoiceOfAnotherScreen_data() {
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("sign"); // of a posed problem; empty: none posed
    QTest::newRow("no choice yet, test mode") << 0 << true << "";
    QTest::newRow("no choice yet, study mode") << 0 << false << "";
    QTest::newRow("seventh item of another screen") << 7 << true << "";
    QTest::newRow("third item of another screen") << 3 << true << "-";
    QTest::newRow("fifth item of another screen, study") << 5 << false << "+";
}

void AddSubScreenTest::nextWithAChoiceOfAnotherScreen() {
    QFETCH(int, menuChoice);
    QFETCH(bool, testMode);
    QFETCH(QString, sign);
    TestApp app;
    // Set before the screen is constructed, so the screen starts out with this choice.
    app.state.MenuChoice = menuChoice;
    TForm6 screen(app.ctx, titlesOf(6));
    screen.show();
    // The mode button offers "次へ" before any choice on this screen; back
    // in study mode it stays offered.
    Ui::click(&screen, "CuteButton3");
    // A second click toggles back to study mode.
    if (!testMode)
        Ui::click(&screen, "CuteButton3");
    app.clearCues();
    // One cue 12 is expected whether or not anything gets posed, and the blink timer runs in both
    // cases.
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(app.cueLog(), QList<int>{12});
    QVERIFY(screen.blinkTimer()->isActive());
    const bool posed = !sign.isEmpty();
    QCOMPARE(Ui::text(&screen, "Label33"), sign);
    // "◆" appears only for a posed problem in test mode, and the step button is enabled only for
    // one in study mode.
    QCOMPARE(Ui::visible(&screen, "ComboBox6"), posed && testMode);
    QCOMPARE(Ui::enabled(&screen, "CuteButton5"), posed && !testMode);
    if (posed)
        return;
    // Nothing to step through and nothing to enter: the child is sent to the menu.
    QCOMPARE(Ui::text(&screen, "Label3"), ChooseMenu);
    QCOMPARE(Ui::text(&screen, "CuteButton5"), QStringLiteral("ステップ１"));
    for (int n = 2; n <= 7; ++n)
        QVERIFY(!Ui::visible(&screen, name("ComboBox", n)));
    for (int n = 4; n <= 44; ++n)
        QCOMPARE(Ui::text(&screen, name("Label", n)), QString());
    for (int n = 1; n <= 10; ++n)
        QVERIFY(!Ui::visible(&screen, name("Shape", n)));
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    // A choice from the menu then poses problems as usual.
    Ui::choose(&screen, "ComboBox1", 0);
    // The raw draws are queued before "次へ", so that click consumes them.
    app.random.push({0, 0, 0, 1}); // 1/2 and 1/3
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "Label33"), QStringLiteral("+"));
}

// Fields left non-zero in the shared state must be reset by the factory when it builds screen 6.
void AddSubScreenTest::createdInItsResetStateAndRegistered() {
    TestApp app;
    app.state.SoundOn = 0;
    app.state.LessonMode = 2;
    app.state.StepIndex = 4;
    app.state.DigitInput[0] = 3;
    app.state.Whole3 = 2;
    app.state.Num3 = 5;
    // A null parent means the returned widget has no Qt owner, so the unique_ptr deletes it.
    std::unique_ptr<QWidget> screen(createTopicScreen(app.ctx, 6, nullptr));
    QVERIFY(qobject_cast<TForm6*>(screen.get()));
    QCOMPARE(screen->objectName(), QStringLiteral("Form6"));
    // LessonMode is expected back at 1 from 2, and the step, digit and third-operand fields at 0.
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(app.state.StepIndex, 0);
    QCOMPARE(app.state.DigitInput[0], 0);
    QCOMPARE(app.state.Whole3, 0);
    QCOMPARE(app.state.Num3, 0);
    QCOMPARE(Ui::text(screen.get(), "Label2"), QStringLiteral("たし算とひき算"));
    QCOMPARE(Ui::text(screen.get(), "ComboBox1"), QStringLiteral("         メニュー"));
    // SoundOn was set to 0 above, and creation is expected to leave no audible cues.
    QVERIFY(app.audibleCues().isEmpty());
}

void AddSubScreenTest::anyOrderOfClicksKeepsTheWorkAreaTidy() {
    // A child clicking anything in any order, many times over: no crash, the
    // written labels and bars never overlap or leave the space left of the
    // wheels, and "次へ" and the step button are never offered together.
    TestApp app;
    TForm6 screen(app.ctx, titlesOf(6));
    screen.show();
    // The fixed seed 61 makes the 4000 actions repeat identically on every run.
    QRandomGenerator pick(61);
    // Between the menu column and the wheels, above the prompt.
    const QRect workArea(QPoint(LessonScreen::WorkLeft, 80), QPoint(723, 610));
    // Drawing from 8 gives wheel turns three chances in eight. The menu fires only on a further
    // 1-in-6 draw and the mode button on a 1-in-8 draw, so most runs stay inside a problem.
    for (int action = 0; action < 4000; ++action) {
        switch (pick.bounded(8)) {
        case 0:
            if (pick.bounded(6) == 0)
                Ui::choose(&screen, "ComboBox1", pick.bounded(5));
            break;
        case 1:
            if (pick.bounded(8) == 0 && Ui::enabled(&screen, "CuteButton3"))
                Ui::click(&screen, "CuteButton3");
            break;
        case 2:
            if (Ui::enabled(&screen, "CuteButton4"))
                Ui::click(&screen, "CuteButton4");
            break;
        case 3:
            if (Ui::enabled(&screen, "CuteButton5"))
                Ui::click(&screen, "CuteButton5");
            break;
        case 4:
        case 5:
        case 6: {
            // ComboBox6 is left out here because it is the "◆" choice, handled by the default
            // case.
            const int wheel = QList<int>{2, 3, 4, 5, 7}[pick.bounded(5)];
            if (Ui::visible(&screen, name("ComboBox", wheel)))
                Ui::choose(&screen, name("ComboBox", wheel), pick.bounded(10));
            break;
        }
        default:
            if (Ui::visible(&screen, "ComboBox6"))
                Ui::choose(&screen, "ComboBox6", 0);
            break;
        }
        // "次へ" and the step button are never both enabled after any action.
        QVERIFY(!(Ui::enabled(&screen, "CuteButton4") && Ui::enabled(&screen, "CuteButton5")));
        QList<QWidget*> shown;
        // Only non-empty labels from 5 upward are checked; Label4 is not part of the check.
        for (int n = 5; n <= 44; ++n)
            if (auto* l = screen.findChild<QLabel*>(name("Label", n)); l && !l->text().isEmpty())
                shown << l;
        for (int n = 1; n <= 10; ++n)
            if (QWidget* bar = Ui::find(&screen, name("Shape", n)); bar->isVisible())
                shown << bar;
        // Each pair of shown items is compared once, since j < i.
        for (int i = 0; i < shown.size(); ++i) {
            QVERIFY2(workArea.contains(shown[i]->geometry()), qPrintable(shown[i]->objectName()));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!shown[i]->geometry().intersects(shown[j]->geometry()),
                         qPrintable(shown[i]->objectName() + " over " + shown[j]->objectName()));
        }
    }
    // The fake random source is expected to have recorded nothing in `outOfRange` over the whole
    // run.
    QVERIFY(app.random.outOfRange.isEmpty());
}

// This creates the application object and runs every private slot of the test class.
QTEST_MAIN(AddSubScreenTest)
#include "test_unit6_addsub_screen.moc"
