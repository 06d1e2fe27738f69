// Helpers for the tests of the screens for multiplying and dividing
// fractions: forcing a problem through the random draws, and reading the
// work area as one line such as "2/3 x 3/4 = [2 x 3]/[3 x 4] | = 1/2".
#pragma once

#include "lessons/Products.h"
#include "support/Fakes.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace ProductPlay {

// Operands as whole, denominator, numerator, two or three times; a whole
// number is {W, 0, 0}.
using Operands = QList<int>;

// Queues the draws that make the lesson pose `operands` at its first
// attempt: the multiplying screen's VariantDraw (sub-topics 1 and 2), the
// whole parts, then numerator and denominator of each fraction; the whole
// number of sub-topic 1 comes after its fraction.
inline void force(ScriptedRandom& random, ProductOp op, int shape, const Operands& o,
                  int variantDraw = 8) {
    if (op == ProductOp::Multiply && shape <= ProductProblem::TwoFractions)
        random.push({variantDraw});
    const int count = static_cast<int>(o.size() / 3);
    if (shape >= ProductProblem::TwoMixed)
        for (int i = 0; i < count; ++i)
            random.pushBetween(shape == ProductProblem::TwoMixed ? 1 : 0, o[3 * i]);
    for (int i = 0; i < count; ++i) {
        if (o[3 * i + 1] == 0) {
            random.pushBetween(2, o[3 * i]);
            continue;
        }
        random.pushBetween(1, o[3 * i + 2]);
        random.pushBetween(2, o[3 * i + 1]);
    }
}

// A slot as "2", "3/4", "2 3/4" or "[2 x 3]/[3 x 4]" (numerator first); a
// numerator or denominator without its bar, or a bar without them, shows
// as "{…}" so the test fails.
inline QString slotText(const FractionSlot& slot, const std::function<QString(int)>& text,
                        const std::function<bool(int)>& bar) {
    auto part = [&](int label) {
        const QString t = label > 0 ? text(label) : QString();
        return t.contains(QLatin1Char(' ')) ? QLatin1Char('[') + t + QLatin1Char(']') : t;
    };
    const QString whole = part(slot.whole), num = part(slot.num), den = part(slot.den);
    const bool shown = bar(slot.bar);
    QStringList parts;
    if (!whole.isEmpty())
        parts << whole;
    if (shown && !num.isEmpty() && !den.isEmpty())
        parts << num + QLatin1Char('/') + den;
    else if (shown || !num.isEmpty() || !den.isEmpty())
        parts << QStringLiteral("{%1/%2 bar %3}").arg(num, den).arg(shown);
    return parts.join(QLatin1Char(' '));
}

// The work area row by row, joined by " | ".
inline QString render(const std::function<QString(int)>& text,
                      const std::function<bool(int)>& bar) {
    using namespace ProductArea;
    const QList<QList<int>> rows = {
        {-1, 27, -2, 28, -3, 29, -4, 30, -5}, {31, -6, 32, -7}, {5, -8}};
    QStringList lines;
    for (const QList<int>& row : rows) {
        QStringList items;
        for (int item : row) {
            const QString t = item < 0 ? slotText(Slots[-item], text, bar) : text(item);
            if (!t.isEmpty())
                items << t;
        }
        if (!items.isEmpty())
            lines << items.join(QLatin1Char(' '));
    }
    return lines.join(QStringLiteral(" | "));
}

} // namespace ProductPlay
