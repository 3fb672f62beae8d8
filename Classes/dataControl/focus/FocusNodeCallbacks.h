#pragma once
// FocusSpecialDispose: the arrow handler with per-node callbacks, run after a node has gained
// or lost the focus (and after its arrow has moved). The hall animates its buttons with them, and
// the card table uses them to choose which button the focus lands on when it leaves the hand.
//
// Callbacks are kept by node address; the nodes are not retained. A callback may replace or
// remove callbacks, its own included. Main thread only.
//
//   focus.addGotFocus(hintButton, [this] { if (hasSelection()) focus.setFocus(outCardButton); });

#include <functional>
#include <map>

#include "FocusArrowsButton.h"

class FocusSpecialDispose : public FocusArrowsButton {
public:
    FocusSpecialDispose() = default;
    ~FocusSpecialDispose() override = default;

    void onGotFocus(engine::Node* node) override;
    void onLostFocus(engine::Node* node) override;

    // Sets or replaces the node's callback.
    virtual void addGotFocus(engine::Node* node, const std::function<void()>& callback);
    virtual void removeGotFocus(engine::Node* node);
    virtual void addLostFocus(engine::Node* node, const std::function<void()>& callback);
    virtual void removeLostFocus(engine::Node* node);

private:
    std::map<engine::Node*, std::function<void()>> gotFocusCallbacks;
    std::map<engine::Node*, std::function<void()>> lostFocusCallbacks;
};
