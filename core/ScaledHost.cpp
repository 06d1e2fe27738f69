// The window that shows a fixed-size screen scaled to fit it.
#include "core/ScaledHost.h"

#include "core/Style.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {
// A window manager's frame before the host has been shown once: a usual
// title bar and thin borders.
const QMargins UsualFrame(4, 32, 4, 4);
// Scales this close to the design size are drawn at the design size.
constexpr qreal SnapToDesign = 0.005;
// How often the window is checked after being shown, as the window manager
// frames and places it.
constexpr int SettleChecks = 4;
} // namespace

ScaledHost::ScaledHost(QWidget* screen) : screen_(screen) {
    Q_ASSERT(screen && screen->isWindow() && !screen->graphicsProxyWidget());
    // A screen that belongs to another window (a topic screen to the menu)
    // is shown in a window that belongs to that one's: transient for it, so
    // that the window manager lists the program once and keeps the screen
    // over its owner. Only a dialog's window tells X11 whose it is.
    if (QWidget* owner = screen->parentWidget() ? windowOf(screen->parentWidget()) : nullptr)
        setParent(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setObjectName(screen->objectName() + QStringLiteral("Host"));
    setWindowTitle(screen->windowTitle());
    // The host takes over the screen's modality: an embedded widget has no
    // window of its own that could block the others.
    setWindowModality(screen->windowModality());
    screen->setWindowModality(Qt::NonModal);

    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Style::Background); // the margins beside a screen of other proportions
    setMinimumSize(160, 120);
    settleTimer_ = new QTimer(this);
    settleTimer_->setSingleShot(true);
    settleTimer_->setInterval(0);
    connect(settleTimer_, &QTimer::timeout, this, &ScaledHost::settle);

    // A screen that is not shown yet stays hidden in the scene: it is shown,
    // and runs what it does when shown, only when the program shows it.
    const bool shown = screen->isVisible();
    if (!shown)
        screen->hide();
    auto* scene = new QGraphicsScene(this);
    setScene(scene);
    proxy_ = scene->addWidget(screen);
    proxy_->setPos(0, 0);
    screen->installEventFilter(this);
    // The host goes with its screen.
    connect(screen, &QObject::destroyed, this, [this] { delete this; });
    resize(designSize());
    rescale();
    if (shown)
        show();
}

ScaledHost::~ScaledHost() {
    // The screen belongs to the program, not to the host.
    if (proxy_ && screen_) {
        screen_->removeEventFilter(this);
        proxy_->setWidget(nullptr);
    }
}

ScaledHost* ScaledHost::of(const QWidget* screen) {
    const QGraphicsProxyWidget* proxy = screen ? screen->graphicsProxyWidget() : nullptr;
    if (!proxy || !proxy->scene())
        return nullptr;
    const QList<QGraphicsView*> views = proxy->scene()->views();
    return views.isEmpty() ? nullptr : qobject_cast<ScaledHost*>(views.first());
}

ScaledHost* ScaledHost::host(QWidget* screen) {
    if (ScaledHost* existing = of(screen))
        return existing;
    return new ScaledHost(screen);
}

QWidget* ScaledHost::windowOf(QWidget* widget) {
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    if (ScaledHost* host = of(window))
        return host;
    return window;
}

QSize ScaledHost::designSize() const {
    return screen_ ? screen_->size() : QSize();
}

qreal ScaledHost::fitScale(const QRect& area, const QMargins& frame) const {
    const QSize design = designSize();
    if (design.isEmpty())
        return 1.0;
    const QRect inside = area.marginsRemoved(frame);
    const qreal scale = std::min({qreal(inside.width()) / design.width(),
                                  qreal(inside.height()) / design.height(), qreal(1.0)});
    return std::max(scale, qreal(0.1));
}

QMargins ScaledHost::frameEstimate() const {
    if (testAttribute(Qt::WA_WState_Created) && windowHandle() && isVisible())
        return windowHandle()->frameMargins();
    return UsualFrame;
}

QSize ScaledHost::sizeAt(qreal scale) const {
    const QSize design = designSize();
    return QSize(int(std::floor(design.width() * scale + 1e-9)),
                 int(std::floor(design.height() * scale + 1e-9)));
}

void ScaledHost::fitToScreen() {
    fit(frameEstimate());
    fitted_ = true;
}

void ScaledHost::fit(const QMargins& frame) {
    const QScreen* monitor = QWidget::screen();
    if (!monitor)
        return;
    const QRect area = monitor->availableGeometry();
    const QSize size = sizeAt(fitScale(area, frame));
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    outer.moveCenter(area.center());
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size));
}

void ScaledHost::placeAt(const QPoint& topLeft, qreal scale) {
    fitted_ = false;
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    setGeometry(QRect(topLeft, sizeAt(scale)));
}

void ScaledHost::settle() {
    if (settling_ <= 0 || !isVisible() ||
        (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        return;
    --settling_;
    const QScreen* monitor = QWidget::screen();
    if (!monitor)
        return;
    const QRect area = monitor->availableGeometry();
    const QMargins frame = frameEstimate();
    if (fitted_) {
        fitted_ = false;
        fit(frame);
        return;
    }
    QRect outer = frameGeometry();
    if (area.contains(outer))
        return;
    // Placed partly off the monitor: smaller where it must be, and moved inside.
    const QSize size = sizeAt(std::min(scale_, fitScale(area, frame)));
    outer.setSize(size.grownBy(frame));
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size));
}

void ScaledHost::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    if (event->spontaneous())
        return;
    settling_ = SettleChecks;
    settleTimer_->start();
}

void ScaledHost::moveEvent(QMoveEvent* event) {
    QGraphicsView::moveEvent(event);
    if (settling_ > 0)
        settleTimer_->start();
}

void ScaledHost::rescale() {
    const QSize design = designSize();
    if (design.isEmpty())
        return;
    const QSize view = viewport()->size();
    qreal scale =
        std::min(qreal(view.width()) / design.width(), qreal(view.height()) / design.height());
    if (std::abs(scale - 1.0) < SnapToDesign)
        scale = 1.0;
    scale = std::max(scale, qreal(0.05));
    scale_ = scale;
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(design)));
    setTransform(QTransform::fromScale(scale, scale));
}

void ScaledHost::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    rescale();
    if (settling_ > 0)
        settleTimer_->start();
}

void ScaledHost::closeEvent(QCloseEvent* event) {
    // The close box closes the screen, which may refuse or end the program.
    if (screen_ && screen_->isVisible() && !screen_->close()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool ScaledHost::eventFilter(QObject* watched, QEvent* event) {
    if (watched == screen_) {
        switch (event->type()) {
        case QEvent::Show:
            if (!isVisible())
                show();
            break;
        case QEvent::Hide:
            if (isVisible())
                hide();
            break;
        case QEvent::WindowTitleChange:
            setWindowTitle(screen_->windowTitle());
            break;
        case QEvent::Resize:
            rescale();
            break;
        default:
            break;
        }
    }
    return QGraphicsView::eventFilter(watched, event);
}
