// A problem as a screen shows it in its problem row: fractions, whole
// numbers and decimals joined by operators, with parentheses around two
// neighbouring terms, and the text the drill results table writes for it.
#pragma once

#include "core/MixedAnswer.h"

#include <QString>
#include <QStringList>
#include <vector>

// One term of a problem row.
struct ProblemTerm {
    enum Kind { Fraction, Integer, Decimal };
    Kind kind = Fraction;
    MixedAnswer fraction; // Fraction: whole part, denominator, numerator
    int digits = 0;       // Integer: the number; Decimal: its digits (37)
    int places = 0;       // Decimal: 1 (37 reads 3.7) or 2 (0.37)

    static ProblemTerm mixed(const MixedAnswer& f) { return {Fraction, f, 0, 0}; }
    static ProblemTerm integer(int n) { return {Integer, {}, n, 0}; }
    static ProblemTerm decimal(int digits, int places) { return {Decimal, {}, digits, places}; }

    // A decimal's digits are read over this: 10 for one place, 100 for two.
    int scale() const { return places == 2 ? 100 : 10; }
    // A fraction's whole part carried into its numerator.
    int improper() const { return fraction.whole * fraction.den + fraction.num; }
    // The term as numerator over denominator: a fraction's improper
    // numerator over its denominator, a whole number over 1, a decimal's
    // digits over its scale.
    int numeratorSide() const { return kind == Fraction ? improper() : digits; }
    int denominatorSide() const {
        return kind == Fraction ? fraction.den : kind == Decimal ? scale() : 1;
    }
    // "2・1/2" or "1/2" (the whole part only when above 0), "12", "3.7" or
    // "0.37" (as FormatDecimal writes the value).
    QString text() const;

    bool operator==(const ProblemTerm&) const = default;
};

// Which neighbouring terms stand in parentheses.
enum class RowParentheses {
    None,
    AroundFirstTwo, // (a + b) ÷ c
    AroundLastTwo,  // a × (b + c)
};

struct ProblemRow {
    std::vector<ProblemTerm> terms;
    // The label after each term: "x", "÷", "+" or "-", and "=" after the last.
    QStringList operators;
    RowParentheses parentheses = RowParentheses::None;

    // The problem in one line, terms and operators between single blanks,
    // without the closing "=": "2・1/2 x ( 2/3 + 1・1/4 )".
    QString text() const;
};

// A row of three terms joined by × and ÷ as one fraction of products: the
// denominator-side factors a1, a2, a3 and the numerator-side factors b1, b2,
// b3, a term after "÷" turned over.
struct GatheredFactors {
    int a1 = 0, a2 = 0, a3 = 0;
    int b1 = 0, b2 = 0, b3 = 0;
};
GatheredFactors GatherFactors(const ProblemRow& row);
