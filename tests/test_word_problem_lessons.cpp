// The averages screen (TForm8) and the speed screen (TForm9): their topic
// without widgets, and both screens played through their controls — menu,
// explanation, mode, "次へ", the tenths wheels, "◆" judged and judged again,
// answer line, prompts and cues, and choices left over from other screens.
#include "core/PracticeState.h"
#include "lessons/Unit8.h"
#include "lessons/Unit9.h"
#include "lessons/WordProblemLesson.h"
#include "problems/Averages.h"
#include "problems/Speed.h"
#include "test_lesson_play.h"

#include <QTest>
#include <memory>

using Ints = QList<int>;

namespace {

// The prompt expected in Label3 whenever nothing is posed.
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");

// Form 8 builds the averages screen, and any other value builds the speed screen. The caller owns
// the result.
std::unique_ptr<LessonScreen> open(int form, TestApp& app) {
    if (form == 8)
        return std::make_unique<TForm8>(app.ctx, titlesOf(8));
    return std::make_unique<TForm9>(app.ctx, titlesOf(9));
}

// The answer prompt that each form shows once a problem is posed.
QString answerPrompt(int form) {
    return form == 8 ? AverageText::answerPrompt() : SpeedText::answerPrompt();
}

// Turns the wheels 百, 十, 一 and the tenths to `digits`; −1 leaves a wheel alone.
int turn(QWidget* screen, const Ints& digits) {
    // ComboBox6, 5, 4 and 3 hold the hundreds, tens, ones and tenths in that order. For example,
    // {-1, 0, 4, 0} turns three wheels for 4.0, which the screen reads as 40 in tenths.
    const int wheels[] = {6, 5, 4, 3};
    // The count returned lets the callers expect one cue 17 per turned wheel.
    int turned = 0;
    for (int i = 0; i < 4; ++i)
        if (digits[i] >= 0) {
            Ui::choose(screen, QStringLiteral("ComboBox%1").arg(wheels[i]), digits[i]);
            ++turned;
        }
    return turned;
}

// The four digit wheels from hundreds down, then ComboBox2, the "◆" control.
const QStringList WheelsAndSubmit{"ComboBox6", "ComboBox5", "ComboBox4", "ComboBox3", "ComboBox2"};

} // namespace

class WordProblemLessonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topicPosesAndJudges_data();
    void topicPosesAndJudges();
    void playTheAveragesScreen_data();
    void playTheAveragesScreen();
    void playTheSpeedScreen_data();
    void playTheSpeedScreen();
    void submitAgainJudgesTheWheelsAsTheyStand();
    void menuAndModeAroundAProblem();
    void leftOverChoices_data();
    void leftOverChoices();

private:
    // These are shared by the averages and speed tests: playData declares the columns and
    // play(form) runs one row.
    void playData();
    void play(int form);
};

// Values are in tenths throughout: correctValue 40 means 4. An empty cue list means the pose adds
// none beyond the screen's own cue for "次へ".
void WordProblemLessonsTest::topicPosesAndJudges_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<Ints>("script");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<Ints>("cues");     // empty: the screen's own cue of "次へ"
    QTest::addColumn<Ints>("operands"); // Whole1, Den1, Num1
    QTest::addColumn<int>("correctValue");
    QTest::addColumn<QString>("answerLine");
    // The pose itself logs 17 then 12, and the answer 4 is kept as 40.
    QTest::newRow("average, announced twice")
        << 8 << 1 << Ints{2, 0, 1, 3, 0, 4} << "次の平均を求める。\n\n3 個、5 個、2 個、6 個"
        << Ints{17, 12} << Ints{0, 0, 0} << 40 << "　答え： 4 個";
    // 400 people per square kilometre is 4000 in tenths. The operands are filled with 400 and
    // 18000.
    QTest::newRow("density")
        << 8 << 2 << Ints{3, 15, 10}
        << "面積が 45 k㎡で 18000 人の町の\n人口密度（１k㎡あたりの人口）を求める。" << Ints{}
        << Ints{400, 18000, 0} << 4000 << "　答え： 400 人";
    QTest::newRow("car") << 9 << 1 << Ints{0, 10, 0} << "3 時間に 180 ㎞ を走る車の時速を求める。"
                         << Ints{17, 12} << Ints{60, 3, 180} << 600 << "　答え： 60 ㎞";
    // 10.8 km is stored as 108.
    QTest::newRow("bicycle, 10.8 km")
        << 9 << 2 << Ints{5, 5, 4} << "分速 75 m の自転車が 2.4 時間で進む道のり（㎞）\nを求める。"
        << Ints{} << Ints{75, 24, 0} << 108 << "　答え： 10.8 ㎞";
}

void WordProblemLessonsTest::topicPosesAndJudges() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(Ints, script);
    QFETCH(QString, statement);
    QFETCH(Ints, cues);
    QFETCH(Ints, operands);
    QFETCH(int, correctValue);
    QFETCH(QString, answerLine);
    std::unique_ptr<LessonTopic> topic;
    // The topic is built with no widgets from its subject, so posing and judging are tested alone.
    if (form == 8)
        topic = std::make_unique<WordProblemTopic<AverageProblem>>(AverageSubject());
    else
        topic = std::make_unique<WordProblemTopic<SpeedProblem>>(SpeedSubject());

    // Nothing to judge before a problem, nor for a choice of another screen.
    QCOMPARE(topic->enter(Pick{}).kind, EntryOutcome::Kind::Ignore);
    ScriptedRandom random;
    // Choice 3 on averages and 4 on speed fall outside the topic's items, so nothing is posed.
    QVERIFY(!topic->pose({form == 8 ? 3 : 4, false, 1}, random));

    random.script.assign(script.begin(), script.end());
    const std::optional<PoseOutcome> posed = topic->pose({choice, false, 1}, random);
    QVERIFY(posed);
    // The pose must consume every scripted draw, no more and no fewer.
    QVERIFY(random.script.empty());
    QCOMPARE(*posed->work.textOf(4), statement);
    QCOMPARE(*posed->work.textOf(5), QString()); // the answer line waits for the verdict
    QCOMPARE(posed->prompt, answerPrompt(form));
    QCOMPARE(posed->cues, cues);
    QCOMPARE(posed->wheelForm, 1);
    const MixedAnswer& o = posed->operands[0];
    QCOMPARE((Ints{o.whole, o.den, o.num}), operands);
    QCOMPARE(posed->correctValue, correctValue);

    // Each "◆" judges; none counts as an entry, and the answer line follows.
    for (const int entered : {correctValue, correctValue + 1, correctValue}) {
        Pick pick;
        pick.value = entered;
        const EntryOutcome outcome = topic->enter(pick);
        QCOMPARE(outcome.kind, EntryOutcome::Kind::Judge);
        QCOMPARE(outcome.right, entered == correctValue);
        QVERIFY(!outcome.counts);
        QVERIFY(outcome.prompt.isEmpty());
        QCOMPARE(*topic->correctAnswer().textOf(5), answerLine);
    }
    // After clear the topic has no problem again, and entries are ignored as at the start.
    topic->clear();
    QCOMPARE(topic->enter(Pick{}).kind, EntryOutcome::Kind::Ignore);
}

void WordProblemLessonsTest::playData() {
    QTest::addColumn<int>("item");    // menu item
    QTest::addColumn<Ints>("script"); // raw draws of the problem
    QTest::addColumn<QString>("statement");
    QTest::addColumn<Ints>("digits"); // 百, 十, 一, tenths; −1 untouched
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("answerLine");
}

// Rows for the averages screen. `entered` is the wheels' value in tenths.
void WordProblemLessonsTest::playTheAveragesScreen_data() {
    playData();
    const QString pieces = QStringLiteral("次の平均を求める。\n\n3 個、5 個、2 個、6 個");
    QTest::newRow("average 4 pieces")
        << 0 << Ints{2, 0, 1, 3, 0, 4} << pieces << Ints{-1, 0, 4, 0} << 40 << "○"
        << "　答え： 4 個";
    // {-1, -1, 0, 4} sets only the ones and tenths, giving 0.4, which is 4 in tenths, so ×.
    QTest::newRow("4 pieces entered as 0.4")
        << 0 << Ints{2, 0, 1, 3, 0, 4} << pieces << Ints{-1, -1, 0, 4} << 4 << "×"
        << "　答え： 4 個";
    // {-1, 0, 2, 5} gives 2.5, which is 25.
    QTest::newRow("2.5 cm") << 0 << Ints{6, 0, 10, 20, 15, 15}
                            << "次の平均を求める。\n\n2 ㎝、3 ㎝、2.5 ㎝、2.5 ㎝"
                            << Ints{-1, 0, 2, 5} << 25 << "○"
                            << "　答え： 2.5 ㎝";
    const QString density =
        QStringLiteral("面積が 45 k㎡で 18000 人の町の\n人口密度（１k㎡あたりの人口）を求める。");
    // Four on the hundreds wheel gives 400.0, which is 4000.
    QTest::newRow("density on four wheels")
        << 1 << Ints{3, 15, 10} << density << Ints{4, 0, 0, 0} << 4000 << "○"
        << "　答え： 400 人";
    // Without the hundreds wheel the same digits give 40.0, which is 400, so ×.
    QTest::newRow("density without hundreds")
        << 1 << Ints{3, 15, 10} << density << Ints{-1, 4, 0, 0} << 400 << "×"
        << "　答え： 400 人";
    // {-1, 1, 3, 9} gives 13.9, which is 139.
    QTest::newRow("fuel 13.9 km") << 1 << Ints{6, 1, 1, 0, 59}
                                  << "30 リットルのガソリンで 417 ㎞ 走る車の、\n"
                                     "ガソリン 1 リットルあたりに走る道のりを求める。"
                                  << Ints{-1, 1, 3, 9} << 139 << "○"
                                  << "　答え： 13.9 ㎞";
}

void WordProblemLessonsTest::playTheAveragesScreen() {
    play(8);
}

void WordProblemLessonsTest::playTheSpeedScreen_data() {
    playData();
    const QString bicycle =
        QStringLiteral("分速 75 m の自転車が 2.4 時間で進む道のり（㎞）\nを求める。");
    // Digits {0, 6, 0, 0} give 60.0, which is 600.
    QTest::newRow("car 60 km/h") << 0 << Ints{0, 10, 0}
                                 << "3 時間に 180 ㎞ を走る車の時速を求める。" << Ints{0, 6, 0, 0}
                                 << 600 << "○"
                                 << "　答え： 60 ㎞";
    // Digits {1, 0, 8, 0} give 108.0, which is 1080 and ten times too large, so ×.
    QTest::newRow("10.8 km entered as 108")
        << 1 << Ints{5, 5, 4} << bicycle << Ints{1, 0, 8, 0} << 1080 << "×"
        << "　答え： 10.8 ㎞";
    QTest::newRow("10.8 km") << 1 << Ints{5, 5, 4} << bicycle << Ints{0, 1, 0, 8} << 108 << "○"
                             << "　答え： 10.8 ㎞";
    // The tenths wheel is left untouched and counts as 0, so 712.0 is 7120.
    QTest::newRow("train 712 km") << 1 << Ints{4, 19, 5}
                                  << "時速 89 ㎞ の電車が 8 時間で進む道のり（㎞）\nを求める。"
                                  << Ints{7, 1, 2, -1} << 7120 << "○"
                                  << "　答え： 712 ㎞";
    // Ten minutes is 100 in tenths.
    QTest::newRow("0.7 km in 10 minutes")
        << 2 << Ints{0, 0, 0} << "分速 70 m の自転車が 0.7 ㎞ を進むのにかかる時間(分）\nを求める。"
        << Ints{-1, 1, 0, -1} << 100 << "○"
        << "　答え： 10 分";
    QTest::newRow("bird 5 minutes")
        << 2 << Ints{5, 0, 0} << "秒速 70 m の鳥が 21 ㎞ を飛ぶのにかかる時間（分）\nを求める。"
        << Ints{-1, -1, 5, 0} << 50 << "○"
        << "　答え： 5 分";
}

void WordProblemLessonsTest::playTheSpeedScreen() {
    play(9);
}

void WordProblemLessonsTest::play(int form) {
    QFETCH(int, item);
    QFETCH(Ints, script);
    QFETCH(QString, statement);
    QFETCH(Ints, digits);
    QFETCH(int, entered);
    QFETCH(QString, verdict);
    QFETCH(QString, answerLine);

    TestApp app;
    std::unique_ptr<LessonScreen> screen = open(form, app);
    QWidget* w = screen.get();
    screen->show();
    // Label1 carries the unit title shared by both screens, and Label2 carries each screen's own
    // title.
    QCOMPARE(Ui::text(w, "Label1"), QStringLiteral("平均と速さ"));
    QCOMPARE(Ui::text(w, "Label2"),
             form == 8 ? QStringLiteral("平均と単位量") : QStringLiteral("速さ、道のり、時間"));
    QCOMPARE(Ui::text(w, "ComboBox1"),
             form == 8 ? QStringLiteral("          メニュー") : QStringLiteral("     メニュー"));
    // Before any menu choice, "次へ" and "◆" are hidden, and opening logs a single cue 12.
    QVERIFY(!Ui::visible(w, "CuteButton4") && !Ui::visible(w, "ComboBox2"));
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);
    QCOMPARE(app.cueLog(), Ints{12});

    // The menu shows the explanation and leaves the prompt as it was.
    Ui::choose(w, "ComboBox1", item);
    const QString explanation =
        form == 8 ? AverageText::explanation(item + 1) : SpeedText::explanation(item + 1);
    QCOMPARE(Ui::text(w, "Label4"), explanation);
    QVERIFY(!Ui::visible(w, "CuteButton4"));
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);

    // Test mode clears the explanation and offers "次へ".
    Ui::click(w, "CuteButton3");
    QCOMPARE(Ui::text(w, "CuteButton3"), QStringLiteral("テスト"));
    QCOMPARE(Ui::text(w, "Label4"), QString());
    QCOMPARE(Ui::text(w, "Label3"), QStringLiteral("「次へ」ボタンで進めてね！"));

    // The draws are loaded just before "次へ", so that click poses exactly this problem.
    app.random.script.assign(script.begin(), script.end());
    app.clearCues();
    Ui::click(w, "CuteButton4");
    QCOMPARE(Ui::text(w, "Label4"), statement);
    QVERIFY(Ui::visible(w, "Label5"));
    QCOMPARE(Ui::text(w, "Label5"), QString());
    QCOMPARE(Ui::text(w, "Label3"), answerPrompt(form));
    // The tenths wheel also shows "一", and "◆" shows no placeholder before any entry.
    const QStringList placeholders{"百", "十", "一", "一", ""};
    for (int i = 0; i < WheelsAndSubmit.size(); ++i) {
        QVERIFY(Ui::visible(w, WheelsAndSubmit[i]));
        QCOMPARE(Ui::text(w, WheelsAndSubmit[i]), placeholders[i]);
    }
    QCOMPARE(Ui::text(w, "Label7"), QStringLiteral("小\n数\n点"));
    // The first menu item logs 17 before 12 when posing, and the other items log only 12.
    Ints cues = item == 0 ? Ints{17, 12} : Ints{12};
    QCOMPARE(app.cueLog(), cues);

    for (int turned = turn(w, digits); turned > 0; --turned)
        cues << 17;
    LessonPlay::submit(w, 2);
    // ○ logs 14 and × logs 13, after the 17s of the wheel turns.
    cues << (verdict == QStringLiteral("○") ? 14 : 13);
    // EnteredValue holds the wheels in tenths, whether the verdict is right or wrong.
    QCOMPARE(app.state.EnteredValue, entered);
    QCOMPARE(Ui::text(w, "Label6"), verdict);
    QCOMPARE(Ui::text(w, "Label5"), answerLine);
    QCOMPARE(app.cueLog(), cues);
    // The verdict leaves the prompt, "次へ" and the wheels as they were.
    QCOMPARE(Ui::text(w, "Label3"), answerPrompt(form));
    QVERIFY(Ui::visible(w, "CuteButton4") && Ui::enabled(w, "CuteButton4"));
    QVERIFY(Ui::visible(w, "ComboBox6"));
    // These screens pose and judge in one stage, so StepIndex stays 0.
    QCOMPARE(app.state.StepIndex, 0);
}

void WordProblemLessonsTest::submitAgainJudgesTheWheelsAsTheyStand() {
    TestApp app;
    TForm9 screen(app.ctx, titlesOf(9));
    screen.show();
    Ui::choose(&screen, "ComboBox1", 1);
    Ui::click(&screen, "CuteButton3");
    app.random.push({5, 5, 4}); // 10.8 km
    Ui::click(&screen, "CuteButton4");
    // This sets 10.8, and then the ones wheel changes it to 11.8, which is 118 and wrong.
    turn(&screen, {-1, 1, 0, 8});
    Ui::choose(&screen, "ComboBox4", 1); // 11.8
    LessonPlay::submit(&screen, 2);
    QCOMPARE(Ui::text(&screen, "Label6"), QStringLiteral("×"));
    QCOMPARE(Ui::text(&screen, "ComboBox2"), QStringLiteral("◆")); // not cleared

    // Mended, then "◆" again: ○; once more with nothing changed: ○ again.
    Ui::choose(&screen, "ComboBox4", 0);
    app.clearCues();
    LessonPlay::submit(&screen, 2);
    QCOMPARE(Ui::text(&screen, "Label6"), QStringLiteral("○"));
    QCOMPARE(app.state.EnteredValue, 108);
    LessonPlay::submit(&screen, 2);
    QCOMPARE(app.cueLog(), (Ints{14, 14}));
    // Spoilt again: ×, and the answer line stays.
    Ui::choose(&screen, "ComboBox3", 9);
    LessonPlay::submit(&screen, 2);
    QCOMPARE(Ui::text(&screen, "Label6"), QStringLiteral("×"));
    QCOMPARE(app.state.EnteredValue, 109);
    QCOMPARE(Ui::text(&screen, "Label5"), QStringLiteral("　答え： 10.8 ㎞"));
    QCOMPARE(app.state.StepIndex, 0);
}

void WordProblemLessonsTest::menuAndModeAroundAProblem() {
    TestApp app;
    TForm8 screen(app.ctx, titlesOf(8));
    screen.show();
    Ui::choose(&screen, "ComboBox1", 1);
    Ui::click(&screen, "CuteButton3");
    Ui::click(&screen, "CuteButton4");
    QVERIFY(Ui::visible(&screen, "ComboBox2"));

    // A menu choice in test mode: study mode, the explanation, no wheels, "次へ" hidden,
    // and the prompt of the problem left standing.
    Ui::choose(&screen, "ComboBox1", 0);
    QCOMPARE(Ui::text(&screen, "CuteButton3"), QStringLiteral("べんきょう"));
    QCOMPARE(app.state.LessonMode, 1);
    QCOMPARE(LessonPlay::firstLine(&screen, "Label4"),
             QStringLiteral("いくつかの量の平均を求めるには、量の合計を"));
    for (const QString& name : WheelsAndSubmit)
        QVERIFY(!Ui::visible(&screen, name));
    QCOMPARE(Ui::text(&screen, "Label7"), QString());
    QVERIFY(!Ui::visible(&screen, "CuteButton4"));
    // The prompt of the abandoned problem is expected to stay.
    QCOMPARE(Ui::text(&screen, "Label3"), AverageText::answerPrompt());

    // Test mode and back: the explanation does not come back.
    Ui::click(&screen, "CuteButton3");
    // This poses a new problem, so the switch back to study mode below starts from a posed test
    // problem.
    Ui::click(&screen, "CuteButton4");
    app.clearCues();
    Ui::click(&screen, "CuteButton3");
    // Leaving test mode clears the statement and the verdict, and brings no explanation back.
    QCOMPARE(Ui::text(&screen, "Label4"), QString());
    QCOMPARE(Ui::text(&screen, "Label6"), QString());
    QVERIFY(!Ui::visible(&screen, "CuteButton4") && !Ui::visible(&screen, "ComboBox2"));
    QCOMPARE(Ui::text(&screen, "Label3"), ChooseMenu);
    QCOMPARE(app.cueLog(), Ints{12});
}

// Averages owns choices 1 and 2 and speed owns 1 to 3. Any other left-over choice, 0 included,
// poses nothing.
void WordProblemLessonsTest::leftOverChoices_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice"); // MenuChoice left by another screen
    QTest::newRow("averages, no choice yet") << 8 << 0;
    QTest::newRow("averages, 3") << 8 << 3;
    QTest::newRow("averages, 5") << 8 << 5;
    QTest::newRow("averages, 2 poses per unit") << 8 << 2;
    QTest::newRow("speed, no choice yet") << 9 << 0;
    QTest::newRow("speed, 4") << 9 << 4;
    QTest::newRow("speed, 3 poses a time") << 9 << 3;
}

void WordProblemLessonsTest::leftOverChoices() {
    QFETCH(int, form);
    QFETCH(int, choice);
    TestApp app;
    app.state.MenuChoice = choice;
    app.state.CorrectValue = 1234; // another screen's answer
    std::unique_ptr<LessonScreen> screen = open(form, app);
    QWidget* w = screen.get();
    screen->show();
    // Test mode and then "次へ" log one cue 12 whether or not a problem is posed.
    Ui::click(w, "CuteButton3");
    app.clearCues();
    Ui::click(w, "CuteButton4");
    QCOMPARE(app.cueLog(), Ints{12});
    const bool ours = choice >= 1 && choice <= (form == 8 ? 2 : 3);
    if (ours) {
        // One of this screen's items still poses its problem.
        QVERIFY(!Ui::text(w, "Label4").isEmpty());
        QVERIFY(Ui::visible(w, "ComboBox2"));
        QCOMPARE(Ui::text(w, "Label3"), answerPrompt(form));
        QVERIFY(app.state.CorrectValue != 1234);
        return;
    }
    // Anything else poses nothing: no wheels, no "◆", nothing to read or judge.
    for (const QString& name : WheelsAndSubmit)
        QVERIFY(!Ui::visible(w, name));
    QCOMPARE(Ui::text(w, "Label4"), QString());
    QCOMPARE(Ui::text(w, "Label5"), QString());
    QCOMPARE(Ui::text(w, "Label7"), QString());
    QCOMPARE(Ui::text(w, "Label3"), ChooseMenu);
    // The left-over choice is not reset, and the random source is never reseeded when nothing is
    // posed.
    QCOMPARE(app.state.MenuChoice, choice);
    QCOMPARE(app.random.reseeds, 0);
}

QTEST_MAIN(WordProblemLessonsTest)
#include "test_word_problem_lessons.moc"
