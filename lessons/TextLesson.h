// The work area of the lesson screens whose work is lines of text — the
// explanation or problem (Label4), the numbers entered (Label5), the correct
// answer (Label6) and the ○/× mark (Label7) — with one row of answer wheels.
// The screens for multiples, divisors and estimates are laid out by it.
#pragma once

#include "lessons/LessonScreen.h"

// The layout with `wheels` placed under the problem.
LessonLayout TextLessonLayout(WheelRow wheels);
// Explanation, then test; the reset also clears the shared panel flag.
LessonFlags TextLessonFlags();
