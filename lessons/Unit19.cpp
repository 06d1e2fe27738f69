// The screen for the volume of cuboids and cubes (TForm19): three pictures
// side by side over the explanation, or one picture with its question, two
// digit wheels and the worked answer; its topic is CuboidTopic.
#include "lessons/Unit19.h"

#include "core/Style.h"
#include "lessons/SolidTopics.h"

namespace {

constexpr int Left = LessonScreen::WorkLeft;
constexpr int TextWidth = TopicScreen::ClientWidth - Left - 16;
constexpr int PictureTop = 92;
constexpr QSize Picture{130, 120};
constexpr int PictureGap = 12;
constexpr int TextTop = PictureTop + 120 + 14;
constexpr int TextBottom = 610;
constexpr int WorkedTop = 372; // under the wheels; a problem's question is one line
constexpr int WheelsLeft = 600;

LessonLayout screenLayout() {
    using namespace SolidArea;
    LessonLayout l;
    for (int n = 0; n < 3; ++n)
        l.controls.push_back(
            {Control::Image, FirstImage + n,
             QRect(QPoint(Left + n * (Picture.width() + PictureGap), PictureTop), Picture)});
    WorkControl text{Control::Label, Text, QRect(Left, TextTop, TextWidth, TextBottom - TextTop)};
    text.align = Qt::AlignLeft | Qt::AlignTop;
    text.fontPx = 20; // the explanation's longest line fills the width
    l.controls.push_back(text);
    WorkControl worked{Control::Label, Worked, QRect(Left, WorkedTop, TextWidth, 110)};
    worked.align = Qt::AlignLeft | Qt::AlignTop;
    worked.colour = Style::Teal;
    l.controls.push_back(worked);

    WheelRow wheels;
    wheels.wheels = {{4, 3, QStringLiteral("十"), Style::White},
                     {3, 4, QStringLiteral("一"), Style::White}};
    wheels.submitCombo = 2;
    wheels.submitItems = {LessonText::Submit};
    wheels.topLeft = QPoint(WheelsLeft, PictureTop);
    wheels.repeatSubmit = true;
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(WheelsLeft + 130, PictureTop + 60);
    return l;
}

LessonFlags screenFlags() {
    LessonFlags f = LessonFlags::explain();
    f.resetClearsPanelFlag = true;
    return f;
}

} // namespace

TForm19::TForm19(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 19, titles, screenFlags(), screenLayout(), std::make_unique<CuboidTopic>(),
                   parent) {}
