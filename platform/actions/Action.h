#pragma once
// Actions change a node over frames: Node::runAction hands one to the action manager, which
// steps it once per frame until it is done or stopped. An action runs on one node at a time;
// clone() makes a fresh copy to run elsewhere. Main thread only.
//
// Time: an interval action's elapsed time grows by each step's dt from its first step on and
// update(t) is called with t = elapsed / duration, clamped to [0, 1]. The step in which the
// elapsed time reaches the duration (within a microsecond) calls update(1), so every action ends
// exactly on its target value, and the action is done after that step. An instant action does
// its work in its first step.
//
// Deriving: override startWithTarget (call the base first, then read the target's starting
// state), update(t), clone() and reverse(); initialise the duration with initWithDuration.
//
//   class Shake : public ActionInterval {
//     void update(float t) override { getTarget()->setPositionX(x0_ + std::sin(t * 20) * 5); }
//     ...
//   };

#include <cstddef>

#include "base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A new, autoreleased copy that has not run.
    virtual Action* clone() const = 0;
    // A new, autoreleased action that undoes this one; nullptr (logged) when it has no reverse.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const = 0;
    // Called when the action starts on a node; the target is the node it changes.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; it no longer has a target afterwards.
    virtual void stop();
    // The action was removed while one of its own steps runs (a callback stopped its node's
    // actions): it keeps its target until that step returns, but runs nothing more in it.
    // Composites pass it on to their running inner actions; stop() follows after the step.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    // One frame of dt seconds.
    virtual void step(float dt) = 0;
    // The state at fraction t of the action (0 at the start, 1 at the end).
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    void setTarget(Node* target) { target_ = target; }
    Node* getOriginalTarget() const { return originalTarget_; }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;

    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
    bool cancelled_ = false;
};

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration > 0 ? duration : 0; }
    // Whether the action never ends (RepeatForever). Composites and wrappers drive their inner
    // actions by fraction of their own duration, which an endless action has not got, so they
    // refuse one at creation.
    virtual bool isEndless() const { return false; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0;
};

// The base of every timed action, and of the game's own.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);

    // Time since the start, never more than the duration.
    float getElapsed() const;
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    double elapsed_ = 0;
    bool done_ = false;
};

// The base of actions that act once, in their first step.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

// Shared by the actions: a deadline missed by less than this (seconds) counts as reached.
constexpr double kActionTimeEpsilon = 1e-6;

// True (and logged, naming the composite) when an endless action is among the given ones.
bool refusesEndless(const char* composite, const FiniteTimeAction* const* actions, size_t count);

// Makes an autoreleased action from an initialised new one.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace engine
