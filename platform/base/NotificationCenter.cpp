/*
 * Keeps every observer in one list in order of registration and runs those that match a posted
 * name. Ending an observer only marks it as removed; sweep() drops the marked entries once
 * posting_ shows that no post is running.
 */
#include "base/NotificationCenter.h"

#include <algorithm>

#include "base/Log.h"

namespace engine {

NotificationCenter* NotificationCenter::getInstance() {
    // Allocated once and never deleted, so a handle destroyed during program exit can still reach
    // it.
    static NotificationCenter* instance = new NotificationCenter();
    return instance;
}

Subscription NotificationCenter::observe(const std::string& name, Callback callback, Ref* sender) {
    if (!callback) {
        ENGINE_LOGE("NotificationCenter: no callback for [%s]", name.c_str());
        return Subscription();
    }
    auto observer = std::make_shared<Observer>();
    observer->name = name;
    observer->sender = sender;
    observer->callback = std::make_shared<const Callback>(std::move(callback));
    // The handle holds the observer weakly: once it has been swept, lock() fails and cancelling
    // does nothing.
    std::weak_ptr<Observer> handle = observer;
    observers_.push_back(std::move(observer));
    return Subscription([this, handle] {
        if (auto o = handle.lock()) {
            o->removed = true;
            sweep();
        }
    });
}

void NotificationCenter::removeAllObservers() {
    for (auto& o : observers_) o->removed = true;
    sweep();
}

void NotificationCenter::sweep() {
    // Posts can nest, so only the outermost one, back at depth 0, sweeps.
    if (posting_) return;
    // Moved out first: destroying a callback may remove observers in turn.
    std::vector<std::shared_ptr<Observer>> dead;
    auto live = std::stable_partition(observers_.begin(), observers_.end(),
                                      [](const std::shared_ptr<Observer>& o) { return !o->removed; });
    dead.assign(std::make_move_iterator(live), std::make_move_iterator(observers_.end()));
    observers_.erase(live, observers_.end());
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<std::shared_ptr<Observer>> listening;
    // Callbacks may add observers and so reallocate observers_; the loop below runs over this
    // separate list instead.
    for (auto& o : observers_)
        if (!o->removed && o->name == name && (!o->sender || o->sender == object)) listening.push_back(o);
    ++posting_;
    for (auto& o : listening) {
        if (o->removed) continue;
        auto callback = o->callback;
        (*callback)(object);
    }
    --posting_;
    sweep();
}

}  // namespace engine
