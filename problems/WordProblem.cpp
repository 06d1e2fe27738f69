// The answer line and the judging shared by the word problems answered in
// tenths (averages, per-unit quantities, speed).
#include "problems/WordProblem.h"

#include "core/Arithmetic.h"
#include "core/RandomSource.h"

int DrawKindOfThree(RandomSource& random) {
    return random.below(8) / 3 + 1;
}

int DrawKindOfTwo(RandomSource& random) {
    return random.below(9) / 5 + 1;
}

QString AnswerLine(const QString& answer, const QString& unit) {
    return QStringLiteral("　答え： ") + answer + unit;
}

QString TenthsText(int tenths) {
    return FormatDecimal(tenths / 10.0, 1);
}

bool IsRightTenths(const WordProblem& problem, int enteredValue) {
    return enteredValue == problem.CorrectValue;
}
