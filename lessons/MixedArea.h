// The work area that the lessons of mixed operations (TForm14) and of whole
// numbers and decimals as fractions (TForm15) share: where the problem, the
// intermediate form, the result and the correct answer stand, and what both
// write alike — the problem row, an entry as the wheels give it, the one
// fraction of products entered factor by factor, the result and its verdict.
#pragma once

#include "lessons/LessonTopic.h"
#include "lessons/ProductStages.h"
#include "problems/ProblemRow.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace MixedArea {

// Slots 1 … 8 are Label6 … Label29 in threes (whole part, numerator,
// denominator) with Shape1 … Shape8. Slots 1 … 3 hold the first three
// terms; slot 4 the fourth term, or the intermediate form: the one fraction
// of products, or the first of two fractions; slots 5 and 6 two fractions
// of the intermediate form; slot 7 the result; slot 8 the correct answer.
inline constexpr FractionSlot Slots[] = {{},
                                         {6, 8, 7, 1},
                                         {9, 11, 10, 2},
                                         {12, 14, 13, 3},
                                         {15, 17, 16, 4},
                                         {18, 20, 19, 5},
                                         {21, 23, 22, 6},
                                         {24, 26, 25, 7},
                                         {27, 29, 28, 8}};
inline constexpr FractionSlot Products = Slots[4];
inline constexpr FractionSlot Result = Slots[7];
inline constexpr FractionSlot Answer = Slots[8];

inline constexpr int Explanation = 4;   // the statement or the step's explanation
inline constexpr int AnswerCaption = 5; // "正しい答え："
inline constexpr int LastLabel = 36;
inline constexpr int Bars = 8;
// After term i (0-based) its operator, or "=" after the last term.
inline constexpr int operatorAfter(int i) {
    return 30 + i;
}
inline constexpr int TermEquals3 = 32; // "=" after three terms
inline constexpr int TermEquals4 = 33; // after four, or the sign between two fractions
inline constexpr int SecondSign = 34;  // between slots 5 and 6
inline constexpr int ResultEquals = 35;
inline constexpr int Verdict = 36;

// The parenthesis pictures: around the first two terms, or the last two.
inline constexpr int OpenBeforeFirst = 2, CloseAfterSecond = 3;
inline constexpr int OpenBeforeSecond = 4, CloseAfterThird = 5;

// The least widths of a whole number and of a decimal standing as a term,
// and of the one fraction of products.
inline constexpr int IntegerWidth = 32;
inline constexpr int DecimalWidth = 64;
inline constexpr int ProductWidth = 120;
inline constexpr int DecimalProductWidth = 140;

// The wheel forms: a number (two or three digits) and a mixed number.
enum Wheels { NumberWheels = 1, MixedWheels = 2 };

// The submit box: "＋" and "×" take a factor or the first fraction, "◆"
// closes the entry.
enum Item { PlusItem = 0, TimesItem = 1, CloseItem = 2 };
QStringList submitItems();

// The problem row: fractions with their bars, whole numbers and decimals
// alone in their whole-part labels (at least as wide as IntegerWidth and
// DecimalWidth), the operators and "=", the parentheses pictures.
WorkUpdate problemRow(const ProblemRow& row);
// The operands the shared state mirrors: a fraction as it is, a whole
// number or decimal as its digits in the whole part.
std::array<MixedAnswer, 4> operandsOf(const ProblemRow& row);

// Writes an entry into `slot` as the wheels give it: the whole part when
// above 0, the fraction when its numerator is; what the slot showed before
// goes.
void writeEntry(WorkUpdate& u, const FractionSlot& slot, const MixedAnswer& entry);

// The one fraction of products written out in slot 4, `width` wide:
// numerator over denominator, with the signs after slot 4 hidden.
void writeProducts(WorkUpdate& u, const QString& numerator, const QString& denominator, int width);

// The denominator product, then the numerator product, entered factor by
// factor; closing the numerator asks for the result on the mixed-number
// wheels. `shown` false: the products go into slot 4's labels, which the
// problem row keeps hidden, and the row stays as it is.
std::vector<ProductStage> productStages(bool shown = true);
// The first prompt of the products: the denominator's factors.
QString productsPrompt();
// The prompt after the intermediate form: the result, as small as it gets.
QString resultPrompt();

// The last study step: the result, reduced and as a mixed number (a whole
// number alone).
StepOutcome resultStep(const MixedAnswer& result);
// The result entered on the mixed-number wheels, and its verdict.
EntryOutcome resultEntry(const Pick& pick, const MixedAnswer& result);
// After the verdict: "正しい答え：" and the result.
WorkUpdate correctAnswer(const MixedAnswer& result);

} // namespace MixedArea

// JudgeMixedAnswer, which the lesson of whole numbers and decimals calls
// JudgeToFractionAnswer: right when the entry is the result in lowest terms;
// a whole result W is right as W alone or as W with denominator 01 and
// numerator 00.
bool JudgeMixedAnswer(const MixedAnswer& result, const MixedAnswer& entered);
inline constexpr auto& JudgeToFractionAnswer = JudgeMixedAnswer;
