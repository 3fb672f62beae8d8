/*
 * Keeps card sprites in a map sorted by card, each with its selected flag, and derives slots,
 * stacking order and lift from that map. The sprite children, the map and the HandPoker have to
 * change together: cards enter through refuseHeld and insertSprite and leave through eraseSprite
 * or clear. Batch operations change the map first and lay out once at the end. A touch and
 * alterSelectState meet in toggle, which flips the flag, starts the lift, may run the smart
 * selection and then calls the callback. setUp must run before init, which reads the arrangement.
 */
#include "PokerHeap.h"

#include <cmath>

#include "NodeCreation.h"
#include "TableTuning.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerTouchOneByOne.h"
#include "scene/Director.h"

using engine::Vec2;

namespace {

// Relies on the enum order: the three row arrangements come before the columns.
bool isRow(PokerHeap::ARRANGE_WAY way) { return way <= PokerHeap::HORIZONTAL_RIGHT; }

// Layout arithmetic works in whole points: float expressions truncated toward zero.
int whole(float value) { return static_cast<int>(value); }

// The first slot's coordinate along the heap's axis, for an extent e (whole points) and a card
// length along the axis.
int firstSlot(PokerHeap::ARRANGE_WAY way, int extent, float length) {
    // Slots are card centres, hence the half length. Three cards of length 100 at spacing 40 have
    // an extent of 180, so the first centre is 130 for LEFT, 40 for CENTER and -50 for RIGHT; the
    // others follow at lower coordinates.
    switch (way) {
        case PokerHeap::HORIZONTAL_LEFT:
        case PokerHeap::VERTICAL_BOTTOM: return whole(extent - length / 2);
        case PokerHeap::HORIZONTAL_CENTER:
        case PokerHeap::VERTICAL_CENTER: return whole(extent / 2 - length / 2);
        default: return whole(-length / 2);
    }
}

}  // namespace

PokerHeap* PokerHeap::create(ARRANGE_WAY way, float spacing, PokerSprite::IMG_SIZE_TYPE size, bool faceDown) {
    auto* heap = new PokerHeap();
    heap->setUp(way, spacing, size, faceDown);
    return table::autoreleasedIf(heap, heap->init());
}

void PokerHeap::setUp(ARRANGE_WAY way, float gap, PokerSprite::IMG_SIZE_TYPE size, bool down) {
    arrangeWay = way;
    spacing = gap;
    sizeType = size;
    faceDown = down;
}

// The node's own destruction removes its touch listener.
PokerHeap::~PokerHeap() = default;

bool PokerHeap::init() {
    if (!Node::init()) return false;
    if (isRow(arrangeWay)) {
        touchListener = engine::EventListenerTouchOneByOne::create();
        // Touches are not swallowed, so other listeners still receive a touch that lands on a
        // card.
        touchListener->setSwallowTouches(false);
        touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
            return onTouchBegin(touch, event);
        };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener,
                                                                                                      this);
    }
    return true;
}

bool PokerHeap::refuseHeld(const poker& card) const {
    if (!pokers.count(card)) return false;
    ENGINE_LOGE("PokerHeap: card %d of colour %d is held already; refused", card.count, card.color);
    return true;
}

// The caller must have ruled out a held card with refuseHeld: emplace would keep the old entry,
// leaving the new sprite a child that the map does not know. Layout is also left to the caller.
void PokerHeap::insertSprite(PokerSprite* sprite) {
    sprite->setReverseState(faceDown);
    sprite->setSizeType(sizeType);
    sprite->setReverseImage(backImage);
    addChild(sprite);
    pokers.emplace(sprite, false);
    hand.addPoker(sprite->getPoker());
}

// Leaves the HandPoker to the caller. The entry goes before the child, since removing the child
// may destroy the sprite, and a later lookup would read its card through a dangling key.
void PokerHeap::eraseSprite(PokerMap::iterator it) {
    PokerSprite* sprite = it->first;
    pokers.erase(it);
    removeChild(sprite, true);
}

void PokerHeap::layOut() {
    updatePokerPos();
    updateHierarchy();
}

void PokerHeap::addPoker(const poker& card) {
    if (refuseHeld(card)) return;
    if (PokerSprite* sprite = PokerSprite::create(sizeType, card, faceDown)) {
        insertSprite(sprite);
        layOut();
    }
}

void PokerHeap::addPoker(PokerSprite* sprite) {
    if (!sprite) return;
    // Leaving the old parent drops that parent's reference, which may be the last one; the guard
    // keeps the sprite alive until addChild takes its own.
    engine::RefGuard keep(sprite);
    // Checked before the sprite is detached, so a refused sprite stays with its old parent.
    if (sprite->getParent() == this || refuseHeld(sprite->getPoker())) return;
    if (sprite->getParent()) sprite->removeFromParentAndCleanup(true);
    insertSprite(sprite);
    layOut();
}

void PokerHeap::addPokers(const LandlordPokerSet* set) {
    if (!set) return;
    for (const poker& card : *set) {
        // Also catches a card that occurs twice in the set, because the first copy is in the map
        // by then.
        if (refuseHeld(card)) continue;
        if (PokerSprite* sprite = PokerSprite::create(sizeType, card, faceDown)) insertSprite(sprite);
    }
    layOut();
}

void PokerHeap::addPokers(PokerHeap* other) {
    if (!other || other == this) return;
    LandlordPokerSet cards;
    for (const auto& entry : other->pokers) cards.addPoker(entry.first->getPoker());
    // The qualified call bypasses any override of the set version in a derived class.
    PokerHeap::addPokers(&cards);
}

void PokerHeap::removePoker(const poker& card) {
    auto it = pokers.find(card);
    if (it == pokers.end()) return;
    eraseSprite(it);
    hand.removePoker(card);
    layOut();
}

void PokerHeap::removePokers(const LandlordPokerSet* set) {
    if (!set) return;
    for (const poker& card : *set) {
        auto it = pokers.find(card);
        if (it != pokers.end()) eraseSprite(it);
    }
    hand.removePokerSet(set);
    layOut();
}

void PokerHeap::clear() {
    PokerMap old;
    // The map is emptied before the children go, so no entry of the heap points to a removed
    // sprite.
    old.swap(pokers);
    for (auto& entry : old) removeChild(entry.first, true);
    hand.clear();
}

void PokerHeap::setSelectState(bool on) {
    if (!isRow(arrangeWay)) return;
    selectable = on;
}

PokerSprite* PokerHeap::getPokerSpriteFromIndex(unsigned i) const {
    if (i >= pokers.size()) return nullptr;
    auto it = pokers.begin();
    std::advance(it, i);
    return it->first;
}

int PokerHeap::getIndexOfPokerSprite(const PokerSprite* sprite) const {
    if (!sprite) return -1;
    auto it = pokers.find(sprite->getPoker());
    // The lookup compares cards, not pointers, so a different sprite showing the same card would
    // be found; the pointer test rejects it.
    if (it == pokers.end() || it->first != sprite) return -1;
    return static_cast<int>(std::distance(pokers.begin(), it));
}

PokerSprite* PokerHeap::getPokerSprite(const poker& card) const {
    auto it = pokers.find(card);
    return it == pokers.end() ? nullptr : it->first;
}

void PokerHeap::getAllPokerSprite(engine::Vector<PokerSprite*>& out) const {
    out.clear();
    for (const auto& entry : pokers) out.pushBack(entry.first);
}

bool PokerHeap::isSelected(const poker& card) const {
    auto it = pokers.find(card);
    return it != pokers.end() && it->second;
}

void PokerHeap::setSizeType(PokerSprite::IMG_SIZE_TYPE size) {
    if (size == sizeType) return;
    sizeType = size;
    for (auto& entry : pokers) entry.first->setSizeType(size);
    // Slots depend on the card's length. The card order is unchanged, so no restacking is needed.
    updatePokerPos();
}

void PokerHeap::setReverseState(bool down) {
    if (down == faceDown) return;
    faceDown = down;
    for (auto& entry : pokers) entry.first->setReverseState(down);
}

void PokerHeap::setReverseImage(const std::string& name) {
    backImage = name;
    if (!faceDown) return;
    for (auto& entry : pokers) entry.first->setReverseImage(name);
}

void PokerHeap::runTurnAction(float duration) { runTurnAction(duration, nullptr); }

void PokerHeap::runTurnAction(float duration, const std::function<void(PokerHeap*)>& done) {
    // Flipped before the animation starts, so a heap turning face down refuses selection from this
    // moment on.
    faceDown = !faceDown;
    bool first = true;
    for (auto& entry : pokers) {
        if (first && done) {
            // The heap outlives the callback only while it holds the card; the card's action is
            // stopped with it.
            entry.first->runTurnAction(duration, [this, done](PokerSprite*) { done(this); });
        } else {
            entry.first->runTurnAction(duration);
        }
        first = false;
    }
}

void PokerHeap::allNoSelect() {
    for (auto& entry : pokers) {
        if (!entry.second) continue;
        entry.second = false;
        updatePokerPosition(entry.first, false);
    }
}

void PokerHeap::toggle(PokerMap::iterator it) {
    it->second = !it->second;
    updatePokerPosition(it->first, it->second);
    // Runs on selecting and not on deselecting, so a card the player takes back is not completed
    // into a hand again. It comes before the callback, which therefore sees the completed
    // selection.
    if (it->second && capacityHint) capacityType = capacityOutPoker();
    if (selectChanged) selectChanged(this);
}

void PokerHeap::alterSelectState(const poker& card) {
    if (faceDown) return;
    auto it = pokers.find(card);
    if (it != pokers.end()) toggle(it);
}

void PokerHeap::setSelectPokers(const LandlordPokerSet* set) {
    if (faceDown) return;
    // Walks the heap rather than the set, so cards missing from the set are lowered in the same
    // pass; a null set deselects the whole heap.
    for (auto& entry : pokers) {
        bool wanted = false;
        if (set) {
            const poker& card = entry.first->getPoker();
            for (const poker& c : *set) wanted = wanted || c == card;
        }
        entry.second = wanted;
        updatePokerPosition(entry.first, wanted);
    }
    if (selectChanged) selectChanged(this);
}

void PokerHeap::getSelectLandlordPokerSet(LandlordPokerSet& out) const {
    out.clear();
    for (const auto& entry : pokers)
        if (entry.second) out.addPoker(entry.first->getPoker());
}

void PokerHeap::findGreaterThanPoker(LandlordPokerSet* last, std::vector<LandlordPokerSet>& out,
                                     LandlordPokerSet::TYPE type) const {
    hand.findGreaterThanPoker(last, out, type);
}

void PokerHeap::setSelectPokerChangeCallback(const std::function<void(PokerHeap*)>& callback) {
    selectChanged = callback;
}

void PokerHeap::setLastPokers(const LandlordPokerSet* set, LandlordPokerSet::TYPE type) {
    lastPokers.clear();
    if (set) lastPokers.addPokerSet(set);
    lastType = type;
    capacityType = LandlordPokerSet::UNKNOWN_TYPE;
}

void PokerHeap::updatePokerPos() {
    const size_t n = pokers.size();
    // An empty heap has no first sprite to measure, and n - 1 would wrap around.
    if (n == 0) return;
    const engine::Size card = pokers.begin()->first->getContentSize();
    const bool row = isRow(arrangeWay);
    const float length = row ? card.width : card.height;
    const int extent = whole(static_cast<float>(n - 1) * spacing + length);
    int slot = firstSlot(arrangeWay, extent, length);
    const float lift = PokerExercise::getInstance()->height;
    for (auto& entry : pokers) {
        if (row)
            entry.first->setPosition(static_cast<float>(slot), entry.second ? lift : 0.0f);
        else
            entry.first->setPosition(0.0f, static_cast<float>(slot));
        // Truncated at each step, so the fraction is not carried along: from 100 with spacing 33.5
        // the slots are 66, 32 and -1.
        slot = whole(static_cast<float>(slot) - spacing);
    }
}

void PokerHeap::updateHierarchy() {
    const int n = static_cast<int>(pokers.size());
    int k = 0;
    for (auto& entry : pokers) {
        // Three cards from the lowest up get 3, 2, 1 in a row and 1, 2, 3 in a column.
        entry.first->setLocalZOrder(isRow(arrangeWay) ? n - k : k + 1);
        ++k;
    }
}

// Moves a card from its present y, so a lift interrupted halfway turns round at the same speed.
// With height 20 and time 0.1, a card caught at y = 5 needs 0.075 s to finish rising or 0.025 s to
// drop back. The running lift must be stopped first, because two relative moves would add up.
void PokerHeap::updatePokerPosition(PokerSprite* sprite, bool selected) {
    sprite->stopActionByTag(kLiftActionTag);
    const float height = PokerExercise::getInstance()->height;
    const float secondsPerPoint = height > 0 ? PokerExercise::getInstance()->time / height : 0.0f;
    const float y = sprite->getPositionY();
    const float distance = selected ? height - y : -y;
    // Already at or past its goal, the card needs no action.
    if (selected ? y >= height : y <= 0) return;
    engine::MoveBy* move = engine::MoveBy::create(std::fabs(distance) * secondsPerPoint, Vec2(0, distance));
    move->setTag(kLiftActionTag);
    sprite->runAction(move);
}

bool PokerHeap::onTouchBegin(engine::Touch* touch, engine::Event*) {
    if (!selectable || faceDown) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    // Heap order starts with the lowest card, which lies on top in a row, so where cards overlap
    // the first hit is the visible one.
    for (auto it = pokers.begin(); it != pokers.end(); ++it) {
        if (!it->first->getBoundingBox().containsPoint(point)) continue;
        toggle(it);
        // The loop must end here: toggle runs the callback, which may change the map and
        // invalidate the iterator.
        break;
    }
    return false;
}

Vec2 PokerHeap::getNextPokerPosition() const {
    const engine::Size card = PokerSprite::getImageSize(sizeType);
    const float n = static_cast<float>(pokers.size());
    Vec2 slot;
    if (isRow(arrangeWay)) {
        // The extent of a row one card longer, n spacings instead of n - 1. The size comes from
        // the heap's image size, not from a sprite, so an empty heap works too.
        const int extent = whole(n * spacing + card.width);
        slot.x = static_cast<float>(firstSlot(arrangeWay, extent, card.width));
    } else {
        const int extent = whole(n * spacing + card.height);
        // A column's next slot is its bottom one, the mirror of the top slot of the longer column.
        int y;
        // With two cards of height 100 at spacing 40 the longer column has an extent of 180, and
        // its bottom centre is -130 for TOP, -40 for CENTER and 50 for BOTTOM.
        switch (arrangeWay) {
            case VERTICAL_TOP: y = whole(card.height / 2 - extent); break;
            case VERTICAL_CENTER: y = whole(card.height / 2 - extent / 2); break;
            default: y = whole(card.height / 2); break;
        }
        slot.y = static_cast<float>(y);
    }
    return slot + getPosition();
}

void PokerHeap::movePokers(PokerHeap* target, const LandlordPokerSet* set) {
    if (!target || !set || target == this) return;
    struct Moved {
        PokerSprite* sprite;
        Vec2 from;
    };
    std::vector<Moved> moved;
    engine::Vector<PokerSprite*> keep;  // the sprites live through their removal from this heap
    for (const poker& card : *set) {
        PokerSprite* sprite = getPokerSprite(card);
        // Skips cards not held here and repeats within the set.
        if (!sprite || keep.contains(sprite)) continue;
        keep.pushBack(sprite);
        // Converts the old place into the target's space by offsets alone, which takes both heaps
        // to share a parent and be neither scaled nor rotated. A card at (40, 0) in a heap at
        // (100, 0) starts at (40, -200) in a target at (100, 200).
        moved.push_back({sprite, sprite->getPosition() + getPosition() - target->getPosition()});
    }
    // Removal goes through the heap, so the map and the HandPoker drop the cards as well and the
    // remaining cards close up.
    removePokers(set);
    for (const Moved& m : moved) target->addPoker(m.sprite);
    // A second pass, because each addPoker lays the whole target out again: the final slots are
    // known once the last card is in, and an earlier start position would be overwritten.
    for (const Moved& m : moved) {
        if (m.sprite->getParent() != target) continue;  // refused by the target
        const Vec2 to = m.sprite->getPosition();
        m.sprite->setPosition(m.from);
        m.sprite->runAction(engine::MoveTo::create(kGlideSeconds, to));
    }
}
