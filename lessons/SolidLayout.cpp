// The layout shared by the screens for cuboids and for prisms and cylinders.
#include "lessons/SolidLayout.h"

#include "core/Style.h"
#include "lessons/SolidTopics.h"

namespace {
constexpr int Left = LessonScreen::WorkLeft;
// TextWidth runs from Left to 16 px short of the client area's right edge.
constexpr int TextWidth = TopicScreen::ClientWidth - Left - 16;
constexpr int PictureTop = 92;
constexpr int PictureGap = 12;
constexpr int TextBottom = 610;
constexpr int WorkedTop = 372; // under the wheels; a problem's question is one line
constexpr int WheelsLeft = 600;
constexpr int WheelPitch = 32; // a wheel and the gap after it
} // namespace

LessonLayout SolidLessonLayout(int pictures, QSize pictureSize, std::vector<WheelSpec> wheels,
                               int textPx) {
    using namespace SolidArea;
    LessonLayout l;
    // Pictures run left to right from FirstImage, each one picture width plus PictureGap after the
    // last; with a 150-px width they start at Left, Left + 162 and Left + 324.
    for (int n = 0; n < pictures; ++n)
        l.controls.push_back(
            {Control::Image, FirstImage + n,
             QRect(QPoint(Left + n * (pictureSize.width() + PictureGap), PictureTop),
                   pictureSize)});
    // The text starts 14 px under the pictures and always ends at TextBottom, so taller pictures
    // leave it less height.
    const int textTop = PictureTop + pictureSize.height() + 14;
    WorkControl text{Control::Label, Text, QRect(Left, textTop, TextWidth, TextBottom - textTop)};
    text.align = Qt::AlignLeft | Qt::AlignTop;
    text.fontPx = textPx;
    l.controls.push_back(text);
    WorkControl worked{Control::Label, Worked, QRect(Left, WorkedTop, TextWidth, 110)};
    worked.align = Qt::AlignLeft | Qt::AlignTop;
    worked.colour = Style::Teal;
    l.controls.push_back(worked);

    WheelRow row;
    row.wheels = std::move(wheels);
    // The row's only submit item is "◆" on ComboBox2, and repeatSubmit lets choosing it again be
    // reported each time.
    row.submitCombo = 2;
    row.submitItems = {LessonText::Submit};
    row.topLeft = QPoint(WheelsLeft, PictureTop);
    row.repeatSubmit = true;
    l.verdictLabel = Verdict;
    // The mark sits 66 px past the last wheel; three wheels put it at x = 600 + 3 × 32 + 66 = 762,
    // y = 152.
    l.verdictAt = QPoint(WheelsLeft + int(row.wheels.size()) * WheelPitch + 66, PictureTop + 60);
    l.wheels = row;
    return l;
}
