// A drill's topic without widgets: its menu, the instruction under the first
// problem of a run, the problem row it writes into, and its problems, each
// with the answer it expects, its text in the results table and the update
// that shows it in the row. The drill screen owns the controls and runs the
// protocol (DrillSession); it is handed a topic as a lesson screen is.
#pragma once

#include "core/MixedAnswer.h"
#include "core/WorkArea.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

class RandomSource;

// A problem as the run needs it: the expected answer, the problem text of
// the results table (without the leading blank), what the problem row shows
// and the operands the shared state mirrors. CorrectValue is the encoding
// the shared state mirrors when the drill has its own (a whole W as W over
// 1, W·10000 + 100); without it the expected answer's value() stands.
struct DrillProblem {
    MixedAnswer expected;
    QString text;
    WorkUpdate work;
    std::array<MixedAnswer, 4> operands{};
    std::optional<int> CorrectValue;
};

// The problem row of the drills: operand slot i (0-based) is Label(9+3i) for
// the whole part, Label(10+3i) the denominator, Label(11+3i) the numerator
// and Shape(i+1) the bar.
namespace DrillArea {
inline constexpr FractionSlot operandSlot(int i) {
    return {9 + 3 * i, 11 + 3 * i, 10 + 3 * i, i + 1};
}
} // namespace DrillArea

// What a drill's topic tells its screen once.
struct DrillSetup {
    QStringList menuItems;    // ComboBox1
    QString startInstruction; // under the first problem number of a run
    // The problem row left to right: operand slots, operator labels and
    // parenthesis pictures. The screen makes its controls, clears them for
    // every problem and lays the row out from what it shows.
    std::vector<RowItem> problemRow{};
    // Room each side of an operator in the row; a row of four mixed numbers
    // needs less to end before the wheels.
    int signPad = 14;
};

class DrillTopic {
public:
    virtual ~DrillTopic() = default;

    virtual DrillSetup setup() const = 0;
    // Draws a problem of menu item `menu` (1-based); `first` at "スタート".
    virtual DrillProblem makeProblem(int menu, bool first, RandomSource& random) = 0;
};
