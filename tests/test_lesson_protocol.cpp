// The lesson protocol on a small practice screen of each kind (explanation
// then test, worked steps, "次へ" only in test mode): show, menu, mode
// button, "次へ", step button and submit box, with their prompts and cues.
#include "core/AnswerWheels.h"
#include "core/CuteButton.h"
#include "core/SimpleCombo.h"
#include "core/Style.h"
#include "lessons/LessonScreen.h"
#include "support/Fakes.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

// The three usual ways of running the protocol.
enum class Variant { Explain, Steps, TestOnly };

// Maps each Variant to its LessonFlags preset. TestOnly leaves the switch with break, so it, and
// any value outside the three cases, falls through to the final testOnly() return.
LessonFlags flagsOf(Variant variant) {
    switch (variant) {
    case Variant::Explain:
        return LessonFlags::explain();
    case Variant::Steps:
        return LessonFlags::steps();
    case Variant::TestOnly:
        break;
    }
    return LessonFlags::testOnly();
}

// Two sub-topics. A problem asks for two numbers on the wheels, the second
// is judged against CorrectValue; the worked solution has three steps.
class PracticeTopic : public LessonTopic {
public:
    // Counts calls to clear(). Tests compare it before and after an action to see whether the
    // screen reset the topic; show() alone raises it to 1.
    int resets = 0;
    // The number the second entry is judged against. pose sets it to 10 × choice, so menu item 2
    // (choice 2) expects 20, and correctAnswer writes "正しい答え：20".
    int correct = 0;
    // When false, explain returns an empty update and Label4 stays blank after a menu choice. The
    // Steps variant and the series test turn it off.
    bool explains = true; // a menu choice shows an explanation

    QString menuText() const override { return QStringLiteral("  メニュー"); }
    QStringList menuItems() const override {
        return {QStringLiteral("ひとつめ"), QStringLiteral("ふたつめ")};
    }
    // Menu item index 1 shows "せつめい2" in menuChoice, so choice arrives here 1-based, one above the
    // list index.
    WorkUpdate explain(int choice) const override {
        WorkUpdate u;
        if (explains)
            u.write(4, QStringLiteral("せつめい%1").arg(choice));
        return u;
    }
    // Choices outside 1..2 give no problem. In nextPosesProblemOfStaleChoice, a stale MenuChoice
    // of 5 or 0 leaves Label4 empty, the wheels hidden and the menu prompt up, yet ProblemCount
    // still counts the press.
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource&) override {
        if (request.choice < 1 || request.choice > 2)
            return std::nullopt;
        PoseOutcome p;
        p.work.write(4, QStringLiteral("もんだい%1").arg(request.choice));
        correct = 10 * request.choice;
        p.correctValue = correct;
        p.prompt = QStringLiteral("１つ目");
        return p;
    }
    // Index 1 continues with no prompt, so the previous prompt is kept. Index 2 continues with
    // "まだあるよ", and index 3 or more finishes the solution. Each step writes its ASCII index into
    // Label4: three presses leave "ステップ3" there while StepIndex reads 3.
    StepOutcome step(int index) override {
        StepOutcome o = index == 2   ? StepOutcome::more(QStringLiteral("まだあるよ"))
                        : index >= 3 ? StepOutcome::done()
                                     : StepOutcome::more();
        o.work.write(4, QStringLiteral("ステップ%1").arg(index));
        return o;
    }
    // Stage 1 is the first entry and only asks for the second number. Stage 2 is judged. Example:
    // choice 2, tens wheel 2 and ones 0 give value 20 == correct, so ○. Any other stage is
    // ignored.
    EntryOutcome enter(const Pick& pick) override {
        if (pick.stage == 1)
            return EntryOutcome::more(QStringLiteral("２つ目"));
        if (pick.stage == 2)
            return EntryOutcome::judge(pick.value == correct);
        return EntryOutcome::ignore();
    }
    WorkUpdate correctAnswer() const override {
        WorkUpdate u;
        u.write(5, QStringLiteral("正しい答え：%1").arg(correct));
        return u;
    }
    void clear() override { ++resets; }
};

// Work labels 4 and 5 sit at the left edge of the work area, and the verdict mark goes in Label7.
// The tests use ComboBox2 and ComboBox3 as ones and tens wheels and ComboBox5 as the submit box,
// whose single item here is "◆".
LessonLayout practiceLayout() {
    LessonLayout l;
    l.controls = {{Control::Label, 4, QRect(LessonScreen::WorkLeft, 96, 600, 60)},
                  {Control::Label, 5, QRect(LessonScreen::WorkLeft, 160, 600, 30)}};
    l.wheels = WheelRow::wholeNumber(5, {QStringLiteral("◆")}, QPoint(LessonScreen::WorkLeft, 260));
    l.verdictLabel = 7;
    l.verdictAt = QPoint(LessonScreen::WorkLeft, 200);
    return l;
}

class PracticeLesson : public LessonScreen {
public:
    // Delegates with a fresh PracticeTopic, then turns off explanations for Steps only. That is
    // why the "steps" row of menuChoice_data expects an empty Label4.
    PracticeLesson(AppContext& ctx, Variant variant)
        : PracticeLesson(ctx, flagsOf(variant), std::make_unique<PracticeTopic>()) {
        practice().explains = variant != Variant::Steps;
    }
    PracticeLesson(AppContext& ctx, const LessonFlags& flags, std::unique_ptr<LessonTopic> topic)
        : LessonScreen(ctx, 2, {QStringLiteral("れんしゅう"), QStringLiteral("れんしゅう")}, flags,
                       practiceLayout(), std::move(topic)) {}

    // The static_cast assumes the screen's topic is a PracticeTopic or a subclass of it, as every
    // construction in this file passes.
    PracticeTopic& practice() const { return static_cast<PracticeTopic&>(topic()); }
    int resets() const { return practice().resets; }
};

// The practice topic with switches for what screens do differently.
class ConfigurableTopic : public PracticeTopic {
public:
    // The 1-based menu choice whose hasProblems is false. The default 0 matches no choice, because
    // choices start at 1.
    int withoutProblems = 0; // a sub-topic that only explains
    // Copied, with firstPrompt and poseCues, into each posed problem. The screen then uses them
    // for the step button's caption, the prompt and the cues that follow "次へ".
    QString firstCaption;
    QString firstPrompt;
    QList<int> poseCues;
    // When set, submit item 1 (the "：" of picksThatDoNotCountAndCuesOfTheirOwn) acts as a
    // separator: it writes to Label5 but is not counted as an entry.
    bool separatorFirst = false; // the first pick is a separator that does not count
    // When set, the first step press ends the solution with done(false), and
    // theTopicCaptionsTheFirstStep shows that the step button's caption then stays as "答え".
    bool lastKeepsCaption = false;

    bool hasProblems(int choice) const override { return choice != withoutProblems; }
    QString noTestText() const override { return QStringLiteral("メニューにはテストはないよ！"); }
    // Decorates the base problem only when one was posed, so refused choices stay refused. In
    // study mode with a caption set, it also asks for wheelForm 0.
    std::optional<PoseOutcome> pose(const PoseRequest& request, RandomSource& random) override {
        std::optional<PoseOutcome> p = PracticeTopic::pose(request, random);
        if (p) {
            p->firstStepCaption = firstCaption;
            p->firstStepPrompt = firstPrompt;
            p->cues = poseCues;
            if (request.study && !firstCaption.isEmpty())
                p->wheelForm = 0;
        }
        return p;
    }
    StepOutcome step(int index) override {
        if (lastKeepsCaption) {
            StepOutcome o = StepOutcome::done(false);
            o.work.write(4, QStringLiteral("こたえ"));
            return o;
        }
        return PracticeTopic::step(index);
    }
    // A separator pick returns an empty prompt, so Label3 keeps "１つ目". With counts = false,
    // StepIndex stays 0. It plays cue 11 instead of the wheel cue 17 and writes "：" into Label5.
    // Every other pick goes to the base judging.
    EntryOutcome enter(const Pick& pick) override {
        if (separatorFirst && pick.item == 1) {
            EntryOutcome o = EntryOutcome::more(QString()); // the prompt stays
            o.counts = false;
            o.wheelForm = 0;
            o.cue = 11;
            o.work.write(5, QStringLiteral("："));
            return o;
        }
        return PracticeTopic::enter(pick);
    }
};

// Shows the screen and clears the cue log, so each test's log starts after show's own cue 12. app
// must stay declared before screen, because members are built in declaration order and screen's
// initializer reads app.ctx.
struct Fixture {
    explicit Fixture(Variant variant) : screen(app.ctx, variant) {
        screen.show();
        app.clearCues();
    }
    // What the child sees of "次へ": enabled for two variants, shown for the third.
    bool nextOffered() const {
        return Ui::visible(w(), "CuteButton4") && Ui::enabled(w(), "CuteButton4");
    }
    // The Ui helpers are given a plain QWidget pointer, so this const accessor casts constness
    // away.
    QWidget* w() const { return const_cast<PracticeLesson*>(&screen); }
    QString prompt() const { return Ui::text(w(), "Label3"); }

    TestApp app;
    PracticeLesson screen;
};

} // namespace

// Lets Variant travel through QTest::addColumn and QFETCH in the data-driven tests below.
Q_DECLARE_METATYPE(Variant)

class LessonProtocolTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void show_data();
    void show();
    void menuChoice_data();
    void menuChoice();
    void modeButton_data();
    void modeButton();
    void nextPosesProblemOfStaleChoice_data();
    void nextPosesProblemOfStaleChoice();
    void stepsWorkThroughTheSolution();
    void entriesThenVerdict_data();
    void entriesThenVerdict();
    void choosingTheChosenItemAgainShowsItAfresh();
    void creationResetIsSilent();
    void showingAgainResetsHalfEnteredAnswer();
    void anItemWithoutProblemsHasNoTest();
    void theTopicCaptionsTheFirstStep();
    void examplesOfASeriesInStudyMode();
    void picksThatDoNotCountAndCuesOfTheirOwn();
    void rowEndsWhereTheLayoutSays_data();
    void rowEndsWhereTheLayoutSays();
    void hintPanelFollowsItsButton_data();
    void hintPanelFollowsItsButton();
};

// What the child sees right after show, per variant. Only Explain offers "次へ" at once; the other
// two ask for a menu choice first.
void LessonProtocolTest::show_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<bool>("nextOffered");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("explain") << Variant::Explain << true << "「次へ」ボタンで進めてね！";
    QTest::newRow("steps") << Variant::Steps << false << "「メニュー」を選んでね！";
    QTest::newRow("test only") << Variant::TestOnly << false << "「メニュー」を選んでね！";
}

// Stale values are set as if left by another screen. show resets the topic once, returns to study
// mode and zeroes the problem count and step index, but keeps MenuChoice. It then starts the blink
// timer and plays cue 12.
void LessonProtocolTest::show() {
    QFETCH(Variant, variant);
    QFETCH(bool, nextOffered);
    QFETCH(QString, prompt);
    TestApp app;
    app.state.LessonMode = 2;
    app.state.ProblemCount = 5;
    app.state.StepIndex = 3;
    app.state.MenuChoice = 2;
    PracticeLesson screen(app.ctx, variant);
    screen.show();
    QCOMPARE(screen.resets(), 1);
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(app.state.ProblemCount, 0);
    QCOMPARE(app.state.StepIndex, 0);
    QCOMPARE(app.state.MenuChoice, 2); // left as another screen set it
    QCOMPARE(Ui::text(&screen, "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(Ui::visible(&screen, "CuteButton4") && Ui::enabled(&screen, "CuteButton4"),
             nextOffered);
    QCOMPARE(Ui::text(&screen, "ComboBox1"), QStringLiteral("  メニュー"));
    QCOMPARE(Ui::visible(&screen, "CuteButton5"), variant == Variant::Steps);
    if (variant == Variant::Steps)
        QVERIFY(!Ui::enabled(&screen, "CuteButton5"));
    QCOMPARE(Ui::visible(&screen, "ComboBox5"), false);
    QCOMPARE(Ui::text(&screen, "Label3"), prompt);
    QVERIFY(screen.blinkTimer()->isActive());
    QCOMPARE(app.cueLog(), QList<int>{12});
}

// Expected results after choosing menu item index 1 from test mode with a problem already posed.
void LessonProtocolTest::menuChoice_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<QString>("work");
    QTest::addColumn<bool>("nextOffered");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("explain") << Variant::Explain << "せつめい2" << false
                             << "「メニュー」を選んでね！";
    QTest::newRow("steps") << Variant::Steps << "" << true << "「次へ」ボタンで進めてね！";
    // The prompt is left as the last problem set it.
    QTest::newRow("test only") << Variant::TestOnly << "せつめい2" << false << "１つ目";
}

// First reaches test mode with a problem on screen (item 0, mode button, "次へ"), then clears the
// cues, so the single 12 in the log comes from the menu choice itself.
void LessonProtocolTest::menuChoice() {
    QFETCH(Variant, variant);
    QFETCH(QString, work);
    QFETCH(bool, nextOffered);
    QFETCH(QString, prompt);
    Fixture f(variant);
    // In test mode with a problem on the screen, the choice returns to study mode.
    Ui::choose(f.w(), "ComboBox1", 0);
    Ui::click(f.w(), "CuteButton3");
    Ui::click(f.w(), "CuteButton4");
    f.app.clearCues();

    Ui::choose(f.w(), "ComboBox1", 1);
    QCOMPARE(f.app.state.MenuChoice, 2);
    QCOMPARE(f.app.state.LessonMode, 1);
    QCOMPARE(Ui::text(f.w(), "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(Ui::text(f.w(), "Label4"), work);
    QCOMPARE(Ui::visible(f.w(), "ComboBox5"), false);
    QCOMPARE(f.nextOffered(), nextOffered);
    if (variant == Variant::Steps)
        QVERIFY(!Ui::enabled(f.w(), "CuteButton5"));
    QCOMPARE(f.prompt(), prompt);
    QCOMPARE(f.app.cueLog(), QList<int>{12});
}

// Study-mode results after leaving test mode mid-problem. TestOnly withdraws "次へ" and asks for the
// menu again.
void LessonProtocolTest::modeButton_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<bool>("nextOfferedInStudy");
    QTest::addColumn<QString>("studyPrompt");
    // Explain leaves "次へ" as the test mode left it.
    QTest::newRow("explain") << Variant::Explain << true << "「次へ」ボタンで進めてね！";
    QTest::newRow("steps") << Variant::Steps << true << "「次へ」ボタンで進めてね！";
    QTest::newRow("test only") << Variant::TestOnly << false << "「メニュー」を選んでね！";
}

// One full entry (ones wheel 4, then submit) leaves StepIndex at 1 before the mode button is
// pressed again. The reset count taken here proves that the return to study clears the topic
// exactly once.
void LessonProtocolTest::modeButton() {
    QFETCH(Variant, variant);
    QFETCH(bool, nextOfferedInStudy);
    QFETCH(QString, studyPrompt);
    Fixture f(variant);
    Ui::choose(f.w(), "ComboBox1", 0);
    Ui::click(f.w(), "CuteButton3");
    QCOMPARE(f.app.state.LessonMode, 2);
    QCOMPARE(Ui::text(f.w(), "CuteButton3"), QStringLiteral("テスト"));
    QVERIFY(f.nextOffered());
    QCOMPARE(f.prompt(), QStringLiteral("「次へ」ボタンで進めてね！"));

    Ui::click(f.w(), "CuteButton4");
    QCOMPARE(f.app.state.ProblemCount, 1);
    Ui::choose(f.w(), "ComboBox2", 4);
    Ui::choose(f.w(), "ComboBox5", 0);
    QCOMPARE(f.app.state.StepIndex, 1);
    f.app.clearCues();
    const int resets = f.screen.resets();

    // Back to study: the work area is cleared and the count restarts.
    Ui::click(f.w(), "CuteButton3");
    QCOMPARE(f.screen.resets(), resets + 1);
    QCOMPARE(f.app.state.LessonMode, 1);
    QCOMPARE(f.app.state.ProblemCount, 0);
    QCOMPARE(f.app.state.StepIndex, 0);
    QCOMPARE(Ui::text(f.w(), "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(Ui::text(f.w(), "Label4"), QString());
    QCOMPARE(Ui::visible(f.w(), "ComboBox5"), false);
    QCOMPARE(f.nextOffered(), nextOfferedInStudy);
    if (variant == Variant::Steps)
        QVERIFY(!Ui::enabled(f.w(), "CuteButton5"));
    QCOMPARE(f.prompt(), studyPrompt);
    QCOMPARE(f.app.cueLog(), QList<int>{12});
}

// MenuChoice is written directly, as another screen would leave it, before the first "次へ" on this
// screen.
void LessonProtocolTest::nextPosesProblemOfStaleChoice_data() {
    QTest::addColumn<int>("menuChoice");
    QTest::addColumn<QString>("work");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("wheels");
    QTest::newRow("second item chosen on another screen") << 2 << "もんだい2"
                                                          << "１つ目" << true;
    QTest::newRow("a choice this screen does not have") << 5 << ""
                                                        << "「メニュー」を選んでね！" << false;
    QTest::newRow("no choice yet in this run") << 0 << ""
                                               << "「メニュー」を選んでね！" << false;
}

// Explain starts in study mode with "次へ" offered, so one press poses a problem for whatever choice
// is stored. In every row the button stays offered afterwards.
void LessonProtocolTest::nextPosesProblemOfStaleChoice() {
    QFETCH(int, menuChoice);
    QFETCH(QString, work);
    QFETCH(QString, prompt);
    QFETCH(bool, wheels);
    Fixture f(Variant::Explain);
    f.app.state.MenuChoice = menuChoice;
    Ui::click(f.w(), "CuteButton4");
    QCOMPARE(f.app.state.ProblemCount, 1);
    QCOMPARE(Ui::text(f.w(), "Label4"), work);
    QCOMPARE(Ui::visible(f.w(), "ComboBox5"), wheels);
    QCOMPARE(f.prompt(), prompt);
    QVERIFY(f.screen.blinkTimer()->isActive());
    QCOMPARE(f.app.cueLog(), QList<int>{12});
    // Still one "次へ" away from a problem.
    QVERIFY(f.nextOffered());
}

// Steps variant: "次へ" poses the problem and is disabled until the solution has been stepped
// through. The step button counts its caption up in full-width digits. The cue log reads 12 for
// the problem, 17 for each continuing step, and 12 when the last step finishes.
void LessonProtocolTest::stepsWorkThroughTheSolution() {
    Fixture f(Variant::Steps);
    Ui::choose(f.w(), "ComboBox1", 0);
    f.app.clearCues();
    Ui::click(f.w(), "CuteButton4");
    QCOMPARE(Ui::text(f.w(), "Label4"), QStringLiteral("もんだい1"));
    QVERIFY(!Ui::enabled(f.w(), "CuteButton4"));
    QVERIFY(Ui::enabled(f.w(), "CuteButton5"));
    QCOMPARE(Ui::text(f.w(), "CuteButton5"), QStringLiteral("ステップ１"));
    QCOMPARE(f.prompt(), QStringLiteral("「ステップ｣ボタンで進めてね！。"));
    QCOMPARE(Ui::visible(f.w(), "ComboBox5"), false);

    // Each further press names the next step on the button. The second press keeps the earlier
    // prompt because step 1 sets none, while step 2's outcome supplies "まだあるよ".
    const struct {
        const char* caption;
        const char* prompt;
    } steps[] = {{"ステップ２", "「ステップ｣ボタンで進めてね！。"}, // the prompt is kept
                 {"ステップ３", "まだあるよ"}};
    for (const auto& expected : steps) {
        Ui::click(f.w(), "CuteButton5");
        QCOMPARE(Ui::text(f.w(), "CuteButton5"), QString::fromUtf8(expected.caption));
        QCOMPARE(f.prompt(), QString::fromUtf8(expected.prompt));
        QVERIFY(!Ui::enabled(f.w(), "CuteButton4"));
    }
    Ui::click(f.w(), "CuteButton5");
    QCOMPARE(Ui::text(f.w(), "Label4"), QStringLiteral("ステップ3"));
    QCOMPARE(f.app.state.StepIndex, 3);
    QVERIFY(Ui::enabled(f.w(), "CuteButton4"));
    QVERIFY(!Ui::enabled(f.w(), "CuteButton5"));
    QCOMPARE(Ui::text(f.w(), "CuteButton5"), QStringLiteral("ステップ１"));
    QCOMPARE(f.prompt(), QStringLiteral("「次へ」ボタンで進めてね！"));
    QCOMPARE(f.app.cueLog(), (QList<int>{12, 17, 17, 12}));
}

// Menu item 1 sets correct to 20, so the second number is 2 tens plus `ones`. Ones 0 is right (○,
// cue 14); 3 or 1 is wrong (×, cue 13).
void LessonProtocolTest::entriesThenVerdict_data() {
    QTest::addColumn<Variant>("variant");
    QTest::addColumn<int>("ones");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<int>("cue");
    QTest::newRow("explain right") << Variant::Explain << 0 << "○" << 14;
    QTest::newRow("explain wrong") << Variant::Explain << 3 << "×" << 13;
    QTest::newRow("steps right") << Variant::Steps << 0 << "○" << 14;
    QTest::newRow("steps wrong") << Variant::Steps << 1 << "×" << 13;
    QTest::newRow("test only right") << Variant::TestOnly << 0 << "○" << 14;
}

// The first number is tens wheel 5 then submit, giving EnteredValue 50. The tens wheel is then
// re-armed, showing "十" and register 0. Five picks follow in all: four log cue 17, and the last
// submit logs the verdict cue in place of 17. Afterwards only Steps re-enables "次へ" with its
// prompt; the others keep "２つ目".
void LessonProtocolTest::entriesThenVerdict() {
    QFETCH(Variant, variant);
    QFETCH(int, ones);
    QFETCH(QString, mark);
    QFETCH(int, cue);
    Fixture f(variant);
    Ui::choose(f.w(), "ComboBox1", 1);
    Ui::click(f.w(), "CuteButton3"); // test mode
    Ui::click(f.w(), "CuteButton4");
    QCOMPARE(f.prompt(), QStringLiteral("１つ目"));
    QCOMPARE(Ui::text(f.w(), "ComboBox2"), QStringLiteral("一"));
    QCOMPARE(Ui::text(f.w(), "ComboBox5"), QString());
    f.app.clearCues();

    Ui::choose(f.w(), "ComboBox3", 5);
    Ui::choose(f.w(), "ComboBox5", 0);
    QCOMPARE(f.app.state.StepIndex, 1);
    QCOMPARE(f.app.state.EnteredValue, 50);
    // Re-armed for the second number.
    QCOMPARE(Ui::text(f.w(), "ComboBox3"), QStringLiteral("十"));
    QCOMPARE(f.app.state.DigitInput[3], 0);
    QCOMPARE(f.prompt(), QStringLiteral("２つ目"));

    Ui::choose(f.w(), "ComboBox3", 2);
    Ui::choose(f.w(), "ComboBox2", ones);
    Ui::choose(f.w(), "ComboBox5", 0);
    QCOMPARE(f.app.state.EnteredValue, 20 + ones);
    QCOMPARE(Ui::text(f.w(), "Label7"), mark);
    QCOMPARE(Ui::text(f.w(), "Label5"), QStringLiteral("正しい答え：20"));
    QCOMPARE(f.app.cueLog(), (QList<int>{17, 17, 17, 17, cue}));
    // The wheels stay for the child to look at.
    QVERIFY(Ui::visible(f.w(), "ComboBox2"));
    if (variant == Variant::Steps) {
        QVERIFY(Ui::enabled(f.w(), "CuteButton4"));
        QCOMPARE(f.prompt(), QStringLiteral("「次へ」ボタンで進めてね！"));
    } else {
        QCOMPARE(f.prompt(), QStringLiteral("２つ目"));
    }
}

// Clicks the real list with the mouse. Choosing the already chosen item again shows its
// explanation afresh and returns to study mode, while a click on another item logs exactly one
// cue.
void LessonProtocolTest::choosingTheChosenItemAgainShowsItAfresh() {
    Fixture f(Variant::Explain);
    Ui::choose(f.w(), "ComboBox1", 0);
    Ui::click(f.w(), "CuteButton3");
    QCOMPARE(Ui::text(f.w(), "Label4"), QString());
    f.app.clearCues();
    QListWidget* list = f.screen.menuBox()->list();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(0)).center());
    QCOMPARE(Ui::text(f.w(), "Label4"), QStringLiteral("せつめい1"));
    QCOMPARE(f.app.state.LessonMode, 1);
    QCOMPARE(f.app.cueLog(), QList<int>{12});
    // A click on another item is one choice, not two.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(Ui::text(f.w(), "Label4"), QStringLiteral("せつめい2"));
    QCOMPARE(f.app.cueLog(), (QList<int>{12, 12}));
}

// Calls resetAtCreation from inside a constructor, before any show. The topic is reset once and
// test mode is dropped, but no cue is logged and the blink timer stays idle.
void LessonProtocolTest::creationResetIsSilent() {
    TestApp app;
    app.state.SoundOn = 0;
    app.state.LessonMode = 2;
    app.state.DigitInput[4] = 7;
    struct Created : PracticeLesson {
        explicit Created(AppContext& ctx) : PracticeLesson(ctx, Variant::Explain) {
            resetAtCreation();
        }
    } screen(app.ctx);
    QCOMPARE(screen.resets(), 1);
    QCOMPARE(app.state.LessonMode, 1);
    QVERIFY(app.cueLog().isEmpty());
    QVERIFY(!screen.blinkTimer()->isActive());
}

// Leaves through "もくじへ" after one entry of a test problem. Showing the screen again clears the
// work area, hides the wheels, zeroes StepIndex and returns to study mode.
void LessonProtocolTest::showingAgainResetsHalfEnteredAnswer() {
    Fixture f(Variant::Explain);
    Ui::choose(f.w(), "ComboBox1", 0);
    Ui::click(f.w(), "CuteButton3");
    Ui::click(f.w(), "CuteButton4");
    Ui::choose(f.w(), "ComboBox3", 4);
    Ui::choose(f.w(), "ComboBox5", 0);
    Ui::click(f.w(), "CuteButton2"); // もくじへ
    QVERIFY(!f.screen.isVisible());
    f.screen.show();
    QCOMPARE(Ui::text(f.w(), "Label4"), QString());
    QCOMPARE(Ui::visible(f.w(), "ComboBox5"), false);
    QCOMPARE(f.app.state.StepIndex, 0);
    QCOMPARE(f.app.state.LessonMode, 1);
    QCOMPARE(Ui::text(f.w(), "CuteButton3"), QStringLiteral("べんきょう"));
}

// Item index 0 (choice 1) has no problems, and MenuChoice 1 is left stale before show. The mode
// button then shows the noTestText dialog and stays in study mode, even before any choice on this
// screen.
void LessonProtocolTest::anItemWithoutProblemsHasNoTest() {
    TestApp app;
    app.state.MenuChoice = 1; // left by another screen
    auto topic = std::make_unique<ConfigurableTopic>();
    topic->withoutProblems = 1;
    PracticeLesson screen(app.ctx, LessonFlags::steps(), std::move(topic));
    screen.practice().explains = true;
    screen.show();
    // A stale choice of the item without problems: the test is refused too.
    Ui::click(&screen, "CuteButton3");
    QCOMPARE(app.dialogs.infos, QStringList{QStringLiteral("メニューにはテストはないよ！")});
    QCOMPARE(app.state.LessonMode, 1);

    Ui::choose(&screen, "ComboBox1", 0);
    QCOMPARE(Ui::text(&screen, "Label4"), QStringLiteral("せつめい1"));
    QVERIFY(!Ui::enabled(&screen, "CuteButton4"));
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「メニュー」を選んでね！"));
    app.clearCues();
    const QString prompt = Ui::text(&screen, "Label3");
    // A second refusal adds a dialog and runs the reset (Label4 emptied) but keeps the prompt and
    // plays no cue. After choosing item 1, the mode button switches without a third dialog.
    Ui::click(&screen, "CuteButton3");
    QCOMPARE(app.dialogs.infos.size(), 2);
    QCOMPARE(Ui::text(&screen, "Label4"), QString()); // the reset ran
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(Ui::text(&screen, "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(Ui::text(&screen, "Label3"), prompt);
    QVERIFY(app.cueLog().isEmpty());

    // The other item explains and has problems.
    Ui::choose(&screen, "ComboBox1", 1);
    QCOMPARE(Ui::text(&screen, "Label4"), QStringLiteral("せつめい2"));
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「次へ」ボタンで進めてね！"));
    Ui::click(&screen, "CuteButton3");
    QCOMPARE(app.state.LessonMode, 2);
    QCOMPARE(app.dialogs.infos.size(), 2);
}

// The topic supplies the step button's first caption and prompt. With lastKeepsCaption, one press
// shows the answer, disables the step button and enables "次へ" while the caption stays.
void LessonProtocolTest::theTopicCaptionsTheFirstStep() {
    TestApp app;
    auto topic = std::make_unique<ConfigurableTopic>();
    topic->firstCaption = QStringLiteral("答え");
    topic->firstPrompt = QStringLiteral("「答え」ボタンを押してね！");
    topic->lastKeepsCaption = true;
    PracticeLesson screen(app.ctx, LessonFlags::steps(), std::move(topic));
    screen.show();
    Ui::choose(&screen, "ComboBox1", 0);
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "CuteButton5"), QStringLiteral("答え"));
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「答え」ボタンを押してね！"));
    Ui::click(&screen, "CuteButton5");
    QCOMPARE(Ui::text(&screen, "Label4"), QStringLiteral("こたえ"));
    QCOMPARE(Ui::text(&screen, "CuteButton5"), QStringLiteral("答え")); // kept
    QVERIFY(!Ui::enabled(&screen, "CuteButton5"));
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
}

// Flags for a series of worked examples. The layout has no step button, "次へ" is enabled from show
// and stays enabled between examples, and a menu choice resets ProblemCount to 0.
void LessonProtocolTest::examplesOfASeriesInStudyMode() {
    TestApp app;
    LessonFlags flags = LessonFlags::steps();
    flags.studyNext = LessonFlags::StudyNext::Example;
    flags.nextAtShow = LessonFlags::Button::Enabled;
    flags.menuRestartsSeries = true;
    flags.nextWaitsForVerdict = false;
    flags.nextCue = Cue::NewProblem;
    auto topic = std::make_unique<ConfigurableTopic>();
    topic->explains = false;
    PracticeLesson screen(app.ctx, flags, std::move(topic));
    screen.show();
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QVERIFY(!Ui::find(&screen, "CuteButton5")); // no step button
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「メニュー」を選んでね！"));
    Ui::choose(&screen, "ComboBox1", 0);
    Ui::click(&screen, "CuteButton4");
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(app.state.ProblemCount, 2);
    QCOMPARE(Ui::text(&screen, "Label4"), QStringLiteral("もんだい1"));
    QVERIFY(Ui::enabled(&screen, "CuteButton4")); // the next example is one click away
    QVERIFY(!Ui::visible(&screen, "ComboBox5"));  // no wheels in study mode
    Ui::choose(&screen, "ComboBox1", 1);
    QCOMPARE(app.state.ProblemCount, 0); // the series starts again
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));

    // In test mode, "次へ" brings up the wheels and logs the flags' nextCue as 11. Going back to
    // study offers "次へ" again with its prompt.
    Ui::click(&screen, "CuteButton3");
    app.clearCues();
    Ui::click(&screen, "CuteButton4");
    QVERIFY(Ui::visible(&screen, "ComboBox5"));
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QCOMPARE(app.cueLog(), QList<int>{11});
    // Back to study mode: "次へ" offered again.
    Ui::click(&screen, "CuteButton3");
    QVERIFY(Ui::enabled(&screen, "CuteButton4"));
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「次へ」ボタンで進めてね！"));
}

// The problem's own cues (17, 12) replace the usual single cue of "次へ". A second submit item "："
// is added so the separator pick can be made.
void LessonProtocolTest::picksThatDoNotCountAndCuesOfTheirOwn() {
    TestApp app;
    auto topic = std::make_unique<ConfigurableTopic>();
    topic->separatorFirst = true;
    topic->poseCues = {17, 12};
    LessonLayout layout = practiceLayout();
    layout.wheels->submitItems = {QStringLiteral("◆"), QStringLiteral("：")};
    LessonScreen screen(app.ctx, 2, {QStringLiteral("れんしゅう"), QStringLiteral("れんしゅう")},
                        LessonFlags::explain(), layout, std::move(topic));
    screen.show();
    Ui::choose(&screen, "ComboBox1", 0);
    Ui::click(&screen, "CuteButton3");
    app.clearCues();
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(app.cueLog(), (QList<int>{17, 12})); // the problem's own cues
    Ui::choose(&screen, "ComboBox3", 1);
    app.clearCues();
    // The separator leaves StepIndex at 0 and keeps the prompt and the tens wheel's digit. The
    // following "◆" counts the tens digit 1 as the first entry, 10.
    Ui::choose(&screen, "ComboBox5", 1); // "："
    QCOMPARE(app.state.StepIndex, 0);    // not an entry
    QCOMPARE(Ui::text(&screen, "Label5"), QStringLiteral("："));
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("１つ目")); // kept
    QCOMPARE(Ui::text(&screen, "ComboBox3"), QStringLiteral("１"));  // the wheels stay
    QCOMPARE(app.cueLog(), QList<int>{11});
    Ui::choose(&screen, "ComboBox5", 0); // "◆": the first entry
    QCOMPARE(app.state.StepIndex, 1);
    QCOMPARE(app.state.EnteredValue, 10);
}

// Fraction text placed in both numerator and denominator, with the sign that follows. "sign only"
// leaves the fraction empty.
void LessonProtocolTest::rowEndsWhereTheLayoutSays_data() {
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("sign");
    QTest::newRow("narrow") << "7"
                            << "x";
    QTest::newRow("wide") << "12 x 34"
                          << "=";
    QTest::newRow("sign only") << ""
                               << "=";
}

void LessonProtocolTest::rowEndsWhereTheLayoutSays() {
    // A fraction and a sign that lead up to something at a fixed place:
    // however wide they are, the sign ends at the row's right end.
    QFETCH(QString, fraction);
    QFETCH(QString, sign);
    // The test reads labels 8 and 9 as the numerator and denominator and shape 1 as the bar. Label
    // 10 holds the sign.
    const FractionSlot slot{0, 8, 9, 1};
    LessonLayout layout = practiceLayout();
    // Controls start with empty rectangles, so any position checked below comes from the row
    // layout.
    layout.controls.push_back({Control::Label, 8, QRect(0, 0, 0, 0)});
    layout.controls.push_back({Control::Label, 9, QRect(0, 0, 0, 0)});
    layout.controls.push_back({Control::Label, 10, QRect(0, 0, 0, 0)});
    layout.controls.push_back({Control::Shape, 1, QRect(0, 0, 0, 2)});
    // One row holding the fraction then the sign. Its last field, 500, is the right end the sign
    // must reach.
    layout.rows = {{{RowItem::fractionAt(slot), RowItem::sign(10)}, 0, 400, -1, {}, {}, 500}};
    TestApp app;
    LessonScreen screen(app.ctx, 2, {}, LessonFlags::explain(), layout,
                        std::make_unique<PracticeTopic>());
    WorkUpdate u;
    u.fractionTexts(slot, {}, fraction, fraction);
    u.write(10, sign);
    screen.apply(u);
    const QRect signAt = screen.label(10)->geometry();
    // Whatever the text's width, the sign's right edge is 500, the numerator ends where the sign
    // begins, and the bar starts at the numerator's left.
    QCOMPARE(signAt.x() + signAt.width(), 500);
    if (!fraction.isEmpty()) {
        const QRect numAt = screen.label(8)->geometry();
        QCOMPARE(numAt.x() + numAt.width(), signAt.x());
        QCOMPARE(screen.shape(1)->geometry().x(), numAt.x());
    }
}

// Each row lists actions taken before the first press of the hint button. "flag" sets the shared
// ResultsShown directly, without touching the panel.
void LessonProtocolTest::hintPanelFollowsItsButton_data() {
    // What happens before the first press of the hint button; the panel is
    // then hidden whatever the shared flag says, and the press shows it.
    QTest::addColumn<QStringList>("before");
    QTest::newRow("nothing") << QStringList{};
    QTest::newRow("flag left set by another screen") << QStringList{"flag"};
    QTest::newRow("shown, then 次へ") << QStringList{"hint", "next"};
    QTest::newRow("shown, then a menu choice") << QStringList{"hint", "menu"};
    QTest::newRow("shown, then the mode button") << QStringList{"hint", "mode"};
    QTest::newRow("shown, then left and shown again") << QStringList{"hint", "leave"};
}

// The hint button is CuteButton6, captioned "ポイント", and the panel is Memo1 with its own rectangle.
// The panel must start hidden whatever came before, and any sequence that showed it must also
// leave ResultsShown at 0.
void LessonProtocolTest::hintPanelFollowsItsButton() {
    QFETCH(QStringList, before);
    TestApp app;
    LessonLayout layout = practiceLayout();
    layout.hint = HintPanel{6, QStringLiteral("ポイント"), QRect(700, 100, 170, 40),
                            QStringLiteral("【ひみつ】"), QRect(250, 128, 400, 200)};
    LessonScreen screen(app.ctx, 2, {QStringLiteral("れんしゅう"), QStringLiteral("れんしゅう")},
                        LessonFlags::steps(), layout, std::make_unique<PracticeTopic>());
    screen.show();
    Ui::choose(&screen, "ComboBox1", 0);
    for (const QString& step : before) {
        if (step == "flag")
            app.state.ResultsShown = 1;
        else if (step == "hint")
            Ui::click(&screen, "CuteButton6");
        else if (step == "next")
            Ui::click(&screen, "CuteButton4");
        else if (step == "menu")
            Ui::choose(&screen, "ComboBox1", 1);
        else if (step == "mode")
            Ui::click(&screen, "CuteButton3");
        else if (step == "leave") {
            Ui::click(&screen, "CuteButton2");
            screen.show();
        }
    }
    QVERIFY(!Ui::visible(&screen, "Memo1"));
    if (before.size() > 1)
        QCOMPARE(app.state.ResultsShown, 0); // hidden with the panel
    const QString moved = QStringLiteral("Memo1");
    // Moving Memo1 away first proves that the press places the panel back at the layout's
    // rectangle rather than leaving it where it was.
    Ui::find(&screen, moved)->move(250, 400);
    app.clearCues();
    // The first press shows the panel, sets ResultsShown to 1 and logs cue 15. The second hides
    // it, clears the flag, restores the menu prompt and logs 11.
    Ui::click(&screen, "CuteButton6");
    QVERIFY(Ui::visible(&screen, "Memo1"));
    QCOMPARE(Ui::find(&screen, moved)->pos(), QPoint(250, 128));
    QCOMPARE(Ui::text(&screen, "Memo1"), QStringLiteral("【ひみつ】"));
    QCOMPARE(app.state.ResultsShown, 1);
    QCOMPARE(Ui::text(&screen, "Label3"),
             QStringLiteral("もう一度「ポイント」ボタンを おせば 消えるよ！"));
    QCOMPARE(app.cueLog(), QList<int>{15});
    Ui::click(&screen, "CuteButton6");
    QVERIFY(!Ui::visible(&screen, "Memo1"));
    QCOMPARE(app.state.ResultsShown, 0);
    QCOMPARE(Ui::text(&screen, "Label3"), QStringLiteral("「メニュー」を選んでね！"));
    QCOMPARE(app.cueLog(), (QList<int>{15, 11}));
}

// QTEST_MAIN builds a full application object, which these tests need because they show and click
// widgets.
QTEST_MAIN(LessonProtocolTest)
#include "test_lesson_protocol.moc"
