// The work area of a topic screen as plain values: what one move writes
// (a WorkUpdate of label texts, shapes and pictures shown or hidden, controls
// moved), the fraction slots (whole part, numerator, denominator and bar),
// and rows of slots and signs laid out left to right from what they show.
// Topics return updates without touching a widget; the screen applies them.
#pragma once

#include "core/MixedAnswer.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <span>
#include <vector>

class QFont;
class QWidget;

// A fraction on the screen: its label numbers and its bar's Shape number.
// A number 0 means the slot has no such part.
struct FractionSlot {
    int whole = 0;
    int num = 0;
    int den = 0;
    int bar = 0;
};

// The controls a work update reaches, by the prefix of their names.
enum class Control { Label, Shape, Image };

// Where the operands of a problem stand in a row: operand i (0-based) in
// slot(i), the sign after it in Label signAfter(i).
struct OperandPlaces {
    std::function<FractionSlot(int)> slot;
    std::function<int(int)> signAfter;
};

class WorkUpdate {
public:
    enum class Op { Text, Show, Hide, Picture, Place, Below, Layout, Width };
    struct Change {
        Op op;
        Control control;
        int number;
        QString text;  // Text: the caption; Picture: the file in the picture folder
        QRect rect;    // Place
        int other = 0; // Below: the label to follow; Width: the least width
    };

    // An update that writes one label.
    static WorkUpdate writing(int label, const QString& text) {
        WorkUpdate u;
        u.write(label, text);
        return u;
    }
    // Label`label` := text.
    void write(int label, const QString& text);
    void show(Control control, int number);
    void hide(Control control, int number);
    void showLabel(int label) { show(Control::Label, label); }
    void showBar(int shape) { show(Control::Shape, shape); }
    // Image`image` shows the picture `file` of the picture folder.
    void picture(int image, const QString& file);
    // Label`label` := text, and shown.
    void showText(int label, const QString& text);
    // Moves and sizes a control.
    void place(Control control, int number, const QRect& rect);
    // Moves Label`label` under the text of Label`other`, one blank line below it.
    void placeBelow(int label, int other);
    // Label`label` is `width` pixels wide wherever its row places it (wider
    // only when its text alone does not fit in that width), until the screen
    // is reset.
    void widen(int label, int width);
    // Moves the controls as the screen's layout table places them in its
    // variant `variant` (a layout for problems of another shape).
    void useLayout(int variant);

    // Writes `value` into `slot`: the fraction with its bar when the
    // numerator is above 0 or the denominator above 1, the whole part when it
    // is above 0 or stands alone. A whole number W (W over 1 or W with an
    // empty fraction) is W alone.
    void fraction(const FractionSlot& slot, const MixedAnswer& value);
    // Writes the texts of a slot as they are (a numerator such as "2 x 3");
    // the bar shows when the numerator or denominator has a text.
    void fractionTexts(const FractionSlot& slot, const QString& whole, const QString& num,
                       const QString& den);

    // Writes a problem left to right: each operand into its slot (as
    // fraction() does), then the sign that joins it to the next one,
    // sign(i), or "=" after the last. Returns the operands as the shared
    // state mirrors them (Whole1 … Num4).
    std::array<MixedAnswer, 4> problem(std::span<const MixedAnswer> operands,
                                       const OperandPlaces& places,
                                       const std::function<QString(int)>& sign);

    // Appends another update's changes.
    void append(const WorkUpdate& other);

    bool isEmpty() const { return changes_.empty(); }
    const std::vector<Change>& changes() const { return changes_; }
    // The last text written into Label`label` by this update, if any.
    const QString* textOf(int label) const;

private:
    std::vector<Change> changes_;
};

// One place in a row: a fraction slot, a sign label ("+", "=", "正しい答え：")
// or a picture (a parenthesis) of a fixed width.
struct RowItem {
    enum class Kind { Slot, Sign, Image };
    Kind kind = Kind::Sign;
    FractionSlot slot{};
    int number = 0; // Sign: the Label number; Image: the Image number
    int width = 0;  // Image: its width

    static RowItem fractionAt(const FractionSlot& s) { return {Kind::Slot, s, 0, 0}; }
    static RowItem sign(int label) { return {Kind::Sign, {}, label, 0}; }
    static RowItem image(int image, int width) { return {Kind::Image, {}, image, width}; }
};

// How the parts of a row stand to its fraction bars.
struct RowMetrics {
    int lineHeight = 28;  // a numerator, a denominator, a whole part or a sign
    int numGap = 2;       // between a numerator and its bar
    int denGap = 4;       // between a bar's top and its denominator
    int barThickness = 2; // a bar's height
    int barPad = 5;       // a bar reaches this far beyond the wider of its numbers
    int signPad = 8;      // each side of a sign
    int wholePad = 2;     // each side of a whole part
    int wholeGap = 2;     // between a whole part and its fraction
    int minFraction = 0;  // the least width of a fraction
    int minWhole = 0;     // the least width of a whole part
    int minSign = 0;      // the least width of a sign
};

// The width of a label (or of the two labels of a fraction) given `width`
// for a text `textWidth` wide: the given width while the text fits in it,
// else the text's with `pad` on either side. No width given (0): the text's
// with its padding.
int fittedWidth(int width, int textWidth, int pad);

// Lays a row out left to right from x, its bars at height barY: every item
// as wide as its texts with their padding, at least as wide as the metrics'
// least width; a label widened to a width (WorkUpdate::widen) takes exactly
// that width unless its text does not fit (fittedWidth). Empty or hidden
// items take no room. Returns where each item starts (an empty item starts
// where the next one does), and the right end last.
std::vector<int> placeRow(QWidget* screen, const std::vector<RowItem>& items, int x, int barY,
                          const RowMetrics& metrics);
// Clears a row for the next problem: every label of its slots and signs
// blank and shown, its bars and pictures hidden.
void clearRow(QWidget* screen, const std::vector<RowItem>& items);

// A fraction at a fixed place that keeps its centre: its labels and bar
// where the layout puts them, and the span its neighbours leave it.
struct FixedFraction {
    FractionSlot slot;
    QRect num, den, bar;
    int roomLeft = 0, roomRight = 0;
};

// Places a fixed fraction so that its texts show whole: where the layout
// puts it while they fit; otherwise its labels and bar as wide as the
// wider text with the bar's padding, evenly about the labels' centre and
// pushed back inside its room where they would leave it. A text wider
// than the whole room is drawn smaller than `font`, the labels' own.
void placeFixedFraction(QWidget* screen, const FixedFraction& fraction, const QFont& font,
                        const RowMetrics& metrics);
