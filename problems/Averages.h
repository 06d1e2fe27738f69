// The averages and per-unit quantities screen without widgets: its word
// problems, their answer lines and judging, and every text the child reads.
#pragma once

#include "problems/WordProblem.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class RandomSource;

namespace AverageText {
QString chapterTitle();
QString topicTitle();
QString menuText();
QStringList menuItems();
// The explanation of sub-topic `choice` (1 or 2); empty for any other.
QString explanation(int choice);
// The prompt once a problem is posed.
QString answerPrompt();
} // namespace AverageText

// Sub-topic 1: the average of ValueCount values; AverageProblemKind 1 pieces,
// 2 points, 3 centimetres (values in tenths). Sub-topic 2: the quantity per
// unit; kind 1 price per pencil, 2 population density, 3 km per litre. There
// Whole1 is the answer (kind 3 in tenths of a km) and Den1 the total.
struct AverageProblem : WordProblem {
    int AverageProblemKind = 0;
    int ValueCount = 0;      // sub-topic 1
    std::vector<int> values; // sub-topic 1, as drawn
};

// Sub-topic 1: values drawn anew until their sum divides by their number.
AverageProblem MakeAverageOfValues(RandomSource& random);
// Sub-topic 2: pencils, population density, or fuel (drawn anew until the
// distance is whole km).
AverageProblem MakeQuantityPerUnit(RandomSource& random);
// The problem of menu item `choice`; nothing (and no draw) for any other.
std::optional<AverageProblem> MakeAverageProblem(int choice, RandomSource& random);

// "　答え： " + the answer + its unit, by sub-topic and kind.
QString AverageAnswerLine(int subTopic, int kind, int correctValue);
// Right when the number on the wheels, in tenths, is the answer.
bool JudgeAverageAnswer(const AverageProblem& problem, int enteredValue);
