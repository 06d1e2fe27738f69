// Plays a lesson screen from a short script of the clicks a child makes, so
// a test table can give each case as a list of steps.
#pragma once

#include "core/PracticeState.h"
#include "test_lesson_play.h"

#include <QStringList>

namespace LessonPlay {

// Steps: "menu N" (the N-th item), "mode", "next", "judge" (the submit box
// ComboBox`submit` with the wheels as they are), "leave" (to the contents
// and back), "choice N" (the menu choice another screen left behind).
inline void play(QWidget* screen, PracticeState& state, const QStringList& script, int submit = 2) {
    for (const QString& step : script) {
        const QStringList word = step.split(u' ');
        if (word[0] == "menu") {
            Ui::choose(screen, "ComboBox1", word[1].toInt() - 1);
        } else if (word[0] == "mode") {
            Ui::click(screen, "CuteButton3");
        } else if (word[0] == "next") {
            Ui::click(screen, "CuteButton4");
        } else if (word[0] == "judge") {
            LessonPlay::submit(screen, submit);
        } else if (word[0] == "leave") {
            Ui::click(screen, "CuteButton2");
            screen->show();
        } else if (word[0] == "choice") {
            state.MenuChoice = word[1].toInt();
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }
}

} // namespace LessonPlay
