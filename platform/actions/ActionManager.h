#pragma once
// Steps every running action once per frame (the first thing Director::step does). Actions are
// kept per target node, targets in the order they got their first action, each target's actions
// in the order they were run. The manager retains each action while it runs; it does not retain
// the node, except while stepping that node's actions, so a node that removes itself from its
// own action stays alive until the step returns. Main thread only.
//
// An action added during a step first steps in the next one. Removing actions during a step
// (also the running one, also through cleanup of its own node) is safe: a removed action is
// stopped exactly once and released after the step; the running one is cancelled at once (it
// runs nothing more, composites included, but keeps its target until its step returns) and
// stopped after it.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. An action that runs already is refused (logged).
    // paused applies to a target that has no actions yet.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        Action* action;
        uint64_t addedStep;
        bool removed;
    };
    struct TargetEntry {
        Node* target;
        bool paused;
        bool dead;
        std::vector<Slot> actions;
    };

    TargetEntry* find(const Node* target) const;
    void removeSlot(TargetEntry* entry, size_t index);
    void compact();

    std::vector<std::unique_ptr<TargetEntry>> targets_;
    std::unordered_map<const Node*, TargetEntry*> index_;
    const Action* current_ = nullptr;
    uint64_t step_ = 0;
    bool updating_ = false;
};

}  // namespace engine
