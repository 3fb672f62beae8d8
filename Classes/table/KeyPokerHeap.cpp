/*
 * Keeps a row of cards and a focus list in step, so that a remote control can walk over the cards.
 * An add goes to the base heap first and then lists the sprites that exist; a removal takes the
 * sprites off the list while they can still be looked up, and only then out of the heap, after
 * which the focus may be put on the lowest card. Key events on a card are answered here, those on
 * other nodes go to FocusSpecialDispose. The cards share one selector sprite, which becomes a
 * child of whichever card gets the focus.
 */
#include "KeyPokerHeap.h"

#include "NodeCreation.h"
#include "TablePictures.h"
#include "scene/Sprite.h"

namespace {

LandlordPokerSet cardsOf(const PokerHeap& heap) {
    LandlordPokerSet cards;
    for (const auto& entry : heap.getPokers()) cards.addPoker(entry.first->getPoker());
    return cards;
}

LandlordPokerSet oneCard(const poker& card) {
    LandlordPokerSet set;
    set.addPoker(card);
    return set;
}

}  // namespace

KeyPokerHeap* KeyPokerHeap::create(ARRANGE_WAY way, float spacing, PokerSprite::IMG_SIZE_TYPE size, bool faceDown) {
    auto* heap = new KeyPokerHeap();
    heap->setUp(way, spacing, size, faceDown);
    return table::autoreleasedIf(heap, heap->init());
}

KeyPokerHeap::~KeyPokerHeap() {
    // The cards leave the focus list while the selector can still be taken off them.
    UnidimensionalFocus::clear();
    // The selector is still null when the base init failed; otherwise the reference taken in init
    // is given back here.
    if (selector) {
        selector->removeFromParentAndCleanup(true);
        selector->release();
    }
}

bool KeyPokerHeap::init() {
    if (!PokerHeap::init()) return false;
    selector = engine::Sprite::create();
    table::showPicture(selector, selectorPicture);
    // The selector often has no parent between two cards, so this reference is what keeps it alive
    // after each removal.
    selector->retain();
    const engine::Size big = PokerSprite::getImageSize(PokerSprite::BIG);
    selector->setPosition(big.width / 2, big.height / 2);
    return true;
}

PokerSprite* KeyPokerHeap::asCard(engine::Node* node) const {
    if (!node || node->getParent() != this) return nullptr;
    return dynamic_cast<PokerSprite*>(node);
}

PokerSprite* KeyPokerHeap::getFocusedPoker() const { return asCard(getFocus()); }

// A card without a sprite in this heap is skipped, so a caller may pass its whole set even if the
// base did not take all of it.
void KeyPokerHeap::pushCards(const LandlordPokerSet& cards) {
    for (const poker& card : cards)
        if (PokerSprite* sprite = getPokerSprite(card)) push(sprite);
}

bool KeyPokerHeap::unlistCards(const LandlordPokerSet& cards) {
    PokerSprite* focused = getFocusedPoker();
    bool lost = false;
    for (const poker& card : cards) {
        PokerSprite* sprite = getPokerSprite(card);
        if (!sprite) continue;
        // The focused card is put off to the end. Were it removed at once, the focus could move to
        // a card that this loop is about to remove.
        if (sprite == focused) {
            lost = true;
            continue;
        }
        remove(sprite);
    }
    if (lost) remove(focused);  // the focus moves on from here
    return lost;
}

void KeyPokerHeap::focusLowestIfLost(bool lost) {
    if (lost && getQuantity() > 0) setFocus(getPokerSpriteFromIndex(0));
}

void KeyPokerHeap::addPoker(const poker& card) {
    PokerHeap::addPoker(card);
    pushCards(oneCard(card));
}

void KeyPokerHeap::addPoker(PokerSprite* sprite) {
    if (!sprite) return;
    PokerHeap::addPoker(sprite);
    // Only a sprite the base really took as a child is listed.
    if (sprite->getParent() == this) push(sprite);
}

void KeyPokerHeap::addPokers(const LandlordPokerSet* set) {
    PokerHeap::addPokers(set);
    if (set) pushCards(*set);
}

void KeyPokerHeap::addPokers(PokerHeap* other) {
    PokerHeap::addPokers(other);
    if (other) pushCards(cardsOf(*other));
}

void KeyPokerHeap::removePoker(const poker& card) {
    const bool lost = unlistCards(oneCard(card));
    PokerHeap::removePoker(card);
    focusLowestIfLost(lost);
}

void KeyPokerHeap::removePokers(const LandlordPokerSet* set) {
    if (!set) return;
    const bool lost = unlistCards(*set);
    PokerHeap::removePokers(set);
    focusLowestIfLost(lost);
}

void KeyPokerHeap::clear() {
    // The result is dropped on purpose: no card will be left to take the focus.
    unlistCards(cardsOf(*this));
    PokerHeap::clear();
}

void KeyPokerHeap::setSelectState(bool on) {
    PokerHeap::setSelectState(on);
    if (on) return;
    // One round through the list at most: with nothing but cards listed the focus goes nowhere.
    for (size_t tries = getFocusList().size(); tries > 0 && getFocusedPoker(); --tries) moveNextFocus();
    if (getFocusedPoker()) setFocus(nullptr);
}

void KeyPokerHeap::onNodeEvent(engine::Node* node, KEY_TYPE type) {
    if (PokerSprite* card = asCard(node)) {
        // A press on a card does nothing; the return below keeps the base from treating a card as
        // a button.
        if (type == KEY_RELEASE && isSelectable()) alterSelectState(card->getPoker());
        return;
    }
    FocusSpecialDispose::onNodeEvent(node, type);
}

void KeyPokerHeap::onGotFocus(engine::Node* node) {
    FocusSpecialDispose::onGotFocus(node);
    // The node's callback may have moved the focus on already.
    if (asCard(node) && getFocus() == node) {
        // A node can have only one parent, so the selector leaves the old card before it joins the
        // new one.
        selector->removeFromParentAndCleanup(true);
        node->addChild(selector);
    }
}

void KeyPokerHeap::onLostFocus(engine::Node* node) {
    FocusSpecialDispose::onLostFocus(node);
    // If the selector already sits on another card, it stays there.
    if (selector->getParent() == node) selector->removeFromParentAndCleanup(true);
}

void KeyPokerHeap::setArrowsState(engine::Sprite* arrow, engine::Node* node) {
    if (!asCard(node)) {
        FocusSpecialDispose::setArrowsState(arrow, node);
        return;
    }
    const engine::Size& size = node->getContentSize();
    arrow->setRotation(0);
    arrow->setPosition(size.width / 5, size.height);
}

void KeyPokerHeap::moveOverCards(int direction, bool repeated) {
    PokerSprite* focused = getFocusedPoker();
    if (!focused) {
        if (repeated) stopRepeatKey();
        return;
    }
    const int i = getIndexOfPokerSprite(focused);
    const int n = static_cast<int>(getQuantity());
    // An empty row would make the modulo below divide by zero. Adding n keeps the index from going
    // negative: with 17 cards, index 0 and direction -1 give 16, and index 16 with +1 gives 0.
    if (i < 0 || n == 0) return;
    // Left is the next higher card, one place to the left; right the next lower.
    setFocus(getPokerSpriteFromIndex(static_cast<unsigned>((i + direction + n) % n)));
}

void KeyPokerHeap::onLeftMoveFocus() {
    if (!getFocusedPoker()) {
        FocusSpecialDispose::onLeftMoveFocus();
        return;
    }
    // The repeated call passes true, so it stops the repeat itself once the focus has left the
    // cards.
    startRepeatKey(kRepeatDelay, kRepeatInterval, [this] { moveOverCards(+1, true); });
    moveOverCards(+1, false);
}

void KeyPokerHeap::onRightMoveFocus() {
    if (!getFocusedPoker()) {
        FocusSpecialDispose::onRightMoveFocus();
        return;
    }
    startRepeatKey(kRepeatDelay, kRepeatInterval, [this] { moveOverCards(-1, true); });
    moveOverCards(-1, false);
}
