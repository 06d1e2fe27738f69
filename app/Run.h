// Running the program: the application object, its name and icon, one
// program per data folder, the font check, the start-up of every screen, the
// event loop and the end of the session it runs in.
#pragma once

#include <functional>

// Runs the program until it ends and returns its exit code. `whenShown`,
// when given, is called once the main window is first on screen (the
// start-up benchmark uses it).
int runSorvelin(int argc, char* argv[], const std::function<void()>& whenShown = {});
