/*
 * Keeps a list of running actions for each node and steps them once per update(). Removal has two
 * phases: removeSlot() marks the slot and ends the action, and compact() later erases the slot and
 * gives back the reference taken by addAction(). While update() runs, compact() is put off, so
 * slot indexes and entry pointers stay valid whatever the actions add or remove. targets_ owns the
 * entries, dead ones included until compact(), while index_ leads only to live ones.
 */
#include "actions/ActionManager.h"

#include <algorithm>

#include "actions/Action.h"
#include "base/Log.h"
#include "base/Ref.h"
#include "scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = index_.find(target);
    return it == index_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_LOGE("ActionManager::addAction: needs an action and a target");
        return;
    }
    // The target doubles as the mark of a running action: startWithTarget() sets it and stop()
    // clears it.
    if (action->getTarget()) {
        ENGINE_LOGE("ActionManager::addAction: the action runs already; run a clone instead");
        return;
    }
    // When the node's actions were all removed earlier in this update, its dead entry is no longer
    // found and a second, fresh entry is made beside it.
    TargetEntry* entry = find(target);
    if (!entry) {
        auto owned = std::make_unique<TargetEntry>();
        entry = owned.get();
        entry->target = target;
        entry->paused = paused;
        entry->dead = false;
        targets_.push_back(std::move(owned));
        index_[target] = entry;
    }
    action->retain();
    // An action added in step 7 stores 7, is passed over while step_ is 7 and first runs in step
    // 8. Outside an update 0 is stored, which differs from step_ there because update() increments
    // it first.
    entry->actions.push_back(Slot{action, updating_ ? step_ : 0, false});
    action->startWithTarget(target);
}

// Stops the action now unless it is the one being stepped: that one is cancelled (it runs
// nothing more, composites included) and update() stops it once its step has returned. The
// release waits for compact(): destroying an action may run arbitrary destructors.
void ActionManager::removeSlot(TargetEntry* entry, size_t index) {
    Slot& slot = entry->actions[index];
    if (slot.removed) return;
    slot.removed = true;
    if (slot.action == current_) {
        slot.action->cancel();
    } else {
        slot.action->stop();
    }
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (auto& entry : targets_) {
        if (entry->dead) continue;
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i].action == action && !entry->actions[i].removed) {
                removeSlot(entry.get(), i);
                // compact() may erase from targets_, which the outer loop is walking, so the
                // method has to return right after it.
                if (!updating_) compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (tag == Action::INVALID_TAG) return;
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) {
            removeSlot(entry, i);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (tag == Action::INVALID_TAG) return;
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i)
        if (!entry->actions[i].removed && entry->actions[i].action->getTag() == tag) removeSlot(entry, i);
    if (!updating_) compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    TargetEntry* entry = find(target);
    if (!entry) return;
    for (size_t i = 0; i < entry->actions.size(); ++i) removeSlot(entry, i);
    // The entry no longer stands for the node: a node destroyed now leaves no stale pointer.
    entry->dead = true;
    // Without this, a new node allocated at the same address would find the old node's entry.
    index_.erase(target);
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (auto& entry : targets_) {
        if (entry->dead) continue;
        for (size_t i = 0; i < entry->actions.size(); ++i) removeSlot(entry.get(), i);
        entry->dead = true;
    }
    index_.clear();
    if (!updating_) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    TargetEntry* entry = find(target);
    if (!entry) return nullptr;
    for (const Slot& slot : entry->actions)
        if (!slot.removed && slot.action->getTag() == tag) return slot.action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    TargetEntry* entry = find(target);
    if (!entry) return 0;
    return static_cast<size_t>(
        std::count_if(entry->actions.begin(), entry->actions.end(), [](const Slot& s) { return !s.removed; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t n = 0;
    for (const auto& entry : index_) n += getNumberOfRunningActionsInTarget(entry.first);
    return n;
}

void ActionManager::pauseTarget(const Node* target) {
    // A node without actions has no entry, so pausing it leaves no trace; the paused argument of
    // addAction() decides for its first action.
    if (TargetEntry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (TargetEntry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    TargetEntry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    // A nested update would overwrite current_ and compact the lists under the outer loop.
    if (updating_) {
        ENGINE_LOGE("ActionManager::update called from inside an action; ignored");
        return;
    }
    ++step_;
    updating_ = true;
    // Counted once: entries appended during the loop hold only actions added in this step, which
    // wait for the next one anyway.
    size_t targetCount = targets_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        // The entry lives in its own heap block, so this pointer survives a reallocation of
        // targets_ when a step adds a new node.
        TargetEntry* entry = targets_[i].get();
        if (entry->dead || entry->paused) continue;
        RefGuard keepNode(entry->target);
        // Indexes, not iterators: actions run here may add actions to this very node.
        for (size_t j = 0; j < entry->actions.size(); ++j) {
            // A copy, because the step may add actions to this node and reallocate the slot
            // vector. The slot is looked up again afterwards to see whether it was removed
            // meanwhile.
            Slot slot = entry->actions[j];
            if (slot.removed || slot.addedStep == step_) continue;
            current_ = slot.action;
            slot.action->step(dt);
            current_ = nullptr;
            Slot& after = entry->actions[j];
            if (after.removed) {
                slot.action->stop();  // removed during its own step
            } else if (slot.action->isDone()) {
                // Marked before stop(), so a removal made from inside stop() finds the slot
                // already removed and does not stop the action twice.
                after.removed = true;
                slot.action->stop();
            }
            // An action that pauses its own node also holds back the node's remaining actions in
            // this frame.
            if (entry->paused) break;
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    std::vector<Action*> released;
    for (auto& entry : targets_) {
        auto& actions = entry->actions;
        // The live slots keep the order in which they were run. The removed ones stay intact
        // behind them, which remove_if would not promise, so their actions can still be read for
        // the release.
        auto live = std::stable_partition(actions.begin(), actions.end(), [](const Slot& s) { return !s.removed; });
        for (auto it = live; it != actions.end(); ++it) released.push_back(it->action);
        actions.erase(live, actions.end());
        // An entry that is already dead must not touch index_, since a newer entry for the same
        // node may be registered there. Dropping an emptied entry also drops its paused flag.
        if (actions.empty() && !entry->dead) {
            entry->dead = true;
            index_.erase(entry->target);
        }
    }
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const std::unique_ptr<TargetEntry>& e) { return e->dead && e->actions.empty(); }),
                   targets_.end());
    // Last, with the lists consistent: an action's destructor may release nodes.
    for (Action* action : released) action->release();
}

}  // namespace engine
