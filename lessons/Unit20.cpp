// The screen for prisms and cylinders (TForm20): the solid and its net side
// by side over the worked example, or the solid with its question, three
// digit wheels and the worked answer; its topic is PrismTopic.
#include "lessons/Unit20.h"

#include "core/Style.h"
#include "lessons/SolidTopics.h"

namespace {

constexpr int Left = LessonScreen::WorkLeft;
constexpr int TextWidth = TopicScreen::ClientWidth - Left - 16;
constexpr int PictureTop = 92;
constexpr QSize Picture{130, 137};
constexpr int PictureGap = 12;
constexpr int TextTop = PictureTop + 137 + 14;
constexpr int TextBottom = 610;
constexpr int WorkedTop = 372; // under the wheels; a problem's question is one line
constexpr int WheelsLeft = 600;

LessonLayout screenLayout() {
    using namespace SolidArea;
    LessonLayout l;
    for (int n = 0; n < 2; ++n)
        l.controls.push_back(
            {Control::Image, FirstImage + n,
             QRect(QPoint(Left + n * (Picture.width() + PictureGap), PictureTop), Picture)});
    WorkControl text{Control::Label, Text, QRect(Left, TextTop, TextWidth, TextBottom - TextTop)};
    text.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(text);
    WorkControl worked{Control::Label, Worked, QRect(Left, WorkedTop, TextWidth, 110)};
    worked.align = Qt::AlignLeft | Qt::AlignTop;
    worked.colour = Style::Teal;
    l.controls.push_back(worked);

    WheelRow wheels;
    wheels.wheels = {{5, 2, QStringLiteral("百"), Style::White},
                     {4, 3, QStringLiteral("十"), Style::White},
                     {3, 4, QStringLiteral("一"), Style::White}};
    wheels.submitCombo = 2;
    wheels.submitItems = {LessonText::Submit};
    wheels.topLeft = QPoint(WheelsLeft, PictureTop);
    wheels.repeatSubmit = true;
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(WheelsLeft + 160, PictureTop + 60);
    return l;
}

// Worked steps' protocol without a step button: study "次へ" shows the next
// example and stays enabled; a menu choice starts the series again.
LessonFlags screenFlags() {
    LessonFlags f = LessonFlags::steps();
    f.studyNext = LessonFlags::StudyNext::Example;
    f.menuRestartsSeries = true;
    f.resetClearsPanelFlag = true;
    return f;
}

} // namespace

TForm20::TForm20(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 20, titles, screenFlags(), screenLayout(), std::make_unique<PrismTopic>(),
                   parent) {}
