/*
 * Keeps one focused index in a hand of cards and hangs two marker pictures on the card at that
 * index. Both moves only compute a wrapped index and leave the marker work to setFocusFromIndex,
 * so a first focus has to be set before a move or an OK has any effect.
 */
#include "PokerHeapGuide.h"

#include "AssertLog.h"
#include "NodeCreation.h"
#include "TablePictures.h"
#include "scene/Sprite.h"

namespace {

const char* const kSource = "jni/../../Classes/GuideAnimation/PokerHeapGuide";
// The lines the checks of this file report, kept as the device build's logs have them.
constexpr int kIndexCheckLine = 28;
constexpr int kLeftCheckLine = 55;
constexpr int kRightCheckLine = 66;
constexpr int kSelectCheckLine = 77;

engine::Sprite* markerPicture(const char* file) {
    engine::Sprite* sprite = engine::Sprite::create();
    table::showPicture(sprite, file);
    return sprite;
}

}  // namespace

PokerHeapGuide* PokerHeapGuide::create() {
    auto* heap = new PokerHeapGuide();
    heap->setUp(HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    return table::autoreleasedIf(heap, heap->init());
}

bool PokerHeapGuide::init() {
    if (!PokerHeap::init()) return false;
    setEnableCapacityHint(true);
    return true;
}

void PokerHeapGuide::setFocusFromIndex(int index) {
    // The cast keeps the comparison signed, so -1 passes as "no focus"; with five cards, -1 to 4
    // are accepted.
    if (index < -1 || index >= static_cast<int>(getQuantity())) {
        logAssertion(kSource, "setFocusFromIndex", kIndexCheckLine);
        return;
    }
    if (index == focusIndex) return;
    if (PokerSprite* old = focusIndex >= 0 ? getPokerSpriteFromIndex(static_cast<unsigned>(focusIndex)) : nullptr) {
        // The names must match those given to addChild below, or old markers would stay on the
        // card.
        old->removeChildByName("arrows", true);
        old->removeChildByName("select", true);
    }
    focusIndex = index;
    if (index < 0) return;
    PokerSprite* card = getPokerSpriteFromIndex(static_cast<unsigned>(index));
    const engine::Size size = card->getContentSize();
    engine::Sprite* arrow = markerPicture(arrowPicture);
    arrow->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The arrow's bottom edge rests on the card's top edge: on a 100 x 140 card it stands at (20,
    // 140).
    arrow->setPosition(size.width / 5, size.height);
    card->addChild(arrow, 0, "arrows");
    engine::Sprite* select = markerPicture(selectorPicture);
    select->setPosition(size.width / 2, size.height / 2);
    card->addChild(select, 0, "select");
}

void PokerHeapGuide::moveLeftFocus() {
    if (focusIndex < 0) {
        logAssertion(kSource, "moveLeftFocus", kLeftCheckLine);
        return;
    }
    const int n = static_cast<int>(getQuantity());
    // Indexes grow to the left: with five cards, 3 goes to 4 and 4 wraps to 0.
    setFocusFromIndex(focusIndex + 1 < n ? focusIndex + 1 : 0);
}

void PokerHeapGuide::moveRightFocus() {
    if (focusIndex < 0) {
        logAssertion(kSource, "moveRightFocus", kRightCheckLine);
        return;
    }
    setFocusFromIndex(focusIndex > 0 ? focusIndex - 1 : static_cast<int>(getQuantity()) - 1);
}

void PokerHeapGuide::alterFocusSelectState() {
    PokerSprite* card = focusIndex >= 0 ? getPokerSpriteFromIndex(static_cast<unsigned>(focusIndex)) : nullptr;
    if (!card) {
        logAssertion(kSource, "alterFocusSelectState", kSelectCheckLine);
        return;
    }
    alterSelectState(card->getPoker());
}
