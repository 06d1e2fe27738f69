// The drill screen: the menu and time boxes, "スタート", "次へ", "ストップ",
// "けっか", the wheels and "◆", the problem row built from the topic's table,
// the result lines and the results grid. Each action steps the run
// (DrillSession) and renders where it stands; the verdicts go to the results
// store, a run that ended to the history.
#include "drills/DrillScreen.h"

#include "core/AnswerWheels.h"
#include "core/CuteButton.h"
#include "core/PracticeState.h"
#include "core/Seams.h"
#include "core/SimpleCombo.h"
#include "core/SoundCues.h"
#include "core/Style.h"
#include "drills/DrillLogic.h"
#include "drills/untDTM.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTimer>

namespace {

// Faces of the four run buttons, each its own colour.
const QColor StartFace{150, 222, 150};
const QColor NextFace = Style::NextButton;
const QColor StopFace{255, 190, 120};
const QColor ResultsFace = Style::SkyBlue;

// Where things stand on every drill screen: the menu and time boxes at the
// left, the run buttons at the right ("スタート" first, the others below it),
// the work, the wheels and the results grid between them.
constexpr QPoint MenuAt{16, 100};
constexpr QPoint TimeAt{16, 290};
constexpr QRect FirstRunButton{800, 110, 136, 42};
constexpr int WorkLeft = 166;
constexpr QPoint WheelsAt{WorkLeft + 424, 200};
constexpr int GridTop = 112, GridHeight = 401;
constexpr int TickMs = 1000; // Timer3 looks at the time limit every second

// The problem row: numerators sit on the bars, denominators under them.
constexpr int RowMiddle = 320; // the bars' height on the screen

RowMetrics problemRowMetrics(int signPad) {
    RowMetrics m;
    m.lineHeight = 36;
    m.barThickness = 3;
    m.barPad = 6;
    m.signPad = signPad;
    m.wholePad = 2;
    m.wholeGap = 5;
    m.minFraction = 40;
    m.minSign = 30;
    return m;
}

// The prompt while the results grid shows, and the message at the time limit;
// the prompt of each phase of the run is in lookOf().
const QString PromptGrid = QStringLiteral("もう一度「けっか」ボタンをおすと消えるよ！");
const QString TimeUp = QStringLiteral("時間だから、ドリルを終わるよ！");

QLabel* numberLabel(QWidget* parent, int number) {
    auto* label = Style::label(parent, QStringLiteral("Label%1").arg(number), QString(),
                               Style::rounded(28, true), Style::Navy, QRect(WorkLeft, 0, 0, 0));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

DrillScreen::DrillScreen(AppContext& ctx, int form, const ScreenTitles& titles,
                         const DrillGrid& grid, std::unique_ptr<DrillTopic> topic, QWidget* parent)
    : TopicScreen(ctx, form, titles.chapter, QStringLiteral("ドリル"), parent), gridAt_(grid),
      session_(form, std::move(topic), ctx.clock, ctx.random) {}

DrillScreen::~DrillScreen() = default;

void DrillScreen::build() {
    buildControls();
    buildGrid();
    buildProblemRow();
}

void DrillScreen::buildControls() {
    prompt()->setText(QStringLiteral("じかんをえらんでね！"));

    heading_ = Style::label(this, QStringLiteral("Label4"), QStringLiteral("問題番号："),
                            Style::rounded(18, true), Style::Navy, QRect(WorkLeft, 96, 620, 100));
    heading_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const char* const lines[] = {"問　題：", "○の数：", "点　数：", "時　間："};
    for (int i = 0; i < 4; ++i) {
        const QRect place(WorkLeft + (i % 2) * 260, 524 + (i / 2) * 34, 250, 30);
        resultLines_.push_back(Style::label(this, QStringLiteral("Label%1").arg(5 + i),
                                            QString::fromUtf8(lines[i]), Style::rounded(20, true),
                                            Style::Navy, place));
    }

    auto* menu = new SimpleCombo(this, QStringLiteral("ComboBox1"), session_.setup().menuItems,
                                 QStringLiteral("  メニュー"), Style::White, Style::rounded(19),
                                 MenuAt, 134);
    auto* time =
        new SimpleCombo(this, QStringLiteral("ComboBox2"), DrillTimeItems(),
                        QStringLiteral("    時間"), Style::White, Style::rounded(19), TimeAt, 134);
    // The item already chosen, chosen again, asks for a new time once the
    // run has ended (the run ignores it while it goes on).
    menu->setRepeatChoices(true);
    connect(menu, &SimpleCombo::changed, this, &DrillScreen::menuChosen);
    connect(time, &SimpleCombo::changed, this, &DrillScreen::timeChosen);

    const struct {
        int number;
        const char* caption;
        QColor face;
        void (DrillScreen::*handler)();
    } buttons[] = {{3, "スタート", StartFace, &DrillScreen::startRun},
                   {4, "次へ", NextFace, &DrillScreen::nextProblem},
                   {5, "ストップ", StopFace, &DrillScreen::stopRun},
                   {6, "けっか", ResultsFace, &DrillScreen::toggleResults}};
    for (const auto& b : buttons) {
        auto* button = new TCuteButton(this, QStringLiteral("CuteButton%1").arg(b.number),
                                       QString::fromUtf8(b.caption), b.face, Style::Navy, 19,
                                       FirstRunButton.translated(0, (b.number - 3) * 60));
        connect(button, &QPushButton::clicked, this, b.handler);
    }

    // Whole part ComboBox7, denominator 6 and 5, numerator 4 and 3; "◆" is ComboBox8.
    wheels_ = new AnswerWheels(
        this, {WheelRow::fraction(true, 3), 8, {QStringLiteral("◆")}, WheelsAt, 25});
    wheels_->arm(); // a drill's wheels are always on the screen
    connect(wheels_, &AnswerWheels::submitted, this, &DrillScreen::JudgeDrillAnswer);

    timer3_ = new QTimer(this);
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(TickMs);
    timer3_->setTimerType(Qt::PreciseTimer);
    connect(timer3_, &QTimer::timeout, this, &DrillScreen::Timer3Timer);
}

void DrillScreen::buildGrid() {
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("DBGrid1"));
    if (ctx_.results)
        grid_->setModel(ctx_.results->model());
    grid_->setGeometry(gridAt_.left, GridTop, gridAt_.width, GridHeight);
    Style::resultsTable(
        grid_, 16,
        QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                       "border: 1px solid %3; padding: 2px; }")
            .arg(QColor(236, 233, 216).name(), Style::Navy.name(), Style::GridLine.name()));
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setFocusPolicy(Qt::NoFocus);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int widths[] = {40, gridAt_.problemColumn, 100, 100, 40};
    for (int column = 0; column < 5; ++column)
        grid_->setColumnWidth(column, widths[column]);
    grid_->hide();
    // The "◆" box stands beyond the right edge of some grids.
    results_ = std::make_unique<PanelToggle>(
        grid_, ctx_.state.ResultsShown,
        [this](QWidget* grid) { grid->move(gridAt_.left, GridTop); },
        std::vector<QWidget*>{wheels_->submitBox()});
}

void DrillScreen::buildProblemRow() {
    for (const RowItem& item : session_.setup().problemRow) {
        switch (item.kind) {
        case RowItem::Kind::Slot:
            for (int n : {item.slot.whole, item.slot.den, item.slot.num})
                numberLabel(this, n);
            makeBar(this, item.slot.bar, QRect(WorkLeft, RowMiddle, 0, 3), Style::Navy);
            break;
        case RowItem::Kind::Sign:
            numberLabel(this, item.number);
            break;
        case RowItem::Kind::Image: {
            auto* picture = new QLabel(this);
            picture->setObjectName(QStringLiteral("Image%1").arg(item.number));
            picture->setScaledContents(true);
            picture->hide();
            break;
        }
        }
    }
}

// ------------------------------------------------------------ rendering

// Besides the menu box, "おわる" and "もくじへ".
struct DrillScreen::PhaseLook {
    bool time = false;
    bool start = false;
    bool next = false;
    bool stop = false;
    bool results = false;
    bool wheels = false; // the wheels and "◆"
    QString prompt{};
};

DrillScreen::PhaseLook DrillScreen::lookOf(DrillPhase phase) {
    switch (phase) {
    case DrillPhase::WaitingMenu:
        return {.prompt = QStringLiteral("「メニュー」を選んでね！")};
    case DrillPhase::WaitingTime:
        return {.time = true, .prompt = QStringLiteral("「時間」を選んでね！")};
    case DrillPhase::Ready:
        return {.start = true, .prompt = QStringLiteral("「スタート」ボタンをおしてね！")};
    case DrillPhase::Answering:
        return {.wheels = true,
                .prompt = QStringLiteral("答えは、整数、分母、分子を選び、◆をクリックしてね！")};
    case DrillPhase::Judged:
        return {.next = true,
                .stop = true,
                .wheels = true,
                .prompt = QStringLiteral("「次へ」ボタンで進めてね！")};
    case DrillPhase::Stopped:
        return {.start = true,
                .results = true,
                .wheels = true,
                .prompt = QStringLiteral("おつかれさま！")};
    }
    return {};
}

void DrillScreen::ResetDrillScreen() {
    PracticeState& s = state();
    for (int& digit : s.DigitInput)
        digit = 0;
    s.setOperands({});
    prompt()->clear();
    heading_->clear();
    for (QLabel* line : resultLines_)
        line->clear();
    clearRow(this, session_.setup().problemRow);
    enable({});
    wheels_->arm();    // no half-entered answer stays on the wheels
    results_->close(); // and no stale flag for the next screen
}

void DrillScreen::render() {
    const PhaseLook look = lookOf(session_.phase());
    enable(look);
    armPrompt(look.prompt);
}

void DrillScreen::enable(const PhaseLook& look) {
    cuteButton(3)->setEnabled(look.start);
    cuteButton(4)->setEnabled(look.next);
    cuteButton(5)->setEnabled(look.stop);
    cuteButton(6)->setEnabled(look.results);
    comboBox(2)->setEnabled(look.time);
    wheels_->setEnabled(look.wheels);
}

void DrillScreen::mirror() {
    PracticeState& s = state();
    s.ProblemCount = session_.problemCount();
    s.CorrectCount = session_.correctCount();
    s.setOperands(session_.problem().operands);
}

void DrillScreen::showProblem() {
    mirror();
    applyWork(session_.problem().work);
    placeRow(this, session_.setup().problemRow, WorkLeft, RowMiddle,
             problemRowMetrics(session_.setup().signPad));
    heading_->setText(session_.heading());
    ShowDrillWheels();
}

void DrillScreen::ShowDrillWheels() {
    wheels_->setEnabled(true);
    wheels_->arm();
}

// ------------------------------------------------------------ the handlers

void DrillScreen::onShow() {
    keep(session_.show());
    timer3_->stop();
    ResetDrillScreen();
    comboBox(1)->arm(); // so the same kind of problem can be picked again
    comboBox(2)->arm();
    render();
    playCue(Cue::Screen);
}

void DrillScreen::onLeave() {
    // The time limit belongs to the run on this screen; its rows go with the
    // child into the file, if it missed some.
    keep(session_.leave());
    timer3_->stop();
    if (ctx_.results)
        ctx_.results->writePending();
}

void DrillScreen::menuChosen(int index) {
    if (!session_.takesMenuChoice(index))
        return;
    keep(session_.chooseMenu(index)); // a new choice abandons the run
    timer3_->stop();
    ResetDrillScreen();
    state().MenuChoice = session_.menuChoice();
    comboBox(2)->arm();
    render();
    playCue(Cue::Pick);
    showStoreNotice();
}

void DrillScreen::timeChosen(int index) {
    if (!session_.chooseTime(index))
        return;
    timer3_->stop();
    ResetDrillScreen();
    render();
    playCue(Cue::Pick);
}

void DrillScreen::startRun() {
    if (!session_.start())
        return;
    ResetDrillScreen();
    state().ResultsShown = 0;
    noticeShown_ = false;
    showProblem();
    if (ctx_.results) {
        ctx_.results->ClearResults();
        keepStoreNotice();
    }
    playCue(Cue::Screen);
    timer3_->stop();
    if (session_.timeLeftMs())
        timer3_->start(TickMs);
    render();
    playCue(Cue::NewProblem);
    showStoreNotice();
}

void DrillScreen::nextProblem() {
    if (!session_.next())
        return;
    ResetDrillScreen();
    showProblem();
    playCue(Cue::NewProblem);
    render();
}

void DrillScreen::JudgeDrillAnswer() {
    const std::optional<DrillVerdict> verdict = session_.judge(EnteredAnswer(state().DigitInput));
    if (!verdict)
        return;
    state().EnteredValue = verdict->enteredValue;
    state().CorrectValue = verdict->correctValue;
    mirror();
    if (ctx_.results) {
        const ResultRow& r = verdict->row;
        ctx_.results->AppendResult(r.NB, r.MND, r.KAI, r.KOT, r.HNT);
        keepStoreNotice();
    }
    render();
    playCue(Cue::Screen); // the same for "○" and "×": the marks are in the grid
    showStoreNotice();
}

void DrillScreen::stopRun() {
    if (const std::optional<DrillEnd> end = session_.stop())
        endRun(*end);
}

void DrillScreen::ShowDrillResults(const QStringList& lines) {
    timer3_->stop();
    heading_->clear();
    for (std::size_t i = 0; i < resultLines_.size(); ++i)
        resultLines_[i]->setText(lines.value(int(i)));
}

void DrillScreen::endRun(const DrillEnd& end) {
    ShowDrillResults(end.lines);
    // With the run, a row the file missed at a verdict is written now.
    keep(end.run);
    render();
    playCue(Cue::RunOver);
    showStoreNotice();
}

void DrillScreen::toggleResults() {
    if (!results_->toggle()) {
        armPrompt(lookOf(session_.phase()).prompt);
        return;
    }
    timer3_->stop();
    armPrompt(PromptGrid);
}

void DrillScreen::Timer3Timer() {
    const std::optional<qint64> leftMs = session_.timeLeftMs();
    if (!timer3_->isActive() || !leftMs) {
        timer3_->stop();
        return;
    }
    // The ticks only wake this check: the run ends when the monotonic time
    // since "スタート" reaches the limit, so a tick that comes early does not
    // end it short, and one that comes late does not make it longer.
    if (*leftMs > 0) {
        if (*leftMs < timer3_->interval())
            timer3_->start(int(*leftMs)); // wake at the limit itself
        return;
    }
    timer3_->stop();
    ctx_.dialogs.information(TimeUp);
    if (const std::optional<DrillEnd> end = session_.timeUp())
        endRun(*end);
}

// ------------------------------------------------------------ the store

void DrillScreen::keep(const std::optional<DrillRun>& run) {
    if (!run || !ctx_.results)
        return;
    ctx_.results->KeepRun(*run);
    keepStoreNotice();
}

void DrillScreen::keepStoreNotice() {
    if (noticeShown_ || ctx_.results->notice().isEmpty())
        return;
    pendingNotice_ = ctx_.results->notice();
    noticeShown_ = true;
}

void DrillScreen::showStoreNotice() {
    // Shown when the child's action is complete, so the screen behind the
    // message is already in its new state.
    if (pendingNotice_.isEmpty())
        return;
    const QString text = pendingNotice_;
    pendingNotice_.clear();
    ctx_.dialogs.error(text);
}
