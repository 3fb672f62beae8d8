/*
 * Reshapes the time fraction that an inner interval action receives. A wrapper is built through
 * wrap, which turns down unusable actions before anything is allocated. From then on start, stop
 * and cancel are passed to the inner action, and update hands it the fraction that the subclass's
 * ease computes. Cloning and reversing do the same to the inner action first and wrap the result
 * again.
 */
#include "actions/EaseActions.h"

#include <cmath>

#include "base/Log.h"

namespace engine {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;

// Gives nullptr for a null action or one that refusesEndless turns down, so a caller that sets
// fields afterwards must check the result.
template <class T>
T* wrap(ActionInterval* action) {
    if (!action) {
        ENGINE_LOGE("ease: the action is null");
        return nullptr;
    }
    const FiniteTimeAction* inner = action;
    if (refusesEndless("ease", &inner, 1)) return nullptr;
    auto* ease = new T();
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

// The ends are pinned because the power alone misses them: at t 0 it gives 2^-10, about 0.001. At
// t 0.5 this curve gives 2^-5 = 0.03125, and exponentialOut gives 0.96875.
float exponentialIn(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : std::pow(2.f, 10 * (t - 1)); }
float exponentialOut(float t) { return t <= 0 ? 0 : t >= 1 ? 1 : 1 - std::pow(2.f, -10 * t); }

}  // namespace

ActionEase::~ActionEase() {
    if (inner_) inner_->release();
}

// Needs a non-null action, which wrap has checked. Taking over the inner duration makes the curve
// span exactly the inner action's length.
bool ActionEase::initWithAction(ActionInterval* action) {
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::cancel() {
    ActionInterval::cancel();
    inner_->cancel();
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// The last step bypasses the curve, since rounding in pow or sin could leave it just off 1. The
// inner action is driven by update alone, so its own clock plays no part.
void ActionEase::update(float t) { inner_->update(t >= 1 ? 1 : ease(t)); }

// Each pair names the curve and the class its reverse uses.
#define ENGINE_DEFINE_EASE(Name, Reverse, Curve)                              \
    Name* Name::create(ActionInterval* action) { return wrap<Name>(action); } \
    Name* Name::clone() const { return create(inner_->clone()); }             \
    ActionEase* Name::reverse() const {                                       \
        ActionInterval* r = inner_->reverse();                                \
        return r ? static_cast<ActionEase*>(Reverse::create(r)) : nullptr;    \
    }                                                                         \
    float Name::ease(float t) const { return Curve; }

// An InOut curve is the in curve at half height, then the out curve: exponential gives 0.015625 at
// t 0.25 and 0.984375 at 0.75. That symmetry is why it is its own reverse.
ENGINE_DEFINE_EASE(EaseExponentialIn, EaseExponentialOut, exponentialIn(t))
ENGINE_DEFINE_EASE(EaseExponentialOut, EaseExponentialIn, exponentialOut(t))
ENGINE_DEFINE_EASE(EaseExponentialInOut, EaseExponentialInOut,
                   t < 0.5f ? exponentialIn(t * 2) / 2 : 0.5f + exponentialOut(t * 2 - 1) / 2)
ENGINE_DEFINE_EASE(EaseSineIn, EaseSineOut, 1 - std::cos(t * kHalfPi))
ENGINE_DEFINE_EASE(EaseSineOut, EaseSineIn, std::sin(t* kHalfPi))
ENGINE_DEFINE_EASE(EaseSineInOut, EaseSineInOut, (1 - std::cos(t * 2 * kHalfPi)) / 2)
ENGINE_DEFINE_EASE(EaseQuadraticIn, EaseQuadraticOut, t* t)
ENGINE_DEFINE_EASE(EaseQuadraticOut, EaseQuadraticIn, t*(2 - t))

#undef ENGINE_DEFINE_EASE

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* e = wrap<EaseIn>(action);
    if (e) e->rate_ = rate;
    return e;
}

EaseIn* EaseIn::clone() const { return create(inner_->clone(), rate_); }

// An inner action without a reverse, such as MoveTo, yields nullptr here too.
ActionEase* EaseIn::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseOut::create(r, rate_)) : nullptr;
}

float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* e = wrap<EaseOut>(action);
    if (e) e->rate_ = rate;
    return e;
}

EaseOut* EaseOut::clone() const { return create(inner_->clone(), rate_); }

ActionEase* EaseOut::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? static_cast<ActionEase*>(EaseIn::create(r, rate_)) : nullptr;
}

float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

}  // namespace engine
