// Helpers for the lesson screen tests: open a screen, set its menu and mode,
// enter numbers on the wheels the way a child turns them, and read a work
// area of fractions back as text.
#pragma once

#include "lessons/LessonTopic.h"
#include "support/Fakes.h"

#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

namespace LessonPlay {

// Turns the wheels named in `wheels` (left to right) to the digits of
// `number`, one digit per wheel, leaving the leading wheels that would show
// 0 untouched as a child does. Returns how many wheels were turned.
inline int turnWheels(QWidget* screen, const QList<int>& wheels, int number) {
    int turned = 0;
    bool leading = true;
    for (int i = 0; i < wheels.size(); ++i) {
        int weight = 1;
        for (int k = i + 1; k < wheels.size(); ++k)
            weight *= 10;
        const int digit = number / weight % 10;
        if (leading && digit == 0 && i + 1 < wheels.size())
            continue;
        leading = false;
        Ui::choose(screen, QStringLiteral("ComboBox%1").arg(wheels[i]), digit);
        ++turned;
    }
    return turned;
}

// Chooses item `item` of the submit box ComboBox`submit`.
inline void submit(QWidget* screen, int submit, int item = 0) {
    Ui::choose(screen, QStringLiteral("ComboBox%1").arg(submit), item);
}

// The first line of a label's text.
inline QString firstLine(QWidget* screen, const QString& label) {
    return Ui::text(screen, label).section(QLatin1Char('\n'), 0, 0);
}

// The fraction wheels (ComboBox7 whole part, ComboBox5 and 4 denominator,
// ComboBox3 and 2 numerator) turned to whole × 10000 + denominator × 100 +
// numerator, leaving a wheel that would show a leading or zero digit
// untouched as a child does. Returns how many wheels were turned.
inline int turnFractionWheels(QWidget* screen, int value) {
    const int whole = value / 10000, den = value / 100 % 100, num = value % 100;
    int turned = 0;
    auto turn = [&](int combo, int digit) {
        Ui::choose(screen, QStringLiteral("ComboBox%1").arg(combo), digit);
        ++turned;
    };
    if (whole > 0)
        turn(7, whole);
    if (den >= 10)
        turn(5, den / 10);
    if (den > 0)
        turn(4, den % 10);
    if (num >= 10)
        turn(3, num / 10);
    if (num > 0)
        turn(2, num % 10);
    return turned;
}

// The wheels as a child leaves them for `value` (encoded as above) at entry
// `stage`, with the submit box's item `item`.
inline Pick pickOf(int value, int stage, int item = 0) {
    Pick p;
    p.item = item;
    p.stage = stage;
    p.value = value;
    p.digits = {value / 10000, value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10};
    return p;
}

// The work area as a topic's updates leave it: label texts and bars shown.
struct Area {
    QMap<int, QString> labels;
    QSet<int> bars;
    void apply(const WorkUpdate& u) {
        for (const WorkUpdate::Change& c : u.changes()) {
            if (c.op == WorkUpdate::Op::Text)
                labels[c.number] = c.text;
            else if (c.op == WorkUpdate::Op::Show && c.control == Control::Shape)
                bars.insert(c.number);
        }
    }
    std::function<QString(int)> text() const {
        return [this](int n) { return labels.value(n); };
    }
    std::function<bool(int)> bar() const {
        return [this](int b) { return bars.contains(b); };
    }
};

// A fraction slot as "2", "3/4", "2 3/4" or, with products, "[2 x 3]/[3 x 4]"
// (numerator first); a numerator or denominator without its bar, or a bar
// without them, shows as "{…}" so the test fails.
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

} // namespace LessonPlay
