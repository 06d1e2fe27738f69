// The drill for dividing fractions: its menu, the problems of each menu item
// and where the results grid stands.
#include "drills/Unit13.h"

#include "drills/DrillRows.h"
#include "problems/FractionProducts.h"

TForm13::TForm13(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, DrillRows::productSetup(13, titles, 126), parent) {}

DrillProblem TForm13::makeProblem(int menu, bool) {
    return DrillRows::showProduct(menu == 2 ? MakeTripleQuotientProblem(ctx_.random)
                                            : MakeQuotientProblem(ctx_.random));
}
