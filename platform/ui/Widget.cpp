#include "ui/Widget.h"

#include "input/EventDispatcher.h"
#include "input/EventListenerTouchOneByOne.h"
#include "input/Touch.h"
#include "ui/Layout.h"

namespace engine {

Widget* Widget::create() {
    auto* widget = new Widget();
    if (!widget->init()) {
        widget->release();
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->retain();
    listener_->setSwallowTouches(swallowTouches_);
    listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    return true;
}

Widget::~Widget() {
    if (listener_) {
        if (listener_->isRegistered()) getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    setBright(enabled);
}

void Widget::setBright(bool bright) { bright_ = bright; }

void Widget::setHighlighted(bool highlighted) { highlighted_ = highlighted; }

// Follows the listener's own state rather than the flag, so a widget whose listeners were removed
// for it (removeEventListenersForTarget) takes touches again once it is enabled again.
void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (!listener_) return;
    if (enabled && !listener_->isRegistered())
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    else if (!enabled && listener_->isRegistered())
        getEventDispatcher()->removeEventListener(listener_);
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_) listener_->setSwallowTouches(swallow);
}

void Widget::setContentSize(const Size& size) {
    customSize_ = true;
    Node::setContentSize(size);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    customSize_ = !ignore;
    adaptContentSize();
}

void Widget::adaptContentSize() {
    if (!customSize_) Node::setContentSize(getNaturalSize());
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (const Node* p = getParent(); p; p = p->getParent()) {
        auto* panel = dynamic_cast<const Layout*>(p);
        if (panel && panel->isClippingEnabled() && !panel->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::ancestorsVisible() const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

void Widget::report(TouchEventType type) {
    if (touchCallback_) {
        ccWidgetTouchCallback callback = touchCallback_;  // the callback may replace itself
        callback(this, type);
    }
}

void Widget::releaseUpEvent() {
    report(TouchEventType::ENDED);
    if (clickCallback_) {
        ccWidgetClickCallback callback = clickCallback_;
        callback(this);
    }
    onClicked();
}

void Widget::cancelUpEvent() { report(TouchEventType::CANCELED); }

bool Widget::onTouchBegan(Touch* touch, Event*) {
    const Vec2 at = touch->getLocation();
    if (!isPressable() || !ancestorsVisible() || !hitTest(at) || !isClippingParentContainsPoint(at)) return false;
    RefGuard alive(this);
    touchBeganPosition_ = at;
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefGuard alive(this);
    touchMovePosition_ = touch->getLocation();
    setHighlighted(hitTest(touchMovePosition_) && isClippingParentContainsPoint(touchMovePosition_));
    report(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefGuard alive(this);
    touchEndPosition_ = touch->getLocation();
    // The end point is tested as well: a touch may end elsewhere without a move in between.
    const bool inside = highlighted_ && hitTest(touchEndPosition_) && isClippingParentContainsPoint(touchEndPosition_);
    setHighlighted(false);
    if (inside && isPressable())
        releaseUpEvent();
    else
        cancelUpEvent();
}

void Widget::onTouchCancelled(Touch*, Event*) {
    RefGuard alive(this);
    setHighlighted(false);
    cancelUpEvent();
}

bool Widget::pressFromRemote() {
    if (!isPressable()) return false;
    RefGuard alive(this);
    setHighlighted(true);
    report(TouchEventType::BEGAN);
    return true;
}

void Widget::releaseFromRemote() {
    RefGuard alive(this);
    const bool wasHighlighted = highlighted_;
    setHighlighted(false);
    if (wasHighlighted && isPressable())
        releaseUpEvent();
    else
        cancelUpEvent();
}

std::string Widget::stateText() const {
    std::string s;
    if (!enabled_)
        s += " disabled";
    else if (!bright_)
        s += " dim";
    if (highlighted_) s += " highlighted";
    if (touchEnabled_) s += " touch";
    return s;
}

std::string Widget::describe() const { return Node::describe() + stateText(); }

}  // namespace engine
