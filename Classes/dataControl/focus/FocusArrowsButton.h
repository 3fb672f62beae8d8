#pragma once
// The button handler every screen and pop-up uses: a FocusButton that also shows a bobbing arrow
// ("other/focus_arrows.png") on the focused node, standing on its top edge. Where that would leave
// the screen, lie over another node of the focus list (a neighbour would seem marked) or over a
// shown text of the scene (it would hide it), it hangs
// below the node turned round, or points at it from its left or right side, whichever comes first
// free. The arrow is drawn over everything of the scene.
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
    // Places the arrow for a node, in the node's space: above its top centre; else below its bottom
    // centre turned by 180 degrees; else at its left or right edge turned by 270 or 90 degrees:
    // the first that stays in the visible area and covers no other visible node of the focus list
    // and no shown text outside the node.
    // With none free, above, or below when above leaves the visible area.
    virtual void setArrowsState(engine::Sprite* arrow, engine::Node* node);

    engine::Sprite* getArrow() const { return arrow; }

private:
    engine::Sprite* arrow = nullptr;  // retained
    engine::Vec2 bob_;                // the arrow's bob from its resting place, away and back
};
