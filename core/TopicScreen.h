// The frame every topic screen shares: window, chapter and topic titles,
// the blinking prompt, the picture, the status-bar clock, "おわる" and
// "もくじへ", the show-time reset hook and lookup of numbered controls.
#pragma once

#include "core/AppContext.h"

#include <QWidget>

class QLabel;
class QTimer;
class QFrame;
class PromptBlink;
class SimpleCombo;
class TCuteButton;
struct PracticeState;

class WorkUpdate;

// The titles a topic screen carries: the chapter (Label1) and the topic (Label2).
struct ScreenTitles {
    QString chapter;
    QString topic;
};

class TopicScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 955;
    static constexpr int ClientHeight = 716;

    // `number` gives the instance name ("Form" + number).
    TopicScreen(AppContext& ctx, int number, const QString& chapterTitle, const QString& topicTitle,
                QWidget* parent = nullptr);

    // A numbered control of this screen by composed name, e.g.
    // control<QLabel>("Label", 7) is Label7. Null when there is none.
    template <class T> T* control(const char* prefix, int number) const {
        const_cast<TopicScreen*>(this)->ensureBuilt();
        return findChild<T*>(QLatin1String(prefix) + QString::number(number));
    }
    QLabel* label(int n) const;
    SimpleCombo* comboBox(int n) const;
    TCuteButton* cuteButton(int n) const;
    QFrame* shape(int n) const;
    QLabel* image(int n) const;

    // Writes an update into the work area: label texts, shapes and pictures
    // shown or hidden, controls moved. A picture that cannot be loaded is
    // reported once and left empty.
    void applyWork(const WorkUpdate& update);

    // Sets the prompt (Label3) when `text` is given and arms its blink.
    void armPrompt(const QString& text);
    void armPrompt();

    AppContext& context() const { return ctx_; }
    PracticeState& state() const;

    QLabel* prompt() const {
        const_cast<TopicScreen*>(this)->ensureBuilt();
        return prompt_;
    }
    QTimer* clockTimer() const {
        const_cast<TopicScreen*>(this)->ensureBuilt();
        return timer1_;
    }
    QTimer* blinkTimer() const {
        const_cast<TopicScreen*>(this)->ensureBuilt();
        return timer2_;
    }

    // The screen's controls are made the first time it is shown (or first
    // asked for one), so that start-up does not wait for twenty screens.
    void ensureBuilt();
    bool isBuilt() const { return built_; }
    void setVisible(bool visible) override;

    // Writes the clock into the status bar now (Timer1 does it every second).
    void updateClock();

protected:
    // Makes the screen's own controls, after the common frame (once).
    virtual void build() {}

    // Moves the controls to the screen's layout variant `variant` (none by default).
    virtual void useLayout(int variant) { Q_UNUSED(variant); }

    // Runs every time the screen is shown: the screen's reset and its first prompt.
    virtual void onShow() {}
    // Runs when the screen is left ("もくじへ" or the close box).
    virtual void onLeave() {}

    void playCue(int n);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    AppContext& ctx_;

private:
    void buildFrame();

    ScreenTitles titles_;
    bool built_ = false;
    QLabel* prompt_ = nullptr;
    QTimer* timer1_ = nullptr;
    QTimer* timer2_ = nullptr;
    QLabel* clockPanel_ = nullptr;
    PromptBlink* blink_ = nullptr;
};

// Helpers shared by the screen frame and the main menu.
namespace Frame {
// The 64 × 64 picture at the bottom left of every screen.
QLabel* addPicture(QWidget* screen, const QPoint& topLeft);
// The status bar with its empty panel and clock panel; returns the clock panel.
QLabel* addStatusBar(QWidget* screen);
} // namespace Frame
