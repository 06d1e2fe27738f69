// The application shell as a child meets it: the start order and the
// opening chime, the table of contents, opening a topic and coming back,
// the quit question, the clock, the prompt blink, the answer wheels, the
// sound cues with a missing file and without their player (a module missing,
// damaged or as installed), the help window and the about box.
#include "app/AboutBox.h"
#include "app/Contents.h"
#include "app/HelpWindow.h"
#include "app/Screens.h"
#include "app/Unit1.h"
#include "core/AnswerWheels.h"
#include "core/CuteButton.h"
#include "core/Platform.h"
#include "core/PromptBlink.h"
#include "core/SimpleCombo.h"
#include "core/Style.h"
#include "core/TopicScreen.h"
#include "core/WorkArea.h"
#include "support/Fakes.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>
#include <memory>

namespace {
// Builds the full set of screens on a TestApp, the way the program starts, so that tests can
// inspect the menu and the topic screens.
struct Shell {
    TestApp app;
    ScreenSet screens;
    Shell() {
        app.state.SoundOn = 1; // creation must switch it off
        screens = createScreens(app.ctx, app.state.ExeDir);
    }
    // Only the menu screen is deleted here.
    ~Shell() { delete screens.form1; }
};

// Encodes a 32-bit value in little-endian order, the byte order RIFF size and format fields use.
QByteArray le32(quint32 v) {
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}
QByteArray le16(quint16 v) {
    QByteArray b(2, 0);
    qToLittleEndian(v, b.data());
    return b;
}
// Builds a RIFF chunk: a four-character id, the body size, the body, and one zero pad byte when
// the size is odd. The size field counts the body without the pad. For example, chunk("LIST",
// "INFOx") is 4 + 4 + 5 + 1 = 14 bytes.
QByteArray chunk(const char* id, const QByteArray& body) {
    return QByteArray(id) + le32(body.size()) + body + QByteArray(body.size() % 2, 0);
}
// A wave file at 22050 Hz; `extra` chunks stand between the format and the samples.
QByteArray wave(int tag, int channels, int bits, int dataBytes, const QByteArray& extra = {}) {
    // Bytes per sample frame. For example, 2 channels of 8 bits give 2, and 1 channel of 16 bits
    // gives 2.
    const int block = channels * bits / 8;
    // The 16-byte PCM format body: format tag, channels, sample rate, byte rate (rate × block),
    // block align, and bits per sample.
    const QByteArray format =
        le16(tag) + le16(channels) + le32(22050) + le32(22050 * block) + le16(block) + le16(bits);
    // The samples are all 0x10 bytes. The fmt chunk takes 24 bytes, so any extra chunk starts at
    // file offset 36.
    const QByteArray body = QByteArray("WAVE") + chunk("fmt ", format) + extra +
                            chunk("data", QByteArray(dataBytes, '\x10'));
    // The RIFF size counts everything after its own 8-byte header. For example, wave(1, 1, 16,
    // 400) has a body of 4 + 24 + 408 = 436 bytes, making a 444-byte file.
    return QByteArray("RIFF") + le32(body.size()) + body;
}
} // namespace

// Each private slot is one test. Slots ending in _data supply the rows that the slot of the same
// name, without the suffix, is run with.
class ShellTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsInOrderSilentlyThenChimesOnce();
    void contentsShowsTenChaptersAndTwentyButtons();
    void topicOpensOverTheMenuAndReturnsUnchanged();
    void everyTopicScreenHasTheCommonFrame();
    void quitQuestion_data();
    void quitQuestion();
    void realQuitBoxEndsOnlyOnYes_data();
    void realQuitBoxEndsOnlyOnYes();
    void qtsOwnTextsSpeakJapanese();
    void fileNamesInMessagesStayWhole();
    void listRowsDoNotTouch();
    void clockText();
    void promptBlinksOnceAndRearmsWithoutOverlap();
    void hidingAScreenStopsItsBlink();
    void wheelsStoreTheChosenDigitAndComposeTheAnswer();
    void wheelsTakeChoicesOnly();
    void wheelFormsArmPartOfTheRow();
    void wheelsBeyondTheFiveRegisters();
    void tenthsRowWithItsDecimalPoint();
    void aWidenedLabelKeepsItsWidthInItsRow();
    void screensAreBuiltWhenFirstShown();
    void cueRules();
    void waveFileIsCheckedAsAWhole_data();
    void waveFileIsCheckedAsAWhole();
    void missingOrBrokenWaveFileIsReportedOnce();
    void soundModuleIsLoadedOnlyForACueHeard();
    void missingSoundModuleIsToldOnceAsTheCause();
    void damagedSoundModuleIsNeverLoaded_data();
    void damagedSoundModuleIsNeverLoaded();
    void installedSoundModuleMatchesItsRecord();
    void helpOpensAtItsContentsPage();
    void aboutBoxNamesProgramVersionAndSubject();
};

void ShellTest::startsInOrderSilentlyThenChimesOnce() {
    Shell shell;
    QStringList expected{"Form1"};
    // Form11 is expected before Form10; all the other forms come in number order.
    for (int n : {2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})
        expected << QStringLiteral("Form%1").arg(n);
    QCOMPARE(shell.screens.creationOrder, expected);
    // Cue paths are appended directly to ExeDir (see the poon.wav check in cueRules), so it must
    // end with a slash.
    QVERIFY(shell.app.state.ExeDir.endsWith(QLatin1Char('/')));
    QCOMPARE(shell.app.state.SoundOn, 0);
    QVERIFY(shell.app.audibleCues().isEmpty());

    auto* timer3 = shell.screens.form1->findChild<QTimer*>(QStringLiteral("Timer3"));
    // The start chime waits on this one-shot timer rather than playing during creation.
    QVERIFY(timer3 && timer3->isActive() && timer3->isSingleShot());
    QCOMPARE(timer3->interval(), 1000);
    QTest::qWait(500);
    QVERIFY(shell.app.audibleCues().isEmpty()); // still silent within the first second
    // The timer switches sound on within two seconds of start.
    QTRY_COMPARE_WITH_TIMEOUT(shell.app.state.SoundOn, 1, 2000);
    QTest::qWait(1200);
    // After a further 1.2 seconds, exactly one audible cue, 16, has played, so the chime is not
    // repeated.
    QCOMPARE(shell.app.audibleCues(), QList<int>{16});
}

void ShellTest::contentsShowsTenChaptersAndTwentyButtons() {
    Shell shell;
    TForm1* menu = shell.screens.form1;
    QCOMPARE(Ui::text(menu, "Label4"), QStringLiteral("もくじ"));
    QCOMPARE(Ui::text(menu, "Label5"), QStringLiteral("「ボタン」を選んで はじめてね！"));
    QStringList chapters;
    // Label6 to Label15 hold the ten chapter titles.
    for (int n = 6; n <= 15; ++n)
        chapters << Ui::text(menu, QStringLiteral("Label%1").arg(n));
    QCOMPARE(chapters.first(), QStringLiteral("１．倍数と約数"));
    QCOMPARE(chapters.last(), QStringLiteral("10．単位"));

    QLabel* chapterLabel = nullptr;
    // The label counter moves on only at entries that start a chapter. So the n-th chapter heading
    // in contents() is matched with Label(5 + n).
    int chapter = 6;
    for (const ContentsEntry& row : contents()) {
        auto* button =
            menu->findChild<TCuteButton*>(QStringLiteral("CuteButton%1").arg(row.button));
        QVERIFY(button);
        QCOMPARE(button->text(), row.caption);
        QCOMPARE(button->width(), 215);
        // Drill buttons and topic buttons are told apart by their face colour.
        QCOMPARE(button->faceColor(), row.drill ? QColor(166, 202, 240) : QColor(189, 232, 215));
        if (!row.chapter.isEmpty()) {
            chapterLabel = menu->findChild<QLabel*>(QStringLiteral("Label%1").arg(chapter++));
            QCOMPARE(chapterLabel->text(), row.chapter);
            // The chapter title stands left of its first button, on its line.
            QVERIFY(chapterLabel->geometry().right() < button->x());
            QCOMPARE(chapterLabel->y(), button->y());
        }
        // Chapters 1 … 6 on the left, 7 … 10 on the right.
        QCOMPARE(button->x() > 455, row.form >= 14);
    }
    // The quit button is the only contents button checked for a different size.
    auto* quit = menu->findChild<TCuteButton*>(QStringLiteral("CuteButton2"));
    QCOMPARE(quit->text(), QStringLiteral("おわる"));
    QCOMPARE(quit->size(), QSize(90, 30));
}

void ShellTest::topicOpensOverTheMenuAndReturnsUnchanged() {
    Shell shell;
    TForm1* menu = shell.screens.form1;
    menu->show();
    // The prompt is read before the topic opens, so the menu can be shown to come back with the
    // same text.
    const QString prompt = Ui::text(menu, "Label5");
    Ui::click(menu, "CuteButton7");
    // Topic screens are looked up by form number, so CuteButton7 is expected to open Form6.
    QWidget* topic = shell.screens.topics.at(6);
    QVERIFY(topic->isVisible());
    // An application-modal topic blocks the menu under it while it is open.
    QCOMPARE(topic->windowModality(), Qt::ApplicationModal);
    QCOMPARE(Ui::text(topic, "Label2"), QStringLiteral("たし算とひき算"));
    Ui::click(topic, "CuteButton2"); // もくじへ
    QVERIFY(!topic->isVisible());
    QVERIFY(menu->isVisible());
    QCOMPARE(Ui::text(menu, "Label5"), prompt);
    QVERIFY(Ui::visible(menu, "Image1"));
}

void ShellTest::everyTopicScreenHasTheCommonFrame() {
    Shell shell;
    // Form number, chapter title and topic title of the twenty screens.
    const struct {
        int form;
        const char* chapter;
        const char* topic;
    } titles[] = {{2, "倍数と約数", "倍数と公倍数"},
                  {3, "倍数と約数", "約数と公約数"},
                  {4, "計算の見積もり", "積・商の見積もり"},
                  {5, "分数の計算・１", "約分と通分"},
                  {6, "分数の計算・１", "たし算とひき算"},
                  {7, "分数の計算・１", "ドリル"},
                  {8, "平均と速さ", "平均と単位量"},
                  {9, "平均と速さ", "速さ、道のり、時間"},
                  {10, "分数の計算・２", "かけ算"},
                  {11, "分数の計算・２", "ドリル"},
                  {12, "分数の計算・３", "わり算"},
                  {13, "分数の計算・３", "ドリル"},
                  {14, "分数の計算・４", "まじった計算・１"},
                  {15, "分数の計算・４", "まじった計算・２"},
                  {16, "分数の計算・４", "ドリル"},
                  {17, "比と比例", "等しい比"},
                  {18, "比と比例", "比例と反比例"},
                  {19, "体積と表面積", "直方体・立方体の体積"},
                  {20, "体積と表面積", "角柱・円柱の体積と表面積"},
                  {21, "単位", "面積、体積、重さ"}};
    // There are twenty entries, yet at(21) is used below, so the container is keyed by form
    // numbers 2 to 21, not by position.
    QCOMPARE(int(shell.screens.topics.size()), 20);
    for (const auto& row : titles) {
        QWidget* screen = shell.screens.topics.at(row.form);
        const QString name = QStringLiteral("Form%1").arg(row.form);
        QCOMPARE(screen->objectName(), name);
        QCOMPARE(screen->windowTitle(), QStringLiteral("Sorvelin"));
        QCOMPARE(Ui::text(screen, "Label1"), QString::fromUtf8(row.chapter));
        QCOMPARE(Ui::text(screen, "Label2"), QString::fromUtf8(row.topic));
        QCOMPARE(Ui::text(screen, "CuteButton1"), QStringLiteral("おわる"));
        QCOMPARE(Ui::text(screen, "CuteButton2"), QStringLiteral("もくじへ"));
        for (const char* part : {"Label3", "Image1", "StatusBar1"})
            QVERIFY2(Ui::find(screen, QLatin1String(part)), qPrintable(name + part));
        // Timer1 already runs on every screen at creation, while Timer2 waits.
        QVERIFY(screen->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!screen->findChild<QTimer*>(QStringLiteral("Timer2"))->isActive());
        // Each screen may differ by up to 30 pixels from 955 × 716 in either direction.
        QVERIFY(qAbs(screen->width() - 955) <= 30 && qAbs(screen->height() - 716) <= 30);
    }
}

void ShellTest::quitQuestion_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("quits");
    QTest::newRow("yes ends the program") << true << 1;
    QTest::newRow("no, Esc or the close box keep it running") << false << 0;
}

void ShellTest::quitQuestion() {
    QFETCH(bool, answer);
    QFETCH(int, quits);
    Shell shell;
    // Form19 is used as the example topic; the question is the same on every topic screen.
    QWidget* topic = shell.screens.topics.at(19);
    topic->show();
    // The fake dialog pops this queued answer when the question is asked.
    shell.app.dialogs.answers.push_back(answer);
    Ui::click(topic, "CuteButton1");
    QCOMPARE(shell.app.dialogs.questions, QStringList{QStringLiteral("終わっても いいの？")});
    // A Yes only requests quitting, counted once, and the topic stays visible in both cases.
    QCOMPARE(shell.app.quitRequests, quits);
    QVERIFY(topic->isVisible());
}

void ShellTest::realQuitBoxEndsOnlyOnYes_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ends");
    QTest::newRow("Yes") << "yes" << true;
    QTest::newRow("No") << "no" << false;
    QTest::newRow("Esc") << "esc" << false;
    QTest::newRow("close box") << "close" << false;
}

void ShellTest::realQuitBoxEndsOnlyOnYes() {
    QFETCH(QString, how);
    QFETCH(bool, ends);
    QStringList seen;
    // The zero-delay timer fires only once confirm() is running the message box's event loop, so
    // it finds the box as the active modal widget. The captured reference stays valid because
    // confirm returns before this function ends.
    QTimer::singleShot(0, [how, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        seen << box->text() << box->button(QMessageBox::Yes)->text()
             << box->button(QMessageBox::No)->text();
        if (how == "yes")
            box->button(QMessageBox::Yes)->click();
        else if (how == "no")
            box->button(QMessageBox::No)->click();
        else if (how == "esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    QtDialogs dialogs;
    // confirm() must be true only for the Yes button; No, Esc and the close box all count as No.
    QCOMPARE(dialogs.confirm(QStringLiteral("終わっても いいの？")), ends);
    // Japanese answers, with or without Qt's own translation.
    QCOMPARE(seen, QStringList({"終わっても いいの？", "はい", "いいえ"}));
}

void ShellTest::qtsOwnTextsSpeakJapanese() {
    // Returns null when Qt's Japanese catalogue is not installed, and the message says which
    // package supplies it.
    QTranslator* translator = installQtJapanese();
    QVERIFY2(translator, "Qt's Japanese translation (qt6-translations-l10n) is not installed");
    // The texts of the standard buttons and of a text field's menu.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
    // Only a change from the English source is required, so any Japanese wording passes.
    QVERIFY(QCoreApplication::translate("QWidgetTextControl", "&Copy") != QStringLiteral("&Copy"));
    // The translator is removed and freed, so later tests see Qt's untranslated texts again.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

void ShellTest::fileNamesInMessagesStayWhole() {
    const QString name = QStringLiteral("kyozai-broken-20261212-101010.sqlite");
    const QString text = keepNamesWhole(
        QStringLiteral("けっかの ファイルが こわれていたので、べつの 名前で のこして、"
                       "新しく 作ったよ。\n\nのこした ファイル：「%1」")
            .arg(name));
    // 41 widths, from 320 to 640 in steps of 8, are tried under two wrap modes, giving 82 layouts.
    // The name must sit whole on one line in every layout.
    for (auto wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
        for (int width = 320; width <= 640; width += 8) {
            QTextLayout layout(text, Style::rounded(16));
            QTextOption option;
            option.setWrapMode(wrap);
            layout.setTextOption(option);
            layout.beginLayout();
            bool whole = false;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                // U+2060, the word joiner, is stripped from each line before the search, so
                // joiners placed inside the name do not prevent it from matching.
                whole = whole || text.mid(line.textStart(), line.textLength())
                                     .remove(QChar(0x2060))
                                     .contains(name);
            }
            layout.endLayout();
            QVERIFY2(whole, qPrintable(QStringLiteral("broken at width %1").arg(width)));
        }
    }
    // A text with no file name in it must come back unchanged.
    QCOMPARE(keepNamesWhole(QStringLiteral("終わっても いいの？")),
             QStringLiteral("終わっても いいの？"));
}

void ShellTest::listRowsDoNotTouch() {
    TestApp app;
    TopicScreen screen(app.ctx, 7, QStringLiteral("分数の計算・１"), QStringLiteral("ドリル"));
    SimpleCombo menu(&screen, QStringLiteral("ComboBox1"),
                     {QStringLiteral("帯分数のたし算"), QStringLiteral("帯分数のひき算"),
                      QStringLiteral("３つの計算")},
                     QStringLiteral("  メニュー"), Style::White, Style::rounded(19),
                     QPoint(16, 100), 200);
    SimpleCombo wheel(&screen, QStringLiteral("ComboBox3"), SimpleCombo::digitItems(),
                      QStringLiteral("子"), Style::White, Style::rounded(19), QPoint(300, 100), 30);
    screen.show();
    // The same check runs on a wide menu list and on a narrow 30-pixel digit wheel.
    for (SimpleCombo* box : {&menu, &wheel}) {
        QListWidget* list = box->list();
        const QImage image = list->viewport()->grab().toImage();
        // A pixel with a grey level under 250 counts as ink, so faint antialiasing counts too.
        auto inked = [&image](int y) { // any pixel that is not the white background
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 250)
                    return true;
            return false;
        };
        // For each pair of neighbouring rows, lastInk is the lowest inked line of the upper row.
        // firstInk is the highest inked line of the lower row, which is why that loop runs upward.
        for (int row = 0; row + 1 < list->count(); ++row) {
            const QRect upper = list->visualItemRect(list->item(row));
            const QRect lower = list->visualItemRect(list->item(row + 1));
            int lastInk = -1;
            for (int y = upper.top(); y <= upper.bottom(); ++y)
                lastInk = inked(y) ? y : lastInk;
            int firstInk = lower.bottom() + 1;
            for (int y = lower.bottom(); y >= lower.top(); --y)
                firstInk = inked(y) ? y : firstInk;
            // Both rows must have drawn something; otherwise the gap below would measure nothing.
            QVERIFY(lastInk >= 0 && firstInk <= lower.bottom());
            QVERIFY2(firstInk - lastInk > 3,
                     qPrintable(QStringLiteral("%1: rows %2 and %3 are %4 px apart")
                                    .arg(box->objectName())
                                    .arg(row)
                                    .arg(row + 1)
                                    .arg(firstInk - lastInk - 1)));
        }
        // The rows fill the list the box reserved, none is cut off.
        QVERIFY(list->visualItemRect(list->item(list->count() - 1)).bottom() <
                list->viewport()->height());
    }
}

void ShellTest::clockText() {
    // The format is month/day, two spaces, then a 12-hour clock with AM or PM. Midnight-hour times
    // show as 12, for example 0:05 becomes 12:05 AM.
    QCOMPARE(::clockText(QDateTime(QDate(2026, 12, 9), QTime(15, 7))),
             QStringLiteral("12/09  03:07 PM"));
    QCOMPARE(::clockText(QDateTime(QDate(2027, 1, 2), QTime(0, 5))),
             QStringLiteral("01/02  12:05 AM"));
    TestApp app;
    TopicScreen screen(app.ctx, 8, QStringLiteral("平均と速さ"), QStringLiteral("平均と単位量"));
    // The screen's Panel1 must show the same text as the first case, so updateClock is expected to
    // read 15:07 on 9 December.
    screen.updateClock();
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("Panel1"))->text(),
             QStringLiteral("12/09  03:07 PM"));
}

void ShellTest::promptBlinksOnceAndRearmsWithoutOverlap() {
    TestApp app;
    TopicScreen screen(app.ctx, 9, QStringLiteral("平均と速さ"),
                       QStringLiteral("速さ、道のり、時間"));
    screen.show();
    QTimer* timer = screen.blinkTimer();
    QLabel* prompt = screen.prompt();
    // The blink object is a child of the timer, so the test drives it tick by tick without waiting
    // for real time.
    auto* blink = timer->findChild<PromptBlink*>();
    QVERIFY(blink);

    screen.armPrompt(QStringLiteral("「メニュー」を選んでね！"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000); // first arming: one full interval before the flicker
    QList<bool> seen;
    for (int tick = 0; tick < 3; ++tick) {
        blink->tick();
        seen << prompt->isVisible();
    }
    // Three ticks give one flicker: hidden, then shown, then still shown. After that the timer
    // stops and is left at a 500 ms interval.
    QCOMPARE(seen, (QList<bool>{false, true, true}));
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 500);

    // Re-arming during a blink restarts the count on the running timer:
    // one flicker in all, never two overlapping ones.
    screen.armPrompt();
    // This tick hides the prompt, so the next arming happens mid-blink.
    blink->tick();
    QVERIFY(!prompt->isVisible());
    screen.armPrompt(QStringLiteral("「次へ」ボタンで進めてね！"));
    QVERIFY(timer->isActive());
    int hides = 0;
    // At most four ticks are taken, and the loop stops as soon as the timer goes idle.
    for (int tick = 0; tick < 4 && timer->isActive(); ++tick) {
        blink->tick();
        hides += prompt->isVisible() ? 0 : 1;
    }
    // Re-arming mid-blink must give only one further hide, and the prompt must end visible.
    QCOMPARE(hides, 1);
    QVERIFY(prompt->isVisible());
}

void ShellTest::hidingAScreenStopsItsBlink() {
    TestApp app;
    TopicScreen first(app.ctx, 8, QStringLiteral("平均と速さ"), QStringLiteral("平均と単位量"));
    first.show();
    first.armPrompt(QStringLiteral("あ"));
    first.blinkTimer()->findChild<PromptBlink*>()->tick(); // prompt hidden mid-blink
    QVERIFY(!first.prompt()->isVisible());
    // Closing the screen must stop the timer and show the prompt again, even though it was hidden
    // mid-blink. isVisibleTo is used because the closed window itself is hidden.
    first.close();
    QVERIFY(!first.blinkTimer()->isActive());
    QVERIFY(first.prompt()->isVisibleTo(&first));
    // The next screen's blink is not disturbed by the first one's timer.
    TopicScreen second(app.ctx, 9, QStringLiteral("平均と速さ"),
                       QStringLiteral("速さ、道のり、時間"));
    second.show();
    second.armPrompt(QStringLiteral("い"));
    // BlinkCount lives in the shared state, so a stray tick from the first screen's timer would
    // change it. It must stay 0 for 60 ms.
    QCOMPARE(app.state.BlinkCount, 0);
    QTest::qWait(60);
    QCOMPARE(app.state.BlinkCount, 0);
}

void ShellTest::wheelsStoreTheChosenDigitAndComposeTheAnswer() {
    TestApp app;
    TopicScreen screen(app.ctx, 10, QStringLiteral("分数の計算・２"), QStringLiteral("かけ算"));
    AnswerWheels wheels(&screen, {WheelRow::fraction(), 6, {QStringLiteral("◆")}, {300, 200}});
    screen.show();
    wheels.arm();
    // Before any choice, the wheels show placeholders: 整 for the integer part, 分母 across ComboBox5
    // and 4, 分子 across ComboBox3 and 2. The submit box is blank.
    QCOMPARE(Ui::text(&screen, "ComboBox7"), QStringLiteral("整"));
    QCOMPARE(Ui::text(&screen, "ComboBox5") + Ui::text(&screen, "ComboBox4"),
             QStringLiteral("分母"));
    QCOMPARE(Ui::text(&screen, "ComboBox3") + Ui::text(&screen, "ComboBox2"),
             QStringLiteral("分子"));
    QCOMPARE(Ui::text(&screen, "ComboBox6"), QString());

    app.clearCues();
    Ui::choose(&screen, "ComboBox7", 2);
    Ui::choose(&screen, "ComboBox5", 1);
    Ui::choose(&screen, "ComboBox4", 3);
    Ui::choose(&screen, "ComboBox2", 5); // the numerator's tens wheel is left untouched
    // Choosing on ComboBox5 stores its digit in DigitInput[1].
    QCOMPARE(app.state.DigitInput[1], 1);
    QCOMPARE(Ui::text(&screen, "ComboBox7"), QStringLiteral("２"));
    // Each choice plays cue 17 once.
    QCOMPARE(app.cueLog(), (QList<int>{17, 17, 17, 17}));
    // The composed number reads integer | denominator | numerator: 2 | 13 | 05 gives 21305. The
    // untouched tens wheel counts as 0.
    QCOMPARE(wheels.compose(), 21305);

    QSignalSpy submitted(&wheels, &AnswerWheels::submitted);
    Ui::choose(&screen, "ComboBox6", 0);
    // Choosing in the submit box emits submitted exactly once.
    QCOMPARE(submitted.count(), 1);

    wheels.arm(); // a new entry starts from zero, showing the placeholders
    QCOMPARE(wheels.compose(), 0);
    QCOMPARE(Ui::text(&screen, "ComboBox7"), QStringLiteral("整"));
    // An item index of −1 means nothing is chosen.
    QCOMPARE(wheels.wheel(7)->itemIndex(), -1);
}

void ShellTest::wheelFormsArmPartOfTheRow() {
    TestApp app;
    TopicScreen screen(app.ctx, 10, QStringLiteral("分数の計算・２"), QStringLiteral("かけ算"));
    WheelRow row{WheelRow::fraction(), 6, {QStringLiteral("×"), QStringLiteral("◆")}, {300, 200}};
    // A two-digit number, then a fraction, then a mixed number; the middle
    // form shows its denominator wheels in another colour and name.
    row.forms = {{{3, 2}},
                 {{5, 4, 3, 2}, false, {{4, QStringLiteral("百"), Style::White}}},
                 {{}, false, {}}};
    AnswerWheels wheels(&screen, row);
    screen.show();
    // Forms are numbered from 1. Form 1 arms only ComboBox3 and 2, plus the submit box.
    wheels.arm(1);
    QVERIFY(Ui::visible(&screen, "ComboBox3") && Ui::visible(&screen, "ComboBox2"));
    QVERIFY(!Ui::visible(&screen, "ComboBox5") && !Ui::visible(&screen, "ComboBox7"));
    QVERIFY(Ui::visible(&screen, "ComboBox6"));
    Ui::choose(&screen, "ComboBox3", 4);
    // The 4 on ComboBox3 is the tens digit, so the result is 40.
    QCOMPARE(wheels.compose(), 40);

    wheels.arm(2); // grows: the armed wheels start again from nothing
    QCOMPARE(wheels.compose(), 0);
    QVERIFY(Ui::visible(&screen, "ComboBox5") && !Ui::visible(&screen, "ComboBox7"));
    QCOMPARE(Ui::text(&screen, "ComboBox4"), QStringLiteral("百"));
    // The override changes both the placeholder and the colour of wheel 4, and only for this form.
    QCOMPARE(wheels.wheel(4)->background(), Style::White);
    Ui::choose(&screen, "ComboBox4", 7);

    wheels.arm(3);
    // An empty wheel list arms every wheel, including ComboBox7. Wheel 4 gets back its own
    // placeholder and denominator colour.
    QCOMPARE(Ui::text(&screen, "ComboBox4"), QStringLiteral("母"));
    QCOMPARE(wheels.wheel(4)->background(), Style::DenWheel);
    QVERIFY(Ui::visible(&screen, "ComboBox7"));

    // A form that leaves the others as they are keeps their digits.
    WheelRow ratio = WheelRow::wholeNumber(5, {QStringLiteral("・"), QStringLiteral("◆")}, {});
    ratio.forms = {{{}, false, {}}, {{2}, false, {}}, {{2}, false, {}, false}};
    TopicScreen other(app.ctx, 18, QStringLiteral("比と比例"), QStringLiteral("比例と反比例"));
    AnswerWheels tens(&other, ratio);
    other.show();
    tens.arm(1);
    Ui::choose(&other, "ComboBox3", 3);
    tens.arm(2);
    // The digit chosen under form 1 is still counted under form 2.
    QCOMPARE(tens.digit(3), 3);
    QCOMPARE(tens.wheel(3)->text(), QStringLiteral("３"));
    // One that lets them count 0 leaves the digit in sight until it is turned again.
    tens.arm(3);
    QCOMPARE(tens.digit(3), 0);
    QCOMPARE(tens.wheel(3)->text(), QStringLiteral("３"));
    Ui::choose(&other, "ComboBox2", 5);
    // Under form 3 the earlier 3 counts as 0, so only ComboBox2's 5 is composed.
    QCOMPARE(tens.compose(), 5);
    Ui::choose(&other, "ComboBox3", 1);
    // Turning ComboBox3 again makes it count: 1 and 5 give 15.
    QCOMPARE(tens.compose(), 15);
    tens.hide();
    // Hidden wheels compose to 0.
    QCOMPARE(tens.compose(), 0);
}

void ShellTest::wheelsBeyondTheFiveRegisters() {
    TestApp app;
    TopicScreen screen(app.ctx, 21, QStringLiteral("単位"), QStringLiteral("面積、体積、重さ"));
    // Nine places, 10^7 … 10^-1 in tenths: the upper four keep their own digits.
    WheelRow row;
    // Weights run from 10^8 down to 10^0 over ComboBox11 to ComboBox3, in tenths.
    long long weight = 100000000;
    for (int combo = 11; combo >= 3; --combo, weight /= 10)
        row.wheels.push_back(
            {combo, combo <= 7 ? 7 - combo : -1, QStringLiteral("一"), Style::White, 0, weight});
    row.submitCombo = 2;
    row.submitItems = {QStringLiteral("◆")};
    row.mark = WheelMark{7, QStringLiteral("小\n数\n点"), 3};
    AnswerWheels wheels(&screen, row);
    screen.show();
    wheels.arm();
    QVERIFY(Ui::visible(&screen, "Label7"));
    // The decimal-point label must sit between ComboBox4 and ComboBox3, before the tenths.
    QVERIFY(Ui::find(&screen, "Label7")->x() < wheels.wheel(3)->x());
    QVERIFY(Ui::find(&screen, "Label7")->x() > wheels.wheel(4)->x());
    for (int combo = 11; combo >= 3; --combo)
        Ui::choose(&screen, QStringLiteral("ComboBox%1").arg(combo), 9);
    // Nine 9s, each times its weight, add up to 999999999.
    QCOMPARE(wheels.compose(), 999999999LL);
    QCOMPARE(app.state.DigitInput[0], 9); // ComboBox7 is the fifth place from the left
    wheels.hide();
    QVERIFY(!Ui::visible(&screen, "Label7"));
}

void ShellTest::tenthsRowWithItsDecimalPoint() {
    TestApp app;
    TopicScreen screen(app.ctx, 9, QStringLiteral("平均と速さ"), QStringLiteral("速さ"));
    AnswerWheels wheels(&screen, WheelRow::tenths(2, {QStringLiteral("◆")}, {300, 200}));
    screen.show();
    // The point label is blank until the row is armed.
    QCOMPARE(Ui::text(&screen, "Label7"), QString());
    wheels.arm();
    // Left to right: 百 十 一, the point written downwards, the tenths, the submit box.
    const QStringList order{"ComboBox6", "ComboBox5", "ComboBox4",
                            "Label7",    "ComboBox3", "ComboBox2"};
    const QStringList texts{"百", "十", "一", "小\n数\n点", "一", ""};
    // Each part must be visible, show its text, and lie right of the part before it.
    for (int i = 0; i < order.size(); ++i) {
        QVERIFY(Ui::visible(&screen, order[i]));
        QCOMPARE(Ui::text(&screen, order[i]), texts[i]);
        if (i > 0)
            QVERIFY(Ui::find(&screen, order[i - 1])->x() < Ui::find(&screen, order[i])->x());
    }
    // 10.8 is entered 1, 0, 8 with the hundreds left alone: 108 tenths.
    Ui::choose(&screen, "ComboBox5", 1);
    Ui::choose(&screen, "ComboBox4", 0);
    Ui::choose(&screen, "ComboBox3", 8);
    // In tenths, 1 ten, 0 ones and 8 tenths give 100 + 0 + 8 = 108.
    QCOMPARE(wheels.compose(), 108);
    Ui::choose(&screen, "ComboBox6", 9);
    // 9 hundreds are 9000 tenths, and 9000 + 108 = 9108.
    QCOMPARE(wheels.compose(), 9108);
    // The hundreds wheel, ComboBox6, stores its digit in DigitInput[1].
    QCOMPARE(app.state.DigitInput[1], 9);
    // Hidden, the point has no text left to read.
    wheels.hide();
    QVERIFY(!Ui::visible(&screen, "Label7"));
    // Hiding clears the point's text, not only its visibility.
    QCOMPARE(Ui::text(&screen, "Label7"), QString());
}

void ShellTest::aWidenedLabelKeepsItsWidthInItsRow() {
    TestApp app;
    TopicScreen screen(app.ctx, 17, QStringLiteral("比と比例"), QStringLiteral("等しい比"));
    // The labels start with zero size, so every width seen below comes from the update and the row
    // layout.
    for (int n : {5, 8, 21, 22, 23})
        Style::label(&screen, QStringLiteral("Label%1").arg(n), QString(), Style::rounded(21),
                     Style::Navy, QRect(0, 0, 0, 0));
    makeBar(&screen, 1, QRect(0, 0, 0, 2), Style::Navy);
    const std::vector<RowItem> row{RowItem::fractionAt({5, 0, 0, 0}), RowItem::sign(21),
                                   RowItem::fractionAt({8, 0, 0, 0}),
                                   RowItem::fractionAt({0, 22, 23, 1})};
    WorkUpdate u;
    u.write(5, QStringLiteral("3"));
    u.write(21, QStringLiteral(":"));
    u.write(8, QStringLiteral("1.5"));
    u.fractionTexts({0, 22, 23, 1}, {}, QStringLiteral("2 x 3"), QStringLiteral("5"));
    u.widen(8, 120);
    u.widen(21, 40);
    u.widen(22, 140);
    screen.applyWork(u);
    // starts holds the left edge of each row item, plus one entry for where the row ends. Here
    // that is fraction 5, the sign, fraction 8, and the 22/23 fraction.
    const std::vector<int> starts = placeRow(&screen, row, 100, 200, RowMetrics{});
    // The widened sign, term and fraction take their width; what follows
    // starts after them.
    QCOMPARE(screen.label(21)->width(), 40);
    QCOMPARE(screen.label(8)->width(), 120);
    // The sign widened to 40 pushes the next item 40 pixels on.
    QCOMPARE(starts[2], starts[1] + 40);
    // A whole-number term is followed by wholeGap, on top of its widened 120.
    QCOMPARE(starts[3], starts[2] + 120 + RowMetrics{}.wholeGap);
    for (QWidget* part :
         {static_cast<QWidget*>(screen.label(22)), static_cast<QWidget*>(screen.label(23)),
          static_cast<QWidget*>(screen.shape(1))})
        QCOMPARE(part->geometry().left(), starts[3]);
    // The denominator and the bar take the widened numerator's 140, so the fraction's parts line
    // up.
    QCOMPARE(screen.label(23)->width(), 140); // the denominator under its widened numerator
    QCOMPARE(screen.shape(1)->width(), 140);
    QCOMPARE(starts[4], starts[3] + 140);
    // A label narrower than its text is still as wide as the text.
    QVERIFY(screen.label(5)->width() >= screen.label(5)->fontMetrics().horizontalAdvance("3"));
}

void ShellTest::wheelsTakeChoicesOnly() {
    TestApp app;
    TopicScreen screen(app.ctx, 2, QStringLiteral("倍数と約数"), QStringLiteral("倍数と公倍数"));
    AnswerWheels wheels(&screen, WheelRow::wholeNumber(5, {QStringLiteral("◆")}, {300, 200}));
    screen.show();
    wheels.arm();
    SimpleCombo* ones = wheels.wheel(2);
    QLineEdit* edit = ones->findChild<QLineEdit*>();
    // The wheel's text field is read-only, so typing a 7 leaves the placeholder 一.
    QVERIFY(edit->isReadOnly());
    QTest::keyClicks(edit, QStringLiteral("7"));
    QCOMPARE(ones->text(), QStringLiteral("一"));
    // Keyboard focus alone does not choose anything.
    ones->list()->setFocus(Qt::TabFocusReason);
    QCOMPARE(ones->itemIndex(), -1);
    // Focus alone stores no digit; the ones wheel's register stays 0.
    QCOMPARE(app.state.DigitInput[4], 0);
    // Arrow keys do choose, as clicks would, and never leave −1 behind.
    QTest::keyClick(ones->list(), Qt::Key_Down);
    QVERIFY(ones->itemIndex() >= 0);
    // An arrow key chooses an item and stores its index as the digit, as a click would.
    QCOMPARE(app.state.DigitInput[4], ones->itemIndex());
}

void ShellTest::screensAreBuiltWhenFirstShown() {
    TestApp app;
    // Nonzero values are set first, so the reset done at creation can be observed.
    app.state.LessonMode = 2;
    app.state.StepIndex = 4;
    std::unique_ptr<QWidget> lesson(createTopicScreen(app.ctx, 6, nullptr));
    std::unique_ptr<QWidget> drill(createTopicScreen(app.ctx, 7, nullptr));
    // Nothing of either screen is made at start-up but the window itself…
    QVERIFY(lesson->findChildren<QWidget*>().isEmpty());
    QVERIFY(drill->findChildren<QWidget*>().isEmpty());
    QCOMPARE(lesson->objectName(), QStringLiteral("Form6"));
    // …while the reset a screen runs when it is created still reaches the shared state.
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(app.state.StepIndex, 0);
    lesson->show();
    QCOMPARE(Ui::text(lesson.get(), "Label2"), QStringLiteral("たし算とひき算"));
    QCOMPARE(Ui::text(lesson.get(), "Label3"), QStringLiteral("「メニュー」を選んでね！"));
    QVERIFY(Ui::visible(lesson.get(), "ComboBox1"));
    QVERIFY(!Ui::visible(lesson.get(), "ComboBox7")); // the wheels wait for a problem
    drill->show();
    // The drill screen gets its CuteButton3 once it is shown.
    QVERIFY(Ui::visible(drill.get(), "CuteButton3"));
}

void ShellTest::cueRules() {
    TestApp app;
    app.ctx.PlaySoundCue(99); // nothing played yet: nothing to replay
    QVERIFY(app.sound.plays.isEmpty());
    app.ctx.PlaySoundCue(12);
    app.ctx.PlaySoundCue(0); // out of range replays the previous file
    // Cue 21 is out of range like 0 and 99, so it replays cue 12. Valid cues run from 1 to 20.
    app.ctx.PlaySoundCue(21);
    app.state.SoundOn = 0;
    app.ctx.PlaySoundCue(14); // opened, but silent
    // Cue 14 is logged though sound is off, but it is left out of the audible cues.
    QCOMPARE(app.cueLog(), (QList<int>{12, 12, 12, 14}));
    QCOMPARE(app.audibleCues(), (QList<int>{12, 12, 12}));
    QCOMPARE(app.sound.plays.first().path, app.state.ExeDir + QStringLiteral("oto/poon.wav"));
    QStringList files;
    for (int n = 1; n <= 20; ++n)
        files << SoundCues::cueFile(n);
    // files[10] is cue 11, so this checks the files of cues 11 to 19.
    QCOMPARE(files.mid(10, 9),
             (QStringList{"oto/pipo.wav", "oto/poon.wav", "oto/bubuu.wav", "oto/pinpon.wav",
                          "oto/sharan.wav", "oto/charararan.wav", "oto/bun.wav", "oto/pipon.wav",
                          "oto/chararan.wav"}));
    // Every cue file the build made is a wave file the player accepts.
    for (const QString& file : files)
        QVERIFY2(checkWaveFile(app.state.ExeDir + file).isEmpty(), qPrintable(file));
}

void ShellTest::soundModuleIsLoadedOnlyForACueHeard() {
    const QString good = QStringLiteral(SORVELIN_BUILD_DIR "/oto/pinpon.wav");
    QString error;
    // Without the module a silent cue still passes (nothing is heard anyway)…
    QtSoundOutput missing(QStringLiteral("/nonexistent-folder"));
    // The second argument is whether the cue is heard. A silent cue succeeds without the module.
    QVERIFY(missing.play(good, false, &error));
    // …and a cue heard says which part is missing, in Japanese, every time.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sound module")));
    // A heard cue without the module fails, gives a Japanese reason, and warns on standard error.
    QVERIFY(!missing.play(good, true, &error));
    QCOMPARE(error,
             QStringLiteral("音を鳴らす部品「libsorvelin-sound.so」を 読みこめませんでした。\n"
                            "ファイルが見つかりません。"));
    error.clear();
    // The error is given again on the second attempt, not only the first.
    QVERIFY(!missing.play(good, true, &error));
    QVERIFY(error.contains(QStringLiteral("libsorvelin-sound.so")));
    // Beside the program, the module plays it.
    QtSoundOutput present(QStringLiteral(SORVELIN_BUILD_DIR));
    QVERIFY(present.play(good, true, &error));
}

void ShellTest::missingSoundModuleIsToldOnceAsTheCause() {
    TestApp app;
    app.state.ExeDir = QStringLiteral(SORVELIN_BUILD_DIR "/"); // the wave files are fine
    QtSoundOutput output(QStringLiteral("/nonexistent-folder"));
    SoundCues cues(app.state, output, app.dialogs);
    // Standard error hears it once, from the loader's side.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("sound module")));
    // Five heard cues in a row produce one warning and one dialog error.
    for (int n : {16, 12, 17, 13, 14})
        cues.PlaySoundCue(n);
    // The dialog adds the line saying play goes on without sound, on top of the player's two-line
    // reason.
    QCOMPARE(app.dialogs.errors,
             QStringList(
                 QStringLiteral("音を鳴らす部品「libsorvelin-sound.so」を 読みこめませんでした。\n"
                                "ファイルが見つかりません。\n音なしで つづけます。")));
}

// The module as the build made it, copied with its record, then damaged.
void ShellTest::damagedSoundModuleIsNeverLoaded_data() {
    QTest::addColumn<QString>("damage");
    // An empty reason means the check passes and the module plays.
    QTest::addColumn<QString>("reason"); // empty: it loads and plays
    QTest::newRow("intact copy") << "none" << QString();
    QTest::newRow("cut short") << "cut" << QStringLiteral("ファイルがとちゅうで切れています。");
    QTest::newRow("one byte changed") << "byte" << QStringLiteral("ファイルがこわれています。");
    QTest::newRow("longer") << "longer" << QStringLiteral("ファイルがこわれています。");
    QTest::newRow("no record") << "record"
                               << QStringLiteral("ファイルを たしかめる 記録が 見つかりません。");
}

void ShellTest::damagedSoundModuleIsNeverLoaded() {
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString module = dir.filePath(QStringLiteral("libsorvelin-sound.so"));
    const QString record = dir.filePath(QStringLiteral("libsorvelin-sound.so.sha256"));
    QVERIFY(QFile::copy(QStringLiteral(SORVELIN_BUILD_DIR "/libsorvelin-sound.so"), module));
    // The module is copied together with its .sha256 record, so the check can compare the copy
    // against it.
    QVERIFY(QFile::copy(QStringLiteral(SORVELIN_BUILD_DIR "/libsorvelin-sound.so.sha256"), record));
    QFile file(module);
    QVERIFY(file.open(QIODevice::ReadWrite));
    if (damage == "cut") {
        // Inside the part the loader maps (code and data come after 8 KiB):
        // a loader that reads past the end dies of SIGBUS.
        QVERIFY(file.resize(16 * 1024));
    } else if (damage == "byte") {
        // Where the size stays the same, only the checksum can tell.
        QVERIFY(file.seek(file.size() / 3));
        // XOR with 0x5a always changes the byte, and the file keeps its length.
        const char byte = file.read(1).at(0);
        QVERIFY(file.seek(file.size() / 3));
        file.putChar(char(byte ^ 0x5a));
    } else if (damage == "longer") {
        QVERIFY(file.seek(file.size()));
        // One byte appended makes the file longer than its record allows.
        file.write("x");
    } else if (damage == "record") {
        QVERIFY(QFile::remove(record));
    }
    // The file is closed before the check, so the changes are written out.
    file.close();
    QCOMPARE(checkSoundModule(module), reason);

    QtSoundOutput output(dir.path());
    QString error;
    const QString good = QStringLiteral(SORVELIN_BUILD_DIR "/oto/pinpon.wav");
    if (reason.isEmpty()) {
        QVERIFY2(output.play(good, true, &error), qPrintable(error));
        QVERIFY(output.playerProblem().isEmpty());
        return;
    }
    // A module that fails the check is never loaded, and a warning says so.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not loaded")));
    QVERIFY(!output.play(good, true, &error));
    // The reason from checkSoundModule follows the fixed first line of the message.
    QCOMPARE(error,
             QStringLiteral("音を鳴らす部品「libsorvelin-sound.so」を 読みこめませんでした。\n") +
                 reason);
    // The same text is kept as the player's lasting problem.
    QCOMPARE(output.playerProblem(), error);
}

// What `cmake --install --strip` (and so the Debian package) ships: a
// stripped module whose record still matches it.
void ShellTest::installedSoundModuleMatchesItsRecord() {
    QTemporaryDir prefix;
    QProcess install;
    // Installs the build into a temporary prefix with stripping.
    install.start(QStringLiteral(SORVELIN_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(SORVELIN_BUILD_DIR),
                   QStringLiteral("--prefix"), prefix.path(), QStringLiteral("--strip")});
    QVERIFY(install.waitForFinished(120000));
    QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
    const QString folder = prefix.filePath(QStringLiteral(SORVELIN_INSTALL_DIR));
    const QString module = folder + QStringLiteral("/libsorvelin-sound.so");
    // The installed module must be smaller than the built one, which shows that stripping
    // happened.
    QVERIFY(QFileInfo(module).size() <
            QFileInfo(QStringLiteral(SORVELIN_BUILD_DIR "/libsorvelin-sound.so")).size());
    // The stripped module must still pass the record check, so the record describes the installed
    // file.
    QCOMPARE(checkSoundModule(module), QString());
    QtSoundOutput output(folder);
    QString error;
    QVERIFY2(output.play(folder + QStringLiteral("/oto/pinpon.wav"), true, &error),
             qPrintable(error));
}

void ShellTest::waveFileIsCheckedAsAWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason"); // empty: the file plays
    const QString cut = QStringLiteral("ファイルがとちゅうで切れています。");
    const QString notWave = QStringLiteral("音のファイルの形になっていません。");
    const QString noSound = QStringLiteral("音のデータが入っていません。");
    const QString unplayable = QStringLiteral("この音の形式は鳴らせません。");
    // good is a 444-byte file, and the offsets in the rows below refer to this layout.
    const QByteArray good = wave(1, 1, 16, 400);
    QTest::newRow("16-bit mono") << good << QString();
    QTest::newRow("8-bit stereo, a LIST chunk before the samples")
        << wave(1, 2, 8, 400, chunk("LIST", "INFO")) << QString();
    // Dropping 100 bytes leaves 300 of the 400 sample bytes the data chunk promises.
    QTest::newRow("cut short") << good.left(good.size() - 100) << cut;
    // 44 bytes is everything up to and including the data chunk's size field, with no samples
    // after it.
    QTest::newRow("header only, 44 bytes") << good.left(44) << cut;
    QByteArray chunkTooLong = wave(1, 1, 16, 400, chunk("LIST", "INFO"));
    // Offset 40 is 12 bytes of RIFF header, plus the 24-byte fmt chunk, plus the 4-byte "LIST" id.
    chunkTooLong.replace(40, 4, le32(100000)); // the LIST chunk's size
    QTest::newRow("a chunk reaching past the end") << chunkTooLong << cut;
    QByteArray noData = good.left(36);
    // 36 bytes end after the fmt chunk, so the RIFF size becomes 36 − 8 = 28.
    noData.replace(4, 4, le32(28));
    QTest::newRow("no data chunk") << noData << noSound;
    QTest::newRow("empty data chunk") << wave(1, 1, 16, 0) << noSound;
    // Format tag 1 is PCM, and any other tag is refused.
    QTest::newRow("ADPCM") << wave(2, 1, 16, 400) << unplayable;
    QTest::newRow("24-bit") << wave(1, 1, 24, 300) << unplayable;
    // With zero channels the block size is 0.
    QTest::newRow("no channels") << wave(1, 0, 16, 400) << unplayable;
    // Qt's reader trips over the pad byte of an odd-sized chunk.
    QTest::newRow("odd-sized chunk before the samples")
        << wave(1, 1, 16, 400, chunk("LIST", "INFOx")) << unplayable;
    QTest::newRow("text") << QByteArray("not a wave file at all, just text") << notWave;
    QTest::newRow("empty file") << QByteArray() << notWave;
}

void ShellTest::waveFileIsCheckedAsAWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("cue.wav")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Each file must give exactly the reason its data row names.
    QCOMPARE(checkWaveFile(file.fileName()), reason);
}

void ShellTest::missingOrBrokenWaveFileIsReportedOnce() {
    {
        TestApp app;
        // The fake marks poon.wav (cue 12) and bun.wav (cue 17) as missing.
        app.sound.missing = {QStringLiteral("poon.wav"), QStringLiteral("bun.wav")};
        app.ctx.PlaySoundCue(12);
        app.ctx.PlaySoundCue(17);
        app.ctx.PlaySoundCue(12);
        // Three failing cues across two different files produce only one dialog.
        QCOMPARE(app.dialogs.errors.size(), 1);
        QVERIFY(app.dialogs.errors.first().contains(QStringLiteral("poon.wav")));
        QVERIFY(app.dialogs.errors.first().contains(QStringLiteral("oto")));
        app.ctx.PlaySoundCue(14); // other cues go on playing
        // Missing cues are not logged, so only cue 14 appears.
        QCOMPARE(app.cueLog(), QList<int>{14});
    }
    {
        // With the real player: a file cut short is reported like a missing
        // one and never reaches the player, however often its cue comes.
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("oto"));
        QFile broken(dir.filePath(QStringLiteral("oto/bubuu.wav")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // Only the 44 header bytes are written, with no samples.
        broken.write(wave(1, 1, 16, 4000).left(44));
        broken.close();
        TestApp app;
        app.state.ExeDir = dir.path() + QLatin1Char('/');
        // The real player uses the module from the build folder.
        QtSoundOutput output(QStringLiteral(SORVELIN_BUILD_DIR));
        SoundCues cues(app.state, output, app.dialogs);
        auto expectLine = [&dir](const char* file) {
            // Every failure goes to standard error with the full path.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QLatin1String(file) + QStringLiteral(".*") +
                                                    QRegularExpression::escape(dir.path())));
        };
        // Each cue that fails warns on standard error with its file and the folder's full path,
        // even when no dialog is shown.
        expectLine("bubuu.wav");
        cues.PlaySoundCue(13);
        expectLine("poon.wav");
        // poon.wav is absent from the temporary folder, so cue 12 fails as well.
        cues.PlaySoundCue(12);
        expectLine("bubuu.wav");
        cues.PlaySoundCue(13);
        // Only the first failure, bubuu.wav, reaches a dialog.
        QCOMPARE(app.dialogs.errors,
                 QStringList(QStringLiteral("音のファイル「oto/bubuu.wav」を 鳴らせませんでした。\n"
                                            "ファイルがとちゅうで切れています。")));
        QVERIFY(Ui::japaneseOnly(app.dialogs.errors.first()));
        QString error;
        QVERIFY(!output.play(broken.fileName(), true, &error));
        // Played directly, the cut file is refused with the reason alone, without the file-name
        // line.
        QCOMPARE(error, QStringLiteral("ファイルがとちゅうで切れています。"));

        // A good file beside them plays.
        QVERIFY(QFile::copy(QStringLiteral(SORVELIN_BUILD_DIR "/oto/pinpon.wav"),
                            dir.filePath(QStringLiteral("oto/pinpon.wav"))));
        cues.PlaySoundCue(14);
        // The player loads the file in the background; the wait gives a late failure time to
        // appear.
        QTest::qWait(200); // the player loads it in the background
        // A file that plays adds no error.
        QCOMPARE(app.dialogs.errors.size(), 1);
    }
    {
        // A missing file while a topic screen opens: the screen still opens.
        TestApp app;
        app.sound.missing = {QStringLiteral("poon.wav")};
        ScreenSet screens = createScreens(app.ctx, app.state.ExeDir);
        // The unique_ptr owns the menu for the rest of this block.
        std::unique_ptr<TForm1> owner(screens.form1);
        screens.form1->show();
        // CuteButton3 opens Form2, and its opening sound needs poon.wav, which is missing.
        Ui::click(screens.form1, "CuteButton3");
        QVERIFY(screens.topics.at(2)->isVisible());
        QVERIFY(app.dialogs.errors.size() <= 1);
    }
}

void ShellTest::helpOpensAtItsContentsPage() {
    TestApp app;
    QWidget parent;
    HelpWindow* window = HelpWindow::open(app.ctx, &parent);
    QVERIFY(window);
    // The window opens at help/index.html under ExeDir.
    QVERIFY(window->browser()->source().toLocalFile().endsWith(QStringLiteral("help/index.html")));
    const QString contents = window->browser()->toPlainText();
    for (const char* topic : {"はじめかた", "「べんきょう」と「テスト」", "答えの 入れ方", "ドリル",
                              "おわりかた", "おうちの方・先生へ"})
        QVERIFY2(contents.contains(QString::fromUtf8(topic)), topic);
    QVERIFY(app.dialogs.errors.isEmpty());

    QTemporaryDir empty;
    // An empty ExeDir has no help folder, so opening must fail.
    app.state.ExeDir = empty.path() + QLatin1Char('/');
    // Standard error gets the full path, while the dialog below names only index.html.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                           empty.filePath(QStringLiteral("help/index.html")))));
    // When the page is missing, open() returns null instead of an empty window.
    QVERIFY(!HelpWindow::open(app.ctx, &parent));
    QCOMPARE(app.dialogs.errors,
             QStringList(QStringLiteral("使い方のページ「index.html」が見つかりませんでした。")));
}

void ShellTest::aboutBoxNamesProgramVersionAndSubject() {
    AboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
    const QStringList lines = AboutBox::lines();
    // There are exactly four lines; the fourth is not checked here.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("Sorvelin"));
    QVERIFY(lines[1].contains(QStringLiteral(SORVELIN_VERSION)));
    QCOMPARE(lines[2], QStringLiteral("小学６年 算数"));
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
