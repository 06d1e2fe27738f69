// Every screen fits the monitor it opens on: on virtual X displays of
// 800 × 600, 1024 × 600, 1366 × 768 and 1920 × 1080 the menu and each topic
// screen lie inside the monitor, and "おわる", "もくじへ" and the topic
// buttons answer real mouse clicks. Each display runs this program again
// under xvfb-run, on the real X platform, as a test of its own.
#include "app/Contents.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/ScaledHost.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

const char* const DisplayVariable = "SORVELIN_FIT_DISPLAY"; // "WxH" in the child
const char* const ShotsVariable = "SORVELIN_FIT_SHOTS";     // a folder for screenshots

// Where a person sees `widget`, in global pixels.
QRectF seenAt(const QWidget* widget) {
    const QPointF topLeft = widget->mapToGlobal(QPointF(0, 0));
    const QPointF bottomRight = widget->mapToGlobal(QPointF(widget->width(), widget->height()));
    return QRectF(topLeft, bottomRight);
}

// Every control of `screen` that shows, with where it is seen.
QList<QWidget*> shownControls(QWidget* screen) {
    QList<QWidget*> shown;
    for (QWidget* control : screen->findChildren<QWidget*>())
        if (control->isVisibleTo(screen) && !control->isWindow() && !control->size().isEmpty())
            shown << control;
    return shown;
}

// A click of the mouse through the window system, at the middle of where
// `widget` is seen.
void click(QWidget* widget) {
    QWidget* window = ScaledHost::windowOf(widget);
    QWindow* handle = window->windowHandle();
    QVERIFY(handle);
    const QPoint at = handle->mapFromGlobal(seenAt(widget).center().toPoint());
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

QString describe(const QWidget* w, const QRectF& r) {
    return QStringLiteral("%1 (%2) at %3,%4 %5×%6")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Fails unless the window of `screen` and every control shown on it lie
// inside the monitor's available area.
void checkInside(QWidget* screen) {
    QWidget* window = ScaledHost::windowOf(screen);
    const QRect area = window->screen()->availableGeometry();
    QVERIFY2(area.contains(window->frameGeometry()),
             qPrintable(describe(window, window->frameGeometry())));
    const QRectF seen = QRectF(window->geometry()).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (QWidget* control : shownControls(screen)) {
        const QRectF r = seenAt(control);
        QVERIFY2(seen.contains(r), qPrintable(describe(control, r)));
    }
}

// The window that the X11 property WM_TRANSIENT_FOR of `window` names, as
// the window manager reads it (xprop); 0 for none.
WId transientFor(QWidget* window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                          QStringLiteral("WM_TRANSIENT_FOR")});
    if (!xprop.waitForFinished(10000))
        return 0;
    // "WM_TRANSIENT_FOR(WINDOW): window id # 0x400007", or "…:  not found."
    const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
    const qsizetype at = out.indexOf(QStringLiteral("# "));
    return at < 0 ? 0 : out.mid(at + 2).trimmed().toULongLong(nullptr, 0);
}

void shoot(const QString& name) {
    const QString folder = qEnvironmentVariable(ShotsVariable);
    if (folder.isEmpty())
        return;
    QApplication::processEvents();
    QTest::qWait(100);
    QScreen* monitor = QGuiApplication::primaryScreen();
    monitor->grabWindow(0).save(QDir(folder).filePath(QStringLiteral("%1-%2x%3.png")
                                                          .arg(name)
                                                          .arg(monitor->size().width())
                                                          .arg(monitor->size().height())));
}

} // namespace

// Runs a helper that checks with QVERIFY and stops the test when it failed.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The checks on one display, run inside xvfb-run.
class FitOnDisplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyScreenFitsAndAnswersClicks();
};

void FitOnDisplay::everyScreenFitsAndAnswersClicks() {
    const QStringList size = qEnvironmentVariable(DisplayVariable).split(QLatin1Char('x'));
    QCOMPARE(QGuiApplication::primaryScreen()->size(),
             QSize(size.value(0).toInt(), size.value(1).toInt()));
    TestApp app;
    QTemporaryDir data;
    TDataModule1 store(data.filePath(QStringLiteral("kyozai.sqlite")));
    app.ctx.results = &store;
    ScreenSet screens = createScreens(app.ctx, app.state.ExeDir);
    std::unique_ptr<TForm1> owner(screens.form1);
    auto* menu = qobject_cast<ScaledHost*>(hostMainMenu(screens));
    QVERIFY(menu);
    screens.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    CHECKED(checkInside(screens.form1));
    // As large as the monitor leaves room for, at most the design size.
    const QSize design = menu->designSize();
    const QRect room =
        menu->screen()->availableGeometry().marginsRemoved(menu->windowHandle()->frameMargins());
    const qreal fits = std::min(
        {qreal(room.width()) / design.width(), qreal(room.height()) / design.height(), qreal(1.0)});
    QTRY_VERIFY2(qAbs(menu->scale() - fits) < 0.005,
                 qPrintable(QStringLiteral("%1 for %2").arg(menu->scale()).arg(fits)));
    CHECKED(checkInside(screens.form1));
    if (fits == 1.0) {
        // Room enough: the design size, unchanged, and drawn pixel for pixel as
        // the menu draws itself.
        QCOMPARE(menu->scale(), 1.0);
        QCOMPARE(menu->size(), design);
        const QImage hosted = menu->viewport()->grab().toImage();
        QCOMPARE(hosted.convertToFormat(QImage::Format_RGB32),
                 screens.form1->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }
    shoot(QStringLiteral("menu"));

    // The help menu opens inside the monitor, scaled with the menu.
    auto* bar = screens.form1->findChild<QMenuBar*>(QStringLiteral("MainMenu1"));
    auto* help = screens.form1->findChild<QMenu*>(QStringLiteral("Help1"));
    QVERIFY(bar && help);
    const QRect helpItem = bar->actionGeometry(help->menuAction());
    const QPoint helpAt =
        menu->windowHandle()->mapFromGlobal(bar->mapToGlobal(QPointF(helpItem.center())).toPoint());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, helpAt);
    QTRY_VERIFY(help->isVisible());
    QVERIFY2(menu->screen()->availableGeometry().contains(seenAt(help).toAlignedRect()),
             qPrintable(describe(help, seenAt(help))));
    help->hide();
    QTRY_VERIFY(!help->isVisible());
    // The help pages open beside the menu, inside the monitor too.
    screens.form1->showHelp();
    auto* pages = menu->findChild<QWidget*>(QStringLiteral("HelpWindow"));
    QVERIFY(pages);
    QVERIFY(QTest::qWaitForWindowExposed(pages));
    QVERIFY2(menu->screen()->availableGeometry().contains(pages->frameGeometry()),
             qPrintable(describe(pages, pages->frameGeometry())));
    pages->close();

    // Every topic: opened by its button, inside the monitor, left by "もくじへ".
    for (const ContentsEntry& row : contents()) {
        QWidget* screen = screens.topics.at(row.form);
        auto* button =
            screens.form1->findChild<QWidget*>(QStringLiteral("CuteButton%1").arg(row.button));
        QVERIFY(button);
        CHECKED(click(button));
        QVERIFY2(screen->isVisible(), qPrintable(row.caption));
        QWidget* window = ScaledHost::windowOf(screen);
        QVERIFY(window != screens.form1 && window != screen);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The screen's window belongs to the menu's, so that the window
        // manager lists the program once; the menu's belongs to none.
        QCOMPARE(window->windowHandle()->transientParent(), menu->windowHandle());
        QCOMPARE(transientFor(window), menu->winId());
        QCOMPARE(transientFor(menu), WId(0));
        CHECKED(checkInside(screen));
        if (row.form == 6) {
            Ui::choose(screen, QStringLiteral("ComboBox1"), 1);
            Ui::click(screen, QStringLiteral("CuteButton4"));
            shoot(QStringLiteral("lesson"));
        } else if (row.form == 7) {
            Ui::choose(screen, QStringLiteral("ComboBox1"), 0);
            Ui::choose(screen, QStringLiteral("ComboBox2"), 0);
            Ui::click(screen, QStringLiteral("CuteButton3"));
            shoot(QStringLiteral("drill"));
        }

        // The menu waits behind the screen: its buttons take no click now.
        CHECKED(click(button));
        QVERIFY(screen->isVisible());

        // "おわる" asks (and the answer is No); "もくじへ" leaves, and so
        // does the window's close box.
        const int asked = app.dialogs.questions.size();
        CHECKED(click(screen->findChild<QWidget*>(QStringLiteral("CuteButton1"))));
        QCOMPARE(app.dialogs.questions.size(), asked + 1);
        QVERIFY(screen->isVisible());
        if (row.button % 2)
            window->close();
        else
            CHECKED(click(screen->findChild<QWidget*>(QStringLiteral("CuteButton2"))));
        QTRY_VERIFY2(!window->isVisible(), qPrintable(row.caption));
        QVERIFY(!screen->isVisible());
    }

    // The menu's "おわる" asks too.
    const int asked = app.dialogs.questions.size();
    CHECKED(click(screens.form1->findChild<QWidget*>(QStringLiteral("CuteButton2"))));
    QCOMPARE(app.dialogs.questions.size(), asked + 1);
    QCOMPARE(app.quitRequests, 0);

    // A window as large as the monitor shows the menu larger, still whole,
    // and the screens it opens as large.
    const QRect area = menu->screen()->availableGeometry();
    menu->setGeometry(area);
    QTRY_COMPARE(menu->size(), area.size());
    const qreal larger =
        std::min(qreal(area.width()) / design.width(), qreal(area.height()) / design.height());
    QCOMPARE(menu->scale(), larger);
    CHECKED(checkInside(screens.form1));
    QWidget* topic = screens.topics.at(7);
    CHECKED(click(screens.form1->findChild<QWidget*>(QStringLiteral("CuteButton8"))));
    QVERIFY(QTest::qWaitForWindowExposed(ScaledHost::windowOf(topic)));
    QVERIFY(qAbs(ScaledHost::of(topic)->scale() - larger) < 0.005); // whole pixels apart
    CHECKED(checkInside(topic));

    // Closing the menu's window ends the program.
    topic->close();
    menu->close();
    QCOMPARE(app.quitRequests, 1);
}

// Runs the checks above on each display.
class FitTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fitsTheDisplay_data();
    void fitsTheDisplay();
};

void FitTest::fitsTheDisplay_data() {
    QTest::addColumn<QString>("display");
    for (const char* size : {"800x600", "1024x600", "1366x768", "1920x1080"})
        QTest::newRow(size) << QString::fromLatin1(size);
}

void FitTest::fitsTheDisplay() {
    QFETCH(QString, display);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(DisplayVariable), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("xvfb-run"),
                {QStringLiteral("-a"), QStringLiteral("-s"),
                 QStringLiteral("-screen 0 %1x24 -nolisten tcp").arg(display),
                 QCoreApplication::applicationFilePath()});
    QVERIFY2(child.waitForStarted(), "xvfb-run could not be started");
    QVERIFY(child.waitForFinished(180000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(DisplayVariable)) {
        FitOnDisplay onDisplay;
        return QTest::qExec(&onDisplay, argc, argv);
    }
    FitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fit.moc"
