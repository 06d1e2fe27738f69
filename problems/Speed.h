// The speed, distance and time screen without widgets: its word problems,
// their answer lines and judging, and every text the child reads.
#pragma once

#include "problems/WordProblem.h"

#include <QString>
#include <QStringList>
#include <optional>

class RandomSource;

namespace SpeedText {
QString chapterTitle();
QString topicTitle();
QString menuText();
QStringList menuItems();
// The explanation of sub-topic `choice` (1 … 3); empty for any other.
QString explanation(int choice);
// The prompt once a problem is posed.
QString answerPrompt();
} // namespace SpeedText

// The registers by sub-topic:
//   1 speed:    Whole1 speed, Den1 time, Num1 distance (kind 1 km, kinds 2 and 3 m)
//   2 distance: Whole1 speed, Den1 time (kind 1 hours, kind 2 tenths of an hour)
//   3 time:     Whole1 minutes, Den1 speed, Num1 distance in m (kind 1)
struct SpeedProblem : WordProblem {
    int SpeedProblemKind = 0;
    // The distance in km or the time in hours of the statement; in sub-topic
    // 2 kind 2, once the statement is written, the answer in km.
    double SpeedDecimal = 0;
};

// Sub-topic 1, the speed of a car (km per hour), a walker (m per minute) or a bird (m per second).
SpeedProblem MakeSpeedQuestion(RandomSource& random);
// Sub-topic 2, the distance of a train (whole hours) or a bicycle (hours with a tenth).
SpeedProblem MakeDistanceQuestion(RandomSource& random);
// Sub-topic 3, the minutes a bicycle or a bird takes.
SpeedProblem MakeTimeQuestion(RandomSource& random);
// The problem of menu item `choice`; nothing (and no draw) for any other.
std::optional<SpeedProblem> MakeSpeedProblem(int choice, RandomSource& random);

// "　答え： " + the answer + its unit, by sub-topic and kind.
QString SpeedAnswerLine(const SpeedProblem& problem);
// Right when the number on the wheels, in tenths, is the answer.
bool JudgeSpeedAnswer(const SpeedProblem& problem, int enteredValue);
