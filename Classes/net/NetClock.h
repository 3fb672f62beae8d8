#pragma once
// NetClock: the time source of the game-server client. now() is the wall clock in seconds since
// the epoch (frame timestamps and the last-activity time are whole seconds of it); sleepFor() is
// the heartbeat's interruptible wait. The system clock is the default; tests inject a stepped one
// so that the 15-s and 45-s rules run without real waiting.
//
// WaitCancel is the wake-up of one sleeper: cancel() ends its current and every later sleepFor at
// once. Both classes are safe to use from any thread.

#include <condition_variable>
#include <mutex>

class WaitCancel {
public:
    WaitCancel() = default;
    WaitCancel(const WaitCancel&) = delete;
    WaitCancel& operator=(const WaitCancel&) = delete;

    void cancel();
    bool cancelled() const;

    // For clocks: the lock and condition a sleeper waits on. A clock that changes its time must
    // notify under this mutex so a sleeper cannot miss it.
    std::mutex& mutex() { return mutex_; }
    std::condition_variable& condition() { return condition_; }
    bool cancelledLocked() const { return cancelled_; }  // REQUIRES: mutex() held

private:
    mutable std::mutex mutex_;
    std::condition_variable condition_;
    bool cancelled_ = false;
};

class NetClock {
public:
    virtual ~NetClock() = default;
    virtual double now() const = 0;
    // Waits for the given number of this clock's seconds; false when cancelled first.
    virtual bool sleepFor(double seconds, WaitCancel& cancel) = 0;

    static NetClock& system();  // the process's real clock
};
