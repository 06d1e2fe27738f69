// The session ends while a drill run goes on (logout, shutdown, a closed
// terminal, Ctrl+C, the session manager's "die"): the whole program, a real
// process with one problem of a run answered, is sent the signal or asked to
// quit by its platform, and ends as "おわる" + "はい" does: the run is in the
// history as left unfinished, and the lock file and the socket are gone.
// Also while the quit question waits for an answer. And what the program
// shows while its session ends goes to standard error instead.
#include "app/SingleInstance.h"
#include "core/Platform.h"
#include "drills/untDTM.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// Waits until the program has written `line` to standard output.
bool waitForLine(QProcess& program, const QByteArray& line) {
    QByteArray out;
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        out += program.readAllStandardOutput();
        if (out.split('\n').contains(line))
            return true;
        if (program.state() != QProcess::Running)
            return false;
        program.waitForReadyRead(200);
    }
    return false;
}

} // namespace

class SessionEndTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runGoingOnIsKept_data() {
        QTest::addColumn<int>("signal"); // 0: the session manager's "die"
        QTest::addColumn<bool>("asking");
        QTest::newRow("SIGTERM: logout, shutdown") << int(SIGTERM) << false;
        QTest::newRow("SIGHUP: the terminal closed") << int(SIGHUP) << false;
        QTest::newRow("SIGINT: Ctrl+C") << int(SIGINT) << false;
        QTest::newRow("SIGTERM while the quit question waits") << int(SIGTERM) << true;
        QTest::newRow("the session manager's die") << 0 << false;
        QTest::newRow("the session manager's die while the quit question waits") << 0 << true;
    }

    void runGoingOnIsKept() {
        QFETCH(int, signal);
        QFETCH(bool, asking);
        QStringList arguments;
        if (asking)
            arguments << QStringLiteral("asking");
        if (signal == 0)
            arguments << QStringLiteral("quit");
        QTemporaryDir dataHome;
        const QString folder = dataHome.filePath(QStringLiteral("Sorvelin"));

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(SORVELIN_BUILD_DIR "/program-in-a-run"), arguments);
        QVERIFY(program.waitForStarted());
        QVERIFY2(waitForLine(program, asking ? "asking" : "running"),
                 program.readAllStandardError().constData());
        if (signal != 0) {
            QVERIFY(QFile::exists(SingleInstance::lockPath(folder)));
            QVERIFY(QFile::exists(SingleInstance::socketPath(folder)));
            QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        }
        QVERIFY(program.waitForFinished(20000));
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardError().constData());

        // The lock is given back: the next start needs nothing to take over.
        QVERIFY(!QFile::exists(SingleInstance::lockPath(folder)));
        QVERIFY(!QFile::exists(SingleInstance::socketPath(folder)));
        TDataModule1 store(folder + QStringLiteral("/kyozai.sqlite"));
        QVERIFY(store.ReopenResults());
        QCOMPARE(store.rows().size(), 1);
        QList<DrillRun> runs;
        QVERIFY(store.readHistory(&runs));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(QList<int>({runs[0].drill, runs[0].menu, runs[0].problems}),
                 QList<int>({7, 1, 1}));
        QCOMPARE(runs[0].ending, RunEnding::Left);
    }

    // Once the session ends nothing waits for an answer: messages go to
    // standard error, questions count as No, no file is asked for.
    void silencedDialogsShowNothing() {
        QtDialogs dialogs;
        dialogs.silence();
        QTest::ignoreMessage(QtWarningMsg, "sorvelin: けっかを ほぞんできなかったよ。");
        dialogs.error(QStringLiteral("けっかを ほぞんできなかったよ。"));
        QTest::ignoreMessage(QtWarningMsg,
                             "sorvelin: not asked, the session ends: 終わっても いいの？");
        QVERIFY(!dialogs.confirm(QStringLiteral("終わっても いいの？")));
        QCOMPARE(dialogs.saveFileName(QStringLiteral("CSV"), QStringLiteral("a.csv"),
                                      QStringLiteral("CSV (*.csv)")),
                 QString());
    }
};

QTEST_MAIN(SessionEndTest)
#include "test_session_end.moc"
