// The lesson protocol shared by every lesson screen: the menu box of
// sub-topics, the study/test mode button, "次へ", the step button of worked
// solutions and the submit box, with their prompts and cues. A screen is its
// layout table (work labels, bars, pictures, wheels), the flags that say how
// it runs the protocol, and its topic, which computes without widgets.
#pragma once

#include "core/AnswerWheels.h"
#include "core/PanelToggle.h"
#include "core/SoundCues.h"
#include "core/TopicScreen.h"
#include "core/WorkArea.h"
#include "lessons/LessonTopic.h"

#include <QColor>
#include <QStringList>
#include <memory>
#include <optional>

class QLabel;

// The prompts and captions that every lesson screen shares.
namespace LessonText {
inline const QString StudyMode = QStringLiteral("べんきょう");
inline const QString TestMode = QStringLiteral("テスト");
inline const QString Next = QStringLiteral("次へ");
inline const QString ChooseMenu = QStringLiteral("「メニュー」を選んでね！");
inline const QString PressNext = QStringLiteral("「次へ」ボタンで進めてね！");
inline const QString PressFirstStep = QStringLiteral("「ステップ｣ボタンで進めてね！。");
inline const QString PressStep = QStringLiteral("「ステップ｣ボタンで進めてね！");
inline const QString ChooseAnswer = QStringLiteral("答えを選んで、◆をクリックしてね！");
inline const QString Submit = QStringLiteral("◆"); // the usual item of a submit box
inline const QString Right = QStringLiteral("○");
inline const QString Wrong = QStringLiteral("×");
// A hint panel ("ポイント") shown: the same button hides it again.
inline const QString HintShown = QStringLiteral("もう一度「ポイント」ボタンを おせば 消えるよ！");
// "ステップ" and the step number in full-width digits: "ステップ２".
QString stepCaption(int number);
} // namespace LessonText

// How a screen runs the protocol. The presets are the three usual ways;
// screens that mix them change single flags.
struct LessonFlags {
    enum class Button { Enabled, Disabled, Hidden };
    // What "次へ" does in study mode: pose a problem to answer on the wheels
    // (as in test mode), pose one to work through with the step button,
    // show an example of a series, or nothing ("次へ" is hidden).
    enum class StudyNext { Problem, Steps, Example, None };

    StudyNext studyNext = StudyNext::Problem;
    Button nextAtShow = Button::Enabled;
    QString promptAtShow = LessonText::PressNext;
    // A menu choice of a sub-topic with problems: "次へ" and the prompt
    // (none: the prompt stays as it was). One without problems disables
    // "次へ" and asks for the menu.
    Button nextAfterMenu = Button::Disabled;
    std::optional<QString> promptAfterMenu = LessonText::ChooseMenu;
    // A menu choice starts a fixed series of examples again.
    bool menuRestartsSeries = false;
    // Test mode: "次へ" waits, disabled, from a problem until its verdict,
    // which offers it again.
    bool nextWaitsForVerdict = false;
    int nextCue = Cue::Screen;
    // The reset clears the shared on/off flag of a panel (ResultsShown).
    bool resetClearsPanelFlag = false;

    // Explanation by the menu, then problems on the wheels in either mode.
    static LessonFlags explain();
    // Worked steps in study mode, staged entries in test mode.
    static LessonFlags steps();
    // An explanation by the menu; "次へ" only in test mode.
    static LessonFlags testOnly();
};

// One control of a work area.
struct WorkControl {
    Control kind = Control::Label;
    int number = 0;
    QRect geometry;
    int fontPx = 21;
    bool bold = false;
    QColor colour{0, 0, 128};
    Qt::Alignment align = Qt::AlignCenter;
    bool hiddenAtReset = false; // a label hidden until an update shows it
    bool wrap = false;
    // A Shape drawn as a box's border only, 2 px in `colour`, instead of a filled bar.
    bool framed = false;
};

// A row of fractions and signs placed from what it shows after every update.
// It starts at `left`, or under the first item of row `anchorRow` that reads
// `anchorText` (the later rows' "=" under the problem's "="), or it ends at
// `right` (a row that leads up to something at a fixed place).
struct WorkRow {
    std::vector<RowItem> items;
    int left = 0;
    int barY = 0;
    int anchorRow = -1;
    QString anchorText{};
    std::optional<RowMetrics> metrics{}; // none: the layout's
    int right = 0;                       // above 0: the row ends here and `left` is not used
};

// Where some controls stand for problems of another shape.
struct LayoutVariant {
    struct Place {
        Control control;
        int number;
        QRect rect;
    };
    int id = 0;
    std::vector<Place> places;
    // Fractions placed here that keep their centre when a text grows
    // (placeFixedFraction).
    std::vector<FixedFraction> fractions{};
};

// A hint panel (Memo1) that a button of the screen shows and hides again;
// every reset hides it.
struct HintPanel {
    int button = 6;  // CuteButton number
    QString caption; // the button's caption
    QRect buttonAt;
    QString text;  // what the panel says
    QRect panelAt; // where the panel shows
    QString shownPrompt = LessonText::HintShown;
    QString hiddenPrompt = LessonText::ChooseMenu;
};

// What a screen's layout table holds.
struct LessonLayout {
    std::vector<WorkControl> controls;
    std::optional<WheelRow> wheels;
    int verdictLabel = 0;
    QPoint verdictAt;
    std::vector<WorkRow> rows;
    RowMetrics rowMetrics{};
    std::vector<LayoutVariant> variants{};
    // Where the prompt stands, when it needs more room than two lines.
    std::optional<QRect> promptGeometry{};
    std::optional<HintPanel> hint{};
};

class LessonScreen : public TopicScreen {
    Q_OBJECT
public:
    LessonScreen(AppContext& ctx, int number, const ScreenTitles& titles, const LessonFlags& flags,
                 const LessonLayout& layout, std::unique_ptr<LessonTopic> topic,
                 QWidget* parent = nullptr);
    ~LessonScreen() override;

    const LessonFlags& flags() const { return flags_; }
    LessonTopic& topic() const { return *topic_; }
    SimpleCombo* menuBox() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return menu_;
    }
    TCuteButton* modeButton() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return mode_;
    }
    TCuteButton* nextButton() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return next_;
    }
    TCuteButton* stepButton() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return step_;
    } // null unless worked steps
    TCuteButton* hintButton() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return hintButton_;
    } // null unless a hint panel
    AnswerWheels* wheels() const {
        const_cast<LessonScreen*>(this)->ensureBuilt();
        return wheels_;
    }

    // Writes an update into the work area and lays its rows out again.
    void apply(const WorkUpdate& update);

    // The work area lies right of the menu column.
    static constexpr int WorkLeft = 250;

    // Label helpers for layout tables: Label`first` … Label`last` at one place.
    static std::vector<WorkControl> labels(int first, int last, const QRect& geometry,
                                           int fontPx = 21);
    // Labels `first` … `last` but `except`, and bars Shape1 … Shape`bars`,
    // all placed by their rows (centred, from `left` until then).
    static void addRowControls(LessonLayout& layout, int first, int last, int except, int bars,
                               int left);
    // The controls of a fraction slot (labels centred, a bar), placed by its row.
    static std::vector<WorkControl> slotControls(const FractionSlot& slot, int fontPx = 21,
                                                 const QColor& colour = QColor(0, 0, 128));

protected:
    // The state after being shown, without prompt blink or cue: for the
    // screens that run their reset once when they are created.
    void resetAtCreation();
    void build() override;
    void onShow() override;
    void useLayout(int variant) override;

private:
    void buildWorkArea();
    void buildHintPanel(const HintPanel& hint);
    void reset();
    // The shared state's part of the reset, and the topic's.
    void resetState();
    void begin(bool announce);
    void arrangeRows();
    // Places the fixed fractions of the layout variant in use.
    void placeFixedFractions();
    void setNext(LessonFlags::Button state);
    void rewindStepButton();
    void finish(const QString& text, const QList<int>& cues);
    void finish(const QString& text, int cue) { finish(text, QList<int>{cue}); }

    void menuChosen(int index);
    void modeClicked();
    void nextClicked();
    void stepClicked();
    void submitted(int item);
    void judge(const EntryOutcome& outcome);
    void hintClicked();

    LessonFlags flags_;
    LessonLayout layout_;
    int variant_ = 0; // the layout variant in use; 0: the table's own places
    std::unique_ptr<LessonTopic> topic_;
    SimpleCombo* menu_;
    TCuteButton* mode_;
    TCuteButton* next_;
    TCuteButton* step_ = nullptr;
    AnswerWheels* wheels_ = nullptr;
    QLabel* verdict_ = nullptr;
    TCuteButton* hintButton_ = nullptr;
    std::unique_ptr<PanelToggle> hint_;
};
