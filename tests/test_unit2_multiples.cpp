// The screen for multiples and common multiples: its problems without
// widgets (worked examples, redrawn attempts, every answer fits the three
// wheels), and the screen played the way a child does.
#include "core/PracticeState.h"
#include "lessons/Multiples.h"
#include "lessons/Unit2.h"
#include "test_lesson_play.h"

#include <QLabel>
#include <QTest>
#include <numeric>

using Numbers = QList<int>;

namespace {
// Copies a Numbers list into a std::vector so QCOMPARE can match it against the vector fields of a
// MultiplesProblem.
std::vector<int> vec(const Numbers& n) {
    return {n.begin(), n.end()};
}
} // namespace

// Most tests build problems and answers straight from the lessons code with a ScriptedRandom;
// playTheScreen instead drives a TForm2 through the Ui helpers inside a TestApp.
class MultiplesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problems_data();
    void problems();
    void everyProblemFitsTheWheels();
    void rejectedAttemptsEndInAProblemThatFits();
    void judging_data();
    void judging();
    void playTheScreen_data();
    void playTheScreen();
};

// Choice 1 asks for three multiples and choice 2 for two common multiples. As the rows show, a
// single draw of 5 gives 7 and 22 gives 24. For choice 2 the first draw 0 leads to two numbers and
// 8 to three, and each number draw is three below its number: 0 gives 3, 1 gives 4, 3 gives 6.
void MultiplesTest::problems_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<Numbers>("script"); // raw draws after the reseed
    QTest::addColumn<Numbers>("given");
    QTest::addColumn<Numbers>("expected");
    // correctValue packs the expected numbers side by side in decimal, so 7, 14, 21 becomes 71421
    // and 12, 24 becomes 1224.
    QTest::addColumn<int>("correctValue");
    QTest::newRow("multiples of 7") << 1 << Numbers{5} << Numbers{7} << Numbers{7, 14, 21} << 71421;
    QTest::newRow("multiples of 24")
        << 1 << Numbers{22} << Numbers{24} << Numbers{24, 48, 72} << 244872;
    QTest::newRow("4 and 6") << 2 << Numbers{0, 1, 3} << Numbers{4, 6} << Numbers{12, 24} << 1224;
    QTest::newRow("3, 4 and 6") << 2 << Numbers{8, 0, 1, 3} << Numbers{3, 4, 6} << Numbers{12, 24}
                                << 1224;
    // After the count draw 0, the draws 3 and 1 give 6 and 4. The first is larger, so both are
    // drawn again, and 0 and 4 give 3 and 7, whose first two common multiples are 21 and 42.
    QTest::newRow("draws until the first is the smaller")
        << 2 << Numbers{0, 3, 1, 0, 4} << Numbers{3, 7} << Numbers{21, 42} << 2142;
    // The draws 4 and 5 give 7 and 8, whose second common multiple 2 × 56 = 112 is not below 100.
    // So 2 and 3 are drawn next, giving 5 and 6 with 30 and 60.
    QTest::newRow("7 and 8 reach 112, drawn again")
        << 2 << Numbers{0, 4, 5, 2, 3} << Numbers{5, 6} << Numbers{30, 60} << 3060;
}

void MultiplesTest::problems() {
    QFETCH(int, choice);
    QFETCH(Numbers, script);
    QFETCH(Numbers, given);
    QFETCH(Numbers, expected);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    for (int v : script)
        random.script.push_back(v);
    const MultiplesProblem problem = makeMultiplesProblem(choice, random);
    // Exactly one reseed happens per problem, and the empty script shows that every scripted draw
    // was used.
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QCOMPARE(problem.given, vec(given));
    QCOMPARE(problem.expected, vec(expected));
    QCOMPARE(problem.correctValue(), correctValue);
}

void MultiplesTest::everyProblemFitsTheWheels() {
    // Every number a problem can ask for is 1 … 999, increasing, and the two
    // common multiples are the two smallest.
    for (int n = 2; n <= 24; ++n) {
        // For n up to 24, the last expected multiple stays well under 999; in the worked rows that
        // last multiple is 3 × n.
        const MultiplesProblem p = multiplesOf(n);
        QVERIFY(p.expected.back() <= 999);
    }
    // Covers every pair a, b from 3 to 8, either alone (c = 0) or with a third number from 3 to
    // 19. This includes sets such as 7, 8, 19 whose multiples pass 999, and commonMultiplesOf must
    // still return the least common multiple and its double for them.
    for (int a = 3; a <= 8; ++a)
        for (int b = 3; b <= 8; ++b)
            for (int c = 0; c <= 19; ++c) {
                if (c > 0 && c < 3)
                    continue;
                const std::vector<int> given =
                    c ? std::vector<int>{a, b, c} : std::vector<int>{a, b};
                const MultiplesProblem p = commonMultiplesOf(given);
                QCOMPARE(p.expected.size(), std::size_t(2));
                // Folds std::lcm from 1; for 3, 4, 6 it goes 3, then 12, then 12.
                int lcm = 1;
                for (int x : given)
                    lcm = std::lcm(lcm, x);
                QCOMPARE(p.expected[0], lcm);
                QCOMPARE(p.expected[1], 2 * lcm);
            }
    ScriptedRandom random;
    // No script is pushed here, so these 3000 problems alternate choice 1 and choice 2 with
    // whatever the random source gives.
    for (int i = 0; i < 3000; ++i) {
        const MultiplesProblem p = makeMultiplesProblem(1 + i % 2, random);
        QVERIFY(!p.expected.empty());
        QVERIFY2(p.expected.front() >= 1 && p.expected.back() <= 999, qPrintable(p.statement()));
        // Common-multiple problems are held below 100 in their second number, a tighter bound than
        // the 999 the wheels allow.
        if (p.choice == 2)
            QVERIFY(p.expected[1] < 100);
    }
}

void MultiplesTest::rejectedAttemptsEndInAProblemThatFits() {
    // Three numbers 7, 8, 19 every time: 1064 and 2128 would not fit.
    ScriptedRandom random;
    // The count draw 8 is scripted only once, so each attempt redraws just the three numbers;
    // every 4, 5, 16 gives 7, 8, 19.
    random.push({8});
    for (int attempt = 0; attempt < 100; ++attempt)
        random.push({4, 5, 16});
    // Once all hundred scripted attempts are used, the problem settles on 3, 4 and 6 rather than
    // on any drawn set.
    const MultiplesProblem p = makeMultiplesProblem(2, random);
    QVERIFY(random.script.empty());
    QCOMPARE(p.given, (std::vector<int>{3, 4, 6}));
    QCOMPARE(p.expected, (std::vector<int>{12, 24}));
}

// Each row enters three numbers into a MultiplesAnswer for 7, whose answer is 7, 14, 21 in that
// order.
void MultiplesTest::judging_data() {
    QTest::addColumn<Numbers>("entries");
    QTest::addColumn<bool>("right");
    QTest::newRow("7, 14, 21") << Numbers{7, 14, 21} << true;
    QTest::newRow("another order") << Numbers{14, 7, 21} << false;
    // Packed two digits apart, 7, 13, 121 would read as 71421.
    QTest::newRow("7, 13, 121") << Numbers{7, 13, 121} << false;
    QTest::newRow("7, 14, 22") << Numbers{7, 14, 22} << false;
}

void MultiplesTest::judging() {
    QFETCH(Numbers, entries);
    QFETCH(bool, right);
    // The first two entries only move the prompt on to the second and third multiple; the third
    // entry returns Judge with the verdict.
    MultiplesAnswer answer(multiplesOf(7));
    QCOMPARE(answer.enter(entries[0]).prompt,
             QStringLiteral("２つ目の倍数を選んで、◆をクリックしてね！"));
    QCOMPARE(answer.enter(entries[1]).prompt,
             QStringLiteral("３つ目の倍数を選んで、◆をクリックしてね！"));
    const EntryOutcome verdict = answer.enter(entries[2]);
    QCOMPARE(verdict.kind, EntryOutcome::Kind::Judge);
    QCOMPARE(verdict.right, right);
    // Further entries change nothing.
    QCOMPARE(answer.enter(7).kind, EntryOutcome::Kind::Ignore);
    // The echo lists only the three judged entries, joined by " 、", so the ignored 7 leaves no
    // trace.
    QCOMPARE(
        answer.echo(),
        QStringLiteral("　入力： %1 、%2 、%3").arg(entries[0]).arg(entries[1]).arg(entries[2]));
}

// item is the menu index: 0 matches choice 1 and 1 matches choice 2 of makeMultiplesProblem, with
// the same scripts as problems_data.
void MultiplesTest::playTheScreen_data() {
    QTest::addColumn<int>("item"); // menu item chosen
    QTest::addColumn<Numbers>("script");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("prompts"); // before each entry
    QTest::addColumn<Numbers>("entries");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("correct");

    const QStringList multiplePrompts = {
        QStringLiteral("１つ目の倍数を選んで、◆をクリックしてね！"),
        QStringLiteral("２つ目の倍数を選んで、◆をクリックしてね！"),
        QStringLiteral("３つ目の倍数を選んで、◆をクリックしてね！")};
    const QStringList commonPrompts = {
        QStringLiteral("１つ目の公倍数を選んで、◆をクリックしてね！"),
        QStringLiteral("２つ目の公倍数を選んで、◆をクリックしてね！")};
    const QString of7 = QStringLiteral("次の数の倍数を 小さいものから順に３つ求める。\n\n　7");
    QTest::newRow("multiples of 7")
        << 0 << Numbers{5} << of7 << multiplePrompts << Numbers{7, 14, 21} << "○"
        << "　正しい答え： 7 、14 、21";
    QTest::newRow("multiples in another order")
        << 0 << Numbers{5} << of7 << multiplePrompts << Numbers{21, 14, 7} << "×"
        << "　正しい答え： 7 、14 、21";
    QTest::newRow("three-digit entry")
        << 0 << Numbers{5} << of7 << multiplePrompts << Numbers{7, 13, 121} << "×"
        << "　正しい答え： 7 、14 、21";
    QTest::newRow("common multiples of 4 and 6")
        << 1 << Numbers{0, 1, 3} << "次の数の公倍数を 小さいものから順に２つ求める。\n\n　(4　, 6 )"
        << commonPrompts << Numbers{12, 24} << "○"
        << "　正しい答え： 12 、24";
    // 12 and 36 are both common multiples of 3, 4 and 6, but 36 is not the second smallest, so the
    // mark is ×.
    QTest::newRow("common multiples of 3, 4 and 6")
        << 1 << Numbers{8, 0, 1, 3}
        << "次の数の公倍数を 小さいものから順に２つ求める。\n\n　(3　, 4　, 6 )" << commonPrompts
        << Numbers{12, 36} << "×"
        << "　正しい答え： 12 、24";
}

void MultiplesTest::playTheScreen() {
    QFETCH(int, item);
    QFETCH(Numbers, script);
    QFETCH(QString, statement);
    QFETCH(QStringList, prompts);
    QFETCH(Numbers, entries);
    QFETCH(QString, mark);
    QFETCH(QString, correct);

    TestApp app;
    TForm2 screen(app.ctx, titlesOf(2));
    screen.show();
    QCOMPARE(Ui::text(&screen, "Label1"), QStringLiteral("倍数と約数"));
    QCOMPARE(Ui::text(&screen, "Label2"), QStringLiteral("倍数と公倍数"));
    QCOMPARE(Ui::text(&screen, "ComboBox1"), QStringLiteral("     メニュー"));

    Ui::choose(&screen, "ComboBox1", item);
    const QString firstLines[] = {QStringLiteral("ある数を 1 倍、2 倍、3 倍、‥ のように何倍"),
                                  QStringLiteral("いくつかの整数に共通な倍数のことを「公倍数」")};
    QVERIFY(Ui::text(&screen, "Label4").startsWith(firstLines[item]));
    // The explanation has 6 lines for multiples and 18 for common multiples, counted as newlines
    // plus one.
    const int lines[] = {6, 18};
    QCOMPARE(Ui::text(&screen, "Label4").count(QLatin1Char('\n')) + 1, lines[item]);
    // CuteButton4 starts disabled. CuteButton3 is clicked first and empties Label4, and only then
    // does CuteButton4 pose a problem.
    QVERIFY(!Ui::enabled(&screen, "CuteButton4"));
    Ui::click(&screen, "CuteButton3");
    QCOMPARE(Ui::text(&screen, "Label4"), QString());

    for (int v : script)
        app.random.script.push_back(v);
    // Clearing the cues just before CuteButton4 makes the log after it exactly the single cue 12.
    app.clearCues();
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "Label4"), statement);
    QCOMPARE(app.cueLog(), QList<int>{12});
    // After a problem is posed, the wheels ComboBox4, ComboBox3 and ComboBox2 show 百, 十 and 一, and
    // turnWheels below uses them in that order.
    QCOMPARE(Ui::text(&screen, "ComboBox4"), QStringLiteral("百"));
    QCOMPARE(Ui::text(&screen, "ComboBox3"), QStringLiteral("十"));
    QCOMPARE(Ui::text(&screen, "ComboBox2"), QStringLiteral("一"));

    QList<int> cues{12};
    // Each entry expects the prompt for its position. It logs cue 17 once per wheel that
    // turnWheels reports as turned, then submits with button 5. A non-final submit logs 17, and
    // the last logs 14 for ○ or 13 for ×.
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(Ui::text(&screen, "Label3"), prompts[i]);
        for (int turned = LessonPlay::turnWheels(&screen, {4, 3, 2}, entries[i]); turned > 0;
             --turned)
            cues << 17;
        LessonPlay::submit(&screen, 5);
        cues << (i + 1 < entries.size() ? 17 : mark == QStringLiteral("○") ? 14 : 13);
    }
    QStringList echoed;
    for (int n : entries)
        echoed << QString::number(n);
    // Uses the same " 、" separator as MultiplesAnswer::echo in judging.
    QCOMPARE(Ui::text(&screen, "Label5"), QStringLiteral("　入力： ") + echoed.join(" 、"));
    QCOMPARE(Ui::text(&screen, "Label7"), mark);
    QCOMPARE(Ui::text(&screen, "Label6"), correct);
    QCOMPARE(app.cueLog(), cues);
    // The verdict leaves the prompt and "次へ" as they were.
    QCOMPARE(Ui::text(&screen, "Label3"), prompts.last());
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QVERIFY(Ui::visible(&screen, "ComboBox5"));
}

QTEST_MAIN(MultiplesTest)
#include "test_unit2_multiples.moc"
