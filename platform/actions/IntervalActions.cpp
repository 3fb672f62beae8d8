#include "actions/IntervalActions.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "scene/Node.h"

namespace engine {
namespace {

template <class T>
T* make(float duration) {
    auto* action = new T();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

uint8_t lerpByte(int from, int to, float t) {
    return static_cast<uint8_t>(std::clamp(static_cast<int>(from + (to - from) * t), 0, 255));
}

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

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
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

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleBy::update(float t) {
    if (target_) target_->setScale(lerp(startX_, startX_ * byX_, t), lerp(startY_, startY_ * byY_, t));
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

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
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    diff_ = diff;
}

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
}

void RotateBy::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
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

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(t >= 1 ? end_ : lerpByte(start_, end_, t));
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

FadeTo* FadeTo::reverse() const { return noReverse<FadeTo>("FadeTo"); }

FadeIn* FadeIn::create(float duration) {
    FadeIn* a = make<FadeIn>(duration);
    a->end_ = 255;
    return a;
}

FadeIn* FadeIn::clone() const { return create(duration_); }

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

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getColor();
}

void TintBy::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(lerpByte(start_.r, start_.r + deltaR_, t), lerpByte(start_.g, start_.g + deltaG_, t),
                              lerpByte(start_.b, start_.b + deltaB_, t)));
}

TintBy* TintBy::clone() const { return create(duration_, deltaR_, deltaG_, deltaB_); }

TintBy* TintBy::reverse() const { return create(duration_, -deltaR_, -deltaG_, -deltaB_); }

// --- delay -----------------------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) { return make<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

DelayTime* DelayTime::reverse() const { return create(duration_); }

}  // namespace engine
