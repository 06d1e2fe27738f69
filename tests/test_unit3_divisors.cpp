// The screen for divisors and common divisors: its problems without widgets
// (worked examples, every answer fits the wheels and the ten places), the
// judging of the entered list, and the screen played the way a child does.
#include "core/PracticeState.h"
#include "lessons/Divisors.h"
#include "lessons/Unit2.h"
#include "lessons/Unit3.h"
#include "test_lesson_play.h"

#include <QLabel>
#include <QTest>

using Numbers = QList<int>;

namespace {
// Copies a Numbers list into a std::vector so it can be compared with the vector fields of a
// DivisorsProblem.
std::vector<int> vec(const Numbers& n) {
    return {n.begin(), n.end()};
}
} // namespace

// The problem and answer tests call the lessons code directly. The screen tests drive TForm3
// inside a TestApp, and nextRightAwayUsesTheChoiceOfTheLastScreen also drives a TForm2 on the same
// context.
class DivisorsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void problems_data();
    void problems();
    void everyProblemFitsTheWheelsAndTheList();
    void judging_data();
    void judging();
    void entriesAfterTheVerdictGoOnWithTheList();
    void playTheScreen_data();
    void playTheScreen();
    void createdInItsResetState();
    void nextRightAwayUsesTheChoiceOfTheLastScreen();
};

// As the rows show, choice 1 takes one draw six below its number: 6 gives 12 and 17 gives 23. For
// choice 2 the first draw picks two numbers (0) or three (8), and the second picks even numbers
// (0) or multiples of 3 (7). The rest follow the formulas in everyProblemFitsTheWheelsAndTheList,
// so 3 and 3 give 2 × 6 = 12 and 2 × 9 = 18.
void DivisorsTest::problems_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<Numbers>("script"); // raw draws after the reseed
    QTest::addColumn<Numbers>("given");
    QTest::addColumn<Numbers>("expected");
    QTest::newRow("12") << 1 << Numbers{6} << Numbers{12} << Numbers{1, 2, 3, 4, 6, 12};
    QTest::newRow("23") << 1 << Numbers{17} << Numbers{23} << Numbers{1, 23};
    QTest::newRow("12 and 18") << 2 << Numbers{0, 0, 3, 3} << Numbers{12, 18}
                               << Numbers{1, 2, 3, 6};
    QTest::newRow("multiples of 3: 9 and 15")
        << 2 << Numbers{0, 7, 1, 0} << Numbers{9, 15} << Numbers{1, 3};
    QTest::newRow("three numbers 12, 18, 24")
        << 2 << Numbers{8, 0, 3, 3, 6} << Numbers{12, 18, 24} << Numbers{1, 2, 3, 6};
    // Here 20 replaces 24, and only 1 and 2 divide all of 12, 18 and 20.
    QTest::newRow("only those dividing all three")
        << 2 << Numbers{8, 0, 3, 3, 4} << Numbers{12, 18, 20} << Numbers{1, 2};
    // The draws 8 and 0 give 22 and 12, which are not increasing. Only the two numbers are drawn
    // again, and 1 and 2 give 8 and 16.
    QTest::newRow("drawn again until increasing")
        << 2 << Numbers{0, 0, 8, 0, 1, 2} << Numbers{8, 16} << Numbers{1, 2, 4, 8};
}

void DivisorsTest::problems() {
    QFETCH(int, choice);
    QFETCH(Numbers, script);
    QFETCH(Numbers, given);
    QFETCH(Numbers, expected);
    ScriptedRandom random;
    for (int v : script)
        random.script.push_back(v);
    const DivisorsProblem problem = makeDivisorsProblem(choice, random);
    // One reseed per problem, and every scripted draw is used.
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QCOMPARE(problem.given, vec(given));
    QCOMPARE(problem.expected, vec(expected));
}

void DivisorsTest::everyProblemFitsTheWheelsAndTheList() {
    // Every number any draw can give, the last draw of a failed search included.
    auto check = [](const DivisorsProblem& p) {
        QVERIFY(!p.expected.empty());
        QVERIFY(p.expected.size() <= std::size_t(DivisorsAnswer::Places));
        QCOMPARE(p.expected.front(), 1);
        QVERIFY(p.expected.back() <= 999);
    };
    for (int n = 6; n <= 23; ++n)
        check(divisorsOf(n));
    // Even pairs take x from 0 to 8 and y from 0 to 11 (6 … 22 and 12 … 34). Multiples of 3 take x
    // from 0 to 5 and y from 0 to 11 (6 … 21 and 15 … 48). z = -1 means no third number; otherwise
    // it is 12 … 34. Pairs that are not increasing are not skipped.
    for (bool even : {true, false})
        for (int x = 0; x < (even ? 9 : 6); ++x)
            for (int y = 0; y < 12; ++y)
                for (int z = -1; z < 12; ++z) {
                    std::vector<int> n = even ? std::vector<int>{2 * (x + 3), 2 * (y + 6)}
                                              : std::vector<int>{3 * (x + 2), 3 * (y + 5)};
                    if (z >= 0)
                        n.push_back(2 * (z + 6));
                    check(commonDivisorsOf(n));
                }
}

void DivisorsTest::judging_data() {
    QTest::addColumn<Numbers>("entries"); // "◆" after each, "■" after the last
    QTest::addColumn<bool>("right");
    QTest::newRow("all in order") << Numbers{1, 2, 3, 4, 6, 12} << true;
    QTest::newRow("another order") << Numbers{1, 2, 4, 3, 6, 12} << false;
    QTest::newRow("one left out") << Numbers{1, 2, 3, 6, 12} << false;
    // A seventh number, 5, does not divide 12, so the longer list fails.
    QTest::newRow("one too many") << Numbers{1, 2, 3, 4, 5, 6, 12} << false;
    // The unused places of both lists are 0.
    QTest::newRow("an extra 0 after the last") << Numbers{1, 2, 3, 4, 6, 12, 0} << true;
    // The eleventh number has no place; it must not let the answer pass.
    QTest::newRow("eleven numbers") << Numbers{1, 2, 3, 4, 6, 12, 0, 0, 0, 0, 5} << false;
}

void DivisorsTest::judging() {
    QFETCH(Numbers, entries);
    QFETCH(bool, right);
    // Every entry but the last is entered with false and returns More, whose prompt numbers the
    // next divisor as i + 2. The last entry is entered with true and is judged.
    DivisorsAnswer answer(divisorsOf(12));
    for (int i = 0; i + 1 < entries.size(); ++i) {
        const EntryOutcome more = answer.enter(entries[i], false);
        QCOMPARE(more.kind, EntryOutcome::Kind::More);
        QCOMPARE(
            more.prompt,
            QString::number(i + 2) +
                QStringLiteral(
                    " つ目の約数を選んで、◆をクリックしてね！ \nさいごの約数の時は ■を押してね！"));
    }
    const EntryOutcome verdict = answer.enter(entries.last(), true);
    QCOMPARE(verdict.kind, EntryOutcome::Kind::Judge);
    QCOMPARE(verdict.right, right);
    QStringList echoed;
    for (int n : entries)
        echoed << QString::number(n);
    // Entries are joined with "、" without spaces, unlike the " 、" of the multiples screen.
    QCOMPARE(answer.echo(), QStringLiteral("　入力： ") + echoed.join(QStringLiteral("、")));
}

// Entering with true after the verdict still appends the number and judges the whole list again. 0
// fills an unused place and keeps 1, 2, 3, 6 right, while 9 makes it wrong, and the echo keeps all
// six entries.
void DivisorsTest::entriesAfterTheVerdictGoOnWithTheList() {
    DivisorsAnswer answer(commonDivisorsOf({12, 18}));
    for (int n : {1, 2, 3})
        answer.enter(n, false);
    QVERIFY(answer.enter(6, true).right);
    QVERIFY(answer.enter(0, true).right);
    QVERIFY(!answer.enter(9, true).right);
    QCOMPARE(answer.echo(), QStringLiteral("　入力： 1、2、3、6、0、9"));
}

// Item 0 poses divisors and item 1 common divisors, with the scripts of problems_data.
// secondPrompt is the Label3 text after the first entry; for common divisors it has no second
// line.
void DivisorsTest::playTheScreen_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<Numbers>("script");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QString>("secondPrompt");
    QTest::addColumn<Numbers>("entries");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("correct");
    const QString of12 = QStringLiteral("次の数の約数を 小さいものから順にぜんぶ求める。\n\n　12");
    const QString second = QStringLiteral(
        "2 つ目の約数を選んで、◆をクリックしてね！ \nさいごの約数の時は ■を押してね！");
    QTest::newRow("divisors of 12")
        << 0 << Numbers{6} << of12 << second << Numbers{1, 2, 3, 4, 6, 12} << "○"
        << "　正しい答え： 1、2、3、4、6、12";
    // 1, 2, 3, 4, 12 leaves out 6 and is judged ×.
    QTest::newRow("a divisor left out")
        << 0 << Numbers{6} << of12 << second << Numbers{1, 2, 3, 4, 12} << "×"
        << "　正しい答え： 1、2、3、4、6、12";
    QTest::newRow("common divisors of 12 and 18")
        << 1 << Numbers{0, 0, 3, 3}
        << "次の数の公約数を 小さいものから順にぜんぶ求める。\n\n　(12　, 18 )"
        << "2つ目の公約数を選んで、◆をクリックしてね！" << Numbers{1, 2, 3, 6} << "○"
        << "　正しい答え： 1、2、3、6";
}

void DivisorsTest::playTheScreen() {
    QFETCH(int, item);
    QFETCH(Numbers, script);
    QFETCH(QString, statement);
    QFETCH(QString, secondPrompt);
    QFETCH(Numbers, entries);
    QFETCH(QString, mark);
    QFETCH(QString, correct);

    TestApp app;
    TForm3 screen(app.ctx, titlesOf(3));
    screen.show();
    QCOMPARE(Ui::text(&screen, "Label2"), QStringLiteral("約数と公約数"));
    Ui::choose(&screen, "ComboBox1", item);
    const QString firstLines[] = {QStringLiteral("ある整数を わりきることができる整数を "),
                                  QStringLiteral("いくつかの整数に共通な約数を「公約数」と")};
    QVERIFY(Ui::text(&screen, "Label4").startsWith(firstLines[item]));
    // The explanation has 11 lines for divisors and 18 for common divisors; until a problem is
    // posed, Label3 asks for a menu choice.
    const int lines[] = {11, 18};
    QCOMPARE(Ui::text(&screen, "Label4").count(QLatin1Char('\n')) + 1, lines[item]);
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「メニュー」を選んでね！"));
    Ui::click(&screen, "CuteButton3");

    for (int v : script)
        app.random.script.push_back(v);
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "Label4"), statement);
    // Only the first line of Label3 is compared, since the divisor prompts may carry a second line
    // about ■.
    QCOMPARE(LessonPlay::firstLine(&screen, "Label3"),
             item == 0 ? QStringLiteral("１つ目の約数を選んで、◆をクリックしてね！")
                       : QStringLiteral("１つ目の公約数を選んで、◆をクリックしてね！"));
    // Cues are cleared after the problem is posed, so the log holds only the cues of the entries.
    app.clearCues();
    QList<int> cues;
    for (int i = 0; i < entries.size(); ++i) {
        for (int turned = LessonPlay::turnWheels(&screen, {4, 3, 2}, entries[i]); turned > 0;
             --turned)
            cues << 17;
        const bool last = i + 1 == entries.size();
        // submit is passed 1 for the last entry and 0 otherwise. Each turned wheel logs 17, a
        // non-final submit logs 17, and the last logs 14 for ○ or 13 for ×.
        LessonPlay::submit(&screen, 5, last ? 1 : 0);
        cues << (!last ? 17 : mark == QStringLiteral("○") ? 14 : 13);
        if (i == 0)
            QCOMPARE(Ui::text(&screen, "Label3"), secondPrompt);
    }
    // StepIndex in the shared state ends equal to the number of entries, for example 6 for the
    // divisors of 12.
    QCOMPARE(app.state.StepIndex, int(entries.size()));
    QCOMPARE(Ui::text(&screen, "Label7"), mark);
    QCOMPARE(Ui::text(&screen, "Label6"), correct);
    QCOMPARE(app.cueLog(), cues);
    QVERIFY(Ui::visible(&screen, "ComboBox5"));
}

// The state is moved away from its reset values before TForm3 is built. The constructor brings
// LessonMode back to 1 and DigitInput[2] and ResultsShown back to 0, and with SoundOn set to 0 no
// audible cue is recorded.
void DivisorsTest::createdInItsResetState() {
    TestApp app;
    app.state.SoundOn = 0;
    app.state.LessonMode = 2;
    app.state.DigitInput[2] = 4;
    app.state.ResultsShown = 1;
    TForm3 screen(app.ctx, titlesOf(3));
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(app.state.DigitInput[2], 0);
    QCOMPARE(app.state.ResultsShown, 0);
    QVERIFY(app.audibleCues().isEmpty());
}

// TForm3 is built before the choice is made on TForm2, and its constructor resets shared state, as
// createdInItsResetState shows. After item 1 and CuteButton2 on the multiples screen, ComboBox1
// here still shows its placeholder. Even so, CuteButton4 with the draws 0, 0, 3, 3 poses common
// divisors of 12 and 18, exactly as choice 2 does in problems_data.
void DivisorsTest::nextRightAwayUsesTheChoiceOfTheLastScreen() {
    // The second item chosen on the multiples screen: "次へ" on this screen,
    // before any choice here, poses common divisors.
    TestApp app;
    TForm2 multiples(app.ctx, titlesOf(2));
    TForm3 screen(app.ctx, titlesOf(3));
    multiples.show();
    Ui::choose(&multiples, "ComboBox1", 1);
    Ui::click(&multiples, "CuteButton2");
    screen.show();
    QCOMPARE(Ui::text(&screen, "ComboBox1"), QStringLiteral("     メニュー"));
    app.random.push({0, 0, 3, 3});
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "Label4"),
             QStringLiteral("次の数の公約数を 小さいものから順にぜんぶ求める。\n\n　(12　, 18 )"));
    QVERIFY(Ui::visible(&screen, "ComboBox5"));
}

QTEST_MAIN(DivisorsTest)
#include "test_unit3_divisors.moc"
