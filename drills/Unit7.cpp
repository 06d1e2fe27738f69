// The screen of TForm7: the results grid at 158 and its topic, AddSubDrill.
#include "drills/Unit7.h"

#include "drills/AddSubDrill.h"

TForm7::TForm7(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, 7, titles, {158}, std::make_unique<AddSubDrill>(), parent) {}
