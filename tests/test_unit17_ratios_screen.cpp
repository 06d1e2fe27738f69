// The equal-ratios screen played the way a child does, by control name, with
// forced problems: the sub-topic without a test, worked steps and answers,
// entries line by line with their verdict, and choices left by other screens.
#include "app/Screens.h"
#include "core/AnswerWheels.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/Unit17.h"
#include "test_unit17_work.h"

#include <QLabel>
#include <QTest>
#include <memory>

using namespace RatioPlay;

namespace {

// Prompts compared in several tests after a problem is done or before anything is chosen.
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
const QString PairPrompt =
    QStringLiteral("答えを、「数」→「：」→「数」の順に選んで、\n◆をクリックしてね！");

// Builds object names such as "Label31" or "ComboBox7" for lookups by name.
QString name(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// Showing the screen on construction lets later visibility checks on its controls mean something.
struct Lesson {
    Lesson() { screen.show(); }
    // Sub-topic `choice` chosen, the mode set, and a problem posed from `draws`.
    void pose(int choice, const Draws& draws, bool test) {
        // The menu combo is zero-based, so choice 2 selects index 1.
        Ui::choose(w(), "ComboBox1", choice - 1);
        if (test)
            Ui::click(w(), "CuteButton3");
        // The draws are forced and the cues cleared before the pose button is pressed, so the
        // problem comes from the draws and cueLog starts with the pose's cue.
        force(app.random, draws);
        app.clearCues();
        Ui::click(w(), "CuteButton4");
    }
    QWidget* w() { return &screen; }
    QString prompt() { return Ui::text(w(), "Label3"); }
    // Reads the screen through the same render the logic tests use: label texts by name, and bars
    // by whether their Shape is visible.
    QString work() {
        return render([this](int n) { return Ui::text(w(), name("Label", n)); },
                      [this](int n) { return Ui::visible(w(), name("Shape", n)); });
    }
    // Turns the wheels for "12", "3/4" or "2_1/2" (wheels that would show a
    // leading 0 left alone); returns how many were turned.
    int turn(const QString& entry) {
        int turned = 0;
        auto wheel = [&](int combo, int digit) {
            Ui::choose(w(), name("ComboBox", combo), digit);
            ++turned;
        };
        QString rest = entry;
        // An underscore splits off the whole part onto wheel 7: "2_1/2" turns wheel 7 to 2.
        if (rest.contains(QLatin1Char('_'))) {
            wheel(7, rest.section(QLatin1Char('_'), 0, 0).toInt());
            rest = rest.section(QLatin1Char('_'), 1);
        }
        const int num = rest.section(QLatin1Char('/'), 0, 0).toInt();
        // Denominator tens go on wheel 6 only from 10 up, and units on wheel 5 only when a
        // denominator was given.
        if (rest.contains(QLatin1Char('/'))) {
            const int den = rest.section(QLatin1Char('/'), 1).toInt();
            if (den >= 10)
                wheel(6, den / 10);
            if (den > 0)
                wheel(5, den % 10);
        }
        // Numerator tens go on wheel 4 from 10 up; "20" turns wheel 4 to 2 and wheel 3 to 0, two
        // wheels in all, while "2_0" turns only wheel 7.
        if (num >= 10)
            wheel(4, num / 10);
        if (num > 0)
            wheel(3, num % 10);
        // entries expects one cue 17 for each wheel turned, so the count must match the wheels
        // actually chosen.
        return turned;
    }

    // app is declared before screen, so its context exists when the screen is built from it.
    TestApp app;
    TForm17 screen{app.ctx, titlesOf(17)};
};

} // namespace

class EqualRatiosScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ratioExplainedWithoutATest();
    void simplifyStepByStep_data();
    void simplifyStepByStep();
    void missingTermAnswered();
    void entries_data();
    void entries();
    void nextWithAChoiceOfAnotherScreen_data();
    void nextWithAChoiceOfAnotherScreen();
};

void EqualRatiosScreenTest::ratioExplainedWithoutATest() {
    Lesson l;
    QCOMPARE(Ui::text(l.w(), "ComboBox1"), QStringLiteral("        メニュー"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
    QCOMPARE(l.prompt(), ChooseMenu);
    // Set to 1 so the test can see that choosing the first item resets it to 0.
    l.app.state.ResultsShown = 1;
    l.app.clearCues();
    Ui::choose(l.w(), "ComboBox1", 0);
    QVERIFY(Ui::text(l.w(), "Label4").startsWith(QStringLiteral("２つの数を比べて表すことを")));
    QCOMPARE(l.app.state.ResultsShown, 0);
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
    QCOMPARE(l.prompt(), ChooseMenu);
    // The explanation plays cue 12 and nothing else.
    QCOMPARE(l.app.cueLog(), QList<int>{12});
    // The whole explanation fits its label.
    auto* text = l.screen.label(4);
    // Measuring inside a large rectangle gives the size the text needs, line breaks included, to
    // compare with the label's own size.
    const QRect needed = text->fontMetrics().boundingRect(
        QRect(0, 0, 2000, 2000), Qt::AlignLeft | Qt::AlignTop, text->text());
    QVERIFY(needed.width() <= text->width() && needed.height() <= text->height());

    // The mode button refuses the test: the explanation goes, nothing else changes.
    l.app.clearCues();
    Ui::click(l.w(), "CuteButton3");
    QCOMPARE(l.app.dialogs.infos, QStringList{QStringLiteral("メニューにはテストはないよ！")});
    QCOMPARE(Ui::text(l.w(), "Label4"), QString());
    QCOMPARE(Ui::text(l.w(), "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(l.app.state.LessonMode, 1);
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
    QCOMPARE(l.prompt(), ChooseMenu);
    QVERIFY(l.app.cueLog().isEmpty());

    // A first item chosen on another screen is refused alike.
    TestApp other;
    other.state.MenuChoice = 1;
    TForm17 again(other.ctx, titlesOf(17));
    again.show();
    Ui::click(&again, "CuteButton3");
    QCOMPARE(other.dialogs.infos.size(), 1);
    QCOMPARE(other.state.LessonMode, 1);

    // The screen is the one the contents table opens.
    std::unique_ptr<QWidget> made(createTopicScreen(other.ctx, 17, nullptr));
    QVERIFY(qobject_cast<TForm17*>(made.get()));
    QCOMPARE(Ui::text(made.get(), "Label2"), QStringLiteral("等しい比"));
}

void EqualRatiosScreenTest::simplifyStepByStep_data() {
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("work"); // after each step
    QTest::newRow("12 : 8, one step") << TwelveEight << QStringList{"12 : 8 = 3 : 2"};
    QTest::newRow("3/4 : 1.5, three steps")
        << ThreeQuartersOnePointFive
        << QStringList{"3/4 : 1.5 = 3/4 : 3/2 | =", "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | =",
                       "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | = 1 : 2"};
}

void EqualRatiosScreenTest::simplifyStepByStep() {
    QFETCH(Draws, draws);
    QFETCH(QStringList, work);
    Lesson l;
    // Index 1 is the second item, which shows its explanation and asks for the pose button.
    Ui::choose(l.w(), "ComboBox1", 1);
    QCOMPARE(Ui::text(l.w(), "Label4"),
             QStringLiteral("「比をかんたんにする」とは、等しい比でもっとも\n"
                            "小さい整数の比になおすことだよ。"));
    QCOMPARE(l.prompt(), PressNext);
    l.pose(2, draws, false);
    QCOMPARE(Ui::text(l.w(), "Label4"), QStringLiteral("次の比をかんたんにする。"));
    QCOMPARE(l.prompt(), QStringLiteral("「ステップ」ボタンで進めてね！"));
    QCOMPARE(l.app.cueLog(), QList<int>{11});
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
    // In study mode the separator wheel stays hidden.
    QVERIFY(!Ui::visible(l.w(), "ComboBox2"));
    QList<int> cues{11};
    for (int i = 0; i < work.size(); ++i) {
        // The step button is captioned for the step it is about to take.
        QCOMPARE(Ui::text(l.w(), "CuteButton5"), LessonText::stepCaption(i + 1));
        Ui::click(l.w(), "CuteButton5");
        QCOMPARE(l.work(), work[i]);
        const bool last = i + 1 == work.size();
        // Each step before the last plays cue 17, and the last plays 12.
        cues << (last ? 12 : 17);
        if (!last)
            QCOMPARE(l.prompt(), QStringLiteral("ステップ」ボタンで進めてね！"));
    }
    QCOMPARE(l.app.cueLog(), cues);
    QCOMPARE(l.prompt(), PressNext);
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
    QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("ステップ１"));
    // The state counts one step per click.
    QCOMPARE(l.app.state.StepIndex, work.size());
    // Terms keep the least widths they were given; nothing in a line overlaps.
    if (draws == ThreeQuartersOnePointFive)
        QVERIFY(l.screen.label(8)->width() >= 120);
    else
        QVERIFY(l.screen.label(11)->width() >= 36 && l.screen.label(14)->width() >= 36);
    // Only pairs with a < b are checked, so no label is tested against itself or twice; empty
    // labels are left out.
    for (int a : {5, 21, 8, 22, 11, 23, 14})
        for (int b : {5, 21, 8, 22, 11, 23, 14})
            if (a < b && !Ui::text(l.w(), name("Label", a)).isEmpty() &&
                !Ui::text(l.w(), name("Label", b)).isEmpty())
                QVERIFY(!l.screen.label(a)->geometry().intersects(l.screen.label(b)->geometry()));
    // The next problem starts from the reset widths.
    l.pose(2, TwelveEight, false);
    QVERIFY(l.screen.label(8)->width() < 120);
}

void EqualRatiosScreenTest::missingTermAnswered() {
    Lesson l;
    l.pose(3, ThreeQuartersFiveSixths, false);
    QCOMPARE(l.work(), QStringLiteral("3/4 : 5/6 = 9/4 : □"));
    QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("答え"));
    QCOMPARE(l.prompt(), QStringLiteral("「答え」ボタンを押してね！"));
    // 2 1/2 packed as whole*10000 + den*100 + num.
    QCOMPARE(l.app.state.CorrectValue, 20201);
    // The first term 3/4 kept as denominator 4 and numerator 3, giving 403.
    QCOMPARE(l.app.state.Den1 * 100 + l.app.state.Num1, 403);
    Ui::click(l.w(), "CuteButton5");
    QCOMPARE(Ui::text(l.w(), "Label4"),
             QStringLiteral("9 は 3 の 3 倍なので、\n5 も 3 倍し、約分する。"));
    // Label31 holds only the lead of the answer line, while the mixed number is shown in other
    // labels.
    QCOMPARE(Ui::text(l.w(), "Label31"), QStringLiteral("□ = "));
    QCOMPARE(l.work(), QStringLiteral("3/4 : 5/6 = 9/4 : □ | □ = 2 1/2"));
    QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("答え"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QCOMPARE(l.prompt(), PressNext);
    // Cue 11 for the pose, 12 for the answer.
    QCOMPARE(l.app.cueLog(), (QList<int>{11, 12}));
}

void EqualRatiosScreenTest::entries_data() {
    // Entries: a number, fraction or mixed number ("2_0/1") turned on the
    // wheels, then ":" or "◆" chosen in ComboBox2.
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("firstPrompt");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QStringList>("prompts"); // after each "◆" that is not judged
    QTest::addColumn<QString>("work");        // at the end, the correct answer last
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<int>("stepIndex");
    QTest::addColumn<int>("entered");
    // Prompts shown after the first line of the fraction and decimal problem, and for the missing
    // term.
    const QString lcm = QStringLiteral("両方の分数に、分母の最小公倍数をかけてね！");
    const QString toFractions = QStringLiteral("小数をできるだけ約分した分数になおし、「分数」→\n"
                                               "「：」→「分数」の順に選んで、◆をクリックしてね！");
    const QString missing = QStringLiteral("答えを選んで◆をクリックしてね！");
    // The first "◆" is not the last pick, so its prompt is recorded; the second is judged, leaving
    // StepIndex 2 and entered 302.
    QTest::newRow("12 : 8, then 6 : 4, then 3 : 2")
        << 2 << TwelveEight << PairPrompt << "6 : 4 ◆ 3 : 2 ◆" << QStringList{PairPrompt}
        << "12 : 8 = 6 : 4 | = 3 : 2 | 正しい答え： 3 : 2"
        << "○" << 2 << 302;
    QTest::newRow("12 : 8, 6 : 4 twice")
        << 2 << TwelveEight << PairPrompt << "6 : 4 ◆ 6 : 4 ◆" << QStringList{PairPrompt}
        << "12 : 8 = 6 : 4 | = 6 : 4 | 正しい答え： 3 : 2"
        << "×" << 2 << 604;
    // Three counted lines: the fractions line asks for the least common multiple, then 3 : 6 asks
    // for a pair, then 1 : 2 is judged.
    QTest::newRow("3/4 : 1.5 to 3 : 6, then 1 : 2")
        << 2 << ThreeQuartersOnePointFive << toFractions << "3/4 : 3/2 ◆ 3 : 6 ◆ 1 : 2 ◆"
        << QStringList{lcm, PairPrompt}
        << "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | = 1 : 2 | 正しい答え： 1 : 2"
        << "○" << 3 << 102;
    // A missing term is judged on its first pick, so no prompt is recorded.
    QTest::newRow("2 with 00/00") << 3 << HalfTwoThirds << missing << "2_0 ◆" << QStringList{}
                                  << "1/2 : 2/3 = 3/2 : □ | 正しい答え： 2"
                                  << "○" << 1 << 20000;
    // Here the separator item ":" is the pick that judges.
    QTest::newRow("2 with 01/00, by the separator")
        << 3 << HalfTwoThirds << missing << "2_0/1 :" << QStringList{}
        << "1/2 : 2/3 = 3/2 : □ | 正しい答え： 2"
        << "○" << 1 << 20100;
    QTest::newRow("20") << 3 << ThreeFiveTwelve << missing << "20 ◆" << QStringList{}
                        << "3 : 5 = 12 : □ | 正しい答え： 20"
                        << "○" << 1 << 20;
}

void EqualRatiosScreenTest::entries() {
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(QString, firstPrompt);
    QFETCH(QString, entries);
    QFETCH(QStringList, prompts);
    QFETCH(QString, work);
    QFETCH(QString, verdict);
    QFETCH(int, stepIndex);
    QFETCH(int, entered);
    Lesson l;
    // Test mode, so every line is entered on the wheels.
    l.pose(choice, draws, true);
    QCOMPARE(l.prompt(), firstPrompt);
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4")); // until the verdict
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));

    QList<int> cues{11};
    QStringList asked;
    const QStringList tokens = entries.split(QLatin1Char(' '));
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        if (token != QStringLiteral(":") && token != QStringLiteral("◆")) {
            // Fractions on all the wheels, numerators in their own colour;
            // two-digit numbers on the numerator's wheels alone, in white.
            const bool fractions = Ui::visible(l.w(), "ComboBox7");
            // The numerator's tens wheel shows by its background whether fractions are armed.
            auto* numeratorTens = l.screen.wheels()->wheel(4);
            QCOMPARE(numeratorTens->background(),
                     fractions ? QColor(224, 254, 249) : QColor(Qt::white));
            QCOMPARE(Ui::text(l.w(), "ComboBox4"), QStringLiteral("分"));
            QCOMPARE(Ui::text(l.w(), "ComboBox3"), QStringLiteral("子"));
            QCOMPARE(Ui::text(l.w(), "ComboBox2"), QString());
            QCOMPARE(fractions,
                     token.contains(QLatin1Char('/')) || (choice == 3 && draws.first() == 6));
            // One cue 17 per wheel turned.
            for (int turned = l.turn(token); turned > 0; --turned)
                cues << 17;
            continue;
        }
        // Kept so a ":" pick can be shown to leave the prompt as it was.
        const QString before = l.prompt();
        Ui::choose(l.w(), "ComboBox2", token == QStringLiteral(":") ? 0 : 1);
        const bool last = i + 1 == tokens.size();
        // The last pick is the judged one: it plays the verdict cue instead of 17 and records no
        // prompt.
        if (!last) {
            cues << 17;
            if (token == QStringLiteral(":"))
                QCOMPARE(l.prompt(), before); // the separator keeps the prompt
            else
                asked << l.prompt();
        }
    }
    // Cue 14 follows a right answer, 13 a wrong one.
    cues << (verdict == QStringLiteral("○") ? 14 : 13);
    QCOMPARE(asked, prompts);
    QCOMPARE(l.work(), work);
    QCOMPARE(Ui::text(l.w(), "Label32"), verdict);
    QCOMPARE(l.app.cueLog(), cues);
    QCOMPARE(l.app.state.StepIndex, stepIndex);
    QCOMPARE(l.app.state.EnteredValue, entered);
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QCOMPARE(l.prompt(), PressNext);

    // After the verdict the separator wheel changes nothing, silently.
    l.app.clearCues();
    const QString label31 = Ui::text(l.w(), "Label31");
    Ui::choose(l.w(), "ComboBox2", 0);
    // The submit box is cleared between the two picks so the second choose starts from no
    // selection.
    l.screen.wheels()->submitBox()->setItemIndex(-1);
    Ui::choose(l.w(), "ComboBox2", 1);
    QCOMPARE(l.work(), work);
    QCOMPARE(Ui::text(l.w(), "Label31"), label31);
    QCOMPARE(Ui::text(l.w(), "Label32"), verdict);
    QVERIFY(l.app.cueLog().isEmpty());
}

// menuChoice is preset on the app as another screen might leave it; the caption is empty for rows
// where nothing is posed.
void EqualRatiosScreenTest::nextWithAChoiceOfAnotherScreen_data() {
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<QString>("caption"); // of a posed problem's step button; empty: none posed
    QTest::newRow("none yet") << 0 << true << "";
    QTest::newRow("fourth item of another screen") << 4 << true << "";
    QTest::newRow("second item of another screen, test") << 2 << true << "ステップ１";
    QTest::newRow("third item of another screen, study") << 3 << false << "答え";
}

void EqualRatiosScreenTest::nextWithAChoiceOfAnotherScreen() {
    QFETCH(int, menuChoice);
    QFETCH(bool, testMode);
    QFETCH(QString, caption);
    TestApp app;
    app.state.MenuChoice = menuChoice;
    TForm17 screen(app.ctx, titlesOf(17));
    screen.show();
    // One click sets test mode; the second click returns to study mode.
    Ui::click(&screen, "CuteButton3");
    if (!testMode)
        Ui::click(&screen, "CuteButton3");
    app.clearCues();
    Ui::click(&screen, "CuteButton4");
    // The pose button plays cue 11 whether or not a problem is posed.
    QCOMPARE(app.cueLog(), QList<int>{11});
    const bool posed = !caption.isEmpty();
    // Label22 shows "=" only once a problem is posed.
    QCOMPARE(Ui::text(&screen, "Label22"), posed ? QStringLiteral("=") : QString());
    // In test mode the separator wheel appears; in study mode the step button is enabled instead.
    QCOMPARE(Ui::visible(&screen, "ComboBox2"), posed && testMode);
    QCOMPARE(Ui::enabled(&screen, "CuteButton5"), posed && !testMode);
    if (posed && !testMode)
        QCOMPARE(Ui::text(&screen, "CuteButton5"), caption);
    // Rows that pose stop here; the rest check that the screen is left blank.
    if (posed)
        return;
    QCOMPARE(Ui::text(&screen, "Label3"), ChooseMenu);
    // Every label from 4 to 32 stays empty, and wheels 2 to 7 stay hidden.
    for (int n = 4; n <= 32; ++n)
        QCOMPARE(Ui::text(&screen, name("Label", n)), QString());
    for (int n = 2; n <= 7; ++n)
        QVERIFY(!Ui::visible(&screen, name("ComboBox", n)));
}

// QTEST_MAIN rather than the GUI-less form, since these tests build widgets.
QTEST_MAIN(EqualRatiosScreenTest)
#include "test_unit17_ratios_screen.moc"
