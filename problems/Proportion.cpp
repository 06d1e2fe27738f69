// Proportion tables: drawing a directly or inversely proportional table, its
// explanation or task, its blanks, and reading and judging the child's answers.
#include "problems/Proportion.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

namespace {

// Redraw limits for the two factors of the direct table and for b of the inverse table.
constexpr int FactorDraws = 10;
constexpr int ProductDraws = 100;

QString number(int n) {
    return QString::number(n);
}

// Tenths written as a one-place decimal, so 12 is written as FormatDecimal writes 1.2.
QString tenths(int t) {
    return FormatDecimal(t / 10.0, 1);
}

// Both directions share the wanted-answer line chosen by kind: 1 integers, 2 decimals or integers,
// any other value fractions or integers.
QString task(bool inverse, int kind) {
    const QString relation =
        inverse ? QStringLiteral("○と□は反比例している。") : QStringLiteral("○と□は比例している。");
    const QString wanted = kind == 1 ? QStringLiteral("□にあてはまる整数を求める。")
                           : kind == 2 ? QStringLiteral("□にあてはまる小数か整数を求める。")
                                       : QStringLiteral("□にあてはまる分数か整数を求める。");
    return relation + wanted +
           QStringLiteral("\n分数はできるだけ約分し、仮分数はそのままでいいよ。");
}

// "次へ" reseeds and draws the kind in both modes; study mode then takes its
// own kind in turn.
int drawKind(RandomSource& random, bool study, int studyKind) {
    // The reseed and the kind draw happen in study mode too, so later draws start at the same
    // point of the stream in both modes. below(8)/3 maps 0–2 to kind 1, 3–5 to kind 2 and 6–7 to
    // kind 3.
    random.reseed();
    const int drawn = random.below(8) / 3 + 1;
    if (!study)
        return drawn;
    // Study mode cycles through the kinds: studyKind 4 gives 1 and 5 gives 2, while a value below
    // 1 gives 1.
    return studyKind >= 1 ? (studyKind - 1) % 3 + 1 : 1;
}

void setFraction(ProportionTable& t, int i, int num, int den) {
    // Reduces by Gcd3(num, den, 0), so 6 over 4 with a common factor 2 becomes 3/2. SquareRow gets
    // the value only when the denominator reduces to 1, so 0 there marks a fraction cell.
    const int g = Gcd3(num, den, 0);
    t.SquareNum[i] = num / g;
    t.SquareDen[i] = den / g;
    t.SquareRow[i] = t.SquareDen[i] == 1 ? t.SquareNum[i] : 0;
}

// One blank in every column but the complete one: the ○ cell 5 times in 9.
void chooseBlanks(ProportionTable& t, RandomSource& random) {
    // Only columns 1 … 3 can stay complete, so column 4 always has a blank.
    t.CompleteColumn = random.below(3) + 1;
    for (int column = 1; column <= 4; ++column) {
        if (column == t.CompleteColumn)
            continue;
        // below(9) gives 0 … 8, and 0 … 4 are 5 of those 9 values, which blank the ○ cell.
        if (random.below(9) <= 4) {
            t.CircleBlank[column - 1] = true;
            // Appended in column order, so the expected answers run left to right, the order the
            // entry reads them in.
            t.ExpectedAnswers << t.circleText(column);
        } else {
            t.SquareBlank[column - 1] = true;
            t.ExpectedAnswers << t.squareText(column);
        }
    }
}

QString proportionExplanation(const ProportionTable& t) {
    // Integer quotient of the first column, so ○ 1 under □ 3 gives 3. In kind 2 the □ row is in
    // tenths, so q is the factor in tenths.
    const int q = t.SquareRow[0] / t.CircleRow[0];
    switch (t.TableKind) {
    case 1:
        return QStringLiteral("上の表で、○と□の数をタテに見ると、どれも \n") + number(q) +
               QStringLiteral(" 倍になっているね。\n"
                              "このように、タテの関係がどれも同じ倍になっているとき、\n"
                              "○と□は「比例している」というよ。\n\n"
                              "また、ヨコに見ると、○が２倍、３倍、…になると、\n"
                              "□も２倍、３倍、…になっているね。");
    case 2:
        return QStringLiteral("タテの関係はどれも ") + tenths(q) +
               QStringLiteral(" 倍で、○と□は比例\nしているよ。");
    default: {
        // A fraction cell (SquareRow 0) gives the factor as its numerator over its denominator
        // times ○, left unreduced. A whole cell gives q.
        const QString factor = t.SquareRow[0] == 0
                                   ? QString(number(t.SquareNum[0]) + QLatin1Char('/') +
                                             number(t.SquareDen[0] * t.CircleRow[0]))
                                   : number(q);
        return QStringLiteral("タテの関係はどれも ") + factor +
               QStringLiteral(" 倍で、比例しているよ。");
    }
    }
}

QString inverseExplanation(const ProportionTable& t, int m) {
    // Kinds 1 and 2 take the first column's product as the table's constant; in kind 2 it is in
    // tenths.
    const int product = t.SquareRow[0] * t.CircleRow[0];
    switch (t.TableKind) {
    case 1:
        return QStringLiteral("上の表で、○と□のタテどうしの数をかけると、 \nどれも") +
               number(product) +
               QStringLiteral(" になるね。\n"
                              "このように、タテどうしの数をかけた答えがどれも同じ数に\n"
                              "なるとき、○と□は「反比例している」というよ。\n\n"
                              "また、ヨコに見ると、○が２倍、３倍、…になると、\n"
                              "□は 1/2 倍、1/3 倍、…になっているね。");
    case 2:
        return QStringLiteral("タテどうしの数をかけると、どれも ") + tenths(product) +
               QStringLiteral(" で、\n○と□は反比例しているよ。");
    default:
        // Kind 3 cells are b over the column number and ○ is m times it, so every product is b·m.
        return QStringLiteral("タテどうしの数をかけると、どれも ") + number(t.SquareNum[0] * m) +
               QStringLiteral(" で、\n○と□は反比例しているよ。");
    }
}

} // namespace

namespace ProportionText {
QString entryPrompt() {
    return QStringLiteral("左から、「答①」→「＆」→「答②」→「＆」→「答③」\n"
                          "→「◆」の順に答えてね！\n"
                          "小数は、「数」→「・」→「数」の順で、\n"
                          "分数は、「分子」→「／」→「分母」の順で答えてね！");
}
QStringList entryItems() {
    return {QStringLiteral("&"), QStringLiteral("・"), QStringLiteral("／"), QStringLiteral("◆")};
}
} // namespace ProportionText

QString ProportionTable::circleText(int column) const {
    return number(CircleRow[column - 1]);
}

QString ProportionTable::squareText(int column) const {
    const int i = column - 1;
    switch (TableKind) {
    case 2:
        // Kind 2 stores tenths, so 4 is written "0.4".
        return tenths(SquareRow[i]);
    case 3:
        if (squareIsFraction(column))
            return number(SquareNum[i]) + QLatin1Char('/') + number(SquareDen[i]);
        // A kind-3 cell that reduced to a whole value is written as its numerator alone.
        return number(SquareNum[i]);
    default:
        return number(SquareRow[i]);
    }
}

bool ProportionTable::squareIsFraction(int column) const {
    return TableKind == 3 && SquareDen[column - 1] > 1;
}

ProportionTable MakeProportionTable(RandomSource& random, bool study, int studyKind) {
    ProportionTable t;
    t.TableKind = drawKind(random, study, studyKind);
    // Starts at 1 … 4 in test mode and 0 in study mode, and each column adds 1 … 3 (1 in study
    // mode). Study mode therefore gives ○ = 1, 2, 3, 4.
    int s = random.below(4) + 1;
    if (study)
        s = 0;
    int kA = 0;
    int kB = 0;
    // Redraws kA (2 … 4) and kB (2 or 3) while they are equal, at most FactorDraws times.
    for (int draw = 0; draw < FactorDraws; ++draw) {
        kA = random.below(3) + 2;
        kB = random.below(2) + 2;
        if (kA != kB)
            break;
    }
    for (int i = 0; i < 4; ++i) {
        int d = random.below(3) + 1;
        if (study)
            d = 1;
        s += d;
        // For example, s = 2 with steps 1, 3, 2, 1 gives ○ = 3, 6, 8, 9. With kA = 3 the kind-1 □
        // row is then 9, 18, 24, 27.
        t.CircleRow[i] = s;
        if (t.TableKind == 1)
            t.SquareRow[i] = s * kA;
        else if (t.TableKind == 2)
            t.SquareRow[i] = s * kB;
        else
            setFraction(t, i, s * kB, kA);
    }
    // Study mode explains the relation and sets no blanks. Test mode states the task, then draws
    // the blanks from the same stream.
    if (study) {
        t.text = proportionExplanation(t);
    } else {
        t.text = task(false, t.TableKind);
        chooseBlanks(t, random);
    }
    return t;
}

ProportionTable MakeInverseTable(RandomSource& random, bool study, int studyKind) {
    ProportionTable t;
    t.inverse = true;
    t.TableKind = drawKind(random, study, studyKind);
    // a, b, m and c are drawn whatever the kind, so the number of draws before the blanks does not
    // depend on it.
    const int a = random.below(6) + 1;
    int b = 0;
    // b is 1 … 15, redrawn while it is 12, at most ProductDraws times.
    for (int draw = 0; draw < ProductDraws; ++draw) {
        b = random.below(15) + 1;
        if (b != 12)
            break;
    }
    // m is 1 for 0 … 4 and 2 for 5 … 8, so ○ runs 1, 2, 3, 4 in 5 of 9 tables and 2, 4, 6, 8
    // otherwise.
    const int m = random.below(9) / 5 + 1;
    const int c = random.below(3) + 1;
    for (int i = 0; i < 4; ++i) {
        const int column = i + 1;
        // 12a and 24c divide by 1, 2, 3 and 4, so every kind-1 and kind-2 cell is exact. For
        // example, m = 1 and a = 2 give □ = 24, 12, 8, 6.
        t.CircleRow[i] = m * column;
        if (t.TableKind == 1)
            t.SquareRow[i] = (m == 1 ? 12 * a : 24 * c) / column;
        else if (t.TableKind == 2)
            t.SquareRow[i] = (m == 1 ? 12 * c : 24 * c) / column;
        else
            setFraction(t, i, b, column);
    }
    if (study) {
        t.text = inverseExplanation(t, m);
    } else {
        t.text = task(true, t.TableKind);
        chooseBlanks(t, random);
    }
    return t;
}

std::optional<ProportionTable> MakeProportionProblem(int choice, RandomSource& random, bool study,
                                                     int studyKind) {
    if (choice == 1)
        return MakeProportionTable(random, study, studyKind);
    if (choice == 2)
        return MakeInverseTable(random, study, studyKind);
    return std::nullopt;
}

bool JudgeProportionAnswer(const QStringList& expected, const QStringList& entered) {
    // List equality: same count, same order, same spelling.
    return expected == entered;
}

ProportionEntry::Result ProportionEntry::pick(ProportionPick item, int number) {
    Result r;
    // After the verdict, every pick returns the default Result, whose kind is Ignored.
    if (judged_)
        return r;
    const QString n = QString::number(number);
    switch (item) {
    case ProportionPick::Point:
    case ProportionPick::Slash:
        // Starts the answer anew as the wheel number plus "." or "/", so 3 then "・" gives "3.". An
        // open part already written is replaced.
        current_ = n + (item == ProportionPick::Point ? QLatin1Char('.') : QLatin1Char('/'));
        open_ = true;
        r.kind = Result::Kind::Part;
        r.wheels = item == ProportionPick::Point ? 2 : 1;
        return r;
    case ProportionPick::And:
    case ProportionPick::Submit:
        // An open part takes the number as its tail, so "3." and 7 give "3.7" and "3/" and 2 give
        // "3/2". Otherwise the number alone is the answer.
        current_ = open_ ? current_ + n : n;
        open_ = false;
        answers_ << current_;
        echo_ += current_;
        if (item == ProportionPick::And) {
            echo_ += QStringLiteral(" ＆ ");
            r.kind = Result::Kind::Answer;
            r.wheels = 1;
            return r;
        }
        // ◆ closes the last answer and judges the whole list; any later pick is ignored.
        judged_ = true;
        r.kind = Result::Kind::Judged;
        r.right = JudgeProportionAnswer(expected_, answers_);
        return r;
    }
    return r;
}
