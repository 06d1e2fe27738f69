// Helpers for the tests of the screens for multiplying and dividing
// fractions: forcing a problem through the random draws, and reading the
// work area as one line such as "2/3 x 3/4 = [2 x 3]/[3 x 4] | = 1/2".
#pragma once

#include "lessons/Products.h"
#include "support/Fakes.h"
#include "test_lesson_play.h"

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

// The work area row by row, joined by " | " (slots as LessonPlay::slotText
// reads them: a product as "[2 x 3]").
inline QString render(const std::function<QString(int)>& text,
                      const std::function<bool(int)>& bar) {
    using namespace ProductArea;
    const QList<QList<int>> rows = {
        {-1, 27, -2, 28, -3, 29, -4, 30, -5}, {31, -6, 32, -7}, {5, -8}};
    QStringList lines;
    for (const QList<int>& row : rows) {
        QStringList items;
        for (int item : row) {
            const QString t = item < 0 ? LessonPlay::slotText(Slots[-item], text, bar) : text(item);
            if (!t.isEmpty())
                items << t;
        }
        if (!items.isEmpty())
            lines << items.join(QLatin1Char(' '));
    }
    return lines.join(QStringLiteral(" | "));
}

} // namespace ProductPlay
