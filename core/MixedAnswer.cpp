// Mixed-number answers from the wheels, how they are judged and written.
#include "core/MixedAnswer.h"

#include "core/Arithmetic.h"

MixedAnswer MixedInLowestTerms(int whole, int num, int den) {
    // Whole ones are carried out of the fraction first: 1 + 7/3 gives whole 3 and rest 1. With
    // rest 0, den and num stay 0, which is the whole-answer form.
    MixedAnswer a{whole + num / den, 0, 0};
    const int rest = num % den;
    if (rest > 0) {
        const int g = Gcd3(den, rest, 0);
        a.den = den / g;
        a.num = rest / g;
    }
    return a;
}

MixedAnswer EnteredAnswer(const int digitInput[5]) {
    // The wheels 2,0,5,0,3 give whole 2, den 5 and num 3.
    return {digitInput[0], digitInput[1] * 10 + digitInput[2], digitInput[3] * 10 + digitInput[4]};
}

bool IsWholeAnswer(const MixedAnswer& a) {
    return a.num == 0 && (a.den == 0 || a.den == 1);
}

bool IsRightAnswer(const MixedAnswer& expected, const MixedAnswer& entered) {
    if (entered.value() == expected.value())
        return true;
    // The two whole forms differ in value: 3 with den 0 encodes as 30000, and 3 over 1 as 30100.
    // This line accepts either one for the other.
    return IsWholeAnswer(expected) && IsWholeAnswer(entered) && entered.whole == expected.whole;
}

QString FormatMixedNumber(int whole, int den, int num) {
    // The braces build {whole, den, num} in the struct's field order, so the arguments land in the
    // matching fields.
    if (IsWholeAnswer({whole, den, num}))
        return QString::number(whole);
    const QString fraction = QString::number(num) + QLatin1Char('/') + QString::number(den);
    return whole > 0 ? QString::number(whole) + QStringLiteral("・") + fraction : fraction;
}
