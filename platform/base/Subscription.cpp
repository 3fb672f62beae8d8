/*
 * Moves and ends registration handles. Both cancel() and clear() empty their members before
 * outside code runs, so a call that comes back in finds nothing left to end twice.
 */
#include "base/Subscription.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::move(other.cancel_);
        live_ = std::move(other.live_);
        // A moved-from std::function has an unspecified value; null keeps the old handle from
        // ending the registration.
        other.cancel_ = nullptr;
        other.live_ = nullptr;
    }
    return *this;
}

void Subscription::cancel() {
    // Cleared before the call: the cancel function may destroy what owns this handle.
    std::function<void()> cancel = std::move(cancel_);
    cancel_ = nullptr;
    live_ = nullptr;
    if (cancel) cancel();
}

void Subscriptions::add(Subscription subscription) {
    if (subscription.active()) subscriptions_.push_back(std::move(subscription));
}

void Subscriptions::clear() {
    std::vector<Subscription> ending;
    ending.swap(subscriptions_);
    while (!ending.empty()) ending.pop_back();
}

}  // namespace engine
