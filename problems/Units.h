// Units of area, volume and weight and the weight and volume of water: the
// conversions the units screen poses, their answers on nine wheels, its texts.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class RandomSource;

namespace UnitsText {
QString chapterTitle();
QString topicTitle();
QString menuText();
QStringList menuItems();
// The relations between the units of menu item `item` (1 … 4); empty otherwise.
QString relations(int item);
// The prompt once a problem is posed.
QString answerPrompt();
// The mark between the ones wheel and the tenths wheel, one character a line.
QString decimalPointMark();
// Captions of the nine wheels, left to right: eight whole places, then tenths.
QStringList wheelCaptions();
} // namespace UnitsText

// The menu items of the units screen.
namespace UnitsMenu {
enum Item { Area = 1, Volume = 2, Weight = 3, Water = 4 };
}

// One conversion. Forms come in pairs sharing a small unit, a large unit and
// the factor (1 large = Factor small; for water the weight unit is the small
// one and the volume unit the large one). An odd form gives Whole1 in the
// small unit and asks for v in the large one; an even form gives v and asks
// for Whole1.
struct UnitProblem {
    int MenuItem = 0;  // UnitsMenu::Item
    int UnitForm = 0;  // 1 … number of forms of the item
    int SizeGroup = 0; // 1 … 4
    int Size = 0;      // M: 10 … 80 by tens, 100 … 180 by tens, 10 … 98, 100 … 198
    QString SmallUnit;
    QString LargeUnit;
    int Factor = 0;
    int ValueTenths = 0; // v, the quantity in the large unit, in tenths
    int Whole1 = 0;      // the same quantity in the small unit (a whole number)
    QString question;    // Label4
    // The expected answer in tenths, as the nine wheels compose it: v for
    // odd forms, Whole1 for even ones.
    long long CorrectValue = 0;
    QString answerText; // "　答え： " + answer + " " + unit
    int cue = 0;        // the cue of a new problem: 17 for area, 11 for the others

    bool asksLargeUnit() const { return UnitForm % 2 == 1; }
    // v as the question and the answer write it: 2.5, 8, 19.8.
    QString valueText() const;
};

// Number of forms of menu item `item`: 12, 12, 6 and 14; 0 for any other.
int UnitFormCount(int item);

// Each draws, after reseeding: the form R(n) + 1, the size group R(7) div 2 + 1,
// then the size of that group.
UnitProblem MakeAreaProblem(RandomSource& random);
UnitProblem MakeVolumeUnitProblem(RandomSource& random);
UnitProblem MakeWeightProblem(RandomSource& random);
UnitProblem MakeWaterProblem(RandomSource& random);
// The problem of menu item `choice`; nothing for a choice that is not one of
// the four items.
std::optional<UnitProblem> MakeUnitProblem(int choice, RandomSource& random);

// The problem of that item, form and size, without drawing: what the
// generators build once they have drawn. Nothing when the item or the form
// does not exist.
std::optional<UnitProblem> UnitProblemOf(int item, int form, int sizeGroup, int size);

// The nine wheels, left to right: ten-millions … ones, then tenths (0 … 9;
// an unset wheel counts as 0).
using UnitWheels = std::array<int, 9>;
// The entry as one number of tenths (below 10^9).
long long EnteredTenths(const UnitWheels& wheels);
// Whether the entry is the expected answer.
bool JudgeUnitAnswer(const UnitProblem& problem, const UnitWheels& wheels);
