// The screen of TForm11: the results grid at 142 and its topic, ProductDrill.
#include "drills/Unit11.h"

#include "drills/ProductDrill.h"

TForm11::TForm11(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, 11, titles, {142}, std::make_unique<ProductDrill>(ProductOp::Multiply),
                  parent) {}
