// One program per data folder: the lock beside the results file, a later
// start that brings the first one's window forward and ends without touching
// the results, also where no lock can be made beside the results, and the
// lock of a killed program taken over. The window is watched in this process
// (two claims with objects of their own, since an offscreen window of another
// process cannot be looked at); the whole program is started as real
// processes for the rest.
#include "app/SingleInstance.h"
#include "drills/untDTM.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <unistd.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The process id written in the lock file of `folder`, 0 when there is none.
qint64 lockHolder(const QString& folder) {
    QLockFile lock(SingleInstance::lockPath(folder));
    qint64 pid = 0;
    QString host;
    QString app;
    return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
}

// Starts the built program on the data folder under `dataHome`.
void start(QProcess& program, const QString& dataHome) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.setProgram(QStringLiteral(SORVELIN_BUILD_DIR "/sorvelin"));
    program.start();
    QVERIFY(program.waitForStarted());
}

void stop(QProcess& program) {
    program.kill();
    program.waitForFinished();
}

} // namespace

class OneProgramTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void laterStartBringsTheFirstForward() {
        QTemporaryDir data;
        SingleInstance first(data.path());
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QWidget window;
        window.setWindowTitle(QStringLiteral("first"));
        window.showMinimized();
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        first.setWindow(&window);
        QSignalSpy knocked(&first, &SingleInstance::knocked);

        // Hours into the run, the lock is old but its program is alive.
        QFile lock(SingleInstance::lockPath(data.path()));
        QVERIFY(lock.open(QIODevice::ReadOnly));
        QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-7200),
                                 QFileDevice::FileModificationTime));
        lock.close();

        SingleInstance second(data.path());
        QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
        QTRY_COMPARE(knocked.count(), 1);
        QVERIFY(!window.isMinimized());
        QTRY_VERIFY(window.isActiveWindow());

        // Another data folder is another program's.
        QTemporaryDir otherData;
        SingleInstance other(otherData.path());
        QCOMPARE(other.claim(), SingleInstance::Claim::First);
    }

    // Where no lock can be made beside the results, a later start still
    // finds the first through its socket and does not run beside it.
    void noLockBesideTheResults_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("a read-only data folder") << true;
        QTest::newRow("a file where the folder should be") << false;
    }

    void noLockBesideTheResults() {
        QFETCH(bool, readOnly);
        QTemporaryDir base;
        QString folder = base.filePath(QStringLiteral("Sorvelin"));
        if (readOnly) {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QFile blocker(base.filePath(QStringLiteral("blocked")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            folder = blocker.fileName() + QStringLiteral("/Sorvelin");
        }
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QRegularExpression noLock(QStringLiteral("cannot make the lock file"));
        QTest::ignoreMessage(QtWarningMsg, noLock);
        SingleInstance first(folder);
        QCOMPARE(first.claim(), SingleInstance::Claim::First);
        QSignalSpy knocked(&first, &SingleInstance::knocked);

        QTest::ignoreMessage(QtWarningMsg, noLock);
        SingleInstance second(folder);
        QCOMPARE(second.claim(), SingleInstance::Claim::AlreadyRunning);
        QTRY_COMPARE(knocked.count(), 1);
    }

    void twoStartsOneWindowRowsIntact() {
        QTemporaryDir dataHome;
        const QString folder = dataHome.filePath(QStringLiteral("Sorvelin"));
        const QString storePath = folder + QStringLiteral("/kyozai.sqlite");
        {
            TDataModule1 store(storePath);
            QVERIFY(store.ClearResults());
            for (int nb : {1, 2, 3})
                QVERIFY(store.AppendResult(nb, QStringLiteral(" 3/4 + 5/6"),
                                           QStringLiteral(" 1・7/12"), QStringLiteral(" 1・7/12"),
                                           QStringLiteral(" ○")));
        }
        const QByteArray stored = contents(storePath);

        QProcess first;
        start(first, dataHome.path());
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(folder), first.processId(), 20000);

        // The second start finds the first, ends at once, and leaves the file alone.
        QProcess second;
        start(second, dataHome.path());
        QVERIFY(second.waitForFinished(20000));
        QVERIFY2(second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0,
                 second.readAllStandardError().constData());
        QCOMPARE(first.state(), QProcess::Running);
        QCOMPARE(lockHolder(folder), first.processId());
        QCOMPARE(contents(storePath), stored);

        // The first program is killed; its lock stays behind and the next
        // start takes it over.
        stop(first);
        QVERIFY(QFile::exists(SingleInstance::lockPath(folder)));
        QProcess third;
        start(third, dataHome.path());
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(folder), third.processId(), 20000);
        QTest::qWait(300);
        QCOMPARE(third.state(), QProcess::Running);
        stop(third);
        QCOMPARE(contents(storePath), stored);
    }
};

QTEST_MAIN(OneProgramTest)
#include "test_one_program.moc"
