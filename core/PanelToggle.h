// A panel that one button shows and hides again (a hint panel, a drill's
// results grid). The panel's own visibility decides what a press does, so a
// flag left set by another screen or by a reset never swallows a press; the
// shared on/off flag (ResultsShown) only follows the panel.
#pragma once

#include <functional>
#include <vector>

class QWidget;

class PanelToggle {
public:
    // `flag` is the shared on/off flag; `place` moves the panel to where it
    // shows, just before it is shown; `covered` are controls that would peek
    // out beside the panel: hidden while it shows, shown again when it goes.
    PanelToggle(QWidget* panel, int& flag, std::function<void(QWidget*)> place = {},
                std::vector<QWidget*> covered = {});

    // Shows the panel (placed and on top) when it is hidden, hides it when
    // it is shown. True when it opened.
    bool toggle();
    // Hides the panel; the flag is cleared when the panel was shown.
    void close();
    bool isOpen() const;
    QWidget* panel() const { return panel_; }

private:
    QWidget* panel_;
    int& flag_;
    std::function<void(QWidget*)> place_;
    std::vector<QWidget*> covered_;
};
