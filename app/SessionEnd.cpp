// Signals and the session manager's requests turned into one orderly end of
// the program: the signal handler only writes a byte into a socket pair,
// which the event loop reads; the platform's request to quit is caught on
// its way to the application.
#include "app/SessionEnd.h"

#include <QDebug>
#include <QEvent>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket the signal handler writes to; -1 while no SessionEnd lives.
volatile sig_atomic_t writeEnd = -1;

// Async-signal-safe: one write of the signal's number, errno kept as it was.
// A byte that does not fit (a full socket) is not needed: one is enough.
extern "C" void onSignal(int signal) {
    const int saved = errno;
    const int fd = writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signal);
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

void setAction(int signal, void (*handler)(int)) {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

} // namespace

const int SessionEnd::Signals[3] = {SIGTERM, SIGHUP, SIGINT};

SessionEnd::SessionEnd(std::function<void()> save, std::function<void()> end, QObject* parent)
    : QObject(parent), save_(std::move(save)), end_(std::move(end)) {
    Q_ASSERT(writeEnd < 0);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipe_) != 0) {
        qWarning().noquote() << "sorvelin: the end of the session cannot be watched:"
                             << QString::fromLocal8Bit(std::strerror(errno));
    } else {
        notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SessionEnd::signalled);
        writeEnd = pipe_[1];
        for (int signal : Signals)
            setAction(signal, onSignal);
    }

    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
#ifndef QT_NO_SESSIONMANAGER
        // The session manager asks every program to save before the session
        // may end; this one never asks to interact with the person.
        connect(app, &QGuiApplication::commitDataRequest, this, [this] { save_(); });
#endif
        // Its "die" reaches the application as a request to quit.
        app->installEventFilter(this);
        // Any other way out of the event loop goes the same way.
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { end_(); });
    }
}

SessionEnd::~SessionEnd() {
    if (pipe_[0] < 0)
        return;
    for (int signal : Signals)
        setAction(signal, SIG_DFL);
    writeEnd = -1;
    delete notifier_;
    ::close(pipe_[0]);
    ::close(pipe_[1]);
}

bool SessionEnd::eventFilter(QObject* watched, QEvent* event) {
    if (watched != QCoreApplication::instance() || event->type() != QEvent::Quit)
        return false;
    // Instead of Qt's own way, which closes every window (the main menu's
    // closing would end the program as "おわる" does, with messages).
    end_();
    return true;
}

void SessionEnd::signalled() {
    unsigned char bytes[16];
    ssize_t got = 0;
    int signal = 0;
    while ((got = ::read(pipe_[0], bytes, sizeof bytes)) > 0)
        signal = bytes[got - 1];
    if (signal == 0)
        return;
    qWarning().noquote() << "sorvelin: ending on" << strsignal(signal);
    end_();
}
