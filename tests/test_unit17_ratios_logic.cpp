// Equal ratios without widgets: what the menu explains, the problems posed
// with their least term widths, the worked steps and answers written into
// the work area, and the child's entries line by line with their verdict.
#include "test_unit17_work.h"

#include <QMap>
#include <QSet>
#include <QTest>

using namespace RatioPlay;
using Numbers = QList<int>;

namespace {

// The work area as the updates of one problem leave it.
struct Area {
    // Label number to the last text a Text change gave it; a later change for the same number
    // replaces the earlier one, so after several updates each label holds what the area would show
    // now.
    QMap<int, QString> labels;
    // Shape numbers that a Show change named; nothing is ever removed, so once a bar has shown it
    // stays in the set for the life of the Area.
    QSet<int> bars;
    // Label number to the least width from Width changes; QMap keeps the keys ascending, which
    // termsAreAtLeastTheirWidths relies on when it joins them as "5:36 8:36".
    QMap<int, int> widths;
    // Number of the last Layout change applied; stays 0 until an update carries one.
    int layout = 0;
    // Folds the changes of one update in order, so a later change wins over an earlier one;
    // applying several updates in turn builds up the area the way the screen would. Ops other than
    // Text, Show, Width and Layout are skipped.
    void apply(const WorkUpdate& u) {
        for (const WorkUpdate::Change& c : u.changes()) {
            switch (c.op) {
            case WorkUpdate::Op::Text:
                labels[c.number] = c.text;
                break;
            case WorkUpdate::Op::Show:
                // Only Shape controls are recorded, because render asks just whether a bar shows.
                if (c.control == Control::Shape)
                    bars.insert(c.number);
                break;
            case WorkUpdate::Op::Width:
                widths[c.number] = c.other;
                break;
            case WorkUpdate::Op::Layout:
                layout = c.number;
                break;
            default:
                break;
            }
        }
    }
    // A label never set reads as an empty string through value(), so render drops it from its row.
    QString read() const {
        return render([this](int n) { return labels.value(n); },
                      [this](int b) { return bars.contains(b); });
    }
};

// A topic with a problem of `choice` posed from `draws`.
struct Posed {
    // The draws must be forced before pose runs, so that the problem is built from them. The
    // dereference assumes pose returned an outcome, which happens for choices 2 and 3, the only
    // ones these tests pass. The outcome's work is applied at once so area starts as the posed
    // problem.
    Posed(int choice, const Draws& draws, bool study) {
        force(random, draws);
        outcome = *topic.pose({choice, study, 1}, random);
        area.apply(outcome.work);
    }
    // Scripted source of the forced draws; tests check its script is empty afterwards to show that
    // pose took every forced draw.
    ScriptedRandom random;
    EqualRatiosTopic topic;
    PoseOutcome outcome;
    Area area;
};

// The wheels as a child leaves them: "12" a two-digit number, "3/4" a
// fraction, "2 1/2" a mixed number, "" nothing turned.
Pick pickOf(int item, int stage, const QString& entry) {
    // item and stage are copied through unchanged; only the wheel digits and value come from the
    // entry string.
    Pick p;
    p.item = item;
    p.stage = stage;
    int whole = 0, num = 0, den = 0;
    QString rest = entry;
    // A space separates a whole part, as in "2 1/2": whole becomes 2 and rest "1/2".
    if (rest.contains(QLatin1Char(' '))) {
        whole = rest.section(QLatin1Char(' '), 0, 0).toInt();
        rest = rest.section(QLatin1Char(' '), 1);
    }
    // With a slash, num and den are split; without one, as in "12", rest is all numerator and den
    // stays 0.
    if (rest.contains(QLatin1Char('/'))) {
        num = rest.section(QLatin1Char('/'), 0, 0).toInt();
        den = rest.section(QLatin1Char('/'), 1).toInt();
    } else {
        num = rest.toInt();
    }
    // One digit per wheel: whole, denominator tens and units, numerator tens and units; "2 1/2"
    // gives {2, 0, 2, 0, 1}.
    p.digits = {whole, den / 10, den % 10, num / 10, num % 10};
    // Packs the entry as whole*10000 + den*100 + num: "2 1/2" is 20000 + 200 + 1 = 20201, "5/2" is
    // 205, "12" is 12, and "" is 0.
    p.value = whole * 10000 + den * 100 + num;
    return p;
}

} // namespace

// Each *_data slot fills the rows that QTest then runs through the slot of the same name.
class EqualRatiosLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuAndExplanations();
    void studySteps_data();
    void studySteps();
    void workedMissingTerm_data();
    void workedMissingTerm();
    void termsAreAtLeastTheirWidths_data();
    void termsAreAtLeastTheirWidths();
    void simplifyEntries_data();
    void simplifyEntries();
    void missingTermEntries_data();
    void missingTermEntries();
};

void EqualRatiosLogicTest::menuAndExplanations() {
    EqualRatiosTopic topic;
    QCOMPARE(topic.menuText(), QStringLiteral("        メニュー"));
    QCOMPARE(topic.menuItems(),
             (QStringList{"比と等しい比", "比をかんたんにする", "比の一方を求める"}));
    Area ratio;
    // A fresh Area per explanation, so the labels read are only those this explanation wrote.
    ratio.apply(topic.explain(1));
    const QString what = ratio.labels.value(EqualRatiosArea::Statement);
    QVERIFY(what.startsWith(QStringLiteral("２つの数を比べて表すことを「比」といって、")));
    QVERIFY(what.contains(QStringLiteral("5 : 3 = 5 x 4 : 3 x 4 = 20 : 12")));
    QVERIFY(what.contains(QStringLiteral("16 : 12 = 16 ÷ 4 : 12 ÷ 4 = 4 : 3")));
    QCOMPARE(ratio.layout, EqualRatiosArea::ExplanationLayout);
    Area simplify;
    simplify.apply(topic.explain(2));
    QCOMPARE(simplify.labels.value(4),
             QStringLiteral("「比をかんたんにする」とは、等しい比でもっとも\n"
                            "小さい整数の比になおすことだよ。"));
    // The third item writes no explanation at all.
    QVERIFY(topic.explain(3).isEmpty());

    // Only the first item has no problems, and so no test.
    QVERIFY(!topic.hasProblems(1));
    QVERIFY(topic.hasProblems(2) && topic.hasProblems(3) && topic.hasProblems(0));
    QCOMPARE(topic.noTestText(), QStringLiteral("メニューにはテストはないよ！"));
    // Choices of other screens pose nothing and draw nothing.
    ScriptedRandom random;
    // An empty optional means nothing is posed; reseeds staying 0 shows these choices did not
    // touch the random source either.
    for (int choice : {0, 1, 4, 7})
        QVERIFY(!topic.pose({choice, false, 1}, random));
    QCOMPARE(random.reseeds, 0);
}

// areas holds one reading after the pose and then one per step, so a row with n entries expects n
// - 1 steps; "1.2 : 0.8" first becomes 12 : 8, then 3 : 2.
void EqualRatiosLogicTest::studySteps_data() {
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QStringList>("areas"); // after the pose, then after each step
    QTest::addColumn<QString>("lastText");
    QTest::newRow("12 : 8, one step") << TwelveEight << QStringList{"12 : 8 =", "12 : 8 = 3 : 2"}
                                      << "両方の数を、最大公約数の 4 でわる。";
    QTest::newRow("1.2 : 0.8, two steps")
        << OnePointTwoZeroPointEight
        << QStringList{"1.2 : 0.8 =", "1.2 : 0.8 = 12 : 8 | =", "1.2 : 0.8 = 12 : 8 | = 3 : 2"}
        << "両方の数を、最大公約数の 4 でわる。";
    QTest::newRow("2/3 : 4/5, two steps")
        << TwoThirdsFourFifths
        << QStringList{"2/3 : 4/5 =", "2/3 : 4/5 = 10 : 12 | =", "2/3 : 4/5 = 10 : 12 | = 5 : 6"}
        << "両方の数を、最大公約数の 2 でわる。";
    QTest::newRow("2/3 : 3/4, one step")
        << TwoThirdsThreeQuarters << QStringList{"2/3 : 3/4 =", "2/3 : 3/4 = 8 : 9"}
        << "両方の分数に、分母の最小公倍数の 12 をかける。";
    QTest::newRow("3/4 : 1.5, three steps")
        << ThreeQuartersOnePointFive
        << QStringList{"3/4 : 1.5 =", "3/4 : 1.5 = 3/4 : 3/2 | =",
                       "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | =",
                       "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | = 1 : 2"}
        << "両方の数を、最大公約数の 3 でわる。";
}

void EqualRatiosLogicTest::studySteps() {
    QFETCH(Draws, draws);
    QFETCH(QStringList, areas);
    QFETCH(QString, lastText);
    // Choice 2 in study mode, where the work is revealed by steps rather than entered.
    Posed p(2, draws, true);
    QVERIFY(p.random.script.empty());
    QCOMPARE(p.area.read(), areas.first());
    QCOMPARE(p.area.labels.value(4), QStringLiteral("次の比をかんたんにする。"));
    QVERIFY(p.outcome.firstStepCaption.isEmpty()); // "ステップ１"
    QCOMPARE(p.outcome.firstStepPrompt, QStringLiteral("「ステップ」ボタンで進めてね！"));
    // Steps are numbered from 1 and applied to the same Area, so each reading keeps the earlier
    // lines and adds one.
    for (int i = 1; i < areas.size(); ++i) {
        const StepOutcome s = p.topic.step(i);
        p.area.apply(s.work);
        QCOMPARE(p.area.read(), areas[i]);
        // Only the final step may report last, and only then does the button get its caption back.
        const bool last = i + 1 == areas.size();
        QCOMPARE(s.last, last);
        if (last)
            QVERIFY(s.recaption);
        else
            QCOMPARE(s.prompt, QStringLiteral("ステップ」ボタンで進めてね！"));
    }
    // Label 4 ends with the text of the final step, which names the divisor or multiplier used.
    QCOMPARE(p.area.labels.value(4), lastText);
}

// correctValue is packed as pickOf packs entries: a whole-number answer from whole-number terms
// stays plain (20), while an answer to a fraction problem goes through whole*10000 + den*100 +
// num, so 2 is 20000 and 2 1/2 is 20201.
void EqualRatiosLogicTest::workedMissingTerm_data() {
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("correctValue");
    QTest::newRow("3 : 5 = 12 : □") << ThreeFiveTwelve << "3 : 5 = 12 : □"
                                    << "12 は 3 の 4 倍なので、\n5 を 4 倍する。"
                                    << "□ = 20" << 20;
    QTest::newRow("6 : 15 = □ : 5") << SixFifteenFive << "6 : 15 = □ : 5"
                                    << "5 は 15 を 3 でわった数なので、\n6 を 3 でわる。"
                                    << "□ = 2" << 2;
    QTest::newRow("1.2 : 0.5 = 36 : □") << DecimalsThirtySix << "1.2 : 0.5 = 36 : □"
                                        << "36 は 1.2 の 30 倍なので、\n0.5 を 30 倍する。"
                                        << "□ = 15" << 15;
    QTest::newRow("1/2 : 2/3 = 3/2 : □, whole") << HalfTwoThirds << "1/2 : 2/3 = 3/2 : □"
                                                << "3 は 1 の 3 倍なので、\n2 も 3 倍し、約分する。"
                                                << "□ = 2" << 20000;
    QTest::newRow("3/4 : 5/6 = 9/4 : □, mixed") << ThreeQuartersFiveSixths << "3/4 : 5/6 = 9/4 : □"
                                                << "9 は 3 の 3 倍なので、\n5 も 3 倍し、約分する。"
                                                << "□ = 2 1/2" << 20201;
}

void EqualRatiosLogicTest::workedMissingTerm() {
    QFETCH(Draws, draws);
    QFETCH(QString, problem);
    QFETCH(QString, explanation);
    QFETCH(QString, answer);
    QFETCH(int, correctValue);
    // Choice 3 in study mode: the missing-term problem.
    Posed p(3, draws, true);
    QVERIFY(p.random.script.empty());
    QCOMPARE(p.area.read(), problem);
    QCOMPARE(p.outcome.correctValue, correctValue);
    QCOMPARE(p.outcome.firstStepCaption, QStringLiteral("答え"));
    QCOMPARE(p.outcome.firstStepPrompt, QStringLiteral("「答え」ボタンを押してね！"));
    // A single step reveals the answer, so step 1 is already the last.
    const StepOutcome s = p.topic.step(1);
    QVERIFY(s.last);
    QVERIFY(!s.recaption); // "答え" stays on the button
    p.area.apply(s.work);
    QCOMPARE(p.area.labels.value(4), explanation);
    // The answer row follows the problem row after " | ".
    QCOMPARE(p.area.read(), problem + QStringLiteral(" | ") + answer);
}

// widths lists label:width pairs in ascending label order after the given number of steps; an
// empty string means no Width change arrived.
void EqualRatiosLogicTest::termsAreAtLeastTheirWidths_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("widths"); // label:width after the pose and the steps
    QTest::newRow("integers to simplify") << 2 << TwelveEight << 0 << "5:36 8:36";
    QTest::newRow("decimals to simplify, after step 1")
        << 2 << OnePointTwoZeroPointEight << 1 << "5:36 8:36 11:36 14:36";
    QTest::newRow("a decimal beside a fraction") << 2 << ThreeQuartersOnePointFive << 3 << "8:120";
    QTest::newRow("missing term, integers") << 3 << ThreeFiveTwelve << 0 << "11:32 14:32";
    QTest::newRow("missing term, divided") << 3 << SixFifteenFive << 0 << "5:32 8:32 11:32 14:32";
    QTest::newRow("missing term, decimals")
        << 3 << DecimalsThirtySix << 0 << "5:36 8:36 11:32 14:32";
    QTest::newRow("missing term, fractions") << 3 << HalfTwoThirds << 0 << "";
}

void EqualRatiosLogicTest::termsAreAtLeastTheirWidths() {
    QFETCH(int, choice);
    QFETCH(Draws, draws);
    QFETCH(int, steps);
    QFETCH(QString, widths);
    Posed p(choice, draws, true);
    // Steps are applied before reading, since later steps may give further widths; after three
    // steps the fraction and decimal problem has only label 8 at 120.
    for (int i = 1; i <= steps; ++i)
        p.area.apply(p.topic.step(i).work);
    QStringList seen;
    for (auto it = p.area.widths.cbegin(); it != p.area.widths.cend(); ++it)
        seen << QStringLiteral("%1:%2").arg(it.key()).arg(it.value());
    QCOMPARE(seen.join(QLatin1Char(' ')), widths);
}

void EqualRatiosLogicTest::simplifyEntries_data() {
    // Entries: a number or num/den sets the wheels, ":" and "◆" pick in the
    // separator wheel. Outcomes per pick: ":" a term that does not count,
    // "=" the next line, "○"/"×" judged, "-" ignored.
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<Numbers>("stepIndex"); // after each pick, as the screen counts
    QTest::addColumn<Numbers>("forms");     // the wheels armed after each pick
    QTest::addColumn<Numbers>("entered");   // EnteredValue after each counted pick (-1: none)
    QTest::addColumn<QString>("area");      // at the end, the correct answer last
    // The correct answer that correctAnswer writes is read as the last row, after this separator.
    const QString judged = QStringLiteral(" | 正しい答え： ");
    QTest::newRow("12 : 8 then 3 : 2")
        << TwelveEight << "12 : 8 ◆ 3 : 2 ◆"
        << ":=:○" << Numbers{0, 1, 1, 2} << Numbers{1, 1, 1, 0} << Numbers{1208, 302}
        << "12 : 8 = 12 : 8 | = 3 : 2" + judged + "3 : 2";
    QTest::newRow("3 : 2 at once") << TwelveEight << "3 : 2 ◆"
                                   << ":○" << Numbers{0, 1} << Numbers{1, 0} << Numbers{302}
                                   << "12 : 8 = 3 : 2" + judged + "3 : 2";
    QTest::newRow("6 : 4 twice") << TwelveEight << "6 : 4 ◆ 6 : 4 ◆"
                                 << ":=:×" << Numbers{0, 1, 1, 2} << Numbers{1, 1, 1, 0}
                                 << Numbers{604, 604}
                                 << "12 : 8 = 6 : 4 | = 6 : 4" + judged + "3 : 2";
    // "1 ◆" counts a line of a single number, so entered records 1.
    QTest::newRow("each line starts at 0")
        << EighteenSix << "3 : 3 ◆ 1 ◆"
        << ":=×" << Numbers{0, 1, 2} << Numbers{1, 1, 0} << Numbers{303, 1}
        << "18 : 6 = 3 : 3 | = 1" + judged + "3 : 1";
    // The first counted line is two fractions, which leaves no entered value (-1); wheels are
    // armed as fractions (2) for that line and as whole numbers (1) after it.
    QTest::newRow("kind 4: fractions, 3 : 6, then 1 : 2")
        << ThreeQuartersOnePointFive << "3/4 : 3/2 ◆ 3 : 6 ◆ 1 : 2 ◆"
        << ":=:=:○" << Numbers{0, 1, 1, 2, 2, 3} << Numbers{2, 1, 1, 1, 1, 0}
        << Numbers{-1, 306, 102} << "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | = 1 : 2" + judged + "1 : 2";
    QTest::newRow("kind 4: 1 : 2 at once")
        << ThreeQuartersOnePointFive << "3/4 : 3/2 ◆ 1 : 2 ◆"
        << ":=:○" << Numbers{0, 1, 1, 2} << Numbers{2, 1, 1, 0} << Numbers{-1, 102}
        << "3/4 : 1.5 = 3/4 : 3/2 | = 1 : 2" + judged + "1 : 2";
    // After the verdict, both later picks are Ignore: the step index stays at 1 and no wheel form
    // is armed.
    QTest::newRow("nothing after the verdict")
        << TwelveEight << "3 : 2 ◆ 1 : 1 ◆"
        << ":○--" << Numbers{0, 1, 1, 1} << Numbers{1, 0, 0, 0} << Numbers{302}
        << "12 : 8 = 3 : 2" + judged + "3 : 2";
}

void EqualRatiosLogicTest::simplifyEntries() {
    QFETCH(Draws, draws);
    QFETCH(QString, entries);
    QFETCH(QString, outcomes);
    QFETCH(Numbers, stepIndex);
    QFETCH(Numbers, forms);
    QFETCH(Numbers, entered);
    QFETCH(QString, area);
    // study false puts the topic in test mode, where the child enters each line.
    Posed p(2, draws, false);
    // Fraction wheels (form 2) are armed only for the 3/4 : 1.5 problem; every other row starts on
    // whole-number wheels.
    QCOMPARE(p.outcome.wheelForm, draws == ThreeQuartersOnePointFive ? 2 : 1);

    QString wheels;
    QString seen;
    Numbers counts, armed, values;
    int steps = 0;
    // A token that is not a separator only sets the wheels; it is cleared after each pick, so a
    // pick with no number before it sends an empty entry, worth 0.
    for (const QString& token : entries.split(QLatin1Char(' '))) {
        if (token != QStringLiteral(":") && token != QStringLiteral("◆")) {
            wheels = token;
            continue;
        }
        // The ":" item is 0 and "◆" is 1; the stage is the line being entered, one past the lines
        // counted so far.
        const Pick pick = pickOf(token == QStringLiteral(":") ? 0 : 1, steps + 1, wheels);
        wheels.clear();
        const EntryOutcome o = p.topic.enter(pick);
        p.area.apply(o.work);
        // StepIndexAfter works out the count the screen would show from this outcome and the
        // previous count.
        steps = StepIndexAfter(o, pick.stage, steps);
        counts << steps;
        // A form is recorded only when the outcome asks for more; judged and ignored picks arm no
        // wheels, recorded as 0.
        armed << (o.kind == EntryOutcome::Kind::More ? o.wheelForm : 0);
        switch (o.kind) {
        case EntryOutcome::Kind::More:
            seen += o.counts ? QStringLiteral("=") : QStringLiteral(":");
            // Every pick that asks for more plays cue 17.
            QCOMPARE(o.cue, 17);
            break;
        case EntryOutcome::Kind::Judge:
            seen += o.right ? QStringLiteral("○") : QStringLiteral("×");
            // The correct answer is applied right after the verdict, so the final reading ends
            // with it.
            p.area.apply(p.topic.correctAnswer());
            break;
        case EntryOutcome::Kind::Ignore:
            seen += QLatin1Char('-');
            break;
        }
        // Only counted outcomes that were not ignored add a value; a missing entered value is
        // recorded as -1.
        if (o.kind != EntryOutcome::Kind::Ignore && o.counts)
            values << int(o.entered.value_or(-1));
    }
    QCOMPARE(seen, outcomes);
    QCOMPARE(counts, stepIndex);
    QCOMPARE(armed, forms);
    QCOMPARE(values, entered);
    QCOMPARE(p.area.read(), area);
}

// A whole-number answer is written into Label31 after the caption; for an answer to a fraction
// problem Label31 keeps only the caption, and the number is read from the other answer labels.
// "2/1" and "5/2" are judged wrong even though their values match.
void EqualRatiosLogicTest::missingTermEntries_data() {
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("item"); // either item of the wheel takes the answer
    QTest::addColumn<QString>("wheels");
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("label31");
    QTest::addColumn<QString>("answerLine"); // Label31 and the mixed number beside it
    // The caption starts with a full-width space, which the rendered answer line does not show.
    const QString caption = QStringLiteral("　正しい答え： ");
    QTest::newRow("20") << ThreeFiveTwelve << 1 << "20" << true << 20 << caption + "20"
                        << "正しい答え： 20";
    QTest::newRow("2, by the separator") << SixFifteenFive << 0 << "2" << true << 2 << caption + "2"
                                         << "正しい答え： 2";
    QTest::newRow("a wrong number")
        << DecimalsThirtySix << 1 << "16" << false << 16 << caption + "15"
        << "正しい答え： 15";
    QTest::newRow("whole, 00/00") << HalfTwoThirds << 1 << "2 0" << true << 20000 << caption
                                  << "正しい答え： 2";
    QTest::newRow("whole, 01/00") << HalfTwoThirds << 1 << "2 0/1" << true << 20100 << caption
                                  << "正しい答え： 2";
    QTest::newRow("whole as 2/1") << HalfTwoThirds << 1 << "2/1" << false << 102 << caption
                                  << "正しい答え： 2";
    QTest::newRow("mixed") << ThreeQuartersFiveSixths << 0 << "2 1/2" << true << 20201 << caption
                           << "正しい答え： 2 1/2";
    QTest::newRow("mixed, improper")
        << ThreeQuartersFiveSixths << 1 << "5/2" << false << 205 << caption << "正しい答え： 2 1/2";
}

void EqualRatiosLogicTest::missingTermEntries() {
    QFETCH(Draws, draws);
    QFETCH(int, item);
    QFETCH(QString, wheels);
    QFETCH(bool, right);
    QFETCH(int, entered);
    QFETCH(QString, label31);
    QFETCH(QString, answerLine);
    // Test mode, so the answer is entered on the wheels.
    Posed p(3, draws, false);
    QCOMPARE(p.outcome.prompt, QStringLiteral("答えを選んで◆をクリックしてね！"));
    // Fraction wheels (form 2) are armed exactly when the first forced draw is 6.
    QCOMPARE(p.outcome.wheelForm, draws.first() == 6 ? 2 : 1);
    // One pick at stage 1 is judged at once, whichever item of the separator wheel it uses.
    const EntryOutcome o = p.topic.enter(pickOf(item, 1, wheels));
    QCOMPARE(o.kind, EntryOutcome::Kind::Judge);
    QCOMPARE(o.right, right);
    QCOMPARE(o.entered.value_or(-1), entered);
    // After the verdict the wheel changes nothing.
    QCOMPARE(p.topic.enter(pickOf(1, 2, wheels)).kind, EntryOutcome::Kind::Ignore);
    // A fresh Area, so the reading holds only what correctAnswer writes.
    Area answer;
    answer.apply(p.topic.correctAnswer());
    QCOMPARE(answer.labels.value(EqualRatiosArea::AnswerText), label31);
    QCOMPARE(answer.read(), answerLine);
}

// The topic is tested without widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(EqualRatiosLogicTest)
#include "test_unit17_ratios_logic.moc"
