// The drill for dividing fractions: its menu, the problems of each menu item
// and where the results grid stands.
#include "drills/Unit13.h"

#include "drills/DrillRows.h"
#include "problems/FractionProducts.h"

namespace {

DrillSetup form13Setup(const ScreenTitles& titles) {
    DrillSetup setup;
    setup.form = 13;
    setup.title = titles.chapter;
    setup.menuItems = {QStringLiteral("２つの計算"), QStringLiteral("３つの計算")};
    setup.startInstruction = DrillRows::startInstruction();
    setup.lastLabel = 20;
    setup.bars = 3;
    setup.gridLeft = 126;
    setup.problemRow = DrillRows::productRow();
    return setup;
}

} // namespace

TForm13::TForm13(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, form13Setup(titles), parent) {}

DrillProblem TForm13::makeProblem(int menu, bool) {
    return DrillRows::showProduct(menu == 2 ? MakeTripleQuotientProblem(ctx_.random)
                                            : MakeQuotientProblem(ctx_.random));
}
