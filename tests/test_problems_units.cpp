// Unit conversions and the solid screens' series without widgets: forced and
// exhaustive conversions checked against the units' real sizes, the nine
// wheels, and the pictures, questions and worked answers of the solids.
#include "problems/Solids.h"
#include "problems/Units.h"
#include "support/Fakes.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using Numbers = QList<int>;

namespace {

// Builds the nine wheels from a digit list, left to right; QList::value gives 0 past the end, so a
// short or empty list leaves the remaining wheels at zero, as the "unset" row relies on.
UnitWheels wheelsOf(const Numbers& digits) {
    UnitWheels w{};
    for (int i = 0; i < 9; ++i)
        w[i] = digits.value(i);
    return w;
}

// The wheels that show `tenths`.
UnitWheels wheelsShowing(long long tenths) {
    // The last wheel holds the tenths and each wheel to its left is ten times larger, so 25 tenths
    // gives w[8] = 5, w[7] = 2 and zeros elsewhere; digits above the ninth wheel are dropped.
    UnitWheels w{};
    for (int i = 8; i >= 0; --i, tenths /= 10)
        w[i] = int(tenths % 10);
    return w;
}

// How many of the item's smallest unit one unit is; water weighs 1 g a cm3.
long long unitSize(int item, const QString& unit) {
    // Each table gives a unit's size in the smallest unit of its item, so quantities in different
    // units can be compared as whole numbers; in the water table grams, cm3 and ml share one size
    // because water weighs 1 g a cm3.
    static const QHash<QString, long long> area{
        {"c㎡", 1}, {"㎡", 10000}, {"a", 1000000}, {"ha", 100000000}, {"k㎡", 10000000000}};
    static const QHash<QString, long long> volume{
        {"cm3", 1}, {"ml", 1}, {"l", 1000}, {"kl", 1000000}, {"m3", 1000000}};
    static const QHash<QString, long long> weight{
        {"mg", 1}, {"g", 1000}, {"kg", 1000000}, {"t", 1000000000}};
    static const QHash<QString, long long> water{{"g", 1},        {"cm3", 1},     {"ml", 1},
                                                 {"kg", 1000},    {"l", 1000},    {"t", 1000000},
                                                 {"kl", 1000000}, {"m3", 1000000}};
    // The item must be 1 to 4 to pick a table; a unit the table lacks comes back as -1, which the
    // caller rejects by requiring a positive size.
    const QHash<QString, long long>* table[] = {&area, &volume, &weight, &water};
    return table[item - 1]->value(unit, -1);
}

// Only the weight units that the water table knows count here, so the parity check on water forms
// can tell a weight from a volume.
bool isWeight(const QString& unit) {
    return unit == "g" || unit == "kg" || unit == "t";
}

// A quantity as written in a question or an answer: "2.5" or "25000", in tenths.
long long tenthsOf(const QString& number) {
    // Every quantity becomes tenths so halves such as 2.5 stay whole: "2.5" reads as 2 * 10 + 5 =
    // 25, and "25000" as 250000; the digits after the point are added as they stand, which is
    // exact only for the single decimal digit the answer pattern allows.
    const qsizetype dot = number.indexOf(u'.');
    if (dot < 0)
        return number.toLongLong() * 10;
    return number.left(dot).toLongLong() * 10 + number.mid(dot + 1).toLongLong();
}

// The sizes of the four groups.
QList<int> sizesOf(int group) {
    // The four groups hold 8, 9, 89 and 99 sizes, 205 in all, which is the second factor of the
    // final count in the exhaustive test.
    QList<int> sizes;
    switch (group) {
    case 1:
        for (int m = 10; m <= 80; m += 10)
            sizes << m;
        break;
    case 2:
        for (int m = 100; m <= 180; m += 10)
            sizes << m;
        break;
    case 3:
        for (int m = 10; m <= 98; ++m)
            sizes << m;
        break;
    default:
        for (int m = 100; m <= 198; ++m)
            sizes << m;
    }
    return sizes;
}

UnitProblem make(int item, RandomSource& random) {
    // Maps a menu item to its generator; any item that is not area, volume or weight falls through
    // to the water generator, so callers pass only 1 to 4.
    switch (item) {
    case UnitsMenu::Area:
        return MakeAreaProblem(random);
    case UnitsMenu::Volume:
        return MakeVolumeUnitProblem(random);
    case UnitsMenu::Weight:
        return MakeWeightProblem(random);
    default:
        return MakeWaterProblem(random);
    }
}

// Keeps the pictures' file names in their given order, so comparing the lists also checks the
// order of the pictures.
QStringList filesOf(const std::vector<const LessonPictures::Picture*>& pictures) {
    QStringList files;
    for (const auto* p : pictures)
        files << QString::fromLatin1(p->file);
    return files;
}

} // namespace

// Each slot ending in _data fills a table whose rows Qt Test feeds, one at a time, to the slot of
// the same name through QFETCH.
class ProblemsUnitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void forcedConversions_data();
    void forcedConversions();
    void everyConversionIsRightAndFitsTheWheels();
    void generatorsDrawEveryFormAndGroup();
    void unknownItemPosesNothing();
    void wheelsReadAsTenths_data();
    void wheelsReadAsTenths();
    void relations_data();
    void relations();

    void cuboidSeries_data();
    void cuboidSeries();
    void cuboidExplanations_data();
    void cuboidExplanations();
    void prismProblems_data();
    void prismProblems();
    void prismExamples_data();
    void prismExamples();
    void seriesCycle_data();
    void seriesCycle();
};

// ---------------------------------------------------------------------------
// Units
// ---------------------------------------------------------------------------

void ProblemsUnitsTest::forcedConversions_data() {
    // The draws after the reseed: the form R(n), the group R(7), the size.
    QTest::addColumn<int>("item");
    QTest::addColumn<Numbers>("draws");
    QTest::addColumn<QString>("question");
    QTest::addColumn<Numbers>("entered"); // the nine wheels, left to right
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("answer");
    // The expected cue: 17 for every area problem and 11 for the other items, as the exhaustive
    // test also requires.
    QTest::addColumn<int>("cue");
    // The fixed prefix of an area conversion question asking for ㎡; the given quantity follows it
    // on the third line.
    const QString metres = "次の量を ㎡ の単位で表しなさい。\n\n　　";
    // Form draw 0 gives form 1, group draw 4 with size draw 15 gives M 25, and the question 25000
    // c㎡ is 2.5 ㎡, entered as 2 on the eighth wheel and 5 on the tenths wheel.
    QTest::newRow("M 25, form 1: 2.5")
        << 1 << Numbers{0, 4, 15} << metres + "25000 c㎡" << Numbers{0, 0, 0, 0, 0, 0, 0, 2, 5}
        << true << "　答え： 2.5 ㎡" << 17;
    // The same problem with 2 and 5 one wheel to the left reads as 250 tenths, ten times the
    // answer, so the wheel position alone must make it wrong.
    QTest::newRow("M 25, form 1: 25 is wrong")
        << 1 << Numbers{0, 4, 15} << metres + "25000 c㎡" << Numbers{0, 0, 0, 0, 0, 0, 2, 5, 0}
        << false << "　答え： 2.5 ㎡" << 17;
    QTest::newRow("M 80, form 1: whole, no point")
        << 1 << Numbers{0, 1, 7} << metres + "80000 c㎡" << Numbers{0, 0, 0, 0, 0, 0, 0, 8, 0}
        << true << "　答え： 8 ㎡" << 17;
    // The largest answer, 19800000 ㎡, is 198000000 tenths and fills all nine wheels, so it checks
    // that no answer overflows them.
    QTest::newRow("form 4, M 198: the largest answer")
        << 1 << Numbers{3, 6, 98} << metres + "19.8 k㎡" << Numbers{1, 9, 8, 0, 0, 0, 0, 0, 0}
        << true << "　答え： 19800000 ㎡" << 17;
    QTest::newRow("水 37 g: 37 cm3")
        << 4 << Numbers{0, 5, 27} << "水 37 g の体積は何cm3 ですか？"
        << Numbers{0, 0, 0, 0, 0, 0, 3, 7, 0} << true << "　答え： 37 cm3" << 11;
    // The digits of the right answer shifted one wheel right read as 3.7, a tenth of it, and must
    // be rejected.
    QTest::newRow("水 37 g: 3.7 is wrong")
        << 4 << Numbers{0, 5, 27} << "水 37 g の体積は何cm3 ですか？"
        << Numbers{0, 0, 0, 0, 0, 0, 0, 3, 7} << false << "　答え： 37 cm3" << 11;
    // 2000 kg of water is 2000 * 1000 = 2000000 g, and 2 kl is 2 * 1000000, the same amount in the
    // water table.
    QTest::newRow("水 form 7: kg to kl")
        << 4 << Numbers{6, 0, 1} << "水 2000 kg の体積は何kl ですか？"
        << Numbers{0, 0, 0, 0, 0, 0, 0, 2, 0} << true << "　答え： 2 kl" << 11;
    // An even water form gives the volume and asks for the weight, with a decimal given quantity
    // this time.
    QTest::newRow("水 form 8: kl to kg")
        << 4 << Numbers{7, 4, 15} << "水 2.5 kl の重さは何kg ですか？"
        << Numbers{0, 0, 0, 0, 2, 5, 0, 0, 0} << true << "　答え： 2500 kg" << 11;
    // m3 and kl are the same size, so this odd form asks for a unit no larger than the given one;
    // the Factor == 1 exception in the exhaustive test covers it.
    QTest::newRow("volume form 12, factor 1: m3 to kl")
        << 2 << Numbers{11, 2, 5} << "次の量を kl の単位で表しなさい。\n\n　　150 m3"
        << Numbers{0, 0, 0, 0, 0, 1, 5, 0, 0} << true << "　答え： 150 kl" << 11;
    // Group draw 6 with size draw 5 gives M 105, so 10.5 t is 10500 kg and the answer fills wheels
    // from the ten-thousands down.
    QTest::newRow("weight form 6: t to kg")
        << 3 << Numbers{5, 6, 5} << "次の量を kg の単位で表しなさい。\n\n　　10.5 t"
        << Numbers{0, 0, 0, 1, 0, 5, 0, 0, 0} << true << "　答え： 10500 kg" << 11;
}

void ProblemsUnitsTest::forcedConversions() {
    QFETCH(int, item);
    QFETCH(Numbers, draws);
    QFETCH(QString, question);
    QFETCH(Numbers, entered);
    QFETCH(bool, right);
    QFETCH(QString, answer);
    QFETCH(int, cue);
    // Each draw is pushed as its own scripted value; the checks below require that one problem
    // reseeds exactly once, uses up the whole script and asks for no value outside a draw's range.
    ScriptedRandom random;
    for (int d : draws)
        random.push({d});
    const UnitProblem p = make(item, random);
    QCOMPARE(random.reseeds, 1);
    QVERIFY(random.script.empty());
    QVERIFY(random.outOfRange.isEmpty());
    // UnitForm counts from 1 while the first draw counts from 0.
    QCOMPARE(p.UnitForm, draws[0] + 1);
    QCOMPARE(p.question, question);
    QCOMPARE(JudgeUnitAnswer(p, wheelsOf(entered)), right);
    QCOMPARE(p.answerText, answer);
    QCOMPARE(p.cue, cue);
}

// The sizes come from the local group table rather than from the generator, so the two are checked
// against each other for every form.
void ProblemsUnitsTest::everyConversionIsRightAndFitsTheWheels() {
    // Every form of every item with every size of every group. The question
    // and the answer name the same quantity (checked with the units' real
    // sizes), the answer fits nine wheels and is written as the child enters
    // it (2.5, 8, never 8.0 or 2.4999), and only its own wheels are right.
    const QRegularExpression convert(
        "^次の量を (\\S+) の単位で表しなさい。\n\n　　([0-9.]+) (\\S+)$");
    // The water weight that a volume question gives is always whole, while the volume that a
    // weight question gives may carry tenths.
    const QRegularExpression toVolume("^水 ([0-9]+) (\\S+) の体積は何(\\S+) ですか？$");
    const QRegularExpression toWeight("^水 ([0-9.]+) (\\S+) の重さは何(\\S+) ですか？$");
    // The answer is a whole number with at most one non-zero tenth, so 8.0, 2.45 and 2.4999 all
    // fail to match.
    const QRegularExpression answer("^　答え： ([0-9]+(?:\\.[1-9])?) (\\S+)$");
    int checked = 0;
    for (int item = 1; item <= 4; ++item) {
        const int forms = UnitFormCount(item);
        // The form counts per item are fixed at 12, 12, 6 and 14; the final count of checked
        // problems depends on them.
        QCOMPARE(forms, (QList<int>{12, 12, 6, 14}[item - 1]));
        for (int form = 1; form <= forms; ++form)
            for (int group = 1; group <= 4; ++group)
                for (int size : sizesOf(group)) {
                    const auto p = UnitProblemOf(item, form, group, size);
                    QVERIFY(p);
                    const QString where =
                        QStringLiteral("item %1 form %2 M %3").arg(item).arg(form).arg(size);
                    QRegularExpressionMatch q;
                    QString asked;
                    if (item == UnitsMenu::Water) {
                        // Odd water forms give a weight and ask for a volume, even forms the
                        // reverse, so the parity picks the pattern.
                        q = (form % 2 ? toVolume : toWeight).match(p->question);
                        QVERIFY2(q.hasMatch(), qPrintable(where + ": " + p->question));
                        asked = q.captured(3);
                        // Odd forms give the weight and ask for the volume.
                        QVERIFY2(isWeight(q.captured(2)) == (form % 2 == 1), qPrintable(where));
                        QVERIFY2(isWeight(asked) == (form % 2 == 0), qPrintable(where));
                    } else {
                        q = convert.match(p->question);
                        QVERIFY2(q.hasMatch(), qPrintable(where + ": " + p->question));
                        asked = q.captured(1);
                    }
                    const QRegularExpressionMatch a = answer.match(p->answerText);
                    QVERIFY2(a.hasMatch(), qPrintable(where + ": " + p->answerText));
                    QCOMPARE(a.captured(2), asked);
                    const bool water = item == UnitsMenu::Water;
                    // The two question patterns put their captures in different orders:
                    // conversions capture the asked unit first, water questions capture the given
                    // number first.
                    const QString givenNumber = q.captured(water ? 1 : 2);
                    const QString givenUnit = q.captured(water ? 2 : 3);
                    QVERIFY2(!givenNumber.endsWith(".0"), qPrintable(where));

                    // The same quantity, measured in the item's smallest unit.
                    const long long given = tenthsOf(givenNumber) * unitSize(item, givenUnit);
                    const long long expected = tenthsOf(a.captured(1)) * unitSize(item, asked);
                    // Checked after the products because an unknown unit's -1 would make the
                    // comparison meaningless; this makes such a case fail by name.
                    QVERIFY2(unitSize(item, givenUnit) > 0 && unitSize(item, asked) > 0,
                             qPrintable(where));
                    QVERIFY2(given == expected,
                             qPrintable(where + ": " + p->question + " → " + p->answerText));
                    // The larger unit is asked for in odd forms.
                    QCOMPARE(unitSize(item, asked) > unitSize(item, givenUnit) ||
                                 (p->Factor == 1 && form % 2 == 1),
                             form % 2 == 1);

                    QCOMPARE(p->CorrectValue, tenthsOf(a.captured(1)));
                    // A value below one thousand million tenths fits the nine wheels, whose
                    // largest reading is 999999999.
                    QVERIFY(p->CorrectValue > 0 && p->CorrectValue < 1000000000LL);
                    QVERIFY(JudgeUnitAnswer(*p, wheelsShowing(p->CorrectValue)));
                    // One tenth too many and the digits shifted one wheel left must both be judged
                    // wrong, so only the exact wheels pass.
                    QVERIFY(!JudgeUnitAnswer(*p, wheelsShowing(p->CorrectValue + 1)));
                    QVERIFY(!JudgeUnitAnswer(*p, wheelsShowing(p->CorrectValue * 10)));
                    QCOMPARE(p->cue, item == UnitsMenu::Area ? 17 : 11);
                    ++checked;
                }
    }
    // 44 forms times 205 sizes gives 9020 problems, so no loop above may skip a case.
    QCOMPARE(checked, (12 + 12 + 6 + 14) * (8 + 9 + 89 + 99));
    // Form 0 and form 7 of weight, which has six forms, lie outside the range and pose nothing.
    QVERIFY(!UnitProblemOf(1, 0, 1, 10));
    QVERIFY(!UnitProblemOf(3, 7, 1, 10));
}

void ProblemsUnitsTest::generatorsDrawEveryFormAndGroup() {
    // A seeded source: every form and every group comes up, each size
    // belongs to its group, and group 4 comes half as often as the others.
    ScriptedRandom random;
    for (int item = 1; item <= 4; ++item) {
        QSet<int> forms;
        // Index 0 stays unused so the group numbers 1 to 4 index the counts directly.
        QList<int> perGroup(5);
        const int runs = 3500;
        for (int n = 0; n < runs; ++n) {
            const UnitProblem p = make(item, random);
            QCOMPARE(p.MenuItem, item);
            forms << p.UnitForm;
            QVERIFY(p.SizeGroup >= 1 && p.SizeGroup <= 4);
            ++perGroup[p.SizeGroup];
            QVERIFY2(sizesOf(p.SizeGroup).contains(p.Size),
                     qPrintable(QStringLiteral("group %1 M %2").arg(p.SizeGroup).arg(p.Size)));
        }
        QCOMPARE(forms.size(), UnitFormCount(item));
        QVERIFY(forms.contains(1) && forms.contains(UnitFormCount(item)));
        // The expected 1000 and 500 out of 3500 runs mean groups 1 to 3 each take two sevenths of
        // the draws and group 4 one seventh; the tolerances allow for the chance spread.
        for (int g = 1; g <= 3; ++g)
            QVERIFY(std::abs(perGroup[g] - 1000) < 150);
        QVERIFY(std::abs(perGroup[4] - 500) < 100);
    }
    // One reseed per problem over four items of 3500 runs each.
    QCOMPARE(random.reseeds, 4 * 3500);
}

void ProblemsUnitsTest::unknownItemPosesNothing() {
    ScriptedRandom random;
    // A menu choice of 0, 5 or -1 gives no problem, unlike the local make helper, which sends
    // every unknown item to water.
    for (int choice : {0, 5, -1})
        QVERIFY(!MakeUnitProblem(choice, random));
    QVERIFY(random.script.empty());
    // Form draw 2 gives weight form 3, and group draw 0 with size draw 0 gives M 10, so the
    // question is 1000 g and the answer 1 kg.
    random.push({2, 0, 0});
    const auto p = MakeUnitProblem(UnitsMenu::Weight, random);
    QVERIFY(p);
    QCOMPARE(p->question, QStringLiteral("次の量を kg の単位で表しなさい。\n\n　　1000 g"));
    QCOMPARE(p->answerText, QStringLiteral("　答え： 1 kg"));
}

void ProblemsUnitsTest::wheelsReadAsTenths_data() {
    QTest::addColumn<Numbers>("wheels");
    QTest::addColumn<qlonglong>("tenths");
    // An empty list leaves every wheel at zero, which reads as zero tenths.
    QTest::newRow("unset") << Numbers{} << 0LL;
    QTest::newRow("tenths only") << Numbers{0, 0, 0, 0, 0, 0, 0, 0, 7} << 7LL;
    QTest::newRow("ten-millions") << Numbers{1, 0, 0, 0, 0, 0, 0, 0, 0} << 100000000LL;
    // The largest reading, one wheel below the one thousand million tenths that the exhaustive
    // test puts outside the wheels.
    QTest::newRow("all nines") << Numbers{9, 9, 9, 9, 9, 9, 9, 9, 9} << 999999999LL;
}

void ProblemsUnitsTest::wheelsReadAsTenths() {
    QFETCH(Numbers, wheels);
    QFETCH(qlonglong, tenths);
    QCOMPARE(EnteredTenths(wheelsOf(wheels)), tenths);
}

void ProblemsUnitsTest::relations_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("relations");
    QTest::newRow("面積") << 1 << "面積の単位の関係は次の通りだよ。"
                          << QStringList{"10000 c㎡",
                                         "1000000 ㎡",
                                         "1 a = 100 ㎡",
                                         "アール",
                                         "1 ha = 100 a = 10000 ㎡",
                                         "ヘクタール",
                                         "1 k㎡ = 100 ha"};
    QTest::newRow("体積") << 2 << "体積の単位の関係は次の通りだよ。"
                          << QStringList{"1000000 cm3", "1 ml = 1 cm3", "1 l = 1000 ml",
                                         "1 kl = 1000 l", "1 m3 = 1000 l = 1 kl"};
    QTest::newRow("重さ") << 3 << "重さの単位の関係は次の通りだよ。"
                          << QStringList{"1 g = 1000 mg", "1 kg = 1000 g", "1 t = 1000 kg", "トン"};
    QTest::newRow("水") << 4 << "水の重さと体積の関係は次の通りだよ。"
                        << QStringList{"1 cm3 = 1 ml　⇒　水 1 g", "1000 cm3 = 1 l　⇒　水 1 kg",
                                       "1 m3 = 1 kl　⇒　水 1 t"};
    // An item beyond the four menu choices gives empty text, so the first line is empty and no
    // relation is looked for.
    QTest::newRow("none") << 5 << "" << QStringList{};
}

void ProblemsUnitsTest::relations() {
    QFETCH(int, item);
    QFETCH(QString, first);
    QFETCH(QStringList, relations);
    const QString text = UnitsText::relations(item);
    // The first line is matched in full; the later relations only have to appear somewhere in the
    // text.
    QCOMPARE(text.section(u'\n', 0, 0), first);
    for (const QString& r : relations)
        QVERIFY2(text.contains(r), qPrintable(r));
}

// ---------------------------------------------------------------------------
// Solids
// ---------------------------------------------------------------------------

void ProblemsUnitsTest::cuboidSeries_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("number");
    // Rows with an empty file expect no problem, and their correct value and worked answer are not
    // read.
    QTest::addColumn<QString>("file"); // empty: no problem
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("worked");
    QTest::newRow("1-1") << 1 << 1 << "tyoku4.bmp" << 27 << "正しい答え： 3 x 3 x 3 = 27 cm3 ";
    QTest::newRow("1-2") << 1 << 2 << "tyoku5.bmp" << 24 << "正しい答え： 4 x 2 x 3 = 24 cm3 ";
    // Each way gives the same total: 36 + 56 = 92, 60 + 32 = 92 and 140 - 48 = 92, each on its own
    // line.
    QTest::newRow("2-1, three ways on three lines")
        << 2 << 1 << "tyoku9.bmp" << 92
        << "正しい答え： (3 x 4 x 3) + (2 x 4 x 7) = 92 cm3 \n"
           "　　または    (5 x 4 x 3) + (2 x 4 x 4) = 92 cm3 \n"
           "　　または    (5 x 4 x 7) - (3 x 4 x 4) = 92 cm3 ";
    // The whole block minus the cut-out part: 96 - 27 = 69.
    QTest::newRow("2-2") << 2 << 2 << "tyoku10.bmp" << 69
                         << "正しい答え： (3 x 8 x 4) - (3 x 3 x 3) = 69 cm3 ";
    // Numbers 0 and 3 fall outside the two-problem series of each item.
    QTest::newRow("no problem 0") << 1 << 0 << "" << 0 << "";
    QTest::newRow("no problem 3") << 2 << 3 << "" << 0 << "";
    QTest::newRow("no menu choice") << 0 << 1 << "" << 0 << "";
    // Item 3 belongs to no cuboid menu choice and gives nothing.
    QTest::newRow("another screen's item 3") << 3 << 1 << "" << 0 << "";
}

void ProblemsUnitsTest::cuboidSeries() {
    QFETCH(int, item);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(int, correct);
    QFETCH(QString, worked);
    const auto p = CuboidProblem(item, number);
    // A problem must exist exactly when the row names a file; otherwise the test ends here.
    QCOMPARE(bool(p), !file.isEmpty());
    if (!p)
        return;
    QCOMPARE(QString::fromLatin1(p->picture->file), file);
    QCOMPARE(p->question, QStringLiteral("上の図の体積を求めなさい。"));
    QCOMPARE(p->CorrectValue, correct);
    QCOMPARE(p->workedAnswer, worked);
}

void ProblemsUnitsTest::cuboidExplanations_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("content");
    QTest::newRow("直方体・立方体")
        << 1 << QStringList{"tyoku1.bmp", "tyoku2.bmp", "tyoku3.bmp"}
        << "図１は、たてと横と高さがどれも 1cm の立方体で、"
        << QStringList{"2 x 3 x 2 = 12 こ", "12 cm3", "たて x 横 x 高さ", "2 x 3 x 2 = 12 cm3",
                       "小さく右上"};
    QTest::newRow("いろいろな形") << 2 << QStringList{"tyoku6.bmp", "tyoku7.bmp", "tyoku8.bmp"}
                                  << "デコボコの形の体積を求めるには、いくつかの"
                                  << QStringList{"(2 x 8 x 3) + (2 x 2 x 2) = 56 cm3"};
}

void ProblemsUnitsTest::cuboidExplanations() {
    QFETCH(int, item);
    QFETCH(QStringList, files);
    QFETCH(QString, first);
    QFETCH(QStringList, content);
    const auto e = CuboidExplanation(item);
    QVERIFY(e);
    // The pictures are compared as an ordered list of names.
    QCOMPARE(filesOf(e->pictures), files);
    QCOMPARE(e->text.section(u'\n', 0, 0), first);
    for (const QString& c : content)
        QVERIFY2(e->text.contains(c), qPrintable(c));
    // Only items 1 and 2 have an explanation.
    QVERIFY(!CuboidExplanation(0));
    QVERIFY(!CuboidExplanation(3));
}

void ProblemsUnitsTest::prismProblems_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("worked");
    const QString volume = "上の図の体積を求めなさい。";
    const QString surface = "上の図の表面積を求めなさい。";
    QTest::newRow("体積 1") << 1 << 1 << "tyu4.bmp" << volume << 30
                            << "正しい答え： (5 x 3) x 1/2 x 4 = 30 cm3 ";
    QTest::newRow("体積 2") << 1 << 2 << "tyu5.bmp" << volume << 42
                            << "正しい答え： (5 + 2) x 3 x 1/2 x 4 = 42 cm3 ";
    // The circle's area times the height: 5 x 5 x 3.14 = 78.5, and 78.5 x 8 = 628.
    QTest::newRow("体積 3, π") << 1 << 3 << "tyu6.bmp" << volume << 628
                               << "正しい答え： (5 x 5 x 3.14) x 8 = 628 cm3 ";
    QTest::newRow("表面積 1")
        << 2 << 1 << "tyu13.bmp" << surface << 60
        << "正しい答え： \n\n　　(3 x 4 x 1/2 x 2) + (3 + 5 + 4) x 4 = 60 c㎡";
    QTest::newRow("表面積 2")
        << 2 << 2 << "tyu14.bmp" << surface << 126
        << "正しい答え： \n\n　　(3 + 6) x 4 x 1/2 x 2 + (5 + 3 + 4 + 6) x 5 = 126 c㎡";
    QTest::newRow("表面積 3, π")
        << 2 << 3 << "tyu15.bmp" << surface << 471
        << "正しい答え： \n\n　　(5 x 5 x 3.14 x 2) + (5 x 2 x 3.14) x 10 = 471 c㎡";
}

void ProblemsUnitsTest::prismProblems() {
    QFETCH(int, item);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(QString, question);
    QFETCH(int, correct);
    QFETCH(QString, worked);
    const auto p = PrismProblem(item, number);
    QVERIFY(p);
    QCOMPARE(QString::fromLatin1(p->picture->file), file);
    QCOMPARE(p->question, question);
    QCOMPARE(p->CorrectValue, correct);
    QCOMPARE(p->workedAnswer, worked);
    // Numbers 0 and 4 lie outside the three problems of each item, and items 0 and 3 outside the
    // menu.
    QVERIFY(!PrismProblem(item, 0));
    QVERIFY(!PrismProblem(item, 4));
    QVERIFY(!PrismProblem(0, number));
    QVERIFY(!PrismProblem(3, number));
}

void ProblemsUnitsTest::prismExamples_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("worked"); // the worked lines, in order
    const QString volume = "角柱や円柱の体積は、「底面積 × 柱の高さ」で求める";
    const QString surface = "角柱や円柱の表面積は、「底面積 x 2 + 側面積」の";
    QTest::newRow("体積 1 三角柱")
        << 1 << 1 << QStringList{"tyu1.bmp"}
        << QStringList{volume, "三角柱", "(3 x 4) x 1/2 = 6", "6 x 5 = 30 cm3", "小さく右上"};
    QTest::newRow("体積 2 四角柱")
        << 1 << 2 << QStringList{"tyu2.bmp"}
        << QStringList{volume, "四角柱", "3 x 4 = 12", "12 x 5 = 60 cm3", "小さく右上"};
    QTest::newRow("体積 3 円柱") << 1 << 3 << QStringList{"tyu3.bmp"}
                                 << QStringList{volume, "円柱", "5 x 5 x 3.14 = 78.5",
                                                "78.5 x 6 = 471 cm3", "小さく右上"};
    QTest::newRow("表面積 1 三角柱") << 2 << 1 << QStringList{"tyu7.bmp", "tyu8.bmp"}
                                     << QStringList{surface,
                                                    "三角柱",
                                                    "3 x 4 x 1/2 = 6 c㎡",
                                                    "(3 + 5 + 4) x 5 = 60 c㎡",
                                                    "6 x 2 + 60 = 72 c㎡",
                                                    "展開図",
                                                    "ピンク",
                                                    "黄色"};
    QTest::newRow("表面積 2 四角柱") << 2 << 2 << QStringList{"tyu9.bmp", "tyu10.bmp"}
                                     << QStringList{surface,
                                                    "四角柱",
                                                    "3 x 4 = 12 c㎡",
                                                    "(3 + 4 + 3 + 4) x 5 = 70 c㎡",
                                                    "12 x 2 + 70 = 94 c㎡",
                                                    "展開図"};
    QTest::newRow("表面積 3 円柱") << 2 << 3 << QStringList{"tyu11.bmp", "tyu12.bmp"}
                                   << QStringList{surface,
                                                  "円柱",
                                                  "5 x 5 x 3.14 = 78.5 c㎡",
                                                  "5 x 2 x 3.14 x 5 = 157 c㎡",
                                                  "78.5 x 2 + 157 = 314 c㎡",
                                                  "展開図"};
}

void ProblemsUnitsTest::prismExamples() {
    QFETCH(int, item);
    QFETCH(int, number);
    QFETCH(QStringList, files);
    QFETCH(QStringList, worked);
    const auto e = PrismExample(item, number);
    QVERIFY(e);
    QCOMPARE(filesOf(e->pictures), files);
    // The text must open with the first worked line.
    QVERIFY(e->text.startsWith(worked.first()));
    // Each search starts past the end of the last match, so the lines must appear in the listed
    // order and cannot overlap.
    qsizetype from = 0;
    for (const QString& w : worked) {
        const qsizetype at = e->text.indexOf(w, from);
        QVERIFY2(at >= 0, qPrintable(w + " in\n" + e->text));
        from = at + w.size();
    }
    // Numbers 0 and 4 lie outside each item's three examples, and item 0 outside the menu.
    QVERIFY(!PrismExample(item, 0));
    QVERIFY(!PrismExample(item, 4));
    QVERIFY(!PrismExample(0, number));
}

void ProblemsUnitsTest::seriesCycle_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<Numbers>("numbers"); // from 0 after a reset
    // With two cuboid problems the series runs 1, 2, 1, 2, 1; with three prism problems 1, 2, 3,
    // 1, 2.
    QTest::newRow("cuboid problems") << CuboidProblemCount << Numbers{1, 2, 1, 2, 1};
    QTest::newRow("prism problems") << PrismProblemCount << Numbers{1, 2, 3, 1, 2};
}

void ProblemsUnitsTest::seriesCycle() {
    QFETCH(int, length);
    QFETCH(Numbers, numbers);
    // Starting from 0, the state after a reset, the first call gives 1.
    int n = 0;
    Numbers seen;
    for (int i = 0; i < numbers.size(); ++i)
        seen << (n = NextInSeries(n, length));
    QCOMPARE(seen, numbers);
    // A number left over from elsewhere starts the series again.
    QCOMPARE(NextInSeries(length + 2, length), 1);
    QCOMPARE(NextInSeries(-1, length), 1);
}

// The tests run without a GUI application, and the included moc file supplies the Q_OBJECT code
// for a class declared in this source file.
QTEST_GUILESS_MAIN(ProblemsUnitsTest)
#include "test_problems_units.moc"
