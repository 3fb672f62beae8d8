#pragma once
// The key handler whose focusable nodes are a screen's UI buttons: the focused widget is shown
// highlighted, and OK, the digit keys and BACK press a widget as a finger would, a touch begin on
// the key's press and a touch end on its release, so one button handler serves touch and remote.
// A press and a release on the same widget make one click; a release after the focus or the
// active handler changed clicks nothing.
//
// Bound widgets (digits 0 to 9, BACK) are retained until rebound or until the handler dies; they
// need not be in the focus list. The widget of a pending press is retained until its release.
// Main thread only.
//
//   focus.findButtonAndPush(rootLayout);
//   focus.bindButtonAndReturn(closeButton);
//   focus.bindButtonAndNumber(firstRoomButton, 1);
//   focus.bindNode(this, 0);

#include <map>
#include <memory>

#include "PositionFocus.h"

namespace engine {
class Widget;
}

class FocusButton : public PositionFocus {
public:
    // The BACK key's slot among the key bindings; 0 to 9 are the digits.
    static constexpr unsigned kReturnSlot = 10;

    FocusButton() = default;
    ~FocusButton() override;

    // Pushes every button of the subtree: the node itself if it is one, then its children in
    // child order, depth first.
    void findButtonAndPush(engine::Node* node);
    // Digit key n (0 to 9) presses the widget; other n are ignored. Replaces an earlier binding.
    void bindButtonAndNumber(engine::Widget* widget, unsigned n);
    // BACK presses the widget. Replaces an earlier binding.
    void bindButtonAndReturn(engine::Widget* widget);
    // The widget a digit (0 to 9) or BACK (kReturnSlot) presses, or null.
    engine::Widget* getBoundWidget(unsigned slot) const;

    // One touch phase made up on a widget: the begin on KEY_PRESS, the end (and with it the
    // click) on a KEY_RELEASE that follows a press of the same widget.
    virtual void onWidgetEvent(engine::Widget* widget, KEY_TYPE type);

    void onNumber(unsigned digit, KEY_TYPE type) override;
    void onReturn(KEY_TYPE type) override;
    void onGotFocus(engine::Node* node) override;
    void onLostFocus(engine::Node* node) override;
    void onNodeEvent(engine::Node* node, KEY_TYPE type) override;

protected:
    // Presses the widget bound to a slot, when there is one that can be pressed.
    void pressBinding(unsigned slot, KEY_TYPE type);
    void setPressedWidget(engine::Widget* widget);
    // Expires when the handler is destroyed: a button's handler may close the screen that owns
    // this handler, so code after a click checks it before touching the handler again.
    std::weak_ptr<int> lifeToken() const { return life; }

private:
    void bind(unsigned slot, engine::Widget* widget);

    std::map<unsigned, engine::Widget*> keyBindings;  // retained
    engine::Widget* pressedWidget = nullptr;          // retained while a press waits for its release
    std::shared_ptr<int> life = std::make_shared<int>(0);
};
