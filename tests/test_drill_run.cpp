// Tests of a timed drill run on the drill for adding and subtracting
// fractions, driven the way a child does: menu, time, "スタート", wheels and
// "◆", "次へ", "ストップ", "けっか", with the time limit ticked by hand; and
// the run kept in the history however it ends.
#include "core/PracticeState.h"
#include "core/SimpleCombo.h"
#include "drills/Unit7.h"
#include "drills/untDTM.h"
#include "support/Fakes.h"

#include <QFile>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

// Drives the fraction drill screen through whole runs under Qt Test, and registers RunEnding so it
// can be a data-table column. init gives each test a new temporary folder and a new Drill fixture,
// which wires the shared fakes, the recording message boxes and a results store into one context
// for the form. Helpers act as the child: script queues the random draws a problem will use and
// must come before the 「スタート」 or 「次へ」 click that uses them; enter turns the wheels and presses
// 「◆」; tick and elapse fire the limit timer, with elapse moving the fake clock first. Checks read
// labels, enabled controls, the cue log, the store's rows and, through a second store on the same
// path, the file itself.
Q_DECLARE_METATYPE(RunEnding)

namespace {

// Exact texts the drill shows; the tests compare them with QCOMPARE, so any change of wording on
// the screen must be made here too.
const QString PromptAnswer = QStringLiteral("答えは、整数、分母、分子を選び、◆をクリックしてね！");
const QString PromptDone = QStringLiteral("おつかれさま！");
const QString TimeUp = QStringLiteral("時間だから、ドリルを終わるよ！");

// Message boxes that record their texts and can run something while open.
class RecordingDialogs final : public Dialogs {
public:
    // Any confirmation the drill asks for is answered no.
    bool confirm(const QString&) override { return false; }
    void information(const QString& text) override {
        infos << text;
        // whileOpen runs inside the call, before the drill's own call returns, so a test can read
        // or change state as it stands while the message is on screen.
        if (whileOpen)
            whileOpen();
    }
    void error(const QString& text) override {
        errors << text;
        if (whileOpen)
            whileOpen();
    }
    QStringList infos;
    QStringList errors;
    std::function<void()> whileOpen;
};

// The drill screen with fakes and a results store in `storePath`.
struct Drill {
    // Members are built in declaration order, so app, dialogs and store already exist when ctx
    // takes references to them, and ctx exists before form is built from it; in reverse order form
    // goes before the store it writes to.
    explicit Drill(const QString& storePath)
        : store(storePath), ctx{app.state, app.random, app.cues, dialogs, app.clock, &store, {}},
          form(ctx, titlesOf(7)) {
        form.show();
    }
    TestApp app;
    RecordingDialogs dialogs;
    TDataModule1 store;
    AppContext ctx;
    TForm7 form;
};

// Operands of a problem: whole part, denominator, numerator of a, b (and c).
using Operands = QList<int>;

// Another program writing the results file: while it holds it, the drill's
// writes fail; release() lets them through again.
struct OtherWriter {
    explicit OtherWriter(const QString& path) {
        // A named second connection, separate from the drill's own, so its transaction is not
        // shared with the drill's writes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QVERIFY(db.open());
        // BEGIN EXCLUSIVE takes SQLite's exclusive lock at once, so other connections cannot write
        // to the file until COMMIT; QVERIFY failing here only leaves the constructor, and the test
        // then fails on its own checks.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~OtherWriter() {
        // release() returns early when the connection is already closed, so calling it first and
        // again from here is harmless.
        release();
        // release's local QSqlDatabase handle is gone by now, so Qt can remove the connection
        // without it still being in use.
        QSqlDatabase::removeDatabase(name);
    }
    void release() {
        // The false argument looks the connection up without opening it again.
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isOpen())
            return;
        QSqlQuery(db).exec(QStringLiteral("COMMIT"));
        db.close();
    }
    const QString name = QStringLiteral("other-writer");
};

// The problem numbers of the rows in the file, as the next start would read them.
QList<int> numbersInFile(const QString& path) {
    // A store of its own on the same path, so the numbers come from what reached the file, not
    // from the drill's rows held in memory.
    TDataModule1 file(path);
    file.ReopenResults();
    QList<int> numbers;
    for (const ResultRow& r : file.rows())
        numbers << r.NB;
    return numbers;
}

// A drill of one problem, 2/3 x 3 = 2, that encodes a whole answer W as W
// over 1 for the shared state.
class WholeAnswerTopic final : public DrillTopic {
public:
    // One menu item and no time items.
    DrillSetup setup() const override { return {{QStringLiteral("one")}, {}}; }
    // Ignores its arguments and the random source, so a start on this drill needs no scripted
    // draws.
    DrillProblem makeProblem(int, bool, RandomSource&) override {
        DrillProblem d;
        d.expected = {2, 0, 0};
        d.text = QStringLiteral("2/3 x 3");
        // With whole 2 written as 2 over 1, the entry 2, 1, 0 reaches the state as 20100 while 2,
        // 0, 0 reaches it as 20000; the test checks that both are judged ○.
        d.CorrectValue = 20100;
        return d;
    }
};

} // namespace

// init runs before every test slot and cleanup after it, so each test starts with an empty results
// file and a form showing its first prompt.
class DrillRunTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Drill> d_;

    // The same path for the whole test, so a Drill rebuilt in a test opens the same file.
    QString storePath() const { return dir_->filePath(QStringLiteral("kyozai.sqlite")); }
    QWidget* w() { return &d_->form; }
    // Found by object name; a null result makes any use of it crash the test.
    QTimer* timer3() { return d_->form.findChild<QTimer*>(QStringLiteral("Timer3")); }

    // Queues the draws that pose `ops`: menu 1 and 2 draw whole parts (or
    // not) and two fractions; menu 3 draws its kind at "スタート", then
    // three whole parts and three fractions.
    void script(int menu, const Operands& ops, bool firstOfRun = true, int threeTermKind = 3) {
        // The draws are a queue, so the pushes below must follow the order in which the drill
        // draws: for each fraction the numerator before the denominator, and a before b before c.
        ScriptedRandom& random = d_->app.random;
        auto fraction = [&random](int den, int num) {
            random.pushBetween(1, num);
            random.pushBetween(2, den);
        };
        if (menu <= 2) {
            // The first draw chooses whether whole parts appear: 5 when either operand has one, 0
            // when neither has, as with 3/4 + 5/6.
            if (ops[0] > 0 || ops[3] > 0) {
                random.push({5});
                random.pushBetween(1, ops[0]);
                random.pushBetween(1, ops[3]);
            } else {
                random.push({0});
            }
            fraction(ops[1], ops[2]);
            fraction(ops[4], ops[5]);
            return;
        }
        // The kind is drawn only at 「スタート」, so a later problem of the same run passes firstOfRun
        // false and queues no kind draw.
        if (firstOfRun)
            random.push({threeTermKind == 3 ? 0 : 4});
        // In the menu 3 branch whole parts are drawn from 0, so an operand with none still uses
        // its draw.
        random.pushBetween(0, ops[0]);
        random.pushBetween(0, ops[3]);
        random.pushBetween(0, ops[6]);
        fraction(ops[1], ops[2]);
        fraction(ops[4], ops[5]);
        fraction(ops[7], ops[8]);
    }

    void chooseMenuAndTime(int menu, int timeItem) {
        Ui::choose(w(), QStringLiteral("ComboBox1"), menu - 1);
        Ui::choose(w(), QStringLiteral("ComboBox2"), timeItem);
    }

    // A run of "たし算" starting with 3/4 + 5/6 (answer 1・7/12).
    void startSums(int timeItem = 0) {
        chooseMenuAndTime(1, timeItem);
        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
    }

    // The wheels: whole part, denominator tens and ones, numerator tens and
    // ones, then "◆".
    void enter(int whole, int den, int num, QWidget* screen = nullptr) {
        QWidget* on = screen ? screen : w();
        // Two-digit values are split into tens and ones: enter(1, 12, 7) chooses 1, 1, 2, 0, 7,
        // and enter(0, 12, 19) chooses 0, 1, 2, 1, 9.
        const int digits[5] = {whole, den / 10, den % 10, num / 10, num % 10};
        const int wheels[5] = {7, 6, 5, 4, 3};
        for (int i = 0; i < 5; ++i)
            Ui::choose(on, QStringLiteral("ComboBox%1").arg(wheels[i]), digits[i]);
        // Choosing item 0 of ComboBox8 is the 「◆」 press that asks for the verdict.
        Ui::choose(on, QStringLiteral("ComboBox8"), 0);
    }

    // "次へ" with the next sum queued.
    void nextSum(const Operands& ops = {0, 2, 1, 0, 3, 1}) {
        script(1, ops, false);
        Ui::click(w(), QStringLiteral("CuteButton4"));
    }

    void tick(int times) {
        // Invoking timeout directly runs the drill's handler at once, without an event loop or
        // real waiting.
        for (int i = 0; i < times; ++i)
            QMetaObject::invokeMethod(timer3(), "timeout");
    }

    // `seconds` seconds pass, each ending with a tick.
    void elapse(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the tick so each tick sees a full second gone; with a
            // 5-minute limit, elapse(300) ends the run on its last tick.
            d_->app.clock.advance(1000);
            tick(1);
        }
    }

    QStringList resultLines() {
        QStringList lines;
        // Label5 to Label8 are the four result lines: problems, ○ count, score and time.
        for (int n = 5; n <= 8; ++n)
            lines << Ui::text(w(), QStringLiteral("Label%1").arg(n));
        return lines;
    }

    // The run controls that can be used now; "wheels" stands for the five
    // wheels and "◆", which are always enabled or disabled together.
    QStringList usable() {
        QStringList names;
        if (Ui::enabled(w(), QStringLiteral("ComboBox2")))
            names << QStringLiteral("time");
        // Index n - 3 maps CuteButton3 to CuteButton6 onto these names in order, so the list comes
        // out in the order the expectations use.
        const char* buttons[] = {"スタート", "次へ", "ストップ", "けっか"};
        for (int n = 3; n <= 6; ++n)
            if (Ui::enabled(w(), QStringLiteral("CuteButton%1").arg(n)))
                names << QString::fromUtf8(buttons[n - 3]);
        int wheels = 0;
        // ComboBox3 to ComboBox8 are six controls; a count between 1 and 5 is reported as "some
        // wheels" so a partly enabled set shows up as a mismatch.
        for (int n = 3; n <= 8; ++n)
            wheels += Ui::enabled(w(), QStringLiteral("ComboBox%1").arg(n)) ? 1 : 0;
        if (wheels == 6)
            names << QStringLiteral("wheels");
        else if (wheels > 0)
            names << QStringLiteral("some wheels");
        return names;
    }

    void expectState(const QStringList& controls, const QString& prompt, const QList<int>& cues) {
        QCOMPARE(usable(), controls);
        QCOMPARE(Ui::text(w(), QStringLiteral("Label3")), prompt);
        QCOMPARE(d_->app.cueLog(), cues);
        // Cleared after every check, so the next check sees only the cues of its own step.
        d_->app.clearCues();
    }

private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        d_ = std::make_unique<Drill>(storePath());
    }
    void cleanup() { d_.reset(); }

    void statesOfARun() {
        // Before any choice nothing can be used, not even the time list.
        expectState({}, QStringLiteral("「メニュー」を選んでね！"), {12});
        Ui::choose(w(), QStringLiteral("ComboBox1"), 0);
        expectState({"time"}, QStringLiteral("「時間」を選んでね！"), {17});
        Ui::choose(w(), QStringLiteral("ComboBox2"), 0);
        expectState({"スタート"}, QStringLiteral("「スタート」ボタンをおしてね！"), {17});
        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        // 「スタート」 gives two cues in order, and only the wheels can be used until an answer is
        // judged.
        expectState({"wheels"}, PromptAnswer, {12, 11});
        QCOMPARE(Ui::text(w(), QStringLiteral("Label4")),
                 QStringLiteral(
                     "問題番号： 1\n\n答えは、仮分数なら帯分数にし、できるだけ\n小さく約分する。"));
        // Whole part, numerator, denominator and sign for each fraction, then "="; whole-part
        // labels are not read, since 3/4 + 5/6 has none.
        const QStringList shown = {Ui::text(w(), "Label11"), Ui::text(w(), "Label10"),
                                   Ui::text(w(), "Label21"), Ui::text(w(), "Label14"),
                                   Ui::text(w(), "Label13"), Ui::text(w(), "Label22")};
        QCOMPARE(shown, QStringList({"3", "4", "+", "5", "6", "="}));
        QVERIFY(Ui::visible(w(), "Shape1") && Ui::visible(w(), "Shape2"));
        QVERIFY(!Ui::visible(w(), "Shape3") && !Ui::visible(w(), "Shape4"));

        // Turning one wheel alone is not an answer: the prompt stays and only the wheels remain
        // usable.
        Ui::choose(w(), QStringLiteral("ComboBox7"), 1);
        expectState({"wheels"}, PromptAnswer, {17});
        Ui::choose(w(), QStringLiteral("ComboBox8"), 0);
        expectState({"次へ", "ストップ", "wheels"}, QStringLiteral("「次へ」ボタンで進めてね！"),
                    {12});
        nextSum();
        expectState({"wheels"}, PromptAnswer, {11});
        QVERIFY(
            Ui::text(w(), QStringLiteral("Label4")).startsWith(QStringLiteral("問題番号： 2\n\n")));
        enter(0, 6, 5);
        // Cleared so that the next check sees only the cue given by 「ストップ」.
        d_->app.clearCues();
        Ui::click(w(), QStringLiteral("CuteButton5"));
        // Wheels stay enabled after the run ends, so "wheels" is still listed with 「スタート」 and
        // 「けっか」.
        expectState({"スタート", "けっか", "wheels"}, PromptDone, {19});
        QCOMPARE(Ui::text(w(), QStringLiteral("Label4")), QString());

        Ui::click(w(), QStringLiteral("CuteButton6"));
        QVERIFY(Ui::visible(w(), QStringLiteral("DBGrid1")));
        expectState({"スタート", "けっか", "wheels"},
                    QStringLiteral("もう一度「けっか」ボタンをおすと消えるよ！"), {});
        Ui::click(w(), QStringLiteral("CuteButton6"));
        QVERIFY(!Ui::visible(w(), QStringLiteral("DBGrid1")));
        expectState({"スタート", "けっか", "wheels"}, PromptDone, {});

        // A new menu choice leaves the run: back to choosing the time.
        Ui::choose(w(), QStringLiteral("ComboBox1"), 1);
        expectState({"time"}, QStringLiteral("「時間」を選んでね！"), {17});
        // Leaving a run also blanks the four result lines.
        QVERIFY(resultLines().join(QString()).isEmpty());
    }

    void verdictRows_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<Operands>("operands");
        QTest::addColumn<Operands>("entry");
        QTest::addColumn<QStringList>("row"); // MND, KAI, KOT, HNT
        // 3/4 + 5/6 = 9/12 + 10/12 = 19/12, shown as 1・7/12.
        QTest::newRow("right") << 1 << Operands{0, 4, 3, 0, 6, 5} << Operands{1, 12, 7}
                               << QStringList{" 3/4 + 5/6", " 1・7/12", " 1・7/12", " ○"};
        // 19/12 equals the answer but is marked ×, since the answer must be a mixed number.
        QTest::newRow("improper") << 1 << Operands{0, 4, 3, 0, 6, 5} << Operands{0, 12, 19}
                                  << QStringList{" 3/4 + 5/6", " 1・7/12", " 19/12", " ×"};
        // 2・2/3 - 1・1/2 = 16/6 - 9/6 = 7/6 = 1・1/6; an entry with denominator 0 is stored as "
        // 7/0" and marked ×.
        QTest::newRow("numerator only") << 2 << Operands{2, 3, 2, 1, 2, 1} << Operands{0, 0, 7}
                                        << QStringList{" 2・2/3 - 1・1/2", " 1・1/6", " 7/0", " ×"};
        // A whole result, posed after a problem with a fraction answer.
        QTest::newRow("whole alone")
            << 3 << Operands{1, 2, 1, 0, 3, 1, 0, 6, 1} << Operands{2, 0, 0}
            << QStringList{" 1・1/2 + 1/3 + 1/6", " 2", " 2", " ○"};
        // Entering 2 with denominator 1 and numerator 0 is also judged ○ and is written back as "
        // 2".
        QTest::newRow("whole over 01")
            << 3 << Operands{1, 2, 1, 0, 3, 1, 0, 6, 1} << Operands{2, 1, 0}
            << QStringList{" 1・1/2 + 1/3 + 1/6", " 2", " 2", " ○"};
    }
    void verdictRows() {
        QFETCH(int, menu);
        QFETCH(Operands, operands);
        QFETCH(Operands, entry);
        QFETCH(QStringList, row);
        // The first problem has a fraction answer and is answered wrongly.
        chooseMenuAndTime(menu, 0);
        // For menu 3 the first problem is 1・1/2 + 1/3 + 2/5 = 67/30 = 2・7/30, an answer with a
        // fraction.
        script(menu, menu <= 2 ? Operands{0, 2, 1, 0, 3, 1} : Operands{1, 2, 1, 0, 3, 1, 0, 5, 2});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        // All zeros, so the first row is × and the tested problem is number 2.
        enter(0, 0, 0);
        script(menu, operands, false);
        Ui::click(w(), QStringLiteral("CuteButton4"));
        enter(entry[0], entry[1], entry[2]);

        const QList<ResultRow>& rows = d_->store.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].HNT, QStringLiteral(" ×"));
        QCOMPARE(rows[1].NB, 2);
        QCOMPARE(QStringList({rows[1].MND, rows[1].KAI, rows[1].KOT, rows[1].HNT}), row);
        // The first problem is always wrong, so the correct count is 1 exactly when the second row
        // is ○.
        QCOMPARE(d_->app.state.CorrectCount, row[3] == QStringLiteral(" ○") ? 1 : 0);
    }

    void aDrillMayEncodeItsOwnAnswer_data() {
        QTest::addColumn<Operands>("entry");
        QTest::addColumn<int>("enteredValue");
        QTest::newRow("whole alone") << Operands{2, 0, 0} << 20000;
        QTest::newRow("whole over 01") << Operands{2, 1, 0} << 20100;
    }
    void aDrillMayEncodeItsOwnAnswer() {
        QFETCH(Operands, entry);
        QFETCH(int, enteredValue);
        // The new screen shares ctx with the form, so its verdict lands in the same state and the
        // same store.
        d_->form.hide();
        // The ahead-of-time numeric arguments are passed as they are; the topic supplies the
        // single problem.
        DrillScreen drill(d_->ctx, 11, {QStringLiteral("drill"), {}}, {},
                          std::make_unique<WholeAnswerTopic>());
        drill.show();
        Ui::choose(&drill, QStringLiteral("ComboBox1"), 0);
        Ui::choose(&drill, QStringLiteral("ComboBox2"), 0);
        Ui::click(&drill, QStringLiteral("CuteButton3"));
        enter(entry[0], entry[1], entry[2], &drill);
        QCOMPARE(d_->app.state.CorrectValue, 20100);
        QCOMPARE(d_->app.state.EnteredValue, enteredValue);
        // value(0) yields a default row when the store is empty, so a missing row fails the
        // comparison instead of crashing.
        const ResultRow& row = d_->store.rows().value(0);
        QCOMPARE(QStringList({row.MND, row.KAI, row.KOT, row.HNT}),
                 QStringList({" 2/3 x 3", " 2", " 2", " ○"}));

        // Without its own encoding a drill mirrors the answer's value().
        drill.hide();
        d_->form.show();
        chooseMenuAndTime(3, 0);
        // The same whole answer 2, this time from the form's own sum, where both entries give
        // 20000 as the expected value.
        script(3, {1, 2, 1, 0, 3, 1, 0, 6, 1});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        enter(entry[0], entry[1], entry[2]);
        QCOMPARE(d_->app.state.CorrectValue, 20000);
    }

    void rowsOfARunStayUntilTheNextStart() {
        startSums();
        enter(1, 12, 7);
        nextSum();
        enter(0, 6, 4);
        nextSum();
        enter(0, 6, 5);
        QCOMPARE(d_->store.rows().size(), 3);
        // The first column of the third row of the store's model holds 3.
        QCOMPARE(d_->store.model()->index(2, 0).data().toInt(), 3);

        // The program ends and starts again: the rows are still in the file.
        d_.reset();
        d_ = std::make_unique<Drill>(storePath());
        QVERIFY(d_->store.ReopenResults());
        QList<int> numbers;
        for (const ResultRow& r : d_->store.rows())
            numbers << r.NB;
        QCOMPARE(numbers, QList<int>({1, 2, 3}));
        QCOMPARE(d_->store.rows()[1].HNT, QStringLiteral(" ×"));

        // A new 「スタート」 clears the rows both in memory and in the file, checked here through a
        // separate store.
        startSums();
        QVERIFY(d_->store.rows().isEmpty());
        TDataModule1 file(storePath());
        QVERIFY(file.ReopenResults());
        QVERIFY(file.rows().isEmpty());
    }

    void resultLinesOfAStoppedRun() {
        startSums();
        enter(1, 12, 7);
        nextSum();
        enter(0, 6, 5);
        nextSum();
        enter(0, 6, 4); // wrong
        // 125000 ms is 2 minutes 5 seconds.
        d_->app.clock.advance(125000);
        Ui::click(w(), QStringLiteral("CuteButton5"));
        // Two ○ out of three gives 66, not 67: 200 / 3 = 66.67 is cut down, not rounded.
        QCOMPARE(resultLines(),
                 QStringList({"問　題： 3", "○の数： 2", "点　数： 66 点", "時　間： 2 分 5 秒"}));
    }

    void timeLimit_data() {
        QTest::addColumn<int>("timeItem");
        QTest::addColumn<int>("seconds");
        QTest::newRow("なし") << 0 << 0;
        // Time items 1 to 3 are limits of 300, 600 and 900 seconds.
        QTest::newRow("５ふん") << 1 << 300;
        QTest::newRow("１０ぷん") << 2 << 600;
        QTest::newRow("１５ふん") << 3 << 900;
    }
    void timeLimit() {
        QFETCH(int, timeItem);
        QFETCH(int, seconds);
        startSums(timeItem);
        if (seconds == 0) {
            QVERIFY(!timer3()->isActive());
            return;
        }
        QVERIFY(timer3()->isActive());
        QCOMPARE(timer3()->interval(), 1000);
        enter(1, 12, 7);
        nextSum(); // the limit keeps running across "次へ"
        // The clock has not moved, so these ticks show that ticking alone, with no time gone, does
        // not end the run.
        tick(seconds - 1);
        QVERIFY(d_->dialogs.infos.isEmpty());
        QVERIFY(timer3()->isActive());

        // The run ends at the tick, not when the child closes the message.
        d_->app.clock.advance(seconds * 1000);
        // A minute passes while the time-up message is open; the expected result lines still show
        // exactly the limit.
        d_->dialogs.whileOpen = [this] { d_->app.clock.advance(60000); };
        d_->app.clearCues();
        tick(1);
        QCOMPARE(d_->dialogs.infos, QStringList({TimeUp}));
        QVERIFY(!timer3()->isActive());
        // The second problem is counted though unanswered: 2 problems with one ○ give 50 points.
        QCOMPARE(resultLines(),
                 QStringList({"問　題： 2", "○の数： 1", "点　数： 50 点",
                              QStringLiteral("時　間： %1 分 0 秒").arg(seconds / 60)}));
        QCOMPARE(usable(), QStringList({"スタート", "けっか", "wheels"}));
        QCOMPARE(Ui::text(w(), QStringLiteral("Label3")), PromptDone);
        QCOMPARE(d_->app.cueLog(), QList<int>({19}));
        // Further ticks bring no second message.
        tick(5);
        QCOMPARE(d_->dialogs.infos.size(), 1);
    }

    // A timer runs early or late; the run ends at the limit all the same.
    void timeUpWritesTheLimit_data() {
        QTest::addColumn<QList<int>>("ticksAt"); // ms after "スタート"; the last ends the run
        QTest::addColumn<int>("wakeAt");         // the interval after the first tick, 0: none
        // The tick at 299766 ms is 234 ms early; the drill stays active and rearms for the
        // remaining 300000 - 299766 = 234 ms, and the tick at 300000 ends the run.
        QTest::newRow("tick 234 ms early") << QList<int>{299766, 300000} << 234;
        QTest::newRow("tick 1.7 s late") << QList<int>{301700} << 0;
        QTest::newRow("on time") << QList<int>{300000} << 0;
    }
    void timeUpWritesTheLimit() {
        QFETCH(QList<int>, ticksAt);
        QFETCH(int, wakeAt);
        startSums(1);
        QVERIFY(timer3()->isActive());
        // Expected to be a PreciseTimer.
        QCOMPARE(timer3()->timerType(), Qt::PreciseTimer);
        enter(1, 12, 7);
        int now = 0;
        for (int at : ticksAt) {
            QVERIFY(d_->dialogs.infos.isEmpty());
            d_->app.clock.advance(at - now);
            now = at;
            tick(1);
            // The interval is checked only after the first tick and only in the early case, where
            // a shortened wake is expected.
            if (wakeAt > 0 && at == ticksAt.first()) {
                QVERIFY(timer3()->isActive());
                QCOMPARE(timer3()->interval(), wakeAt);
            }
        }
        QCOMPARE(d_->dialogs.infos, QStringList({TimeUp}));
        // The early and late cases both record exactly the 5-minute limit, not the moment of the
        // last tick.
        QCOMPARE(resultLines().at(3), QStringLiteral("時　間： 5 分 0 秒"));
        QVERIFY(!timer3()->isActive());

        // The next run ticks every second again.
        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        // The shortened interval from a rearm does not carry over to a new run.
        QCOMPARE(timer3()->interval(), 1000);
    }

    void startRestartsTheTimeLimit() {
        startSums(1);
        enter(1, 12, 7);
        // 200 seconds of the first run's limit pass before 「ストップ」.
        elapse(200);
        Ui::click(w(), QStringLiteral("CuteButton5"));
        QVERIFY(!timer3()->isActive());
        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        // The limit counts from the new 「スタート」: after 299 seconds there is no message, the 300th
        // second brings it, so the 200 seconds of the last run were not carried over.
        elapse(299);
        QVERIFY(d_->dialogs.infos.isEmpty());
        elapse(1);
        QCOMPARE(d_->dialogs.infos, QStringList({TimeUp}));

        // The next run without a limit has none.
        chooseMenuAndTime(2, 0);
        script(2, {0, 2, 1, 0, 3, 1});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        QVERIFY(!timer3()->isActive());
    }

    // The item already chosen, chosen again: a stray click while the run goes
    // on changes nothing; once the run has ended it asks for a new time.
    void sameMenuItemAgain_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("asksForTime");
        QTest::newRow("answering") << "answering" << false;
        QTest::newRow("judged") << "judged" << false;
        QTest::newRow("ストップ") << "stop" << true;
        QTest::newRow("time-up") << "time-up" << true;
    }
    void sameMenuItemAgain() {
        QFETCH(QString, moment);
        QFETCH(bool, asksForTime);
        startSums(1);
        if (moment != QStringLiteral("answering"))
            enter(1, 12, 7);
        if (moment == QStringLiteral("stop"))
            Ui::click(w(), QStringLiteral("CuteButton5"));
        else if (moment == QStringLiteral("time-up"))
            elapse(300);
        // Captured before the stray choice, so the check after it needs no list of its own per
        // moment.
        const QStringList controls = usable();
        const QString prompt = Ui::text(w(), QStringLiteral("Label3"));
        d_->app.clearCues();

        Ui::choose(w(), QStringLiteral("ComboBox1"), 0);
        if (!asksForTime) {
            expectState(controls, prompt, {});
            // Still active, and still on problem 1: the run was not restarted.
            QVERIFY(timer3()->isActive());
            QVERIFY(Ui::text(w(), QStringLiteral("Label4"))
                        .startsWith(QStringLiteral("問題番号： 1\n")));
            return;
        }
        expectState({"time"}, QStringLiteral("「時間」を選んでね！"), {17});
        // The time list is reset to its placeholder, so a time must be chosen again.
        QCOMPARE(Ui::text(w(), QStringLiteral("ComboBox2")), QStringLiteral("    時間"));
        Ui::choose(w(), QStringLiteral("ComboBox2"), 2);
        expectState({"スタート"}, QStringLiteral("「スタート」ボタンをおしてね！"), {17});
        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        QVERIFY(timer3()->isActive());
        elapse(599);
        // In the time-up case the message of the earlier run is already in the list, so 599
        // seconds of the new run must add nothing to it.
        QCOMPARE(d_->dialogs.infos.size(), moment == QStringLiteral("time-up") ? 1 : 0);
        elapse(1);
        QCOMPARE(d_->dialogs.infos.last(), TimeUp);
    }

    void oneVerdictPerProblem() {
        auto* submit = d_->form.findChild<SimpleCombo*>(QStringLiteral("ComboBox8"));
        auto pickAgain = [&] {
            // Clearing the choice lets item 0 be chosen again, as a second press of 「◆」 on the
            // same problem.
            submit->setItemIndex(-1);
            Ui::choose(w(), QStringLiteral("ComboBox8"), 0);
        };
        startSums();
        enter(1, 12, 7);
        pickAgain();
        // The second press adds no row: one verdict per problem.
        QCOMPARE(d_->store.rows().size(), 1);
        Ui::click(w(), QStringLiteral("CuteButton5"));
        // After 「ストップ」 the wheels still work, but neither a new answer nor a press adds a row or
        // changes the score.
        enter(1, 12, 7);
        pickAgain();
        QCOMPARE(d_->store.rows().size(), 1);
        QCOMPARE(resultLines().at(2), QStringLiteral("点　数： 100 点"));
        QVERIFY(!Ui::enabled(w(), QStringLiteral("CuteButton4")));
    }

    void leavingOrChoosingEndsTheTimeLimit_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu chosen") << QStringLiteral("ComboBox1");
        QTest::newRow("もくじへ") << QStringLiteral("CuteButton2");
    }
    void leavingOrChoosingEndsTheTimeLimit() {
        QFETCH(QString, how);
        startSums(1);
        enter(1, 12, 7);
        if (how == QStringLiteral("ComboBox1"))
            Ui::choose(w(), how, 2);
        else
            Ui::click(w(), how);
        QVERIFY(!timer3()->isActive());
        // 「もくじへ」 hides the form; shown again, it is back at its first state with nothing usable
        // and the menu placeholder.
        if (!d_->form.isVisible()) {
            d_->form.show();
            QCOMPARE(usable(), QStringList());
            QCOMPARE(Ui::text(w(), QStringLiteral("ComboBox1")), QStringLiteral("  メニュー"));
        }
    }

    void scoreUsesTheRunsOwnCounters() {
        startSums();
        enter(1, 12, 7);
        // Garbage left in the shared counters; the expected lines show that the score comes from
        // the run's own counts, 1 of 1 and 100 points.
        d_->app.state.ProblemCount = 0; // as another screen may leave them
        d_->app.state.CorrectCount = 5;
        Ui::click(w(), QStringLiteral("CuteButton5"));
        QCOMPARE(resultLines().mid(0, 3),
                 QStringList({"問　題： 1", "○の数： 1", "点　数： 100 点"}));
    }

    void elapsedTimeIgnoresClockChanges() {
        // The wall clock starts just before midnight.
        d_->app.clock.current = QDateTime(QDate(2026, 12, 9), QTime(23, 59, 30));
        startSums();
        enter(1, 12, 7);
        // The monotonic count moves 65 seconds while the wall clock is set back almost an hour;
        // the result shows 1 minute 5 seconds, taken from the monotonic count.
        d_->app.clock.monotonic += 65000;
        d_->app.clock.current = QDateTime(QDate(2026, 12, 9), QTime(23, 0, 35)); // set back
        Ui::click(w(), QStringLiteral("CuteButton5"));
        QCOMPARE(resultLines().at(3), QStringLiteral("時　間： 1 分 5 秒"));
    }

    void resultsButtonFollowsTheGrid() {
        startSums();
        enter(0, 12, 19);
        Ui::click(w(), QStringLiteral("CuteButton5"));
        // With the shared flag already 1, the first click still opens the grid, so the flag does
        // not decide whether the grid is shown.
        d_->app.state.ResultsShown = 1; // left set by another screen
        Ui::click(w(), QStringLiteral("CuteButton6"));
        auto* grid = d_->form.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        QVERIFY(grid->isVisible());
        // Fixed geometry and column widths are checked as exact pixel values.
        QCOMPARE(grid->geometry(), QRect(158, 112, 619, 401));
        QCOMPARE(grid->model()->rowCount(), 1);
        // Column 3 holds the answer as entered, " 19/12".
        QCOMPARE(grid->model()->index(0, 3).data().toString(), QStringLiteral(" 19/12"));
        QStringList titles;
        QList<int> widths;
        for (int c = 0; c < 5; ++c) {
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
            widths << grid->columnWidth(c);
        }
        QCOMPARE(titles, QStringList({"番号", "問題", "答え（正）", "答え（入力）", "○×"}));
        QCOMPARE(widths, QList<int>({40, 300, 100, 100, 40}));
        QCOMPARE(d_->app.state.ResultsShown, 1);
        Ui::click(w(), QStringLiteral("CuteButton6"));
        QVERIFY(!grid->isVisible());
        // Only closing the grid sets the shared flag back to 0.
        QCOMPARE(d_->app.state.ResultsShown, 0);
    }

    void rowsTheFileMissedReachIt_data() {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("released");
        QTest::newRow("ストップ") << QStringLiteral("stop") << true;
        QTest::newRow("time-up") << QStringLiteral("time-up") << true;
        QTest::newRow("もくじへ") << QStringLiteral("leave") << true;
        QTest::newRow("exit") << QStringLiteral("exit") << true;
        QTest::newRow("exit, file still held") << QStringLiteral("exit") << false;
    }
    void rowsTheFileMissedReachIt() {
        QFETCH(QString, moment);
        QFETCH(bool, released);
        startSums(1);
        enter(1, 12, 7);
        nextSum();
        enter(0, 6, 5);
        nextSum();
        // The first two verdicts reached the file while it was free.
        QCOMPARE(numbersInFile(storePath()), QList<int>({1, 2}));
        // The last verdict comes while another program holds the file.
        auto other = std::make_unique<OtherWriter>(storePath());
        enter(0, 6, 4);
        // The row is kept in memory though the file missed it, and the error is told once.
        QCOMPARE(d_->store.rows().size(), 3);
        QCOMPARE(d_->dialogs.errors.size(), 1);
        if (released)
            other.reset();

        if (moment == QStringLiteral("stop"))
            Ui::click(w(), QStringLiteral("CuteButton5"));
        else if (moment == QStringLiteral("time-up"))
            elapse(300);
        else if (moment == QStringLiteral("leave"))
            Ui::click(w(), QStringLiteral("CuteButton2"));
        else
            QCOMPARE(KeepResultsAtExit(d_->store, d_->dialogs), released);
        // Released in every case so that numbersInFile can open the file below.
        other.reset();

        if (released) {
            QCOMPARE(numbersInFile(storePath()), QList<int>({1, 2, 3}));
            // A write that succeeds later adds no further message.
            QCOMPARE(d_->dialogs.errors.size(), 1); // nothing more to tell
        } else {
            QCOMPARE(numbersInFile(storePath()), QList<int>({1, 2}));
            QCOMPARE(d_->dialogs.errors.size(), 2);
            QVERIFY(d_->dialogs.errors.last().startsWith(
                QStringLiteral("ドリルの さいごの けっかを のこせなかったよ。")));
        }
    }

    // Every run that ends is kept in the history with its problems; a run
    // left before its first verdict has nothing to keep.
    void runsEndIntoTheHistory_data() {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("timeItem");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<RunEnding>("ending");
        QTest::addColumn<QList<int>>("figures"); // time limit, problems, ○, score, seconds
        QTest::addColumn<int>("rows");
        // Stop after one right and one wrong: 2 problems, 1 ○, 50 points, 125 seconds and two
        // rows.
        QTest::newRow("ストップ") << "stop" << 0 << true << RunEnding::Stopped
                                  << QList<int>{0, 2, 1, 50, 125} << 2;
        // Time-up counts the second problem though it has no row, and the seconds are the
        // 300-second limit.
        QTest::newRow("time up, second problem unanswered")
            << "time-up" << 1 << true << RunEnding::TimeUp << QList<int>{300, 2, 1, 50, 300} << 1;
        // Leaving counts the shown but unanswered second problem, so the figures match 「ストップ」 but
        // only one row was written.
        QTest::newRow("もくじへ") << "leave" << 2 << true << RunEnding::Left
                                  << QList<int>{600, 2, 1, 50, 125} << 1;
        QTest::newRow("another menu item")
            << "menu" << 0 << true << RunEnding::Left << QList<int>{0, 2, 1, 50, 125} << 1;
        // Leaving before any verdict keeps no run.
        QTest::newRow("もくじへ before a verdict")
            << "leave-at-once" << 0 << false << RunEnding::Left << QList<int>{} << 0;
    }
    void runsEndIntoTheHistory() {
        QFETCH(QString, end);
        QFETCH(int, timeItem);
        QFETCH(bool, kept);
        QFETCH(RunEnding, ending);
        QFETCH(QList<int>, figures);
        QFETCH(int, rows);
        // Read before 「スタート」; the run's start and end times are compared with it.
        const QDateTime started = d_->app.clock.current;
        startSums(timeItem);
        if (end == QStringLiteral("leave-at-once")) {
            Ui::click(w(), QStringLiteral("CuteButton2"));
        } else {
            enter(1, 12, 7);
            nextSum();
            if (end == QStringLiteral("stop"))
                enter(0, 6, 4); // wrong
            if (end == QStringLiteral("time-up")) {
                elapse(300);
            } else {
                // 125 seconds pass before the run is ended, matching the figures above.
                d_->app.clock.advance(125000);
                if (end == QStringLiteral("stop"))
                    Ui::click(w(), QStringLiteral("CuteButton5"));
                else if (end == QStringLiteral("leave"))
                    Ui::click(w(), QStringLiteral("CuteButton2"));
                else
                    Ui::choose(w(), QStringLiteral("ComboBox1"), 1);
            }
        }
        // Stopping, leaving or choosing again later keeps nothing more.
        if (d_->form.isVisible())
            Ui::choose(w(), QStringLiteral("ComboBox1"), 2);
        else
            d_->form.show();

        TDataModule1 file(storePath());
        QList<DrillRun> runs;
        // Read through a separate store, so the history is what reached the file.
        QVERIFY(file.readHistory(&runs));
        QCOMPARE(runs.size(), kept ? 1 : 0);
        if (!kept)
            return;
        const DrillRun& run = runs.first();
        QCOMPARE(QList<int>({run.drill, run.menu}), QList<int>({7, 1}));
        QCOMPARE(run.ending, ending);
        QCOMPARE(QList<int>({run.timeLimit, run.problems, run.correct, run.score, run.seconds}),
                 figures);
        QCOMPARE(run.started, started);
        // The end time is the start plus the recorded seconds, so at time-up it is the limit, not
        // the moment of the check.
        QCOMPARE(run.ended, started.addSecs(figures[4]));
        QList<ResultRow> problems;
        QVERIFY(file.readRunProblems(run.id, &problems));
        // The run's problems equal the first rows the store still holds in memory.
        QCOMPARE(problems, d_->store.rows().mid(0, rows));
        QCOMPARE(problems.size(), rows);
        QCOMPARE(problems.first().MND, QStringLiteral(" 3/4 + 5/6"));
        // No run end in this table causes an error message.
        QVERIFY(d_->dialogs.errors.isEmpty());
    }

    void storeProblemShownOncePerRun() {
        // A plain file stands where the data folder should be.
        const QString blocker = dir_->filePath(QStringLiteral("blocked"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        d_.reset();
        d_ = std::make_unique<Drill>(blocker + QStringLiteral("/kyozai.sqlite"));
        QString promptDuringMessage;
        // Captured while the error message is open, to see how far the start had gone.
        d_->dialogs.whileOpen = [&] { promptDuringMessage = Ui::text(w(), "Label3"); };

        startSums(1);
        QCOMPARE(d_->dialogs.errors.size(), 1);
        QVERIFY(d_->dialogs.errors[0].startsWith(
            QStringLiteral("けっかを ほぞんできなかったよ。おうちの人に 見せてね。")));
        // The prompt for answering is already set when the message appears.
        QCOMPARE(promptDuringMessage, PromptAnswer); // the start was complete
        QVERIFY(timer3()->isActive());
        enter(1, 12, 7);
        QCOMPARE(usable(), QStringList({"次へ", "ストップ", "wheels"}));
        nextSum();
        enter(0, 6, 5);
        // Later failed writes in the same run show no further message.
        QCOMPARE(d_->dialogs.errors.size(), 1);
        Ui::click(w(), QStringLiteral("CuteButton5"));
        QCOMPARE(resultLines().at(1), QStringLiteral("○の数： 2"));
        // The store's model still lists both rows, so 「けっか」 can show the run without the file.
        QCOMPARE(d_->store.model()->rowCount(), 2); // "けっか" still lists the run

        script(1, {0, 4, 3, 0, 6, 5});
        Ui::click(w(), QStringLiteral("CuteButton3"));
        // Each new run may tell the failure once more.
        QCOMPARE(d_->dialogs.errors.size(), 2); // a new run, a new message
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every private slot, with
// init before and cleanup after each.
QTEST_MAIN(DrillRunTest)
#include "test_drill_run.moc"
