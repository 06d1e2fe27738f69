// The drill for multiplying fractions: its menu, the problems of each menu item
// and where the results grid stands.
#include "drills/Unit11.h"

#include "drills/DrillRows.h"
#include "problems/FractionProducts.h"

namespace {

DrillSetup form11Setup(const ScreenTitles& titles) {
    DrillSetup setup;
    setup.form = 11;
    setup.title = titles.chapter;
    setup.menuItems = {QStringLiteral("２つの計算"), QStringLiteral("３つの計算")};
    setup.startInstruction = DrillRows::startInstruction();
    setup.lastLabel = 20;
    setup.bars = 3;
    setup.gridLeft = 142;
    setup.problemRow = DrillRows::productRow();
    return setup;
}

} // namespace

TForm11::TForm11(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, form11Setup(titles), parent) {}

DrillProblem TForm11::makeProblem(int menu, bool) {
    return DrillRows::showProduct(menu == 2 ? MakeTripleProductProblem(ctx_.random)
                                            : MakeProductProblem(ctx_.random));
}
