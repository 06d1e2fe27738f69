// The word-problem lessons: what the averages and the speed screens supply
// (their texts, generators and judges live with their problems), and the
// layout they share.
#include "lessons/WordProblemLesson.h"

#include "core/Style.h"
#include "problems/Averages.h"
#include "problems/Speed.h"

// The averages screen's subject, its fields in the order WordProblemSubject declares them: menu
// text, menu items, explanation, answer prompt, generator and judge; WordProblemTopic calls each
// of these for the menu, an explanation, a pose and every "◆".
WordProblemSubject<AverageProblem> AverageSubject() {
    return {AverageText::menuText,     AverageText::menuItems, AverageText::explanation,
            AverageText::answerPrompt, MakeAverageProblem,     JudgeAverageAnswer};
}

WordProblemSubject<SpeedProblem> SpeedSubject() {
    return {SpeedText::menuText,     SpeedText::menuItems, SpeedText::explanation,
            SpeedText::answerPrompt, MakeSpeedProblem,     JudgeSpeedAnswer};
}

namespace {
// The work area runs from WorkLeft to 16 short of the client's right edge.
constexpr int Left = LessonScreen::WorkLeft;
constexpr int Width = TopicScreen::ClientWidth - LessonScreen::WorkLeft - 16;
constexpr int WheelsTop = 200;
constexpr int WheelsLeft = Left + 50;
// The verdict and the answer line share one left edge, 240 to the right of the wheels.
constexpr int VerdictLeft = WheelsLeft + 240;

WorkControl textLine(int number, const QRect& geometry) {
    WorkControl c;
    c.number = number;
    c.geometry = geometry;
    c.align = Qt::AlignLeft | Qt::AlignTop;
    return c;
}
} // namespace

LessonLayout WordProblemLayout() {
    using namespace WordProblemArea;
    LessonLayout layout;
    WorkControl answer =
        textLine(Answer, QRect(VerdictLeft, WheelsTop + 130, Left + Width - VerdictLeft, 32));
    // The statement label covers the area's full width; the answer line runs from VerdictLeft to
    // the same right edge, 130 below the wheels' top.
    answer.hiddenAtReset = true; // shown with each problem
    layout.controls = {textLine(Statement, QRect(Left, 92, Width, 500)), answer};
    layout.wheels = WheelRow::tenths(2, {LessonText::Submit}, QPoint(WheelsLeft, WheelsTop));
    // Each "◆" calls the topic's enter again, which judges the wheels as they stand.
    layout.wheels->repeatSubmit = true;
    layout.verdictLabel = Verdict;
    layout.verdictAt = QPoint(VerdictLeft, WheelsTop + 60);
    return layout;
}

LessonFlags WordProblemFlags() {
    return LessonFlags::testOnly();
}
