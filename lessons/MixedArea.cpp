// What the lessons of mixed operations and of whole numbers and decimals as
// fractions write alike: their shared texts, the problem row, entries, the
// products entered factor by factor, the result and the correct answer.
#include "lessons/MixedArea.h"

#include "core/LessonPictures.h"

#include <algorithm>

namespace {

// DenominatorPrompt is the first prompt of the products. Closing the denominator stage brings
// NumeratorPrompt, and closing the numerator stage brings ResultPrompt; productStages sets them up
// in that order.
const QString DenominatorPrompt =
    QStringLiteral("分母を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
const QString NumeratorPrompt =
    QStringLiteral("分子を、「数」→「×」→「数」→「×」→「数」\nの順に選んで、◆をクリックしてね！");
const QString ResultPrompt = QStringLiteral(
    "できるだけ約分し、仮分数は帯分数になおした\nけっかを選んで、◆をクリックしてね！");
const QString ResultStep = QStringLiteral("できるだけ約分し、仮分数は帯分数にして終わり。");
const QString AnswerCaptionText = QStringLiteral("正しい答え：");
const QString Equals = QStringLiteral("=");

QString number(int n) {
    return QString::number(n);
}

} // namespace

bool JudgeMixedAnswer(const MixedAnswer& result, const MixedAnswer& entered) {
    return IsRightAnswer(result, entered);
}

namespace MixedArea {

QStringList submitItems() {
    return {QStringLiteral("＋"), QStringLiteral("×"), QStringLiteral("◆")};
}

WorkUpdate problemRow(const ProblemRow& row) {
    WorkUpdate u;
    // At most four terms are written, into slots 1 … 4; any further term is dropped.
    const int n = std::min(static_cast<int>(row.terms.size()), 4);
    for (int i = 0; i < n; ++i) {
        const ProblemTerm& t = row.terms[i];
        const FractionSlot& slot = Slots[1 + i];
        if (t.kind == ProblemTerm::Fraction) {
            u.fraction(slot, t.fraction);
        } else {
            // A whole number or a decimal stands alone in the whole-part label.
            u.write(slot.whole, t.text());
            // A decimal needs the wider label: 64 px against 32 px for a whole number.
            u.widen(slot.whole, t.kind == ProblemTerm::Decimal ? DecimalWidth : IntegerWidth);
            u.hide(Control::Label, slot.num);
            u.hide(Control::Label, slot.den);
        }
        // QStringList::value gives an empty string past the end, so a term without an operator
        // clears its label. For three terms, index 2 writes label 32, the "=" after three terms.
        u.write(operatorAfter(i), row.operators.value(i));
    }
    const QString open = QString::fromLatin1(LessonPictures::OpenParenFile);
    const QString close = QString::fromLatin1(LessonPictures::CloseParenFile);
    // Any other parentheses value writes no pictures.
    if (row.parentheses == RowParentheses::AroundFirstTwo) {
        u.picture(OpenBeforeFirst, open);
        u.picture(CloseAfterSecond, close);
    } else if (row.parentheses == RowParentheses::AroundLastTwo) {
        u.picture(OpenBeforeSecond, open);
        u.picture(CloseAfterThird, close);
    }
    return u;
}

std::array<MixedAnswer, 4> operandsOf(const ProblemRow& row) {
    std::array<MixedAnswer, 4> operands{};
    for (std::size_t i = 0; i < row.terms.size() && i < operands.size(); ++i) {
        const ProblemTerm& t = row.terms[i];
        // A whole number or decimal becomes its digits over 0/0. Array places past the row's terms
        // stay all zero.
        operands[i] = t.kind == ProblemTerm::Fraction ? t.fraction : MixedAnswer{t.digits, 0, 0};
    }
    return operands;
}

void writeEntry(WorkUpdate& u, const FractionSlot& slot, const MixedAnswer& entry) {
    // An entry of 0 3/4 leaves the whole-part label empty. An entry with numerator 0 blanks both
    // fraction labels and hides the bar, so 5 shows as "5" alone.
    u.write(slot.whole, entry.whole > 0 ? number(entry.whole) : QString());
    if (entry.num > 0) {
        u.fractionTexts(slot, {}, number(entry.num), number(entry.den));
    } else {
        u.write(slot.num, {});
        u.write(slot.den, {});
        u.hide(Control::Shape, slot.bar);
    }
}

void writeProducts(WorkUpdate& u, const QString& numerator, const QString& denominator, int width) {
    // The products fill slot 4 and nothing follows them, so slot 5's whole part and the sign after
    // four terms are hidden before the texts go in.
    u.hide(Control::Label, Slots[5].whole);
    u.hide(Control::Label, TermEquals4);
    u.widen(Products.num, width);
    u.widen(Products.den, width);
    u.fractionTexts(Products, {}, numerator, denominator);
}

std::vector<ProductStage> productStages(bool shown) {
    // With `shown` false, the denominator stage has no bar and neither stage widens or hides
    // anything. The numerator stage always switches to the mixed-number wheels.
    ProductStage den{Products.den, shown ? Products.bar : 0, {}, NumeratorPrompt};
    ProductStage num{Products.num, 0, {}, ResultPrompt, MixedWheels};
    if (shown) {
        den.also.hide(Control::Label, Slots[5].whole);
        den.also.hide(Control::Label, TermEquals4);
        den.also.widen(Products.den, ProductWidth);
        num.also.widen(Products.num, ProductWidth);
    }
    // The result's "=" goes up with the numerator stage whether `shown` is true or false.
    num.also.write(ResultEquals, Equals);
    return {den, num};
}

QString productsPrompt() {
    return DenominatorPrompt;
}

QString resultPrompt() {
    return ResultPrompt;
}

StepOutcome resultStep(const MixedAnswer& result) {
    // The button keeps its caption.
    StepOutcome o = StepOutcome::done(false);
    o.work.fraction(Result, result);
    o.work.write(Explanation, ResultStep);
    return o;
}

EntryOutcome resultEntry(const Pick& pick, const MixedAnswer& result) {
    // Either item takes the result.
    const MixedAnswer e = pick.fraction();
    EntryOutcome o = EntryOutcome::judge(JudgeMixedAnswer(result, e));
    writeEntry(o.work, Result, e);
    return o;
}

WorkUpdate correctAnswer(const MixedAnswer& result) {
    WorkUpdate u;
    // The caption and the result go into slot 8, beside the result on the same bar line.
    u.write(AnswerCaption, AnswerCaptionText);
    u.fraction(Answer, result);
    return u;
}

} // namespace MixedArea
