// One program per data folder: the first start holds a lock file beside the
// results store (or, where the folder is read-only, in the temporary folder)
// and listens on a local socket; a later start knocks there, so the first
// program brings its window forward, and ends.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLockFile;
class QSocketNotifier;
class QWidget;

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,          // the lock is ours: run, and listen for later starts
        AlreadyRunning, // another program holds the folder and was asked to come forward
        Unguarded,      // no lock can be made, not even the spare one: run anyway
    };

    // `dataFolder` is the folder of kyozai.sqlite.
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock; a lock left by a program that was killed is taken over.
    Claim claim();

    // The window brought forward when a later start knocks.
    void setWindow(QWidget* window) { window_ = window; }

    static QString lockPath(const QString& dataFolder);
    // The lock taken instead where none can be made beside the results (a
    // read-only data folder): beside the socket.
    static QString spareLockPath(const QString& dataFolder);
    // The local socket's name, the same for every start on one folder.
    static QString serverName(const QString& dataFolder);
    // Where that socket lies (in the temporary folder).
    static QString socketPath(const QString& dataFolder);

Q_SIGNALS:
    // A later start knocked (after the window was brought forward).
    void knocked();

private:
    void listen();
    bool knock() const;
    void bringForward();

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    // A Unix-domain socket of the system's own: the program needs no network
    // library for this one knock.
    int listener_ = -1;
    QSocketNotifier* knocks_ = nullptr;
    QPointer<QWidget> window_;
};
