// The screen for estimating products and quotients: its texts first (for a
// teacher to read through), then its problems and the judging of entries.
#include "lessons/Estimates.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace EstimatesText {

QString menuText() {
    return QStringLiteral("     メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("積の見積もり"), QStringLiteral("商の見積もり")};
}
// In the estimate wheels, the child picks the leading digit under "数" and its place under "位". The
// explanation's example, 100000, is digit 1 with place 十万.
QString digitPlaceholder() {
    return QStringLiteral("数");
}
QString placePlaceholder() {
    return QStringLiteral("  位");
}
QStringList placeItems() {
    return {QStringLiteral("  一"), QStringLiteral("  十"), QStringLiteral("  百"),
            QStringLiteral("  千"), QStringLiteral("  万"), QStringLiteral("十万"),
            QStringLiteral("百万")};
}

// Only choices 1 (products) and 2 (quotients) have a text, and any other choice gives an empty
// string.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("複雑なかけ算の積の見積もり方は、教科書によって\n"
                              "ちがうこともあるが、ここでは次のようにする。\n"
                              "①　かけられる数と かける数を、それぞれ四捨五入して\n"
                              "　　上から１けたのがい数にする。\n"
                              "②　がい数どうしを かけて、その積も 上から１けたの\n"
                              "　　がい数にする。\n"
                              "\n"
                              "（れい）234 x 567 の積を見積もる。\n"
                              "　234 → 200、567 → 600 として、\n"
                              "　200 x 600 = 120000 ≒ 100000　　答え　100000\n"
                              "※ がい数は「数」と「位」で選ぶ。100000 なら「１」と「十万」。");
    case 2:
        return QStringLiteral("複雑なわり算の商の見積もり方は、教科書によって\n"
                              "ちがうこともあるが、ここでは次のようにする。\n"
                              "①　わられる数と わる数を、それぞれ四捨五入して\n"
                              "　　上から１けたのがい数にする。\n"
                              "②　がい数どうしで わり算をして、その商も\n"
                              "　　上から１けたのがい数にする。\n"
                              "\n"
                              "（れい）7856 ÷ 54 の商を見積もる。\n"
                              "　7856 → 8000、54 → 50 として、\n"
                              "　8000 ÷ 50 = 160 ≒ 200　　答え　200\n"
                              "※ 商が 7.5 のように小数になったら、四捨五入して 8 にする。");
    default:
        return {};
    }
}

namespace {
QString productStatement() {
    return QStringLiteral("次のかけ算の積を見積もる。\n\n　");
}
QString quotientStatement() {
    return QStringLiteral("次のわり算の商を見積もる。\n\n　");
}
QString times() {
    return QStringLiteral(" x ");
}
QString divided() {
    return QStringLiteral(" ÷ ");
}
QString equals() {
    return QStringLiteral(" = ");
}
QString nearly() {
    return QStringLiteral(" ≒ ");
}
// The prompts for the first, second and third entry of a product, then of a quotient.
const char* const ProductPrompts[] = {
    "かけられる数のがい数を「数」と「位」で選んで、\n◆をクリックしてね！",
    "かける数のがい数を選んで、◆をクリックしてね！", "答えのがい数を選んで、◆をクリックしてね！"};
// Each prompt array is indexed 0 to 2 by the number of entries already made.
const char* const QuotientPrompts[] = {
    "わられる数のがい数を「数」と「位」で選んで、\n◆をクリックしてね！",
    "わる数のがい数を選んで、◆をクリックしてね！", "答えのがい数を選んで、◆をクリックしてね！"};
QString enteredHead() {
    return QStringLiteral("　入力： ");
}
QString correctHead() {
    return QStringLiteral("　正しい答え： ");
}
} // namespace

// Index must be 0 to 2. Choice 1 reads the product prompts and any other choice the quotient
// prompts, converting from UTF-8.
QString entryPrompt(int choice, int index) {
    return QString::fromUtf8(choice == 1 ? ProductPrompts[index] : QuotientPrompts[index]);
}
} // namespace EstimatesText

// ---------------------------------------------------------------------------
// Problems and judging.
// ---------------------------------------------------------------------------
long long roundTo(long long x, long long unit) {
    // Rounds half up to a multiple of unit, which must not be 0: roundTo(234, 100) = 284 / 100 *
    // 100 = 200, and roundTo(250, 100) = 300.
    return (x + unit / 2) / unit * unit;
}

namespace {

// Numbers whose first digit is 1 … 8, middle digits 0 … 8 and last digit 1 … 8.
int drawNumber(RandomSource& random, int digits) {
    int n = random.between(1, 8);
    // `digits` counts every digit: one first digit, digits − 2 middle digits and one last digit,
    // so 2 gives a two-digit number.
    for (int i = 2; i < digits; ++i)
        n = n * 10 + random.between(0, 8);
    return n * 10 + random.between(1, 8);
}

// Rounds `value` to `unit` when it exceeds `limit`; tells whether that changed it.
long long roundAbove(long long value, long long limit, long long unit, bool* changed) {
    // A value at or below limit is returned as it is with *changed false, and `changed` must point
    // somewhere. For 120000 with limit and unit 100000, the result is 100000 and *changed is true.
    const long long rounded = value > limit ? roundTo(value, unit) : value;
    *changed = rounded != value;
    return rounded;
}

} // namespace

QString EstimateProblem::operatorText() const {
    return choice == 1 ? EstimatesText::times() : EstimatesText::divided();
}

// Uses the stored operand texts, so a decimal first operand shows in its decimal form.
QString EstimateProblem::statement() const {
    return (choice == 1 ? EstimatesText::productStatement() : EstimatesText::quotientStatement()) +
           firstText + operatorText() + secondText;
}

// Shows the rounded operands and the estimate, with "≒" when the last rounding changed the result
// and "=" otherwise, for example "200 x 600 ≒ 100000".
QString EstimateProblem::correctAnswer() const {
    return EstimatesText::correctHead() + QString::number(roundedFirst) + operatorText() +
           QString::number(roundedSecond) +
           (estimateRounded ? EstimatesText::nearly() : EstimatesText::equals()) +
           QString::number(estimate);
}

// Shapes 0 to 3 round both operands to hundreds and round a product above 100000 to
// hundred-thousands. 234 x 567 gives 200 x 600 = 120000, then 100000.
EstimateProblem estimateProduct(int shape, int a, int b) {
    EstimateProblem p;
    p.choice = 1;
    p.shape = shape;
    p.first = a;
    p.second = b;
    p.secondText = QString::number(b);
    long long product = 0;
    if (shape <= 3) {
        p.firstText = QString::number(a);
        p.roundedFirst = static_cast<int>(roundTo(a, 100));
        p.roundedSecond = static_cast<int>(roundTo(b, 100));
        product =
            roundAbove(1LL * p.roundedFirst * p.roundedSecond, 100000, 100000, &p.estimateRounded);
    } else if (shape <= 7) {
        p.firstText = QString::number(a);
        p.roundedFirst = static_cast<int>(roundTo(a, 100));
        p.roundedSecond = static_cast<int>(roundTo(b, 1000));
        product = roundAbove(1LL * p.roundedFirst * p.roundedSecond, 1000000, 1000000,
                             &p.estimateRounded);
    } else {
        p.firstText = FormatDecimal(a / 100.0, 2);
        p.roundedFirst = (a + 50) / 100;
        p.roundedSecond = static_cast<int>(roundTo(b, 10));
        product = roundAbove(1LL * p.roundedFirst * p.roundedSecond, 100, 100, &p.estimateRounded);
    }
    p.estimate = static_cast<int>(product);
    return p;
}

// The dividend is rounded to thousands (shapes 0 to 3 and 8) or ten-thousands (4 to 7), and the
// divisor to tens or hundreds.
EstimateProblem estimateQuotient(int shape, int a, int b) {
    EstimateProblem p;
    p.choice = 2;
    p.shape = shape;
    p.first = a;
    p.second = b;
    p.secondText = QString::number(b);
    long long dividend = 0; // for shape 8, ten times the rounded decimal
    if (shape <= 3) {
        p.firstText = QString::number(a);
        dividend = roundTo(a, 1000);
        p.roundedFirst = static_cast<int>(dividend);
        p.roundedSecond = static_cast<int>(roundTo(b, 10));
    } else if (shape <= 7) {
        p.firstText = QString::number(a);
        dividend = roundTo(a, 10000);
        p.roundedFirst = static_cast<int>(dividend);
        p.roundedSecond = static_cast<int>(roundTo(b, 100));
    } else {
        p.firstText = FormatDecimal(a / 10.0, 1);
        dividend = roundTo(a, 1000);
        p.roundedFirst = static_cast<int>(dividend / 10);
        p.roundedSecond = static_cast<int>(roundTo(b, 10));
    }
    // The quotient is truncated, and a zero divisor gives 0 instead of a division.
    long long q = p.roundedSecond > 0 ? dividend / p.roundedSecond : 0;
    // A quotient of 100 or more is rounded to hundreds, and a smaller one to tens. 8000 ÷ 50 = 160
    // has remainder 60 by 100, so it is marked rounded and becomes 200.
    const long long unit = q >= 100 ? 100 : 10;
    p.estimateRounded = q % unit > 0;
    q = roundTo(q, unit);
    // Shape 8's quotient is ten times too large, so it is divided only after rounding: 5000 ÷ 20 =
    // 250 rounds to 300 and becomes 30.
    if (shape == 8)
        q /= 10;
    p.estimate = static_cast<int>(q);
    return p;
}

EstimateProblem makeEstimateProblem(int choice, RandomSource& random) {
    random.reseed();
    // The shape picks the digit counts here and the rounding units in estimateProduct and
    // estimateQuotient.
    const int shape = random.between(0, 8);
    if (choice == 1) {
        const int a = drawNumber(random, 3);
        const int b = drawNumber(random, shape <= 3 ? 3 : shape <= 7 ? 4 : 2);
        return estimateProduct(shape, a, b);
    }
    // Quotients draw a dividend of 4, 5 or 4 digits and a divisor of 2, 3 or 2 digits by shape.
    const int a = drawNumber(random, shape <= 3 ? 4 : shape <= 7 ? 5 : 4);
    const int b = drawNumber(random, shape <= 3 ? 2 : shape <= 7 ? 3 : 2);
    return estimateQuotient(shape, a, b);
}

// A negative digit counts as 0, and the place counts factors of ten: digit 1 with place 5 gives
// 100000.
int entryValue(int digit, int place) {
    int value = qMax(digit, 0);
    for (int i = 0; i < place; ++i)
        value *= 10;
    return value;
}

// Takes three entries: the first rounded operand, the second rounded operand and the estimate.
// Only the third is judged, against the estimate. Entries beyond three, or with no problem posed,
// are ignored. After the first entry count_ is 1, which picks the prompt for the second operand.
EntryOutcome EstimateAnswer::enter(int value) {
    if (problem_.choice == 0 || count_ >= 3)
        return EntryOutcome::ignore();
    entries_[count_++] = value;
    if (count_ < 3)
        return EntryOutcome::more(EstimatesText::entryPrompt(problem_.choice, count_));
    return EntryOutcome::judge(value == problem_.estimate);
}

QString EstimateAnswer::echo() const {
    if (count_ == 0)
        return {};
    // The operator follows the first entry even before the second is entered.
    QString text =
        EstimatesText::enteredHead() + QString::number(entries_[0]) + problem_.operatorText();
    if (count_ >= 2)
        text += QString::number(entries_[1]);
    if (count_ >= 3) {
        // In 64 bits, and a quotient by 0 (an untouched wheel) is never exact.
        const long long first = entries_[0], second = entries_[1], third = entries_[2];
        // Whether the sign is "=" or "≒" depends only on the child's own numbers. A quotient uses
        // integer division, so 8000, 50 and 160 show "=", while 8000, 50 and 200 show "≒".
        const bool exact =
            problem_.choice == 1 ? first * second == third : second != 0 && first / second == third;
        text +=
            (exact ? EstimatesText::equals() : EstimatesText::nearly()) + QString::number(third);
    }
    return text;
}

// ---------------------------------------------------------------------------
// The topic on the screen.
// ---------------------------------------------------------------------------
WorkUpdate EstimatesTopic::explain(int choice) const {
    return WorkUpdate::writing(4, EstimatesText::explanation(choice));
}

std::optional<PoseOutcome> EstimatesTopic::pose(const PoseRequest& request, RandomSource& random) {
    if (request.choice != 1 && request.choice != 2)
        return std::nullopt;
    problem_ = makeEstimateProblem(request.choice, random);
    answer_ = EstimateAnswer(problem_);
    PoseOutcome p;
    p.work.write(4, problem_.statement());
    p.prompt = EstimatesText::entryPrompt(request.choice, 0);
    // The operands are the raw integers, so a shape 8 first operand is in hundredths or tenths.
    p.operands[0] = {problem_.first, problem_.second, 0};
    p.correctValue = problem_.estimate;
    return p;
}

EntryOutcome EstimatesTopic::enter(const Pick& pick) {
    // Digit 3 of the pick is the leading digit and digit 4 the place.
    const int value = entryValue(pick.digits[3], pick.digits[4]);
    EntryOutcome outcome = answer_.enter(value);
    // An ignored entry returns before the echo, so label 5 keeps its last text.
    if (outcome.kind == EntryOutcome::Kind::Ignore)
        return outcome;
    outcome.work.write(5, answer_.echo());
    outcome.entered = value;
    return outcome;
}

WorkUpdate EstimatesTopic::correctAnswer() const {
    return WorkUpdate::writing(6, problem_.correctAnswer());
}

void EstimatesTopic::clear() {
    // Resets the problem to choice 0, so entries are ignored until the next pose.
    problem_ = {};
    answer_ = EstimateAnswer();
}
