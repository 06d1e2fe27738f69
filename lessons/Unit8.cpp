// The screen for averages and per-unit quantities (TForm8): the word-problem
// layout with the hundreds, tens, ones and tenths wheels; its topic is the
// averages subject.
#include "lessons/Unit8.h"

#include "lessons/WordProblemLesson.h"
#include "problems/Averages.h"

TForm8::TForm8(AppContext& ctx, const ScreenTitles& titles, QWidget* parent)
    : LessonScreen(ctx, 8, titles, WordProblemFlags(), WordProblemLayout(),
                   std::make_unique<WordProblemTopic<AverageProblem>>(AverageSubject()), parent) {}
