// The screen for direct and inverse proportion (TForm18), topic
// ProportionTopic: the table of 2-px grid lines with a header column and four
// value columns, a box around each cell for its blank, the text under the
// table, the echo of the answers, the verdict, and the tens and ones wheels
// with the entry wheel.
#include "lessons/Unit18.h"

#include "core/Style.h"
#include "lessons/ProportionTables.h"

#include <QLabel>

namespace {

using namespace ProportionArea;

// The table's grid: three lines across, six down.
constexpr int TableLeft = LessonScreen::WorkLeft + 12;
constexpr int HeaderWidth = 74;
constexpr int ColumnWidth = 104;
constexpr int Line = 2;
constexpr int TableTop = 196;
constexpr int MiddleLine = 268;
constexpr int TableBottom = 346;
constexpr int TableWidth = HeaderWidth + 4 * ColumnWidth + Line;

// The rows' cells: values, fractions and boxes.
constexpr int CircleTop = 224;
constexpr int SquareTop = 296;
constexpr int CircleBoxTop = 206;
constexpr int SquareBoxTop = 276;
constexpr int CircleBoxHeight = 54;
constexpr int SquareBoxHeight = 68;
constexpr int ValueHeight = 28;
constexpr int FractionHeight = 26;
constexpr int BarWidth = 40;
constexpr int BoxInset = 6;    // from the column's grid line to its box
constexpr int ValueInset = 10; // from the column's grid line to its value
constexpr int ValueFont = 22;
constexpr int FractionFont = 20;

constexpr int TextTop = TableBottom + 16;
constexpr int TaskHeight = 56;
constexpr int WheelsLeft = 838;
constexpr int TextWidth = WheelsLeft - TableLeft - 8;

// The inside of value column `column` (1 … 4), right of its grid line.
int columnLeft(int column) {
    return TableLeft + HeaderWidth + (column - 1) * ColumnWidth + Line;
}
int innerWidth() {
    return ColumnWidth - Line;
}

WorkControl cell(int label, int left, int top, int width, int height, int font) {
    WorkControl c{Control::Label, label, QRect(left, top, width, height), font};
    c.hiddenAtReset = true;
    return c;
}

// A fraction in a cell: numerator over its bar over denominator, centred on
// the value's middle.
void addFraction(LessonLayout& l, const FractionSlot& f, int column, int valueTop) {
    const int left = columnLeft(column) + ValueInset;
    const int width = innerWidth() - 2 * ValueInset;
    const int barY = valueTop + ValueHeight / 2;
    l.controls.push_back(
        cell(f.num, left, barY - 2 - FractionHeight, width, FractionHeight, FractionFont));
    l.controls.push_back(cell(f.den, left, barY + Line + 2, width, FractionHeight, FractionFont));
    l.controls.push_back(
        {Control::Shape, f.bar,
         QRect(columnLeft(column) + (innerWidth() - BarWidth) / 2, barY, BarWidth, Line)});
}

LessonLayout screenLayout() {
    LessonLayout l;
    for (int n = FirstGridLine; n <= 3; ++n) {
        const int y = n == 1 ? TableTop : n == 2 ? MiddleLine : TableBottom;
        l.controls.push_back({Control::Shape, n, QRect(TableLeft, y, TableWidth, Line)});
    }
    for (int k = 0; k < 6; ++k) {
        const int x = TableLeft + (k == 0 ? 0 : HeaderWidth + (k - 1) * ColumnWidth);
        l.controls.push_back(
            {Control::Shape, 4 + k, QRect(x, TableTop, Line, TableBottom - TableTop + Line)});
    }
    l.controls.push_back(
        cell(CircleHeader, TableLeft + Line, CircleTop, HeaderWidth - Line, ValueHeight, 24));
    l.controls.push_back(
        cell(SquareHeader, TableLeft + Line, SquareTop, HeaderWidth - Line, ValueHeight, 24));
    for (int column = 1; column <= 4; ++column) {
        const int left = columnLeft(column) + ValueInset;
        const int width = innerWidth() - 2 * ValueInset;
        l.controls.push_back(
            cell(circleCell(column), left, CircleTop, width, ValueHeight, ValueFont));
        l.controls.push_back(
            cell(squareCell(column), left, SquareTop, width, ValueHeight, ValueFont));
        addFraction(l, squareFraction(column), column, SquareTop);
        addFraction(l, circleFraction(column), column, CircleTop);
        const int boxLeft = columnLeft(column) + BoxInset;
        const int boxWidth = innerWidth() - 2 * BoxInset;
        for (const auto& [box, top, height] :
             {std::tuple{circleBox(column), CircleBoxTop, CircleBoxHeight},
              std::tuple{squareBox(column), SquareBoxTop, SquareBoxHeight}}) {
            WorkControl c{Control::Shape, box, QRect(boxLeft, top, boxWidth, height)};
            c.framed = true;
            c.colour = Style::Red;
            l.controls.push_back(c);
        }
    }
    // The task takes two lines, the echo and the verdict stand under it; a
    // study table's explanation runs longer.
    WorkControl text = cell(Text, TableLeft, TextTop, TextWidth, TaskHeight, 19);
    text.align = Qt::AlignLeft | Qt::AlignTop;
    l.controls.push_back(text);
    l.variants = {
        {StudyLayout, {{Control::Label, Text, QRect(TableLeft, TextTop, TextWidth, 200)}}}};
    WorkControl echo = cell(Echo, TableLeft, TextTop + TaskHeight + 10, 420, 30, 19);
    echo.align = Qt::AlignLeft | Qt::AlignVCenter;
    l.controls.push_back(echo);

    WheelRow wheels;
    wheels.wheels = {{4, 3, QStringLiteral("十"), Style::White},
                     {3, 4, QStringLiteral("一"), Style::White}};
    wheels.submitCombo = 2;
    wheels.submitItems = ProportionText::entryItems();
    wheels.topLeft = QPoint(WheelsLeft, TableTop);
    // After a decimal point only the ones wheel starts again; the tens wheel
    // keeps what it shows but counts 0 until it is turned again.
    wheels.forms = {{}, {{3}, false, {}, false}};
    l.wheels = wheels;
    l.verdictLabel = Verdict;
    l.verdictAt = QPoint(TableLeft + 440, TextTop + TaskHeight + 2);
    // The test prompt runs to four lines.
    l.promptGeometry = QRect(86, TopicScreen::ClientHeight - 24 - 100, 640, 96);
    return l;
}

LessonFlags screenFlags() {
    // "次へ" shows the next table of a series in study mode and poses a test
    // table in test mode, and stays offered in both.
    LessonFlags f;
    f.studyNext = LessonFlags::StudyNext::Example;
    f.nextAtShow = LessonFlags::Button::Enabled;
    f.promptAtShow = LessonText::ChooseMenu;
    f.nextAfterMenu = LessonFlags::Button::Enabled;
    f.promptAfterMenu = LessonText::PressNext;
    f.menuRestartsSeries = true;
    f.nextCue = Cue::NewProblem;
    return f;
}

} // namespace

TForm18::TForm18(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 18, titles, screenFlags(), screenLayout(),
                   std::make_unique<ProportionTopic>(), parent) {
    resetAtCreation();
}
