// Helpers for the lesson screen tests: open a screen, set its menu and mode,
// enter numbers on the wheels the way a child turns them, and read a work
// area of fractions back as text.
#pragma once

#include "lessons/LessonTopic.h"
#include "support/Fakes.h"

#include <QLabel>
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

// Whether the labels with text, the bars, pictures and panels shown and the
// controls a child can see stand clear of one another, every text within
// its label: Shape1 … Shape`bars`, ComboBox1 … ComboBox`lastCombo`, the
// CuteButtons `buttons`, Image2 … Image`images`, Memo1. The titles span the
// window above everything and are left out. Empty when all is clear.
inline QString crowding(QWidget* screen, int bars, int lastCombo, const QList<int>& buttons,
                        int images = 0) {
    auto name = [](const char* prefix, int n) -> QString {
        return QLatin1String(prefix) + QString::number(n);
    };
    QList<QWidget*> shown;
    for (auto* l : screen->findChildren<QLabel*>()) {
        const QString n = l->objectName();
        if (!n.startsWith(QStringLiteral("Label")) || l->text().isEmpty() || !l->isVisible())
            continue;
        if (n == QStringLiteral("Label1") || n == QStringLiteral("Label2"))
            continue;
        shown << l;
        const int lines = static_cast<int>(l->text().count(QLatin1Char('\n'))) + 1;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            if (l->fontMetrics().horizontalAdvance(line) > l->width())
                return n + QStringLiteral(" is too narrow for ") + line;
        if (lines * l->fontMetrics().lineSpacing() > l->height() + 4)
            return n + QStringLiteral(" is too low for its lines");
    }
    for (int n = 1; n <= bars; ++n)
        if (QWidget* bar = Ui::find(screen, name("Shape", n)); bar->isVisible())
            shown << bar;
    for (int n = 1; n <= lastCombo; ++n)
        if (QWidget* box = Ui::find(screen, name("ComboBox", n)); box && box->isVisible())
            shown << box;
    for (int n : buttons)
        shown << Ui::find(screen, name("CuteButton", n));
    for (int n = 2; n <= images; ++n)
        if (QWidget* picture = Ui::find(screen, name("Image", n)); picture->isVisible())
            shown << picture;
    if (QWidget* panel = Ui::find(screen, QStringLiteral("Memo1")); panel && panel->isVisible())
        shown << panel;
    for (int i = 0; i < shown.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                return shown[i]->objectName() + QStringLiteral(" over ") + shown[j]->objectName();
    return {};
}

} // namespace LessonPlay
