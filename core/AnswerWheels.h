// The answer wheels of a screen, built from a table: a row of digit wheels
// (or wheels of other items), each writing the index of its chosen item into
// its register, an optional decimal-point mark between two wheels, and the
// submit box at the right. Forms arm part of the row; the composed entry is
// Σ digit × weight over the row.
#pragma once

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QLabel;
class SimpleCombo;
class TopicScreen;
struct PracticeState;

// One wheel of a row.
struct WheelSpec {
    int combo;           // ComboBox number
    int reg;             // register: 0 … 4 DigitInput, 5 … 8 EnteredWhole, EnteredDen,
                         // EnteredNum, EnteredExtra; −1 none (the row keeps the digit itself)
    QString placeholder; // "整", "分", "母", "子", "百", "十", "一", …
    QColor colour;
    int gapBefore = 0;     // extra pixels left of this wheel (between groups)
    long long weight = -1; // place weight in the composed entry; −1: that of DigitInput[reg]
    QStringList items{};   // empty: the ten digits
    int width = 0;         // 0: the row's wheel width
};

// How one wheel looks in a form, when not as its spec says.
struct WheelLook {
    int combo;
    QString placeholder;
    QColor colour;
};

// A form arms some wheels of the row (and always the submit box).
struct WheelForm {
    std::vector<int> wheels{};      // ComboBox numbers; empty: every wheel
    bool hideOthers = false;        // false: the other wheels are left as they are
    std::vector<WheelLook> looks{}; // placeholder and colour for this form
    // The wheels left as they are keep counting the digit they show; false:
    // they still show it but count 0 until they are turned again.
    bool othersKeepDigits = true;
};

// A mark between two wheels, such as a decimal point ("小\n数\n点").
struct WheelMark {
    int label;       // Label number
    QString text;    // shown in a column as narrow as a wheel
    int beforeCombo; // stands left of this wheel
    int width = 22;
};

struct WheelRow {
    std::vector<WheelSpec> wheels; // left to right
    int submitCombo = 0;
    QStringList submitItems;
    QPoint topLeft;
    int wheelWidth = 30;
    std::vector<WheelForm> forms{}; // form n is forms[n − 1]; none: one form of every wheel
    std::optional<WheelMark> mark{};
    // The submit box reports a choice of the item already chosen.
    bool repeatSubmit = false;
    int submitWidth = 0; // 0: a little wider than a wheel

    // Whole number up to 999: ComboBox4 "百", ComboBox3 "十", ComboBox2 "一" → DigitInput[2 … 4].
    static WheelRow wholeNumber(int submitCombo, const QStringList& submitItems,
                                const QPoint& topLeft);
    // Number up to 999.9 in tenths: ComboBox6 "百", ComboBox5 "十", ComboBox4 "一"
    // → DigitInput[1 … 3], the decimal point Label7 "小\n数\n点", ComboBox3 "一"
    // (the tenths) → DigitInput[4]; composed, ten times the number.
    static WheelRow tenths(int submitCombo, const QStringList& submitItems, const QPoint& topLeft);
    // Mixed number: ComboBox7 "整" → [0]; the denominator's "分", "母" → [1], [2];
    // the numerator's "分", "子" → [3], [4]. The numerator's ones wheel is
    // ComboBox`numeratorOnes` (2 on the lessons, 3 on the drills) and the
    // others count up from it. Without the whole part when `withWhole` is false.
    static std::vector<WheelSpec> fraction(bool withWhole = true, int numeratorOnes = 2);
};

class AnswerWheels : public QObject {
    Q_OBJECT
public:
    AnswerWheels(TopicScreen* screen, const WheelRow& row);

    // Arms form `form` (1-based): its wheels shown with nothing chosen,
    // showing their placeholders, their registers 0; the submit box shown
    // and empty. The other wheels are hidden or left as they are.
    void arm(int form = 1);
    // Hides every wheel, the mark (its text emptied) and the submit box;
    // every register 0.
    void hide();
    bool isArmed() const;
    // Enables or disables every wheel of the row and the submit box.
    void setEnabled(bool enabled);

    // Σ register × weight over the row.
    long long compose() const;
    // The register of wheel ComboBox`combo` (0 when it has none or nothing is chosen).
    int digit(int combo) const;

    SimpleCombo* wheel(int combo) const;
    SimpleCombo* submitBox() const { return submit_; }
    const WheelRow& row() const { return row_; }

Q_SIGNALS:
    // The submit box's item `item` was chosen.
    void submitted(int item);

private:
    int& reg(std::size_t i);
    int regValue(std::size_t i) const;

    TopicScreen* screen_;
    WheelRow row_;
    std::vector<SimpleCombo*> wheels_;
    std::vector<int> own_; // registers of wheels that have none in the shared state
    QLabel* mark_ = nullptr;
    SimpleCombo* submit_;
};

// The shared register `reg` (0 … 8, see WheelSpec), or null.
int* WheelRegister(PracticeState& state, int reg);

// A fraction bar or other work-area shape ("Shape" + number), hidden at first.
class QFrame;
class QWidget;
class QRect;
QFrame* makeBar(QWidget* parent, int number, const QRect& geometry, const QColor& colour);
