/*
 * Carries out one-off changes to a node, or one call of a function, from update, ignoring the time
 * fraction. The create methods get an autoreleased object from make and then fill in its fields.
 * The node actions do nothing while there is no target. Reversing gives the opposite action, a
 * copy, or nullptr with a log line where the old state is not known.
 */
#include "actions/InstantActions.h"

#include "base/Log.h"
#include "scene/Node.h"

namespace engine {
namespace {

template <class T>
T* make() {
    auto* action = new T();
    action->autorelease();
    return action;
}

}  // namespace

// An empty function is accepted here; update then skips the call, which would otherwise throw.
CallFunc* CallFunc::create(std::function<void()> fn) {
    CallFunc* a = make<CallFunc>();
    a->fn_ = std::move(fn);
    return a;
}

void CallFunc::update(float) {
    if (fn_) fn_();
}

// Copies the callable together with what it captured by value, and carries the tag over.
CallFunc* CallFunc::clone() const {
    CallFunc* a = create(fn_);
    a->setTag(tag_);
    return a;
}

CallFunc* CallFunc::reverse() const { return clone(); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    CallFuncN* a = make<CallFuncN>();
    a->fn_ = std::move(fn);
    return a;
}

void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

CallFuncN* CallFuncN::clone() const {
    CallFuncN* a = create(fn_);
    a->setTag(tag_);
    return a;
}

CallFuncN* CallFuncN::reverse() const { return clone(); }

Show* Show::create() { return make<Show>(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Show* Show::clone() const { return create(); }

// The opposite action, not a restore: a node that was visible before Show ends up hidden after the
// reverse.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return make<Hide>(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return make<ToggleVisibility>(); }

void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

// Toggling twice brings back the first state, so a fresh toggle serves as the reverse.
ToggleVisibility* ToggleVisibility::reverse() const { return create(); }

Place* Place::create(const Vec2& position) {
    Place* a = make<Place>();
    a->position_ = position;
    return a;
}

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

// The position before the move is not recorded, so there is nothing to go back to.
Place* Place::reverse() const {
    ENGINE_LOGE("Place has no reverse");
    return nullptr;
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* a = make<RemoveSelf>();
    a->cleanup_ = cleanup;
    return a;
}

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

RemoveSelf* RemoveSelf::reverse() const {
    ENGINE_LOGE("RemoveSelf has no reverse");
    return nullptr;
}

}  // namespace engine
