// The drill of mixed operations: its menu, the problems of each menu item,
// the wider results grid, and the full problem row back after every problem.
#include "drills/Unit16.h"

#include "drills/DrillRows.h"
#include "problems/MixedDrill.h"

#include <QLabel>

namespace {

DrillSetup form16Setup(const ScreenTitles& titles) {
    DrillSetup setup;
    setup.form = 16;
    setup.title = titles.chapter;
    setup.menuItems = DrillMenuItems(16);
    setup.startInstruction = DrillRows::startInstruction();
    setup.lastLabel = 24;
    setup.bars = 4;
    setup.gridLeft = 102;
    setup.problemColumn = 350;
    setup.gridWidth = 667;
    setup.problemRow = DrillRows::mixedRow();
    setup.signPad = 8; // four mixed numbers and their signs end before the wheels
    return setup;
}

} // namespace

TForm16::TForm16(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, form16Setup(titles), parent) {}

DrillProblem TForm16::makeProblem(int menu, bool) {
    const std::optional<MixedDrillProblem> p = MixedDrill::MakeProblem(menu, ctx_.random);
    return p ? DrillRows::showMixed(*p) : DrillProblem{};
}

void TForm16::resetProblem() {
    // A whole number or decimal hid its operand's fraction labels.
    for (int n : DrillRows::mixedFractionLabels())
        label(n)->show();
}
