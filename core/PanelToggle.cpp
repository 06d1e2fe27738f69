// Showing and hiding a panel by one button, decided by the panel itself.
#include "core/PanelToggle.h"

#include <QWidget>

PanelToggle::PanelToggle(QWidget* panel, int& flag, std::function<void(QWidget*)> place,
                         std::vector<QWidget*> covered)
    : panel_(panel), flag_(flag), place_(std::move(place)), covered_(std::move(covered)) {}

bool PanelToggle::isOpen() const {
    return !panel_->isHidden();
}

bool PanelToggle::toggle() {
    if (isOpen()) {
        close();
        return false;
    }
    // The panel is placed before it is shown and raised, so it appears already in position and
    // above its siblings. The covered controls are hidden only after that.
    if (place_)
        place_(panel_);
    panel_->show();
    panel_->raise();
    for (QWidget* w : covered_)
        w->hide();
    flag_ = 1;
    return true;
}

void PanelToggle::close() {
    // Closing a panel that is already hidden returns early, so it neither clears the flag nor
    // reshows the covered controls.
    if (!isOpen())
        return;
    flag_ = 0;
    panel_->hide();
    for (QWidget* w : covered_)
        w->show();
}
