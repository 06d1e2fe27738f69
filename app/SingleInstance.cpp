// The lock file and the local socket that keep one program per data folder.
#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How long a later start keeps knocking while the first one is still starting.
constexpr qint64 KnockMs = 3000;

// The socket address of `path`; false when the path is too long for one.
bool addressOf(const QString& path, sockaddr_un* address) {
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    if (bytes.size() >= int(sizeof address->sun_path))
        return false;
    std::memcpy(address->sun_path, bytes.constData(), bytes.size());
    return true;
}
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(QDir(dataFolder).absolutePath()) {}

SingleInstance::~SingleInstance() {
    if (listener_ >= 0) {
        ::close(listener_);
        QFile::remove(socketPath(folder_));
    }
}

QString SingleInstance::lockPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("kyozai.sqlite.lock"));
}

QString SingleInstance::serverName(const QString& dataFolder) {
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    return QStringLiteral("sorvelin-") +
           QString::fromLatin1(
               QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
}

QString SingleInstance::socketPath(const QString& dataFolder) {
    return QDir(QDir::tempPath()).filePath(serverName(dataFolder));
}

QString SingleInstance::spareLockPath(const QString& dataFolder) {
    return socketPath(dataFolder) + QStringLiteral(".lock");
}

SingleInstance::Claim SingleInstance::claim() {
    QDir().mkpath(folder_);
    // Beside the results; where no file can be made there (a read-only data
    // folder), beside the socket, so that a later start still finds this one.
    for (const QString& path : {lockPath(folder_), spareLockPath(folder_)}) {
        lock_ = std::make_unique<QLockFile>(path);
        // The lock stays ours however long the program runs: only a lock whose
        // program is gone counts as stale, never one that is merely old.
        lock_->setStaleLockTime(0);
        if (lock_->tryLock(0)) {
            listen();
            return Claim::First;
        }
        if (lock_->error() == QLockFile::LockFailedError) {
            if (!knock())
                qWarning().noquote()
                    << "sorvelin: another Sorvelin uses" << folder_ << "but did not answer";
            return Claim::AlreadyRunning;
        }
        qWarning().noquote() << "sorvelin: cannot make the lock file" << path;
    }
    lock_.reset();
    return Claim::Unguarded;
}

void SingleInstance::listen() {
    const QString path = socketPath(folder_);
    sockaddr_un address;
    if (!addressOf(path, &address)) {
        qWarning().noquote() << "sorvelin: later starts cannot find this one: the socket path"
                             << path << "is too long";
        return;
    }
    // A socket left behind by a program that was killed; the lock says it is gone.
    QFile::remove(path);
    listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const mode_t mask = ::umask(0077); // only this user may knock
    const bool bound =
        listener_ >= 0 &&
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(listener_, 4) == 0;
    ::umask(mask);
    if (!bound) {
        qWarning().noquote() << "sorvelin: later starts cannot find this one:"
                             << QString::fromLocal8Bit(std::strerror(errno));
        if (listener_ >= 0)
            ::close(listener_);
        listener_ = -1;
        return;
    }
    knocks_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(knocks_, &QSocketNotifier::activated, this, [this] {
        for (int knock; (knock = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            ::close(knock);
        bringForward();
        Q_EMIT knocked();
    });
}

bool SingleInstance::knock() const {
    sockaddr_un address;
    if (!addressOf(socketPath(folder_), &address))
        return false;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool answered =
            socket >= 0 &&
            ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (socket >= 0)
            ::close(socket);
        if (answered)
            return true;
        if (waited.elapsed() >= KnockMs)
            return false;
        QThread::msleep(100);
    }
}

void SingleInstance::bringForward() {
    // The window that waits for an answer (a topic screen, a message box)
    // comes forward with every window under it, the main window first, so
    // none of them ends up on top of the one the child must answer.
    QList<QWidget*> chain;
    for (QWidget* window = QApplication::activeModalWidget(); window;
         window = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        chain.prepend(window);
    if (window_ && !chain.contains(window_.data()))
        chain.prepend(window_.data());
    for (QWidget* window : chain) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
    }
    if (!chain.isEmpty())
        chain.last()->activateWindow();
}
