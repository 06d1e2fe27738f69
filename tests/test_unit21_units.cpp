// The units screen: its topic without widgets (a forced conversion posed,
// its cue, the mirrored quantities, nothing for another screen's choice),
// and the screen played by control name: the protocol's states, the nine
// wheels read as tenths with the decimal mark, documented conversions judged
// and judged again.
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "lessons/Unit21.h"
#include "lessons/UnitConversions.h"
#include "test_lesson_script.h"

#include <QLabel>

using Numbers = QList<int>;

namespace {

// Label3 prompts compared verbatim; Answer here is worded differently from the solids screens'
// prompt.
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
const QString Answer = QStringLiteral("答えを選び、◆をクリックしてね！");
// The wheels left to right: eight whole places, then tenths.
const Numbers Wheels{11, 10, 9, 8, 7, 6, 5, 4, 3};

// Each draw is queued as its own one-value entry, in the order given.
void force(ScriptedRandom& random, const Numbers& draws) {
    for (int d : draws)
        random.push({d});
}

// Turns the wheels to `digits`, left to right (−1: left untouched).
void turn(QWidget* screen, const Numbers& digits) {
    // Digits pair with Wheels by position, leftmost first; a shorter list leaves the remaining
    // wheels untouched. {u, u, u, u, u, u, u, 2, 5} sets the ones wheel ComboBox4 to 2 and the
    // tenths wheel ComboBox3 to 5.
    for (int i = 0; i < Wheels.size(); ++i)
        if (digits.value(i, -1) >= 0)
            Ui::choose(screen, QStringLiteral("ComboBox%1").arg(Wheels[i]), digits[i]);
}

// Whether Label`n` shows its whole text, unclipped.
bool textFits(LessonScreen* screen, int n) {
    // Both width and height must reach the size hint; falling short in either counts as clipped.
    const QLabel* label = screen->label(n);
    const QSize needed = label->sizeHint();
    return label->width() >= needed.width() && label->height() >= needed.height();
}

} // namespace

// Qt Test runs each private slot as a test; a _data slot feeds rows to the slot named without the
// suffix.
class UnitsScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topicPose_data();
    void topicPose();
    void protocol_data();
    void protocol();
    void nextPosesAConversion();
    void entries_data();
    void entries();
};

// Rows for the topic alone. correct is in tenths of the answer's unit: 25000 c㎡ is 2.5 ㎡, so 25;
// 2000 kg of water is 2 kl, so 20; 4 kg is 4000 g, so 40000. cue is the single cue expected with
// the pose. Choices 0 and 5 pose nothing.
void UnitsScreenTest::topicPose_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<Numbers>("draws"); // form R(n), group R(7), size
    QTest::addColumn<QString>("question");
    QTest::addColumn<int>("whole1");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("cue");
    QTest::newRow("M 25, 面積 form 1")
        << 1 << Numbers{0, 4, 15} << "次の量を ㎡ の単位で表しなさい。\n\n　　25000 c㎡" << 25000
        << 25 << 17;
    QTest::newRow("水 form 7") << 4 << Numbers{6, 0, 1} << "水 2000 kg の体積は何kl ですか？"
                               << 2000 << 20 << 11;
    QTest::newRow("重さ form 4, the answer in the smaller unit")
        << 3 << Numbers{3, 0, 3} << "次の量を g の単位で表しなさい。\n\n　　4 kg" << 4000 << 40000
        << 11;
    QTest::newRow("no choice yet") << 0 << Numbers{} << "" << 0 << 0 << 0;
    QTest::newRow("another screen's item 5") << 5 << Numbers{} << "" << 0 << 0 << 0;
}

// The draws are queued before the pose and must all be used by it. When nothing is posed, an entry
// is ignored; otherwise the exact correct value is judged right and one tenth more is judged
// wrong.
void UnitsScreenTest::topicPose() {
    QFETCH(int, choice);
    QFETCH(Numbers, draws);
    QFETCH(QString, question);
    QFETCH(int, whole1);
    QFETCH(int, correct);
    QFETCH(int, cue);
    UnitsTopic topic;
    ScriptedRandom random;
    force(random, draws);
    // Study off and count 1: a test-mode pose, the first of its series.
    const std::optional<PoseOutcome> posed = topic.pose({choice, false, 1}, random);
    QVERIFY(random.script.empty());
    QCOMPARE(posed.has_value(), !question.isEmpty());
    if (!posed) {
        QCOMPARE(topic.enter({}).kind, EntryOutcome::Kind::Ignore);
        return;
    }
    QCOMPARE(*posed->work.textOf(4), question);
    QCOMPARE(posed->prompt, Answer);
    QCOMPARE(posed->cues, QList<int>{cue});
    QCOMPARE(posed->operands[0].whole, whole1);
    QCOMPARE(posed->correctValue, correct);
    Pick pick;
    pick.value = correct;
    QVERIFY(topic.enter(pick).right);
    pick.value = correct + 1;
    QVERIFY(!topic.enter(pick).right);
}

// Rows for the screen's states. caption is CuteButton3's text, べんきょう in study and テスト in test
// mode. A menu choice in test mode returns to study and shows the item's explanation but keeps the
// prompt already shown. With no item or another screen's item, "次へ" in test mode poses nothing and
// asks for a menu choice.
void UnitsScreenTest::protocol_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("firstLine"); // of Label4
    QTest::addColumn<QString>("caption");   // of the mode button
    QTest::addColumn<bool>("next");         // "次へ" shown
    QTest::addColumn<bool>("wheels");       // the wheels and "◆" shown
    QTest::addColumn<QString>("prompt");
    QTest::newRow("shown") << QStringList{} << ""
                           << "べんきょう" << false << false << ChooseMenu;
    QTest::newRow("面積 explained") << QStringList{"menu 1"} << "面積の単位の関係は次の通りだよ。"
                                    << "べんきょう" << false << false << ChooseMenu;
    QTest::newRow("体積 explained") << QStringList{"menu 2"} << "体積の単位の関係は次の通りだよ。"
                                    << "べんきょう" << false << false << ChooseMenu;
    QTest::newRow("水 explained, the prompt kept")
        << QStringList{"mode", "menu 4"} << "水の重さと体積の関係は次の通りだよ。"
        << "べんきょう" << false << false << PressNext;
    QTest::newRow("test mode") << QStringList{"menu 2", "mode"} << ""
                               << "テスト" << true << false << PressNext;
    QTest::newRow("a conversion") << QStringList{"menu 3", "mode", "next"}
                                  << "次の量を g の単位で表しなさい。"
                                  << "テスト" << true << true << Answer;
    QTest::newRow("judged: the prompt stays")
        << QStringList{"menu 3", "mode", "next", "judge"} << "次の量を g の単位で表しなさい。"
        << "テスト" << true << true << Answer;
    QTest::newRow("back to study") << QStringList{"menu 1", "mode", "next", "mode"} << ""
                                   << "べんきょう" << false << false << ChooseMenu;
    QTest::newRow("a menu choice in test mode")
        << QStringList{"menu 1", "mode", "next", "menu 3"} << "重さの単位の関係は次の通りだよ。"
        << "べんきょう" << false << false << Answer;
    QTest::newRow("重さ left by another screen")
        << QStringList{"choice 3", "mode", "next"} << "次の量を g の単位で表しなさい。"
        << "テスト" << true << true << Answer;
    QTest::newRow("no choice yet: nothing posed") << QStringList{"choice 0", "mode", "next"} << ""
                                                  << "テスト" << true << false << ChooseMenu;
    QTest::newRow("another screen's item 5: nothing posed")
        << QStringList{"choice 5", "mode", "next"} << ""
        << "テスト" << true << false << ChooseMenu;
    QTest::newRow("shown again") << QStringList{"menu 1", "mode", "next", "leave"} << ""
                                 << "べんきょう" << false << false << ChooseMenu;
}

void UnitsScreenTest::protocol() {
    QFETCH(QStringList, script);
    QFETCH(QString, firstLine);
    QFETCH(QString, caption);
    QFETCH(bool, next);
    QFETCH(bool, wheels);
    QFETCH(QString, prompt);
    TestApp app;
    // Queued before the screen opens so that any "next" in a script poses 4 kg in g; rows that
    // never pose leave the draws unused.
    force(app.random, {3, 0, 3}); // 重さ form 4: 4 kg in g
    TForm21 screen(app.ctx, titlesOf(21));
    screen.show();
    QCOMPARE(Ui::text(&screen, "Label1"), QStringLiteral("単位"));
    QCOMPARE(Ui::text(&screen, "Label2"), QStringLiteral("面積、体積、重さ"));
    QCOMPARE(Ui::text(&screen, "ComboBox1"), QStringLiteral("     メニュー"));
    LessonPlay::play(&screen, app.state, script);
    QCOMPARE(LessonPlay::firstLine(&screen, "Label4"), firstLine);
    QCOMPARE(Ui::text(&screen, "CuteButton3"), caption);
    QCOMPARE(Ui::visible(&screen, "CuteButton4"), next);
    // ComboBox2 and the nine digit wheels share visibility, and so do the decimal mark Label7 and
    // Label5.
    for (int combo = 2; combo <= 11; ++combo)
        QCOMPARE(Ui::visible(&screen, QStringLiteral("ComboBox%1").arg(combo)), wheels);
    QCOMPARE(Ui::visible(&screen, "Label7"), wheels);
    QCOMPARE(Ui::visible(&screen, "Label5"), wheels);
    QCOMPARE(Ui::text(&screen, "Label3"), prompt);
    QVERIFY(textFits(&screen, 4));
}

// Draws queued after entering test mode are used by the "次へ" click: 19.8 k㎡ in ㎡, announced with
// cue 17. CorrectValue 198000000 is 19800000 ㎡ in tenths.
void UnitsScreenTest::nextPosesAConversion() {
    TestApp app;
    TForm21 screen(app.ctx, titlesOf(21));
    screen.show();
    LessonPlay::play(&screen, app.state, {"menu 1", "mode"});
    app.clearCues();
    force(app.random, {3, 6, 98}); // 面積 form 4, M 198
    Ui::click(&screen, "CuteButton4");
    QCOMPARE(Ui::text(&screen, "Label4"),
             QStringLiteral("次の量を ㎡ の単位で表しなさい。\n\n　　19.8 k㎡"));
    QCOMPARE(app.cueLog(), QList<int>{17});
    QCOMPARE(app.state.Whole1, 19800000);
    QCOMPARE(app.state.CorrectValue, 198000000);
    // Captions left to right; both the ones wheel and the tenths wheel read 一.
    const QStringList captions{"千", "百", "十", "万", "千", "百", "十", "一", "一"};
    for (int i = 0; i < Wheels.size(); ++i)
        QCOMPARE(Ui::text(&screen, QStringLiteral("ComboBox%1").arg(Wheels[i])), captions[i]);
    // ComboBox2 shows nothing until "◆" is chosen.
    QCOMPARE(Ui::text(&screen, "ComboBox2"), QString());
    QCOMPARE(Ui::text(&screen, "Label7"), QStringLiteral("・\n小\n数\n点"));
    // The decimal point stands between the ones wheel and the tenths wheel.
    QLabel* mark = screen.label(7);
    QVERIFY(mark->geometry().left() >= screen.comboBox(4)->geometry().right());
    QVERIFY(mark->geometry().right() <= screen.comboBox(3)->geometry().left());
    QCOMPARE(Ui::text(&screen, "Label5"), QString());

    // 体積 and the other items announce a problem with cue 11.
    LessonPlay::play(&screen, app.state, {"menu 2", "mode"});
    app.clearCues();
    Ui::click(&screen, "CuteButton4");
    // The second pose is made with no draws queued, after the first click used all three.
    QCOMPARE(app.cueLog(), QList<int>{11});
    QVERIFY(app.random.outOfRange.isEmpty());
}

// Rows judged twice. entered is the nine wheels read as one number of tenths, untouched wheels
// counting as 0: 8 on the ones wheel gives 80, that is 8 ㎡; 3, 7, 0 over tens, ones and tenths
// gives 370, 37 cm3, while 3, 7 on ones and tenths gives 37, 3.7. Wheels keep their places between
// verdicts, so again {u ×8, 0} turns 2.5 into 2.0, judged ×.
void UnitsScreenTest::entries_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<Numbers>("draws");
    QTest::addColumn<Numbers>("digits"); // nine wheels, left to right; −1 untouched
    QTest::addColumn<int>("entered");    // in tenths
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Numbers>("again"); // turned before "◆" is chosen again
    QTest::addColumn<QString>("againVerdict");
    const int u = -1;
    QTest::newRow("M 25: 2.5 ㎡") << 1 << Numbers{0, 4, 15} << Numbers{u, u, u, u, u, u, u, 2, 5}
                                  << 25 << "○"
                                  << "　答え： 2.5 ㎡" << Numbers{u, u, u, u, u, u, u, u, 0} << "×";
    QTest::newRow("M 80: 8 ㎡, no point")
        << 1 << Numbers{0, 1, 7} << Numbers{u, u, u, u, u, u, u, 8} << 80 << "○"
        << "　答え： 8 ㎡" << Numbers{u, u, u, u, u, u, u, u, 5} << "×";
    QTest::newRow("水 37 g: 37 cm3")
        << 4 << Numbers{0, 5, 27} << Numbers{u, u, u, u, u, u, 3, 7, 0} << 370 << "○"
        << "　答え： 37 cm3" << Numbers{u, u, u, u, u, u, 0, 3, 7} << "×";
    QTest::newRow("水 37 g: 3.7 is wrong")
        << 4 << Numbers{0, 5, 27} << Numbers{u, u, u, u, u, u, u, 3, 7} << 37 << "×"
        << "　答え： 37 cm3" << Numbers{u, u, u, u, u, u, 3, 7, 0} << "○";
    // Setting only the leftmost wheel to 0 leaves 9800000 ㎡, judged ×.
    QTest::newRow("19.8 k㎡ in ㎡: every whole wheel")
        << 1 << Numbers{3, 6, 98} << Numbers{1, 9, 8, 0, 0, 0, 0, 0} << 198000000 << "○"
        << "　答え： 19800000 ㎡" << Numbers{0} << "×";
    // All nine wheels read 12345678.9; the second turn sets them to 0000000 2.5, which is 25
    // tenths, judged ○.
    QTest::newRow("nine places read as one number of tenths")
        << 1 << Numbers{0, 4, 15} << Numbers{1, 2, 3, 4, 5, 6, 7, 8, 9} << 123456789 << "×"
        << "　答え： 2.5 ㎡" << Numbers{0, 0, 0, 0, 0, 0, 0, 2, 5} << "○";
}

// Each row chooses its item, enters test mode, queues the draws and presses "次へ" to pose; the
// answer text and the Answer prompt stay through both verdicts.
void UnitsScreenTest::entries() {
    QFETCH(int, item);
    QFETCH(Numbers, draws);
    QFETCH(Numbers, digits);
    QFETCH(int, entered);
    QFETCH(QString, verdict);
    QFETCH(QString, answer);
    QFETCH(Numbers, again);
    QFETCH(QString, againVerdict);
    TestApp app;
    TForm21 screen(app.ctx, titlesOf(21));
    screen.show();
    LessonPlay::play(&screen, app.state, {QStringLiteral("menu %1").arg(item), "mode"});
    force(app.random, draws);
    Ui::click(&screen, "CuteButton4");
    turn(&screen, digits);
    // Cleared right before each submit so the log holds only the verdict's cue: 14 after ○ and 13
    // after ×.
    app.clearCues();
    LessonPlay::submit(&screen, 2);
    QCOMPARE(app.state.EnteredValue, entered);
    QCOMPARE(Ui::text(&screen, "Label6"), verdict);
    QCOMPARE(Ui::text(&screen, "Label5"), answer);
    QVERIFY(textFits(&screen, 5));
    QCOMPARE(app.cueLog(), QList<int>{verdict == "○" ? 14 : 13});

    turn(&screen, again);
    app.clearCues();
    LessonPlay::submit(&screen, 2);
    QCOMPARE(Ui::text(&screen, "Label6"), againVerdict);
    QCOMPARE(Ui::text(&screen, "Label5"), answer);
    QCOMPARE(app.cueLog(), QList<int>{againVerdict == "○" ? 14 : 13});
    QCOMPARE(Ui::text(&screen, "Label3"), Answer);
}

QTEST_MAIN(UnitsScreenTest)
#include "test_unit21_units.moc"
