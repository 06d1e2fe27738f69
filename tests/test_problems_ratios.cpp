// Equal ratios and proportion tables without widgets: forced problems, worked steps, entries and
// verdicts, and many seeded problems that must fit the wheels and be right by recomputation.
#include "core/Arithmetic.h"
#include "problems/Proportion.h"
#include "problems/Ratios.h"
#include "support/Fakes.h"

#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <numeric>

using Draws = QList<int>;

namespace {

// A rational number as numerator and denominator (denominator > 0).
struct Q {
    // Wide integers, so the cross products in sameValue and the unreduced products from times stay
    // exact for the small terms these tests build.
    long long n = 0;
    long long d = 1;
};
// Compares by cross multiplication, so unreduced forms count as equal: 3/2 and 6/4 give 3 × 4 = 6
// × 2 = 12.
bool sameValue(Q a, Q b) {
    return a.n * b.d == b.n * a.d;
}
// Multiplies without reducing, so the result is meant only for sameValue: 2/3 times 3/4 gives
// 6/12, which sameValue treats as equal to 1/2.
Q times(Q a, Q b) {
    return {a.n * b.n, a.d * b.d};
}

// Queues the draws after anything already scripted. The code under test consumes them in order,
// and VERIFY_DRAWS_USED later demands the queue be empty.
void script(ScriptedRandom& random, const Draws& draws) {
    for (int v : draws)
        random.script.push_back(v);
}

// Checks that a forced problem used exactly its draws, in range, after one reseed.
#define VERIFY_DRAWS_USED(random)                                                                  \
    do {                                                                                           \
        QCOMPARE((random).reseeds, 1);                                                             \
        QVERIFY((random).script.empty());                                                          \
        QVERIFY2((random).outOfRange.isEmpty(), qPrintable((random).outOfRange.join(", ")));       \
    } while (false)

// Uses each term's written form, so the result matches problem strings in the rows such as "3/4 :
// 1.5".
QString ratioText(const RatioTerm& a, const RatioTerm& b) {
    return a.written() + QStringLiteral(" : ") + b.written();
}

// Leaves out a zero whole part and a zero numerator: {2, 1, 2} gives "2 1/2", {2, 0, 0} gives "2",
// and {0, 4, 5} gives "4/5"; with both zero the result is empty.
QString mixedText(const MixedAnswer& a) {
    QStringList parts;
    if (a.whole > 0)
        parts << QString::number(a.whole);
    if (a.num > 0)
        parts << QStringLiteral("%1/%2").arg(a.num).arg(a.den);
    return parts.join(QLatin1Char(' '));
}

// Appends the mixed value only when the line is flagged mixed; otherwise the text already holds
// the whole line. This yields strings such as "□ = 2 1/2" in the rows.
QString answerLineText(const RatioAnswerLine& line) {
    return line.mixed ? line.text + mixedText(line.value) : line.text;
}

// The wheel registers holding a mixed number (or, for a two-digit number,
// whole 0 and denominator 00).
void setWheels(int digits[5], int whole, int den, int num) {
    // Register order is whole, denominator tens, denominator ones, numerator tens, numerator ones.
    // Whole 2 with 1/2 gives {2, 0, 2, 0, 1}, and the two-digit number 20 gives {0, 0, 0, 2, 0}.
    const int values[5] = {whole, den / 10, den % 10, num / 10, num % 10};
    std::copy(values, values + 5, digits);
}

// A fraction term is read from num and den; any other term is read from its text.
Q termValue(const RatioTerm& t) {
    if (t.fraction)
        return {t.num, t.den};
    // A term without a point is a whole number over 1.
    const int point = t.text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return {t.text.toLongLong(), 1};
    // Reads exactly one digit after the point, as the Enterable pattern also requires: "1.2" gives
    // 1 × 10 + 2 over 10, that is 12/10, and "0.5" gives 5/10.
    return {t.text.left(point).toLongLong() * 10 + t.text.mid(point + 1).toLongLong(), 10};
}

// A table cell or an answer as the child writes it: "12", "1.2" or "3/2".
const QRegularExpression Enterable(QStringLiteral("^(\\d{1,2}|\\d{1,2}\\.\\d|\\d{1,2}/\\d{1,2})$"));

// A slash splits the text into numerator and denominator, so "15/2" gives 15/2. Other text is
// wrapped in a non-fraction term and handed to termValue, so "1.2" gives 12/10 and "6" gives 6/1.
Q writtenValue(const QString& text) {
    const int slash = text.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        return {text.left(slash).toLongLong(), text.mid(slash + 1).toLongLong()};
    return termValue(RatioTerm{false, text, 0, 0});
}

// Enters answers as the child would, through the entry wheel.
ProportionEntry::Result enterAnswers(ProportionEntry& entry, const QStringList& answers) {
    // Only the last pick's result is returned, so with no answers the result is
    // default-constructed.
    ProportionEntry::Result r;
    for (int i = 0; i < answers.size(); ++i) {
        const QString& a = answers[i];
        // indexOf returns −1 for a missing mark, so the maximum is the position of whichever of
        // "." or "/" is present. Enterable allows at most one mark per answer.
        const int mark = std::max(a.indexOf(QLatin1Char('.')), a.indexOf(QLatin1Char('/')));
        // With no mark, the whole text is the number on the wheels when the answer is closed.
        int last = a.toInt();
        if (mark >= 0) {
            // The digits before the mark go on the wheels with a Point or Slash pick, and the
            // digits after it become the number for the closing pick. "15/2" picks Slash with 15,
            // then closes with 2.
            entry.pick(a[mark] == QLatin1Char('.') ? ProportionPick::Point : ProportionPick::Slash,
                       a.left(mark).toInt());
            last = a.mid(mark + 1).toInt();
        }
        // Each answer but the last is closed with And, and the last with Submit, so r ends as the
        // verdict. For {"0.6", "1", "6"} the picks are Point 0, And 6, And 1, Submit 6.
        r = entry.pick(i + 1 < answers.size() ? ProportionPick::And : ProportionPick::Submit, last);
    }
    return r;
}

} // namespace

// QTest runs the slots in declaration order, feeding each slot the rows added by the _data slot of
// the same name.
class RatiosTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void simplifySteps_data();
    void simplifySteps();
    void missingTermWorkedAnswer_data();
    void missingTermWorkedAnswer();
    void simplifyEntries_data();
    void simplifyEntries();
    void missingTermJudge_data();
    void missingTermJudge();
    void simplifyProblemsFitAndAreRight();
    void missingTermsFitAndAreRight();
    void proportionTables_data();
    void proportionTables();
    void proportionEntry_data();
    void proportionEntry();
    void proportionTablesFitAndAreRight();
};

// ---- equal ratios

void RatiosTest::simplifySteps_data() {
    // Raw below() results after the reseed: the kind (R(7)), then kinds 1, 2
    // the factor and the two multiples, kinds 3, 4 numerator − 1 and
    // denominator − 2 of each fraction (kind 4: then the tens and tenths − 1).
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QStringList>("steps"); // "line | left : right | text"
    QTest::addColumn<QString>("correct");
    // The answer packed as left × 100 + right: 3 : 2 gives 302 and 8 : 9 gives 809.
    QTest::addColumn<int>("correctValue");
    // The four draws give 12 : 8; dividing by the greatest common divisor 4 leaves 3 : 2, read as
    // 302.
    QTest::newRow("12 : 8") << Draws{0, 2, 2, 1} << "12 : 8"
                            << QStringList{"1 | 3 : 2 | 両方の数を、最大公約数の 4 でわる。"}
                            << "正しい答え： 3 : 2" << 302;
    // The first draws build the candidates named in the row, which are rejected. All ten draws
    // must be consumed before 1.2 : 0.8, so a generator that stops early or draws extra fails the
    // draws check.
    QTest::newRow("1.2 : 0.8, after 1 : 1.5 and equal terms")
        << Draws{2, 3, 1, 2, 0, 0, 0, 2, 2, 1} << "1.2 : 0.8"
        << QStringList{"1 | 12 : 8 | 両方の数を、10 倍して整数の比にする。",
                       "2 | 3 : 2 | 両方の数を、最大公約数の 4 でわる。"}
        << "正しい答え： 3 : 2" << 302;
    // The LCM of 3 and 5 is 15: 2/3 × 15 = 10 and 4/5 × 15 = 12, then 10 : 12 divided by 2 gives 5
    // : 6.
    QTest::newRow("2/3 : 4/5, two steps")
        << Draws{4, 1, 1, 3, 3} << "2/3 : 4/5"
        << QStringList{"1 | 10 : 12 | 両方の分数に、分母の最小公倍数の 15 をかける。",
                       "2 | 5 : 6 | 両方の数を、最大公約数の 2 でわる。"}
        << "正しい答え： 5 : 6" << 506;
    // 1/2 : 3/2 has like denominators; 10/13 : 1/14 converts to 140 : 13.
    QTest::newRow("2/3 : 3/4, one step, after like denominators and a ratio too large")
        << Draws{5, 0, 0, 2, 0, 9, 11, 0, 12, 1, 1, 2, 2} << "2/3 : 3/4"
        << QStringList{"1 | 8 : 9 | 両方の分数に、分母の最小公倍数の 12 をかける。"}
        << "正しい答え： 8 : 9" << 809;
    // 1.5 becomes 15/10, reduced to 3/2. The LCM 4 gives 3 : 6, and dividing by 3 gives 1 : 2.
    // This is the three-line case that only kind 4 allows.
    QTest::newRow("3/4 : 1.5, three steps")
        << Draws{6, 2, 2, 1, 4} << "3/4 : 1.5"
        << QStringList{"1 | 3/4 : 3/2 | 小数に 10/10 をかけて分数になおし、できるだけ\n"
                       "小さく約分する。",
                       "2 | 3 : 6 | 両方の分数に、分母の最小公倍数の 4 をかける。",
                       "3 | 1 : 2 | 両方の数を、最大公約数の 3 でわる。"}
        << "正しい答え： 1 : 2" << 102;
    // 0.5 becomes 5/10 = 1/2. The LCM 6 gives 4 : 3, already coprime, so there are two lines.
    QTest::newRow("2/3 : 0.5, two steps")
        << Draws{6, 1, 1, 0, 4} << "2/3 : 0.5"
        << QStringList{"1 | 2/3 : 1/2 | 小数に 10/10 をかけて"
                       "分数になおし、できるだけ\n小さく約分する。",
                       "2 | 4 : 3 | 両方の分数に、分母の最小公倍数"
                       "の 6 をかける。"}
        << "正しい答え： 4 : 3" << 403;
}

// Builds the forced problem, then formats each worked step in the same "line | left : right |
// text" shape as the steps column.
void RatiosTest::simplifySteps() {
    QFETCH(Draws, draws);
    QFETCH(QString, problem);
    QFETCH(QStringList, steps);
    QFETCH(QString, correct);
    QFETCH(int, correctValue);
    ScriptedRandom random;
    script(random, draws);
    // Must come before VERIFY_DRAWS_USED, which checks the reseed count and the leftover script
    // that this call leaves.
    const SimplifyProblem p = MakeSimplifyProblem(random);
    VERIFY_DRAWS_USED(random);
    QCOMPARE(ratioText(p.term(1), p.term(2)), problem);
    QStringList shown;
    for (const RatioStep& s : SimplifySteps(p))
        shown << QStringLiteral("%1 | %2 | %3").arg(s.line).arg(ratioText(s.left, s.right), s.text);
    QCOMPARE(shown, steps);
    QCOMPARE(CorrectAnswerText(p), correct);
    // Checks the packed left × 100 + right value against the correctValue column.
    QCOMPARE(p.CorrectValue(), correctValue);
}

void RatiosTest::missingTermWorkedAnswer_data() {
    // Raw below() results: the kind (R(7)), the blank side (R(9): 0 the
    // fourth term, 5 the third), then the kind's own draws.
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("correct");
    // 12 = 3 × 4, so the blank is 5 × 4 = 20.
    QTest::newRow("3 : 5 = 12 : □, after equal terms")
        << Draws{0, 0, 1, 1, 1, 3, 2} << "3 : 5 = 12 : □"
        << "12 は 3 の 4 倍なので、\n5 を 4 倍する。"
        << "□ = 20"
        << "　正しい答え： 20";
    // 5 = 15 ÷ 3, so the blank third term is 6 ÷ 3 = 2.
    QTest::newRow("6 : 15 = □ : 5, after 10 : 15")
        << Draws{2, 5, 3, 1, 2, 1, 1, 4} << "6 : 15 = □ : 5"
        << "5 は 15 を 3 でわった数なので、\n6 を 3 でわる。"
        << "□ = 2"
        << "　正しい答え： 2";
    // 36 = 1.2 × 30, so the blank is 0.5 × 30 = 15.
    QTest::newRow("1.2 : 0.5 = 36 : □") << Draws{4, 0, 1, 1, 0, 4, 1} << "1.2 : 0.5 = 36 : □"
                                        << "36 は 1.2 の 30 倍なので、\n0.5 を 30 倍する。"
                                        << "□ = 15"
                                        << "　正しい答え： 15";
    // The numerators are compared: 3 is 3 times 1, so 2/3 × 3 = 6/3, reduced to the whole number
    // 2.
    QTest::newRow("1/2 : 2/3 = 3/2 : □, a whole answer")
        << Draws{6, 0, 0, 0, 1, 1, 1} << "1/2 : 2/3 = 3/2 : □"
        << "3 は 1 の 3 倍なので、\n2 も 3 倍し、約分する。"
        << "□ = 2"
        << "　正しい答え： 2";
    // 9 is 3 times 3, so 5/6 × 3 = 15/6 = 5/2, shown as the mixed number 2 1/2.
    QTest::newRow("3/4 : 5/6 = 9/4 : □, a mixed answer")
        << Draws{6, 0, 2, 2, 4, 4, 1} << "3/4 : 5/6 = 9/4 : □"
        << "9 は 3 の 3 倍なので、\n5 も 3 倍し、約分する。"
        << "□ = 2 1/2"
        << "　正しい答え： 2 1/2";
    // With the third term blank, 2/3 is set against 1/3: 2 is 2 times 1, so 2/5 × 2 = 4/5, which
    // is already reduced.
    QTest::newRow("2/5 : 1/3 = □ : 2/3, nothing to reduce")
        << Draws{6, 5, 1, 3, 0, 1, 0} << "2/5 : 1/3 = □ : 2/3"
        << "2 は 1 の 2 倍なので、\n2 も 2 倍する。"
        << "□ = 4/5"
        << "　正しい答え： 4/5";
    // 8.8 : 8.8 with 70, a hundred times: nothing fits.
    Draws none{4, 0};
    // Because VERIFY_DRAWS_USED demands an empty script, this row pins the attempt count at
    // exactly 100 five-draw tries before the fallback. One try more or fewer fails the check.
    for (int i = 0; i < 100; ++i)
        none << 8 << 7 << 8 << 7 << 5;
    QTest::newRow("decimals that never fit: the fixed problem")
        << none << "1.2 : 0.8 = 36 : □"
        << "36 は 1.2 の 30 倍なので、\n0.8 を 30 倍する。"
        << "□ = 24"
        << "　正しい答え： 24";
    // Changes only the blank-side draw, so the same fallback appears with the third term blank: 24
    // = 0.8 × 30 and 1.2 × 30 = 36.
    none[1] = 5;
    QTest::newRow("decimals that never fit, third term blank")
        << none << "1.2 : 0.8 = □ : 24"
        << "24 は 0.8 の 30 倍なので、\n1.2 を 30 倍する。"
        << "□ = 36"
        << "　正しい答え： 36";
}

// Rebuilds the problem line from all four terms; the blank term's text is "□".
void RatiosTest::missingTermWorkedAnswer() {
    QFETCH(Draws, draws);
    QFETCH(QString, problem);
    QFETCH(QString, explanation);
    QFETCH(QString, answer);
    QFETCH(QString, correct);
    ScriptedRandom random;
    script(random, draws);
    const MissingTermProblem p = MakeMissingTermProblem(random);
    VERIFY_DRAWS_USED(random);
    QCOMPARE(ratioText(p.term(1), p.term(2)) + QStringLiteral(" = ") +
                 ratioText(p.term(3), p.term(4)),
             problem);
    const MissingTermWork work = WorkedMissingTerm(p);
    QCOMPARE(work.explanation, explanation);
    QCOMPARE(answerLineText(work.answer), answer);
    // The correct-answer line is checked apart from the worked answer; in the rows it has a
    // leading full-width space.
    QCOMPARE(answerLineText(CorrectAnswerLine(p)), correct);
}

void RatiosTest::simplifyEntries_data() {
    // Entries: a number (or num/den on a fraction line) sets the wheels, ":"
    // and "◆" pick in the separator wheel, which clears them. Outcomes per
    // pick: ":" a left term, "=" a next line, "○"/"×" judged, "-" ignored;
    // the wheels armed after each (0: none).
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<QString>("wheels");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QStringList>("prompts"); // of each next line
    // The same draws as the 12 : 8 row of simplifySteps_data.
    const Draws twelveEight{0, 2, 2, 1};
    // The same draws as the 3/4 : 1.5 row, so the first line is the converted pair 3/4 : 3/2.
    const Draws threeQuartersOnePointFive{6, 2, 2, 1, 4};
    const QString pairPrompt =
        QStringLiteral("答えを、「数」→「：」→「数」の順に選んで、\n◆をクリックしてね！");
    // 12 : 8 is not in lowest terms, so submitting it opens a second line; 3 : 2 on that line is
    // judged right.
    QTest::newRow("12 : 8 then 3 : 2") << twelveEight << "12 : 8 ◆ 3 : 2 ◆"
                                       << ":=:○"
                                       << "1110"
                                       << "12 : 8 = 3 : 2" << QStringList{pairPrompt};
    // A pair already in lowest terms is judged on the first line.
    QTest::newRow("3 : 2 at once") << twelveEight << "3 : 2 ◆"
                                   << ":○"
                                   << "10"
                                   << "3 : 2" << QStringList{};
    // 6 : 4 opens a second line, but on the last line the same unreduced pair is judged wrong.
    QTest::newRow("6 : 4 twice") << twelveEight << "6 : 4 ◆ 6 : 4 ◆"
                                 << ":=:×"
                                 << "1110"
                                 << "6 : 4 = 6 : 4" << QStringList{pairPrompt};
    // A coprime pair in the wrong order is also judged at once, so input ends on the first line.
    QTest::newRow("a wrong pair in lowest terms") << twelveEight << "2 : 3 ◆"
                                                  << ":×"
                                                  << "10"
                                                  << "2 : 3" << QStringList{};
    // 18 : 6: the second line has no left term of its own.
    QTest::newRow("each line starts at 0") << Draws{0, 4, 2, 0} << "3 : 3 ◆ 1 ◆"
                                           << ":=×"
                                           << "110"
                                           << "3 : 3 = _ : 1" << QStringList{pairPrompt};
    // The wheels value is 2 while the first line's fraction terms are entered and 1 for
    // whole-number terms after it. The first new line asks for the LCM multiplication and the
    // second for the plain pair; the third line is the last.
    QTest::newRow("kind 4: 3 : 6 then 1 : 2")
        << threeQuartersOnePointFive << "3/4 : 3/2 ◆ 3 : 6 ◆ 1 : 2 ◆"
        << ":=:=:○"
        << "211110"
        << "3/4 : 3/2 = 3 : 6 = 1 : 2"
        << QStringList{"両方の分数に、分母の最小公倍数をかけてね！", pairPrompt};
    // Reaching lowest terms on the second line is judged right without a third line.
    QTest::newRow("kind 4: 1 : 2 at once")
        << threeQuartersOnePointFive << "3/4 : 3/2 ◆ 1 : 2 ◆"
        << ":=:○"
        << "2110"
        << "3/4 : 3/2 = 1 : 2" << QStringList{"両方の分数に、分母の最小公倍数をかけてね！"};
    // Repeating the unreduced 3 : 6 fills the third and last line, where it is judged wrong.
    QTest::newRow("kind 4: 3 : 6 twice")
        << threeQuartersOnePointFive << "3/4 : 3/2 ◆ 3 : 6 ◆ 3 : 6 ◆"
        << ":=:=:×"
        << "211110"
        << "3/4 : 3/2 = 3 : 6 = 3 : 6"
        << QStringList{"両方の分数に、分母の最小公倍数をかけてね！", pairPrompt};
    // After the verdict, further picks are Ignored, arm no wheels and write nothing to the area.
    QTest::newRow("nothing after the verdict") << twelveEight << "3 : 2 ◆ 1 : 1 ◆"
                                               << ":○--"
                                               << "1000"
                                               << "3 : 2" << QStringList{};
}

// Plays the entries through a SimplifyEntry and rebuilds what each pick reports: outcome symbols,
// armed wheels, the written area and the prompts.
void RatiosTest::simplifyEntries() {
    QFETCH(Draws, draws);
    QFETCH(QString, entries);
    QFETCH(QString, outcomes);
    QFETCH(QString, wheels);
    QFETCH(QString, area);
    QFETCH(QStringList, prompts);
    ScriptedRandom random;
    script(random, draws);
    SimplifyEntry entry(MakeSimplifyProblem(random));

    // The wheels start at zero, as a fresh entry shows them.
    int digits[5] = {};
    QString seen;
    QString armed;
    QStringList asked;
    // Keyed by line number; QMap iterates in key order, so the area is joined in line order.
    QMap<int, QPair<QString, QString>> lines;
    for (const QString& token : entries.split(QLatin1Char(' '))) {
        // A number token only sets the wheels. "3/4" puts 3 in the numerator and 4 in the
        // denominator, and a plain number leaves the denominator 0.
        if (token != QStringLiteral(":") && token != QStringLiteral("◆")) {
            const QStringList f = token.split(QLatin1Char('/'));
            setWheels(digits, 0, f.size() > 1 ? f[1].toInt() : 0, f[0].toInt());
            continue;
        }
        const auto r = entry.pick(
            token == QStringLiteral(":") ? RatioPick::Separator : RatioPick::Submit, digits);
        // Cleared after each pick, since every separator pick clears the wheels.
        setWheels(digits, 0, 0, 0);
        using Kind = SimplifyEntry::Result::Kind;
        seen += r.kind == Kind::Term       ? QStringLiteral(":")
                : r.kind == Kind::NextLine ? QStringLiteral("=")
                : r.kind == Kind::Judged ? (r.right ? QStringLiteral("○") : QStringLiteral("×"))
                                         : QStringLiteral("-");
        armed += QString::number(r.wheels);
        if (r.kind == Kind::NextLine)
            asked << r.prompt;
        // Ignored picks write no term, so nothing entered after the verdict reaches the area.
        if (r.kind != Kind::Ignored) {
            // The result tells which side of which line the term fills.
            auto& line = lines[r.line];
            (r.rightTerm ? line.second : line.first) = r.term.written();
        }
    }
    QStringList written;
    for (const auto& [left, right] : lines)
        written << (left.isEmpty() ? QStringLiteral("_") : left) + QStringLiteral(" : ") + right;
    QCOMPARE(seen, outcomes);
    QCOMPARE(armed, wheels);
    QCOMPARE(written.join(QStringLiteral(" = ")), area);
    QCOMPARE(asked, prompts);
    // The entry reports itself judged exactly when a verdict symbol was seen.
    QCOMPARE(entry.judged(),
             outcomes.contains(QStringLiteral("○")) || outcomes.contains(QStringLiteral("×")));
}

void RatiosTest::missingTermJudge_data() {
    // The wheels as one five-digit number: whole, denominator, numerator
    // (a two-digit answer in the last two).
    QTest::addColumn<Draws>("draws");
    QTest::addColumn<int>("wheels");
    QTest::addColumn<bool>("right");
    const Draws whole{6, 0, 0, 0, 1, 1, 1}; // 1/2 : 2/3 = 3/2 : □ → 2
    const Draws mixed{6, 0, 2, 2, 4, 4, 1}; // 3/4 : 5/6 = 9/4 : □ → 2 1/2
    const Draws twenty{0, 0, 1, 3, 2};      // 3 : 5 = 12 : □ → 20
    // 20000 is whole 2, denominator 00, numerator 00: a whole answer on the whole wheel.
    QTest::newRow("whole, fraction part 00/00") << whole << 20000 << true;
    // Whole 2, denominator 01, numerator 00: a zero numerator still leaves the whole 2.
    QTest::newRow("whole, fraction part 01/00") << whole << 20100 << true;
    // Whole 0 with 2/1 is rejected, even though its value is 2.
    QTest::newRow("whole as 2/1") << whole << 102 << false;
    QTest::newRow("another whole") << whole << 10000 << false;
    QTest::newRow("mixed") << mixed << 20201 << true;
    // 2 2/4 has the right value but is not reduced, and is rejected.
    QTest::newRow("mixed, unreduced") << mixed << 20402 << false;
    // 5/2 with no whole part is improper, and is rejected.
    QTest::newRow("mixed, improper") << mixed << 205 << false;
    QTest::newRow("two digits") << twenty << 20 << true;
    // 2 goes into the numerator ones wheel as 02, which is not 20.
    QTest::newRow("two digits, swapped") << twenty << 2 << false;
}

void RatiosTest::missingTermJudge() {
    QFETCH(Draws, draws);
    QFETCH(int, wheels);
    QFETCH(bool, right);
    ScriptedRandom random;
    script(random, draws);
    const MissingTermProblem p = MakeMissingTermProblem(random);
    int digits[5];
    // Splits the packed number into its registers: 20201 gives whole 2, denominator 2 and
    // numerator 1.
    setWheels(digits, wheels / 10000, wheels / 100 % 100, wheels % 100);
    QCOMPARE(JudgeRatioAnswer(p, digits), right);
}

void RatiosTest::simplifyProblemsFitAndAreRight() {
    // Every kind from a seeded source: the terms are as drawn (different,
    // decimals not ending in 0), every pair the child enters fits two
    // digits, every worked line keeps the ratio, the answer is in lowest
    // terms, and entering the worked lines is judged right.
    ScriptedRandom random;
    // Counts problems per kind so that the end of the test can require four distinct kinds.
    QMap<int, int> kinds;
    for (int n = 0; n < 20000; ++n) {
        const SimplifyProblem p = MakeSimplifyProblem(random);
        ++kinds[p.RatioKind];
        // The exact values of the two given terms, kept as a and b for the per-step ratio check.
        const Q a = termValue(p.term(1));
        const Q b = termValue(p.term(2));
        // A decimal term has a tenths digit (10 tenths would be written "1").
        if (p.RatioKind == 2)
            QVERIFY(p.term(1).text.contains(QLatin1Char('.')));
        if (p.RatioKind == 2 || p.RatioKind == 4)
            QVERIFY(p.term(2).text.contains(QLatin1Char('.')));
        // Two equal given terms are allowed only for kind 4.
        QVERIFY(!sameValue(a, b) || p.RatioKind == 4);
        if (p.RatioKind == 3)
            QVERIFY(p.Den1 != p.Den2);
        // The answer terms each fit two digits.
        QVERIFY(p.AnswerLeft >= 1 && p.AnswerLeft < 100 && p.AnswerRight >= 1 &&
                p.AnswerRight < 100);
        QCOMPARE(std::gcd(p.AnswerLeft, p.AnswerRight), 1);

        const std::vector<RatioStep> steps = SimplifySteps(p);
        // Kind 4 may take one extra conversion line, so up to three lines; the others take up to
        // two.
        const int lastLine = p.RatioKind == 4 ? 3 : 2;
        QVERIFY(!steps.empty() && int(steps.size()) <= lastLine);
        SimplifyEntry entry(p);
        SimplifyEntry::Result r;
        for (int i = 0; i < int(steps.size()); ++i) {
            const RatioStep& s = steps[i];
            QCOMPARE(s.line, i + 1);
            // left : right keeps a : b exactly when left × b = right × a. For 12 : 8 with the step
            // 3 : 2, 3 × 8 = 2 × 12 = 24.
            QVERIFY(sameValue(times(termValue(s.left), b), times(termValue(s.right), a)));
            int digits[5];
            for (const RatioTerm* t : {&s.left, &s.right}) {
                // Each term fits two digits, whether on the fraction wheels or as a whole number.
                QVERIFY(t->fraction ? t->num < 100 && t->den < 100 : t->text.toInt() < 100);
                setWheels(digits, 0, t->den, t->fraction ? t->num : t->text.toInt());
                // The left term is picked with Separator and the right with Submit, as a child
                // does. r keeps the last result, which must be the verdict.
                r = entry.pick(t == &s.left ? RatioPick::Separator : RatioPick::Submit, digits);
            }
        }
        // The last worked line is the answer itself.
        QCOMPARE(ratioText(steps.back().left, steps.back().right),
                 QStringLiteral("%1 : %2").arg(p.AnswerLeft).arg(p.AnswerRight));
        QCOMPARE(r.kind, SimplifyEntry::Result::Kind::Judged);
        QVERIFY(r.right);
    }
    QCOMPARE(kinds.size(), 4);
}

void RatiosTest::missingTermsFitAndAreRight() {
    // Every kind from a seeded source: the blank's value makes the two
    // ratios equal, fits the wheels (two digits, or a one-digit whole part
    // with a proper fraction in lowest terms) and is judged right entered.
    ScriptedRandom random;
    QMap<int, int> kinds;
    for (int n = 0; n < 20000; ++n) {
        const MissingTermProblem p = MakeMissingTermProblem(random);
        // Packs kind and blank side into one key, so the count at the end requires every expected
        // pair.
        ++kinds[p.RatioKind * 10 + p.BlankSide];
        const MixedAnswer m = p.answer();
        int digits[5];
        Q blank;
        if (p.RatioKind == 4) {
            QVERIFY(m.whole <= 9 && m.den < 100);
            // A whole answer has no fraction part (numerator and denominator both 0). Otherwise
            // the fraction is proper and coprime.
            QVERIFY(m.num == 0 ? m.den == 0 && m.whole > 0
                               : m.num < m.den && std::gcd(m.num, m.den) == 1);
            // Converts the mixed answer to one fraction: 2 1/2 gives (2 × 2 + 1)/2 = 5/2.
            blank = m.num == 0 ? Q{m.whole, 1} : Q{m.whole * m.den + m.num, m.den};
            setWheels(digits, m.whole, m.den, m.num);
        } else {
            // Kinds other than 4 have a whole answer that fits the two numerator wheels.
            QVERIFY(p.CorrectValue() >= 1 && p.CorrectValue() < 100);
            blank = {p.CorrectValue(), 1};
            setWheels(digits, 0, 0, p.CorrectValue());
        }
        QVERIFY(JudgeRatioAnswer(p, digits));
        Q terms[4];
        for (int i = 1; i <= 4; ++i) {
            const RatioTerm t = p.term(i);
            // The blank is replaced by the computed value so the proportion can be checked.
            terms[i - 1] = t.text == QStringLiteral("□") ? blank : termValue(t);
            if (p.RatioKind == 3 && i <= 2)
                QVERIFY(t.text.contains(QLatin1Char('.')));
        }
        // a : b = c : d exactly when a × d = b × c.
        QVERIFY(sameValue(times(terms[0], terms[3]), times(terms[1], terms[2])));
        // The first ratio is never 1 : 1.
        QVERIFY(!sameValue(terms[0], terms[1]));
    }
    QCOMPARE(kinds.size(), 8);
}

// ---- proportion tables

void RatiosTest::proportionTables_data() {
    // Raw below() results after the reseed: the kind (R(8)), then "比例": the
    // start (R(4)), kA − 2 and kB − 2 (until they differ), each column's step
    // − 1; "反比例": A − 1, B − 1 (until not 12), m (R(9)), C − 1; then in
    // test mode the complete column − 1 and R(9) for each other column.
    QTest::addColumn<int>("choice");
    // True builds a study table from studyKind. False builds a test table with blanks, and those
    // rows pass 0.
    QTest::addColumn<bool>("study");
    QTest::addColumn<int>("studyKind");
    QTest::addColumn<Draws>("draws");
    // The four ○ cells, " | ", then the four □ cells, as each cell is written.
    QTest::addColumn<QString>("cells");
    // The blanks' answers in column order, ○ before □ within a column; empty for study tables.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("text"); // ending in "…": its beginning
    // Each □ is 3 times its ○.
    QTest::newRow("比例 × 3") << 1 << true << 1 << Draws{0, 0, 1, 0, 0, 0, 0, 0}
                              << "1 2 3 4 | 3 6 9 12" << QStringList{}
                              << "上の表で、○と□の数をタテに見ると、どれも \n3 倍になっているね。…";
    QTest::newRow("比例 × 0.2") << 1 << true << 2 << Draws{0, 0, 1, 0, 0, 0, 0, 0}
                                << "1 2 3 4 | 0.2 0.4 0.6 0.8" << QStringList{}
                                << "タテの関係はどれも 0.2 倍で、○と□は比例\nしているよ。";
    // The extra draws repeat equal factors, which are rejected before the table with 3/2 is built.
    QTest::newRow("比例 × 3/2, after equal factors")
        << 1 << true << 3 << Draws{0, 0, 0, 0, 0, 1, 0, 0, 0, 0} << "1 2 3 4 | 3/2 3 9/2 6"
        << QStringList{} << "タテの関係はどれも 3/2 倍で、比例しているよ。";
    // Each column multiplies to 24: 1 × 24, 2 × 12, 3 × 8 and 4 × 6.
    QTest::newRow("反比例 24, after B = 12")
        << 2 << true << 1 << Draws{0, 1, 11, 4, 0, 0} << "1 2 3 4 | 24 12 8 6" << QStringList{}
        << "上の表で、○と□のタテどうしの数をかけると、 \nどれも24 になるね。…";
    // Each product is 4.8: 2 × 2.4, 4 × 1.2, 6 × 0.8 and 8 × 0.6.
    QTest::newRow("反比例 decimals, ○ 2 4 6 8")
        << 2 << true << 2 << Draws{0, 0, 0, 5, 0} << "2 4 6 8 | 2.4 1.2 0.8 0.6" << QStringList{}
        << "タテどうしの数をかけると、どれも 4.8 で、\n○と□は反比例しているよ。";
    // Each product is 5, so □ is 5 divided by ○, written as a fraction.
    QTest::newRow("反比例 fractions")
        << 2 << true << 3 << Draws{0, 0, 4, 0, 0} << "1 2 3 4 | 5 5/2 5/3 5/4" << QStringList{}
        << "タテどうしの数をかけると、どれも 5 で、\n"
           "○と□は反比例しているよ。";
    // Column 1 is complete. The blanks are □ in column 2 (0.6), □ in column 3 (written 1, not 1.0)
    // and ○ in column 4 (6).
    QTest::newRow("比例 test, decimals: 1 without a point")
        << 1 << false << 0 << Draws{3, 0, 1, 0, 0, 0, 1, 0, 0, 5, 5, 0} << "2 3 5 6 | 0.4 0.6 1 1.2"
        << QStringList{"0.6", "1", "6"}
        << "○と□は比例している。□にあてはまる小数か整数を求める。\n"
           "分数はできるだけ約分し、仮分数はそのままでいいよ。";
    // Column 2 is complete. The blanks are □ in column 1 (3, a whole cell written as an integer),
    // ○ in column 3 (4) and □ in column 4 (15/2).
    QTest::newRow("比例 test, fractions: a whole cell as an integer")
        << 1 << false << 0 << Draws{6, 0, 0, 1, 0, 0, 0, 0, 1, 5, 4, 5} << "2 3 4 5 | 3 9/2 6 15/2"
        << QStringList{"3", "4", "15/2"}
        << "○と□は比例している。□にあてはまる分数か整数を求める。\n"
           "分数はできるだけ約分し、仮分数はそのままでいいよ。";
    // Each product is 144 and column 3 is complete. The blanks are ○ 2, □ 36 and ○ 8.
    QTest::newRow("反比例 test, integers") << 2 << false << 0 << Draws{0, 0, 0, 5, 2, 2, 0, 8, 4}
                                           << "2 4 6 8 | 72 36 24 18" << QStringList{"2", "36", "8"}
                                           << "○と□は反比例している。□にあてはまる整数を求める。\n"
                                              "分数はできるだけ約分し、仮分数はそのままでいいよ。";
}

void RatiosTest::proportionTables() {
    QFETCH(int, choice);
    QFETCH(bool, study);
    QFETCH(int, studyKind);
    QFETCH(Draws, draws);
    QFETCH(QString, cells);
    QFETCH(QStringList, expected);
    QFETCH(QString, text);
    ScriptedRandom random;
    script(random, draws);
    // Returns an empty optional when no table is built.
    const std::optional<ProportionTable> t =
        MakeProportionProblem(choice, random, study, studyKind);
    QVERIFY(t);
    VERIFY_DRAWS_USED(random);
    QStringList circles, squares;
    for (int column = 1; column <= 4; ++column) {
        circles << t->circleText(column);
        squares << t->squareText(column);
    }
    QCOMPARE(circles.join(QLatin1Char(' ')) + QStringLiteral(" | ") +
                 squares.join(QLatin1Char(' ')),
             cells);
    QCOMPARE(t->ExpectedAnswers, expected);
    // A trailing "…" in the row turns the check into a prefix match; chopped(1) removes the
    // ellipsis.
    if (text.endsWith(QStringLiteral("…")))
        QVERIFY2(t->text.startsWith(text.chopped(1)), qPrintable(t->text));
    else
        QCOMPARE(t->text, text);
    // Choices 3 and 0, on either side of the two menus, give no table; they run after the draws
    // check, so any draws they take do not matter.
    QVERIFY(!MakeProportionProblem(3, random, study));
    QVERIFY(!MakeProportionProblem(0, random, study));
}

void RatiosTest::proportionEntry_data() {
    // Picks: the digits before a mark are the number on the wheels. Outcomes
    // per pick: "a" an answer closed, "." or "/" a part (with the wheels it
    // arms: the ones wheel after ".", both after "/"), "○"/"×", "-" ignored.
    QTest::addColumn<QStringList>("expected");
    // Digits pile up into the number on the wheels, and each mark picks with that number.
    QTest::addColumn<QString>("picks");
    QTest::addColumn<QString>("outcomes");
    QTest::addColumn<QString>("echo");
    QTest::newRow("three integers") << QStringList{"3", "15", "7"} << "3&15&7◆"
                                    << "aa○"
                                    << "入力：3 ＆ 15 ＆ 7";
    // Regrouping the same digits gives other answers, which are judged wrong.
    QTest::newRow("the same digits, other answers") << QStringList{"3", "15", "7"} << "31&5&7◆"
                                                    << "aa×"
                                                    << "入力：31 ＆ 5 ＆ 7";
    // "0・4" picks Point with 0, then And with 4, which gives the answer 0.4.
    QTest::newRow("a decimal below 1") << QStringList{"0.4", "2", "6"} << "0・4&2&6◆"
                                       << ".aa○"
                                       << "入力：0.4 ＆ 2 ＆ 6";
    // A decimal answer that is a whole number is right when written without a point.
    QTest::newRow("a whole decimal without a point") << QStringList{"1", "1.2", "6"} << "1&1・2&6◆"
                                                     << "a.a○"
                                                     << "入力：1 ＆ 1.2 ＆ 6";
    // Writing the same value as 1.0 is judged wrong.
    QTest::newRow("a whole decimal with a point") << QStringList{"1", "1.2", "6"} << "1・0&1・2&6◆"
                                                  << ".a.a×"
                                                  << "入力：1.0 ＆ 1.2 ＆ 6";
    QTest::newRow("fractions in lowest terms") << QStringList{"3/2", "3", "15/2"} << "3／2&3&15／2◆"
                                               << "/aa/○"
                                               << "入力：3/2 ＆ 3 ＆ 15/2";
    // 6/4 has the value 3/2 but is not reduced, and is judged wrong.
    QTest::newRow("a fraction not reduced") << QStringList{"3/2", "3", "15/2"} << "6／4&3&15／2◆"
                                            << "/aa/×"
                                            << "入力：6/4 ＆ 3 ＆ 15/2";
    // A whole answer written as 3/1 is judged wrong.
    QTest::newRow("a whole cell as a fraction")
        << QStringList{"3/2", "3", "15/2"} << "3／2&3／1&15／2◆"
        << "/a/a/×"
        << "入力：3/2 ＆ 3/1 ＆ 15/2";
    // Too few answers are judged wrong when submitted.
    QTest::newRow("two answers") << QStringList{"3", "15", "7"} << "3&15◆"
                                 << "a×"
                                 << "入力：3 ＆ 15";
    // One answer too many is also judged wrong.
    QTest::newRow("four answers") << QStringList{"3", "15", "7"} << "3&15&7&1◆"
                                  << "aaa×"
                                  << "入力：3 ＆ 15 ＆ 7 ＆ 1";
    // After the verdict, picks are Ignored and the echo is left unchanged.
    QTest::newRow("nothing after the verdict") << QStringList{"3", "15", "7"} << "3&15&7◆1&2◆"
                                               << "aa○--"
                                               << "入力：3 ＆ 15 ＆ 7";
}

void RatiosTest::proportionEntry() {
    QFETCH(QStringList, expected);
    QFETCH(QString, picks);
    QFETCH(QString, outcomes);
    QFETCH(QString, echo);
    const QMap<QChar, ProportionPick> items{{QChar(u'&'), ProportionPick::And},
                                            {QChar(u'・'), ProportionPick::Point},
                                            {QChar(u'／'), ProportionPick::Slash},
                                            {QChar(u'◆'), ProportionPick::Submit}};
    ProportionEntry entry(expected);
    // A fresh entry echoes only its prefix.
    QCOMPARE(entry.echo(), QStringLiteral("入力："));
    QString seen;
    int number = 0;
    // A digit grows the pending number; any other character picks with it and resets it to 0.
    for (QChar c : picks) {
        if (c.isDigit()) {
            number = number * 10 + c.digitValue();
            continue;
        }
        const ProportionPick item = items.value(c);
        const auto r = entry.pick(item, number);
        number = 0;
        using Kind = ProportionEntry::Result::Kind;
        switch (r.kind) {
        case Kind::Answer:
            // Closing an answer leaves the wheels value at 1.
            QCOMPARE(r.wheels, 1);
            seen += QLatin1Char('a');
            break;
        case Kind::Part:
            // The wheels value is 2 after a point and 1 after a slash.
            QCOMPARE(r.wheels, item == ProportionPick::Point ? 2 : 1);
            seen += item == ProportionPick::Point ? QLatin1Char('.') : QLatin1Char('/');
            break;
        case Kind::Judged:
            seen += r.right ? QStringLiteral("○") : QStringLiteral("×");
            break;
        case Kind::Ignored:
            seen += QLatin1Char('-');
            break;
        }
    }
    QCOMPARE(seen, outcomes);
    QCOMPARE(entry.echo(), echo);
    // Every row ends in a submit, so every entry ends judged.
    QVERIFY(entry.judged());
}

void RatiosTest::proportionTablesFitAndAreRight() {
    // Both menus, both modes and every kind from a seeded source: each cell
    // is written as the child can enter it, its value keeps the relation of
    // the table, a study table starts from 1, 2, 3, 4 (or 2, 4, 6, 8), a
    // test leaves one blank in every column but one (always in column 4),
    // and its expected answers entered on the wheels are judged right.
    ScriptedRandom random;
    QMap<QString, int> seen;
    for (int n = 0; n < 12000; ++n) {
        // Alternates the two menus; with study set for n % 4 in {0, 1} and studyKind cycling every
        // four rounds, each block of twelve rounds covers every menu, mode and kind argument.
        const int choice = n % 2 + 1;
        const bool study = n % 4 < 2;
        // choice is only 1 or 2, which the proportionTables rows show to yield a table, so the
        // optional is dereferenced directly.
        const ProportionTable t = *MakeProportionProblem(choice, random, study, n / 4 % 3 + 1);
        // Counted by the table's own TableKind, so the final check needs twelve distinct menu,
        // mode and kind triples.
        ++seen[QStringLiteral("%1 %2 %3").arg(choice).arg(study).arg(t.TableKind)];
        QCOMPARE(t.inverse, choice == 2);
        Q relation;
        QStringList blanks;
        for (int column = 1; column <= 4; ++column) {
            const QString circle = t.circleText(column);
            const QString square = t.squareText(column);
            // Every cell, blank or not, must match the pattern a child can enter.
            QVERIFY2(Enterable.match(circle).hasMatch(), qPrintable(circle));
            QVERIFY2(Enterable.match(square).hasMatch(), qPrintable(square));
            QCOMPARE(square.contains(QLatin1Char('/')), t.squareIsFraction(column));
            const Q c = writtenValue(circle);
            const Q s = writtenValue(square);
            QVERIFY(!square.endsWith(QStringLiteral(".0")));
            if (t.squareIsFraction(column))
                QCOMPARE(std::gcd(s.n, s.d), 1LL);
            // For an inverse table the relation is ○ × □; otherwise it is □ ÷ ○. With ○ 2 and □
            // 4/10, that gives 4 × 1 / (10 × 2) = 4/20, which sameValue equates with 0.2.
            const Q r = t.inverse ? times(c, s) : Q{s.n * c.d, s.d * c.n};
            if (column == 1)
                relation = r;
            // Every column keeps the relation found in column 1.
            QVERIFY(sameValue(r, relation));
            if (study) {
                QVERIFY(t.CircleRow[0] == 1 || (t.inverse && t.CircleRow[0] == 2));
                // A study ○ row is 1, 2, 3, 4, or twice that for an inverse table starting at 2:
                // column 3 then holds 6.
                QCOMPARE(c.n, (t.inverse ? t.CircleRow[0] : 1LL) * column);
                // Study tables have no blanks to check.
                continue;
            }
            // At most one blank per column, and exactly the complete column has none.
            QVERIFY(!(t.CircleBlank[column - 1] && t.SquareBlank[column - 1]));
            QCOMPARE(t.CircleBlank[column - 1] || t.SquareBlank[column - 1],
                     column != t.CompleteColumn);
            if (t.CircleBlank[column - 1])
                blanks << circle;
            if (t.SquareBlank[column - 1])
                blanks << square;
        }
        if (study) {
            QVERIFY(t.ExpectedAnswers.isEmpty());
            continue;
        }
        // The complete column is one of the first three, so column 4 always has a blank.
        QVERIFY(t.CompleteColumn >= 1 && t.CompleteColumn <= 3);
        // Expected answers follow column order, ○ before □ within a column.
        QCOMPARE(t.ExpectedAnswers, blanks);
        ProportionEntry entry(t.ExpectedAnswers);
        // Entered through the wheels with the same pick sequence a child uses; the verdict must be
        // right.
        QVERIFY(enterAnswers(entry, t.ExpectedAnswers).right);
        QCOMPARE(entry.echo(), QStringLiteral("入力：") + blanks.join(QStringLiteral(" ＆ ")));
    }
    // All twelve menu, mode and kind triples occurred during the run.
    QCOMPARE(seen.size(), 12);
}

QTEST_GUILESS_MAIN(RatiosTest)
#include "test_problems_ratios.moc"
