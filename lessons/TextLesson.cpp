// The text-line work area shared by the screens for multiples, divisors and estimates.
#include "lessons/TextLesson.h"

#include "core/Style.h"

namespace {
constexpr int Left = LessonScreen::WorkLeft;
constexpr int Width = TopicScreen::ClientWidth - LessonScreen::WorkLeft - 16;
constexpr int WheelsTop = 196;

WorkControl textLine(int number, const QRect& geometry, const QColor& colour) {
    WorkControl c;
    c.number = number;
    c.geometry = geometry;
    c.colour = colour;
    c.align = Qt::AlignLeft | Qt::AlignTop;
    return c;
}
} // namespace

LessonFlags TextLessonFlags() {
    // Starts from the explain-then-test flags and adds only the panel flag's reset.
    LessonFlags f = LessonFlags::explain();
    f.resetClearsPanelFlag = true;
    return f;
}

LessonLayout TextLessonLayout(WheelRow wheels) {
    LessonLayout layout;
    // Label4 spans 92 to 612, so Label5 (entered numbers) and Label6 (answer, teal) lie over its
    // lower part.
    layout.controls = {textLine(4, QRect(Left, 92, Width, 520), Style::Navy),
                       textLine(5, QRect(Left, 500, Width, 32), Style::Navy),
                       textLine(6, QRect(Left, 540, Width, 32), Style::Teal)};
    // Whatever position the caller gave the wheels is replaced, so every screen using this layout
    // has them at the same place.
    wheels.topLeft = QPoint(Left + 50, WheelsTop);
    layout.wheels = wheels;
    layout.verdictLabel = 7;
    // The ○/× mark goes 260 px right of the work area's left edge, 100 px below the wheels' top.
    layout.verdictAt = QPoint(Left + 260, WheelsTop + 100);
    return layout;
}
