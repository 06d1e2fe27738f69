// The common frame of the twenty topic screens.
#include "core/TopicScreen.h"

#include "core/CuteButton.h"
#include "core/Mascot.h"
#include "core/PictureLoader.h"
#include "core/PracticeState.h"
#include "core/PromptBlink.h"
#include "core/Seams.h"
#include "core/SimpleCombo.h"
#include "core/Style.h"
#include "core/WorkArea.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

namespace Frame {

QLabel* addPicture(QWidget* screen, const QPoint& topLeft) {
    auto* image = new QLabel(screen);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(Mascot::pixmap());
    image->setGeometry(QRect(topLeft, QSize(64, 64)));
    return image;
}

// The strip's 24 px height is the same 24 that buildFrame() subtracts from ClientHeight to keep
// its bottom controls above the bar; it is placed from the screen's current size, so the screen
// must already be sized.
QLabel* addStatusBar(QWidget* screen) {
    // A plain strip with two panels: the first always empty, the second the clock.
    const int height = 24;
    auto* status = new QWidget(screen);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setGeometry(0, screen->height() - height, screen->width(), height);
    status->setAutoFillBackground(true);
    QPalette palette = status->palette();
    palette.setColor(QPalette::Window, Style::StatusBar);
    palette.setColor(QPalette::WindowText, Qt::black);
    status->setPalette(palette);
    status->setFont(Style::status(12));
    auto* panel0 = new QLabel(status);
    panel0->setObjectName(QStringLiteral("Panel0"));
    panel0->setGeometry(0, 0, 680, height);
    panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* panel1 = new QLabel(status);
    panel1->setObjectName(QStringLiteral("Panel1"));
    // The clock panel starts 2 px after the 680 px empty panel and reaches the right edge; on an
    // 800 px screen it would be 118 px wide.
    panel1->setGeometry(682, 0, screen->width() - 682, height);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->setAlignment(Qt::AlignCenter);
    return panel1;
}

} // namespace Frame

TopicScreen::TopicScreen(AppContext& ctx, int number, const QString& chapterTitle,
                         const QString& topicTitle, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), titles_{chapterTitle, topicTitle} {
    setObjectName(QStringLiteral("Form%1").arg(number));
    setWindowTitle(QStringLiteral("Sorvelin"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(ClientWidth, ClientHeight);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Style::Background);
    setPalette(palette);
    setFont(Style::rounded(19));
}

void TopicScreen::ensureBuilt() {
    // built_ is set before building, so an armPrompt() or updateClock() reached from build()
    // returns here instead of building twice; the frame comes first so build() finds prompt_,
    // blink_ and the frame's labels.
    if (built_)
        return;
    built_ = true;
    buildFrame();
    build();
}

void TopicScreen::setVisible(bool visible) {
    // What a screen shows is built when it is first shown.
    if (visible)
        ensureBuilt();
    // Building before QWidget::setVisible() means the controls exist before the show event reaches
    // onShow().
    QWidget::setVisible(visible);
}

void TopicScreen::buildFrame() {
    auto* title = Style::label(this, QStringLiteral("Label1"), titles_.chapter,
                               Style::rounded(27, true), Style::Navy, QRect(0, 8, ClientWidth, 36));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* topic =
        Style::label(this, QStringLiteral("Label2"), titles_.topic, Style::rounded(24, true),
                     Style::TopicTitle, QRect(0, 46, ClientWidth, 32));
    topic->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // The 64 px picture sits 72 px above the status bar, at the bottom left beside the prompt.
    Frame::addPicture(this, QPoint(12, ClientHeight - 24 - 72));
    prompt_ = Style::label(this, QStringLiteral("Label3"), QString(), Style::rounded(16, true),
                           Style::Red, QRect(86, ClientHeight - 24 - 70, 560, 56));
    prompt_->setWordWrap(true);
    prompt_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* quit =
        new TCuteButton(this, QStringLiteral("CuteButton1"), QStringLiteral("おわる"), Style::Navy,
                        Style::Cream, 15, QRect(ClientWidth - 102, ClientHeight - 24 - 44, 90, 30));
    auto* back = new TCuteButton(this, QStringLiteral("CuteButton2"), QStringLiteral("もくじへ"),
                                 Style::Olive, Style::Cream, 15,
                                 QRect(ClientWidth - 202, ClientHeight - 24 - 44, 90, 30));
    connect(quit, &QPushButton::clicked, this, [this] { ConfirmQuit(ctx_); });
    // "もくじへ" closes the screen, which runs closeEvent() and so onLeave().
    connect(back, &QPushButton::clicked, this, &QWidget::close);

    clockPanel_ = Frame::addStatusBar(this);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &TopicScreen::updateClock);
    // The clock timer starts with the frame; hideEvent() stops only the blinking, not this timer.
    timer1_->start();

    timer2_ = new QTimer(this);
    timer2_->setObjectName(QStringLiteral("Timer2"));
    timer2_->setInterval(1000);
    // Timer2 is not started here; it is handed to PromptBlink with the prompt label and the
    // state's BlinkCount.
    blink_ = new PromptBlink(prompt_, timer2_, ctx_.state.BlinkCount);
}

QLabel* TopicScreen::label(int n) const {
    // The accessors pass a prefix and number to control<>, matching names such as "Label3" for the
    // prompt and "Image1" for the picture.
    return control<QLabel>("Label", n);
}
SimpleCombo* TopicScreen::comboBox(int n) const {
    return control<SimpleCombo>("ComboBox", n);
}
TCuteButton* TopicScreen::cuteButton(int n) const {
    return control<TCuteButton>("CuteButton", n);
}
QFrame* TopicScreen::shape(int n) const {
    return control<QFrame>("Shape", n);
}
QLabel* TopicScreen::image(int n) const {
    return control<QLabel>("Image", n);
}

void TopicScreen::applyWork(const WorkUpdate& update) {
    // The order here must follow the WorkUpdate control kinds, since c.control indexes this array;
    // a change whose control is not found is skipped.
    static const char* const prefixes[] = {"Label", "Shape", "Image"};
    for (const WorkUpdate::Change& c : update.changes()) {
        QWidget* w = control<QWidget>(prefixes[static_cast<int>(c.control)], c.number);
        if (!w)
            continue;
        switch (c.op) {
        case WorkUpdate::Op::Text:
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(c.text);
            break;
        case WorkUpdate::Op::Show:
            w->show();
            break;
        case WorkUpdate::Op::Hide:
            w->hide();
            break;
        case WorkUpdate::Op::Picture:
            if (auto* l = qobject_cast<QLabel*>(w)) {
                // Shown even when the file fails: the place stays, empty.
                l->setPixmap(LoadPicture(ctx_, c.text));
                l->show();
            }
            break;
        case WorkUpdate::Op::Place:
            w->setGeometry(c.rect);
            break;
        case WorkUpdate::Op::Below:
            if (QLabel* above = label(c.other)) {
                const int gap = above->fontMetrics().lineSpacing();
                // A label above at y 100 with a hint height of 40 and line spacing 24 puts this
                // control at y 164, left-aligned with it.
                w->move(above->x(), above->y() + above->sizeHint().height() + gap);
            }
            break;
        case WorkUpdate::Op::Layout:
            useLayout(c.number);
            break;
        case WorkUpdate::Op::Width:
            w->setMinimumWidth(c.other);
            break;
        }
    }
}

PracticeState& TopicScreen::state() const {
    return ctx_.state;
}

void TopicScreen::armPrompt(const QString& text) {
    // Building first lets the prompt be armed before the screen is ever shown.
    ensureBuilt();
    prompt_->setText(text);
    armPrompt();
}

void TopicScreen::armPrompt() {
    ensureBuilt();
    blink_->arm();
}

void TopicScreen::updateClock() {
    ensureBuilt();
    clockPanel_->setText(clockText(ctx_.clock.now()));
}

void TopicScreen::playCue(int n) {
    ctx_.PlaySoundCue(n);
}

void TopicScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show from code refreshes the clock at once, without waiting for the first tick, and
    // runs onShow(); a spontaneous show from the window system does neither.
    if (event->spontaneous())
        return;
    updateClock();
    onShow();
}

void TopicScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return;
    // A hidden screen must not keep counting the shared BlinkCount.
    blink_->stop();
}

void TopicScreen::closeEvent(QCloseEvent* event) {
    if (built_) // a screen never shown has nothing to leave
        onLeave();
    // The close is always accepted; onLeave() cannot refuse it.
    event->accept();
}
