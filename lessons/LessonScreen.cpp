// The lesson protocol: what showing a lesson screen, choosing a sub-topic,
// the mode button, "次へ", the step button and the submit box do, in which
// order, with which prompts and cues; the work area built from the layout
// table, reset to it, and written by the topic's updates. The shared state
// is written here and only here, as the mirror of what the screen shows.
#include "lessons/LessonScreen.h"

#include "core/CuteButton.h"
#include "core/PracticeState.h"
#include "core/Seams.h"
#include "core/SimpleCombo.h"
#include "core/Style.h"

#include <QFrame>
#include <QLabel>

namespace LessonText {
// Each ASCII digit is shifted by the distance from '0' to '０' into its full-width form, so 12
// gives "ステップ１２".
QString stepCaption(int number) {
    QString digits = QString::number(number);
    for (QChar& c : digits)
        c = QChar(c.unicode() - u'0' + u'０');
    return QStringLiteral("ステップ") + digits;
}
} // namespace LessonText

// The default-constructed flags, unchanged.
LessonFlags LessonFlags::explain() {
    return {};
}

// "次へ" starts disabled and is enabled, with the PressNext prompt, once a sub-topic is chosen.
// StudyNext::Steps makes build add the step button, and nextWaitsForVerdict keeps test-mode "次へ"
// disabled until judge re-enables it.
LessonFlags LessonFlags::steps() {
    LessonFlags f;
    f.studyNext = StudyNext::Steps;
    f.nextAtShow = Button::Disabled;
    f.promptAtShow = LessonText::ChooseMenu;
    f.nextAfterMenu = Button::Enabled;
    f.promptAfterMenu = LessonText::PressNext;
    f.nextWaitsForVerdict = true;
    return f;
}

// "次へ" stays hidden both at show and after a menu choice. With promptAfterMenu empty, menuChosen
// keeps whatever prompt was showing when the item was picked.
LessonFlags LessonFlags::testOnly() {
    LessonFlags f;
    f.studyNext = StudyNext::None;
    f.nextAtShow = Button::Hidden;
    f.promptAtShow = LessonText::ChooseMenu;
    f.nextAfterMenu = Button::Hidden;
    f.promptAfterMenu = std::nullopt;
    return f;
}

namespace {
// Menu position and button size and spacing. build centres the buttons under the menu: x = 16 +
// (214 − 170) / 2 = 38.
constexpr int MenuLeft = 16;
constexpr int MenuTop = 96;
constexpr int MenuWidth = 214;
constexpr int ButtonWidth = 170;
constexpr int ButtonHeight = 40;
constexpr int ButtonGap = 14;
} // namespace

// One control per number from first to last, all sharing the same geometry and font size.
// labels(3, 5, …) gives numbers 3, 4 and 5, and first > last gives an empty list.
std::vector<WorkControl> LessonScreen::labels(int first, int last, const QRect& geometry,
                                              int fontPx) {
    std::vector<WorkControl> controls;
    for (int n = first; n <= last; ++n) {
        WorkControl c;
        c.number = n;
        c.geometry = geometry;
        c.fontPx = fontPx;
        controls.push_back(c);
    }
    return controls;
}

// Only x is set here; y and size are left at zero. Bar shapes are numbered 1 … bars whatever
// `first` is, and each is two pixels high.
void LessonScreen::addRowControls(LessonLayout& layout, int first, int last, int except, int bars,
                                  int left) {
    for (int n = first; n <= last; ++n)
        if (n != except)
            layout.controls.push_back({Control::Label, n, QRect(left, 0, 0, 0)});
    for (int n = 1; n <= bars; ++n)
        layout.controls.push_back({Control::Shape, n, QRect(left, 0, 0, 2)});
}

// A slot number of zero means that part is absent, so a fraction without a whole part adds only
// the numerator, the denominator and, if bar > 0, the bar.
std::vector<WorkControl> LessonScreen::slotControls(const FractionSlot& slot, int fontPx,
                                                    const QColor& colour) {
    std::vector<WorkControl> controls;
    for (int n : {slot.whole, slot.num, slot.den})
        if (n > 0)
            controls.push_back(
                {Control::Label, n, QRect(WorkLeft, 0, 0, 0), fontPx, false, colour});
    if (slot.bar > 0)
        controls.push_back({Control::Shape, slot.bar, QRect(WorkLeft, 0, 0, 2), 0, false, colour});
    return controls;
}

// The screen takes ownership of the topic. No widget is made here; build() creates them.
LessonScreen::LessonScreen(AppContext& ctx, int number, const ScreenTitles& titles,
                           const LessonFlags& flags, const LessonLayout& layout,
                           std::unique_ptr<LessonTopic> topic, QWidget* parent)
    : TopicScreen(ctx, number, titles.chapter, titles.topic, parent), flags_(flags),
      layout_(layout), topic_(std::move(topic)) {}

void LessonScreen::build() {
    if (layout_.promptGeometry)
        prompt()->setGeometry(*layout_.promptGeometry);
    // The menu's changed signal routes every choice through menuChosen with the zero-based index.
    menu_ = new SimpleCombo(this, QStringLiteral("ComboBox1"), topic_->menuItems(),
                            topic_->menuText(), Style::White, Style::rounded(17, true),
                            QPoint(MenuLeft, MenuTop), MenuWidth);
    connect(menu_, &SimpleCombo::changed, this, [this](int index) { menuChosen(index); });
    // Choosing the item that is already chosen shows that sub-topic afresh.
    menu_->setRepeatChoices(true);

    // y continues below the menu, and each further button is placed one ButtonHeight + ButtonGap
    // lower.
    const int x = MenuLeft + (MenuWidth - ButtonWidth) / 2;
    int y = MenuTop + menu_->height() + 24;
    mode_ = new TCuteButton(this, QStringLiteral("CuteButton3"), LessonText::StudyMode,
                            Style::Green, Style::Cream, 18, QRect(x, y, ButtonWidth, ButtonHeight));
    y += ButtonHeight + ButtonGap;
    next_ =
        new TCuteButton(this, QStringLiteral("CuteButton4"), LessonText::Next, Style::NextButton,
                        Style::Navy, 18, QRect(x, y, ButtonWidth, ButtonHeight));
    connect(mode_, &QPushButton::clicked, this, [this] { modeClicked(); });
    connect(next_, &QPushButton::clicked, this, [this] { nextClicked(); });
    // The step button exists only on step-by-step screens. It stays disabled until nextClicked
    // poses a problem in study mode.
    if (flags_.studyNext == LessonFlags::StudyNext::Steps) {
        y += ButtonHeight + ButtonGap;
        step_ = new TCuteButton(this, QStringLiteral("CuteButton5"), LessonText::stepCaption(1),
                                Style::LessonButton, Style::Navy, 18,
                                QRect(x, y, ButtonWidth, ButtonHeight));
        step_->setEnabled(false);
        connect(step_, &QPushButton::clicked, this, [this] { stepClicked(); });
    }
    buildWorkArea();
}

LessonScreen::~LessonScreen() = default;

// Widgets are named prefix plus number (Label3, Shape1, Image2), the same prefixes useLayout
// passes to control() to find them again.
void LessonScreen::buildWorkArea() {
    for (const WorkControl& c : layout_.controls) {
        switch (c.kind) {
        case Control::Label: {
            QLabel* label = Style::label(this, QStringLiteral("Label%1").arg(c.number), QString(),
                                         Style::rounded(c.fontPx, c.bold), c.colour, c.geometry);
            label->setAlignment(c.align);
            label->setWordWrap(c.wrap);
            // Labels let mouse events through so that they never take clicks meant for the
            // controls beneath them.
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            break;
        }
        case Control::Shape:
            // Framed shapes become hidden boxes here; every other shape is a bar made by makeBar.
            if (c.framed) {
                auto* box = new QFrame(this);
                box->setObjectName(QStringLiteral("Shape%1").arg(c.number));
                box->setFrameStyle(QFrame::Box | QFrame::Plain);
                box->setLineWidth(2);
                Style::setTextColor(box, c.colour); // a plain frame is drawn in the text colour
                box->setAttribute(Qt::WA_TransparentForMouseEvents);
                box->setGeometry(c.geometry);
                box->hide();
            } else {
                makeBar(this, c.number, c.geometry, c.colour);
            }
            break;
        case Control::Image: {
            auto* image = new QLabel(this);
            image->setObjectName(QStringLiteral("Image%1").arg(c.number));
            image->setGeometry(c.geometry);
            image->setScaledContents(true);
            image->hide();
            break;
        }
        }
    }
    // Without wheels in the layout, wheels_ stays null and no submitted signal is connected, so
    // submitted() is never reached from the wheels.
    if (layout_.wheels)
        wheels_ = new AnswerWheels(this, *layout_.wheels);
    if (wheels_)
        connect(wheels_, &AnswerWheels::submitted, this, [this](int item) { submitted(item); });
    if (layout_.hint)
        buildHintPanel(*layout_.hint);
    // The ○/× label is made only when the layout names one (a number above zero). It is 60 × 56
    // pixels at verdictAt.
    if (layout_.verdictLabel > 0) {
        verdict_ = Style::label(this, QStringLiteral("Label%1").arg(layout_.verdictLabel),
                                QString(), Style::rounded(40, true), Style::Red,
                                QRect(layout_.verdictAt, QSize(60, 56)));
        verdict_->setAlignment(Qt::AlignCenter);
    }
}

// The panel starts hidden. Its visibility is driven by PanelToggle together with the shared
// ResultsShown flag, and the callback puts it back at panelAt's top-left corner, captured by
// value.
void LessonScreen::buildHintPanel(const HintPanel& hint) {
    hintButton_ = new TCuteButton(this, QStringLiteral("CuteButton%1").arg(hint.button),
                                  hint.caption, Style::SkyBlue, Style::Navy, 18, hint.buttonAt);
    connect(hintButton_, &QPushButton::clicked, this, [this] { hintClicked(); });
    auto* panel = Style::label(this, QStringLiteral("Memo1"), hint.text, Style::rounded(17),
                               Style::Navy, hint.panelAt);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setWordWrap(true);
    panel->setMargin(10);
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Style::White);
    panel->setPalette(palette);
    panel->hide();
    const QPoint at = hint.panelAt.topLeft();
    hint_ = std::make_unique<PanelToggle>(panel, ctx_.state.ResultsShown,
                                          [at](QWidget* w) { w->move(at); });
}

// Rows are re-placed after every update because their positions depend on the texts just written.
void LessonScreen::apply(const WorkUpdate& update) {
    applyWork(update);
    arrangeRows();
}

// Rows are placed in layout order, and `starts` keeps each placed row's item positions. A row may
// align under an earlier row's sign item whose label currently reads anchorText; an anchor that is
// not an earlier row is ignored and row.left is used.
void LessonScreen::arrangeRows() {
    std::vector<std::vector<int>> starts;
    for (const WorkRow& row : layout_.rows) {
        int left = row.left;
        if (row.anchorRow >= 0 && row.anchorRow < int(starts.size())) {
            const WorkRow& anchor = layout_.rows[row.anchorRow];
            for (std::size_t i = 0; i < anchor.items.size(); ++i) {
                const RowItem& item = anchor.items[i];
                if (item.kind == RowItem::Kind::Sign && label(item.number) &&
                    label(item.number)->text() == row.anchorText) {
                    left = starts[row.anchorRow][i];
                    break;
                }
            }
        }
        const RowMetrics& metrics = row.metrics ? *row.metrics : layout_.rowMetrics;
        if (row.right > 0) // measured where it stands, then moved to end at `right`
            left = row.right - placeRow(this, row.items, 0, row.barY, metrics).back();
        starts.push_back(placeRow(this, row.items, left, row.barY, metrics));
    }
    // Fixed fractions are placed after the rows, on top of their result.
    placeFixedFractions();
}

// Only fractions of the current variant are placed. Each takes the font of its numerator label's
// layout entry (the last match), or the screen's font if none matches.
void LessonScreen::placeFixedFractions() {
    for (const LayoutVariant& v : layout_.variants) {
        if (v.id != variant_)
            continue;
        for (const FixedFraction& f : v.fractions) {
            QFont font = this->font();
            for (const WorkControl& c : layout_.controls)
                if (c.kind == Control::Label && c.number == f.slot.num)
                    font = Style::rounded(c.fontPx, c.bold);
            placeFixedFraction(this, f, font, layout_.rowMetrics);
        }
    }
}

// p.control is cast to an index into prefixes, so the Control order Label, Shape, Image must stay
// in step with this array. Controls that cannot be found are skipped. reset() sets variant_ back
// to 0 and restores every layout geometry.
void LessonScreen::useLayout(int variant) {
    static const char* const prefixes[] = {"Label", "Shape", "Image"};
    variant_ = variant;
    for (const LayoutVariant& v : layout_.variants)
        if (v.id == variant)
            for (const LayoutVariant::Place& p : v.places)
                if (QWidget* w = control<QWidget>(prefixes[static_cast<int>(p.control)], p.number))
                    w->setGeometry(p.rect);
}

// Clears the shared state mirrored from the screen, then the topic's own state.
void LessonScreen::resetState() {
    PracticeState& s = state();
    s.StepIndex = 0;
    s.setOperands({});
    if (flags_.resetClearsPanelFlag)
        s.ResultsShown = 0;
    // Only registers 0 … 8 that have a wheel in this layout are zeroed; a register number
    // WheelRegister cannot resolve is skipped.
    for (int reg = 0; reg <= 8; ++reg)
        if (int* r = WheelRegister(s, reg); r && layout_.wheels)
            for (const WheelSpec& spec : layout_.wheels->wheels)
                if (spec.reg == reg)
                    *r = 0;
    topic_->clear();
}

// Every control returns to its layout geometry and font with empty text. Labels show unless
// hiddenAtReset; shapes and images hide. ProblemCount and LessonMode are left to the callers.
void LessonScreen::reset() {
    resetState();
    variant_ = 0;
    for (const WorkControl& c : layout_.controls) {
        switch (c.kind) {
        case Control::Label:
            if (QLabel* l = label(c.number)) {
                l->clear();
                l->setMinimumWidth(0);
                l->setFont(Style::rounded(c.fontPx, c.bold)); // a fixed fraction may shrink it
                l->setGeometry(c.geometry);
                l->setVisible(!c.hiddenAtReset);
            }
            break;
        case Control::Shape:
            if (QFrame* bar = shape(c.number)) {
                bar->hide();
                bar->setGeometry(c.geometry);
            }
            break;
        case Control::Image:
            if (QLabel* picture = image(c.number)) {
                picture->hide();
                picture->clear();
                picture->setGeometry(c.geometry);
            }
            break;
        }
    }
    if (verdict_)
        verdict_->clear();
    if (wheels_)
        wheels_->hide();
    if (hint_)
        hint_->close();
}

// The prompt is armed first, then the cues play in list order.
void LessonScreen::finish(const QString& text, const QList<int>& cues) {
    armPrompt(text);
    for (int cue : cues)
        playCue(cue);
}

void LessonScreen::setNext(LessonFlags::Button state) {
    // A hidden "次へ" stays enabled, ready the moment it is shown again.
    next_->setVisible(state != LessonFlags::Button::Hidden);
    next_->setEnabled(state != LessonFlags::Button::Disabled);
}

void LessonScreen::rewindStepButton() {
    if (!step_)
        return;
    step_->setEnabled(false);
    step_->setText(LessonText::stepCaption(1));
}

// Showing a screen starts it fresh, with the prompt and the screen cue.
void LessonScreen::onShow() {
    begin(true);
}

// Before build() has run there are no widgets to reset, so only the shared state is brought to its
// starting values, the same ones begin sets.
void LessonScreen::resetAtCreation() {
    if (isBuilt()) {
        begin(false);
        return;
    }
    // Nothing is on the screen yet: the reset is the shared state's part
    // of it. The controls start reset when they are made.
    resetState();
    PracticeState& s = state();
    s.ProblemCount = 0;
    s.LessonMode = 1;
}

void LessonScreen::begin(bool announce) {
    reset();
    PracticeState& s = state();
    s.ProblemCount = 0;
    s.StepIndex = 0;
    s.LessonMode = 1;
    mode_->setText(LessonText::StudyMode);
    setNext(flags_.nextAtShow);
    rewindStepButton();
    // announce is false only for a screen reset while still hidden.
    if (announce) {
        finish(flags_.promptAtShow, Cue::Screen);
    } else {
        // Still hidden: set the text, leave the shared blink and the sound alone.
        prompt()->setText(flags_.promptAtShow);
    }
}

void LessonScreen::menuChosen(int index) {
    // The prompt on screen at the moment of choosing; it is used when promptAfterMenu is empty, as
    // with testOnly.
    const QString kept = prompt()->text();
    reset();
    PracticeState& s = state();
    // Any menu choice returns to study mode. MenuChoice is one-based: index 0 is stored as 1.
    s.LessonMode = 1;
    mode_->setText(LessonText::StudyMode);
    s.MenuChoice = index + 1;
    if (flags_.menuRestartsSeries)
        s.ProblemCount = 0;
    apply(topic_->explain(s.MenuChoice));
    // The reset has cleared the problem; there is nothing left to step through.
    rewindStepButton();
    QString text = LessonText::ChooseMenu;
    // A sub-topic without problems gets only its explanation; "次へ" is disabled and the prompt asks
    // for another choice.
    if (topic_->hasProblems(s.MenuChoice)) {
        setNext(flags_.nextAfterMenu);
        text = flags_.promptAfterMenu.value_or(kept);
    } else {
        setNext(LessonFlags::Button::Disabled);
    }
    finish(text, Cue::Screen);
}

// Toggles between study (1) and test (2), resetting the work area and ProblemCount each time. In
// study mode, a sub-topic without problems instead shows only the topic's no-test message, and the
// mode stays 1.
void LessonScreen::modeClicked() {
    PracticeState& s = state();
    if (s.LessonMode == 1 && !topic_->hasProblems(s.MenuChoice)) {
        // A sub-topic without problems has no test: say so, change nothing else.
        reset();
        ctx_.dialogs.information(topic_->noTestText());
        return;
    }
    reset();
    s.ProblemCount = 0;
    QString text = LessonText::PressNext;
    if (s.LessonMode == 1) {
        s.LessonMode = 2;
        mode_->setText(LessonText::TestMode);
        setNext(LessonFlags::Button::Enabled);
        if (step_)
            step_->setEnabled(false);
    } else {
        s.LessonMode = 1;
        s.StepIndex = 0;
        mode_->setText(LessonText::StudyMode);
        // Returning to study restores "次へ" according to studyNext. Problem leaves it as the test
        // left it, and None hides it and asks for a menu choice.
        switch (flags_.studyNext) {
        case LessonFlags::StudyNext::Problem:
            break;
        case LessonFlags::StudyNext::Steps:
        case LessonFlags::StudyNext::Example:
            setNext(LessonFlags::Button::Enabled);
            rewindStepButton();
            break;
        case LessonFlags::StudyNext::None:
            setNext(LessonFlags::Button::Hidden);
            text = LessonText::ChooseMenu;
            break;
        }
    }
    finish(text, Cue::Screen);
}

void LessonScreen::nextClicked() {
    PracticeState& s = state();
    // ProblemCount is raised before pose, so the first press poses problem 1. A topic that sets
    // restartSeries drops it to 0 so the following press sees 1 again.
    ++s.ProblemCount;
    reset();
    const bool study = s.LessonMode == 1;
    std::optional<PoseOutcome> posed =
        topic_->pose({s.MenuChoice, study, s.ProblemCount}, ctx_.random);
    if (!posed) {
        // Not one of this screen's sub-topics (a choice left from another
        // screen, or none yet): the work area stays clear.
        finish(LessonText::ChooseMenu, flags_.nextCue);
        return;
    }
    s.setOperands(posed->operands);
    // The expected answer is narrowed to int for the shared state.
    s.CorrectValue = static_cast<int>(posed->correctValue);
    if (posed->restartSeries)
        s.ProblemCount = 0;
    apply(posed->work);

    QString text = posed->prompt;
    const bool steps = study && flags_.studyNext == LessonFlags::StudyNext::Steps;
    const bool example = study && flags_.studyNext == LessonFlags::StudyNext::Example;
    // Step mode disables "次へ" until the last step re-enables it. In test mode or Problem study the
    // wheels are armed with the posed form, and with nextWaitsForVerdict "次へ" waits for judge. An
    // Example study pose arms nothing.
    if (steps) {
        next_->setEnabled(false);
        step_->setEnabled(true);
        step_->setText(posed->firstStepCaption.isEmpty() ? LessonText::stepCaption(1)
                                                         : posed->firstStepCaption);
        text =
            posed->firstStepPrompt.isEmpty() ? LessonText::PressFirstStep : posed->firstStepPrompt;
    } else if (!example) {
        if (!study && flags_.nextWaitsForVerdict)
            next_->setEnabled(false);
        if (wheels_ && posed->wheelForm > 0)
            wheels_->arm(posed->wheelForm);
    }
    // An empty cue list falls back to the screen's own "次へ" cue.
    finish(text, posed->cues.isEmpty() ? QList<int>{flags_.nextCue} : posed->cues);
}

void LessonScreen::stepClicked() {
    PracticeState& s = state();
    // StepIndex is raised first, so the first press asks the topic for step 1.
    ++s.StepIndex;
    const StepOutcome outcome = topic_->step(s.StepIndex);
    apply(outcome.work);
    if (outcome.last) {
        next_->setEnabled(true);
        step_->setEnabled(false);
        if (outcome.recaption)
            step_->setText(LessonText::stepCaption(1));
        finish(LessonText::PressNext, Cue::Screen);
        return;
    }
    // The caption is worked out before skipTo is applied. A skip's number therefore has to come
    // through nextStep or caption; otherwise it shows StepIndex + 1.
    step_->setText(
        !outcome.caption.isEmpty()
            ? outcome.caption
            : LessonText::stepCaption(outcome.nextStep > 0 ? outcome.nextStep : s.StepIndex + 1));
    // StepIndex is set one below the target because the next press increments it first. skipTo 4
    // leaves 3, so the next press asks for step 4.
    if (outcome.skipTo > 0)
        s.StepIndex = outcome.skipTo - 1;
    if (outcome.prompt.isEmpty())
        armPrompt();
    else
        armPrompt(outcome.prompt);
    playCue(Cue::Pick);
}

// The pick carries its stage (StepIndex + 1), the value the wheels compose (0 without wheels) and
// the five shared digit registers.
void LessonScreen::submitted(int item) {
    PracticeState& s = state();
    Pick pick;
    pick.item = item;
    pick.stage = s.StepIndex + 1;
    pick.value = wheels_ ? wheels_->compose() : 0;
    for (int k = 0; k < 5; ++k)
        pick.digits[k] = s.DigitInput[k];
    const EntryOutcome outcome = topic_->enter(pick);
    // StepIndex and EnteredValue are untouched by an ignored pick.
    if (outcome.kind == EntryOutcome::Kind::Ignore)
        return; // not counted: the judged answer stays as it was
    s.EnteredValue = static_cast<int>(outcome.entered.value_or(pick.value));
    // With StepIndex 1 the pick's stage is 2. A counted entry that gives no stepIndex moves
    // StepIndex to 2; a "×" pick, which does not count, leaves it at 1.
    s.StepIndex = StepIndexAfter(outcome, pick.stage, s.StepIndex);
    if (outcome.kind == EntryOutcome::Kind::Judge) {
        judge(outcome);
        return;
    }
    apply(outcome.work);
    // A wheelForm of 0 leaves the wheels as they are.
    if (wheels_ && outcome.wheelForm > 0)
        wheels_->arm(outcome.wheelForm);
    if (outcome.prompt.isEmpty())
        armPrompt();
    else
        armPrompt(outcome.prompt);
    playCue(outcome.cue);
}

// The topic's correct answer is applied after the outcome's own work, so it writes over anything
// they share.
void LessonScreen::judge(const EntryOutcome& outcome) {
    apply(outcome.work);
    if (verdict_) {
        verdict_->setText(outcome.right ? LessonText::Right : LessonText::Wrong);
        verdict_->show();
    }
    playCue(outcome.right ? Cue::Right : Cue::Wrong);
    apply(topic_->correctAnswer());
    // With nextWaitsForVerdict, "次へ" is re-enabled and its prompt replaces any prompt the outcome
    // carries. Otherwise the outcome's prompt is used if it has one, and the current prompt stays
    // if not.
    if (flags_.nextWaitsForVerdict) {
        next_->setEnabled(true);
        armPrompt(LessonText::PressNext);
    } else if (!outcome.prompt.isEmpty()) {
        armPrompt(outcome.prompt);
    }
}

void LessonScreen::hintClicked() {
    // The panel's own visibility decides: a flag left set elsewhere, or a
    // reset that hid the panel, never swallows a press.
    if (hint_->toggle())
        finish(layout_.hint->shownPrompt, Cue::Panel);
    else
        finish(layout_.hint->hiddenPrompt, Cue::PanelClosed);
}
