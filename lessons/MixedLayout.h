// The work area of the lessons of mixed operations (TForm14) and of whole
// numbers and decimals as fractions (TForm15): the explanation line, the
// problem row with its intermediate form at a fixed place, the result and
// the correct answer, the number and mixed-number wheels with the
// "＋"/"×"/"◆" box, the ○/× mark and the ポイント panel.
#pragma once

#include "lessons/LessonScreen.h"

// `numberDigits`: how many digits the number wheels take (2 or 3);
// `hint`: what the ポイント panel says.
LessonLayout MixedLessonLayout(int numberDigits, const QString& hint);
