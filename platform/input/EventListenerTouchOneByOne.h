#pragma once
// Receives single touches. onTouchBegan decides whether the listener claims the touch; only a
// claiming listener gets that touch's moved, ended and cancelled calls. A listener that swallows
// touches keeps the touches it claims from the listeners after it. Main thread only.
//
//   auto* touch = EventListenerTouchOneByOne::create();
//   touch->setSwallowTouches(true);
//   touch->onTouchBegan = [this](Touch* t, Event*) { return hits(t->getLocation()); };
//   touch->onTouchEnded = [this](Touch*, Event*) { click(); };
//   getEventDispatcher()->addEventListenerWithSceneGraphPriority(touch, this);

#include <algorithm>
#include <functional>
#include <vector>

#include "input/Event.h"
#include "input/EventListener.h"
#include "input/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create() {
        auto* listener = new EventListenerTouchOneByOne();
        listener->autorelease();
        return listener;
    }

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    bool hasClaimed(int touchId) const {
        return std::find(claimed_.begin(), claimed_.end(), touchId) != claimed_.end();
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool swallow_ = false;
    std::vector<int> claimed_;  // ids of the touches this listener claimed and that have not ended
};

}  // namespace engine
