// The screen for the volume of cuboids and cubes (TForm19): three pictures
// side by side over the explanation, or one picture with its question, two
// digit wheels and the worked answer; its topic is CuboidTopic.
#include "lessons/Unit19.h"

#include "core/Style.h"
#include "lessons/SolidLayout.h"
#include "lessons/SolidTopics.h"

namespace {

LessonFlags screenFlags() {
    LessonFlags f = LessonFlags::explain();
    f.resetClearsPanelFlag = true;
    return f;
}

} // namespace

TForm19::TForm19(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 19, titles, screenFlags(),
                   SolidLessonLayout(3, QSize(130, 120),
                                     {{4, 3, QStringLiteral("十"), Style::White},
                                      {3, 4, QStringLiteral("一"), Style::White}},
                                     20),
                   std::make_unique<CuboidTopic>(), parent) {}
