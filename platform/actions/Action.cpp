/*
 * Keeps the clock of the timed and instant actions: step() adds frame time, turns it into a
 * fraction and passes that to update(). Starting an action clears its progress, so one object can
 * run again after stop().
 */
#include "actions/Action.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace engine {

bool refusesEndless(const char* composite, const FiniteTimeAction* const* actions, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        if (actions[i] && actions[i]->isEndless()) {
            ENGINE_LOGE("%s::create: an endless action (RepeatForever) cannot be inside; run it on its own", composite);
            return true;
        }
    }
    return false;
}

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
    cancelled_ = false;
}

void Action::stop() { target_ = nullptr; }

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    setDuration(std::isfinite(duration) ? duration : 0);
    elapsed_ = 0;
    done_ = false;
    return true;
}

float ActionInterval::getElapsed() const { return static_cast<float>(std::min<double>(elapsed_, duration_)); }

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt) {
    if (done_) return;
    // A negative, infinite or NaN dt adds no time, but update() still runs with the current
    // fraction.
    if (std::isfinite(dt) && dt > 0) elapsed_ += dt;
    float t;
    // Testing for a zero duration here also keeps the division below from dividing by 0.
    if (duration_ <= 0 || elapsed_ + kActionTimeEpsilon >= duration_) {
        t = 1;
        done_ = true;
        elapsed_ = duration_;
    } else {
        t = static_cast<float>(elapsed_ / duration_);
    }
    update(t);
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    if (done_) return;
    // Set before update(), so a nested step() made from inside it returns at once.
    done_ = true;
    update(1);
}

}  // namespace engine
