// The screen for speed, distance and time (TForm9): the word-problem layout
// with the hundreds, tens, ones and tenths wheels; its topic is the speed
// subject.
#include "lessons/Unit9.h"

#include "lessons/WordProblemLesson.h"
#include "problems/Speed.h"

TForm9::TForm9(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 9, titles, WordProblemFlags(), WordProblemLayout(),
                   std::make_unique<WordProblemTopic<SpeedProblem>>(SpeedSubject()), parent) {}
