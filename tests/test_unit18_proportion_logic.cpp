// Proportion tables without widgets: the study series and its explanations,
// the test tables with their blanks in boxes, and the three answers read
// from the entry wheel, echoed and judged one by one.
#include "lessons/ProportionTables.h"
#include "support/Fakes.h"

#include <QMap>
#include <QSet>
#include <QTest>

using Draws = QList<int>;
using Numbers = QList<int>;

namespace {

// Raw below() results after the reseed (see the problems' own tests).
const Draws ByThree{0, 0, 1, 0, 0, 0, 0, 0};             // ○ 1 … 4, □ × 3 (or 0.2, 3/2)
const Draws ByThreeHalves{0, 0, 0, 0, 0, 1, 0, 0, 0, 0}; // □ × 3/2, after equal factors
const Draws InverseTwentyFour{0, 1, 11, 4, 0, 0};        // □ 24, 12, 8, 6, after B = 12
const Draws TestThreeFifteenSeven{0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 5, 0}; // blanks 3, 15, 7
const Draws TestDecimals{3, 0, 1, 0, 0, 0, 1, 0, 0, 5, 5, 0};          // blanks 0.6, 1, 6
const Draws TestFractions{6, 0, 2, 1, 0, 0, 0, 0, 1, 5, 5, 5};         // blanks 3/2, 3, 15/4

// The work area as the updates of one table leave it.
struct Area {
    // Text of each label number; the last Text change for a number wins, so applying a later
    // update overwrites earlier values.
    QMap<int, QString> labels;
    // Label numbers that received a Show change. Only Show is recorded, so a number stays in the
    // set once added.
    QSet<int> shownLabels;
    // Shape numbers that received a Show change, whether grid lines, boxes or fraction bars;
    // table() uses them to decide how a cell reads.
    QSet<int> shapes;
    // Number carried by the last Layout change; it stays 0 when an update sends none, as a test
    // table's does.
    int layout = 0;
    // Replays the changes in the order given. Changes of any other op, and Show changes of other
    // controls, are ignored.
    void apply(const WorkUpdate& u) {
        for (const WorkUpdate::Change& c : u.changes()) {
            if (c.op == WorkUpdate::Op::Text)
                labels[c.number] = c.text;
            else if (c.op == WorkUpdate::Op::Show && c.control == Control::Label)
                shownLabels.insert(c.number);
            else if (c.op == WorkUpdate::Op::Show && c.control == Control::Shape)
                shapes.insert(c.number);
            else if (c.op == WorkUpdate::Op::Layout)
                layout = c.number;
        }
    }
    // "○ cells | □ cells": a value, a fraction "3/2", "( )" an empty cell in
    // its box, "(3)" a value in its box.
    QString table() const {
        using namespace ProportionArea;
        QStringList rows;
        // The circle row comes first, then the square row, each over columns 1 to 4, giving for
        // example "2 ( ) 5 ( ) | 6 9 ( ) 21" for a test table.
        for (bool circle : {true, false}) {
            QStringList cells;
            for (int column = 1; column <= 4; ++column) {
                QString v = labels.value(circle ? circleCell(column) : squareCell(column));
                const FractionSlot f = squareFraction(column);
                // Only the square row is read as a fraction: when its bar shape is shown, the num
                // and den labels replace the plain cell text, giving "3/2".
                if (!circle && shapes.contains(f.bar))
                    v = labels.value(f.num) + QLatin1Char('/') + labels.value(f.den);
                // The box is checked after the fraction, so a boxed fraction reads "(3/2)"; an
                // empty boxed cell becomes "( )" rather than "()".
                if (shapes.contains(circle ? circleBox(column) : squareBox(column)))
                    v = QLatin1Char('(') + (v.isEmpty() ? QStringLiteral(" ") : v) +
                        QLatin1Char(')');
                cells << v;
            }
            rows << cells.join(QLatin1Char(' '));
        }
        return rows.join(QStringLiteral(" | "));
    }
};

// Poses one problem from scripted draws and applies its work update. The pose result is
// dereferenced directly, so the choice must be one that poses something: 1 or 2 here, while 0, 3
// and 4 give an empty result.
struct Posed {
    Posed(int choice, const Draws& draws, bool study, int problemCount = 1) {
        // Draws are queued before pose runs, so the topic's below() calls return them in this
        // order.
        for (int v : draws)
            random.script.push_back(v);
        // study selects the study series; problemCount picks the kind shown in study mode.
        outcome = *topic.pose({choice, study, problemCount}, random);
        area.apply(outcome.work);
    }
    ScriptedRandom random;
    ProportionTopic topic;
    PoseOutcome outcome;
    Area area;
};

} // namespace

class ProportionLogicTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void studySeries_data();
    void studySeries();
    void testTableHasBlanksInBoxes();
    void entries_data();
    void entries();
};

// Rows share draws where the same raw values yield different tables: ByThree gives ×3 with
// problemCount 1 and ×0.2 with 2. problemCount 3 shows a fraction kind and reports the series
// restarting.
void ProportionLogicTest::studySeries_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("problemCount"); // the kind shown in turn
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("text"); // ending in "…": its beginning
    QTest::addColumn<bool>("restart");
    QTest::newRow("比例 × 3") << 1 << 1 << ByThree << "1 2 3 4 | 3 6 9 12"
                              << "上の表で、○と□の数をタテに見ると、どれも \n3 倍になっているね。…"
                              << false;
    QTest::newRow("比例 × 0.2") << 1 << 2 << ByThree << "1 2 3 4 | 0.2 0.4 0.6 0.8"
                                << "タテの関係はどれも 0.2 倍で、○と□は比例\nしているよ。" << false;
    QTest::newRow("比例 × 3/2, the series starts again")
        << 1 << 3 << ByThreeHalves << "1 2 3 4 | 3/2 3 9/2 6"
        << "タテの関係はどれも 3/2 倍で、比例しているよ。" << true;
    QTest::newRow("反比例 24, 12, 8, 6")
        << 2 << 1 << InverseTwentyFour << "1 2 3 4 | 24 12 8 6"
        << "上の表で、○と□のタテどうしの数をかけると、 \nどれも24 になるね。…" << false;
}

void ProportionLogicTest::studySeries() {
    QFETCH(int, choice);
    QFETCH(int, problemCount);
    QFETCH(Draws, draws);
    QFETCH(QString, table);
    QFETCH(QString, text);
    QFETCH(bool, restart);
    Posed p(choice, draws, true, problemCount);
    // Every scripted draw was consumed by pose.
    QVERIFY(p.random.script.empty());
    QCOMPARE(p.area.table(), table);
    const QString shown = p.area.labels.value(ProportionArea::Text);
    // For texts ending in "…" only the part before it is compared, as a prefix of the shown text.
    if (text.endsWith(QStringLiteral("…")))
        QVERIFY2(shown.startsWith(text.chopped(1)), qPrintable(shown));
    else
        QCOMPARE(shown, text);
    QVERIFY(p.area.shownLabels.contains(ProportionArea::Text));
    QCOMPARE(p.area.layout, ProportionArea::StudyLayout);
    QCOMPARE(p.outcome.restartSeries, restart);
    QCOMPARE(p.outcome.prompt, QStringLiteral("「次へ」ボタンで進めてね！"));
    // Study tables offer no entry wheel (form 0), unlike test tables (form 1).
    QCOMPARE(p.outcome.wheelForm, 0);
    for (int line = 1; line <= 9; ++line)
        QVERIFY(p.area.shapes.contains(line));
    QCOMPARE(p.area.labels.value(4) + p.area.labels.value(5), QStringLiteral("○□"));
    // Study mode writes no echo label at all, not even an empty one.
    QVERIFY(!p.area.labels.contains(ProportionArea::Echo));
}

void ProportionLogicTest::testTableHasBlanksInBoxes() {
    // Choice 1 in test mode, with draws that leave ○ columns 2 and 4 and □ column 3 blank.
    Posed p(1, TestThreeFifteenSeven, false);
    QVERIFY(p.random.script.empty());
    QCOMPARE(p.area.table(), QStringLiteral("2 ( ) 5 ( ) | 6 9 ( ) 21"));
    QCOMPARE(p.area.layout, 0);
    QCOMPARE(p.outcome.wheelForm, 1);
    QVERIFY(!p.outcome.restartSeries);
    // The echo is written but waits, hidden, for the first pick.
    QCOMPARE(p.area.labels.value(ProportionArea::Echo), QStringLiteral("入力："));
    QVERIFY(!p.area.shownLabels.contains(ProportionArea::Echo));
    // After the verdict every value is shown, the former blanks in their boxes.
    p.area.apply(p.topic.correctAnswer());
    QCOMPARE(p.area.table(), QStringLiteral("2 (3) 5 (7) | 6 9 (15) 21"));
    // Other choices pose nothing.
    ScriptedRandom random;
    for (int choice : {0, 3, 4})
        QVERIFY(!p.topic.pose({choice, false, 1}, random));
}

// stepIndex is the step count after each pick: 1 while a decimal or fraction part waits for its
// second half, 0 otherwise. cues holds 11 after "&", 17 after "・" or "／", 0 for the verdict and -1
// for an ignored pick. For "0・6&1&6◆", "・" gives ".", 1, 17; then "&" closes 0.6 with "a", 0, 11.
void ProportionLogicTest::entries_data() {
    // Picks: digits are the number on the wheels, then "&", "・", "／" or
    // "◆". Outcomes per pick: "a" an answer closed, "." or "/" a part, "○",
    // "×", "-" ignored; with the count of entries and the cue after each.
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("picks");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<Numbers>("stepIndex");
    QTest::addColumn<Numbers>("cues"); // 0: the verdict's own
    QTest::addColumn<QString>("echo");
    QTest::newRow("3, 15, 7") << TestThreeFifteenSeven << "3&15&7◆"
                              << "aa○" << Numbers{0, 0, 0} << Numbers{11, 11, 0}
                              << "入力：3 ＆ 15 ＆ 7";
    QTest::newRow("31, 5, 7: the same digits, other answers")
        << TestThreeFifteenSeven << "31&5&7◆"
        << "aa×" << Numbers{0, 0, 0} << Numbers{11, 11, 0} << "入力：31 ＆ 5 ＆ 7";
    QTest::newRow("two answers") << TestThreeFifteenSeven << "3&15◆"
                                 << "a×" << Numbers{0, 0} << Numbers{11, 0} << "入力：3 ＆ 15";
    QTest::newRow("four answers") << TestThreeFifteenSeven << "3&15&7&1◆"
                                  << "aaa×" << Numbers{0, 0, 0, 0} << Numbers{11, 11, 11, 0}
                                  << "入力：3 ＆ 15 ＆ 7 ＆ 1";
    // Once judged, further picks are ignored and the echo keeps the three answers.
    QTest::newRow("nothing after the verdict")
        << TestThreeFifteenSeven << "3&15&7◆1&2◆"
        << "aa○--" << Numbers{0, 0, 0, 0, 0} << Numbers{11, 11, 0, -1, -1} << "入力：3 ＆ 15 ＆ 7";
    QTest::newRow("0.4-style decimal, and 1 without a point")
        << TestDecimals << "0・6&1&6◆"
        << ".aa○" << Numbers{1, 0, 0, 0} << Numbers{17, 11, 11, 0} << "入力：0.6 ＆ 1 ＆ 6";
    // Answers are matched in their written form, so 1.0 against 1, 6/4 against 3/2 and 3/1 against
    // 3 are all judged wrong.
    QTest::newRow("1.0 is not 1") << TestDecimals << "0・6&1・0&6◆"
                                  << ".a.a×" << Numbers{1, 0, 1, 0, 0} << Numbers{17, 11, 17, 11, 0}
                                  << "入力：0.6 ＆ 1.0 ＆ 6";
    QTest::newRow("fractions in lowest terms")
        << TestFractions << "3／2&3&15／4◆"
        << "/aa/○" << Numbers{1, 0, 0, 1, 0} << Numbers{17, 11, 11, 17, 0}
        << "入力：3/2 ＆ 3 ＆ 15/4";
    QTest::newRow("6/4 is not 3/2") << TestFractions << "6／4&3&15／4◆"
                                    << "/aa/×" << Numbers{1, 0, 0, 1, 0}
                                    << Numbers{17, 11, 11, 17, 0} << "入力：6/4 ＆ 3 ＆ 15/4";
    QTest::newRow("3/1 is not 3") << TestFractions << "3／2&3／1&15／4◆"
                                  << "/a/a/×" << Numbers{1, 0, 1, 0, 1, 0}
                                  << Numbers{17, 11, 17, 11, 17, 0} << "入力：3/2 ＆ 3/1 ＆ 15/4";
}

void ProportionLogicTest::entries() {
    QFETCH(Draws, draws);
    QFETCH(QString, picks);
    QFETCH(QString, outcomes);
    QFETCH(Numbers, stepIndex);
    QFETCH(Numbers, cues);
    QFETCH(QString, echo);
    Posed p(1, draws, false);
    // The index in this string is the item number: 0 "&", 1 "・", 2 "／", 3 "◆".
    const QString items = QStringLiteral("&・／◆");
    QString seen;
    Numbers counts, played;
    int steps = 0;
    int number = 0;
    // Digits build up the number on the wheels; each non-digit turns it into one pick and resets
    // it to 0.
    for (QChar c : picks) {
        if (c.isDigit()) {
            number = number * 10 + c.digitValue();
            continue;
        }
        Pick pick;
        pick.item = items.indexOf(c);
        // The pick's stage is one past the step count left by the previous pick.
        pick.stage = steps + 1;
        // Tens and ones go in the last two places, so 15 becomes {0, 0, 0, 1, 5}; the numbers here
        // stay below 100.
        pick.digits = {0, 0, 0, number / 10, number % 10};
        pick.value = number;
        number = 0;
        const EntryOutcome o = p.topic.enter(pick);
        p.area.apply(o.work);
        // The step count follows StepIndexAfter from the outcome, carried from pick to pick.
        steps = StepIndexAfter(o, pick.stage, steps);
        counts << steps;
        switch (o.kind) {
        case EntryOutcome::Kind::More:
            // Only "&", "・" and "／" are expected to give More; any item other than 0 or 1 is
            // recorded as "/".
            seen += pick.item == 0 ? QChar(u'a') : pick.item == 1 ? QChar(u'.') : QChar(u'/');
            played << o.cue;
            // After "・" only the ones wheel starts again.
            QCOMPARE(o.wheelForm, pick.item == 1 ? 2 : 1);
            break;
        case EntryOutcome::Kind::Judge:
            seen += o.right ? QStringLiteral("○") : QStringLiteral("×");
            played << 0;
            break;
        case EntryOutcome::Kind::Ignore:
            seen += QLatin1Char('-');
            played << -1;
            break;
        }
        // Echo visibility is checked only for picks that were not ignored.
        if (o.kind != EntryOutcome::Kind::Ignore) {
            QVERIFY(p.area.shownLabels.contains(ProportionArea::Echo));
            QVERIFY(!o.entered); // the number on the wheels stands for the pick
        }
    }
    QCOMPARE(seen, outcomes);
    QCOMPARE(counts, stepIndex);
    QCOMPARE(played, cues);
    QCOMPARE(p.area.labels.value(ProportionArea::Echo), echo);
}

// Runs without a widget application, since only the topic logic and its updates are exercised.
QTEST_GUILESS_MAIN(ProportionLogicTest)
#include "test_unit18_proportion_logic.moc"
