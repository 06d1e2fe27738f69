// The work area of the two solid-figure screens: a strip of pictures, the
// explanation or question under it, digit wheels at the right with the ○/×
// mark beside them and the worked answer under the wheels.
#pragma once

#include "lessons/LessonScreen.h"

#include <QSize>

// `pictures` pictures of `pictureSize` from Image2; the wheels of `wheels`
// (digit wheels, "◆" as ComboBox2 reporting a repeated choice); the
// explanation at `textPx` pixels.
LessonLayout SolidLessonLayout(int pictures, QSize pictureSize, std::vector<WheelSpec> wheels,
                               int textPx);
