// The texts of problem terms and problem rows.
#include "problems/ProblemRow.h"

#include "core/Arithmetic.h"

QString ProblemTerm::text() const {
    switch (kind) {
    case Integer:
        return QString::number(digits);
    case Decimal:
        // The digits are read over the scale: 37 with 2 places is 0.37, and with 1 place it is
        // 3.7.
        return FormatDecimal(static_cast<double>(digits) / scale(), places);
    case Fraction:
        break;
    }
    // Fraction breaks out of the switch to reach this return, which also serves any other kind
    // value.
    return FormatMixedNumber(fraction);
}

QString ProblemRow::text() const {
    const int last = static_cast<int>(terms.size()) - 1;
    // Index of the term "(" goes before: 0, or last − 1 for the last two terms, and −1 for none.
    // For example, three terms with AroundLastTwo open at term 1 and close after term 2.
    const int opens = parentheses == RowParentheses::AroundFirstTwo  ? 0
                      : parentheses == RowParentheses::AroundLastTwo ? last - 1
                                                                     : -1;
    QString s;
    for (int i = 0; i <= last; ++i) {
        if (i == opens)
            s += QStringLiteral("( ");
        s += terms[i].text();
        if (opens >= 0 && i == opens + 1)
            s += QStringLiteral(" )");
        // The "=" after the last term is never written. A missing operator comes back from value()
        // as an empty string.
        if (i < last)
            s += QLatin1Char(' ') + operators.value(i) + QLatin1Char(' ');
    }
    return s;
}

GatheredFactors GatherFactors(const ProblemRow& row) {
    int den[3] = {1, 1, 1};
    int num[3] = {1, 1, 1};
    for (int i = 0; i < 3 && i < static_cast<int>(row.terms.size()); ++i) {
        const ProblemTerm& t = row.terms[i];
        // A term after "÷" is turned over, so its numerator side feeds the denominator factors.
        // Slots past the row's terms keep 1.
        const bool divisor = i > 0 && row.operators.value(i - 1) == QStringLiteral("÷");
        den[i] = divisor ? t.numeratorSide() : t.denominatorSide();
        num[i] = divisor ? t.denominatorSide() : t.numeratorSide();
    }
    return {den[0], den[1], den[2], num[0], num[1], num[2]};
}
