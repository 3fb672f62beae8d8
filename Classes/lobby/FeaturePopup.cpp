#include "FeaturePopup.h"

#include <utility>

#include "PopupLayer.h"
#include "ui/Widget.h"

FeaturePopup::FeaturePopup(engine::Widget* widget, engine::Node* parent) : parent_(parent), widget_(widget) {
    widget_->retain();
}

FeaturePopup::~FeaturePopup() {
    // A pop-up removed while it closes leaves no animation behind that would call it.
    if (closing_) panel()->stopActionByTag(popupActionTag);
    widget_->release();
}

bool FeaturePopup::canCarry(engine::Widget* widget) { return widget && !widget->getChildren().empty(); }

engine::Node* FeaturePopup::panel() const { return widget_->getChildren().front(); }

void FeaturePopup::showLayout(std::function<void()> opened) {
    widget_->setVisible(true);
    openPopup(panel(), std::move(opened));
}

bool FeaturePopup::closeLayout() {
    if (closing_) return false;
    closing_ = true;
    focus_.setEnable(false);
    closePopup(panel(), [this] {
        closing_ = false;  // the animation has ended: nothing is left to stop
        closed_ = true;
        widget_->setVisible(false);
        retain();  // onClosed runs after the removal
        removeFromParentAndCleanup(true);
        onClosed();
        release();
    });
    return true;
}
