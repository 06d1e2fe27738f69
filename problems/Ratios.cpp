// Equal ratios: drawing ratios to simplify and missing terms to find, working
// them out step by step, and judging what the child enters.
#include "problems/Ratios.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

namespace {

// Redraw limits: PairDraws for draws whose test covers both terms, WholeDraws for the whole pairs
// and decimals of the missing term.
constexpr int PairDraws = 1000;
constexpr int WholeDraws = 100;

QString number(int n) {
    return QString::number(n);
}

QString divideText(int divisor) {
    return QStringLiteral("両方の数を、最大公約数の ") + number(divisor) +
           QStringLiteral(" でわる。");
}

QString multiplyText(int lcm) {
    return QStringLiteral("両方の分数に、分母の最小公倍数の ") + number(lcm) +
           QStringLiteral(" をかける。");
}

const QString PairPrompt =
    QStringLiteral("答えを、「数」→「：」→「数」の順に選んで、\n◆をクリックしてね！");

// Both sides as whole-number terms.
RatioStep step(const QString& text, int line, int left, int right) {
    return {text, line, RatioTerm::number(left), RatioTerm::number(right)};
}

} // namespace

RatioTerm RatioTerm::number(int n) {
    // The :: reaches the file's number helper; unqualified, the name would find this static member
    // instead.
    return {false, ::number(n), 0, 0};
}

RatioTerm RatioTerm::tenths(int tenths) {
    return {false, FormatDecimal(tenths / 10.0, 1), 0, 0};
}

RatioTerm RatioTerm::over(int num, int den) {
    // A fraction term leaves text empty; written() builds "num/den" from the two fields.
    return {true, QString(), num, den};
}

RatioTerm RatioTerm::blank() {
    return {false, QStringLiteral("□"), 0, 0};
}

QString RatioTerm::written() const {
    return fraction ? QString(::number(num) + QLatin1Char('/') + ::number(den)) : text;
}

namespace RatioText {
QString simplifyStatement() {
    return QStringLiteral("次の比をかんたんにする。");
}
QString missingTermStatement() {
    return QStringLiteral("□にあてはまる数を求める。答えが分数の時は、\n"
                          "できるだけ約分し、仮分数は帯分数になおす。");
}
// Kinds: 1 whole numbers, 2 decimals, 3 two fractions, any other value a fraction against a
// decimal.
QString simplifyPrompt(int ratioKind) {
    switch (ratioKind) {
    case 1:
        return PairPrompt;
    case 2:
        return QStringLiteral("整数の比になおし、「数」→「：」→「数」の順に\n"
                              "選んで、◆をクリックしてね！");
    case 3:
        return QStringLiteral("両方の分数に、分母の最小公倍数をかけて、「数」→\n"
                              "「：」→「数」の順に選んで、◆をクリックしてね！");
    default:
        return QStringLiteral("小数をできるだけ約分した分数になおし、「分数」→\n"
                              "「：」→「分数」の順に選んで、◆をクリックしてね！");
    }
}
QString missingTermPrompt() {
    return QStringLiteral("答えを選んで◆をクリックしてね！");
}
} // namespace RatioText

// ---- simplifying

RatioTerm SimplifyProblem::term(int i) const {
    // Kind 2 keeps its decimals as tenths in Whole1 and Whole2. Any kind above 3 pairs the left
    // fraction with a right decimal in tenths.
    switch (RatioKind) {
    case 1:
        return RatioTerm::number(i == 1 ? Whole1 : Whole2);
    case 2:
        return RatioTerm::tenths(i == 1 ? Whole1 : Whole2);
    case 3:
        return i == 1 ? RatioTerm::over(Num1, Den1) : RatioTerm::over(Num2, Den2);
    default:
        return i == 1 ? RatioTerm::over(Num1, Den1) : RatioTerm::tenths(Whole2);
    }
}

SimplifyProblem MakeSimplifyProblem(RandomSource& random) {
    random.reseed();
    SimplifyProblem p;
    // below(7)/2 gives 0 for 0–1, 1 for 2–3, 2 for 4–5 and 3 for 6. Kinds 1–3 thus come 2 times in
    // 7 and kind 4 once. MakeMissingTermProblem draws its kind the same way.
    p.RatioKind = random.below(7) / 2 + 1;
    if (p.RatioKind <= 2) {
        for (int draw = 0; draw < PairDraws; ++draw) {
            // Both terms share the factor f (2 … 8). Draws repeat while the terms are equal or
            // either is a multiple of 10, at most PairDraws times.
            const int f = random.below(7) + 2;
            p.Whole1 = (random.below(7) + 1) * f;
            p.Whole2 = (random.below(7) + 1) * f;
            if (p.Whole1 != p.Whole2 && p.Whole1 % 10 != 0 && p.Whole2 % 10 != 0)
                break;
        }
        // For example, f = 3 with 2 and 5 gives 6 : 15, divided by 3 into 2 : 5; as kind 2 the
        // same pair reads 0.6 : 1.5. For kinds 1 and 2 the reduced pair is both the integer pair
        // and the answer.
        p.StepFactor = Gcd3(p.Whole1, p.Whole2, 0);
        p.IntLeft = p.AnswerLeft = p.Whole1 / p.StepFactor;
        p.IntRight = p.AnswerRight = p.Whole2 / p.StepFactor;
        return p;
    }
    for (int draw = 0; draw < PairDraws; ++draw) {
        const RandomPair first = RandomFraction(random, 2);
        p.Den1 = p.FracLeftDen = first.den;
        p.Num1 = p.FracLeftNum = first.num;
        if (p.RatioKind == 3) {
            const RandomPair second = RandomFraction(random, 2);
            p.Den2 = second.den;
            p.Num2 = second.num;
            // StepFactor from Lcm3 of the two denominators clears both fractions, so 1/2 : 2/3
            // with 6 gives 3 : 4.
            p.StepFactor = static_cast<int>(Lcm3(p.Den1, p.Den2, 0));
            p.IntLeft = p.Num1 * p.StepFactor / p.Den1;
            p.IntRight = p.Num2 * p.StepFactor / p.Den2;
        } else {
            const int tens = random.below(9);
            // Tenths with tens 0 … 8 and ones 1 … 8, so the last digit is never 0, as in 15 for
            // 1.5.
            p.Whole2 = 10 * tens + random.below(8) + 1;
            // The decimal as tenths reduced by its common factor with 10, so 15 gives 3/2.
            const int k = Gcd3(p.Whole2, 10, 0);
            p.FracRightDen = 10 / k;
            p.FracRightNum = p.Whole2 / k;
            p.StepFactor = static_cast<int>(Lcm3(p.FracLeftDen, p.FracRightDen, 0));
            p.IntLeft = p.FracLeftNum * p.StepFactor / p.FracLeftDen;
            p.IntRight = p.FracRightNum * p.StepFactor / p.FracRightDen;
        }
        // Kind 4 has no second denominator to compare. Both integer terms must stay below 100.
        if ((p.RatioKind == 4 || p.Den1 != p.Den2) && p.IntLeft < 100 && p.IntRight < 100)
            break;
    }
    // For example, kind 4 over 3/4 : 1.5 gives 3/4 : 3/2, then 3 : 6 with StepFactor 4, and here 1
    // : 2.
    const int h = Gcd3(p.IntLeft, p.IntRight, 0);
    p.AnswerLeft = p.IntLeft / h;
    p.AnswerRight = p.IntRight / h;
    return p;
}

std::vector<RatioStep> SimplifySteps(const SimplifyProblem& p) {
    std::vector<RatioStep> steps;
    const int reduceBy = Gcd3(p.IntLeft, p.IntRight, 0);
    switch (p.RatioKind) {
    case 1:
        // Kind 1 has one line: the pair divided by StepFactor, where IntLeft and IntRight already
        // hold the result.
        steps.push_back(step(divideText(p.StepFactor), 1, p.IntLeft, p.IntRight));
        break;
    case 2:
        // Multiplying the tenths by 10 gives Whole1 and Whole2 themselves as the integer pair. The
        // division by their common factor follows.
        steps.push_back(
            step(QStringLiteral("両方の数を、10 倍して整数の比にする。"), 1, p.Whole1, p.Whole2));
        steps.push_back(
            step(divideText(Gcd3(p.Whole1, p.Whole2, 0)), 2, p.AnswerLeft, p.AnswerRight));
        break;
    case 3:
        steps.push_back(step(multiplyText(p.StepFactor), 1, p.IntLeft, p.IntRight));
        // A division line is added only when the integer pair still shares a factor.
        if (reduceBy != 1)
            steps.push_back(step(divideText(reduceBy), 2, p.AnswerLeft, p.AnswerRight));
        break;
    case 4:
        steps.push_back({QStringLiteral("小数に 10/10 をかけて分数になおし、できるだけ\n"
                                        "小さく約分する。"),
                         1, RatioTerm::over(p.FracLeftNum, p.FracLeftDen),
                         RatioTerm::over(p.FracRightNum, p.FracRightDen)});
        steps.push_back(step(multiplyText(p.StepFactor), 2, p.IntLeft, p.IntRight));
        if (reduceBy != 1)
            steps.push_back(step(divideText(reduceBy), 3, p.AnswerLeft, p.AnswerRight));
        break;
    default:
        break;
    }
    return steps;
}

bool JudgeRatioAnswer(const SimplifyProblem& p, int left, int right) {
    // Both terms must equal the reduced pair, so an equal but unreduced ratio is judged wrong.
    return left == p.AnswerLeft && right == p.AnswerRight;
}

QString CorrectAnswerText(const SimplifyProblem& p) {
    return QStringLiteral("正しい答え： ") + number(p.AnswerLeft) + QStringLiteral(" : ") +
           number(p.AnswerRight);
}

SimplifyEntry::Result SimplifyEntry::pick(RatioPick item, const int digitInput[5]) {
    Result r;
    // A verdict already given, or no problem set (RatioKind 0), leaves the Result at its default.
    if (judged_ || problem_.RatioKind == 0)
        return r;
    // digitInput[3] and [4] are the tens and ones of the entered number. On the fraction line, [1]
    // and [2] give the denominator.
    const int entered = digitInput[3] * 10 + digitInput[4];
    const bool fractions = problem_.RatioKind == 4 && line_ == 1;
    r.line = line_;
    // ◆ enters the right term and ":" the left, so rightTerm tells the screen which side to fill.
    r.rightTerm = item == RatioPick::Submit;
    r.term = fractions ? RatioTerm::over(entered, digitInput[1] * 10 + digitInput[2])
                       : RatioTerm::number(entered);
    // ":" only stores the left term. r.wheels is 2 on the fraction line and 1 otherwise.
    if (item == RatioPick::Separator) {
        left_ = entered;
        r.kind = Result::Kind::Term;
        r.wheels = fractions ? 2 : 1;
        return r;
    }
    // Kind 4 works three lines (fractions, integers, reduced pair); the others work two.
    const int lastLine = problem_.RatioKind == 4 ? 3 : 2;
    if (fractions || (line_ < lastLine && Gcd3(left_, entered, 0) != 1)) {
        ++line_;
        left_ = 0;
        r.kind = Result::Kind::NextLine;
        r.wheels = 1;
        r.prompt =
            fractions ? QStringLiteral("両方の分数に、分母の最小公倍数をかけてね！") : PairPrompt;
        return r;
    }
    // A pair with no common factor, or any pair on the last line, is judged.
    judged_ = true;
    r.kind = Result::Kind::Judged;
    r.right = JudgeRatioAnswer(problem_, left_, entered);
    return r;
}

// ---- the missing term

int MissingTermProblem::CorrectValue() const {
    // Kind 4 answers a fraction, taken through its value(). The others answer the whole term that
    // is blank.
    if (RatioKind == 4)
        return answer().value();
    // BlankSide 1 blanks the fourth term (IntRight); BlankSide 2 blanks the third (IntLeft).
    return BlankSide == 1 ? IntRight : IntLeft;
}

RatioTerm MissingTermProblem::term(int i) const {
    if ((i == 3 && BlankSide == 2) || (i == 4 && BlankSide == 1))
        return RatioTerm::blank();
    switch (RatioKind) {
    case 4: {
        // Terms 1 and 3 share Den1, and terms 2 and 4 share Den2. The second pair is the first
        // with its numerators times Multiplier.
        const int nums[] = {Num1, Num2, FracLeftNum, FracRightNum};
        return RatioTerm::over(nums[i - 1], i % 2 == 1 ? Den1 : Den2);
    }
    case 3:
        // Kind 3 shows its first two terms as tenths and falls through for the whole third and
        // fourth.
        if (i <= 2)
            return RatioTerm::tenths(i == 1 ? Whole1 : Whole2);
        [[fallthrough]];
    default: {
        const int terms[] = {Whole1, Whole2, IntLeft, IntRight};
        return RatioTerm::number(terms[i - 1]);
    }
    }
}

MissingTermProblem MakeMissingTermProblem(RandomSource& random) {
    random.reseed();
    MissingTermProblem p;
    p.RatioKind = random.below(7) / 2 + 1;
    // below(9)/5 + 1 gives side 1 for 0–4 and side 2 for 5–8.
    p.BlankSide = random.below(9) / 5 + 1;
    switch (p.RatioKind) {
    case 1:
        for (int draw = 0; draw < WholeDraws; ++draw) {
            p.Whole1 = random.below(7) + 2;
            p.Whole2 = random.below(7) + 2;
            if (p.Whole1 != p.Whole2)
                break;
        }
        // For example, 3 : 5 with Multiplier 4 gives 12 : 20.
        p.Multiplier = random.below(7) + 2;
        p.IntLeft = p.Whole1 * p.Multiplier;
        p.IntRight = p.Whole2 * p.Multiplier;
        break;
    case 2:
        for (int draw = 0; draw < PairDraws; ++draw) {
            p.Multiplier = random.below(7) + 2;
            p.IntLeft = random.below(7) + 1;
            // Kind 2 works the other way round: the shown pair is the answer pair times
            // Multiplier. For example, 2 : 3 times 4 shows 8 : 12.
            p.Whole1 = p.IntLeft * p.Multiplier;
            p.IntRight = random.below(7) + 1;
            p.Whole2 = p.IntRight * p.Multiplier;
            if (p.Whole1 != p.Whole2 && p.Whole1 % 10 != 0 && p.Whole2 % 10 != 0)
                break;
        }
        break;
    case 3: {
        bool fits = false;
        for (int draw = 0; draw < WholeDraws && !fits; ++draw) {
            // Tenths 1 … 88 with a nonzero last digit, and Multiplier 20 … 70 in tens.
            // Whole·Multiplier/10 is then the decimal times Multiplier/10 as a whole number, so 12
            // (1.2) with 30 gives 36.
            p.Whole1 = 10 * random.below(9) + random.below(8) + 1;
            p.Whole2 = 10 * random.below(9) + random.below(8) + 1;
            p.Multiplier = (random.below(6) + 2) * 10;
            p.IntLeft = p.Whole1 * p.Multiplier / 10;
            p.IntRight = p.Whole2 * p.Multiplier / 10;
            fits = p.Whole1 != p.Whole2 && p.IntLeft < 100 && p.IntRight < 100;
        }
        // The last draw could leave a blank of 100 or more, which the two
        // wheels cannot take: pose a problem that fits instead.
        if (!fits) {
            p.Whole1 = 12;
            p.Whole2 = 8;
            p.Multiplier = 30;
            p.IntLeft = 36;
            p.IntRight = 24;
        }
        break;
    }
    default: {
        for (int draw = 0; draw < PairDraws; ++draw) {
            const RandomPair first = RandomFraction(random, 2);
            const RandomPair second = RandomFraction(random, 2);
            p.Den1 = first.den;
            p.Num1 = first.num;
            p.Den2 = second.den;
            p.Num2 = second.num;
            p.Multiplier = random.below(7) + 2;
            // The tests keep both new numerators below 100 and their whole parts below 10.
            p.FracLeftNum = p.Num1 * p.Multiplier;
            p.FracRightNum = p.Num2 * p.Multiplier;
            if (p.Den1 != p.Den2 && p.FracLeftNum < 100 && p.FracRightNum < 100 &&
                p.FracLeftNum / p.Den1 < 10 && p.FracRightNum / p.Den2 < 10)
                break;
        }
        const int n = p.BlankSide == 1 ? p.FracRightNum : p.FracLeftNum;
        const int d = p.BlankSide == 1 ? p.Den2 : p.Den1;
        // Gcd3 of the blank's numerator and denominator. A value other than 1 makes
        // WorkedMissingTerm add the reducing step.
        p.StepFactor = Gcd3(n, d, 0);
        // For example, 1/2 : 2/3 with Multiplier 3 and BlankSide 1 blanks 6/3, which is reduced
        // here.
        const MixedAnswer a = MixedInLowestTerms(0, n, d);
        p.AnswerWhole = a.whole;
        p.AnswerDen = a.den;
        p.AnswerNum = a.num;
        break;
    }
    }
    return p;
}

MissingTermWork WorkedMissingTerm(const MissingTermProblem& p) {
    const bool side1 = p.BlankSide == 1;
    const QString m = number(p.Multiplier);
    MissingTermWork w;
    if (p.RatioKind == 4) {
        // The known third or fourth numerator against its first or second.
        const QString known = number(side1 ? p.FracLeftNum : p.FracRightNum);
        const QString from = number(side1 ? p.Num1 : p.Num2);
        const QString other = number(side1 ? p.Num2 : p.Num1);
        w.explanation =
            known + QStringLiteral(" は ") + from + QStringLiteral(" の ") + m +
            QStringLiteral(" 倍なので、\n") + other + QStringLiteral(" も ") + m +
            (p.StepFactor != 1 ? QStringLiteral(" 倍し、約分する。") : QStringLiteral(" 倍する。"));
        // The answer goes in as a MixedAnswer with the fraction flag set; the text holds only the
        // caption.
        w.answer = {QStringLiteral("□ = "), true, p.answer()};
        return w;
    }
    // When the fourth term is blank, the third is known and pairs with the first, and the blank's
    // partner is the second. For example, 3 : 5 = 12 : □ gives known 12, from 3, other 5.
    const QString known = p.term(side1 ? 3 : 4).written();
    const QString from = p.term(side1 ? 1 : 2).written();
    const QString other = p.term(side1 ? 2 : 1).written();
    // In kind 2 the known term is its partner divided by Multiplier, so the text divides; kinds 1
    // and 3 multiply.
    if (p.RatioKind == 2)
        w.explanation = known + QStringLiteral(" は ") + from + QStringLiteral(" を ") + m +
                        QStringLiteral(" でわった数なので、\n") + other + QStringLiteral(" を ") +
                        m + QStringLiteral(" でわる。");
    else
        w.explanation = known + QStringLiteral(" は ") + from + QStringLiteral(" の ") + m +
                        QStringLiteral(" 倍なので、\n") + other + QStringLiteral(" を ") + m +
                        QStringLiteral(" 倍する。");
    w.answer.text = QStringLiteral("□ = ") + number(p.CorrectValue());
    return w;
}

bool JudgeRatioAnswer(const MissingTermProblem& p, const int digitInput[5]) {
    // Kind 4 compares the answer built from all five wheels. The others read the tens and ones
    // wheels, so 3 and 6 give 36.
    if (p.RatioKind == 4)
        return IsRightAnswer(p.answer(), EnteredAnswer(digitInput));
    return digitInput[3] * 10 + digitInput[4] == p.CorrectValue();
}

RatioAnswerLine CorrectAnswerLine(const MissingTermProblem& p) {
    const QString caption = QStringLiteral("　正しい答え： ");
    // A fraction answer travels as a MixedAnswer with the flag set; a whole answer is written into
    // the text.
    if (p.RatioKind == 4)
        return {caption, true, p.answer()};
    return {caption + number(p.CorrectValue()), false, {}};
}
