// The screen for units of area, volume and weight (TForm21): the relations or
// the question, nine wheels with the decimal-point mark before the tenths,
// the verdict and the answer; its topic is UnitsTopic.
#include "lessons/Unit21.h"

#include "core/Style.h"
#include "lessons/UnitConversions.h"

namespace {

constexpr int Left = LessonScreen::WorkLeft;
constexpr int TextWidth = TopicScreen::ClientWidth - Left - 16;
constexpr int TextTop = 92;
constexpr int WheelsTop = 196; // under a question's three lines
constexpr int AnswerTop = WheelsTop + 250;

LessonLayout screenLayout() {
    using namespace UnitsArea;
    LessonLayout l;
    // The relations run down to where a problem's wheels stand; a question
    // takes three lines.
    WorkControl text{Control::Label, Text, QRect(Left, TextTop, TextWidth, AnswerTop - TextTop)};
    text.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(text);
    WorkControl answer{Control::Label, Answer, QRect(Left, AnswerTop, TextWidth, 40)};
    answer.align = Qt::AlignLeft | Qt::AlignTop;
    answer.colour = Style::Teal;
    answer.hiddenAtReset = true;
    l.controls.push_back(answer);

    // Eight whole places (the upper four in the registers beyond DigitInput),
    // the decimal point, the tenths; the entry is composed in tenths.
    const QStringList captions = UnitsText::wheelCaptions();
    WheelRow wheels;
    const int combos[] = {11, 10, 9, 8, 7, 6, 5, 4, 3};
    const int registers[] = {8, 7, 6, 5, 0, 1, 2, 3, 4};
    long long weight = 100000000;
    for (int i = 0; i < 9; ++i, weight /= 10)
        wheels.wheels.push_back(
            {combos[i], registers[i], captions[i], Style::White, combos[i] == 7 ? 8 : 0, weight});
    wheels.mark = WheelMark{7, UnitsText::decimalPointMark(), 3};
    wheels.submitCombo = 2;
    wheels.submitItems = {LessonText::Submit};
    wheels.topLeft = QPoint(Left + 20, WheelsTop);
    wheels.repeatSubmit = true;
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(Left + 440, WheelsTop + 60);
    return l;
}

} // namespace

TForm21::TForm21(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 21, titles, LessonFlags::testOnly(), screenLayout(),
                   std::make_unique<UnitsTopic>(), parent) {}
