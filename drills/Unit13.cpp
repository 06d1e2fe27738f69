// The screen of TForm13: the results grid at 126 and its topic, ProductDrill.
#include "drills/Unit13.h"

#include "drills/ProductDrill.h"

TForm13::TForm13(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, 13, titles, {126}, std::make_unique<ProductDrill>(ProductOp::Divide),
                  parent) {}
