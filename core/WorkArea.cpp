// Work updates, fraction slots and the left-to-right layout of a row.
#include "core/WorkArea.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <utility>

// Every method of WorkUpdate only appends a Change, in call order; no widget is touched until the
// screen applies the list, so a later change to the same control follows an earlier one.
void WorkUpdate::write(int label, const QString& text) {
    changes_.push_back({Op::Text, Control::Label, label, text, {}});
}

void WorkUpdate::show(Control control, int number) {
    changes_.push_back({Op::Show, control, number, {}, {}});
}

void WorkUpdate::hide(Control control, int number) {
    changes_.push_back({Op::Hide, control, number, {}, {}});
}

void WorkUpdate::showText(int label, const QString& text) {
    write(label, text);
    showLabel(label);
}

void WorkUpdate::placeBelow(int label, int other) {
    // The label to follow travels in Change::other, which is the sixth member; text and rect stay
    // empty.
    changes_.push_back({Op::Below, Control::Label, label, {}, {}, other});
}

void WorkUpdate::widen(int label, int width) {
    changes_.push_back({Op::Width, Control::Label, label, {}, {}, width});
}

void WorkUpdate::useLayout(int variant) {
    // The layout variant is carried in the number field of the Change.
    changes_.push_back({Op::Layout, Control::Label, variant, {}, {}});
}

void WorkUpdate::picture(int image, const QString& file) {
    changes_.push_back({Op::Picture, Control::Image, image, file, {}});
}

void WorkUpdate::place(Control control, int number, const QRect& rect) {
    changes_.push_back({Op::Place, control, number, {}, rect});
}

void WorkUpdate::fraction(const FractionSlot& slot, const MixedAnswer& value) {
    // A fraction part exists when num > 0 or den > 1: {2, 0, 1} writes only "2"; {0, 3, 4} writes
    // "3" over "4" with no whole part; {0, 0, 1} writes "0" alone.
    const bool fractionPart = value.num > 0 || value.den > 1;
    QString num, den;
    if (fractionPart) {
        num = QString::number(value.num);
        den = QString::number(value.den);
    }
    // The whole part is left empty only when it is 0 and a fraction part shows it.
    const QString whole =
        value.whole > 0 || !fractionPart ? QString::number(value.whole) : QString();
    fractionTexts(slot, whole, num, den);
}

void WorkUpdate::fractionTexts(const FractionSlot& slot, const QString& whole, const QString& num,
                               const QString& den) {
    // An empty whole text, or a slot without a whole label, leaves that label as it already was
    // rather than blanking it.
    if (slot.whole > 0 && !whole.isEmpty())
        write(slot.whole, whole);
    // With no fraction texts, neither the numbers nor the bar are touched.
    if (num.isEmpty() && den.isEmpty())
        return;
    if (slot.num > 0)
        write(slot.num, num);
    if (slot.den > 0)
        write(slot.den, den);
    // The bar is only ever shown here; hiding it is left to clearRow.
    if (slot.bar > 0)
        showBar(slot.bar);
}

std::array<MixedAnswer, 4> WorkUpdate::problem(std::span<const MixedAnswer> operands,
                                               const OperandPlaces& places,
                                               const std::function<QString(int)>& sign) {
    // Slots past the fourth are never written, and unused entries of the result stay
    // value-initialised.
    std::array<MixedAnswer, 4> mirrored{};
    const int n = static_cast<int>(std::min(operands.size(), mirrored.size()));
    for (int i = 0; i < n; ++i) {
        fraction(places.slot(i), operands[i]);
        // With three operands the signs are sign(0), sign(1) and then "=", so sign(n - 1) is never
        // called.
        write(places.signAfter(i), i + 1 < n ? sign(i) : QStringLiteral("="));
        mirrored[i] = operands[i];
    }
    return mirrored;
}

void WorkUpdate::append(const WorkUpdate& other) {
    // Appended changes come after this update's own, so they win for the same control, and textOf
    // sees them first.
    changes_.insert(changes_.end(), other.changes_.begin(), other.changes_.end());
}

const QString* WorkUpdate::textOf(int label) const {
    // The search runs from the back, so the latest write wins; a later write or append can
    // reallocate changes_ and invalidate the returned pointer.
    for (auto it = changes_.rbegin(); it != changes_.rend(); ++it)
        if (it->op == Op::Text && it->number == label)
            return &it->text;
    return nullptr;
}

int fittedWidth(int width, int textWidth, int pad) {
    // Width 40 with text 30 gives 40; text 50 with pad 5 gives 60; width 0 with text 30 gives 40.
    return textWidth <= width ? width : textWidth + 2 * pad;
}

namespace {

QLabel* labelOf(QWidget* screen, int number) {
    // Number 0 yields null, which is how a slot part numbered 0 counts as absent.
    return number > 0 ? screen->findChild<QLabel*>(QStringLiteral("Label%1").arg(number)) : nullptr;
}

QLabel* imageOf(QWidget* screen, int number) {
    return screen->findChild<QLabel*>(QStringLiteral("Image%1").arg(number));
}

QFrame* barOf(QWidget* screen, int number) {
    return number > 0 ? screen->findChild<QFrame*>(QStringLiteral("Shape%1").arg(number)) : nullptr;
}

int textWidth(const QLabel* label) {
    return label ? label->fontMetrics().horizontalAdvance(label->text()) : 0;
}

bool hasText(const QLabel* label) {
    // Blank or hidden labels count as having no text, so placeRow gives them no room.
    return label && !label->text().isEmpty() && !label->isHidden();
}

int placeSlot(QWidget* screen, const FractionSlot& slot, int x, int barY, const RowMetrics& m) {
    QLabel* whole = labelOf(screen, slot.whole);
    QLabel* num = labelOf(screen, slot.num);
    QLabel* den = labelOf(screen, slot.den);
    if (hasText(whole)) {
        const int width =
            std::max(fittedWidth(whole->minimumWidth(), textWidth(whole), m.wholePad), m.minWhole);
        whole->setGeometry(x, barY - m.lineHeight / 2, width, m.lineHeight);
        x += width + m.wholeGap;
    }
    if (hasText(num) || hasText(den)) {
        // The numerator and denominator share one width, so the bar spans both: texts of 20 and 10
        // px with barPad 5 and no given width give 30.
        const int given = std::max(num ? num->minimumWidth() : 0, den ? den->minimumWidth() : 0);
        const int width = std::max(
            fittedWidth(given, std::max(textWidth(num), textWidth(den)), m.barPad), m.minFraction);
        if (num)
            num->setGeometry(x, barY - m.numGap - m.lineHeight, width, m.lineHeight);
        if (den)
            den->setGeometry(x, barY + m.denGap, width, m.lineHeight);
        if (QFrame* bar = barOf(screen, slot.bar))
            bar->setGeometry(x, barY, width, m.barThickness);
        // No gap follows a fraction; wholeGap separates only a whole part from its own fraction.
        x += width;
    }
    return x;
}

} // namespace

std::vector<int> placeRow(QWidget* screen, const std::vector<RowItem>& items, int x, int barY,
                          const RowMetrics& m) {
    std::vector<int> starts;
    starts.reserve(items.size() + 1);
    for (const RowItem& item : items) {
        // The start is recorded before the item is placed, so an item that takes no room starts
        // where the next one does.
        starts.push_back(x);
        switch (item.kind) {
        case RowItem::Kind::Slot:
            x = placeSlot(screen, item.slot, x, barY, m);
            break;
        case RowItem::Kind::Sign:
            if (QLabel* sign = labelOf(screen, item.number); hasText(sign)) {
                const int width = std::max(
                    fittedWidth(sign->minimumWidth(), textWidth(sign), m.signPad), m.minSign);
                sign->setGeometry(x, barY - m.lineHeight / 2, width, m.lineHeight);
                x += width;
            }
            break;
        case RowItem::Kind::Image:
            if (QLabel* image = imageOf(screen, item.number); image && !image->isHidden()) {
                // The picture spans numerator, gaps and denominator: 2 × 28 + 2 + 4 = 62 px,
                // top-aligned with the numerators.
                const int height = 2 * m.lineHeight + m.numGap + m.denGap;
                image->setGeometry(x, barY - m.numGap - m.lineHeight, item.width, height);
                x += item.width;
            }
            break;
        }
    }
    starts.push_back(x);
    return starts;
}

void placeFixedFraction(QWidget* screen, const FixedFraction& f, const QFont& font,
                        const RowMetrics& m) {
    QLabel* num = labelOf(screen, f.slot.num);
    QLabel* den = labelOf(screen, f.slot.den);
    QFrame* bar = barOf(screen, f.slot.bar);
    const std::pair<QLabel*, QRect> labels[] = {{num, f.num}, {den, f.den}};
    for (const auto& [label, at] : labels)
        if (label) {
            label->setFont(font);
            label->setGeometry(at);
        }
    if (bar)
        bar->setGeometry(f.bar);
    const int text = std::max(textWidth(num), textWidth(den));
    const int width =
        std::min(fittedWidth(f.num.width(), text, m.barPad), f.roomRight - f.roomLeft);
    // While the texts fit, the labels and bar stay exactly where the layout put them.
    if (width <= f.num.width())
        return;
    // Evenly on both sides, then back inside the room.
    const int left =
        std::clamp(f.num.x() - (width - f.num.width()) / 2, f.roomLeft, f.roomRight - width);
    for (const auto& [label, at] : labels) {
        if (!label)
            continue;
        label->setGeometry(left, at.y(), width, at.height());
        if (textWidth(label) > width) {
            QFont smaller = font;
            int px = font.pixelSize();
            // The font shrinks one pixel at a time until the text fits or reaches 1 px.
            do {
                smaller.setPixelSize(--px);
            } while (px > 1 && QFontMetrics(smaller).horizontalAdvance(label->text()) > width);
            label->setFont(smaller);
        }
    }
    if (bar)
        bar->setGeometry(left, f.bar.y(), width, f.bar.height());
}

void clearRow(QWidget* screen, const std::vector<RowItem>& items) {
    const auto clear = [screen](int number) {
        if (QLabel* label = labelOf(screen, number)) {
            // Labels are blanked and shown, so the next problem's writes start from empty visible
            // labels.
            label->clear();
            label->show();
        }
    };
    for (const RowItem& item : items) {
        switch (item.kind) {
        case RowItem::Kind::Slot:
            for (int n : {item.slot.whole, item.slot.num, item.slot.den})
                clear(n);
            if (QFrame* bar = barOf(screen, item.slot.bar))
                bar->hide();
            break;
        case RowItem::Kind::Sign:
            clear(item.number);
            break;
        case RowItem::Kind::Image:
            if (QLabel* image = imageOf(screen, item.number))
                image->hide();
            break;
        }
    }
}
