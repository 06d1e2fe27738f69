// The fixed series of the two solid screens of chapter 9: the explanations
// and problems of the cuboid screen, the examples and problems of the prism
// and cylinder screen, with their pictures, texts and answers. No widgets.
#pragma once

#include "core/LessonPictures.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace SolidsText {
QString chapterTitle(); // both screens
QString cuboidTopicTitle();
QString cuboidMenuText();
QStringList cuboidMenuItems();
QString prismTopicTitle();
QString prismMenuText();
QStringList prismMenuItems();
// The prompt once a problem is posed, on both screens.
QString answerPrompt();
} // namespace SolidsText

// The menu items of the prism and cylinder screen.
namespace PrismMenu {
enum Item { Volume = 1, SurfaceArea = 2 };
}

// An explanation or a worked example: its pictures left to right (Image2,
// Image3, Image4) and its text (Label4).
struct SolidExplanation {
    std::vector<const LessonPictures::Picture*> pictures;
    QString text;
};

// A problem: its picture (Image2 alone), the question (Label4), the expected
// value on the wheels, and the worked answer shown after judging (Label5).
struct SolidProblem {
    const LessonPictures::Picture* picture = nullptr;
    QString question;
    int CorrectValue = 0;
    QString workedAnswer;
};

// Lengths of the series: problems per item of the cuboid screen, examples
// and problems per item of the prism screen.
inline constexpr int CuboidProblemCount = 2;
inline constexpr int PrismExampleCount = 3;
inline constexpr int PrismProblemCount = 3;

// The number that follows `number` in a series of `length`: 1, 2, …, length,
// then 1 again. A number outside the series (0 after a reset) goes to 1.
int NextInSeries(int number, int length);

// The cuboid screen: the explanation of menu item `item` (1 or 2) and its
// problem `number` (1 or 2). Nothing for any other item or number.
std::optional<SolidExplanation> CuboidExplanation(int item);
std::optional<SolidProblem> CuboidProblem(int item, int number);

// The prism and cylinder screen (PrismMenu::Item): worked example `number`
// (1 … 3) of study mode and problem `number` (1 … 3) of test mode. Nothing
// for any other item or number.
std::optional<SolidExplanation> PrismExample(int item, int number);
std::optional<SolidProblem> PrismProblem(int item, int number);
