// Start-up of the program with its production services.
#include "app/Program.h"

#include "app/Unit1.h"
#include "drills/untDTM.h"

#include <QCoreApplication>
#include <QThread>

Program::Program(const QString& exeDir)
    : cues_(state_, sound_, dialogs_), ctx_{state_,  random_,           cues_, dialogs_, clock_,
                                            nullptr, [this] { quit(); }} {
    // The results store first, then the screens (the menu first of all).
    dataModule_ = std::make_unique<TDataModule1>();
    ctx_.results = dataModule_.get();
    screens_ = createScreens(ctx_, exeDir);
    mainWindow_ = hostMainMenu(screens_);
}

Program::~Program() {
    delete screens_.form1; // the topic screens are its children
}

void Program::start() {
    screens_.form1->show(); // its host comes with it
}

void Program::quit() {
    end(false);
}

void Program::endSession() {
    end(true);
}

void Program::saveForSession() {
    dataModule_->writePending(); // a failure goes to standard error
}

void Program::end(bool silently) {
    // Closing the windows on the way out asks again; once is enough.
    if (ending_)
        return;
    ending_ = true;
    if (silently)
        dialogs_.silence();
    // The screen still open is left first, so that a drill run on it is kept.
    for (const auto& [form, screen] : screens_.topics)
        if (screen->isVisible())
            screen->close();
    KeepResultsAtExit(*dataModule_, dialogs_);
    // Every event loop ends, also that of a message box still open, and no
    // window can refuse. (A test that drives the program runs none.)
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
