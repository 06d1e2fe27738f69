// The screens of mixed operations (TForm14) and of whole numbers and
// decimals as fractions (TForm15) played the way a child does, by control
// name, with forced problems: every documented example in both modes, the
// registers they leave, the places given in pixels, the ポイント panel, a
// menu choice the screens do not have, and many problems standing clear.
#include "app/Screens.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/Unit14.h"
#include "lessons/Unit15.h"
#include "test_unit14_work.h"

#include <QLabel>
#include <QTest>
#include <memory>

using MixedPlay::Dec;
using MixedPlay::Draws;
using MixedPlay::F;
using MixedPlay::N;
using Numbers = QList<int>;

namespace {

// Prompt that Label3 shows once a problem is finished, both after the last study step and after a
// test verdict.
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
// Prompt that Label3 shows when no problem can be posed, when the hint panel closes, and right
// after a created screen is shown.
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
// Prompt that Label3 shows while the ポイント panel (Memo1) is open.
const QString PanelShown = QStringLiteral("もう一度「ポイント」ボタンを おせば 消えるよ！");

// Builds numbered object names such as name("Label", 16) → "Label16", so loops can reach the
// numbered controls.
QString name(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// Any form other than 14 gives a TForm15, so callers pass only 14 or 15.
std::unique_ptr<LessonScreen> makeScreen(AppContext& ctx, int form) {
    if (form == 14)
        return std::make_unique<TForm14>(ctx, titlesOf(14));
    return std::make_unique<TForm15>(ctx, titlesOf(15));
}

// What a child sees stand clear: bars, wheels, buttons, parentheses, panel.
QString crowding(QWidget* screen) {
    // An empty result means nothing overlapped; the loop tests print a non-empty result through
    // QVERIFY2, so it must read as a report.
    return LessonPlay::crowding(screen, 8, 7, {3, 4, 5, 6}, 5);
}

// A screen shown, with the problem that `draws` force posed for menu item
// `choice` in study or test mode.
struct Lesson {
    // The order matters: ComboBox1 is zero-based, so menu item `choice` is index choice - 1. The
    // mode button is pressed before the draws are queued. 次へ (CuteButton4) then poses the problem
    // from the queued draws, and documentedExamples checks that it takes them all. Cues are
    // cleared last, so cueLog() holds only what the test does afterwards.
    Lesson(int form, int choice, const Draws& draws, bool test)
        : screen(makeScreen(app.ctx, form)) {
        screen->show();
        Ui::choose(w(), "ComboBox1", choice - 1);
        if (test)
            Ui::click(w(), "CuteButton3");
        for (int d : draws)
            app.random.script.push_back(d);
        Ui::click(w(), "CuteButton4");
        app.clearCues();
    }
    // Non-owning pointer; the widget lives as long as `screen`.
    QWidget* w() const { return screen.get(); }
    QString prompt() const { return Ui::text(w(), "Label3"); }
    // Reads the workspace as a child sees it: a hidden label counts as empty text, and shapes and
    // images count only by visibility. MixedPlay::render turns that into strings like "2 1/2 x 2/3
    // ÷ 1 1/4 =".
    QString work() const {
        return MixedPlay::render(
            [this](int n) {
                return Ui::visible(w(), name("Label", n)) ? Ui::text(w(), name("Label", n))
                                                          : QString();
            },
            [this](int n) { return Ui::visible(w(), name("Shape", n)); },
            [this](int n) { return Ui::visible(w(), name("Image", n)); });
    }
    // Turns the wheels a child needs for the token's number, then picks
    // "＋", "×" or "◆" as it ends: "12×" on the number wheels (ComboBox4 …
    // 2), "10301◆" on the mixed-number wheels (ComboBox6 whole part, 5 and
    // 4 denominator, 3 and 2 numerator) when they show.
    void enter(const QString& token) {
        // The last character of a token is the ComboBox7 choice, so "10301◆" gives value 10301.
        const int value = token.chopped(1).toInt();
        // When the mixed-number wheels show, value is read as whole * 10000 + denominator * 100 +
        // numerator. For example, 10301 gives whole 1, denominator 3, numerator 1 (1 1/3), and
        // 30000 gives whole 3 only. A part that is zero is skipped, so its wheel is never touched.
        if (Ui::visible(w(), "ComboBox6")) {
            const int whole = value / 10000, den = value / 100 % 100, num = value % 100;
            if (whole > 0)
                Ui::choose(w(), "ComboBox6", whole);
            if (den > 0)
                LessonPlay::turnWheels(w(), {5, 4}, den);
            if (num > 0)
                LessonPlay::turnWheels(w(), {3, 2}, num);
        } else {
            // Plain numbers use three wheels when ComboBox4 shows and two otherwise; for instance
            // "17×" is spread over ComboBox3 and 2.
            LessonPlay::turnWheels(
                w(), Ui::visible(w(), "ComboBox4") ? Numbers{4, 3, 2} : Numbers{3, 2}, value);
        }
        const QChar item = token.back();
        // Index 0 for '+', 1 for '×', and 2 for anything else, which is how "◆" ends a row.
        Ui::choose(w(), "ComboBox7", item == QChar(u'+') ? 0 : item == QChar(u'×') ? 1 : 2);
    }
    TestApp app;
    std::unique_ptr<LessonScreen> screen;
};

// With these draws the registers test expects Whole/Den/Num 2,2,1 / 0,3,2 / 1,4,1 / 0,3,1, which
// is the 2 1/2, 2/3, 1 1/4 and 1/3 of the TForm14 examples.
const Draws Fallback = F(2, 2, 1) + F(0, 3, 2) + F(1, 4, 1) + F(0, 3, 1);

} // namespace

// QTest runs each slot once per row added by its _data twin; slots without a _data twin run once.
class MixedScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void documentedExamples_data();
    void documentedExamples();
    void registersMirrorTheProblem_data();
    void registersMirrorTheProblem();
    void placesGivenInPixels();
    void productsAsWideAsGiven_data();
    void productsAsWideAsGiven();
    void hintPanel_data();
    void hintPanel();
    void nextWithAChoiceOfAnotherScreen_data();
    void nextWithAChoiceOfAnotherScreen();
    void createdAndRegistered();
    void manyProblemsStandClear();
};

// correctValue uses the same whole * 10000 + den * 100 + num packing as Lesson::enter: 1 1/3 →
// 10301 and 5/12 over 5 → 51205. A whole answer such as 3 is stored as 30100, with denominator 1
// and numerator 0. In the first row, the picks "2×", "3×", "5◆" give the denominator product of [5
// x 2 x 4]/[2 x 3 x 5], and "5×", "2×", "4◆" give its numerator; the last pick is the answer.
void MixedScreenTest::documentedExamples_data() {
    // Study: the step-1 form and the result; test: the picks of the
    // intermediate form and of the answer (a whole answer as W alone or as
    // W 01/00), judged "○".
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("worked");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("correctValue");
    QTest::addColumn<QStringList>("picks");
    // Items 4 and 5 pose only three operands, yet these rows still queue a fourth fraction,
    // because documentedExamples requires every queued draw to be taken.
    const Draws d = F(0, 3, 1);
    QTest::newRow("2 1/2 x 2/3 ÷ 1 1/4")
        << 14 << 1 << Fallback << "2 1/2 x 2/3 ÷ 1 1/4 ="
        << "[5 x 2 x 4]/[2 x 3 x 5]"
        << "1 1/3" << 10301 << QStringList{"2×", "3×", "5◆", "5×", "2×", "4◆", "10301◆"};
    QTest::newRow("2 1/2 ÷ 2/3 ÷ 1 1/4")
        << 14 << 3 << Fallback << "2 1/2 ÷ 2/3 ÷ 1 1/4 ="
        << "[5 x 3 x 4]/[2 x 2 x 5]"
        << "3" << 30100 << QStringList{"2×", "2×", "5◆", "5×", "3×", "4◆", "30000◆"};
    QTest::newRow("1 1/2 x (2/3 + 1/2)")
        << 14 << 4 << F(1, 2, 1) + F(0, 3, 2) + F(0, 2, 1) + d << "1 1/2 x ( 2/3 + 1/2 ) ="
        << "3/2 x 7/6"
        << "1 3/4" << 10403 << QStringList{"203+", "607◆", "10403◆"};
    QTest::newRow("(1/2 + 1/3) ÷ 1 1/4")
        << 14 << 5 << F(0, 2, 1) + F(0, 3, 1) + F(1, 4, 1) + d << "( 1/2 + 1/3 ) ÷ 1 1/4 ="
        << "5/6 x 4/5"
        << "2/3" << 302 << QStringList{"605×", "504◆", "302◆"};
    QTest::newRow("2 1/2 + 2/3 x 1 1/4")
        << 14 << 6 << Fallback << "2 1/2 + 2/3 x 1 1/4 ="
        << "2 1/2 + 5/6"
        << "3 1/3" << 30301 << QStringList{"20201+", "605◆", "30301◆"};
    QTest::newRow("2 1/2 + 2/3 ÷ 1 1/4")
        << 14 << 7 << Fallback << "2 1/2 + 2/3 ÷ 1 1/4 ="
        << "2 1/2 + 8/15"
        << "3 1/30" << 33001 << QStringList{"20201+", "1508◆", "33001◆"};
    QTest::newRow("2 1/2 x 2/3 + 1 1/4 ÷ 1/3")
        << 14 << 8 << Fallback << "2 1/2 x 2/3 + 1 1/4 ÷ 1/3 ="
        << "1 2/3 + 3 3/4"
        << "5 5/12" << 51205 << QStringList{"10302+", "30403◆", "51205◆"};
    // Both products whole: posed, worked and judged without dividing by 0.
    QTest::newRow("1 1/2 x 2/3 + 1/3 ÷ 1/3")
        << 14 << 8 << F(1, 2, 1) + F(0, 3, 2) + F(0, 3, 1) + F(0, 3, 1)
        << "1 1/2 x 2/3 + 1/3 ÷ 1/3 ="
        << "1 + 1"
        << "2" << 20100 << QStringList{"10000+", "10000◆", "20100◆"};
    QTest::newRow("4 x 6 ÷ 3") << 15 << 1 << Draws{4} + N(4) + N(6) + N(3) << "4 x 6 ÷ 3 ="
                               << "[4 x 6 x 1]/[1 x 1 x 3]"
                               << "8" << 80100
                               << QStringList{"1×", "1×", "3◆", "4×", "6×", "1◆", "80000◆"};
    QTest::newRow("3 ÷ 4 + 5 ÷ 6")
        << 15 << 1 << Draws{0} + N(3) + N(4) + N(5) + N(6) << "3 ÷ 4 + 5 ÷ 6 ="
        << "3/4 + 5/6"
        << "1 7/12" << 11207 << QStringList{"12◆", "19◆", "11207◆"};
    QTest::newRow("7 ÷ 4 - 2 ÷ 3")
        << 15 << 1 << Draws{2} + N(7) + N(4) + N(2) + N(3) << "7 ÷ 4 - 2 ÷ 3 ="
        << "7/4 - 2/3"
        << "1 1/12" << 11201 << QStringList{"12◆", "13◆", "11201◆"};
    QTest::newRow("0.6 x 1 1/2 ÷ 0.8")
        << 15 << 2 << Draws{0, 0} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1) << "0.6 x 1 1/2 ÷ 0.8 ="
        << "[6 x 3 x 10]/[10 x 2 x 8]"
        << "1 1/8" << 10801 << QStringList{"10×", "2×", "8◆", "6×", "3×", "10◆", "10801◆"};
    QTest::newRow("1 1/2 ÷ 0.25 x 2/3")
        << 15 << 2 << Draws{4, 4} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2) << "1 1/2 ÷ 0.25 x 2/3 ="
        << "[3 x 100 x 2]/[2 x 25 x 3]"
        << "4" << 40100 << QStringList{"2×", "25×", "3◆", "3×", "100×", "2◆", "40100◆"};
}

// The study lesson is scoped so it is destroyed before the test-mode lesson is built. Each has its
// own TestApp, so no cues or state carry over between them.
void MixedScreenTest::documentedExamples() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(QString, problem);
    QFETCH(QString, worked);
    QFETCH(QString, answer);
    QFETCH(int, correctValue);
    QFETCH(QStringList, picks);
    {
        Lesson l(form, choice, draws, false);
        // An empty script proves the posed problem consumed exactly the queued draws, no more and
        // no fewer.
        QVERIFY(l.app.random.script.empty());
        QCOMPARE(l.work(), problem);
        QCOMPARE(l.app.state.CorrectValue, correctValue);
        // The first ステップ press appends the worked form and an open "| =", and the button relabels
        // itself ステップ２.
        Ui::click(l.w(), "CuteButton5");
        QCOMPARE(l.work(), problem + " " + worked + " | =");
        QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("ステップ２"));
        QCOMPARE(l.prompt(), QStringLiteral("「ステップ｣ボタンで進めてね！。"));
        QCOMPARE(crowding(l.w()), QString());
        // The second press finishes: the answer is written, ステップ is disabled and 次へ is enabled
        // again. The cue log must hold exactly the two cues of these steps, in order.
        Ui::click(l.w(), "CuteButton5");
        QCOMPARE(l.work(), problem + " " + worked + " | = " + answer);
        QCOMPARE(Ui::text(l.w(), "Label4"),
                 QStringLiteral("できるだけ約分し、仮分数は帯分数にして終わり。"));
        QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
        QVERIFY(!Ui::enabled(l.w(), "CuteButton5"));
        QCOMPARE(Ui::text(l.w(), "CuteButton5"), QStringLiteral("ステップ２")); // kept
        QCOMPARE(l.prompt(), PressNext);
        QCOMPARE(l.app.cueLog(), (QList<int>{17, 12}));
        QCOMPARE(crowding(l.w()), QString());
    }
    Lesson l(form, choice, draws, true);
    // 次へ must stay disabled until the answer's pick is judged, so it is checked before every pick.
    for (const QString& pick : picks) {
        QVERIFY(!Ui::enabled(l.w(), "CuteButton4"));
        l.enter(pick);
    }
    QCOMPARE(Ui::text(l.w(), "Label36"), QStringLiteral("○"));
    QCOMPARE(l.app.cueLog().last(), 14);
    QCOMPARE(l.app.state.CorrectValue, correctValue);
    // The entered value is the last pick's number, for example 10301 from "10301◆"; for the whole
    // answer 3 either "30000◆" or "40100◆"-style packing is accepted as "○".
    QCOMPARE(l.app.state.EnteredValue, picks.last().chopped(1).toInt());
    QVERIFY(l.work().endsWith(" | = " + answer + " | 正しい答え： " + answer));
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
    QCOMPARE(l.prompt(), PressNext);
    QCOMPARE(crowding(l.w()), QString());
    // Picks after the verdict change nothing.
    const QString judged = l.work();
    const int stepIndex = l.app.state.StepIndex;
    // The log is cleared again after the wheel turn, so only the two ComboBox7 picks are required
    // to stay silent; the wheel turn itself may sound.
    l.app.clearCues();
    Ui::choose(l.w(), "ComboBox6", 9);
    l.app.clearCues();
    Ui::choose(l.w(), "ComboBox7", 2);
    Ui::choose(l.w(), "ComboBox7", 0);
    QCOMPARE(l.work(), judged);
    QCOMPARE(l.app.state.StepIndex, stepIndex);
    QCOMPARE(Ui::text(l.w(), "Label36"), QStringLiteral("○"));
    QVERIFY(l.app.cueLog().isEmpty());
}

// Fractions land as whole, denominator, numerator. The whole numbers 3, 4, 5, 6 land in the whole
// parts with zeros beside them. The decimal 0.25 lands as 25 in Whole2 with Den2 and Num2 zero.
void MixedScreenTest::registersMirrorTheProblem_data() {
    // Whole1, Den1, Num1 … Whole4, Den4, Num4 after "次へ": fractions as
    // they are, whole numbers and decimals as their digits in the whole part.
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<Numbers>("registers");
    QTest::newRow("four operands")
        << 14 << 8 << Fallback << Numbers{2, 2, 1, 0, 3, 2, 1, 4, 1, 0, 3, 1};
    QTest::newRow("whole numbers") << 15 << 1 << Draws{0} + N(3) + N(4) + N(5) + N(6)
                                   << Numbers{3, 0, 0, 4, 0, 0, 5, 0, 0, 6, 0, 0};
    QTest::newRow("a decimal between fractions")
        << 15 << 2 << Draws{4, 4} + F(1, 2, 1) + Dec(25, 2) + F(0, 3, 2)
        << Numbers{1, 2, 1, 25, 0, 0, 0, 3, 2, 0, 0, 0};
}

void MixedScreenTest::registersMirrorTheProblem() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(Numbers, registers);
    Lesson l(form, choice, draws, true);
    const PracticeState& s = l.app.state;
    QCOMPARE((Numbers{s.Whole1, s.Den1, s.Num1, s.Whole2, s.Den2, s.Num2, s.Whole3, s.Den3, s.Num3,
                      s.Whole4, s.Den4, s.Num4}),
             registers);
    // Only the whole and first denominator registers are summed; all of them are non-negative in
    // these rows, so a zero sum means each was cleared.
    Ui::click(l.w(), "CuteButton3"); // the reset clears them
    QCOMPARE(s.Whole1 + s.Den1 + s.Whole2 + s.Whole3 + s.Whole4, 0);
}

// Three lessons are alive at once, each with its own TestApp, so their screens and states do not
// share anything.
void MixedScreenTest::placesGivenInPixels() {
    // TForm14: the fourth term's fraction at 399, 32 wide, until something
    // is written there; the one fraction of products at 384, 120 wide.
    Lesson l(14, 1, Fallback, false);
    for (const char* c : {"Label16", "Label17", "Shape4"}) {
        const QRect r = Ui::find(l.w(), QLatin1String(c))->geometry();
        QCOMPARE(r.x(), 399);
        QCOMPARE(r.width(), 32);
    }
    // After one study step the fourth term's place is taken by the single fraction of products, so
    // the same three widgets move from x 399 to 384 and widen from 32 to 120.
    Ui::click(l.w(), "CuteButton5");
    for (const char* c : {"Label16", "Label17", "Shape4"}) {
        const QRect r = Ui::find(l.w(), QLatin1String(c))->geometry();
        QCOMPARE(r.x(), 384);
        QCOMPARE(r.width(), 120);
    }
    // TForm15: decimals 64 wide, the products 140 wide for decimals.
    Lesson d(15, 2, Draws{0, 0} + Dec(6, 1) + F(1, 2, 1) + Dec(8, 1), false);
    QCOMPARE(Ui::find(d.w(), "Label6")->width(), 64);
    QCOMPARE(Ui::find(d.w(), "Label12")->width(), 64);
    Ui::click(d.w(), "CuteButton5");
    QCOMPARE(Ui::find(d.w(), "Label16")->width(), 140);
    QCOMPARE(Ui::find(d.w(), "Shape4")->width(), 140);
    // The parentheses stand around what they enclose.
    Lesson p(14, 4, Fallback, true);
    const auto left = [&p](const char* c) { return Ui::find(p.w(), QLatin1String(c))->x(); };
    QVERIFY(left("Image4") < left("Label11") && left("Label11") < left("Label14"));
    QVERIFY(left("Label14") < left("Image5") && left("Image5") < left("Label32"));
    QVERIFY(!Ui::visible(p.w(), "Image2") && !Ui::visible(p.w(), "Image3"));
    QCOMPARE(crowding(p.w()), QString());
}

// `given` is the width the bar keeps for any text that fits. `entries` feed Lesson::enter in test
// mode; for instance "17×", "25×", "7◆" write "17 x 25 x 7" into Label16.
void MixedScreenTest::productsAsWideAsGiven_data() {
    // The one fraction of products at 384: its labels and bar exactly as
    // wide as given (120; 140 for the decimals' study step) while the text
    // fits, wider only for a text that does not. `entries`: picks in test
    // mode; none: study step 1.
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("given");
    const Draws wholes = Draws{4} + N(4) + N(6) + N(3);
    QTest::newRow("a short product") << 14 << 1 << Fallback << QStringList{"5×", "2◆"} << "Label16"
                                     << "5 x 2" << 120;
    QTest::newRow("11 characters")
        << 14 << 1 << Fallback << QStringList{"17×", "25×", "7◆"} << "Label16"
        << "17 x 25 x 7" << 120;
    QTest::newRow("12 characters")
        << 14 << 1 << Fallback << QStringList{"17×", "25×", "13◆"} << "Label16"
        << "17 x 25 x 13" << 120;
    QTest::newRow("four factors") << 14 << 3 << Fallback << QStringList{"99×", "99×", "99×", "99◆"}
                                  << "Label16"
                                  << "99 x 99 x 99 x 99" << 120;
    QTest::newRow("a numerator of 11 characters")
        << 14 << 2 << Fallback << QStringList{"2◆", "17×", "25×", "7◆"} << "Label17"
        << "17 x 25 x 7" << 120;
    QTest::newRow("whole numbers, 11 characters")
        << 15 << 1 << wholes << QStringList{"17×", "25×", "7◆"} << "Label16"
        << "17 x 25 x 7" << 120;
    QTest::newRow("decimals, 13 characters in study")
        << 15 << 2 << Draws{0, 0} + Dec(25, 2) + F(1, 13, 1) + Dec(35, 2) << QStringList{}
        << "Label16"
        << "100 x 13 x 35" << 140;
}

// An empty `entries` means study mode with one ステップ press, which brings up the product fraction in
// that mode.
void MixedScreenTest::productsAsWideAsGiven() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(QStringList, entries);
    QFETCH(QString, label);
    QFETCH(QString, product);
    QFETCH(int, given);
    Lesson l(form, choice, draws, !entries.isEmpty());
    if (entries.isEmpty())
        Ui::click(l.w(), "CuteButton5");
    for (const QString& pick : entries)
        l.enter(pick);
    // `label` names the row that receives the product: Label16 normally, and Label17 when a "2◆"
    // pick has already filled the other row.
    const auto* text = qobject_cast<QLabel*>(Ui::find(l.w(), label));
    QCOMPARE(text->text(), product);
    const int advance = text->fontMetrics().horizontalAdvance(product);
    // Expected width: the given width while the text's advance fits in it, otherwise the advance
    // plus barPad on both sides. So the result depends on the font, and a text fitting exactly at
    // `given` still keeps `given`.
    const int width = advance <= given ? given : advance + 2 * RowMetrics{}.barPad;
    // The labels and the bar share one x and one width, so the bar always spans whatever text row
    // is widest.
    for (const char* c : {"Label16", "Label17", "Shape4"}) {
        const QRect r = Ui::find(l.w(), QLatin1String(c))->geometry();
        QCOMPARE(r.x(), 384);
        QCOMPARE(r.width(), width);
    }
    QCOMPARE(crowding(l.w()), QString());
}

// The heading is Memo1's first line, chosen by form; each of the five `before` cases runs for both
// forms.
void MixedScreenTest::hintPanel_data() {
    // What comes before the first press of ポイント; it always shows the panel.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("heading");
    for (int form : {14, 15}) {
        const QString heading = form == 14
                                    ? QStringLiteral("【＋、－、×、÷ が まじった分数の計算方法】")
                                    : QStringLiteral("【小数を分数になおす方法】");
        QTest::addRow("TForm%d, shown", form) << form << "" << heading;
        QTest::addRow("TForm%d, after a drill's grid", form) << form << "grid" << heading;
        QTest::addRow("TForm%d, panel open, then 次へ", form) << form << "next" << heading;
        QTest::addRow("TForm%d, panel open, then the menu", form) << form << "menu" << heading;
        QTest::addRow("TForm%d, panel open, then the mode", form) << form << "mode" << heading;
    }
}

// Menu item 0 is chosen before anything else, so in the "next" case 次へ poses a problem and the
// panel is then opened mid-problem.
void MixedScreenTest::hintPanel() {
    QFETCH(int, form);
    QFETCH(QString, before);
    QFETCH(QString, heading);
    TestApp app;
    std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
    QWidget* w = screen.get();
    // ResultsShown is set before show() so the screen meets a value another screen left behind;
    // opening the panel must still set it to 1, and closing it must set it to 0.
    if (before == QLatin1String("grid"))
        app.state.ResultsShown = 1; // left set by a drill
    screen->show();
    Ui::choose(w, "ComboBox1", 0);
    // In these three cases the panel is opened first, and the action that follows must hide it, so
    // the later press opens it again rather than closing it.
    if (before == QLatin1String("next") || before == QLatin1String("menu") ||
        before == QLatin1String("mode")) {
        Ui::click(w, "CuteButton6");
        if (before == QLatin1String("next"))
            Ui::click(w, "CuteButton4");
        else if (before == QLatin1String("menu"))
            Ui::choose(w, "ComboBox1", 1);
        else
            Ui::click(w, "CuteButton3");
        QVERIFY(!Ui::visible(w, "Memo1"));
    }
    // Clearing here limits the checked cues to one open and one close, which must be exactly 15
    // then 11.
    app.clearCues();
    Ui::click(w, "CuteButton6");
    QVERIFY(Ui::visible(w, "Memo1"));
    QCOMPARE(Ui::find(w, "Memo1")->y(), 128);
    QCOMPARE(Ui::text(w, "Memo1").section(QLatin1Char('\n'), 0, 0), heading);
    QCOMPARE(Ui::text(w, "Label3"), PanelShown);
    QCOMPARE(app.state.ResultsShown, 1);
    QCOMPARE(crowding(w), QString());
    // Closing asks for the menu, even in the middle of a problem.
    Ui::click(w, "CuteButton6");
    QVERIFY(!Ui::visible(w, "Memo1"));
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);
    QCOMPARE(app.state.ResultsShown, 0);
    QCOMPARE(app.cueLog(), (QList<int>{15, 11}));
}

void MixedScreenTest::nextWithAChoiceOfAnotherScreen_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<bool>("poses");
    QTest::newRow("TForm14, no choice yet") << 14 << 0 << false;
    QTest::newRow("TForm14, third item of another screen") << 14 << 3 << true;
    QTest::newRow("TForm14, ninth item of another screen") << 14 << 9 << false;
    QTest::newRow("TForm15, no choice yet") << 15 << 0 << false;
    QTest::newRow("TForm15, third item of another screen") << 15 << 3 << false;
    QTest::newRow("TForm15, ninth item of another screen") << 15 << 9 << false;
}

// MenuChoice is set before the screen exists, and a stale CorrectValue is left in place. Only 次へ's
// own cue may sound. TForm14 has eight items, so 3 poses its "÷÷" problem and 9 does not. TForm15
// has two items, so neither 3 nor 9 poses. A choice of 0 means nothing is chosen.
void MixedScreenTest::nextWithAChoiceOfAnotherScreen() {
    // A choice of another screen poses nothing: no operands, no operators,
    // no wheels, nothing to judge against; the child is sent to the menu.
    // A choice this screen has poses its problem.
    QFETCH(int, form);
    QFETCH(int, menuChoice);
    QFETCH(bool, poses);
    TestApp app;
    app.state.MenuChoice = menuChoice;
    app.state.CorrectValue = 10301; // left by another screen
    std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
    QWidget* w = screen.get();
    screen->show();
    Ui::click(w, "CuteButton3");
    app.clearCues();
    Ui::click(w, "CuteButton4");
    QCOMPARE(app.cueLog(), QList<int>{12});
    if (poses) {
        QCOMPARE(Ui::text(w, "Label30"), QStringLiteral("÷"));
        QVERIFY(Ui::visible(w, "ComboBox7"));
        return;
    }
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);
    // Nothing posed means every answer wheel (ComboBox2–7), every workspace label from Label4 to
    // Label36 and every shape is blank or hidden, and the first operand's registers stay zero.
    for (int n = 2; n <= 7; ++n)
        QVERIFY(!Ui::visible(w, name("ComboBox", n)));
    for (int n = 4; n <= 36; ++n)
        QCOMPARE(Ui::text(w, name("Label", n)), QString());
    for (int n = 1; n <= 8; ++n)
        QVERIFY(!Ui::visible(w, name("Shape", n)));
    QVERIFY(!Ui::enabled(w, "CuteButton5"));
    QCOMPARE(app.state.Whole1 + app.state.Den1 + app.state.Num1, 0);
}

// LessonMode 2 and Whole3 2 are planted before creation. Only TForm14 puts them back to 1 and 0 at
// once; TForm15 leaves them as they are until show().
void MixedScreenTest::createdAndRegistered() {
    // TForm14 is reset when created, TForm15 only when shown.
    for (int form : {14, 15}) {
        TestApp app;
        app.state.LessonMode = 2;
        app.state.Whole3 = 2;
        // The factory is given no parent, so the unique_ptr alone owns the screen.
        std::unique_ptr<QWidget> screen(createTopicScreen(app.ctx, form, nullptr));
        QCOMPARE(screen->objectName(), name("Form", form));
        QCOMPARE(qobject_cast<TForm14*>(screen.get()) != nullptr, form == 14);
        QCOMPARE(qobject_cast<TForm15*>(screen.get()) != nullptr, form == 15);
        QCOMPARE(app.state.LessonMode, form == 14 ? 1 : 2);
        QCOMPARE(app.state.Whole3, form == 14 ? 0 : 2);
        QCOMPARE(Ui::text(screen.get(), "Label1"), QStringLiteral("分数の計算・４"));
        QCOMPARE(Ui::text(screen.get(), "Label2"), form == 14 ? QStringLiteral("まじった計算・１")
                                                              : QStringLiteral("まじった計算・２"));
        auto* menu = screen->findChild<SimpleCombo*>(QStringLiteral("ComboBox1"));
        QCOMPARE(Ui::text(screen.get(), "ComboBox1"),
                 form == 14 ? QStringLiteral("メニュー") : QStringLiteral("  メニュー"));
        QStringList items;
        for (int i = 0; i < menu->count(); ++i)
            items << menu->itemText(i);
        const QStringList expected =
            form == 14 ? QStringList{"×÷", "÷×", "÷÷", "×(＋)", "(＋)÷", "＋×", "＋÷", "×＋÷"}
                       : QStringList{"整数→分数", "小数→分数"};
        QCOMPARE(items, expected);
        QCOMPARE(Ui::text(screen.get(), "CuteButton6"), QStringLiteral("ポイント"));
        // Creating a screen must make no sound; audible cues are checked before show() is called.
        QVERIFY(app.audibleCues().isEmpty());
        screen->show();
        QCOMPARE(Ui::text(screen.get(), "Label3"), ChooseMenu);
        QVERIFY(!Ui::enabled(screen.get(), "CuteButton4"));
    }
}

// No draws are queued, so each problem comes from the app's own random source. Every item of each
// form gets 25 study problems stepped to the end and 10 test problems.
void MixedScreenTest::manyProblemsStandClear() {
    // Seeded problems of every item worked through in study mode, and
    // entered in test mode with the wheels of each form: every text fits
    // its label, nothing runs into anything, and the wheels of each form
    // read as they should.
    for (int form : {14, 15}) {
        TestApp app;
        std::unique_ptr<LessonScreen> screen = makeScreen(app.ctx, form);
        QWidget* w = screen.get();
        screen->show();
        // Expected captions of the visible number wheels read from ComboBox6 down to 2: two wheels
        // on TForm14 and three on TForm15.
        const QString number = form == 14 ? QStringLiteral("十 一") : QStringLiteral("百 十 一");
        for (int choice = 1; choice <= (form == 14 ? 8 : 2); ++choice) {
            Ui::choose(w, "ComboBox1", choice - 1);
            for (int n = 0; n < 25; ++n) {
                Ui::click(w, "CuteButton4");
                // ステップ is pressed until it disables itself, which ends the study steps of every
                // problem.
                while (Ui::enabled(w, "CuteButton5"))
                    Ui::click(w, "CuteButton5");
                const QString crowded = crowding(w);
                QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
            }
            // The mode button is pressed before the ten test problems and again after them, before
            // the next menu item.
            Ui::click(w, "CuteButton3");
            for (int n = 0; n < 10; ++n) {
                Ui::click(w, "CuteButton4");
                // Product wheels without the mixed-number wheels must open every TForm15 problem
                // and TForm14 items 1–3 (×÷, ÷×, ÷÷), which begin with a fraction of products.
                const bool products = Ui::visible(w, "ComboBox3") && !Ui::visible(w, "ComboBox6");
                QCOMPARE(products, form == 15 || choice <= 3);
                int picks = 0;
                // The post-increment allows at most ten picks, so a screen that never judges
                // cannot hang the loop; the check after the loop then fails it.
                while (Ui::text(w, "Label36").isEmpty() && picks++ < 10) {
                    const bool numbers = !Ui::visible(w, "ComboBox6");
                    QStringList wheels;
                    for (int combo : {6, 5, 4, 3, 2})
                        if (Ui::visible(w, name("ComboBox", combo)))
                            wheels << Ui::text(w, name("ComboBox", combo));
                    QCOMPARE(wheels.join(' '), numbers ? number : QStringLiteral("整 分 母 分 子"));
                    // ComboBox4: the hundreds in the numerators' colour, the
                    // denominator's ones in the denominators'.
                    if (Ui::visible(w, "ComboBox4"))
                        QCOMPARE(screen->findChild<SimpleCombo*>("ComboBox4")->background(),
                                 numbers ? QColor(237, 254, 249) : QColor(252, 241, 197));
                    // Each pick sets every visible wheel to index 9 and ends with ◆, whatever the
                    // answer; only a verdict is required, not "○".
                    for (int combo : {6, 5, 4, 3, 2})
                        if (Ui::visible(w, name("ComboBox", combo)))
                            Ui::choose(w, name("ComboBox", combo), 9);
                    Ui::choose(w, "ComboBox7", 2);
                }
                QVERIFY(!Ui::text(w, "Label36").isEmpty());
                const QString crowded = crowding(w);
                QVERIFY2(crowded.isEmpty(), qPrintable(crowded));
            }
            Ui::click(w, "CuteButton3");
        }
    }
}

// QTEST_MAIN supplies main() with a QApplication. The .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(MixedScreenTest)
#include "test_unit14_mixed_screen.moc"
