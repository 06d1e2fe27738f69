// Helpers for the tests of the equal-ratios screen: forcing problems through
// the random draws, and reading the work area as one line of text such as
// "3/4 : 1.5 = 3/4 : 3/2 | = 3 : 6 | = 1 : 2 | 正しい答え： 1 : 2".
#pragma once

#include "lessons/EqualRatios.h"
#include "support/Fakes.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace RatioPlay {

using Draws = QList<int>;

// Raw below() results after the reseed (see the problems' own tests).
inline const Draws TwelveEight{0, 2, 2, 1};                      // 12 : 8
inline const Draws OnePointTwoZeroPointEight{2, 2, 2, 1};        // 1.2 : 0.8
inline const Draws TwoThirdsFourFifths{4, 1, 1, 3, 3};           // 2/3 : 4/5
inline const Draws TwoThirdsThreeQuarters{5, 1, 1, 2, 2};        // 2/3 : 3/4
inline const Draws ThreeQuartersOnePointFive{6, 2, 2, 1, 4};     // 3/4 : 1.5
inline const Draws EighteenSix{0, 4, 2, 0};                      // 18 : 6
inline const Draws ThreeFiveTwelve{0, 0, 1, 3, 2};               // 3 : 5 = 12 : □
inline const Draws SixFifteenFive{2, 5, 1, 1, 4};                // 6 : 15 = □ : 5
inline const Draws DecimalsThirtySix{4, 0, 1, 1, 0, 4, 1};       // 1.2 : 0.5 = 36 : □
inline const Draws HalfTwoThirds{6, 0, 0, 0, 1, 1, 1};           // 1/2 : 2/3 = 3/2 : □
inline const Draws ThreeQuartersFiveSixths{6, 0, 2, 2, 4, 4, 1}; // 3/4 : 5/6 = 9/4 : □

inline void force(ScriptedRandom& random, const Draws& draws) {
    for (int v : draws)
        random.script.push_back(v);
}

// The work area row by row, joined by " | ". A term reads "12", "1.2" or
// "3/4"; a numerator or denominator without its bar, or a bar without them,
// shows up as "[…]", so the test fails. Signs and texts are trimmed.
inline QString render(const std::function<QString(int)>& label,
                      const std::function<bool(int)>& bar) {
    auto text = [&label](int n) { return n > 0 ? label(n) : QString(); };
    QStringList rows;
    for (const auto& row : EqualRatiosArea::rows()) {
        QStringList items;
        for (const RowItem& item : row) {
            if (item.kind != RowItem::Kind::Slot) {
                if (!text(item.number).isEmpty())
                    items << text(item.number).trimmed();
                continue;
            }
            const QString whole = text(item.slot.whole);
            const QString den = text(item.slot.den);
            const QString num = text(item.slot.num);
            const bool shown = item.slot.bar > 0 && bar(item.slot.bar);
            if (!whole.isEmpty())
                items << whole;
            if (shown && !den.isEmpty() && !num.isEmpty())
                items << num + QLatin1Char('/') + den;
            else if (shown || !den.isEmpty() || !num.isEmpty())
                items << QStringLiteral("[%1/%2 bar %3]").arg(num, den).arg(shown);
        }
        if (!items.isEmpty())
            rows << items.join(QLatin1Char(' '));
    }
    return rows.join(QStringLiteral(" | "));
}

} // namespace RatioPlay
