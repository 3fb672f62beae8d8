/*
 * Deals cards as a chain of actions in which each landing triggers the next deal. run opens the
 * fan, DealOnePoker picks the heap and defers to DistributeNextPoker, and the flight's last step
 * calls DealOnePoker again until no card is left and finish ends the chain. Heaps, callback and
 * cards have to be set before run, because a dealer that finds no cards or no heaps finishes at
 * once.
 */
#include "DistributePoker.h"

#include <climits>
#include <cmath>
#include <memory>

#include "ArcBy.h"
#include "AudioManager.h"
#include "NodeCreation.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"

using engine::Vec2;

void DistributePoker::setReverseImage(const std::string& name) { backImage = name; }

void DistributePoker::setPokerHeap(const engine::Vector<PokerHeap*>& list) { heaps = list; }

void DistributePoker::setStopCallback(const std::function<void(DistributePoker*)>& callback) {
    stopCallback = callback;
}

void DistributePoker::run(float seconds) {
    if (running) return;
    running = true;
    interval = seconds;
    nextHeap = 0;
    DealOnePoker();
    AudioManager::GetInstance()->playSound(dealSound, false);
}

void DistributePoker::finish() {
    if (finished) return;
    finished = true;
    // The callback or the removal may drop the last reference to the dealer; the guard keeps it
    // alive until this method returns.
    engine::RefGuard alive(this);
    if (stopCallback) stopCallback(this);
    removeFromParentAndCleanup(true);
}

void DistributePoker::DealOnePoker() {
    if (getResidueCount() == 0) {
        finish();
        return;
    }
    if (heaps.empty()) {
        ENGINE_LOGE("DistributePoker: %d cards and no heap to deal them to", getResidueCount());
        finish();
        return;
    }
    PokerHeap* heap = heaps.at(nextHeap);
    // With three heaps the index runs 0, 1, 2, 0, so the cards go round in turn. The empty check
    // above also keeps this modulo from dividing by zero.
    nextHeap = (nextHeap + 1) % heaps.size();
    const float seconds = interval;
    runAction(engine::CallFunc::create([this, heap, seconds] { DistributeNextPoker(heap, seconds); }));
}

DistributePoker1* DistributePoker1::create(PokerSprite::IMG_SIZE_TYPE size, float radius, float halfAngle) {
    auto* dealer = new DistributePoker1();
    dealer->sizeType = size;
    dealer->radius = radius;
    dealer->halfAngle = halfAngle;
    return table::autoreleasedIf(dealer, dealer->init());
}

bool DistributePoker1::init() { return Node::init(); }

void DistributePoker1::addPoker(const poker& card) {
    PokerSprite* sprite = PokerSprite::create(sizeType, card, true);
    if (!sprite) return;
    sprite->setReverseImage(backImage);
    fanCards.pushBack(sprite);
    addChild(sprite);
    sprite->setScale(kFanCardScale);
    sprite->setRotation(-halfAngle);
    // The fan's middle is straight up at 90 degrees. With halfAngle 50 and radius 400, theta is
    // 140 degrees and the card lies at about (-306, 257), the left end.
    const double theta = (halfAngle + 90) * M_PI / 180;
    sprite->setPosition(static_cast<float>(std::cos(theta) * radius), static_cast<float>(std::sin(theta) * radius));
    sprite->setLocalZOrder(INT_MAX - static_cast<int>(fanCards.size()));
}

void DistributePoker1::setReverseImage(const std::string& name) {
    DistributePoker::setReverseImage(name);
    for (PokerSprite* card : fanCards) card->setReverseImage(name);
}

void DistributePoker1::run(float seconds) {
    // Dealing starts only once the fan is open, so the opening itself marks the first call.
    if (running || opening) return;
    opening = true;
    const size_t n = fanCards.size();
    if (n == 0) {
        DistributePoker::run(seconds);  // nothing to open: finishes at once
        return;
    }
    // A single card opens to the middle of the fan; more spread evenly over the whole angle.
    const float total = 2 * halfAngle;
    // Five cards with halfAngle 50 give a step of 25 and turns of 100, 75, 50, 25 and 0: the first
    // card swings to the right end and the last stays put. The n > 1 test avoids a division by
    // zero.
    const float step = n > 1 ? total / static_cast<float>(n - 1) : 0.0f;
    float turn = n > 1 ? total : halfAngle;
    bool first = true;
    for (PokerSprite* card : fanCards) {
        engine::FiniteTimeAction* open = engine::Spawn::create(ArcBy::create(kOpenSeconds, Vec2::ZERO, -turn),
                                                               engine::RotateBy::create(kOpenSeconds, turn));
        // All cards open in the same time, so one callback, on the first card, is enough to start
        // the dealing.
        if (first) {
            open = engine::Sequence::create(
                open, engine::CallFunc::create([this, seconds] { DistributePoker::run(seconds); }));
        }
        card->runAction(open);
        first = false;
        turn -= step;
    }
}

void DistributePoker1::DistributeNextPoker(PokerHeap* heap, float seconds) {
    if (fanCards.empty() || !getParent()) return;
    PokerSprite* card = fanCards.front();
    // Removal from the dealer and from fanCards gives up both of its references; the guard holds
    // the card until the table has taken it.
    engine::RefGuard keep(card);
    engine::Node* table = getParent();
    // Adding the dealer's own position turns the card's place into the parent's coordinates, so it
    // does not jump when it changes parent.
    const Vec2 where = card->getPosition() + getPosition();
    card->removeFromParentAndCleanup(true);
    fanCards.erase(size_t{0});
    table->addChild(card, getLocalZOrder());
    card->setPosition(where);
    // The flight keeps the dealer (and through it the heap) alive until it has landed or is
    // dropped with the card.
    retain();
    std::shared_ptr<DistributePoker> dealer(this, [](DistributePoker* d) { d->release(); });
    // DealOnePoker comes last, so the final card is already in its heap when the stop callback
    // runs, and the next flight asks for its target only after this card has been added.
    auto land = engine::CallFunc::create([dealer, heap, card] {
        heap->addPoker(card);
        card->setScale(1);
        card->setRotation(0);
        dealer->DealOnePoker();
    });
    card->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, heap->getNextPokerPosition()), land));
}
