/*
 * Computes a node's position, scale, rotation, opacity or colour from the fraction passed to
 * update. The create methods build an autoreleased action through make and store the goal;
 * startWithTarget then reads the node's present value, so it must run before update. "To" actions
 * interpolate from that start and overwrite the node's value. "By" actions go through byStep,
 * which needs the value of the previous step, so their update ends by recording it. Clones and
 * reverses are built from duration and goal alone, without the progress of a running action.
 */
#include "actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "scene/Node.h"

namespace engine {
namespace {

// The new action is autoreleased, so a caller that wants to keep it must retain it.
template <class T>
T* make(float duration) {
    auto* action = new T();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

// At t 1 rounding can leave this slightly off the goal, which is why the "To" actions set their
// end value directly.
float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Fractions are cut off, not rounded: 0 to 255 at t 0.5 gives 127. The clamp comes before the
// narrowing, so a value outside the byte range stops at 0 or 255 instead of wrapping round.
uint8_t lerpByte(int from, int to, float t) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(from + (to - from) * t), 0, 255));
}

// A "By" action adds what it changed since its last step, so that two of them on one node (a
// slide and a lift) add up. Alone on its node it sets exactly its own value, which keeps its end
// exact.
float byStep(float now, float previous, float next) { return now == previous ? next : now + (next - previous); }

Vec2 byStep(const Vec2& now, const Vec2& previous, const Vec2& next) {
    return Vec2(byStep(now.x, previous.x, next.x), byStep(now.y, previous.y, next.y));
}

// previous and next may lie outside 0 to 255, while the node can hold only the clamped byte, so
// the comparison uses the clamped previous. With previous 270 and next 280, a node at 255 counts
// as untouched and stays at 255; one that another action set to 240 goes to 250.
uint8_t byStepByte(uint8_t now, int previous, int next) {
    const int clampedPrevious = std::clamp(previous, 0, 255);
    return static_cast<uint8_t>(std::clamp(now == clampedPrevious ? next : now + (next - previous), 0, 255));
}

// T only gives the nullptr its type, so that each reverse can return it directly.
template <class T>
T* noReverse(const char* name) {
    ENGINE_LOGE("%s has no reverse", name);
    return nullptr;
}

}  // namespace

// --- MoveBy / MoveTo -------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    MoveBy* a = make<MoveBy>(duration);
    a->delta_ = delta;
    return a;
}

// Reading the position here, not in create, lets the move begin wherever earlier actions left the
// node. previous_ starts equal to it, so the first step adds just its own change.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    previous_ = start_;
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Worked out from the start each time, so rounding does not build up over the steps. With
    // start x 10 and delta 20, t 0.5 gives 20; if another action has meanwhile pushed the node
    // from 10 to 13, byStep sets 23.
    const Vec2 next = start_ + delta_ * t;
    target_->setPosition(byStep(target_->getPosition(), previous_, next));
    previous_ = next;
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

MoveBy* MoveBy::reverse() const { return create(duration_, Vec2(-delta_.x, -delta_.y)); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    MoveTo* a = make<MoveTo>(duration);
    a->end_ = position;
    return a;
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Sets the position outright, so a change made by another action since the last step is lost.
void MoveTo::update(float t) {
    if (!target_) return;
    target_->setPosition(t >= 1 ? end_ : Vec2(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t)));
}

MoveTo* MoveTo::clone() const { return create(duration_, end_); }

MoveTo* MoveTo::reverse() const { return noReverse<MoveTo>("MoveTo"); }

// --- ScaleTo / ScaleBy -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    ScaleTo* a = make<ScaleTo>(duration);
    a->endX_ = scaleX;
    a->endY_ = scaleY;
    return a;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setScale(endX_, endY_);
    } else {
        target_->setScale(lerp(startX_, endX_, t), lerp(startY_, endY_, t));
    }
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

ScaleTo* ScaleTo::reverse() const { return noReverse<ScaleTo>("ScaleTo"); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    ScaleBy* a = make<ScaleBy>(duration);
    a->byX_ = scaleX;
    a->byY_ = scaleY;
    return a;
}

// Both axes keep their own start and previous value, so another action may change one without
// affecting how the other is stepped.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    previousX_ = startX_;
    previousY_ = startY_;
}

void ScaleBy::update(float t) {
    if (!target_) return;
    // The factor fixes the goal relative to the start: from 2 by 1.5 the goal is 3, and t 0.5
    // gives 2.5. Two of these at once add their changes and do not multiply: from 1, two doublings
    // end at 3.
    const float nextX = lerp(startX_, startX_ * byX_, t);
    const float nextY = lerp(startY_, startY_ * byY_, t);
    target_->setScale(byStep(target_->getScaleX(), previousX_, nextX), byStep(target_->getScaleY(), previousY_, nextY));
    previousX_ = nextX;
    previousY_ = nextY;
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

// The reverse uses the reciprocal, so 4 becomes 0.25. A zero factor has none, and on either axis
// it rules out the whole reverse.
ScaleBy* ScaleBy::reverse() const {
    if (byX_ == 0 || byY_ == 0) return noReverse<ScaleBy>("ScaleBy to zero");
    return create(duration_, 1 / byX_, 1 / byY_);
}

// --- RotateTo / RotateBy ---------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    RotateTo* a = make<RotateTo>(duration);
    a->end_ = degrees;
    return a;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The shorter way: a difference in (-180, 180].
    float diff = std::fmod(end_ - start_, 360.f);
    // fmod leaves a value between -360 and 360, so one correction is enough. From 10 to 350 the
    // difference 340 becomes -20; from 350 to 10, -340 becomes 20. Exactly -180 turns into 180, so
    // a half turn goes in the positive direction.
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    diff_ = diff;
}

// On the way the angle may leave the usual range: from 350 to 10 it passes 360 at t 0.5, and the
// last step then sets 10 itself.
void RotateTo::update(float t) {
    if (target_) target_->setRotation(t >= 1 ? end_ : start_ + diff_ * t);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

RotateTo* RotateTo::reverse() const { return noReverse<RotateTo>("RotateTo"); }

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    RotateBy* a = make<RotateBy>(duration);
    a->delta_ = deltaDegrees;
    return a;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    previous_ = start_;
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Unlike RotateTo, the delta is not shortened, so 720 makes two full turns.
    const float next = start_ + delta_ * t;
    target_->setRotation(byStep(target_->getRotation(), previous_, next));
    previous_ = next;
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

RotateBy* RotateBy::reverse() const { return create(duration_, -delta_); }

// --- fades -----------------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    FadeTo* a = make<FadeTo>(duration);
    a->end_ = opacity;
    return a;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

// A fade from 200 to 100 gives 150 at t 0.5.
void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t >= 1 ? end_ : lerpByte(start_, end_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

FadeTo* FadeTo::reverse() const { return noReverse<FadeTo>("FadeTo"); }

// Reuses FadeTo's start and update and fixes only the goal. A node already at 255 therefore shows
// no change for the whole duration.
FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>(duration);
    a->end_ = 255;
    return a;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

// Fades to 0, not to the opacity the node had before the fade in.
FadeTo* FadeIn::reverse() const { return FadeOut::create(duration_); }

FadeOut* FadeOut::create(float duration) {
    FadeOut* a = make<FadeOut>(duration);
    a->end_ = 0;
    return a;
}

FadeOut* FadeOut::clone() const { return create(duration_); }

FadeTo* FadeOut::reverse() const { return FadeIn::create(duration_); }

// --- tints -----------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, const Color3B& color) {
    TintTo* a = make<TintTo>(duration);
    a->end_ = color;
    return a;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

// The channels are interpolated separately, and the end colour is set as given.
void TintTo::update(float t) {
    if (!target_) return;
    if (t >= 1) {
        target_->setColor(end_);
    } else {
        target_->setColor(
            Color3B(lerpByte(start_.r, end_.r, t), lerpByte(start_.g, end_.g, t), lerpByte(start_.b, end_.b, t)));
    }
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

TintTo* TintTo::reverse() const { return noReverse<TintTo>("TintTo"); }

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue) {
    TintBy* a = make<TintBy>(duration);
    a->deltaR_ = deltaRed;
    a->deltaG_ = deltaGreen;
    a->deltaB_ = deltaBlue;
    return a;
}

// The previous values are ints, wider than the colour's bytes, because later steps may go below 0
// or above 255.
void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
    previous_[0] = start_.r;
    previous_[1] = start_.g;
    previous_[2] = start_.b;
}

void TintBy::update(float t) {
    if (!target_) return;
    // Left unclamped on purpose for byStepByte: red 250 with delta 40 reaches 290 at t 1, though
    // the node shows 255. Fractions are cut off, so 100 with delta -30 gives 92 at t 0.25.
    const int next[3] = {static_cast<int>(start_.r + deltaR_ * t), static_cast<int>(start_.g + deltaG_ * t),
                         static_cast<int>(start_.b + deltaB_ * t)};
    const Color3B now = target_->getColor();
    target_->setColor(Color3B(byStepByte(now.r, previous_[0], next[0]), byStepByte(now.g, previous_[1], next[1]),
                              byStepByte(now.b, previous_[2], next[2])));
    // Must follow the colour change, which still needs the values of the step before.
    for (int i = 0; i < 3; ++i) previous_[i] = next[i];
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const { return create(duration_, -deltaR_, -deltaG_, -deltaB_); }

// --- delay -----------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

// Waiting is the same in both directions, so the reverse is a plain copy.
DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace engine
