// The drill for multiplying fractions: its menu, the problems of each menu item
// and where the results grid stands.
#include "drills/Unit11.h"

#include "drills/DrillRows.h"
#include "problems/FractionProducts.h"

TForm11::TForm11(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, DrillRows::productSetup(11, titles, 142), parent) {}

DrillProblem TForm11::makeProblem(int menu, bool) {
    return DrillRows::showProduct(menu == 2 ? MakeTripleProductProblem(ctx_.random)
                                            : MakeProductProblem(ctx_.random));
}
