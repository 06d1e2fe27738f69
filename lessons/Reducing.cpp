// The screen for reducing fractions and common denominators: its texts
// first (for a teacher to read through), then its problems and the judging
// of entries.
#include "lessons/Reducing.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace ReducingText {

QString menuText() {
    return QStringLiteral("    メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("約分のしかた"), QStringLiteral("通分のしかた")};
}

QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("分数の分母と分子を同じ数でわっても分数の大きさは\n"
                              "変わらない。分母と分子を それらの公約数でわって、\n"
                              "小さい数の分数にすることを「約分」という。\n"
                              "ふつうは 最大公約数でわって、いちばん小さい数の\n"
                              "分数にする。");
    case 2:
        return QStringLiteral("いくつかの整数に共通な倍数のことを「公倍数」という。\n"
                              "分母のちがう分数を、大きさを変えないで 分母が同じ\n"
                              "分数になおすことを「通分」といい、通分では\n"
                              "分母どうしの公倍数を 新しい分母にする。\n"
                              "\n"
                              "たとえば、分母が 3 と 4 のとき、\n"
                              "　3 の倍数： 3、6、9、12、15、18、21、24、27、‥\n"
                              "　4 の倍数： 4、8、12、16、20、24、28、‥");
    default:
        return {};
    }
}

QString explanationMore(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("上のれいでは、12 と 18 の最大公約数の 6 で分母と\n"
                              "分子をわっている。（12 ÷ 6 = 2 、 18 ÷ 6 = 3）\n"
                              "最大公約数は、小さい方の数 12 の約数を 大きい順に\n"
                              "12、6、4、‥ と調べて、18 をわりきれる数を\n"
                              "さがすと 早く見つかる。");
    case 2:
        return QStringLiteral("共通の倍数をさがすと、12 や 24 などで、\n"
                              "いちばん小さい 12 が 3 と 4 の「最小公倍数」である。\n"
                              "通分するときは、ふつう 分母の最小公倍数を\n"
                              "新しい分母にする。\n"
                              "（れい）3分の1 と 4分の3 を通分すると、\n"
                              "　3分の1 は 分母と分子に 4 をかけて 12分の4、\n"
                              "　4分の3 は 分母と分子に 3 をかけて 12分の9\n"
                              "になる。");
    default:
        return {};
    }
}

QString statement(int choice) {
    return choice == 1 ? QStringLiteral("次の分数を できるだけ小さい数に約分する。")
                       : QStringLiteral("次の分数を できるだけ小さい数に通分する。");
}

QString firstPrompt(int choice) {
    return choice == 1 ? QStringLiteral("答えは分母と分子を選んで、◆をクリックしてね！\n"
                                        "どちらも左の方が十の位だよ。")
                       : QStringLiteral("左の分数の通分けっかを選んで、◆をクリックしてね！\n"
                                        "どちらも左の方が十の位だよ。");
}

QString secondPrompt() {
    return QStringLiteral("右の分数の通分けっかを選んで、◆をクリックしてね！\n"
                          "どちらも左の方が十の位だよ。");
}

QString entered() {
    return QStringLiteral("入力：");
}
QString equals() {
    return QStringLiteral("=");
}
QString comma() {
    return QStringLiteral("、");
}
QString becomes() {
    return QStringLiteral("⇒");
}

} // namespace ReducingText

// ---------------------------------------------------------------------------
// Problems and judging.
// ---------------------------------------------------------------------------
int ReduceProblem::correctValue() const {
    // Each value takes two decimal digits, as the wheels give them. For example, 12/18 reduces to
    // 2/3 and encodes as 3 × 100 + 2 = 302, and 1/3 and 3/4 over 12 encode as 4 × 10000 + 9 × 100
    // + 12 = 40912.
    if (choice == 1)
        return reducedDen * 100 + reducedNum;
    return convertedNum1 * 10000 + convertedNum2 * 100 + leastDen;
}

ReduceProblem reductionOf(int num, int den) {
    ReduceProblem p;
    p.choice = 1;
    p.num = num;
    p.den = den;
    // When g is not positive, the fraction is kept as given, so a 0/0 problem never divides by
    // zero.
    const int g = Gcd3(num, den, 0);
    p.reducedNum = g > 0 ? num / g : num;
    p.reducedDen = g > 0 ? den / g : den;
    return p;
}

ReduceProblem commonDenominatorOf(int a, int b, int c, int d) {
    ReduceProblem p;
    p.choice = 2;
    p.a = a;
    p.b = b;
    p.c = c;
    p.d = d;
    // Both numerators stay 0 unless both denominators are positive, which keeps the divisions
    // below from dividing by zero. For example, b = 3 and d = 4 give leastDen 12, so 1/3 becomes
    // 12 / 3 × 1 = 4 over 12.
    p.leastDen = static_cast<int>(Lcm3(b, d, 0));
    if (b > 0 && d > 0) {
        p.convertedNum1 = p.leastDen / b * a;
        p.convertedNum2 = p.leastDen / d * c;
    }
    return p;
}

ReduceProblem makeReduceProblem(int choice, RandomSource& random) {
    random.reseed();
    if (choice == 1) {
        // This maps draws 0–2 to kind 1, 3–5 to kind 2 and 6–8 to kind 3. Kind 1 draws even
        // numbers, kind 2 multiples of 3 and kind 3 multiples of 4.
        const int kind = random.between(0, 8) / 3 + 1;
        int num = 0, den = 0;
        // Redraws until the denominator exceeds the numerator, so the problem is a proper
        // fraction. If none of the 100 draws gives one, the last draw stands as it is.
        for (int draw = 0; draw < 100; ++draw) {
            switch (kind) {
            case 1:
                num = 2 * random.below(28) + 4;
                den = 2 * (random.below(28) + 2);
                break;
            case 2:
                num = 3 * random.below(18) + 6;
                den = 3 * random.below(18) + 6;
                break;
            default:
                num = 4 * (random.below(13) + 2);
                den = 4 * (random.below(13) + 2);
                break;
            }
            if (den > num)
                break;
        }
        ReduceProblem p = reductionOf(num, den);
        p.kind = kind;
        return p;
    }
    // A pair is kept only when the denominators differ, both fractions are proper and their least
    // common denominator stays below 100, so it fits the two denominator digits of the encoding.
    for (int draw = 0; draw < 1000; ++draw) {
        const int a = random.between(1, 9);
        const int b = random.between(3, 20);
        const int c = random.between(1, 9);
        const int d = random.between(3, 20);
        if (b != d && a < b && c < d && Lcm3(b, d, 0) < 100)
            return commonDenominatorOf(a, b, c, d);
    }
    // If no draw is kept, this fixed problem is used instead: 4/9 and 5/12 over 36 become 16/36
    // and 15/36.
    return commonDenominatorOf(4, 9, 5, 12);
}

EntryOutcome ReduceAnswer::enter(EnteredFraction fraction) {
    // Reducing needs one fraction and a common denominator needs two. An answer without a posed
    // problem has choice 0 and needs none, so it ignores every entry.
    const int needed = problem_.choice == 1 ? 1 : problem_.choice == 2 ? 2 : 0;
    if (count_ >= needed)
        return EntryOutcome::ignore(); // the verdict stands until the next problem
    entries_[count_++] = fraction;
    if (count_ < needed)
        return EntryOutcome::more(ReducingText::secondPrompt());
    if (problem_.choice == 1)
        return EntryOutcome::judge(enteredValue() == problem_.correctValue());
    // Both converted fractions must have the least common denominator; the
    // encoding alone carries only the first one's.
    return EntryOutcome::judge(enteredValue() == problem_.correctValue() &&
                               entries_[1].den == problem_.leastDen);
}

// With one entry, the reducing encoding is used even for a common denominator, so the first
// fraction can be shown before the second arrives. With two entries, 4/12 and 9/12 give 4 × 10000
// + 9 × 100 + 12 = 40912.
int ReduceAnswer::enteredValue() const {
    if (count_ <= 1)
        return entries_[0].den * 100 + entries_[0].num;
    return entries_[0].num * 10000 + entries_[1].num * 100 + entries_[0].den;
}

// ---------------------------------------------------------------------------
// The topic on the screen.
// ---------------------------------------------------------------------------
namespace {
void showLabels(WorkUpdate& u, int first, int last) {
    for (int n = first; n <= last; ++n)
        u.showLabel(n);
}
// A fraction written as it stands, even 0 over 0 from untouched wheels.
void writeFraction(WorkUpdate& u, const FractionSlot& slot, int num, int den) {
    u.fractionTexts(slot, QString(), QString::number(num), QString::number(den));
}
} // namespace

WorkUpdate ReducingTopic::explain(int choice) const {
    using namespace ReducingArea;
    WorkUpdate u;
    u.write(4, ReducingText::explanation(choice));
    u.write(5, ReducingText::explanationMore(choice));
    // Choice 1 fills the work area with the worked example. Choice 2 only shows the two texts,
    // with label 5 placed under label 4.
    if (choice == 1) {
        // The worked example 12/18 = 2/3 between the two texts.
        showLabels(u, 4, 12);
        writeFraction(u, Problem1, 12, 18);
        u.write(Between, ReducingText::equals());
        writeFraction(u, Problem2, 2, 3);
    } else if (choice == 2) {
        showLabels(u, 4, 5);
        u.placeBelow(5, 4);
    }
    return u;
}

std::optional<PoseOutcome> ReducingTopic::pose(const PoseRequest& request, RandomSource& random) {
    using namespace ReducingArea;
    // Any other choice poses nothing and leaves the previous problem and answer in place.
    if (request.choice != 1 && request.choice != 2)
        return std::nullopt;
    // The answer is rebuilt from the new problem, which resets its entry count and lifts the
    // verdict of the last problem.
    problem_ = makeReduceProblem(request.choice, random);
    answer_ = ReduceAnswer(problem_);
    PoseOutcome p;
    WorkUpdate& u = p.work;
    u.useLayout(ProblemLayout);
    u.write(4, ReducingText::statement(request.choice));
    // Problem2 stays empty after the "=" until correctAnswer writes the reduced fraction into it.
    if (request.choice == 1) {
        showLabels(u, 4, 22);
        writeFraction(u, Problem1, problem_.num, problem_.den);
        u.write(Between, ReducingText::equals());
        // The operands are packed three to a row. Reducing puts num and den in the first row. A
        // common denominator puts a, b and c in the first row and d in the second.
        p.operands[0] = {problem_.num, problem_.den, 0};
    } else {
        showLabels(u, 4, 23);
        writeFraction(u, Problem1, problem_.a, problem_.b);
        writeFraction(u, Problem2, problem_.c, problem_.d);
        u.write(Between, ReducingText::comma());
        p.operands[0] = {problem_.a, problem_.b, problem_.c};
        p.operands[1] = {problem_.d, 0, 0};
    }
    p.correctValue = problem_.correctValue();
    p.prompt = ReducingText::firstPrompt(request.choice);
    return p;
}

EntryOutcome ReducingTopic::enter(const Pick& pick) {
    using namespace ReducingArea;
    // Only the numerator and denominator of the picked value are used; its whole part is dropped.
    const MixedAnswer f = pick.fraction();
    const EnteredFraction fraction{f.num, f.den};
    EntryOutcome outcome = answer_.enter(fraction);
    // An ignored entry changes nothing on the screen.
    if (outcome.kind == EntryOutcome::Kind::Ignore)
        return outcome;
    // The first entry writes "入力：" and its fraction, and the second adds "、" and the right-hand
    // fraction beside it.
    if (answer_.count() == 1) {
        outcome.work.write(Entered, ReducingText::entered());
        writeFraction(outcome.work, Entry1, fraction.num, fraction.den);
    } else {
        outcome.work.write(EntryComma, ReducingText::comma());
        writeFraction(outcome.work, Entry2, fraction.num, fraction.den);
    }
    // This reports the value encoded so far, which the caller can compare with the correctValue
    // given by pose.
    outcome.entered = answer_.enteredValue();
    return outcome;
}

WorkUpdate ReducingTopic::correctAnswer() const {
    using namespace ReducingArea;
    WorkUpdate u;
    // For reducing, the answer takes the empty place after the problem's "=".
    if (problem_.choice == 1) {
        writeFraction(u, Problem2, problem_.reducedNum, problem_.reducedDen);
        return u;
    }
    // For a common denominator, both converted fractions are written over leastDen after "⇒", with
    // "、" between them.
    writeFraction(u, Converted1, problem_.convertedNum1, problem_.leastDen);
    writeFraction(u, Converted2, problem_.convertedNum2, problem_.leastDen);
    u.write(Converted, ReducingText::comma());
    u.write(Becomes, ReducingText::becomes());
    return u;
}

void ReducingTopic::clear() {
    // The cleared problem has choice 0, so enter ignores every pick until the next pose.
    problem_ = {};
    answer_ = ReduceAnswer();
}
