// The lock file and the local socket that keep one program per data folder.
#include "app/SingleInstance.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

namespace {
// How long a later start keeps knocking while the first one is still starting.
constexpr qint64 KnockMs = 3000;
} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent), folder_(QDir(dataFolder).absolutePath()) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath(const QString& dataFolder) {
    return QDir(dataFolder).filePath(QStringLiteral("kyozai.sqlite.lock"));
}

QString SingleInstance::serverName(const QString& dataFolder) {
    const QByteArray folder = QDir(dataFolder).absolutePath().toUtf8();
    return QStringLiteral("sorvelin-") +
           QString::fromLatin1(
               QCryptographicHash::hash(folder, QCryptographicHash::Sha1).toHex().left(16));
}

SingleInstance::Claim SingleInstance::claim() {
    QDir().mkpath(folder_);
    lock_ = std::make_unique<QLockFile>(lockPath(folder_));
    // The lock stays ours however long the program runs: only a lock whose
    // program is gone counts as stale, never one that is merely old.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        listen();
        return Claim::First;
    }
    if (lock_->error() == QLockFile::LockFailedError) {
        if (!knock())
            qWarning().noquote() << "sorvelin: another Sorvelin uses" << folder_
                                 << "but did not answer";
        return Claim::AlreadyRunning;
    }
    qWarning().noquote() << "sorvelin: cannot make the lock file" << lockPath(folder_);
    return Claim::Unguarded;
}

void SingleInstance::listen() {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = serverName(folder_);
    // A socket left behind by a program that was killed; the lock says it is gone.
    QLocalServer::removeServer(name);
    if (!server_->listen(name)) {
        qWarning().noquote() << "sorvelin: later starts cannot find this one:"
                             << server_->errorString();
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            socket->abort();
            socket->deleteLater();
        }
        bringForward();
        Q_EMIT knocked();
    });
}

bool SingleInstance::knock() const {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(serverName(folder_));
        if (socket.waitForConnected(500)) {
            socket.disconnectFromServer();
            return true;
        }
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
