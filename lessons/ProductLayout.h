// The work area of the screens for multiplying and dividing fractions: the
// explanation line, the three rows of fractions with the products of row 1
// at fixed places (layout A for two operands, B for three), the number,
// fraction and mixed-number wheels with the "×"/"◆" box, the ○/× mark.
#pragma once

#include "lessons/LessonScreen.h"

LessonLayout ProductLessonLayout();
