// What the four drills share apart from any widget: the time limits, the
// score and the result lines; answers, their text in the results table and
// the verdict come with core/MixedAnswer.h.
#pragma once

#include "core/MixedAnswer.h"

#include <QString>
#include <QStringList>

// The items of the menu box of drill `form` (7, 11, 13 or 16); none for
// another screen.
QStringList DrillMenuItems(int form);

// The items of the time box and the limit, in seconds, of each (0: none).
QStringList DrillTimeItems();
int DrillTimeLimit(int timeItem);

// Score out of 100, truncated; 0 when no problem was posed.
int DrillScore(int correct, int problems);

// The four result lines: problems, "○", score and time ("2 分 5 秒").
QStringList DrillResultLines(int problems, int correct, qint64 elapsedSeconds);
