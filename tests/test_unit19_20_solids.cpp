// The two volume screens: their topics without widgets (which picture,
// text and answer each "次へ" brings, round the series), and both screens
// played by control name: pictures and questions after scripted clicks,
// entries judged again at every "◆", choices left by other screens, and a
// program folder without its pictures.
#include "core/LessonPictures.h"
#include "core/PracticeState.h"
#include "lessons/SolidTopics.h"
#include "lessons/Unit19.h"
#include "lessons/Unit20.h"
#include "test_lesson_script.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <memory>

using Numbers = QList<int>;

namespace {

// Label3 prompts compared verbatim: PressNext when "次へ" leads on, ChooseMenu when a menu item is
// needed, Answer while a problem waits for "◆".
const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
const QString Answer = QStringLiteral("答えを選んでから◆をクリックしてね！");
// First lines of Label4 for a posed problem; the checks compare only the text before the first
// line break, so later lines are free to differ.
const QString VolumeQuestion = QStringLiteral("上の図の体積を求めなさい。");
const QString SurfaceQuestion = QStringLiteral("上の図の表面積を求めなさい。");

// The pictures an update loads, by Image number.
QHash<int, QString> picturesOf(const WorkUpdate& u) {
    // Each Picture change stores its file under its Image number, so a later change to the same
    // Image replaces the earlier file; changes with any other op are skipped.
    QHash<int, QString> files;
    for (const WorkUpdate::Change& c : u.changes())
        if (c.op == WorkUpdate::Op::Picture)
            files[c.number] = c.text;
    return files;
}

// Any form other than 19 opens the prism screen. The screen is shown before it is returned because
// QWidget::isVisible is false for a child of an unshown window, so every visibility check and
// pictureIn would otherwise read hidden widgets.
std::unique_ptr<LessonScreen> open(AppContext& ctx, int form) {
    std::unique_ptr<LessonScreen> screen;
    if (form == 19)
        screen = std::make_unique<TForm19>(ctx, titlesOf(19));
    else
        screen = std::make_unique<TForm20>(ctx, titlesOf(20));
    screen->show();
    return screen;
}

// The file of the picture that Image`n` shows: "" when hidden, "(empty)"
// when shown without a picture.
QString pictureIn(LessonScreen* screen, int n) {
    // A missing or hidden label gives the empty string, which the "none" rows expect for each of
    // the three images.
    QLabel* image = screen->image(n);
    if (!image || !image->isVisible())
        return {};
    const QPixmap shown = image->pixmap();
    if (shown.isNull())
        return QStringLiteral("(empty)");
    // Built once per run from every listed picture in the build directory, not from the app's
    // folder; a null pixmap returns "(empty)" before this point, so missingPictures never reaches
    // the cache. Both sides are converted to RGB32 because QImage equality also compares formats,
    // so equal pixels loaded in another format would not match.
    static QHash<QString, QImage> files;
    if (files.isEmpty())
        for (const LessonPictures::Picture& p : LessonPictures::all())
            files.insert(
                QString::fromLatin1(p.file),
                QImage(LessonPictures::filePath(QStringLiteral(SORVELIN_BUILD_DIR "/"), p.file))
                    .convertToFormat(QImage::Format_RGB32));
    const QImage pixels = shown.toImage().convertToFormat(QImage::Format_RGB32);
    // The first file whose pixels equal the shown pixmap names it; a pixmap matching none gives
    // "(unknown)", which no expected row contains, so an unexpected picture fails the comparison.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        if (it.value() == pixels)
            return it.key();
    return QStringLiteral("(unknown)");
}

QStringList picturesOn(LessonScreen* screen) {
    // Image2 to Image4 in that order, matching the three-entry pictures column of screens_data;
    // Image1 is not checked.
    return {pictureIn(screen, 2), pictureIn(screen, 3), pictureIn(screen, 4)};
}

// Turns the wheels `combos` to `digits` (−1: left untouched).
void turn(LessonScreen* screen, const Numbers& combos, const Numbers& digits) {
    // Each combos[i] takes digits[i]; a shorter digits list leaves the remaining wheels untouched
    // because value() yields −1 past the end. With combos {5, 4, 3} and digits {−1, 3, 0},
    // ComboBox5 keeps its place, ComboBox4 gets 3 and ComboBox3 gets 0.
    for (int i = 0; i < combos.size(); ++i)
        if (digits.value(i, -1) >= 0)
            Ui::choose(screen, QStringLiteral("ComboBox%1").arg(combos[i]), digits[i]);
}

// Whether Label`n` shows its whole text, unclipped.
bool textFits(LessonScreen* screen, int n) {
    // The label must reach its size hint in both width and height; falling short in either
    // direction counts as clipped.
    const QLabel* label = screen->label(n);
    const QSize needed = label->sizeHint();
    return label->width() >= needed.width() && label->height() >= needed.height();
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows that the slot
// of the same name without the suffix reads with QFETCH.
class SolidLessonsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void topicsPose_data();
    void topicsPose();
    void topicsJudgeEveryPick();
    void screens_data();
    void screens();
    void entries_data();
    void entries();
    void missingPictures_data();
    void missingPictures();
};

// Rows for topics posed without any widget. The cuboid topic poses a problem whether or not study
// is set, and its count wraps round the item's series: item 2 has two problems, so count 3 poses
// the first again and count 4 the second, with restartSeries true on the last. The prism topic
// poses an example when study is set and a problem otherwise; examples carry wheelForm 0 and
// correct 0. A choice outside a topic's items poses nothing.
void SolidLessonsTest::topicsPose_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("study");
    QTest::addColumn<int>("count");            // "次へ" presses since the series started
    QTest::addColumn<QStringList>("pictures"); // Image2, Image3; empty: nothing posed
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("wheelForm");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("restart");
    // Opening lines of the prism examples' Label4 text, one for volume and one for surface area.
    const QString volume = QStringLiteral("角柱や円柱の体積は、「底面積 × 柱の高さ」で求める。");
    const QString surface =
        QStringLiteral("角柱や円柱の表面積は、「底面積 x 2 + 側面積」の式で求める。");
    QTest::newRow("cuboid 1-1") << 19 << 1 << true << 1 << QStringList{"tyoku4.bmp"}
                                << VolumeQuestion << Answer << 1 << 27 << false;
    QTest::newRow("cuboid 1-2, the last") << 19 << 1 << false << 2 << QStringList{"tyoku5.bmp"}
                                          << VolumeQuestion << Answer << 1 << 24 << true;
    QTest::newRow("cuboid 2, third press is 1") << 19 << 2 << true << 3 << QStringList{"tyoku9.bmp"}
                                                << VolumeQuestion << Answer << 1 << 92 << false;
    QTest::newRow("cuboid 2, fourth press is 2")
        << 19 << 2 << true << 4 << QStringList{"tyoku10.bmp"} << VolumeQuestion << Answer << 1 << 69
        << true;
    QTest::newRow("cuboid, no choice") << 19 << 0 << true << 1 << QStringList{} << ""
                                       << "" << 0 << 0 << false;
    QTest::newRow("cuboid, another screen's item 3") << 19 << 3 << false << 1 << QStringList{} << ""
                                                     << "" << 0 << 0 << false;
    QTest::newRow("prism volume example 1") << 20 << 1 << true << 1 << QStringList{"tyu1.bmp"}
                                            << volume << PressNext << 0 << 0 << false;
    // Surface examples load two pictures, the solid and its net, on Image2 and Image3; the third
    // example is the last of the series, and a fourth press wraps to the first pair.
    QTest::newRow("prism surface example 3, the last")
        << 20 << 2 << true << 3 << QStringList{"tyu11.bmp", "tyu12.bmp"} << surface << PressNext
        << 0 << 0 << true;
    QTest::newRow("prism surface example, fourth press is 1")
        << 20 << 2 << true << 4 << QStringList{"tyu7.bmp", "tyu8.bmp"} << surface << PressNext << 0
        << 0 << false;
    QTest::newRow("prism volume problem 3") << 20 << 1 << false << 3 << QStringList{"tyu6.bmp"}
                                            << VolumeQuestion << Answer << 1 << 628 << true;
    QTest::newRow("prism surface problem 2") << 20 << 2 << false << 2 << QStringList{"tyu14.bmp"}
                                             << SurfaceQuestion << Answer << 1 << 126 << false;
    QTest::newRow("prism, another screen's item 4") << 20 << 4 << true << 1 << QStringList{} << ""
                                                    << "" << 0 << 0 << false;
}

// Each row builds the topic alone and poses once. Nothing is queued on the random source, so each
// pose here is expected to depend only on choice, study and count.
void SolidLessonsTest::topicsPose() {
    QFETCH(int, form);
    QFETCH(int, choice);
    QFETCH(bool, study);
    QFETCH(int, count);
    QFETCH(QStringList, pictures);
    QFETCH(QString, firstLine);
    QFETCH(QString, prompt);
    QFETCH(int, wheelForm);
    QFETCH(int, correct);
    QFETCH(bool, restart);
    std::unique_ptr<LessonTopic> topic;
    if (form == 19)
        topic = std::make_unique<CuboidTopic>();
    else
        topic = std::make_unique<PrismTopic>();
    ScriptedRandom random;
    const std::optional<PoseOutcome> posed = topic->pose({choice, study, count}, random);
    QVERIFY(random.script.empty());
    // An empty pictures column stands for "nothing posed", so the pose must be empty exactly then
    // and the remaining checks are skipped.
    QCOMPARE(posed.has_value(), !pictures.isEmpty());
    if (!posed)
        return;
    const QHash<int, QString> files = picturesOf(posed->work);
    // The size check keeps an extra loaded Image from passing; the loop then expects the first
    // file on Image2 and the second on Image3.
    QCOMPARE(files.size(), pictures.size());
    for (int i = 0; i < pictures.size(); ++i)
        QCOMPARE(files.value(2 + i), pictures[i]);
    QVERIFY(posed->work.textOf(4));
    // section(u'\n', 0, 0) keeps the text before the first line break, or the whole text when
    // there is none.
    QCOMPARE(posed->work.textOf(4)->section(u'\n', 0, 0), firstLine);
    QCOMPARE(posed->prompt, prompt);
    QCOMPARE(posed->wheelForm, wheelForm);
    QCOMPARE(posed->correctValue, correct);
    QCOMPARE(posed->restartSeries, restart);
}

void SolidLessonsTest::topicsJudgeEveryPick() {
    // Before a problem "◆" does nothing; after it, every pick is judged on
    // the wheels as they stand and the worked answer stays the problem's.
    CuboidTopic topic;
    // Before any pose, an entry is ignored and correctAnswer holds no changes.
    QCOMPARE(topic.enter({}).kind, EntryOutcome::Kind::Ignore);
    QVERIFY(topic.correctAnswer().isEmpty());
    ScriptedRandom random;
    // Item 2's second problem, whose answer is 69; the picks 69, 96, 69 show that a wrong pick in
    // between neither locks the topic nor changes the worked answer.
    QVERIFY(topic.pose({2, false, 2}, random));
    const QString worked = QStringLiteral("正しい答え： (3 x 8 x 4) - (3 x 3 x 3) = 69 cm3 ");
    const std::pair<long long, bool> picks[] = {{69, true}, {96, false}, {69, true}};
    for (const auto& [value, right] : picks) {
        Pick pick;
        pick.value = value;
        const EntryOutcome o = topic.enter(pick);
        QCOMPARE(o.kind, EntryOutcome::Kind::Judge);
        QCOMPARE(o.right, right);
        // textOf(5) is dereferenced, so once a problem is posed the correct answer must carry
        // Label5 text.
        QCOMPARE(*topic.correctAnswer().textOf(5), worked);
    }
    // clear drops the posed problem: the next entry is ignored just as before any pose.
    topic.clear();
    QCOMPARE(topic.enter({}).kind, EntryOutcome::Kind::Ignore);
}

// Rows for the screens driven by LessonPlay::play script words. The cuboid screen keeps "次へ"
// enabled during a problem and poses the next one without a verdict; the prism screen disables it
// until the problem is judged, then prompts PressNext. Form 20 starts with "次へ" disabled until a
// menu item is chosen, while form 19 starts with it enabled.
void SolidLessonsTest::screens_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("pictures"); // Image2, Image3, Image4 ("": hidden)
    QTest::addColumn<QString>("firstLine");    // of Label4
    // CorrectValue as the screen mirrors it: −1 before any problem, 0 for an
    // example; a reset leaves it.
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("wheels");
    QTest::addColumn<bool>("next"); // "次へ" enabled
    QTest::addColumn<QString>("prompt");
    // none: all three images hidden; only: a single picture on Image2 with Image3 and Image4
    // hidden.
    const QStringList none{"", "", ""};
    auto only = [](const char* file) { return QStringList{file, "", ""}; };
    const QString cubes = QStringLiteral("図１は、たてと横と高さがどれも 1cm の立方体で、");
    const QString shapes = QStringLiteral("デコボコの形の体積を求めるには、いくつかの");
    const QString volume = QStringLiteral("角柱や円柱の体積は、「底面積 × 柱の高さ」で求める。");
    const QString surface =
        QStringLiteral("角柱や円柱の表面積は、「底面積 x 2 + 側面積」の式で求める。");

    QTest::newRow("19 shown") << 19 << QStringList{} << none << "" << -1 << false << true
                              << PressNext;
    QTest::newRow("19 item 1 explained")
        << 19 << QStringList{"menu 1"} << QStringList{"tyoku1.bmp", "tyoku2.bmp", "tyoku3.bmp"}
        << cubes << -1 << false << false << ChooseMenu;
    QTest::newRow("19 item 2 explained")
        << 19 << QStringList{"menu 2"} << QStringList{"tyoku6.bmp", "tyoku7.bmp", "tyoku8.bmp"}
        << shapes << -1 << false << false << ChooseMenu;
    QTest::newRow("19 problem 1-1")
        << 19 << QStringList{"menu 1", "mode", "next"} << only("tyoku4.bmp") << VolumeQuestion << 27
        << true << true << Answer;
    QTest::newRow("19 problem 1-2")
        << 19 << QStringList{"menu 1", "mode", "next", "next"} << only("tyoku5.bmp")
        << VolumeQuestion << 24 << true << true << Answer;
    // Three presses without judging: item 1's two problems, then the first again.
    QTest::newRow("19 1, 2, 1 without judging")
        << 19 << QStringList{"menu 1", "mode", "next", "next", "next"} << only("tyoku4.bmp")
        << VolumeQuestion << 27 << true << true << Answer;
    // Judging does not hold the cuboid series back: after 2-1 and 2-2, the third press poses 2-1
    // (92) again.
    QTest::newRow("19 2-2 judged, then 2-1")
        << 19 << QStringList{"menu 2", "mode", "next", "judge", "next", "judge", "next"}
        << only("tyoku9.bmp") << VolumeQuestion << 92 << true << true << Answer;
    // Pressing mode twice returns the cuboid screen to study, and study poses the same problems as
    // test mode.
    QTest::newRow("19 study mode poses the same problems")
        << 19 << QStringList{"menu 2", "mode", "mode", "next", "next"} << only("tyoku10.bmp")
        << VolumeQuestion << 69 << true << true << Answer;
    QTest::newRow("19 item 2 left by another screen")
        << 19 << QStringList{"choice 2", "next"} << only("tyoku9.bmp") << VolumeQuestion << 92
        << true << true << Answer;
    // With no item chosen, "次へ" stays enabled but poses nothing and asks for a menu choice; item 3
    // belongs to another screen and is handled the same way.
    QTest::newRow("19 no choice yet")
        << 19 << QStringList{"choice 0", "next"} << none << "" << -1 << false << true << ChooseMenu;
    QTest::newRow("19 another screen's item 3") << 19 << QStringList{"choice 3", "next", "next"}
                                                << none << "" << -1 << false << true << ChooseMenu;
    // After leaving, the pictures and wheels are gone but CorrectValue keeps 27 from the last
    // problem.
    QTest::newRow("19 shown again") << 19 << QStringList{"menu 1", "mode", "next", "leave"} << none
                                    << "" << 27 << false << true << PressNext;

    QTest::newRow("20 shown") << 20 << QStringList{} << none << "" << -1 << false << false
                              << ChooseMenu;
    QTest::newRow("20 item chosen")
        << 20 << QStringList{"menu 1"} << none << "" << -1 << false << true << PressNext;
    QTest::newRow("20 volume example 1") << 20 << QStringList{"menu 1", "next"} << only("tyu1.bmp")
                                         << volume << 0 << false << true << PressNext;
    QTest::newRow("20 volume example 3")
        << 20 << QStringList{"menu 1", "next", "next", "next"} << only("tyu3.bmp") << volume << 0
        << false << true << PressNext;
    QTest::newRow("20 surface example 1 with its net")
        << 20 << QStringList{"menu 2", "next"} << QStringList{"tyu7.bmp", "tyu8.bmp", ""} << surface
        << 0 << false << true << PressNext;
    QTest::newRow("20 surface example 2 with its net")
        << 20 << QStringList{"menu 2", "next", "next"} << QStringList{"tyu9.bmp", "tyu10.bmp", ""}
        << surface << 0 << false << true << PressNext;
    QTest::newRow("20 surface example 3 with its net")
        << 20 << QStringList{"menu 2", "next", "next", "next"}
        << QStringList{"tyu11.bmp", "tyu12.bmp", ""} << surface << 0 << false << true << PressNext;
    // The surface examples form a series of three, so the fourth press wraps to the first pair.
    QTest::newRow("20 after the third example, the first")
        << 20 << QStringList{"menu 2", "next", "next", "next", "next"}
        << QStringList{"tyu7.bmp", "tyu8.bmp", ""} << surface << 0 << false << true << PressNext;
    // Choosing the same menu item again restarts the series even after two examples.
    QTest::newRow("20 a menu choice starts again")
        << 20 << QStringList{"menu 1", "next", "next", "menu 1", "next"} << only("tyu1.bmp")
        << volume << 0 << false << true << PressNext;
    QTest::newRow("20 volume problem 1 waits for its verdict")
        << 20 << QStringList{"menu 1", "mode", "next"} << only("tyu4.bmp") << VolumeQuestion << 30
        << true << false << Answer;
    QTest::newRow("20 volume problem 1 judged")
        << 20 << QStringList{"menu 1", "mode", "next", "judge"} << only("tyu4.bmp")
        << VolumeQuestion << 30 << true << true << PressNext;
    QTest::newRow("20 volume problem 2")
        << 20 << QStringList{"menu 1", "mode", "next", "judge", "next"} << only("tyu5.bmp")
        << VolumeQuestion << 42 << true << false << Answer;
    QTest::newRow("20 volume problem 3")
        << 20 << QStringList{"menu 1", "mode", "next", "judge", "next", "judge", "next"}
        << only("tyu6.bmp") << VolumeQuestion << 628 << true << false << Answer;
    QTest::newRow("20 surface problems 1, 2, 3, 1")
        << 20
        << QStringList{"menu 2", "mode", "next", "judge", "next", "judge", "next", "judge", "next"}
        << only("tyu13.bmp") << SurfaceQuestion << 60 << true << false << Answer;
    QTest::newRow("20 surface problem 2")
        << 20 << QStringList{"menu 2", "mode", "next", "judge", "next"} << only("tyu14.bmp")
        << SurfaceQuestion << 126 << true << false << Answer;
    QTest::newRow("20 surface problem 3")
        << 20 << QStringList{"menu 2", "mode", "next", "judge", "next", "judge", "next"}
        << only("tyu15.bmp") << SurfaceQuestion << 471 << true << false << Answer;
    // Pressing mode twice after a verdict restarts the surface series at problem 1 (60).
    QTest::newRow("20 the mode button starts again")
        << 20 << QStringList{"menu 2", "mode", "next", "judge", "mode", "mode", "next"}
        << only("tyu13.bmp") << SurfaceQuestion << 60 << true << false << Answer;
    QTest::newRow("20 back to study: the first example")
        << 20 << QStringList{"menu 1", "mode", "next", "judge", "next", "judge", "mode", "next"}
        << only("tyu1.bmp") << volume << 0 << false << true << PressNext;
    QTest::newRow("20 item 2 left by another screen")
        << 20 << QStringList{"choice 2", "mode", "next"} << only("tyu13.bmp") << SurfaceQuestion
        << 60 << true << false << Answer;
    QTest::newRow("20 no choice yet") << 20 << QStringList{"choice 0", "mode", "next"} << none << ""
                                      << -1 << false << true << ChooseMenu;
    QTest::newRow("20 another screen's item 3, study")
        << 20 << QStringList{"choice 3", "mode", "mode", "next"} << none << "" << -1 << false
        << true << ChooseMenu;
}

// Each row opens a fresh screen, plays its script and checks the pictures, Label4, the mirrored
// CorrectValue, the wheels and their captions, and the "次へ" button.
void SolidLessonsTest::screens() {
    QFETCH(int, form);
    QFETCH(QStringList, script);
    QFETCH(QStringList, pictures);
    QFETCH(QString, firstLine);
    QFETCH(int, correct);
    QFETCH(bool, wheels);
    QFETCH(bool, next);
    QFETCH(QString, prompt);
    TestApp app;
    // Set to −1 first so that rows expecting −1 prove the screen has not written CorrectValue, and
    // rows expecting 0 prove that an example writes 0.
    app.state.CorrectValue = -1;
    const auto screen = open(app.ctx, form);
    QCOMPARE(Ui::text(screen.get(), "Label1"), QStringLiteral("体積と表面積"));
    LessonPlay::play(screen.get(), app.state, script);
    QCOMPARE(picturesOn(screen.get()), pictures);
    QCOMPARE(LessonPlay::firstLine(screen.get(), "Label4"), firstLine);
    QCOMPARE(app.state.CorrectValue, correct);
    // ComboBox5 is the hundreds wheel, present only on the prism screen.
    const Numbers combos = form == 19 ? Numbers{2, 3, 4} : Numbers{2, 3, 4, 5};
    for (int combo : combos)
        QCOMPARE(Ui::visible(screen.get(), QStringLiteral("ComboBox%1").arg(combo)), wheels);
    if (wheels) {
        // The submit box is empty until "◆" is chosen.
        QCOMPARE(Ui::text(screen.get(), "ComboBox2").isEmpty(), script.last() == "next");
        // Untouched wheels show their place captions: ComboBox3 ones, ComboBox4 tens, ComboBox5
        // hundreds.
        QCOMPARE(Ui::text(screen.get(), "ComboBox3"), QStringLiteral("一"));
        QCOMPARE(Ui::text(screen.get(), "ComboBox4"), QStringLiteral("十"));
        if (form == 20)
            QCOMPARE(Ui::text(screen.get(), "ComboBox5"), QStringLiteral("百"));
    }
    QVERIFY(Ui::visible(screen.get(), "CuteButton4"));
    QCOMPARE(Ui::enabled(screen.get(), "CuteButton4"), next);
    QCOMPARE(Ui::text(screen.get(), "Label3"), prompt);
    // The worked answer shows from the verdict to the next reset.
    QCOMPARE(Ui::text(screen.get(), "Label5").isEmpty(),
             script.value(script.size() - 1) != "judge");
    // Label4 must fit in every row, including the multi-line explanations.
    QVERIFY(textFits(screen.get(), 4));
    // No error dialog in any row, and the random queue stays empty.
    QVERIFY(app.dialogs.errors.isEmpty());
    QVERIFY(app.random.script.empty());
}

// Rows for one problem judged twice. An untouched wheel counts as 0 and each wheel keeps its place
// between the two verdicts: in row "27", turning only the ones wheel to 8 gives 28, judged ×; in
// "tens left unset", {−1, 7} enters 7, then tens 2 makes 27, judged ○.
void SolidLessonsTest::entries_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("script"); // to the problem
    QTest::addColumn<Numbers>("digits");     // hundreds (20 only), tens, ones; −1 untouched
    QTest::addColumn<int>("entered");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("worked");
    QTest::addColumn<Numbers>("again"); // the wheels turned before "◆" is chosen again
    QTest::addColumn<QString>("againVerdict");
    // cuboid1 and volume1 hold the same steps but reach different problems because they are played
    // on different forms.
    const QStringList cuboid1{"menu 1", "mode", "next"};
    const QStringList cuboid3{"menu 2", "mode", "next"};
    const QStringList volume1{"menu 1", "mode", "next"};
    const QStringList surface1{"menu 2", "mode", "next"};
    // The prism screen disables "次へ" until a verdict, so each later problem needs a judge before
    // its next.
    const QStringList second{"judge", "next"};
    const QStringList third{"judge", "next", "judge", "next"};

    QTest::newRow("27") << 19 << cuboid1 << Numbers{2, 7} << 27 << "○"
                        << "正しい答え： 3 x 3 x 3 = 27 cm3 " << Numbers{-1, 8} << "×";
    QTest::newRow("tens left unset") << 19 << cuboid1 << Numbers{-1, 7} << 7 << "×"
                                     << "正しい答え： 3 x 3 x 3 = 27 cm3 " << Numbers{2} << "○";
    QTest::newRow("24") << 19 << cuboid1 + second << Numbers{2, 4} << 24 << "○"
                        << "正しい答え： 4 x 2 x 3 = 24 cm3 " << Numbers{4, 2} << "×";
    QTest::newRow("92, three ways on three lines")
        << 19 << cuboid3 << Numbers{9, 2} << 92 << "○"
        << "正しい答え： (3 x 4 x 3) + (2 x 4 x 7) = 92 cm3 \n"
           "　　または    (5 x 4 x 3) + (2 x 4 x 4) = 92 cm3 \n"
           "　　または    (5 x 4 x 7) - (3 x 4 x 4) = 92 cm3 "
        << Numbers{2, 9} << "×";
    // 96 is judged ×, then swapping the wheels to 6 and 9 enters 69, judged ○.
    QTest::newRow("69, the last, judged again")
        << 19 << cuboid3 + second << Numbers{9, 6} << 96 << "×"
        << "正しい答え： (3 x 8 x 4) - (3 x 3 x 3) = 69 cm3 " << Numbers{6, 9} << "○";
    QTest::newRow("30, hundreds unset")
        << 20 << volume1 << Numbers{-1, 3, 0} << 30 << "○"
        << "正しい答え： (5 x 3) x 1/2 x 4 = 30 cm3 " << Numbers{3, 0, 0} << "×";
    // Turning only the ones wheel to 3 makes 43, judged ×; the tens wheel keeps its 4.
    QTest::newRow("42") << 20 << volume1 + second << Numbers{-1, 4, 2} << 42 << "○"
                        << "正しい答え： (5 + 2) x 3 x 1/2 x 4 = 42 cm3 " << Numbers{-1, -1, 3}
                        << "×";
    QTest::newRow("628, the last, judged again")
        << 20 << volume1 + third << Numbers{6, 2, 8} << 628 << "○"
        << "正しい答え： (5 x 5 x 3.14) x 8 = 628 cm3 " << Numbers{8, 2, 6} << "×";
    QTest::newRow("60") << 20 << surface1 << Numbers{-1, 6, 0} << 60 << "○"
                        << "正しい答え： \n\n　　(3 x 4 x 1/2 x 2) + (3 + 5 + 4) x 4 = 60 c㎡"
                        << Numbers{-1, 7} << "×";
    // Setting only the hundreds wheel to 0 leaves 26, judged ×.
    QTest::newRow("126") << 20 << surface1 + second << Numbers{1, 2, 6} << 126 << "○"
                         << "正しい答え： \n\n　　(3 + 6) x 4 x 1/2 x 2 + (5 + 3 + 4 + 6) x 5 = "
                            "126 c㎡"
                         << Numbers{0} << "×";
    // 417 is judged ×; turning tens to 7 and ones to 1 makes 471, judged ○, with the hundreds
    // wheel still at 4.
    QTest::newRow("471, the last, judged again")
        << 20 << surface1 + third << Numbers{4, 1, 7} << 417 << "×"
        << "正しい答え： \n\n　　(5 x 5 x 3.14 x 2) + (5 x 2 x 3.14) x 10 = 471 c㎡"
        << Numbers{-1, 7, 1} << "○";
}

// Each row plays to its problem, turns the wheels, submits and checks the entered value, verdict,
// worked answer and cue, then turns some wheels and submits again.
void SolidLessonsTest::entries() {
    QFETCH(int, form);
    QFETCH(QStringList, script);
    QFETCH(Numbers, digits);
    QFETCH(int, entered);
    QFETCH(QString, verdict);
    QFETCH(QString, worked);
    QFETCH(Numbers, again);
    QFETCH(QString, againVerdict);
    TestApp app;
    const auto screen = open(app.ctx, form);
    LessonPlay::play(screen.get(), app.state, script);
    // Wheels from the highest place down, matching the digits column: tens and ones on form 19;
    // hundreds, tens and ones on form 20.
    const Numbers combos = form == 19 ? Numbers{4, 3} : Numbers{5, 4, 3};
    // Captured before the verdict so the cuboid screen can be shown to keep it afterwards.
    const QString prompt = Ui::text(screen.get(), "Label3");
    turn(screen.get(), combos, digits);
    // Cleared right before each submit so the log holds only the verdict's cue: 14 after ○ and 13
    // after ×.
    app.clearCues();
    LessonPlay::submit(screen.get(), 2);
    QCOMPARE(app.state.EnteredValue, entered);
    QCOMPARE(Ui::text(screen.get(), "Label6"), verdict);
    QCOMPARE(Ui::text(screen.get(), "Label5"), worked);
    QVERIFY(textFits(screen.get(), 5));
    QCOMPARE(app.cueLog(), QList<int>{verdict == "○" ? 14 : 13});
    // The cuboid screen keeps its prompt; the prism screen offers "次へ".
    QCOMPARE(Ui::text(screen.get(), "Label3"), form == 19 ? prompt : PressNext);
    QVERIFY(Ui::enabled(screen.get(), "CuteButton4"));

    // "◆" chosen again judges the wheels as they are now; the worked answer stays.
    turn(screen.get(), combos, again);
    app.clearCues();
    LessonPlay::submit(screen.get(), 2);
    QCOMPARE(Ui::text(screen.get(), "Label6"), againVerdict);
    QCOMPARE(Ui::text(screen.get(), "Label5"), worked);
    QCOMPARE(app.cueLog(), QList<int>{againVerdict == "○" ? 14 : 13});
    // The wheels stay up after a second verdict.
    QVERIFY(Ui::visible(screen.get(), "ComboBox2"));
}

// Rows for a program folder with no picture files. images counts the images among Image2 to Image4
// shown without a picture; the rest must be hidden. file is the first failed load, not the last:
// "19 problems" opens item 2's explanation first, so tyoku6.bmp is named though the problem shows
// tyoku10.bmp.
void SolidLessonsTest::missingPictures_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("file"); // the first that failed, named in the message
    QTest::addColumn<int>("images");   // shown, empty
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<bool>("wheels");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("19 explanation")
        << 19 << QStringList{"menu 1"} << "tyoku1.bmp" << 3
        << "図１は、たてと横と高さがどれも 1cm の立方体で、" << false << ChooseMenu;
    QTest::newRow("19 problems") << 19 << QStringList{"menu 2", "mode", "next", "judge", "next"}
                                 << "tyoku6.bmp" << 1 << VolumeQuestion << true << Answer;
    QTest::newRow("20 surface example")
        << 20 << QStringList{"menu 2", "next"} << "tyu7.bmp" << 2
        << "角柱や円柱の表面積は、「底面積 x 2 + 側面積」の式で求める。" << false << PressNext;
    QTest::newRow("20 problem") << 20 << QStringList{"menu 1", "mode", "next"} << "tyu4.bmp" << 1
                                << VolumeQuestion << true << Answer;
}

void SolidLessonsTest::missingPictures() {
    // A program folder without its pictures: one message naming the first
    // file and the folder; the images stay empty and the lesson goes on.
    QFETCH(int, form);
    QFETCH(QStringList, script);
    QFETCH(QString, file);
    QFETCH(int, images);
    QFETCH(QString, firstLine);
    QFETCH(bool, wheels);
    QFETCH(QString, prompt);
    // The temporary folder is empty and is removed when the test ends; making it ExeDir sends
    // every picture lookup to a picture folder inside it.
    QTemporaryDir folder;
    TestApp app;
    app.state.ExeDir = folder.path() + u'/';
    const auto screen = open(app.ctx, form);
    LessonPlay::play(screen.get(), app.state, script);
    // One message after the whole script, however many loads failed.
    QCOMPARE(app.dialogs.errors.size(), 1);
    QVERIFY2(app.dialogs.errors[0].contains(file), qPrintable(app.dialogs.errors[0]));
    QVERIFY(app.dialogs.errors[0].contains(folder.path() + QStringLiteral("/picture")));
    QStringList shown = picturesOn(screen.get());
    QCOMPARE(shown.count(QStringLiteral("(empty)")), images);
    QCOMPARE(shown.count(QString()), 3 - images);
    QCOMPARE(LessonPlay::firstLine(screen.get(), "Label4"), firstLine);
    QCOMPARE(Ui::visible(screen.get(), "ComboBox2"), wheels);
    QCOMPARE(Ui::text(screen.get(), "Label3"), prompt);
    if (wheels) {
        // With no wheel turned the entry is judged ×, and the worked answer still appears.
        LessonPlay::submit(screen.get(), 2);
        QCOMPARE(Ui::text(screen.get(), "Label6"), QStringLiteral("×"));
        QVERIFY(Ui::text(screen.get(), "Label5").startsWith(QStringLiteral("正しい答え： ")));
    }
    // Judging adds no second message.
    QCOMPARE(app.dialogs.errors.size(), 1);
}

// QTEST_MAIN supplies main for this class; the moc include compiles the meta-object code that
// Q_OBJECT needs in a .cpp file.
QTEST_MAIN(SolidLessonsTest)
#include "test_unit19_20_solids.moc"
