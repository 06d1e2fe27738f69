// A mixed number as the fraction screens expect and take it on the wheels:
// whole part, denominator and numerator, and the rule that judges an entry.
#pragma once

#include <QString>

// A whole-number answer may be expected with denominator and numerator 0.
struct MixedAnswer {
    int whole = 0;
    int den = 0;
    int num = 0;

    // The answer encoding: whole × 10000 + den × 100 + num.
    int value() const { return whole * 10000 + den * 100 + num; }
    bool operator==(const MixedAnswer&) const = default;
};

// whole + num/den (num ≥ 0, den > 0) as a mixed number in lowest terms: the
// whole ones carried out of the fraction, the rest reduced. A whole result
// has denominator and numerator 0.
MixedAnswer MixedInLowestTerms(int whole, int num, int den);

// The answer on the wheels: DigitInput[0] is the whole part, [1] and [2] the
// denominator's tens and ones, [3] and [4] the numerator's.
MixedAnswer EnteredAnswer(const int digitInput[5]);

// Whether the answer is a whole number W: numerator 0 and denominator 0 or 1.
bool IsWholeAnswer(const MixedAnswer& a);

// Right when the entry equals the expected answer. A whole number W, expected
// as W with denominator 0 or as W over 1 with numerator 0, is right entered
// on the whole-part wheel alone or as W with denominator 01 and numerator 00.
bool IsRightAnswer(const MixedAnswer& expected, const MixedAnswer& entered);

// The text of an answer or an operand in the drills' results table: "2・3/5",
// "3/5", "2". A whole number (numerator 0, denominator 0 or 1) is its whole
// part alone. Any other fraction part is written even when a wheel was left
// at 0, so an entry is never dropped: numerator 7 without denominator is
// "7/0". Nothing at all is "0".
QString FormatMixedNumber(int whole, int den, int num);
inline QString FormatMixedNumber(const MixedAnswer& a) {
    return FormatMixedNumber(a.whole, a.den, a.num);
}
