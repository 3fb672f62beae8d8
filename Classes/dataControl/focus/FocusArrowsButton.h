#pragma once
// The button handler every screen and pop-up uses: a FocusButton that also shows a bobbing arrow
// ("other/focus_arrows.png") on the focused node, standing on its top edge, or hanging below its
// bottom edge turned round when the top of the screen leaves no room. The arrow is drawn over
// everything of the scene.
//
// The handler owns the arrow; the arrow is a child of at most one node at a time, the focused
// one. Main thread only.

#include "FocusButton.h"

namespace engine {
class Sprite;
}

class FocusArrowsButton : public FocusButton {
public:
    FocusArrowsButton();
    // Clears the focus list first, so the last focused node loses the arrow.
    ~FocusArrowsButton() override;

    void onGotFocus(engine::Node* node) override;
    void onLostFocus(engine::Node* node) override;
    // Places the arrow for a node, in the node's space: above its top centre, or below its bottom
    // centre turned by 180 degrees when it would leave the visible area.
    virtual void setArrowsState(engine::Sprite* arrow, engine::Node* node);

    engine::Sprite* getArrow() const { return arrow; }

private:
    engine::Sprite* arrow = nullptr;  // retained
};
