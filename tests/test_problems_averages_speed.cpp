// The word problems of the averages and speed screens: documented problems
// forced through the random source, thousands of seeded problems checked
// against the numbers in their own statement, the bounded redraws, judging
// in tenths, and the explanations and prompts.
#include "problems/Averages.h"
#include "problems/Speed.h"
#include "support/Fakes.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

namespace {

// The screens travel through the data tables as plain ints and are compared with these enumerators
// in pose and explanations: Average is 0 and Speed is 1.
enum Screen { Average, Speed };

// The generated problem paired with its kind number, so that rows from both screens can be checked
// the same way.
struct Posed {
    WordProblem problem;
    int kind = 0;
};

// Any screen value other than Average goes to the speed generator. Nothing comes back when the
// generator refuses the choice. The kind is read from the screen's own result field,
// AverageProblemKind or SpeedProblemKind.
std::optional<Posed> pose(int screen, int choice, RandomSource& random) {
    if (screen == Average) {
        const auto p = MakeAverageProblem(choice, random);
        if (!p)
            return std::nullopt;
        return Posed{*p, p->AverageProblemKind};
    }
    const auto p = MakeSpeedProblem(choice, random);
    if (!p)
        return std::nullopt;
    return Posed{*p, p->SpeedProblemKind};
}

// The half-width numbers of a text, in tenths ("2.5" → 25, "417" → 4170).
QList<long long> numbersInTenths(const QString& text) {
    // The pattern matches only ASCII digits, with at most one digit after a point, so full-width
    // digits are skipped. In "2 ダース（１ダースは１２本）で 1320 円" it reads only 20 and 13200. The static
    // pattern is compiled once for the thousands of calls.
    static const QRegularExpression number(QStringLiteral("[0-9]+(\\.[0-9])?"));
    QList<long long> tenths;
    for (auto it = number.globalMatch(text); it.hasNext();) {
        const QString n = it.next().captured();
        // The value is rounded rather than truncated, so a double such as 13.9 × 10 still gives
        // 139.
        tenths << std::llround(n.toDouble() * 10);
    }
    return tenths;
}

} // namespace

// Each _data slot fills a table, and Qt Test runs the slot of the same name once for each of that
// table's rows.
class AverageSpeedProblemsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forcedProblems_data();
    void forcedProblems();
    void otherChoicesPoseNothing();
    void everyProblemAgreesWithItsStatement_data();
    void everyProblemAgreesWithItsStatement();
    void rejectedDrawsStopAfterAThousand_data();
    void rejectedDrawsStopAfterAThousand();
    void judgingInTenths();
    void explanations_data();
    void explanations();
    void menusAndPrompts();
};

// Every row scripts the raw draws that force one documented problem. How a draw maps to a kind or
// a value is decided inside the generators.
void AverageSpeedProblemsTest::forcedProblems_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QList<int>>("script"); // raw draws after the reseed
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("statement");
    // The answer times ten, so "4 個" is 40 and "13.9 ㎞" is 139.
    QTest::addColumn<int>("correctValue");
    QTest::addColumn<QList<int>>("registers"); // Whole1, Den1, Num1
    QTest::addColumn<QString>("answerLine");
    using L = QList<int>;
    // The plain averages leave all three registers at zero.
    const QList<int> none{0, 0, 0};

    // Averages: kind, count, then the values.
    QTest::newRow("3, 5, 2, 6 pieces")
        << int(Average) << 1 << L{2, 0, 1, 3, 0, 4} << 1
        << "次の平均を求める。\n\n3 個、5 個、2 個、6 個" << 40 << none << "　答え： 4 個";
    // The rejected draw and its redraw are both in the script. The redraw yields the same problem
    // as the first row.
    QTest::newRow("sum not divisible, drawn again")
        << int(Average) << 1 << L{0, 0, 0, 0, 0, 1, 1, 3, 0, 4} << 1
        << "次の平均を求める。\n\n3 個、5 個、2 個、6 個" << 40 << none << "　答え： 4 個";
    // 99 × 4 + 60 × 2 = 516, and 516 ÷ 6 = 86, stored as 860.
    QTest::newRow("six marks") << int(Average) << 1 << L{5, 2, 39, 39, 39, 39, 0, 0} << 2
                               << "次の平均を求める。\n\n99 点、99 点、99 点、99 点、60 点、60 点"
                               << 860 << none << "　答え： 86 点";
    // 2 + 3 + 2.5 + 2.5 = 10, and 10 ÷ 4 = 2.5, stored as 25. The answer line keeps the decimal
    // point.
    QTest::newRow("2.5 cm") << int(Average) << 1 << L{6, 0, 10, 20, 15, 15} << 3
                            << "次の平均を求める。\n\n2 ㎝、3 ㎝、2.5 ㎝、2.5 ㎝" << 25 << none
                            << "　答え： 2.5 ㎝";
    // 1 + 3 + 3 + 3.1 + 4.9 = 15, and 15 ÷ 5 = 3, stored as 30. The answer line prints "3" with no
    // ".0".
    QTest::newRow("3 cm and an average of 3 without point")
        << int(Average) << 1 << L{7, 1, 0, 20, 20, 21, 39} << 3
        << "次の平均を求める。\n\n1 ㎝、3 ㎝、3 ㎝、3.1 ㎝、4.9 ㎝" << 30 << none
        << "　答え： 3 ㎝";
    // Per unit: kind, then the draws of that kind.
    QTest::newRow("pencils") << int(Average) << 2 << L{0, 0, 5} << 1
                             << "2 ダース（１ダースは１２本）で 1320 円のえん筆の、\n"
                                "１本あたりのねだんを求める。"
                             << 550 << L{55, 1320, 0} << "　答え： 55 円";
    // 18000 ÷ 45 = 400 people, stored as 4000. Whole1 holds 400, a tenth of CorrectValue.
    QTest::newRow("density 45 k㎡, 18000 people")
        << int(Average) << 2 << L{3, 15, 10} << 2
        << "面積が 45 k㎡で 18000 人の町の\n人口密度（１k㎡あたりの人口）を求める。" << 4000
        << L{400, 18000, 0} << "　答え： 400 人";
    // 89 × 490 = 43610, so the quotient is exact.
    QTest::newRow("densest town") << int(Average) << 2 << L{5, 59, 19} << 2
                                  << "面積が 89 k㎡で 43610 人の町の\n"
                                     "人口密度（１k㎡あたりの人口）を求める。"
                                  << 4900 << L{490, 43610, 0} << "　答え： 490 人";
    // 417 ÷ 30 = 13.9. Here Whole1 holds 139, the same as CorrectValue, unlike in the density
    // rows.
    QTest::newRow("fuel 30 litres, 417 km") << int(Average) << 2 << L{6, 1, 1, 0, 59} << 3
                                            << "30 リットルのガソリンで 417 ㎞ 走る車の、\n"
                                               "ガソリン 1 リットルあたりに走る道のりを求める。"
                                            << 139 << L{139, 417, 0} << "　答え： 13.9 ㎞";

    // Speed: kind, then the draws of that kind.
    QTest::newRow("car") << int(Speed) << 1 << L{0, 10, 0} << 1
                         << "3 時間に 180 ㎞ を走る車の時速を求める。" << 600 << L{60, 3, 180}
                         << "　答え： 60 ㎞";
    // 1.5 km is 1500 m, and 1500 ÷ 20 = 75 m per minute, stored as 750.
    QTest::newRow("walker, drawn again")
        << int(Speed) << 1 << L{3, 1, 1, 15, 0} << 2 << "20 分間に 1.5 ㎞ を歩く人の分速を求める。"
        << 750 << L{75, 20, 1500} << "　答え： 75 m";
    // 18 km is 18000 m and 5 minutes is 300 s, so the speed is 60 m per second, stored as 600.
    QTest::newRow("bird") << int(Speed) << 1 << L{7, 0, 0} << 3
                          << "5 分間に 18 ㎞ を飛ぶ鳥の秒速を求める。" << 600 << L{60, 5, 18000}
                          << "　答え： 60 m";
    // 89 × 8 = 712 km, stored as 7120.
    QTest::newRow("train 89 km/h, 8 hours")
        << int(Speed) << 2 << L{4, 19, 5} << 1
        << "時速 89 ㎞ の電車が 8 時間で進む道のり（㎞）\nを求める。" << 7120 << L{89, 8, 0}
        << "　答え： 712 ㎞";
    // 75 m × 60 × 2.4 = 10800 m = 10.8 km, stored as 108. The hours register holds tenths: 24.
    QTest::newRow("bicycle 75 m/min, 2.4 hours")
        << int(Speed) << 2 << L{5, 5, 4} << 2
        << "分速 75 m の自転車が 2.4 時間で進む道のり（㎞）\nを求める。" << 108 << L{75, 24, 0}
        << "　答え： 10.8 ㎞";
    // The hours register stays in tenths even for whole hours: 2 is 20, and 75 × 60 × 2 = 9000 m
    // is 9 km, stored as 90.
    QTest::newRow("bicycle 75 m/min, 2 hours")
        << int(Speed) << 2 << L{8, 5, 0} << 2
        << "分速 75 m の自転車が 2 時間で進む道のり（㎞）\nを求める。" << 90 << L{75, 20, 0}
        << "　答え： 9 ㎞";
    // 700 m ÷ 70 = 10 minutes, stored as 100.
    QTest::newRow("bicycle 70 m/min, 0.7 km")
        << int(Speed) << 3 << L{0, 0, 0} << 1
        << "分速 70 m の自転車が 0.7 ㎞ を進むのにかかる時間(分）\nを求める。" << 100
        << L{10, 70, 700} << "　答え： 10 分";
    // 21000 m ÷ 70 = 300 s = 5 minutes, stored as 50.
    QTest::newRow("bird 70 m/s, 21 km")
        << int(Speed) << 3 << L{5, 0, 0} << 2
        << "秒速 70 m の鳥が 21 ㎞ を飛ぶのにかかる時間（分）\nを求める。" << 50 << L{5, 70, 0}
        << "　答え： 5 分";
}

void AverageSpeedProblemsTest::forcedProblems() {
    QFETCH(int, screen);
    QFETCH(int, choice);
    QFETCH(QList<int>, script);
    QFETCH(int, kind);
    QFETCH(QString, statement);
    QFETCH(int, correctValue);
    QFETCH(QList<int>, registers);
    QFETCH(QString, answerLine);
    ScriptedRandom random;
    random.script.assign(script.begin(), script.end());
    const auto posed = pose(screen, choice, random);
    QVERIFY(posed);
    // The emptied script shows the generator consumed exactly the scripted draws, no more and no
    // fewer.
    QVERIFY(random.script.empty());
    QCOMPARE(random.outOfRange, QStringList());
    QCOMPARE(random.reseeds, 1);
    const WordProblem& p = posed->problem;
    QCOMPARE(p.subTopic, choice);
    QCOMPARE(posed->kind, kind);
    QCOMPARE(p.statement, statement);
    QCOMPARE(p.CorrectValue, correctValue);
    QCOMPARE((QList<int>{p.Whole1, p.Den1, p.Num1}), registers);
    QCOMPARE(p.answerLine, answerLine);
    // Only the first choice of each screen reports cuedTwice.
    QCOMPARE(p.cuedTwice(), choice == 1);
}

// The out-of-menu choices lie just past each menu: 3 for averages and 4 for speed, against the two
// and three items in menusAndPrompts. The pushed draws stay untouched and no reseed happens, so
// the choice is refused before the source is used.
void AverageSpeedProblemsTest::otherChoicesPoseNothing() {
    // A choice left by another screen (or none yet) draws nothing.
    const QList<QPair<int, int>> cases{{Average, 0}, {Average, 3}, {Speed, 0}, {Speed, 4}};
    for (const auto& [screen, choice] : cases) {
        ScriptedRandom random;
        random.push({0, 0, 0});
        QVERIFY(!pose(screen, choice, random));
        QCOMPARE(random.reseeds, 0);
        QCOMPARE(random.script.size(), size_t(3));
    }
}

// What a seeded problem of one kind must satisfy: its marker text, the
// unit of its answer, the ranges of the drawn numbers of its statement and
// of its answer (all in tenths), and the answer recomputed from the
// statement's numbers.
struct KindRule {
    // The text that tells this kind apart. For time, kinds 1 and 2 differ only in a half-width
    // versus full-width "(".
    QString marker;
    QString unit;
    // Only the first min(numbers, ranges) numbers are checked, so one range checks one number and
    // six ranges cover four to six values.
    QList<QPair<int, int>> given; // ranges of the first numbers
    // The inclusive range of CorrectValue, in tenths.
    QPair<int, int> answer;
    // This gets every half-width number of the statement in tenths, together with CorrectValue,
    // and checks the answer with integers only.
    std::function<bool(const QList<long long>&, long long)> agrees;
};
using Rules = std::map<int, KindRule>; // by kind
// Needed so that Rules can be a QTest column type.
Q_DECLARE_METATYPE(Rules)

void AverageSpeedProblemsTest::everyProblemAgreesWithItsStatement_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Rules>("rules");
    using N = const QList<long long>&;
    // Sub-topic 1 of averages: the mean of every number in the statement.
    auto mean = [](N n, long long cv) {
        long long sum = 0;
        for (long long x : n)
            sum += x;
        // The check is in tenths: 3, 5, 2, 6 read as 30 + 50 + 20 + 60 = 160, which equals 40 × 4.
        // The statement's heading has no half-width digits, so the list holds only the values.
        return sum == cv * n.size() && n.size() >= 4 && n.size() <= 6;
    };
    // Up to six values, each in the same range.
    auto six = [](int lo, int hi) { return QList<QPair<int, int>>(6, {lo, hi}); };
    QTest::newRow("average") << int(Average) << 1
                             << Rules{{1, {"個、", " 個", six(20, 80), {20, 80}, mean}},
                                      {2, {"点、", " 点", six(600, 990), {600, 990}, mean}},
                                      {3, {"㎝、", " ㎝", six(10, 49), {10, 49}, mean}}};
    // For pencils, n[0] is the dozens and n[1] the yen, both in tenths; the full-width 12 is not
    // read. For 2 dozen at 1320 yen: 13200 × 10 = 550 × 12 × 20. For density, 180000 × 10 = 4000 ×
    // 450, and a multiple of 100 keeps the people whole tens.
    QTest::newRow("per unit")
        << int(Average) << 2
        << Rules{{1,
                  {"ダース",
                   " 円",
                   {{20, 40}},
                   {500, 590},
                   // total yen ÷ (12 × dozens)
                   [](N n, long long cv) { return n[1] * 10 == cv * 12 * n[0]; }}},
                 {2,
                  {"人口密度",
                   " 人",
                   {{300, 890}},
                   {3000, 4900},
                   [](N n, long long cv) { return n[1] * 10 == cv * n[0] && cv % 100 == 0; }}},
                 {3, {"ガソリン", " ㎞", {{300, 440}}, {80, 139}, [](N n, long long cv) {
                          // For 417 km on 30 litres: 4170 × 10 = 139 × 300. The later "1 リットル"
                          // becomes a third number that this check ignores.
                          return n[1] * 10 == cv * n[0];
                      }}}};
    // For 180 km in 3 hours: 1800 × 10 = 600 × 30. For 1.5 km in 20 minutes: 15 × 10000 = 750 ×
    // 200.
    QTest::newRow("speed") << int(Speed) << 1
                           << Rules{
                                  {1,
                                   {"時速",
                                    " ㎞",
                                    {{30, 80}},
                                    {500, 790},
                                    [](N n, long long cv) { return n[1] * 10 == cv * n[0]; }}},
                                  // km in tenths × 100 m ÷ minutes (÷ 60 seconds)
                                  {2,
                                   {"分速",
                                    " m",
                                    {{200, 390}},
                                    {600, 890},
                                    [](N n, long long cv) { return n[1] * 10000 == cv * n[0]; }}},
                                  {3, {"秒速", " m", {{50, 90}}, {600, 890}, [](N n, long long cv) {
                                           // For 18 km in 5 minutes: 180 × 10000 = 600 × 50 × 60.
                                           return n[1] * 10000 == cv * n[0] * 60;
                                       }}}};
    // For 89 km/h over 8 hours: 7120 × 10 = 890 × 80. For 75 m per minute over 2.4 hours: 108 ×
    // 1000 = 750 × 24 × 6.
    QTest::newRow("distance")
        << int(Speed) << 2
        << Rules{{1,
                  {"時速",
                   " ㎞",
                   {{700, 890}, {30, 80}},
                   {2100, 7120},
                   [](N n, long long cv) { return cv * 10 == n[0] * n[1]; }}},
                 // m per minute × hours × 60 ÷ 1000, in tenths of a km
                 {2, {"分速", " ㎞", {{700, 890}, {20, 49}}, {84, 261}, [](N n, long long cv) {
                          return cv * 1000 == n[0] * n[1] * 6;
                      }}}};
    // For 70 m per minute over 0.7 km: 100 × 700 = 7 × 10000. For 70 m per second over 21 km: 50 ×
    // 700 × 60 = 210 × 10000.
    QTest::newRow("time")
        << int(Speed) << 3
        << Rules{{1,
                  {"時間(分）",
                   " 分",
                   {{700, 890}},
                   {100, 290},
                   [](N n, long long cv) { return cv * n[0] == n[1] * 10000; }}},
                 {2, {"時間（分）", " 分", {{700, 890}}, {50, 90}, [](N n, long long cv) {
                          return cv * n[0] * 60 == n[1] * 10000;
                      }}}};
}

void AverageSpeedProblemsTest::everyProblemAgreesWithItsStatement() {
    QFETCH(int, screen);
    QFETCH(int, choice);
    QFETCH(Rules, rules);
    ScriptedRandom random; // no script: a seeded source
    QSet<int> kindsSeen;
    // 3000 problems from one fixed seed per row. A failed check prints the statement.
    for (int i = 0; i < 3000; ++i) {
        const auto posed = pose(screen, choice, random);
        QVERIFY(posed);
        const WordProblem& p = posed->problem;
        QVERIFY2(rules.count(posed->kind), qPrintable(p.statement));
        const KindRule& rule = rules.at(posed->kind);
        kindsSeen << posed->kind;
        // Room on the four wheels, and the statement's own numbers give the answer.
        QVERIFY(p.CorrectValue >= 0 && p.CorrectValue <= WordProblemLargestValue);
        QVERIFY2(p.CorrectValue >= rule.answer.first && p.CorrectValue <= rule.answer.second,
                 qPrintable(p.statement));
        QVERIFY2(p.statement.contains(rule.marker), qPrintable(p.statement));
        const QList<long long> numbers = numbersInTenths(p.statement);
        for (qsizetype k = 0; k < std::min(numbers.size(), rule.given.size()); ++k)
            QVERIFY2(numbers[k] >= rule.given[k].first && numbers[k] <= rule.given[k].second,
                     qPrintable(p.statement));
        QVERIFY2(rule.agrees(numbers, p.CorrectValue), qPrintable(p.statement));
        // The answer line reads the same number with the kind's unit.
        QVERIFY2(p.answerLine.startsWith(QStringLiteral("　答え： ")) &&
                     p.answerLine.endsWith(rule.unit),
                 qPrintable(p.answerLine));
        // The answer line must hold exactly one half-width number, and in tenths it must equal
        // CorrectValue: "13.9" reads 139.
        QCOMPARE(numbersInTenths(p.answerLine), QList<long long>{p.CorrectValue});
    }
    // Every kind seen must be in the rules (checked above), and the counts here match, so each
    // kind in the rules turned up at least once.
    QCOMPARE(int(kindsSeen.size()), int(rules.size()));
}

void AverageSpeedProblemsTest::rejectedDrawsStopAfterAThousand_data() {
    // A source whose draws are all rejected: 999 times one draw, then a last
    // one, which stands (its answer from the same numbers, cut to a tenth).
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("choice");
    // Prefix holds the draws made once, before the redraws. Rejected is one whole rejected draw,
    // and last is the final draw.
    QTest::addColumn<QList<int>>("prefix");
    QTest::addColumn<QList<int>>("rejected");
    QTest::addColumn<QList<int>>("last");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("correctValue");
    using L = QList<int>;
    // 3 + 3 + 3 + 4 = 13 does not divide by four, yet the last draw stands, with 30 as its value.
    QTest::newRow("average, sum 13 of four")
        << int(Average) << 1 << L{0, 0} << L{0, 0, 0, 1} << L{1, 1, 1, 2}
        << "次の平均を求める。\n\n3 個、3 個、3 個、4 個" << 30;
    QTest::newRow("fuel") << int(Average) << 2 << L{6} << L{1, 1} << L{3, 3}
                          << "33 リットルのガソリンで 273 ㎞ 走る車の、\n"
                             "ガソリン 1 リットルあたりに走る道のりを求める。"
                          << 83;
    QTest::newRow("walker") << int(Speed) << 1 << L{3} << L{1, 1} << L{3, 1}
                            << "21 分間に 1.3 ㎞ を歩く人の分速を求める。" << 630;
    QTest::newRow("bird's speed") << int(Speed) << 1 << L{6} << L{1, 1} << L{2, 2}
                                  << "7 分間に 26 ㎞ を飛ぶ鳥の秒速を求める。" << 620;
    QTest::newRow("bicycle's distance")
        << int(Speed) << 2 << L{5} << L{1, 1} << L{3, 1}
        << "分速 73 m の自転車が 2.1 時間で進む道のり（㎞）\nを求める。" << 91;
    QTest::newRow("bicycle's time")
        << int(Speed) << 3 << L{0} << L{1, 1} << L{3, 1}
        << "分速 71 m の自転車が 0.9 ㎞ を進むのにかかる時間(分）\nを求める。" << 130;
    QTest::newRow("bird's time")
        << int(Speed) << 3 << L{5} << L{1, 1} << L{2, 2}
        << "秒速 72 m の鳥が 30.2 ㎞ を飛ぶのにかかる時間（分）\nを求める。" << 70;
}

void AverageSpeedProblemsTest::rejectedDrawsStopAfterAThousand() {
    QFETCH(int, screen);
    QFETCH(int, choice);
    QFETCH(QList<int>, prefix);
    QFETCH(QList<int>, rejected);
    QFETCH(QList<int>, last);
    QFETCH(QString, statement);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    random.script.assign(prefix.begin(), prefix.end());
    // WordProblemAttempts − 1 rejected draws, so that the last draw makes the final attempt.
    for (int i = 1; i < WordProblemAttempts; ++i)
        random.script.insert(random.script.end(), rejected.begin(), rejected.end());
    random.script.insert(random.script.end(), last.begin(), last.end());
    const auto posed = pose(screen, choice, random);
    QVERIFY(posed);
    // Exactly a thousand draws: another one would have replaced the last.
    QVERIFY(random.script.empty());
    QCOMPARE(posed->problem.statement, statement);
    QCOMPARE(posed->problem.CorrectValue, correctValue);
}

// The judges compare the entry with CorrectValue directly. 400 people must be entered as 4000, and
// 10.8 km as 108, not 1080.
void AverageSpeedProblemsTest::judgingInTenths() {
    // The entry is the number on the wheels times ten.
    AverageProblem density;
    density.CorrectValue = 4000;
    QVERIFY(JudgeAverageAnswer(density, 4000));
    QVERIFY(!JudgeAverageAnswer(density, 400));
    SpeedProblem speed;
    speed.CorrectValue = 600;
    QVERIFY(JudgeSpeedAnswer(speed, 600));
    QVERIFY(!JudgeSpeedAnswer(speed, 60));
    speed.CorrectValue = 108;
    QVERIFY(JudgeSpeedAnswer(speed, 108));
    QVERIFY(!JudgeSpeedAnswer(speed, 1080));
}

void AverageSpeedProblemsTest::explanations_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("firstLine");
    // A line set off this way may not be the first or the last line.
    QTest::addColumn<QStringList>("setOff"); // lines with a blank line before and after
    QTest::addColumn<QString>("lastLine");
    QTest::newRow("average") << int(Average) << 1 << "いくつかの量の平均を求めるには、量の合計を"
                             << QStringList{"　　6 個、7 個、4 個、8 個、5 個",
                                            "　　(6 + 7 + 4 + 8 + 5) ÷ 5 = 30 ÷ 5 = 6"}
                             << "平均は 6 個。";
    QTest::newRow("per unit") << int(Average) << 2
                              << "単位量あたりの大きさとは、１個あたり、１本あたり、"
                              << QStringList{"　　600 ÷ 5 = 120"} << "１個あたり１２０円。";
    QTest::newRow("speed") << int(Speed) << 1 << "速さは、単位時間（１時間、１分間など）に進む"
                           << QStringList{"　　速さ = 道のり ÷ 時間", "　　180 ÷ 3 = 60"}
                           << "答え： 60㎞。";
    QTest::newRow("distance") << int(Speed) << 2 << "道のりは次の式で求めることができるよ。"
                              << QStringList{"　　道のり = 速さ x 時間", "　　80 x 3 = 240"}
                              << "答え： 240㎞。";
    QTest::newRow("time") << int(Speed) << 3 << "時間は次の式で求めることができるよ。"
                          << QStringList{"　　時間 = 道のり ÷ 速さ", "　　280 ÷ 70 = 4"}
                          << "答え： 4時間。";
}

void AverageSpeedProblemsTest::explanations() {
    QFETCH(int, screen);
    QFETCH(int, choice);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, setOff);
    QFETCH(QString, lastLine);
    // Any screen other than Average reads SpeedText.
    const QString text =
        screen == Average ? AverageText::explanation(choice) : SpeedText::explanation(choice);
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), firstLine);
    QCOMPARE(lines.last(), lastLine);
    for (const QString& line : setOff) {
        const qsizetype at = lines.indexOf(line);
        // at > 0 rejects both a missing line (−1) and the first line, so both neighbours exist.
        QVERIFY2(at > 0 && at + 1 < lines.size(), qPrintable(line));
        QVERIFY(lines[at - 1].isEmpty() && lines[at + 1].isEmpty());
    }
    // Choices outside the menus give empty explanations.
    QVERIFY(AverageText::explanation(3).isEmpty() && SpeedText::explanation(0).isEmpty());
}

void AverageSpeedProblemsTest::menusAndPrompts() {
    // The leading spaces are part of the expected text, and they differ between the two screens.
    QCOMPARE(AverageText::menuText(), QStringLiteral("          メニュー"));
    QCOMPARE(AverageText::menuItems(),
             (QStringList{QStringLiteral("平均を求める"), QStringLiteral("単量あたりの大きさ")}));
    QCOMPARE(AverageText::answerPrompt(), QStringLiteral("答えを選んで、◆をクリックしてね！"));
    QCOMPARE(SpeedText::menuText(), QStringLiteral("     メニュー"));
    QCOMPARE(SpeedText::menuItems(),
             (QStringList{QStringLiteral("速さを求める"), QStringLiteral("道のりを求める"),
                          QStringLiteral("時間を求める")}));
    QCOMPARE(SpeedText::answerPrompt(),
             QStringLiteral("答えを選んで、さいごに◆をクリックしてね！"));
}

// Runs without a GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(AverageSpeedProblemsTest)
#include "test_problems_averages_speed.moc"
