/*
 * Runs actions inside actions by turning the composite's fraction into time, and that time into a
 * fraction for the inner action. Sequence, Spawn and Repeat call update() on their inner actions,
 * whereas RepeatForever steps its inner action and relies on that action's own clock. Inner
 * actions are retained from creation to destruction, and the progress state lets stop() and
 * cancel() reach just the ones that are running. Since an inner action may run a callback that
 * stops the composite, the loops check for this before going on.
 */
#include "actions/CompositeActions.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"

namespace engine {
namespace {

std::vector<FiniteTimeAction*> toList(const Vector<FiniteTimeAction*>& actions) {
    return std::vector<FiniteTimeAction*>(actions.begin(), actions.end());
}

void releaseAll(std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
    actions.clear();
}

// Inner actions are not stepped by the manager: the composite calls update() on them directly.
// Each inner action is started when reached and stopped once it has had update(1). The inner
// action counts as running until then, so that a cancel or stop of the composite during that
// last update (a callback stopping the node's actions) reaches it; false in that case: the
// composite must run nothing more.
bool finish(const Action& composite, FiniteTimeAction* action) {
    action->update(1);
    // The target is gone after a direct stop(); the cancelled flag is set when the manager removed
    // the composite during its own step.
    if (!composite.getTarget() || composite.isCancelled()) return false;
    action->stop();
    return true;
}

// Whether a composite may go on within its current step.
bool running(const Action& composite) { return composite.getTarget() && !composite.isCancelled(); }

}  // namespace

// --- Sequence --------------------------------------------------------------------------------

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) { return createWithList(toList(actions)); }

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    // Checked before anything is allocated or retained, so a refusal leaves nothing to undo.
    if (refusesEndless("Sequence", actions.data(), actions.size())) return nullptr;
    auto* s = new Sequence();
    double start = 0;
    for (FiniteTimeAction* a : actions) {
        // Skipping nulls here keeps actions_ and starts_ parallel. Durations 0.5, 0 and 0.3 give
        // starts 0, 0.5 and 0.5 and a total of 0.8.
        if (!a) continue;
        a->retain();
        s->actions_.push_back(a);
        s->starts_.push_back(start);
        start += a->getDuration();
    }
    s->initWithDuration(static_cast<float>(start));
    s->started_.assign(s->actions_.size(), false);
    s->finished_.assign(s->actions_.size(), false);
    s->autorelease();
    return s;
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Clearing the flags lets the same sequence run again, as it must when it is the inner action
    // of a Repeat.
    started_.assign(actions_.size(), false);
    finished_.assign(actions_.size(), false);
}

void Sequence::cancel() {
    ActionInterval::cancel();
    // Inner actions not yet reached have not been started, and finished ones have had their stop()
    // already.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (started_[i] && !finished_[i]) actions_[i]->cancel();
}

void Sequence::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (started_[i] && !finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// One update may pass several inner actions. With durations 0.5, 0 and 0.3 and a first update at t
// = 0.75, time is 0.6: the first action gets update(1), the instant one fires, and the third
// starts and gets (0.6 - 0.5) / 0.3, about 0.33.
void Sequence::update(float t) {
    double time = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    // Time only runs forward here: an inner action that has finished is never run again.
    for (size_t i = 0; i < actions_.size() && running(*this); ++i) {
        if (finished_[i]) continue;
        double start = starts_[i];
        double length = actions_[i]->getDuration();
        // At t = 1 nothing is held back: duration_ is a float and starts_ are doubles, so rounding
        // could otherwise leave the last action out.
        if (t < 1 && time + kActionTimeEpsilon < start) break;
        if (!started_[i]) {
            // Set before the start, so a stop() or cancel() made from inside it reaches this
            // action.
            started_[i] = true;
            actions_[i]->startWithTarget(target_);
        }
        if (t >= 1 || time + kActionTimeEpsilon >= start + length) {
            if (!finish(*this, actions_[i])) break;
            finished_[i] = true;
        } else {
            // The length is above 0 here, because a zero-length action that has been reached takes
            // the branch above.
            actions_[i]->update(static_cast<float>((time - start) / length));
            break;
        }
    }
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    Sequence* s = createWithList(copies);
    // reverse() does not carry the tag over; clone() does.
    s->setTag(tag_);
    return s;
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // Walks from back to front, so A then B becomes the reverse of B, then the reverse of A. If
    // one has no reverse, those already made are autoreleased and need no cleanup.
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
        FiniteTimeAction* r = (*it)->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithList(reversed);
}

// --- Spawn -----------------------------------------------------------------------------------

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) { return createWithList(toList(actions)); }

Spawn* Spawn::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    if (refusesEndless("Spawn", actions.data(), actions.size())) return nullptr;
    auto* s = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* a : actions) {
        if (!a) continue;
        a->retain();
        s->actions_.push_back(a);
        longest = std::max(longest, a->getDuration());
    }
    s->initWithDuration(longest);
    s->finished_.assign(s->actions_.size(), false);
    s->autorelease();
    return s;
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    // All inner actions start before the first update, so none of them reads a starting state that
    // another has already changed through update().
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

void Spawn::cancel() {
    ActionInterval::cancel();
    // No started flags are needed as in Sequence: once the spawn has started, an unfinished inner
    // action is a running one.
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->cancel();
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    ActionInterval::stop();
}

// With inner durations 0.2 and 0.5 the spawn lasts 0.5. At t = 0.4 time is 0.2: the first action
// gets update(1) and is stopped, the second gets 0.2 / 0.5 = 0.4.
void Spawn::update(float t) {
    double time = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    for (size_t i = 0; i < actions_.size() && running(*this); ++i) {
        if (finished_[i]) continue;
        double length = actions_[i]->getDuration();
        if (t >= 1 || time + kActionTimeEpsilon >= length) {
            if (!finish(*this, actions_[i])) break;
            finished_[i] = true;
        } else {
            actions_[i]->update(static_cast<float>(time / length));
        }
    }
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (FiniteTimeAction* a : actions_) copies.push_back(a->clone());
    Spawn* s = createWithList(copies);
    s->setTag(tag_);
    return s;
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (FiniteTimeAction* a : actions_) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return createWithList(reversed);
}

// --- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) {
        ENGINE_LOGE("Repeat::create: the action is null");
        return nullptr;
    }
    // refusesEndless() expects an array, so the address of this one pointer serves as a list of
    // length 1.
    const FiniteTimeAction* inner = action;
    if (refusesEndless("Repeat", &inner, 1)) return nullptr;
    auto* r = new Repeat();
    action->retain();
    r->inner_ = action;
    r->times_ = times;
    r->initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
    r->autorelease();
    return r;
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action is not started here but in update(), so with 0 times it is never started.
    count_ = 0;
    innerRunning_ = false;
}

void Repeat::cancel() {
    ActionInterval::cancel();
    if (innerRunning_) inner_->cancel();
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    double length = inner_->getDuration();
    double time = t >= 1 ? duration_ : t * static_cast<double>(duration_);
    // A long frame may finish several rounds. With an inner duration of 0.5, 3 times and a first
    // update at time 1.2, rounds end at 0.5 and 1.0, then the third starts and gets (1.2 - 1.0) /
    // 0.5 = 0.4.
    while (count_ < times_ && running(*this)) {
        if (!innerRunning_) {
            innerRunning_ = true;
            inner_->startWithTarget(target_);
        }
        double roundEnd = (count_ + 1) * length;
        // An inner action of zero length passes this test in every round, so all its rounds run
        // within the first update and the division below is not reached.
        if (t >= 1 || time + kActionTimeEpsilon >= roundEnd) {
            if (!finish(*this, inner_)) break;
            innerRunning_ = false;
            ++count_;
            continue;
        }
        inner_->update(static_cast<float>((time - count_ * length) / length));
        break;
    }
}

Repeat* Repeat::clone() const {
    Repeat* r = create(inner_->clone(), times_);
    r->setTag(tag_);
    return r;
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = inner_->reverse();
    return r ? create(r, times_) : nullptr;
}

// --- RepeatForever ---------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        ENGINE_LOGE("RepeatForever::create: the action is null");
        return nullptr;
    }
    auto* r = new RepeatForever();
    action->retain();
    r->inner_ = action;
    // This is the length of one round; step() is overridden and does not measure against it.
    r->initWithDuration(action->getDuration());
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action runs from here until stop(), so cancel() and stop() need no flag to tell
    // whether to pass the call on.
    inner_->startWithTarget(target);
}

void RepeatForever::cancel() {
    ActionInterval::cancel();
    inner_->cancel();
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    if (!target_) return;
    // A bad dt counts as 0, because it also enters the leftover time below.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    // The inner action counts its own time; a finished round hands what is left to the next.
    double before = inner_->getElapsed();
    inner_->step(dt);
    // The inner step may have stopped or cancelled this action; restarting the inner one then
    // would run it on a node that had let go of it.
    if (!inner_->isDone() || !running(*this)) return;
    double length = inner_->getDuration();
    // before was read ahead of the step because getElapsed() is capped at the duration. With
    // length 0.5, before 0.4 and dt 0.3, 0.2 is left for the next round.
    double left = before + dt - length;
    // The restart clears the inner action's clock and done flag and lets it read the node's
    // present state as its new starting point.
    inner_->stop();
    inner_->startWithTarget(target_);
    // A zero length would make fmod() return NaN; the restarted round waits for the next frame
    // instead.
    if (length <= 0) return;
    // Whole rounds that fit into one long frame are skipped; their end state is what the next
    // round starts from.
    left = std::fmod(std::max(0.0, left), length);
    // With length 0.5 and 1.2 left over, two whole rounds are dropped and the new round is stepped
    // by 0.2.
    if (left > kActionTimeEpsilon) inner_->step(static_cast<float>(left));
}

RepeatForever* RepeatForever::clone() const {
    RepeatForever* r = create(inner_->clone());
    r->setTag(tag_);
    return r;
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = inner_->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
