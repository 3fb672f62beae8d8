#include "SteppedClock.h"

#include <algorithm>
#include <chrono>

namespace fakes {

bool SteppedClock::sleepFor(double seconds, WaitCancel& cancel) {
    double deadline = now() + seconds;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sleepers_.push_back({&cancel, deadline});
        ++sleepsBegun_;
        changed_.notify_all();
    }
    bool woke;
    {
        std::unique_lock<std::mutex> lock(cancel.mutex());
        cancel.condition().wait(lock, [&] { return cancel.cancelledLocked() || now() >= deadline; });
        woke = !cancel.cancelledLocked();
    }
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(sleepers_.begin(), sleepers_.end(), [&](const Sleeper& s) { return s.cancel == &cancel; });
    if (it != sleepers_.end()) sleepers_.erase(it);
    changed_.notify_all();
    return woke;
}

int SteppedClock::advance(double seconds) {
    // The sleepers' wake-ups are notified under the clock's lock, so none can go away meanwhile
    // (a sleeper takes this lock to leave the list); each notify also holds the sleeper's own
    // lock, so a sleeper between its test and its wait cannot miss it.
    std::lock_guard<std::mutex> lock(mutex_);
    now_.store(now_.load() + seconds);
    int released = 0;
    for (const Sleeper& s : sleepers_) {
        if (s.deadline > now_.load()) continue;
        ++released;
        std::lock_guard<std::mutex> sleeperLock(s.cancel->mutex());
        s.cancel->condition().notify_all();
    }
    return released;
}

int SteppedClock::sleepers() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(sleepers_.size());
}

bool SteppedClock::waitForSleepers(int n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                             [&] { return static_cast<int>(sleepers_.size()) >= n; });
}

long SteppedClock::sleepsBegun() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sleepsBegun_;
}

bool SteppedClock::waitForSleepsBegun(long n, double timeoutSeconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] { return sleepsBegun_ >= n; });
}

}  // namespace fakes
