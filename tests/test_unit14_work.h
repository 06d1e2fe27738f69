// Helpers for the tests of the lessons of mixed operations (TForm14) and of
// whole numbers and decimals as fractions (TForm15): the draws that force a
// problem, and the work area read as one line such as
// "2 1/2 x 2/3 ÷ 1 1/4 = [5 x 2 x 4]/[2 x 3 x 5] | = 1 1/3 | 正しい答え： 1 1/3".
#pragma once

#include "lessons/MixedArea.h"
#include "test_lesson_play.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace MixedPlay {

using Draws = QList<int>;

// The raw draws of a term: a mixed number's whole part R(5), then
// RandomFraction's numerator 1 … 10 and denominator 2 … 14; a whole number
// 2 … 19; a decimal as RandomDecimal draws it (two places when its first
// draw is above 4).
inline Draws F(int whole, int den, int num) {
    return {whole, num - 1, den - 2};
}
inline Draws N(int n) {
    return {n - 2};
}
inline Draws Dec(int digits, int places) {
    return {places == 2 ? 5 : 0, digits / 10, digits % 10 - 1};
}

// The work area row by row, joined by " | ": the problem with its
// parentheses and intermediate form, the result, the correct answer.
// `text` gives a shown label's text (empty when hidden), `bar` whether a
// bar shows, `picture` whether a parenthesis picture shows.
inline QString render(const std::function<QString(int)>& text, const std::function<bool(int)>& bar,
                      const std::function<bool(int)>& picture) {
    using namespace MixedArea;
    // Negative: a slot; 100 + n: the picture Image n.
    const QList<QList<int>> rows = {
        {102, -1, 30, 104, -2, 103, 31, -3, 105, 32, -4, 33, -5, 34, -6}, {35, -7}, {5, -8}};
    QStringList lines;
    for (const QList<int>& row : rows) {
        QStringList items;
        for (int item : row) {
            QString t;
            if (item < 0)
                t = LessonPlay::slotText(Slots[-item], text, bar);
            else if (item > 100)
                t = picture(item - 100)
                        ? (item % 2 == 0 ? QStringLiteral("(") : QStringLiteral(")"))
                        : QString();
            else
                t = text(item);
            if (!t.isEmpty())
                items << t;
        }
        lines << items.join(QLatin1Char(' '));
    }
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join(QStringLiteral(" | "));
}

} // namespace MixedPlay
