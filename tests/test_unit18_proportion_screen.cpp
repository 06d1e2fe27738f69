// The proportion screen played the way a child does, by control name: the
// study series, a test table filled in one entry and judged, choices left by
// other screens, the start-up reset, and the table's geometry.
#include "app/Screens.h"
#include "core/AnswerWheels.h"
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/ProportionTables.h"
#include "lessons/Unit18.h"
#include "support/Fakes.h"

#include <QFrame>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <memory>

using Draws = QList<int>;

namespace {

// Prompt shown after a study table, and after a menu choice made before Next.
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
// Prompt shown before any choice, and again when Next finds nothing to pose.
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
// Prompt of a test table; all four of its lines must fit in Label3, as tableGeometry checks.
const QString EntryPrompt = QStringLiteral("左から、「答①」→「＆」→「答②」→「＆」→「答③」\n"
                                           "→「◆」の順に答えてね！\n"
                                           "小数は、「数」→「・」→「数」の順で、\n"
                                           "分数は、「分子」→「／」→「分母」の順で答えてね！");

// Raw below() results after the reseed (see the problems' own tests).
const Draws ThreeFifteenSeven{0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 5, 0}; // ○ 2 3 5 7, □ 6 9 15 21
// The same raw draws the logic tests use for the decimal and fraction test tables.
const Draws Decimals{3, 0, 1, 0, 0, 0, 1, 0, 0, 5, 5, 0};          // blanks 0.6, 1, 6
const Draws Fractions{6, 0, 2, 1, 0, 0, 0, 0, 1, 5, 5, 5};         // blanks 3/2, 3, 15/4

// Builds object names such as "Label31" or "Shape14" for the Ui helpers, which find controls by
// name.
QString name(const char* prefix, int n) {
    return QLatin1String(prefix) + QString::number(n);
}

// One shown screen with its test application. Cues are cleared after show, so each test's cue log
// starts from its own actions. app is declared before screen so that app.ctx exists when screen is
// built, since members are initialised in declaration order.
struct Lesson {
    Lesson() {
        screen.show();
        app.clearCues();
    }
    QWidget* w() { return &screen; }
    QString prompt() { return Ui::text(w(), "Label3"); }
    // The table as the child sees it: "○ cells | □ cells", a fraction as
    // "3/2", an empty cell in its box as "( )", a value in its box as "(3)".
    QString table() {
        using namespace ProportionArea;
        // Reads the table the same way as the logic tests' Area::table, but from each widget's
        // text and visibility: a shown bar shape switches a square cell to num/den, and a shown
        // box wraps the value.
        QStringList rows;
        for (bool circle : {true, false}) {
            QStringList cells;
            for (int column = 1; column <= 4; ++column) {
                QString v =
                    Ui::text(w(), name("Label", circle ? circleCell(column) : squareCell(column)));
                const FractionSlot f = squareFraction(column);
                if (!circle && Ui::visible(w(), name("Shape", f.bar)))
                    v = Ui::text(w(), name("Label", f.num)) + QLatin1Char('/') +
                        Ui::text(w(), name("Label", f.den));
                if (Ui::visible(w(), name("Shape", circle ? circleBox(column) : squareBox(column))))
                    v = QLatin1Char('(') + (v.isEmpty() ? QStringLiteral(" ") : v) +
                        QLatin1Char(')');
                cells << v;
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }
    // The tens wheel when the number has two digits, the ones wheel always.
    void turn(int number) {
        // For a number below 10 the tens wheel is not touched at all. The item index chosen equals
        // the digit, so 15 picks 1 on ComboBox4 and 5 on ComboBox3.
        if (number >= 10)
            Ui::choose(w(), "ComboBox4", number / 10);
        Ui::choose(w(), "ComboBox3", number % 10);
    }

    TestApp app;
    // titlesOf(18) supplies this screen's titles; Label2 shows "比例と反比例" after creation.
    TForm18 screen{app.ctx, titlesOf(18)};
};

} // namespace

class ProportionScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createdInItsResetState();
    void studySeriesCyclesThroughTheKinds();
    void testTableFilledInOneEntry_data();
    void testTableFilledInOneEntry();
    void nextWithAChoiceOfAnotherScreen_data();
    void nextWithAChoiceOfAnotherScreen();
    void tableGeometry();
};

// Creation through createTopicScreen(18) resets the shared state, whatever it held: LessonMode to
// 1, and ProblemCount, StepIndex and DigitInput[3] to 0. Sound is off while the screen is built,
// and no audible cue is logged.
void ProportionScreenTest::createdInItsResetState() {
    TestApp app;
    app.state.SoundOn = 0;
    app.state.LessonMode = 2;
    app.state.ProblemCount = 5;
    app.state.StepIndex = 1;
    app.state.DigitInput[3] = 4;
    std::unique_ptr<QWidget> screen(createTopicScreen(app.ctx, 18, nullptr));
    QVERIFY(qobject_cast<TForm18*>(screen.get()));
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(app.state.ProblemCount, 0);
    QCOMPARE(app.state.StepIndex, 0);
    QCOMPARE(app.state.DigitInput[3], 0);
    QVERIFY(app.audibleCues().isEmpty());
    QCOMPARE(Ui::text(screen.get(), "Label2"), QStringLiteral("比例と反比例"));
    QCOMPARE(Ui::text(screen.get(), "ComboBox1"), QStringLiteral("メニュー"));

    // Shown: "次へ" is offered before any choice, and a choice shows nothing.
    app.state.SoundOn = 1;
    // With sound on, showing the screen enables Next at once and asks for a menu choice.
    screen->show();
    QVERIFY(Ui::enabled(screen.get(), "CuteButton4"));
    QCOMPARE(Ui::text(screen.get(), "Label3"), ChooseMenu);
    app.clearCues();
    // ComboBox1 item index 1 is stored as MenuChoice 2. The choice gives cue 12 and the Next
    // prompt but poses nothing, so Shape1 stays hidden and Label30 empty.
    Ui::choose(screen.get(), "ComboBox1", 1);
    QCOMPARE(app.cueLog(), QList<int>{12});
    QCOMPARE(Ui::text(screen.get(), "Label3"), PressNext);
    QVERIFY(Ui::enabled(screen.get(), "CuteButton4"));
    QVERIFY(!Ui::visible(screen.get(), "Shape1"));
    QCOMPARE(Ui::text(screen.get(), "Label30"), QString());
    QCOMPARE(app.state.MenuChoice, 2);
}

void ProportionScreenTest::studySeriesCyclesThroughTheKinds() {
    // Integers, decimals, fractions, and again; a mode change or a menu
    // choice starts the series over. ○ runs 1, 2, 3, 4 in study mode.
    Lesson l;
    Ui::choose(l.w(), "ComboBox1", 0);
    // Fraction kind when Shape14 is visible, decimal when Label10 holds a point, integer
    // otherwise.
    auto kindShown = [&l] {
        if (Ui::visible(l.w(), "Shape14"))
            return 3;
        return Ui::text(l.w(), "Label10").contains(QLatin1Char('.')) ? 2 : 1;
    };
    // ProblemCount after each Next runs 1, 2, then 0 once the fraction kind has been shown, then 1
    // again, so the fourth table is an integer one (i % 3 + 1).
    const QList<int> counts{1, 2, 0, 1};
    for (int i = 0; i < 4; ++i) {
        l.app.clearCues();
        Ui::click(l.w(), "CuteButton4");
        QCOMPARE(kindShown(), i % 3 + 1);
        QCOMPARE(l.app.state.ProblemCount, counts[i]);
        QCOMPARE(Ui::text(l.w(), "Label6") + Ui::text(l.w(), "Label9"), QStringLiteral("14"));
        QVERIFY(Ui::visible(l.w(), "Label30"));
        // Study tables show Label30 but neither the entry wheel ComboBox2 nor the echo Label31,
        // and each Next logs only cue 11.
        QVERIFY(!Ui::visible(l.w(), "ComboBox2"));
        QVERIFY(!Ui::visible(l.w(), "Label31"));
        QVERIFY(Ui::enabled(l.w(), "CuteButton4"));
        QCOMPARE(l.prompt(), PressNext);
        QCOMPARE(l.app.cueLog(), QList<int>{11});
    }
    // Two mode clicks return to study mode; the change alone restarts the series, so the next
    // table is an integer one again.
    Ui::click(l.w(), "CuteButton3");
    Ui::click(l.w(), "CuteButton3");
    Ui::click(l.w(), "CuteButton4");
    QCOMPARE(kindShown(), 1);
    Ui::click(l.w(), "CuteButton4");
    // Choosing a menu item, even the one already chosen, sets ProblemCount back to 0.
    Ui::choose(l.w(), "ComboBox1", 0);
    QCOMPARE(l.app.state.ProblemCount, 0);
    Ui::click(l.w(), "CuteButton4");
    QCOMPARE(kindShown(), 1);
}

void ProportionScreenTest::testTableFilledInOneEntry_data() {
    // Picks: digits are the number turned on the wheels, then "&", "・",
    // "／" or "◆" chosen in ComboBox2.
    QTest::addColumn<Draws>("draws");
    // before and after are tables read by Lesson::table; verdict is Label32's text after "◆".
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("picks");
    QTest::addColumn<QString>("echo");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("after");
    const QString blanks = QStringLiteral("2 ( ) 5 ( ) | 6 9 ( ) 21");
    const QString filled = QStringLiteral("2 (3) 5 (7) | 6 9 (15) 21");
    QTest::newRow("3, 15, 7") << ThreeFifteenSeven << blanks << "3&15&7◆"
                              << "入力：3 ＆ 15 ＆ 7"
                              << "○" << filled;
    QTest::newRow("31, 5, 7") << ThreeFifteenSeven << blanks << "31&5&7◆"
                              << "入力：31 ＆ 5 ＆ 7"
                              << "×" << filled;
    // In this row and the next, ○ column 4 and □ columns 2 and 3 are blank. In the next row,
    // turn(10) sets tens 1 and ones 0; after "・", turn(6) sets only the ones wheel, so the part
    // after the point is 6, the echo reads 10.6 and the answer is judged wrong.
    QTest::newRow("a decimal, and a whole one without a point")
        << Decimals << "2 3 5 ( ) | 0.4 ( ) ( ) 1.2"
        << "0・6&1&6◆"
        << "入力：0.6 ＆ 1 ＆ 6"
        << "○"
        << "2 3 5 (6) | 0.4 (0.6) (1) 1.2";
    // After "・" the tens wheel still shows 1 but counts 0 until turned again.
    QTest::newRow("the tens wheel after a point") << Decimals << "2 3 5 ( ) | 0.4 ( ) ( ) 1.2"
                                                  << "10・6&1&6◆"
                                                  << "入力：10.6 ＆ 1 ＆ 6"
                                                  << "×"
                                                  << "2 3 5 (6) | 0.4 (0.6) (1) 1.2";
    // □ column 2 holds the given 9/4, so that cell shows the fraction unboxed.
    QTest::newRow("fractions") << Fractions << "2 3 4 5 | ( ) 9/4 ( ) ( )"
                               << "3／2&3&15／4◆"
                               << "入力：3/2 ＆ 3 ＆ 15/4"
                               << "○"
                               << "2 3 4 5 | (3/2) 9/4 (3) (15/4)";
    QTest::newRow("3/1 for 3") << Fractions << "2 3 4 5 | ( ) 9/4 ( ) ( )"
                               << "3／2&3／1&15／4◆"
                               << "入力：3/2 ＆ 3/1 ＆ 15/4"
                               << "×"
                               << "2 3 4 5 | (3/2) 9/4 (3) (15/4)";
}

void ProportionScreenTest::testTableFilledInOneEntry() {
    QFETCH(Draws, draws);
    QFETCH(QString, before);
    QFETCH(QString, picks);
    QFETCH(QString, echo);
    QFETCH(QString, verdict);
    QFETCH(QString, after);
    Lesson l;
    // ComboBox1 item 0 is MenuChoice 1, the 比例 tables; CuteButton3 switches to test mode before
    // the draws are queued for Next.
    Ui::choose(l.w(), "ComboBox1", 0);
    Ui::click(l.w(), "CuteButton3");
    for (int v : draws)
        l.app.random.script.push_back(v);
    l.app.clearCues();
    Ui::click(l.w(), "CuteButton4");
    QCOMPARE(l.table(), before);
    QCOMPARE(l.prompt(), EntryPrompt);
    QVERIFY(!Ui::visible(l.w(), "Label31")); // until the first pick
    // Before any turn the wheels show "十" and "一" rather than a digit.
    QCOMPARE(Ui::text(l.w(), "ComboBox4"), QStringLiteral("十"));
    QCOMPARE(Ui::text(l.w(), "ComboBox3"), QStringLiteral("一"));
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));

    const QString items = QStringLiteral("&・／◆");
    QList<int> cues{11};
    // -1 marks that no digits came before the current pick, so the wheels are left untouched;
    // std::max turns the first digit's -1 into 0.
    int number = -1;
    for (QChar c : picks) {
        if (c.isDigit()) {
            number = std::max(number, 0) * 10 + c.digitValue();
            continue;
        }
        if (number >= 0) {
            l.turn(number);
            // Each wheel turned adds cue 17: one for the ones wheel, and another when the tens
            // wheel is turned too.
            cues << 17;
            if (number >= 10)
                cues << 17;
        }
        number = -1;
        const int item = items.indexOf(c);
        Ui::choose(l.w(), "ComboBox2", item);
        QVERIFY(Ui::visible(l.w(), "Label31"));
        // Pick cues are 11 for "&", 14 or 13 for "◆" as the verdict is right or wrong, and 17 for
        // "・" and "／".
        cues << (item == 0 ? 11 : item == 3 ? (verdict == QStringLiteral("○") ? 14 : 13) : 17);
        // StepIndex stays 1 after "・" or "／" until the next pick closes the answer.
        QCOMPARE(l.app.state.StepIndex, item == 1 || item == 2 ? 1 : 0);
        if (item == 1) { // only the ones wheel starts again
            QCOMPARE(Ui::text(l.w(), "ComboBox3"), QStringLiteral("一"));
            QCOMPARE(l.app.state.DigitInput[3], 0);
        }
    }
    QCOMPARE(Ui::text(l.w(), "Label31"), echo);
    QCOMPARE(Ui::text(l.w(), "Label32"), verdict);
    QCOMPARE(l.table(), after);
    // The whole cue log, starting with Next's 11, must match in order.
    QCOMPARE(l.app.cueLog(), cues);
    QCOMPARE(l.prompt(), EntryPrompt);
    QVERIFY(Ui::enabled(l.w(), "CuteButton4"));

    // After the verdict the entry wheel changes nothing, silently.
    l.app.clearCues();
    // Turning the ones wheel one step on, modulo 10, makes sure its value really changes.
    // Afterwards the log holds a single 17, and the echo, the verdict and the table stay as they
    // were.
    Ui::choose(l.w(), "ComboBox3", (l.screen.wheels()->wheel(3)->itemIndex() + 1) % 10);
    Ui::choose(l.w(), "ComboBox2", 0);
    QCOMPARE(Ui::text(l.w(), "Label31"), echo);
    QCOMPARE(Ui::text(l.w(), "Label32"), verdict);
    QCOMPARE(l.table(), after);
    QCOMPARE(l.app.cueLog(), QList<int>{17});
}

void ProportionScreenTest::nextWithAChoiceOfAnotherScreen_data() {
    // MenuChoice left by another screen before this one is built: 0 means none yet, 1 and 2 pose a
    // table here, and 3 poses nothing in either mode.
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<bool>("testMode");
    QTest::addColumn<bool>("posed");
    QTest::newRow("none yet") << 0 << true << false;
    QTest::newRow("third item of another screen") << 3 << true << false;
    QTest::newRow("third item of another screen, study") << 3 << false << false;
    QTest::newRow("first item of another screen") << 1 << true << true;
    QTest::newRow("second item of another screen, study") << 2 << false << true;
}

void ProportionScreenTest::nextWithAChoiceOfAnotherScreen() {
    QFETCH(int, menuChoice);
    QFETCH(bool, testMode);
    QFETCH(bool, posed);
    TestApp app;
    app.state.MenuChoice = menuChoice;
    TForm18 screen(app.ctx, titlesOf(18));
    screen.show();
    if (testMode)
        Ui::click(&screen, "CuteButton3");
    app.clearCues();
    // Next gives cue 11 and stays enabled whether or not a table is posed.
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(app.cueLog(), QList<int>{11});
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QCOMPARE(Ui::visible(&screen, "Shape1"), posed);
    // The entry wheel appears only for a posed test table, which also writes an echo text; Label31
    // stays hidden until the first pick either way.
    QCOMPARE(Ui::visible(&screen, "ComboBox2"), posed && testMode);
    QCOMPARE(Ui::text(&screen, "Label31").isEmpty(), !(posed && testMode));
    QVERIFY(!Ui::visible(&screen, "Label31"));
    // When nothing is posed, the prompt asks for a menu choice and labels 4 to 32 are all left
    // empty.
    if (!posed) {
        QCOMPARE(Ui::text(&screen, "Label3"), ChooseMenu);
        for (int n = 4; n <= 32; ++n)
            QCOMPARE(Ui::text(&screen, name("Label", n)), QString());
    }
}

void ProportionScreenTest::tableGeometry() {
    // A fraction table after its verdict shows every kind of cell and box:
    // each value and fraction sits inside its column and its box, each text
    // within its label, and the text under the table, the echo, the verdict
    // and the wheels stand clear of the table and of each other.
    using namespace ProportionArea;
    Lesson l;
    Ui::choose(l.w(), "ComboBox1", 0);
    Ui::click(l.w(), "CuteButton3");
    for (int v : Fractions)
        l.app.random.script.push_back(v);
    Ui::click(l.w(), "CuteButton4");
    // Choosing "◆" straight away gives the verdict and the full answer table without any entry, so
    // every kind of cell is on show.
    Ui::choose(l.w(), "ComboBox2", 3);
    QCOMPARE(l.table(), QStringLiteral("2 3 4 5 | (3/2) 9/4 (3) (15/4)"));

    auto rectOf = [&l](const char* prefix, int n) {
        QWidget* c = Ui::find(l.w(), name(prefix, n));
        return c ? c->geometry() : QRect();
    };
    // The grid: three 2-px lines across, six down.
    QList<QRect> across, down;
    // Shapes 1 to 9 are split by height: 2-px-high ones run across, the rest down, and the width
    // of the down lines is then checked to be 2.
    for (int n = 1; n <= 9; ++n) {
        const QRect r = rectOf("Shape", n);
        QVERIFY(Ui::visible(l.w(), name("Shape", n)));
        (r.height() == 2 ? across : down) << r;
    }
    QCOMPARE(across.size(), 3);
    QCOMPARE(down.size(), 6);
    auto byTop = [](const QRect& a, const QRect& b) { return a.top() < b.top(); };
    auto byLeft = [](const QRect& a, const QRect& b) { return a.left() < b.left(); };
    std::sort(across.begin(), across.end(), byTop);
    std::sort(down.begin(), down.end(), byLeft);
    for (const QRect& r : down)
        QCOMPARE(r.width(), 2);
    // The table's outer rectangle spans the first and last line in each direction.
    const QRect table =
        across.first().united(across.last()).united(down.first()).united(down.last());
    // between(c, r) is the space strictly inside the lines around cell column c and row r; column
    // 0 holds the headers, and rows 0 and 1 are ○ and □.
    auto between = [&](int column, int row) { // inside the lines around a cell
        return QRect(QPoint(down[column].right() + 1, across[row].bottom() + 1),
                     QPoint(down[column + 1].left() - 1, across[row + 1].top() - 1));
    };
    // The text's bounding rect is measured in a 4000-px square with left/top alignment, so every
    // line of a multi-line text counts toward the height.
    auto fits = [&l](int label) { // its text, every line of it, within its label
        const QLabel* t = l.screen.label(label);
        const QRect needed = t->fontMetrics().boundingRect(QRect(0, 0, 4000, 4000),
                                                           Qt::AlignLeft | Qt::AlignTop, t->text());
        return needed.width() <= t->width() && needed.height() <= t->height();
    };
    QVERIFY(between(0, 0).contains(rectOf("Label", CircleHeader)) && fits(CircleHeader));
    QVERIFY(between(0, 1).contains(rectOf("Label", SquareHeader)) && fits(SquareHeader));
    for (int column = 1; column <= 4; ++column) {
        const QRect circleCellRect = between(column, 0);
        const QRect squareCellRect = between(column, 1);
        QVERIFY(circleCellRect.contains(rectOf("Label", circleCell(column))));
        QVERIFY(fits(circleCell(column)));
        QList<QRect> squareParts;
        const FractionSlot f = squareFraction(column);
        // A shown bar makes the square cell a stacked fraction: numerator above the bar,
        // denominator below it, each within the cell.
        if (Ui::visible(l.w(), name("Shape", f.bar))) {
            squareParts << rectOf("Label", f.num) << rectOf("Shape", f.bar)
                        << rectOf("Label", f.den);
            QVERIFY(fits(f.num) && fits(f.den));
            QVERIFY(rectOf("Label", f.num).bottom() < rectOf("Shape", f.bar).top());
            QVERIFY(rectOf("Shape", f.bar).bottom() < rectOf("Label", f.den).top());
        } else {
            squareParts << rectOf("Label", squareCell(column));
            QVERIFY(fits(squareCell(column)));
        }
        for (const QRect& part : squareParts)
            QVERIFY(squareCellRect.contains(part));
        // Each box, drawn as a 2-px border only, stands around its cell's value.
        for (const auto& [box, cell, parts] :
             {std::tuple{circleBox(column), circleCellRect,
                         QList<QRect>{rectOf("Label", circleCell(column))}},
              std::tuple{squareBox(column), squareCellRect, squareParts}}) {
            // Each box must be a 2-px Box frame without a filled background, so it draws only a
            // border and does not hide the value. Shrinking its geometry by 2 on each side gives
            // the area the value must sit in.
            auto* frame = qobject_cast<QFrame*>(Ui::find(l.w(), name("Shape", box)));
            QVERIFY(frame);
            QCOMPARE(frame->frameShape(), QFrame::Box);
            QCOMPARE(frame->lineWidth(), 2);
            QVERIFY(!frame->autoFillBackground());
            const QRect inside = frame->geometry().adjusted(2, 2, -2, -2);
            QVERIFY(cell.contains(frame->geometry()));
            for (const QRect& part : parts)
                QVERIFY2(inside.contains(part),
                         qPrintable(QStringLiteral("box %1 column %2").arg(box).arg(column)));
        }
        // After this verdict no ○ box is shown, and every □ box is shown except column 2's, which
        // holds the given 9/4.
        QCOMPARE(Ui::visible(l.w(), name("Shape", circleBox(column))), false);
        QCOMPARE(Ui::visible(l.w(), name("Shape", squareBox(column))), column != 2);
    }
    // The first column's labels and boxes sit at fixed tops, each box starting above its label:
    // 206 above 224, and 276 above 296.
    QCOMPARE(rectOf("Label", circleCell(1)).top(), 224);
    QCOMPARE(rectOf("Label", squareCell(1)).top(), 296);
    QCOMPARE(rectOf("Shape", circleBox(1)).top(), 206);
    QCOMPARE(rectOf("Shape", squareBox(1)).top(), 276);
    // The ○ row's fraction cells exist and stay hidden.
    for (int n = 14; n <= 21; ++n)
        QVERIFY(Ui::find(l.w(), name("Label", n)) && !Ui::visible(l.w(), name("Label", n)));
    for (int n = 10; n <= 13; ++n)
        QVERIFY(Ui::find(l.w(), name("Shape", n)) && !Ui::visible(l.w(), name("Shape", n)));

    // Around the table.
    QList<QWidget*> around{Ui::find(l.w(), "Label30"),   Ui::find(l.w(), "Label31"),
                           Ui::find(l.w(), "Label32"),   Ui::find(l.w(), "ComboBox4"),
                           Ui::find(l.w(), "ComboBox3"), Ui::find(l.w(), "ComboBox2"),
                           Ui::find(l.w(), "Label3")};
    // Each widget around the table must be visible and clear of the table rectangle. It is
    // compared once with every widget before it, so no pair overlaps.
    for (int i = 0; i < around.size(); ++i) {
        QVERIFY(around[i]->isVisible());
        QVERIFY2(!around[i]->geometry().intersects(table), qPrintable(around[i]->objectName()));
        for (int j = 0; j < i; ++j)
            QVERIFY2(!around[i]->geometry().intersects(around[j]->geometry()),
                     qPrintable(around[i]->objectName() + " over " + around[j]->objectName()));
    }
    QVERIFY(fits(30) && fits(31) && fits(3)); // the prompt runs to four lines
}

// Runs with a full widget application, since the screen and its controls are real widgets.
QTEST_MAIN(ProportionScreenTest)
#include "test_unit18_proportion_screen.moc"
