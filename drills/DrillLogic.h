// What the four drills share apart from any widget: their menus and
// instructions, the time limits, the score and the result lines; answers,
// their text in the results table and the verdict come with core/MixedAnswer.h.
#pragma once

#include "core/MixedAnswer.h"

#include <QString>
#include <QStringList>

// The items of the menu box of drill `form` (7, 11, 13 or 16); none for
// another screen.
QStringList DrillMenuItems(int form);

// The instruction under the problem number of every problem after the
// first of a run (and of the first on the drill for adding and subtracting),
// and of the first problem on the other three drills.
namespace DrillText {
inline const QString NextInstruction =
    QStringLiteral("答えは、仮分数なら帯分数にし、できるだけ\n小さく約分する。");
inline const QString StartInstruction =
    QStringLiteral("答えは、できるだけ小さく約分し、仮分数なら帯分数にする。");
} // namespace DrillText

// The items of the time box and the limit, in seconds, of each (0: none).
QStringList DrillTimeItems();
int DrillTimeLimit(int timeItem);

// Score out of 100, truncated; 0 when no problem was posed.
int DrillScore(int correct, int problems);

// The four result lines: problems, "○", score and time ("2 分 5 秒").
QStringList DrillResultLines(int problems, int correct, qint64 elapsedSeconds);
