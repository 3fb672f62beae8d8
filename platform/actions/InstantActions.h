#pragma once
// Actions that act once, in the frame they are reached: call a function, show, hide, place or
// remove the node. In a Sequence they fire when the actions before them have ended. Main thread
// only.
//
//   node->runAction(Sequence::create(FadeOut::create(0.2f), RemoveSelf::create(), nullptr));

#include <functional>

#include "actions/Action.h"
#include "base/Types.h"

namespace engine {

// Calls any callable once. The node it runs on stays alive during the call, so the callable may
// remove that node.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> fn);
    void update(float t) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;  // a copy: calling again undoes nothing

private:
    std::function<void()> fn_;
};

// Calls the callable with the node the action runs on.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> fn);
    void update(float t) override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> fn_;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;  // Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;  // Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;
    Place* reverse() const override;  // none: logs, nullptr

private:
    Vec2 position_;
};

// Removes the node from its parent, with cleanup by default (which also stops this action).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;  // none: logs, nullptr

private:
    bool cleanup_ = true;
};

}  // namespace engine
