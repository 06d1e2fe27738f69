// ScaledHost: the window in which a screen designed at a fixed size (the
// menu, a topic screen) is shown scaled as a whole to the window, keeping
// its proportions: geometry, fonts, pictures and wheels alike. The screen
// keeps working in its design coordinates; the host follows its showing,
// hiding, closing and modality.
#pragma once

#include <QGraphicsView>
#include <QMargins>
#include <QPointer>

class QGraphicsProxyWidget;
class QTimer;

class ScaledHost final : public QGraphicsView {
    Q_OBJECT
public:
    // Takes `screen`, a window of its own that is not shown yet, into a new
    // host. The host lives as long as the screen and never deletes it. A
    // screen with a parent is hosted in a window transient for the parent's
    // window (windowOf), which owns the host.
    explicit ScaledHost(QWidget* screen);
    ~ScaledHost() override;

    // The host of `screen`, or null when it is shown as a window of its own.
    static ScaledHost* of(const QWidget* screen);
    // The host of `screen`, made now when it has none.
    static ScaledHost* host(QWidget* screen);
    // The window in which a person sees `widget`: its screen's host, or its own window.
    static QWidget* windowOf(QWidget* widget);

    QWidget* hosted() const { return screen_; }
    // The screen's own size, at which it was designed.
    QSize designSize() const;
    // How much larger than designed the screen is shown now.
    qreal scale() const { return scale_; }

    // The largest scale, at most 1, at which the host with a window frame of
    // `frame` fits into `area`.
    qreal fitScale(const QRect& area, const QMargins& frame) const;
    // Sizes the host to the screen at its design size, or smaller where the
    // available area of its monitor is smaller, and centres it there.
    void fitToScreen();
    // Sizes the host to show the screen at `scale` and places it so that the
    // screen's top left lies at `topLeft` (global pixels).
    void placeAt(const QPoint& topLeft, qreal scale);

    // The window frame the window manager adds, as far as it is known
    // (a common title bar before the host was first shown).
    QMargins frameEstimate() const;

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rescale();
    QSize sizeAt(qreal scale) const;
    void fit(const QMargins& frame);
    // Once the window manager has framed and placed the shown window: fits
    // it again with the real frame, and brings back inside the monitor what
    // was placed partly outside it.
    void settle();

    QPointer<QWidget> screen_;
    QPointer<QGraphicsProxyWidget> proxy_;
    qreal scale_ = 1.0;
    bool fitted_ = false; // sized by fitToScreen() on an estimated frame
    int settling_ = 0;    // checks left since the window was shown
    QTimer* settleTimer_;
};
