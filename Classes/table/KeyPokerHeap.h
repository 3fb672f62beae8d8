#pragma once
// The player's own hand driven by the remote control: a card heap that is also the focus handler
// of the table. Every card of the hand is a focus target; left and right move the focus over the
// cards (wrapping round; held down they repeat after 0.7 s, every 0.1 s), a selector picture
// ("other/poker_selector.png") covers the focused card and the arrow stands over its visible
// left-hand part; OK (on its release) selects or deselects the focused card with the smart
// selection; up and down leave the hand for the table's buttons by the spatial move, where the
// table's per-node callbacks choose the button. On anything that is not a card the handler acts
// as the ordinary button handler.
//
// The focus list follows the cards through every add, remove and clear: a removed card never
// stays listed. When the focused card goes and cards remain the focus lands on the lowest card;
// with none left it goes to the next visible button or nowhere. Switching selection off moves
// the focus off the cards (at most one round through the list; nowhere when only cards are
// listed).
//
// The selector is owned by the heap. Main thread only.
//
//   KeyPokerHeap* own = KeyPokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
//   own->findButtonAndPush(buttons);
//   own->bindNode(scene, 0);

#include "FocusNodeCallbacks.h"
#include "PokerHeap.h"

namespace engine {
class Sprite;
}

class KeyPokerHeap : public PokerHeap, public FocusSpecialDispose {
public:
    static constexpr const char* selectorPicture = "other/poker_selector.png";
    static constexpr float kRepeatDelay = 0.7f;
    static constexpr float kRepeatInterval = 0.1f;

    static KeyPokerHeap* create(ARRANGE_WAY way, float spacing, PokerSprite::IMG_SIZE_TYPE size, bool faceDown);

    void addPoker(const poker& card) override;
    void addPoker(PokerSprite* sprite) override;
    void addPokers(const LandlordPokerSet* set) override;
    void addPokers(PokerHeap* other) override;
    void removePoker(const poker& card) override;
    void removePokers(const LandlordPokerSet* set) override;
    // Also the focus handler's clear: the cards leave the focus list and the heap; the buttons
    // stay listed.
    void clear() override;
    void setSelectState(bool selectable) override;

    void onNodeEvent(engine::Node* node, KEY_TYPE type) override;
    void onGotFocus(engine::Node* node) override;
    void onLostFocus(engine::Node* node) override;
    void setArrowsState(engine::Sprite* arrow, engine::Node* node) override;
    void onLeftMoveFocus() override;
    void onRightMoveFocus() override;

    engine::Sprite* getSelector() const { return selector; }
    // The focused card, or null when the focus is elsewhere.
    PokerSprite* getFocusedPoker() const;

protected:
    KeyPokerHeap() = default;
    ~KeyPokerHeap() override;
    bool init() override;

private:
    // Whether the node is one of this heap's cards.
    PokerSprite* asCard(engine::Node* node) const;
    void pushCards(const LandlordPokerSet& cards);
    // Takes the cards out of the focus list (the focused one last); true when one had the focus.
    bool unlistCards(const LandlordPokerSet& cards);
    void focusLowestIfLost(bool lost);
    void moveOverCards(int direction, bool repeated);

    engine::Sprite* selector = nullptr;  // retained
};
