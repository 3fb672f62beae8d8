#pragma once
// Actions made of actions: one after another (Sequence), together (Spawn), a number of times
// (Repeat) or without end (RepeatForever). Each inner action starts when its turn comes, so a
// MoveBy after a MoveTo starts where the MoveTo ended, and an instant action fires in the frame in
// which its turn is reached, exactly once. Main thread only.
//
//   node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] { ... }), nullptr));
//
// create() takes the actions as arguments; nullptr arguments are skipped, so the classic
// nullptr-terminated list reads the same. A RepeatForever cannot be inside a Sequence, Spawn,
// Repeat or ease (it has no end to fit into theirs): create() logs and returns nullptr. Run it on
// its own, or put the composite inside it.

#include <cstddef>
#include <vector>

#include "actions/Action.h"
#include "base/Vector.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(Actions... actions) {
        std::vector<FiniteTimeAction*> list;
        (append(list, actions), ...);
        return createWithList(list);
    }
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;  // nullptr when an inner action has no reverse

    ~Sequence() override;

private:
    friend class Spawn;
    static void append(std::vector<FiniteTimeAction*>& list, FiniteTimeAction* action) {
        if (action) list.push_back(action);
    }
    static void append(std::vector<FiniteTimeAction*>&, std::nullptr_t) {}

    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<double> starts_;
    std::vector<bool> started_;
    std::vector<bool> finished_;
};

class Spawn : public ActionInterval {
public:
    template <class... Actions>
    static Spawn* create(Actions... actions) {
        std::vector<FiniteTimeAction*> list;
        (Sequence::append(list, actions), ...);
        return createWithList(list);
    }
    static Spawn* create(const Vector<FiniteTimeAction*>& actions);
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    Spawn* clone() const override;
    Spawn* reverse() const override;  // nullptr when an inner action has no reverse

    ~Spawn() override;

private:
    std::vector<FiniteTimeAction*> actions_;  // retained
    std::vector<bool> finished_;
};

// The inner action `times` times in a row (0 times does nothing).
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void update(float t) override;
    Repeat* clone() const override;
    Repeat* reverse() const override;

    ~Repeat() override;

private:
    FiniteTimeAction* inner_ = nullptr;  // retained
    unsigned int times_ = 0;
    unsigned int count_ = 0;
    bool innerRunning_ = false;
};

// The inner action again and again; never done (stop it, or stop the node's actions). Time left
// over when a round ends carries into the next round; a round of zero length runs once a frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void cancel() override;
    void step(float dt) override;
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;

    ~RepeatForever() override;

private:
    ActionInterval* inner_ = nullptr;  // retained
};

}  // namespace engine
