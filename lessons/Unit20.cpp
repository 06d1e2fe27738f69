// The screen for prisms and cylinders (TForm20): the solid and its net side
// by side over the worked example, or the solid with its question, three
// digit wheels and the worked answer; its topic is PrismTopic.
#include "lessons/Unit20.h"

#include "core/Style.h"
#include "lessons/SolidLayout.h"
#include "lessons/SolidTopics.h"

namespace {

LessonFlags screenFlags() {
    LessonFlags f = LessonFlags::steps();
    f.studyNext = LessonFlags::StudyNext::Example;
    f.menuRestartsSeries = true;
    f.resetClearsPanelFlag = true;
    return f;
}

} // namespace

TForm20::TForm20(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 20, titles, screenFlags(),
                   SolidLessonLayout(2, QSize(130, 137),
                                     {{5, 2, QStringLiteral("百"), Style::White},
                                      {4, 3, QStringLiteral("十"), Style::White},
                                      {3, 4, QStringLiteral("一"), Style::White}},
                                     21),
                   std::make_unique<PrismTopic>(), parent) {}
