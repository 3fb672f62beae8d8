#pragma once
// The miniature hand of a play guide: a centred row of big face-up cards (spacing 40) with the
// smart selection on and touch off, and a focus marker of its own (the arrow over the card's
// left-hand part and the selector over the card) that the guide moves as a remote would.
// Misuse (an index out of range, a move without a focus) is logged and changes nothing.
// Main thread only.

#include "PokerHeap.h"

class PokerHeapGuide : public PokerHeap {
public:
    static constexpr const char* arrowPicture = "other/focus_arrows.png";
    static constexpr const char* selectorPicture = "other/poker_selector.png";

    static PokerHeapGuide* create();

    // -1 takes the marker off; otherwise the card at that index in heap order gets it.
    void setFocusFromIndex(int index);
    int getFocusIndex() const { return focusIndex; }
    // Left: the next higher card (wrapping to the lowest); right: the next lower one.
    void moveLeftFocus();
    void moveRightFocus();
    // OK on the focused card: select or deselect it, with the smart selection.
    void alterFocusSelectState();

protected:
    PokerHeapGuide() = default;
    bool init() override;

private:
    int focusIndex = -1;
};
