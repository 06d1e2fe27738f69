// Mixed-number answers from the wheels and how they are judged.
#include "core/MixedAnswer.h"

#include "core/Arithmetic.h"

MixedAnswer MixedInLowestTerms(int whole, int num, int den) {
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
    return {digitInput[0], digitInput[1] * 10 + digitInput[2], digitInput[3] * 10 + digitInput[4]};
}

QString FormatMixedNumber(int whole, int den, int num) {
    const bool hasFraction = num != 0 || (den != 0 && den != 1);
    const QString fraction = QString::number(num) + QLatin1Char('/') + QString::number(den);
    if (whole > 0)
        return hasFraction ? QString::number(whole) + QStringLiteral("・") + fraction
                           : QString::number(whole);
    return hasFraction ? fraction : QStringLiteral("0");
}

bool IsWholeAnswer(const MixedAnswer& a) {
    return a.num == 0 && (a.den == 0 || a.den == 1);
}

bool IsRightAnswer(const MixedAnswer& expected, const MixedAnswer& entered) {
    if (entered.value() == expected.value())
        return true;
    return IsWholeAnswer(expected) && IsWholeAnswer(entered) && entered.whole == expected.whole;
}
