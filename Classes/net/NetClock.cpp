/*
 * Supplies the real clock and the cancellable wait, which meet in WaitCancel's mutex, condition
 * and flag.
 */
#include "NetClock.h"

#include <chrono>

void WaitCancel::cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so a sleeper cannot test the flag, miss the notification and then sleep
    // on.
    cancelled_ = true;
    condition_.notify_all();
}

bool WaitCancel::cancelled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cancelled_;
}

namespace {

class SystemNetClock : public NetClock {
public:
    double now() const override {
        using namespace std::chrono;
        return duration<double>(system_clock::now().time_since_epoch()).count();
    }

    // Measured on the steady clock, so setting the wall clock neither shortens nor stretches it.
    bool sleepFor(double seconds, WaitCancel& cancel) override {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        std::unique_lock<std::mutex> lock(cancel.mutex());
        // The predicate is tested before waiting and after each wake-up, so an earlier cancel
        // returns false at once and a spurious wake-up resumes the wait.
        return !cancel.condition().wait_until(lock, until, [&] { return cancel.cancelledLocked(); });
    }
};

}  // namespace

NetClock& NetClock::system() {
    static SystemNetClock clock;
    return clock;
}
