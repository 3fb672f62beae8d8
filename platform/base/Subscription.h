#pragma once
// The handle of a registration (a timer, an observer, a message route): the registration ends
// when the handle is destroyed or cancelled, so whatever the callback points into can never be
// called after its owner has gone. Registries give every registration an identity of its own
// (never an address that a new object could take over), which the handle's cancel function
// names. Move-only; main thread only, like the registries.
//
//   class HallScene : ... {
//       engine::Subscriptions subscriptions;   // declared after what the callbacks use
//       ...
//       subscriptions.add(NotificationCenter::getInstance()->observe("updateShop", [this](Ref*) { refresh(); }));
//   };

#include <functional>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    // live, when given, tells whether a registration that can also end by itself (a timer that
    // fired its last time, or was dropped by an engine reset) still stands.
    explicit Subscription(std::function<void()> cancel, std::function<bool()> live = nullptr)
        : cancel_(std::move(cancel)), live_(std::move(live)) {}
    ~Subscription() { cancel(); }
    Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)), live_(std::move(other.live_)) {
        other.cancel_ = nullptr;
        other.live_ = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Ends the registration now; later calls do nothing.
    void cancel();
    // Whether the registration still stands.
    bool active() const { return cancel_ && (!live_ || live_()); }

private:
    std::function<void()> cancel_;
    std::function<bool()> live_;
};

// The subscriptions of one owner, ended together when it goes (or on clear()).
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { clear(); }
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;

    void add(Subscription subscription);
    // Ends them all, the latest first.
    void clear();
    size_t size() const { return subscriptions_.size(); }

private:
    std::vector<Subscription> subscriptions_;
};

}  // namespace engine
