// The solid screens' series: every text is written from the dimensions and
// answers of the picture it shows, so a text never disagrees with its picture.
#include "problems/Solids.h"

#include <cmath>
#include <initializer_list>

using LessonPictures::Measure;
using LessonPictures::Picture;
using LessonPictures::Shape;

// ---------------------------------------------------------------------------
// The screens' fixed texts.
// ---------------------------------------------------------------------------
namespace SolidsText {

QString chapterTitle() {
    return QStringLiteral("体積と表面積");
}
QString cuboidTopicTitle() {
    return QStringLiteral("直方体・立方体の体積");
}
QString cuboidMenuText() {
    return QStringLiteral("     メニュー");
}
QStringList cuboidMenuItems() {
    return {QStringLiteral("直方体・立方体"), QStringLiteral("いろいろな形")};
}
QString prismTopicTitle() {
    return QStringLiteral("角柱・円柱の体積と表面積");
}
QString prismMenuText() {
    return QStringLiteral("メニュー");
}
QStringList prismMenuItems() {
    return {QStringLiteral("体積"), QStringLiteral("表面積")};
}
QString answerPrompt() {
    return QStringLiteral("答えを選んでから◆をクリックしてね！");
}

} // namespace SolidsText

namespace {

// Every name passed here is a literal of this file; a debug build stops, naming the file, when
// LessonPictures::find returns no picture for it.
const Picture& picture(const char* file) {
    const Picture* p = LessonPictures::find(file);
    Q_ASSERT_X(p, "Solids", file);
    return *p;
}

// A length or an area as the texts write it: 3, 78.5, 3.14.
QString number(double v) {
    // Rounds to hundredths first: 3 gives 300 and "3", 78.5 gives 7850 and "78.5", 3.14 gives 314
    // and "3.14", and a hypotenuse of 1.41421… is written "1.41".
    const long long hundredths = std::llround(v * 100);
    if (hundredths % 100 == 0)
        return QString::number(hundredths / 100);
    return QString::number(hundredths / 100.0, 'f', hundredths % 10 == 0 ? 1 : 2);
}

// `pattern` with %1, %2, … replaced by the numbers in turn.
QString fill(const QString& pattern, std::initializer_list<double> values) {
    // QString::arg fills every occurrence of the lowest marker left, so "%1 x %1" takes one value
    // for both and the next value goes to %2.
    QString text = pattern;
    for (double v : values)
        text = text.arg(number(v));
    return text;
}

// Units follow the numbers after a space; π stays the text 3.14 in every formula rather than
// passing through number().
const QString CubicCm = QStringLiteral("cm3");
const QString SquareCm = QStringLiteral("c㎡");
const QString Pi = QStringLiteral("3.14");

// The formulas of a problem's worked answer: the ways of working the volume
// or the surface area of the picture, each up to its "=".
QStringList workedFormulas(const Picture& p) {
    // Each shape reads its dimensions at fixed places of p.d, and only the cylinder's formula
    // depends on the measure.
    const auto& d = p.d;
    const bool surface = p.measure == Measure::SurfaceArea;
    switch (p.shape) {
    case Shape::Cuboid:
        return {fill(QStringLiteral("%1 x %2 x %3"), {d[0], d[1], d[2]})};
    case Shape::LBlock: {
        // The block beside the column, or the bottom slab and the column
        // above it, or the whole box less the empty corner.
        const double across = d[1] + d[3], above = d[2] - d[4];
        // The three ways agree: with d = {2, 3, 5, 4, 1}, across is 7 and above is 4, and 4 x 2 x
        // 1 + 3 x 2 x 5, 7 x 2 x 1 + 3 x 2 x 4 and 7 x 2 x 5 - 4 x 2 x 4 are each 38.
        return {fill(QStringLiteral("(%1 x %2 x %3) + (%4 x %5 x %6)"),
                     {d[3], d[0], d[4], d[1], d[0], d[2]}),
                fill(QStringLiteral("(%1 x %2 x %3) + (%4 x %5 x %6)"),
                     {across, d[0], d[4], d[1], d[0], above}),
                fill(QStringLiteral("(%1 x %2 x %3) - (%4 x %5 x %6)"),
                     {across, d[0], d[2], d[3], d[0], above})};
    }
    case Shape::NotchedCuboid:
        return {fill(QStringLiteral("(%1 x %2 x %3) - (%4 x %5 x %6)"),
                     {d[0], d[1], d[2], d[0], d[3], d[3]})};
    case Shape::TrianglePrism:
        return {fill(QStringLiteral("(%1 x %2) x 1/2 x %3"), {d[0], d[1], d[2]})};
    case Shape::TrapezoidPrism:
        return {fill(QStringLiteral("(%1 + %2) x %3 x 1/2 x %4"), {d[0], d[1], d[2], d[3]})};
    case Shape::RightTrianglePrism:
        // Surface area is two triangular bases plus the side, whose perimeter is both legs and the
        // hypotenuse; legs 3 and 4 give (3 x 4 x 1/2 x 2) + (3 + 5 + 4) x d[2].
        return {fill(QStringLiteral("(%1 x %2 x 1/2 x 2) + (%3 + %4 + %5) x %6"),
                     {d[0], d[1], d[0], std::hypot(d[0], d[1]), d[1], d[2]})};
    case Shape::RightTrapezoidPrism:
        // d[0] and d[1] are the parallel sides, d[2] the height between them and d[3] the prism's
        // length; with {3, 6, 4, 10} the slanted side is hypot(3, 4) = 5, and the total is 36 + (5
        // + 3 + 4 + 6) x 10 = 216.
        return {fill(QStringLiteral("(%1 + %2) x %3 x 1/2 x 2 + (%4 + %5 + %6 + %7) x %8"),
                     {d[0], d[1], d[2], std::hypot(d[1] - d[0], d[2]), d[0], d[2], d[1], d[3]})};
    case Shape::Cylinder:
        // d[0] is the radius and d[1] the height.
        if (surface)
            return {fill(QStringLiteral("(%1 x %1 x ") + Pi + QStringLiteral(" x 2) + (%1 x 2 x ") +
                             Pi + QStringLiteral(") x %2"),
                         {d[0], d[1]})};
        return {fill(QStringLiteral("(%1 x %1 x ") + Pi + QStringLiteral(") x %2"), {d[0], d[1]})};
    default:
        break;
    }
    // A shape without a case stops a debug build; otherwise the empty list leaves the worked
    // answer as the heading alone.
    Q_ASSERT_X(false, "Solids", "no worked answer for this picture");
    return {};
}

// "正しい答え： " and the formulas, each with its result. A volume answer
// ends with a space, its alternatives one a line; a surface answer stands
// on its own line after a blank one.
QString workedAnswer(const Picture& p) {
    const QString heading = QStringLiteral("正しい答え： ");
    const bool surface = p.measure == Measure::SurfaceArea;
    // The result is the picture's stored answer, appended alike to every formula; a volume result
    // gets an extra trailing space.
    const QString result = QStringLiteral(" = ") + QString::number(p.answer) + u' ' +
                           (surface ? SquareCm : CubicCm + u' ');
    QStringList lines;
    for (const QString& formula : workedFormulas(p))
        lines << formula + result;
    if (surface)
        return heading + QStringLiteral("\n\n　　") + lines.join(QStringLiteral("\n　　"));
    return heading + lines.join(QStringLiteral("\n　　または    "));
}

SolidProblem problemOf(const char* file) {
    // The problem keeps a pointer to the Picture that LessonPictures::find returned, and takes
    // both its question and its expected value from that picture's measure and answer.
    const Picture& p = picture(file);
    SolidProblem problem;
    problem.picture = &p;
    problem.question = p.measure == Measure::SurfaceArea
                           ? QStringLiteral("上の図の表面積を求めなさい。")
                           : QStringLiteral("上の図の体積を求めなさい。");
    problem.CorrectValue = p.answer;
    problem.workedAnswer = workedAnswer(p);
    return problem;
}

// This note closes both the cube explanation and the volume example: CubicCm is written as plain
// "cm3", so this line tells the child how the 3 is really written.
const QString SmallThree =
    QStringLiteral("cm3 の 3 は、c㎡ の 2 と同じように、小さく右上に書くよ。");

QString cubesExplanation() {
    // The numbers come from the pictures CuboidExplanation shows for item 1: the cube counts of
    // tyoku2.bmp and the sizes of tyoku3.bmp. The answers are cast to double only because fill
    // takes doubles.
    const Picture& cubes = picture("tyoku2.bmp");
    const Picture& cuboid = picture("tyoku3.bmp");
    const auto& c = cubes.d;
    const auto& b = cuboid.d;
    return QStringLiteral("図１は、たてと横と高さがどれも 1cm の立方体で、\n"
                          "その体積を 1 cm3（1 立方センチメートル）という。\n\n") +
           fill(QStringLiteral("図２は、図１の立方体を たてに %1 こ、横に %2 こ ならべて、\n"
                               "%3 だん 積み重ねた形。立方体は %1 x %2 x %3 = %4 こ あるので、\n"),
                {c[0], c[1], c[2], double(cubes.answer)}) +
           fill(QStringLiteral("図２の体積は %1 cm3 になる。\n\n"), {double(cubes.answer)}) +
           fill(QStringLiteral(
                    "これは、たて %1 cm、横 %2 cm、高さ %3 cm の 図３の直方体の体積と同じ。\n"
                    "だから、直方体の体積は「たて x 横 x 高さ」で求められる。\n"
                    "　　%1 x %2 x %3 = %4 cm3\n\n"),
                {b[0], b[1], b[2], double(cuboid.answer)}) +
           SmallThree;
}

QString compositeExplanation() {
    // These are the three pictures shown for item 2; the last line writes both parts' formulas but
    // the whole picture's own answer, not a sum worked out here.
    const Picture& whole = picture("tyoku6.bmp");
    const Picture& cuboid = picture("tyoku7.bmp");
    const Picture& cube = picture("tyoku8.bmp");
    const auto& b = cuboid.d;
    const auto& c = cube.d;
    return QStringLiteral("デコボコの形の体積を求めるには、いくつかの\n"
                          "直方体や立方体に分けて、それぞれの体積を\n"
                          "たしたり ひいたりすればよい。\n\n"
                          "図１の形は、図２の直方体と 図３の立方体に分けられる。\n") +
           fill(QStringLiteral("　図２の体積　%1 x %2 x %3 = %4 cm3\n"),
                {b[0], b[1], b[2], double(cuboid.answer)}) +
           fill(QStringLiteral("　図３の体積　%1 x %2 x %3 = %4 cm3\n"),
                {c[0], c[1], c[2], double(cube.answer)}) +
           QStringLiteral("だから、図１の体積は\n") +
           fill(QStringLiteral("　　(%1 x %2 x %3) + (%4 x %5 x %6) = %7 cm3"),
                {b[0], b[1], b[2], c[0], c[1], c[2], double(whole.answer)});
}

QString solidName(const Picture& p) {
    switch (p.shape) {
    case Shape::RightTrianglePrism:
        return QStringLiteral("三角柱");
    case Shape::RectPrism:
        return QStringLiteral("四角柱");
    default:
        return QStringLiteral("円柱");
    }
}

// The area of one base, written out: "3 x 4", "5 x 5 x 3.14"; a triangle's
// as `triangle` with its two legs.
QString baseFormula(const Picture& p, const QString& triangle) {
    // The triangle pattern comes from the caller because the volume example brackets the legs'
    // product and the surface example does not; the default case treats d[0] as a circle's radius.
    const auto& d = p.d;
    switch (p.shape) {
    case Shape::RightTrianglePrism:
        return fill(triangle, {d[0], d[1]});
    case Shape::RectPrism:
        return fill(QStringLiteral("%1 x %2"), {d[0], d[1]});
    default:
        return fill(QStringLiteral("%1 x %1 x ") + Pi, {d[0]});
    }
}

// The side area, written out: the base's perimeter times the height.
QString sideFormula(const Picture& p) {
    const auto& d = p.d;
    // The height comes from LessonPictures::prismHeight, not from a fixed place in d; a
    // rectangle's perimeter is written as its four sides, and a triangle's has the hypotenuse
    // between its legs.
    const double h = LessonPictures::prismHeight(p);
    switch (p.shape) {
    case Shape::RightTrianglePrism:
        return fill(QStringLiteral("(%1 + %2 + %3) x %4"), {d[0], std::hypot(d[0], d[1]), d[1], h});
    case Shape::RectPrism:
        return fill(QStringLiteral("(%1 + %2 + %1 + %2) x %3"), {d[0], d[1], h});
    default:
        return fill(QStringLiteral("%1 x 2 x ") + Pi + QStringLiteral(" x %2"), {d[0], h});
    }
}

QString volumeExample(const Picture& p) {
    // The base area comes from LessonPictures::baseArea, but the volume shown is the picture's
    // answer: a 3 by 4 base with height 5 and answer 60 reads "3 x 4 = 12" and "12 x 5 = 60".
    const double base = LessonPictures::baseArea(p);
    return QStringLiteral("角柱や円柱の体積は、「底面積 × 柱の高さ」で求める。\n\n") +
           QStringLiteral("（れい）上の") + solidName(p) + QStringLiteral("の体積\n") +
           QStringLiteral("　底面積は　") + baseFormula(p, QStringLiteral("(%1 x %2) x 1/2")) +
           QStringLiteral(" = ") + number(base) + u' ' + SquareCm + u'\n' +
           fill(QStringLiteral("　体積は　　%1 x %2 = %3 cm3\n\n"),
                {base, LessonPictures::prismHeight(p), double(p.answer)}) +
           SmallThree;
}

QString surfaceExample(const Picture& p) {
    // With legs 3 and 4 and height 10 the lines read "3 x 4 x 1/2 = 6", "(3 + 5 + 4) x 10 = 120"
    // and "6 x 2 + 120 = 132", the last number being p.answer.
    const double base = LessonPictures::baseArea(p);
    const double side = LessonPictures::sideArea(p);
    return QStringLiteral("角柱や円柱の表面積は、「底面積 x 2 + 側面積」の式で求める。\n\n") +
           QStringLiteral("（れい）図１の") + solidName(p) + QStringLiteral("の表面積\n") +
           QStringLiteral("　底面積　") + baseFormula(p, QStringLiteral("%1 x %2 x 1/2")) +
           QStringLiteral(" = ") + number(base) + u' ' + SquareCm + u'\n' +
           QStringLiteral("　側面積　") + sideFormula(p) + QStringLiteral(" = ") + number(side) +
           u' ' + SquareCm + u'\n' +
           fill(QStringLiteral("　表面積　%1 x 2 + %2 = %3 "), {base, side, double(p.answer)}) +
           SquareCm + QStringLiteral("\n\n") + QStringLiteral("図１は ") + solidName(p) +
           QStringLiteral("、図２は その展開図だよ。\n"
                          "底面は ピンク、側面は 黄色で ぬってあるよ。");
}

} // namespace

int NextInSeries(int number, int length) {
    // With length 3: 1 gives 2, 2 gives 3, and 3, 0, -1 or 7 give 1.
    return number >= 1 && number < length ? number + 1 : 1;
}

std::optional<SolidExplanation> CuboidExplanation(int item) {
    // Pictures are looked up on each call, in the order the text numbers them 図１, 図２, 図３, and the
    // texts read their numbers from these same files.
    switch (item) {
    case 1:
        return SolidExplanation{
            {&picture("tyoku1.bmp"), &picture("tyoku2.bmp"), &picture("tyoku3.bmp")},
            cubesExplanation()};
    case 2:
        return SolidExplanation{
            {&picture("tyoku6.bmp"), &picture("tyoku7.bmp"), &picture("tyoku8.bmp")},
            compositeExplanation()};
    default:
        return std::nullopt;
    }
}

std::optional<SolidProblem> CuboidProblem(int item, int number) {
    static const char* const Files[2][CuboidProblemCount] = {{"tyoku4.bmp", "tyoku5.bmp"},
                                                             {"tyoku9.bmp", "tyoku10.bmp"}};
    // Both numbers are 1-based and are checked before they index Files, whose rows are the menu
    // items.
    if (item < 1 || item > 2 || number < 1 || number > CuboidProblemCount)
        return std::nullopt;
    return problemOf(Files[item - 1][number - 1]);
}

std::optional<SolidExplanation> PrismExample(int item, int number) {
    // Study mode: the solid alone for volumes; the solid and its net for surface areas.
    static const char* const VolumeExamples[PrismExampleCount] = {"tyu1.bmp", "tyu2.bmp",
                                                                  "tyu3.bmp"};
    static const char* const SurfaceExamples[PrismExampleCount][2] = {
        {"tyu7.bmp", "tyu8.bmp"}, {"tyu9.bmp", "tyu10.bmp"}, {"tyu11.bmp", "tyu12.bmp"}};
    // number is checked once for both items before either array is indexed; only the solid goes to
    // surfaceExample, and the net is just shown beside it.
    if (number < 1 || number > PrismExampleCount)
        return std::nullopt;
    switch (item) {
    case PrismMenu::Volume: {
        const Picture& solid = picture(VolumeExamples[number - 1]);
        return SolidExplanation{{&solid}, volumeExample(solid)};
    }
    case PrismMenu::SurfaceArea: {
        const Picture& solid = picture(SurfaceExamples[number - 1][0]);
        const Picture& net = picture(SurfaceExamples[number - 1][1]);
        return SolidExplanation{{&solid, &net}, surfaceExample(solid)};
    }
    default:
        return std::nullopt;
    }
}

std::optional<SolidProblem> PrismProblem(int item, int number) {
    static const char* const Files[2][PrismProblemCount] = {
        {"tyu4.bmp", "tyu5.bmp", "tyu6.bmp"}, {"tyu13.bmp", "tyu14.bmp", "tyu15.bmp"}};
    // The range test relies on Volume being 1 and SurfaceArea 2, so item - 1 picks the row; the
    // question text still comes from each picture's own measure.
    if (item < PrismMenu::Volume || item > PrismMenu::SurfaceArea || number < 1 ||
        number > PrismProblemCount)
        return std::nullopt;
    return problemOf(Files[item - 1][number - 1]);
}
