// The running program: the production services, the shared state, the
// results store and the screens, created in the start-up order.
#pragma once

#include "app/Screens.h"
#include "core/AppContext.h"
#include "core/Platform.h"
#include "core/PracticeState.h"
#include "core/RandomSource.h"
#include "core/SoundCues.h"

#include <memory>

class TDataModule1;

class Program {
public:
    explicit Program(const QString& exeDir);
    ~Program();

    // Shows the main window.
    void start();

    // Ends the program because its session ends (logout, shutdown, its
    // terminal closed): as "おわる" + "はい" does, the screen still open is
    // left and what waits is written, but nothing is shown or asked.
    void endSession();
    // Writes what waits for the results file, asking nothing: the session
    // manager asks for it before the session may end.
    void saveForSession();

    AppContext& context() { return ctx_; }
    const ScreenSet& screens() const { return screens_; }
    // The window in which the main menu is seen: the host that scales it.
    QWidget* mainWindow() const { return mainWindow_; }

private:
    // Ends the program: the drill rows the file missed are written first.
    void quit();
    // quit(), with `silently` as endSession().
    void end(bool silently);

    PracticeState state_;
    SystemRandom random_;
    QtSoundOutput sound_;
    QtDialogs dialogs_;
    SystemClock clock_;
    SoundCues cues_;
    AppContext ctx_;
    std::unique_ptr<TDataModule1> dataModule_;
    ScreenSet screens_;
    QWidget* mainWindow_ = nullptr;
    bool ending_ = false;
};
