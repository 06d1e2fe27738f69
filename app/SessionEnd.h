// The end of the session the program runs in, seen from inside: SIGTERM
// (logout, shutdown), SIGHUP (its terminal closed) and SIGINT, the desktop
// session manager's request to save and its request to quit, and a quit that
// did not come through the program's own way out. Each becomes one call, on
// the user-interface thread, of a routine that asks nothing.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class SessionEnd : public QObject {
    Q_OBJECT
public:
    // From now on `end` is called for each signal, for the platform's request
    // to quit (the session manager's "die") and when the event loop is about
    // to end; it must do nothing the second time. `save` is called when the
    // session manager asks to save, as it does before the session may end
    // (and at a checkpoint, after which the session goes on). One per process.
    SessionEnd(std::function<void()> save, std::function<void()> end, QObject* parent = nullptr);
    // Gives the signals back their default actions.
    ~SessionEnd() override;

    // The signals that end the session.
    static const int Signals[3];

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void signalled();

    std::function<void()> save_;
    std::function<void()> end_;
    int pipe_[2] = {-1, -1}; // the handler writes to [1], the event loop reads [0]
    QSocketNotifier* notifier_ = nullptr;
};
