#pragma once
// Named notifications: observers register for a name with observe() and run at once, in order of
// registration, when that name is posted. Each observer is a registration of its own identity
// that ends with the handle its owner keeps, so nothing is ever called on an owner that has gone.
// An observer registered with a sender only hears posts whose object is that sender. Adding or
// ending observers during a post is safe: one ended is not called again, one added hears the next
// post. The centre holds no references. Main thread only.
//
//   observers.add(NotificationCenter::getInstance()->observe("updateOwnMoney", [this](Ref*) { refreshMoney(); }));
//   NotificationCenter::getInstance()->postNotification("updateOwnMoney");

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

    // An observer of its own identity that ends with the returned handle.
    Subscription observe(const std::string& name, Callback callback, Ref* sender = nullptr);
    // Ends every observer (an engine reset); their handles then end nothing.
    void removeAllObservers();

    void postNotification(const std::string& name, Ref* object = nullptr);

    NotificationCenter(const NotificationCenter&) = delete;
    NotificationCenter& operator=(const NotificationCenter&) = delete;

private:
    NotificationCenter() = default;

    struct Observer {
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
