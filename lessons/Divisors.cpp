// The screen for divisors and common divisors: its texts first (for a
// teacher to read through), then its problems and the judging of entries.
#include "lessons/Divisors.h"

#include "core/RandomSource.h"
#include "lessons/NumberList.h"

// ---------------------------------------------------------------------------
// Every text of the screen.
// ---------------------------------------------------------------------------
namespace DivisorsText {

// Divisors.h describes the submit items as "◆" for a number with more to come and "■" for the last
// number; DivisorsTopic::enter reads any item other than 0 as "■".
QString menuText() {
    return QStringLiteral("     メニュー");
}
QStringList menuItems() {
    return {QStringLiteral("約数の求め方"), QStringLiteral("公約数の求め方")};
}
QStringList submitItems() {
    return {QStringLiteral("◆"), QStringLiteral("■")};
}

// Gives the text for sub-topic 1 (divisors) or 2 (common divisors), and an empty string for any
// other choice. DivisorsTopic::explain writes it into label 4.
QString explanation(int choice) {
    switch (choice) {
    case 1:
        return QStringLiteral("ある整数を わりきることができる整数を その数の\n"
                              "「約数」という。\n"
                              "\n"
                              "（れい）6 の約数を求める。\n"
                              "　6 ÷ 1 = 6 、 6 ÷ 2 = 3 、 6 ÷ 3 = 2 、 6 ÷ 6 = 1\n"
                              "　のように わりきれるので、6 の約数は 1、2、3、6 になる。\n"
                              "　6 ÷ 4、6 ÷ 5 は わりきれないので、4 と 5 は約数ではない。\n"
                              "\n"
                              "1 と、その数自身も 約数に入れる。\n"
                              "1 から順に わりきれるかどうかを調べていくと、\n"
                              "約数を 見落とさずに求められる。");
    case 2:
        return QStringLiteral("いくつかの整数に共通な約数を「公約数」という。\n"
                              "\n"
                              "（れい）8 と 12 の公約数を求める。\n"
                              "　8 の約数：　1、2、4、8\n"
                              "　12 の約数： 1、2、3、4、6、12\n"
                              "　どちらにも入っている 1、2、4 が 8 と 12 の公約数になる。\n"
                              "\n"
                              "小さい方の数の約数だけを書き出して、その中から\n"
                              "もう一方の数をわりきれるものを さがしてもよい。\n"
                              "　8 の約数 1、2、4、8 のうち、12 をわりきれるのは 1、2、4\n"
                              "\n"
                              "公約数のうち いちばん大きい数を「最大公約数」という。\n"
                              "　8 と 12 の最大公約数は 4 である。\n"
                              "公約数は 最大公約数の約数になっている。（4 の約数 1、2、4）\n"
                              "\n"
                              "３つの数の公約数も 同じようにして求められる。\n"
                              "　（れい）8、12、20 の公約数は 1、2、4\n"
                              "1 は どの整数の約数にもなるので、公約数には いつも 1 が入る。");
    default:
        return {};
    }
}

namespace {
// Both statement heads end in an indent, and the common one also ends in an open parenthesis.
// DivisorsProblem::statement adds the numbers after them and closes the parenthesis.
QString divisorsStatement() {
    return QStringLiteral("次の数の約数を 小さいものから順にぜんぶ求める。\n\n　");
}
QString commonStatement() {
    return QStringLiteral("次の数の公約数を 小さいものから順にぜんぶ求める。\n\n　(");
}
QString firstDivisorPrompt() {
    return QStringLiteral("１つ目の約数を選んで、◆をクリックしてね！");
}
QString firstCommonPrompt() {
    return QStringLiteral("１つ目の公約数を選んで、◆をクリックしてね！");
}
// The prompts for the second and later numbers, after their number.
QString nextDivisorPrompt() {
    return QStringLiteral(
        " つ目の約数を選んで、◆をクリックしてね！ \nさいごの約数の時は ■を押してね！");
}
QString nextCommonPrompt() {
    return QStringLiteral("つ目の公約数を選んで、◆をクリックしてね！");
}
QString enteredHead() {
    return QStringLiteral("　入力： ");
}
QString correctHead() {
    return QStringLiteral("　正しい答え： ");
}
QString listSeparator() {
    return QStringLiteral("、");
}
} // namespace
} // namespace DivisorsText

// ---------------------------------------------------------------------------
// Problems and judging.
// ---------------------------------------------------------------------------
QString DivisorsProblem::statement() const {
    if (choice == 1)
        return DivisorsText::divisorsStatement() + QString::number(given.at(0));
    return DivisorsText::commonStatement() + joinNumbers(given, QStringLiteral("　, ")) +
           QStringLiteral(" )");
}

// Numbers of 1 or below get the first-number prompt. Later ones get the number put in front of the
// text, so 3 gives "3" followed by " つ目の約数…".
QString DivisorsProblem::entryPrompt(int number) const {
    if (number <= 1)
        return choice == 1 ? DivisorsText::firstDivisorPrompt() : DivisorsText::firstCommonPrompt();
    return QString::number(number) +
           (choice == 1 ? DivisorsText::nextDivisorPrompt() : DivisorsText::nextCommonPrompt());
}

QString DivisorsProblem::correctAnswer() const {
    return DivisorsText::correctHead() + joinNumbers(expected, DivisorsText::listSeparator());
}

// Only j from 1 to 24 is tested, so a divisor above 24, including n itself, is left out.
// makeDivisorsProblem draws n from 6 to 23, so each of its divisors is listed. For n = 6 the list
// is 1, 2, 3, 6.
DivisorsProblem divisorsOf(int n) {
    DivisorsProblem problem{1, {n}, {}};
    for (int j = 1; j <= 24; ++j)
        if (n % j == 0)
            problem.expected.push_back(j);
    return problem;
}

// Candidates run from 1 up to the smaller of the first number and 24. at(0) throws
// std::out_of_range on an empty list. For {8, 12}, i runs from 1 to 8 and 1, 2 and 4 divide both.
DivisorsProblem commonDivisorsOf(const std::vector<int>& numbers) {
    DivisorsProblem problem{2, numbers, {}};
    for (int i = 1; i <= numbers.at(0) && i <= 24; ++i) {
        bool common = true;
        // Once a number fails, && skips the remainder test for the later numbers, so common stays
        // false.
        for (int n : numbers)
            common = common && n % i == 0;
        if (common)
            problem.expected.push_back(i);
    }
    return problem;
}

// Reseeds before drawing. Choice 1 gives a single number, and any other choice gives a
// common-divisors problem.
DivisorsProblem makeDivisorsProblem(int choice, RandomSource& random) {
    random.reseed();
    if (choice == 1)
        return divisorsOf(random.between(6, 23));
    // `three` is true only for the draw 8, and `even` for the draws 0 to 6. The third number is
    // always even, even when the first two are multiples of 3.
    const bool three = random.between(0, 8) > 7;
    const bool even = random.between(0, 8) <= 6;
    std::vector<int> n;
    // Draws again, up to 100 times, until the numbers rise strictly. Rising numbers make the first
    // one the smallest, which is the bound commonDivisorsOf uses. If no draw rises, the last draw
    // is kept.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (even)
            n = {2 * (random.below(9) + 3), 2 * (random.below(12) + 6)};
        else
            n = {3 * (random.below(6) + 2), 3 * (random.below(12) + 5)};
        if (three)
            n.push_back(2 * (random.below(12) + 6));
        if (n[0] < n[1] && (!three || n[1] < n[2]))
            break;
    }
    return commonDivisorsOf(n);
}

// Choice 0 is the default problem, before any pose or after clear, and every entry is then
// ignored. count_ counts every entry, also after a verdict. Only the first Places numbers are
// stored, and any later one sets tooLong_.
EntryOutcome DivisorsAnswer::enter(int number, bool last) {
    if (problem_.choice == 0)
        return EntryOutcome::ignore();
    ++count_;
    if (count_ <= Places)
        entered_[count_ - 1] = number;
    else
        tooLong_ = true;
    if (count_ == 1)
        echo_ = DivisorsText::enteredHead() + QString::number(number);
    else
        echo_ += DivisorsText::listSeparator() + QString::number(number);
    // Without "■", the child is asked for the next number, count_ + 1.
    if (!last)
        return EntryOutcome::more(problem_.entryPrompt(count_ + 1));
    // The expected list is padded with zeros to Places. Unfilled places of entered_ are also zero,
    // so entering 1, 2, 3, 6 then "■" for 6 compares {1,2,3,6,0,…} with the same array.
    std::array<int, Places> expected{};
    for (std::size_t i = 0; i < problem_.expected.size() && i < expected.size(); ++i)
        expected[i] = problem_.expected[i];
    return EntryOutcome::judge(!tooLong_ && entered_ == expected);
}

QString DivisorsAnswer::echo() const {
    return echo_;
}

// ---------------------------------------------------------------------------
// The topic on the screen.
// ---------------------------------------------------------------------------
WorkUpdate DivisorsTopic::explain(int choice) const {
    return WorkUpdate::writing(4, DivisorsText::explanation(choice));
}

// Only choices 1 and 2 pose a problem. The answer is rebuilt from the new problem, so the count
// and echo start from nothing.
std::optional<PoseOutcome> DivisorsTopic::pose(const PoseRequest& request, RandomSource& random) {
    if (request.choice != 1 && request.choice != 2)
        return std::nullopt;
    problem_ = makeDivisorsProblem(request.choice, random);
    answer_ = DivisorsAnswer(problem_);
    PoseOutcome p;
    p.work.write(4, problem_.statement());
    p.prompt = problem_.entryPrompt(1);
    // The two or three numbers of a common-divisors problem in Whole1, Den1, Num1.
    const std::vector<int>& n = problem_.given;
    // A common-divisors problem passes its numbers as operands, with 0 in the third place when
    // there are only two.
    if (request.choice == 2)
        p.operands[0] = {n[0], n[1], n.size() > 2 ? n[2] : 0};
    return p;
}

EntryOutcome DivisorsTopic::enter(const Pick& pick) {
    EntryOutcome outcome = answer_.enter(static_cast<int>(pick.value), pick.item != 0);
    // The echo is written to label 5 whatever kind of outcome the answer returned.
    outcome.work.write(5, answer_.echo());
    return outcome;
}

WorkUpdate DivisorsTopic::correctAnswer() const {
    return WorkUpdate::writing(6, problem_.correctAnswer());
}

void DivisorsTopic::clear() {
    // Resets the problem to choice 0, so entries are ignored until the next pose.
    problem_ = {};
    answer_ = DivisorsAnswer();
}
