// The screens for multiplying (TForm10) and dividing (TForm12) fractions
// played the way a child does, by control name, with forced problems: the
// documented examples step by step, entries factor by factor, the fixed
// places of layouts A and B, a menu choice the screens do not have, and
// many problems and clicks leaving every label clear of the others.
#include "app/Screens.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/Unit10.h"
#include "lessons/Unit12.h"
#include "test_unit10_work.h"

#include <QLabel>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <memory>

using ProductPlay::Operands;
using Numbers = QList<int>;

namespace {

// Prompt once a problem is finished: in study after the last step, and in test after the verdict.
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
// Prompt when no sub-topic of this screen is chosen, both on showing and after "次へ" with a choice
// from elsewhere.
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");

// Joins a prefix and a number into a control name, such as name("Label", 33) for "Label33".
QString name(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// Form 10 makes the multiplying screen; any other value makes the dividing one.
std::unique_ptr<LessonScreen> makeScreen(AppContext& ctx, int form) {
    if (form == 10)
        return std::make_unique<TForm10>(ctx, titlesOf(10));
    return std::make_unique<TForm12>(ctx, titlesOf(12));
}

// Matches makeScreen: 10 multiplies and anything else divides.
ProductOp opOf(int form) {
    return form == 10 ? ProductOp::Multiply : ProductOp::Divide;
}

// A screen shown, with a problem of sub-topic `choice` posed in study or test mode.
struct Lesson {
    // Shows the screen and chooses the sub-topic at combo index choice - 1. When asked, it
    // switches to test mode with one click of CuteButton3. It forces the operands into the
    // scripted random source and only then clicks "次へ", so the posed problem uses them. Clearing
    // cues afterwards keeps the posing sounds out of each test's cue log.
    Lesson(int form, int choice, const Operands& operands, bool test)
        : screen(makeScreen(app.ctx, form)) {
        screen->show();
        Ui::choose(w(), "ComboBox1", choice - 1);
        if (test)
            Ui::click(w(), "CuteButton3");
        ProductPlay::force(app.random, opOf(form), choice, operands);
        Ui::click(w(), "CuteButton4");
        app.clearCues();
    }
    QWidget* w() const { return screen.get(); }
    QString prompt() const { return Ui::text(w(), "Label3"); }
    // Reads the labels and bars in the same one-line form as the logic test, so both files compare
    // the same strings.
    QString work() const {
        return ProductPlay::render([this](int n) { return Ui::text(w(), name("Label", n)); },
                                   [this](int n) { return Ui::visible(w(), name("Shape", n)); });
    }
    // Turns the visible wheels a child needs for whole × 10000 +
    // denominator × 100 + numerator (untouched wheels count 0), then picks
    // "×" or "◆" as the token ends. Returns the wheels turned.
    int enter(const QString& token) {
        // turnFractionWheels sets the wheels for the packed number and reports how many it turned;
        // the tests expect cue 17 for each of them.
        const int turned = LessonPlay::turnFractionWheels(w(), token.chopped(1).toInt());
        // Item 0 of ComboBox6 is "×" and item 1 is "◆".
        Ui::choose(w(), "ComboBox6", token.endsWith(QStringLiteral("×")) ? 0 : 1);
        return turned;
    }
    // The wheels shown, left to right, with their texts: "十 一" for a number.
    QString wheels() const {
        // ComboBox7 stands leftmost, followed by 5, 4, 3 and 2. Hidden wheels are skipped, so the
        // number wheels give two texts and the mixed-number wheels five.
        QStringList shown;
        for (int combo : {7, 5, 4, 3, 2})
            if (Ui::visible(w(), name("ComboBox", combo)))
                shown << Ui::text(w(), name("ComboBox", combo));
        return shown.join(QLatin1Char(' '));
    }

    // Destroyed after screen, since members are destroyed in reverse declaration order.
    TestApp app;
    std::unique_ptr<LessonScreen> screen;
};

// Whether what a child sees stands clear (LessonPlay::crowding): bars 1 … 8,
// wheels up to ComboBox7, the mode, "次へ" and step buttons.
QString crowding(QWidget* screen) {
    // An empty string means no clash; otherwise the text describes it, and manyProblemsStandClear
    // prints that text on failure.
    return LessonPlay::crowding(screen, 8, 7, {3, 4, 5});
}

} // namespace

// Plays both screens through their widgets. Most tests build a Lesson; the others build a TestApp
// and a screen directly so they can set state first.
class ProductScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentedExamplesStepByStep_data();
    void documentedExamplesStepByStep();
    void entriesFactorByFactor_data();
    void entriesFactorByFactor();
    void layoutsAtTheirPlaces_data();
    void layoutsAtTheirPlaces();
    void entriesShowWhole_data();
    void entriesShowWhole();
    void nextWithAChoiceOfAnotherScreen_data();
    void nextWithAChoiceOfAnotherScreen();
    void createdAndRegistered();
    void manyProblemsStandClear();
    void anyOrderOfClicksStandsClear_data();
    void anyOrderOfClicksStandsClear();
};

// captions holds the step button's text after each press, one entry per step performed. Its length
// matches the steps of the same problem in the logic test.
void ProductScreenTest::documentedExamplesStepByStep_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QStringList>("captions"); // of the step button after each press
    QTest::addColumn<QString>("work");         // at the end
    QTest::addColumn<int>("correctValue");
    // Named by the steps they cover: oneThree for steps 1 and 3, oneThreeFour for 1, 3 and 4,
    // oneToThree for 1 to 3, and oneToFour for all four.
    const QStringList oneThree{"ステップ２", "ステップ２"};
    const QStringList oneThreeFour{"ステップ２", "ステップ３", "ステップ１"};
    const QStringList oneToThree{"ステップ２", "ステップ３", "ステップ３"};
    const QStringList oneToFour{"ステップ２", "ステップ３", "ステップ３", "ステップ１"};
    QTest::newRow("2/7 x 3") << 10 << 1 << Operands{0, 7, 2, 3, 0, 0} << oneThree
                             << "2/7 x 3 = [2 x 3]/7 | = 6/7" << 706;
    QTest::newRow("5/3 x 4") << 10 << 1 << Operands{0, 3, 5, 4, 0, 0} << oneThreeFour
                             << "5/3 x 4 = [5 x 4]/3 | = 20/3 = 6 2/3" << 60302;
    QTest::newRow("2/3 x 3/4") << 10 << 2 << Operands{0, 3, 2, 0, 4, 3} << oneToThree
                               << "2/3 x 3/4 = [2 x 3]/[3 x 4] = [1 x 1]/[1 x 2] | = 1/2" << 201;
    QTest::newRow("2 1/3 x 1 1/4")
        << 10 << 3 << Operands{2, 3, 1, 1, 4, 1} << oneThreeFour
        << "2 1/3 x 1 1/4 = [7 x 5]/[3 x 4] | = 35/12 = 2 11/12" << 21211;
    QTest::newRow("1 3/4 x 1 1/3")
        << 10 << 3 << Operands{1, 4, 3, 1, 3, 1} << oneToFour
        << "1 3/4 x 1 1/3 = [7 x 4]/[4 x 3] = [7 x 1]/[1 x 3] | = 7/3 = 2 1/3" << 20301;
    QTest::newRow("1/2 x 2/3 x 3/4")
        << 10 << 4 << Operands{0, 2, 1, 0, 3, 2, 0, 4, 3} << oneToThree
        << "1/2 x 2/3 x 3/4 = [1 x 2 x 3]/[2 x 3 x 4] = [1 x 1 x 1]/[1 x 1 x 4] | = 1/4" << 401;
    QTest::newRow("9/2 x 4/3") << 10 << 2 << Operands{0, 2, 9, 0, 3, 4} << oneToFour
                               << "9/2 x 4/3 = [9 x 4]/[2 x 3] = [3 x 2]/[1 x 1] | = 6/1 = 6"
                               << 60100;
    QTest::newRow("4/5 ÷ 2") << 12 << 1 << Operands{0, 5, 4, 2, 0, 0} << oneToThree
                             << "4/5 ÷ 2 = [4 x 1]/[5 x 2] = 2/[5 x 1] | = 2/5" << 502;
    QTest::newRow("3/4 ÷ 5") << 12 << 1 << Operands{0, 4, 3, 5, 0, 0} << oneThree
                             << "3/4 ÷ 5 = [3 x 1]/[4 x 5] | = 3/20" << 2003;
    QTest::newRow("9/2 ÷ 2") << 12 << 1 << Operands{0, 2, 9, 2, 0, 0} << oneThreeFour
                             << "9/2 ÷ 2 = [9 x 1]/[2 x 2] | = 9/4 = 2 1/4" << 20401;
    QTest::newRow("2/3 ÷ 4/9") << 12 << 2 << Operands{0, 3, 2, 0, 9, 4} << oneToFour
                               << "2/3 ÷ 4/9 = [2 x 9]/[3 x 4] = [1 x 3]/[1 x 2] | = 3/2 = 1 1/2"
                               << 10201;
    QTest::newRow("1 1/2 ÷ 2 1/4")
        << 12 << 3 << Operands{1, 2, 1, 2, 4, 1} << oneToThree
        << "1 1/2 ÷ 2 1/4 = [3 x 4]/[2 x 9] = [1 x 2]/[1 x 3] | = 2/3" << 302;
    QTest::newRow("3/4 ÷ 1/2 ÷ 1/3")
        << 12 << 4 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1} << oneToFour
        << "3/4 ÷ 1/2 ÷ 1/3 = [3 x 2 x 3]/[4 x 1 x 1] = [3 x 1 x 3]/[2 x 1 x 1] | = 9/2 = 4 1/2"
        << 40201;
    QTest::newRow("3/2 ÷ 3/2") << 12 << 2 << Operands{0, 2, 3, 0, 2, 3} << oneToFour
                               << "3/2 ÷ 3/2 = [3 x 2]/[2 x 3] = [1 x 1]/[1 x 1] | = 1/1 = 1"
                               << 10100;
}

// Plays a study problem, checking the step button's caption at every press while "次へ" stays
// disabled. It then checks the finished work, both buttons, the prompt and the cues.
void ProductScreenTest::documentedExamplesStepByStep() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Operands, operands);
    QFETCH(QStringList, captions);
    QFETCH(QString, work);
    QFETCH(int, correctValue);
    Lesson l(form, choice, operands, false);
    // Posing consumed every forced value.
    QVERIFY(l.app.random.script.empty());
    QCOMPARE(l.app.state.CorrectValue, correctValue);
    // Whole2 must equal operands[3], the whole part of the second triple.
    QCOMPARE(l.app.state.Whole2, operands[3]);
    QCOMPARE(l.prompt(), QStringLiteral("「ステップ｣ボタンで進めてね！。"));
    QCOMPARE(Ui::text(l.w(), "Label4"), QString());
    QVERIFY(!Ui::visible(l.w(), "ComboBox6"));

    QList<int> cues;
    for (int i = 0; i < captions.size(); ++i) {
        QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
        Ui::click(l.w(), "CuteButton5");
        QCOMPARE(Ui::text(l.w(), "CuteButton5"), captions[i]);
        // Each press plays cue 17 except the last, which plays 12.
        cues << (i + 1 == captions.size() ? 12 : 17);
    }
    QCOMPARE(l.work(), work);
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
    QCOMPARE(l.prompt(), PressNext);
    QCOMPARE(l.app.cueLog(), cues);
    QCOMPARE(crowding(l.w()), QString());
    // The next problem starts again at step 1.
    Ui::click(l.w(), "CuteButton4");
    QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("ステップ１"));
}

// wheels is what the visible wheels read after each pick, and stepIndex is the state's StepIndex
// at that moment. Full-width digits show the chosen values, as "分 ７ 分 ６" after 706 entered 6/7.
void ProductScreenTest::entriesFactorByFactor_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("wheels"); // shown after each pick
    QTest::addColumn<Numbers>("stepIndex");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("mark");
    const QString number = QStringLiteral("十 一");
    const QString fraction = QStringLiteral("分 母 分 子");
    const QString mixed = QStringLiteral("整 分 母 分 子");
    // Picks after the verdict still turn the fraction wheels but leave StepIndex at 5.
    QTest::newRow("2/7 x 3, picks after the verdict ignored")
        << 10 << 1 << Operands{0, 7, 2, 3, 0, 0}
        << QStringList{"7◆", "2×", "3◆", "706◆", "1×", "5◆"}
        << QStringList{number, number, fraction, "分 ７ 分 ６", "分 ７ 分 １", "分 ７ 分 ５"}
        << Numbers{1, 1, 4, 5, 5, 5} << "2/7 x 3 = [2 x 3]/7 | = 6/7 | 正しい答え： 6/7"
        << "○";
    QTest::newRow("4/5 ÷ 2 through the cancelled factors")
        << 12 << 1 << Operands{0, 5, 4, 2, 0, 0}
        << QStringList{"5×", "2◆", "4×", "1◆", "5×", "1◆", "2◆", "502◆"}
        << QStringList{number, number, number, number, number, number, fraction, "分 ５ 分 ２"}
        << Numbers{0, 1, 1, 2, 2, 3, 4, 5}
        << "4/5 ÷ 2 = [4 x 1]/[5 x 2] = 2/[5 x 1] | = 2/5 | 正しい答え： 2/5"
        << "○";
    // The last pick turns only the whole-part wheel to 6, so both fraction wheels still show their
    // headings.
    QTest::newRow("a whole result entered on the whole-part wheel alone")
        << 10 << 2 << Operands{0, 2, 9, 0, 3, 4}
        << QStringList{"6◆", "36◆", "1◆", "6◆", "106◆", "60000◆"}
        << QStringList{number, number, number, fraction, mixed, "６ 分 母 分 子"}
        << Numbers{1, 2, 3, 4, 5, 6} << "9/2 x 4/3 = 36/6 = 6/1 | = 6/1 = 6 | 正しい答え： 6"
        << "○";
    // 40402 is 4 2/4, the right value left unreduced, and it is judged wrong.
    QTest::newRow("three quotients, an unreduced mixed number")
        << 12 << 4 << Operands{0, 4, 3, 0, 2, 1, 0, 3, 1}
        << QStringList{"4◆", "18◆", "2◆", "9◆", "209◆", "40402◆"}
        << QStringList{number, number, number, fraction, mixed, "４ 分 ４ 分 ２"}
        << Numbers{1, 2, 3, 4, 5, 6}
        << "3/4 ÷ 1/2 ÷ 1/3 = 18/4 = 9/2 | = 9/2 = 4 2/4 | 正しい答え： 4 1/2"
        << "×";
}

// Plays a test problem pick by pick. A verdict shows as a non-empty Label33, and "次へ" must be
// enabled exactly when it does.
void ProductScreenTest::entriesFactorByFactor() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Operands, operands);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, wheels);
    QFETCH(Numbers, stepIndex);
    QFETCH(QString, work);
    QFETCH(QString, mark);
    Lesson l(form, choice, operands, true);
    QCOMPARE(l.wheels(), QStringLiteral("十 一"));
    QCOMPARE(Ui::text(l.w(), "ComboBox6"), QString());
    QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
    QList<int> cues;
    bool judged = false;
    for (int i = 0; i < picks.size(); ++i) {
        // One cue 17 for each wheel the pick turned.
        for (int turned = l.enter(picks[i]); turned > 0; --turned)
            cues << 17;
        QCOMPARE(l.wheels(), wheels[i]);
        QCOMPARE(l.app.state.StepIndex, stepIndex[i]);
        const bool verdict = !Ui::text(l.w(), "Label33").isEmpty();
        // The pick that brings the verdict plays 14 for ○ or 13 for ×, and earlier picks play 17.
        // Later picks add only their wheel cues, since judged then stays true.
        if (!judged)
            cues << (!verdict ? 17 : mark == QStringLiteral("○") ? 14 : 13);
        judged = verdict;
        QCOMPARE(Ui::enabled(l.w(), "CuteButton4"), verdict);
    }
    QCOMPARE(l.work(), work);
    QCOMPARE(Ui::text(l.w(), "Label33"), mark);
    QCOMPARE(l.prompt(), PressNext);
    QCOMPARE(l.app.cueLog(), cues);
    QCOMPARE(crowding(l.w()), QString());
}

void ProductScreenTest::layoutsAtTheirPlaces_data() {
    // Left edge and width of row 1's fixed controls for two operands (A)
    // and for three (B); Label30 keeps A's place in B.
    QTest::addColumn<int>("choice");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<Numbers>("lefts");
    QTest::addColumn<Numbers>("widths");
    const QStringList controls{"Shape3",  "Label13", "Label14", "Label12", "Shape4",
                               "Label15", "Label16", "Label29", "Label30", "Shape5"};
    // In A, Label13 at 313 and 88 wide centres on 357, the centre entriesShowWhole uses. Label30
    // sits at 571, 30 wide, in both layouts.
    QTest::newRow("A") << 2 << controls << Numbers{308, 313, 313, 310, 451, 454, 454, 420, 571, 604}
                       << Numbers{92, 88, 88, 20, 92, 88, 88, 30, 30, 92};
    QTest::newRow("B") << 4 << controls << Numbers{326, 329, 329, 303, 418, 421, 421, 383, 571, 604}
                       << Numbers{40, 32, 32, 20, 130, 130, 130, 30, 30, 130};
}

// Runs both screens and reads each layout from widget geometry after a problem of the wanted
// sub-topic is posed.
void ProductScreenTest::layoutsAtTheirPlaces() {
    QFETCH(int, choice);
    QFETCH(QStringList, controls);
    QFETCH(Numbers, lefts);
    QFETCH(Numbers, widths);
    for (int form : {10, 12}) {
        TestApp app;
        std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
        screen->show();
        // The other layout first: "次へ" places row 1 for each problem.
        Ui::choose(screen.get(), "ComboBox1", choice == 4 ? 1 : 3);
        Ui::click(screen.get(), "CuteButton4");
        Ui::choose(screen.get(), "ComboBox1", choice - 1);
        Ui::click(screen.get(), "CuteButton4");
        for (int i = 0; i < controls.size(); ++i) {
            const QRect r = Ui::find(screen.get(), controls[i])->geometry();
            QCOMPARE(r.x(), lefts[i]);
            QCOMPARE(r.width(), widths[i]);
        }
    }
}

void ProductScreenTest::entriesShowWhole_data() {
    // A product entered with more or longer factors than its place takes
    // shows whole: it grows about the centre of its place as far as the
    // signs around it allow (`roomLeft` … `roomRight`), and is drawn
    // smaller beyond that. `forms`: the screens whose problem has the entry.
    QTest::addColumn<Numbers>("forms");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Operands>("operands");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("centre");
    QTest::addColumn<int>("roomLeft");
    QTest::addColumn<int>("roomRight");
    const Operands two{0, 3, 2, 0, 4, 3};            // 2/3 x 3/4 cancels, 2/3 ÷ 3/4 does not
    const Operands three{0, 4, 3, 0, 2, 1, 0, 3, 1}; // 3/4 x 1/2 x 1/3
    const Numbers both{10, 12};
    // Label13's place centres at 357 (313 + 88 / 2), and its room runs to Label29 at 420 in layout
    // A.
    QTest::newRow("three factors of two fractions")
        << both << 2 << two << QStringList{"5×", "5×", "13◆"} << "Label13"
        << "5 x 5 x 13" << 357 << 301 << 420;
    QTest::newRow("three two-digit factors of two fractions")
        << both << 2 << two << QStringList{"13×", "11×", "12◆"} << "Label13"
        << "13 x 11 x 12" << 357 << 301 << 420;
    // Only the multiplying screen has this entry, since 2/3 ÷ 3/4 does not cancel. The first four
    // picks close stages 1 and 2. Label15 centres at 498 (454 + 88 / 2), with room up to Label30
    // at 571.
    QTest::newRow("the cancelled denominator")
        << Numbers{10} << 2 << two << QStringList{"3×", "4◆", "2×", "3◆", "5×", "5×", "13◆"}
        << "Label15"
        << "5 x 5 x 13" << 498 << 450 << 571;
    // In layout B Label15 centres at 486 (421 + 130 / 2).
    QTest::newRow("three factors of three fractions")
        << both << 4 << three << QStringList{"5×", "5×", "13◆"} << "Label15"
        << "5 x 5 x 13" << 486 << 413 << 571;
    // "24◆" closes the denominator, so the five factors form the numerator in Label16, which
    // shares Label15's centre in B.
    QTest::newRow("a numerator of five factors")
        << both << 4 << three << QStringList{"24◆", "5×", "5×", "13×", "11×", "12◆"} << "Label16"
        << "5 x 5 x 13 x 11 x 12" << 486 << 413 << 571;
}

// For each screen, enters the picks and checks that the echo label shows the whole product within
// its room. Its bar must lie under the text, and the label must be centred while it fits.
void ProductScreenTest::entriesShowWhole() {
    QFETCH(Numbers, forms);
    QFETCH(int, choice);
    QFETCH(Operands, operands);
    QFETCH(QStringList, picks);
    QFETCH(QString, label);
    QFETCH(QString, product);
    QFETCH(int, centre);
    QFETCH(int, roomLeft);
    QFETCH(int, roomRight);
    for (int form : forms) {
        Lesson l(form, choice, operands, true);
        for (const QString& pick : picks)
            l.enter(pick);
        const auto* echo = qobject_cast<QLabel*>(Ui::find(l.w(), label));
        QCOMPARE(echo->text(), product);
        // Every text within its label, nothing over anything.
        QCOMPARE(crowding(l.w()), QString());
        const QRect r = echo->geometry();
        // QRect::right() is left + width - 1, so right() < roomRight keeps the label's last pixel
        // left of roomRight.
        QVERIFY(r.left() >= roomLeft && r.right() < roomRight);
        // The bar under the whole text.
        const int text = echo->fontMetrics().horizontalAdvance(product);
        const QRect bar = Ui::find(l.w(), label == "Label13" ? "Shape3" : "Shape4")->geometry();
        // The bar must span the text's measured width about the label's centre, wherever the label
        // has moved or grown.
        QVERIFY(bar.left() <= r.center().x() - text / 2 &&
                bar.right() >= r.center().x() + text / 2);
        // About the place's centre while the room on both sides allows.
        if (r.width() <= 2 * std::min(centre - roomLeft, roomRight - centre))
            QVERIFY2(qAbs(r.left() + r.width() / 2 - centre) <= 1,
                     qPrintable(QStringLiteral("%1 wide at %2").arg(r.width()).arg(r.left())));
    }
}

// Each screen gets a menu choice of 0 or 5 in both modes, four rows per screen.
void ProductScreenTest::nextWithAChoiceOfAnotherScreen_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<bool>("testMode");
    for (int form : {10, 12}) {
        QTest::addRow("TForm%d, no choice yet, study", form) << form << 0 << false;
        QTest::addRow("TForm%d, no choice yet, test", form) << form << 0 << true;
        QTest::addRow("TForm%d, fifth item of another screen, study", form) << form << 5 << false;
        QTest::addRow("TForm%d, fifth item of another screen, test", form) << form << 5 << true;
    }
}

void ProductScreenTest::nextWithAChoiceOfAnotherScreen() {
    // Nothing is posed: no step to take, no wheel to turn, so no result of
    // 0 is ever divided by; the child is sent to the menu.
    QFETCH(int, form);
    QFETCH(int, menuChoice);
    QFETCH(bool, testMode);
    TestApp app;
    // MenuChoice is set before the screen exists, as if left there by another screen.
    app.state.MenuChoice = menuChoice;
    std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
    QWidget* w = screen.get();
    screen->show();
    // One click of CuteButton3 gives test mode and a second click returns to study, which is why
    // Lesson clicks once for test.
    Ui::click(w, "CuteButton3");
    if (!testMode)
        Ui::click(w, "CuteButton3");
    app.clearCues();
    Ui::click(w, "CuteButton4");
    // Only cue 12 plays, and the blink timer is running.
    QCOMPARE(app.cueLog(), QList<int>{12});
    QVERIFY(screen->blinkTimer()->isActive());
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);
    QVERIFY(!Ui::enabled(w, "CuteButton5"));
    QCOMPARE(Ui::text(w, "CuteButton5"), QStringLiteral("ステップ１"));
    // No wheel, no label text from Label4 to Label33 and no bar is left showing.
    for (int n = 2; n <= 7; ++n)
        QVERIFY(!Ui::visible(w, name("ComboBox", n)));
    for (int n = 4; n <= 33; ++n)
        QCOMPARE(Ui::text(w, name("Label", n)), QString());
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!Ui::visible(w, name("Shape", n)));
    QVERIFY(Ui::enabled(w, "CuteButton4"));
    // No answer value is stored.
    QCOMPARE(app.state.CorrectValue, 0);
}

void ProductScreenTest::createdAndRegistered() {
    // TForm10 is reset when created, TForm12 only when shown.
    for (int form : {10, 12}) {
        TestApp app;
        // Non-default values, so each field shows whether creating the screen reset it.
        app.state.SoundOn = 0;
        app.state.LessonMode = 2;
        app.state.StepIndex = 4;
        app.state.Whole3 = 2;
        // The screen is created with no parent and owned by the unique_ptr.
        std::unique_ptr<QWidget> screen(createTopicScreen(app.ctx, form, nullptr));
        QCOMPARE(screen->objectName(), name("Form", form));
        QCOMPARE(qobject_cast<TForm10*>(screen.get()) != nullptr, form == 10);
        QCOMPARE(qobject_cast<TForm12*>(screen.get()) != nullptr, form == 12);
        const bool reset = form == 10;
        QCOMPARE(app.state.LessonMode, reset ? 1 : 2);
        QCOMPARE(app.state.StepIndex, reset ? 0 : 4);
        QCOMPARE(app.state.Whole3, reset ? 0 : 2);
        QCOMPARE(Ui::text(screen.get(), "Label1"),
                 form == 10 ? QStringLiteral("分数の計算・２") : QStringLiteral("分数の計算・３"));
        QCOMPARE(Ui::text(screen.get(), "Label2"),
                 form == 10 ? QStringLiteral("かけ算") : QStringLiteral("わり算"));
        QCOMPARE(Ui::text(screen.get(), "ComboBox1"), QStringLiteral("       メニュー"));
        auto* menu = screen->findChild<SimpleCombo*>(QStringLiteral("ComboBox1"));
        QCOMPARE(menu->itemText(0),
                 form == 10 ? QStringLiteral("分数 x 整数") : QStringLiteral("分数÷整数"));
        // With sound off, creation plays no audible cue.
        QVERIFY(app.audibleCues().isEmpty());
        // Showing sets LessonMode to 1 on both screens, which is where TForm12 gets its reset.
        screen->show();
        QCOMPARE(app.state.LessonMode, 1);
        QCOMPARE(Ui::text(screen.get(), "Label3"), ChooseMenu);
        QVERIFY(!Ui::enabled(screen.get(), "CuteButton4"));
    }
}

void ProductScreenTest::manyProblemsStandClear() {
    // Seeded problems of every sub-topic on both screens worked through to
    // the end: every text fits its label and nothing runs into anything.
    for (int form : {10, 12}) {
        TestApp app;
        std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
        QWidget* w = screen.get();
        screen->show();
        for (int choice = 1; choice <= 4; ++choice) {
            Ui::choose(w, "ComboBox1", choice - 1);
            // Sixty problems per sub-topic, each stepped until the step button disables, making
            // 240 per screen.
            for (int n = 0; n < 60; ++n) {
                Ui::click(w, "CuteButton4");
                while (Ui::enabled(w, "CuteButton5"))
                    Ui::click(w, "CuteButton5");
                const QString crowded = crowding(w);
                QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
            }
        }
    }
}

// One row per screen; the form number also seeds the generator.
void ProductScreenTest::anyOrderOfClicksStandsClear_data() {
    QTest::addColumn<int>("form");
    QTest::newRow("TForm10") << 10;
    QTest::newRow("TForm12") << 12;
}

void ProductScreenTest::anyOrderOfClicksStandsClear() {
    // A child clicking anything in any order: no crash, every text within
    // its label (products of many factors too) and nothing running into
    // anything, "次へ" and the step button never offered together.
    QFETCH(int, form);
    TestApp app;
    std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
    QWidget* w = screen.get();
    screen->show();
    // Seeded with the form number, so each run repeats the same sequence of actions on a screen.
    QRandomGenerator pick(form);
    int judged = 0;
    for (int action = 0; action < 3000; ++action) {
        // Eight cases. The menu and the mode change rarely (1 in 6 and 1 in 8 of their draws), and
        // buttons are clicked only when enabled. The wheels take two of the eight cases and the
        // item box the remaining two.
        switch (pick.bounded(8)) {
        case 0:
            if (pick.bounded(6) == 0)
                Ui::choose(w, "ComboBox1", pick.bounded(4));
            break;
        case 1:
            if (pick.bounded(8) == 0)
                Ui::click(w, "CuteButton3");
            break;
        case 2:
            if (Ui::enabled(w, "CuteButton4"))
                Ui::click(w, "CuteButton4");
            break;
        case 3:
            if (Ui::enabled(w, "CuteButton5"))
                Ui::click(w, "CuteButton5");
            break;
        case 4:
        case 5: {
            // Any of the five wheels may be drawn, but only a visible one is turned.
            const int wheel = QList<int>{2, 3, 4, 5, 7}[pick.bounded(5)];
            if (Ui::visible(w, name("ComboBox", wheel)))
                Ui::choose(w, name("ComboBox", wheel), pick.bounded(10));
            break;
        }
        default:
            if (auto* box = screen->findChild<SimpleCombo*>(QStringLiteral("ComboBox6"));
                box->isVisible()) {
                // The box is cleared with setItemIndex(-1) before each choice, so every draw
                // chooses from an empty box, even the item picked last time.
                box->setItemIndex(-1);
                box->choose(pick.bounded(2));
            }
            break;
        }
        // The two buttons may never be enabled at the same time.
        QVERIFY(!(Ui::enabled(w, "CuteButton4") && Ui::enabled(w, "CuteButton5")));
        judged += Ui::text(w, "Label33").isEmpty() ? 0 : 1;
        const QString crowded = crowding(w);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
    }
    // app.random must have recorded nothing in outOfRange.
    QVERIFY(app.random.outOfRange.isEmpty());
    // At least one action must leave a verdict in Label33.
    QVERIFY2(judged > 0, "the clicks never reached a verdict");
}

// QTEST_MAIN supplies main, and the .moc include provides the meta-object code of
// ProductScreenTest.
QTEST_MAIN(ProductScreenTest)
#include "test_unit10_products_screen.moc"
