#pragma once
// Named notifications: observers register for a name with a target (the object that owns the
// callback) and run at once, in order of registration, when that name is posted. An observer
// registered with a sender only hears posts whose object is that sender. Adding or removing
// observers during a post is safe: one removed is not called again, one added hears the next
// post. The centre holds no references; an observer must be removed before its target dies, or
// be registered with observe(), whose handle the owner keeps and which ends it.
// Main thread only.
//
//   NotificationCenter::getInstance()->addObserver(this, [this](Ref*) { refreshMoney(); }, "updateOwnMoney");
//   NotificationCenter::getInstance()->postNotification("updateOwnMoney");
//   NotificationCenter::getInstance()->removeAllObservers(this);   // in the destructor

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Subscription.h"

namespace engine {

class Ref;

class NotificationCenter {
public:
    using Callback = std::function<void(Ref* object)>;

    static NotificationCenter* getInstance();

    // A second registration of the same (target, name) is ignored.
    void addObserver(const void* target, Callback callback, const std::string& name, Ref* sender = nullptr);
    template <class T>
    void addObserver(T* target, void (T::*method)(Ref*), const std::string& name, Ref* sender = nullptr) {
        addObserver(static_cast<const void*>(target), [target, method](Ref* object) { (target->*method)(object); },
                    name, sender);
    }
    // An observer of its own identity that ends with the returned handle; nothing keyed by an
    // address can remove it or be mistaken for it.
    Subscription observe(const std::string& name, Callback callback, Ref* sender = nullptr);
    void removeObserver(const void* target, const std::string& name);
    // Returns how many were removed.
    int removeAllObservers(const void* target);
    void removeAllObservers();
    bool hasObserver(const void* target, const std::string& name) const;

    void postNotification(const std::string& name, Ref* object = nullptr);

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    NotificationCenter() = default;

    struct Observer {
        const void* target;
        std::string name;
        Ref* sender;
        std::shared_ptr<const Callback> callback;
        bool removed = false;
    };
    void sweep();

    std::vector<std::shared_ptr<Observer>> observers_;
    int posting_ = 0;
};

}  // namespace engine
