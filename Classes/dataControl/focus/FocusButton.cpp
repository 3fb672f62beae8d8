/*
 * Turns focus changes and remote keys into highlights and made-up touch phases on widgets. Node
 * events and slot keys meet in onWidgetEvent, which remembers the pressed widget between the two
 * key phases, so that a release clicks when it lands on that same widget. The slot bindings and
 * the pending press each hold their own reference on a widget, given back when it is replaced or
 * when the handler is destroyed.
 */
#include "FocusButton.h"

#include "ui/Button.h"
#include "ui/Widget.h"

using engine::Node;
using engine::Widget;

FocusButton::~FocusButton() {
    FocusButton::clear();  // while the highlight can still be taken off the focused widget
    setPressedWidget(nullptr);
    for (auto& binding : keyBindings) binding.second->release();
    keyBindings.clear();
}

void FocusButton::findButtonAndPush(Node* node) {
    if (!node) return;
    if (dynamic_cast<engine::Button*>(node)) push(node);
    for (Node* child : node->getChildren()) findButtonAndPush(child);
}

void FocusButton::bind(unsigned slot, Widget* widget) {
    // Retained before the old binding is released, so that binding the same widget to its slot
    // again cannot free it in between. A null widget just empties the slot.
    if (widget) widget->retain();
    auto it = keyBindings.find(slot);
    if (it != keyBindings.end()) {
        it->second->release();
        keyBindings.erase(it);
    }
    if (widget) keyBindings[slot] = widget;
}

void FocusButton::bindButtonAndNumber(Widget* widget, unsigned n) {
    if (n <= 9) bind(n, widget);
}

void FocusButton::bindButtonAndReturn(Widget* widget) { bind(kReturnSlot, widget); }

engine::Widget* FocusButton::getBoundWidget(unsigned slot) const {
    auto it = keyBindings.find(slot);
    return it == keyBindings.end() ? nullptr : it->second;
}

void FocusButton::setPressedWidget(Widget* widget) {
    if (widget) widget->retain();
    if (pressedWidget) pressedWidget->release();
    pressedWidget = widget;
}

void FocusButton::pressBinding(unsigned slot, KEY_TYPE type) {
    auto it = keyBindings.find(slot);
    if (it == keyBindings.end() || !it->second->isPressable()) return;
    Widget* widget = it->second;
    // Focus callbacks or the click may rebind this slot and drop the map's reference, so the
    // widget is held until both calls are over.
    engine::RefGuard alive(widget);
    setFocus(widget);
    onWidgetEvent(widget, type);
}

void FocusButton::onNumber(unsigned digit, KEY_TYPE type) { pressBinding(digit, type); }

void FocusButton::onReturn(KEY_TYPE type) { pressBinding(kReturnSlot, type); }

void FocusButton::onNodeEvent(Node* node, KEY_TYPE type) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && widget->isPressable()) onWidgetEvent(widget, type);
}

void FocusButton::onWidgetEvent(Widget* widget, KEY_TYPE type) {
    engine::RefGuard alive(widget);
    widget->setHighlighted(true);
    if (type == KEY_PRESS) {
        widget->pressFromRemote();
        setPressedWidget(widget);
        return;
    }
    const bool click = widget == pressedWidget;
    // Cleared before the click runs, because the handler may no longer exist after it.
    setPressedWidget(nullptr);
    if (click) {
        // Fetched while the handler surely exists; the local token can still be asked once the
        // members are gone.
        std::weak_ptr<int> handlerAlive = lifeToken();
        widget->releaseFromRemote();  // the touch end and the click: the screen may close here
        if (handlerAlive.expired()) return;
    }
    // Only the focus look stays: a release that clicked nothing leaves no pressed look behind.
    widget->setHighlighted(widget == getFocus());
}

void FocusButton::onGotFocus(Node* node) {
    PositionFocus::onGotFocus(node);
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setHighlighted(true);
}

void FocusButton::onLostFocus(Node* node) {
    PositionFocus::onLostFocus(node);
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->setHighlighted(false);
}
