// The screen of TForm16: the wider results grid at 102 and its topic, MixedOpsDrill.
#include "drills/Unit16.h"

#include "drills/MixedOpsDrill.h"

TForm16::TForm16(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : DrillScreen(ctx, 16, titles, {102, 350, 667}, std::make_unique<MixedOpsDrill>(), parent) {}
