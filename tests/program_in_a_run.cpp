// The whole program with a drill run going on, for test_session_end: it runs
// as main() does and, once the menu is on screen, opens the drill
// "分数の計算・１", starts a "たし算" run without a time limit, answers its
// first problem and writes "running" to standard output. Its arguments:
//   asking  then press "おわる", leave the question open and write "asking"
//   quit    then ask the platform to quit, as the session manager's "die" does
#include "app/Run.h"
#include "core/SimpleCombo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void giveUp(const char* what) {
    std::fprintf(stderr, "program-in-a-run: %s\n", what);
    std::exit(2);
}

QWidget* screen(const char* name) {
    for (QWidget* window : QApplication::allWidgets())
        if (window->objectName() == QLatin1String(name))
            return window;
    giveUp(name);
}

void click(QWidget* screen, const char* button) {
    auto* found = screen->findChild<QAbstractButton*>(QLatin1String(button));
    if (!found || !found->isEnabled())
        giveUp(button);
    found->click();
}

void choose(QWidget* screen, const char* list, int index) {
    auto* found = screen->findChild<SimpleCombo*>(QLatin1String(list));
    if (!found || !found->isEnabled())
        giveUp(list);
    found->choose(index);
}

void say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

bool given(int argc, char* argv[], const char* word) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], word) == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool asking = given(argc, argv, "asking");
    const bool quit = given(argc, argv, "quit");
    return runSorvelin(argc, argv, [asking, quit] {
        click(screen("Form1"), "CuteButton8");
        QWidget* drill = screen("Form7");
        choose(drill, "ComboBox1", 0); // "たし算"
        choose(drill, "ComboBox2", 0); // no time limit
        click(drill, "CuteButton3");   // "スタート"
        choose(drill, "ComboBox8", 0); // "◆": the first verdict
        say("running");
        if (asking) {
            QTimer::singleShot(0, drill, [drill] { click(drill, "CuteButton1"); });
            // Heard only while the question waits, in an event loop of its own.
            QTimer::singleShot(100, drill, [] { say("asking"); });
        }
        if (quit) // what the platform does when the session manager says "die"
            QTimer::singleShot(200, drill, [] { QCoreApplication::quit(); });
    });
}
