// The screen for multiples and common multiples: its texts first (for a
// teacher to read through), then its problems and the judging of entries.
#include "lessons/Multiples.h"

#include "core/RandomSource.h"
#include "lessons/NumberList.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace MultiplesText {

// The heading text shown above the menu items.
QString menuText() {
    return QStringLiteral("     メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("倍数の求め方"), QStringLiteral("公倍数の求め方")};
}

// Any choice other than 1 or 2 gives an empty string.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("ある数を 1 倍、2 倍、3 倍、‥ のように何倍かした数を、\n"
                              "その数の「倍数」という。\n"
                              "\n"
                              "（れい）4 の倍数を 小さいものから順に３つ求める。\n"
                              "　　4 × 1 = 4 、 4 × 2 = 8 、 4 × 3 = 12\n"
                              "　　だから、4 の倍数は 小さい順に 4、8、12、‥ となる。");
    case 2:
        return QStringLiteral("いくつかの整数に共通な倍数のことを「公倍数」という。\n"
                              "\n"
                              "（れい）3 と 4 の公倍数を求める。\n"
                              "　3 の倍数： 3、6、9、12、15、18、21、24、27、‥\n"
                              "　4 の倍数： 4、8、12、16、20、24、28、‥\n"
                              "　どちらにも出てくる 12、24、‥ が 3 と 4 の公倍数になる。\n"
                              "\n"
                              "大きい方の数の倍数だけを書き出して、その中から\n"
                              "もう一方の数でわりきれるものを さがしてもよい。\n"
                              "　4 の倍数： 4、8、12、16、20、24、‥\n"
                              "　このうち 3 でわりきれるのは 12、24、‥\n"
                              "\n"
                              "公倍数のうち いちばん小さい数を「最小公倍数」という。\n"
                              "　3 と 4 の最小公倍数は 12 である。\n"
                              "公倍数は 最小公倍数の倍数になっている。（12、24、36、‥）\n"
                              "\n"
                              "３つの数の公倍数も 同じようにして求められる。\n"
                              "　（れい）3、4、6 の公倍数は 12、24、‥");
    default:
        return {};
    }
}

namespace {
QString multiplesStatement() {
    return QStringLiteral("次の数の倍数を 小さいものから順に３つ求める。\n\n　");
}
// The heading ends with an open bracket; statement() appends the numbers and then the closing "
// )".
QString commonStatement() {
    return QStringLiteral("次の数の公倍数を 小さいものから順に２つ求める。\n\n　(");
}
// The prompts for the first, second and third multiple.
const char* const MultiplePrompts[] = {"１つ目の倍数を選んで、◆をクリックしてね！",
                                       "２つ目の倍数を選んで、◆をクリックしてね！",
                                       "３つ目の倍数を選んで、◆をクリックしてね！"};
// There are only two prompts because a common-multiples problem asks for two numbers; entryPrompt
// clamps its index to 0 … 1.
const char* const CommonPrompts[] = {"１つ目の公倍数を選んで、◆をクリックしてね！",
                                     "２つ目の公倍数を選んで、◆をクリックしてね！"};
QString enteredHead() {
    return QStringLiteral("　入力： ");
}
QString correctHead() {
    return QStringLiteral("　正しい答え： ");
}
QString listSeparator() {
    return QStringLiteral(" 、");
}
} // namespace
} // namespace MultiplesText

// ---------------------------------------------------------------------------
// Problems and judging.
// ---------------------------------------------------------------------------
namespace {

// Draws the two or three numbers of a common-multiples problem: increasing
// when a fitting draw comes within the bound, else the last draw.
std::vector<int> drawCommonNumbers(bool three, RandomSource& random) {
    std::vector<int> n;
    // Three numbers must satisfy a < b < c, which a draw meets less often than a < b, so they get
    // 1000 draws against 100.
    const int draws = three ? 1000 : 100;
    for (int draw = 0; draw < draws; ++draw) {
        const int a = random.between(3, 8);
        const int b = random.between(3, 8);
        if (!three) {
            // n is overwritten on every draw, so if no draw fits, the last one is returned even
            // when it is not increasing.
            n = {a, b};
            if (a < b)
                break;
        } else {
            const int c = random.between(3, 19);
            n = {a, b, c};
            if (a < b && b < c)
                break;
        }
    }
    return n;
}

} // namespace

int MultiplesProblem::correctValue() const {
    // Each number shifts the value two decimal digits, e.g. 7, 14, 21 gives 0 → 7 → 714 → 71421,
    // and 12, 24 gives 1224.
    int value = 0;
    for (int n : expected)
        value = value * 100 + n;
    return value;
}

QString MultiplesProblem::statement() const {
    // Only choice 1 shows a single number; every other choice is written as a common-multiples
    // problem.
    if (choice == 1)
        return MultiplesText::multiplesStatement() + QString::number(given.at(0));
    return MultiplesText::commonStatement() + joinNumbers(given, QStringLiteral("　, ")) +
           QStringLiteral(" )");
}

QString MultiplesProblem::entryPrompt(int entered) const {
    if (choice == 1)
        return QString::fromUtf8(MultiplesText::MultiplePrompts[qBound(0, entered, 2)]);
    return QString::fromUtf8(MultiplesText::CommonPrompts[qBound(0, entered, 1)]);
}

QString MultiplesProblem::correctAnswer() const {
    return MultiplesText::correctHead() + joinNumbers(expected, MultiplesText::listSeparator());
}

MultiplesProblem multiplesOf(int n) {
    // For example, n = 7 gives given {7} and expected {7, 14, 21}.
    return {1, {n}, {n, 2 * n, 3 * n}};
}

MultiplesProblem commonMultiplesOf(const std::vector<int>& numbers) {
    // This walks the multiples of the first number and keeps each one that every other number
    // divides, stopping after two. For {3, 4}, j = 4 gives 12 and j = 8 gives 24.
    MultiplesProblem problem{2, numbers, {}};
    // This bounds j, not the multiple itself. If fewer than two common multiples turn up within
    // the bound, expected holds fewer than two numbers.
    const int limit = numbers.size() > 2 ? 1000 : 100;
    for (int j = 1; j <= limit && problem.expected.size() < 2; ++j) {
        const int m = numbers[0] * j;
        bool common = true;
        for (std::size_t k = 1; k < numbers.size(); ++k)
            common = common && m % numbers[k] == 0;
        if (common)
            problem.expected.push_back(m);
    }
    return problem;
}

MultiplesProblem makeMultiplesProblem(int choice, RandomSource& random) {
    random.reseed();
    if (choice == 1)
        return multiplesOf(random.between(2, 24));
    // Three numbers are used only when this draw exceeds 7; otherwise the problem has two.
    const bool three = random.between(0, 8) > 7;
    // A problem is accepted only with two common multiples and the second below 100. For example,
    // {6, 8} gives 24 and 48 and is kept, while {7, 8} gives 56 and 112 and is drawn again. The
    // fallback {3, 4, 6} or {4, 6} gives 12 and 24.
    for (int attempt = 0; attempt < 100; ++attempt) {
        MultiplesProblem problem = commonMultiplesOf(drawCommonNumbers(three, random));
        if (problem.expected.size() == 2 && problem.expected[1] < 100)
            return problem;
    }
    // Every attempt had a second common multiple of 100 or more, which the
    // three wheels may not hold: pose a problem that fits instead.
    return commonMultiplesOf(three ? std::vector<int>{3, 4, 6} : std::vector<int>{4, 6});
}

EntryOutcome MultiplesAnswer::enter(int number) {
    // needed is 0 for a default answer with no problem, so every entry is ignored then. Once all
    // numbers are in, further entries are ignored too, which is what stops input after the
    // verdict.
    const std::size_t needed = problem_.expected.size();
    if (needed == 0 || entries_.size() >= needed)
        return EntryOutcome::ignore();
    entries_.push_back(number);
    // The prompt index is the count entered so far, e.g. after the first of three numbers
    // entryPrompt(1) asks for the second.
    if (entries_.size() < needed)
        return EntryOutcome::more(problem_.entryPrompt(static_cast<int>(entries_.size())));
    // Each number against its own expected number: packing three-digit
    // entries two digits apart would let 7, 13, 121 pass for 7, 14, 21.
    return EntryOutcome::judge(entries_ == problem_.expected);
}

QString MultiplesAnswer::echo() const {
    // Returns an empty string when nothing has been entered yet.
    if (entries_.empty())
        return {};
    return MultiplesText::enteredHead() + joinNumbers(entries_, MultiplesText::listSeparator());
}

int MultiplesAnswer::packed() const {
    // This uses the same two-digit packing as correctValue, so the packed entries and the correct
    // value can be set side by side.
    int value = 0;
    for (int n : entries_)
        value = value * 100 + n;
    return value;
}

// ---------------------------------------------------------------------------
// The topic on the screen.
// ---------------------------------------------------------------------------
WorkUpdate MultiplesTopic::explain(int choice) const {
    // The explanation is written into Label4.
    return WorkUpdate::writing(4, MultiplesText::explanation(choice));
}

std::optional<PoseOutcome> MultiplesTopic::pose(const PoseRequest& request, RandomSource& random) {
    // Only sub-topics 1 and 2 pose a problem; anything else returns nothing.
    if (request.choice != 1 && request.choice != 2)
        return std::nullopt;
    problem_ = makeMultiplesProblem(request.choice, random);
    // The answer keeps its own copy of the new problem and starts with no entries, so numbers
    // entered for an earlier problem are dropped.
    answer_ = MultiplesAnswer(problem_);
    PoseOutcome p;
    p.work.write(4, problem_.statement());
    p.prompt = problem_.entryPrompt(0);
    // The three multiples, or the two or three numbers, in Whole1, Den1, Num1.
    const std::vector<int>& n = request.choice == 1 ? problem_.expected : problem_.given;
    // With only two given numbers, the third operand is 0.
    p.operands[0] = {n[0], n[1], n.size() > 2 ? n[2] : 0};
    p.correctValue = problem_.correctValue();
    return p;
}

EntryOutcome MultiplesTopic::enter(const Pick& pick) {
    EntryOutcome outcome = answer_.enter(static_cast<int>(pick.value));
    // An ignored pick comes back unchanged, so Label5 is not rewritten.
    if (outcome.kind == EntryOutcome::Kind::Ignore)
        return outcome;
    // Label5 is rewritten after each accepted number, so it shows every entry so far.
    outcome.work.write(5, answer_.echo());
    if (outcome.kind == EntryOutcome::Kind::Judge)
        outcome.entered = answer_.packed();
    return outcome;
}

WorkUpdate MultiplesTopic::correctAnswer() const {
    // The correct answer is written into Label6.
    return WorkUpdate::writing(6, problem_.correctAnswer());
}

void MultiplesTopic::clear() {
    // After this the answer expects no numbers, so any entry is ignored until a new problem is
    // posed.
    problem_ = {};
    answer_ = MultiplesAnswer();
}
