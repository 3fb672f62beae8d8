#pragma once
// SteppedClock: a NetClock whose time moves only when a test calls advance(). Sleepers wake when
// the time passes their deadline (or when cancelled), so the heartbeat's 15-s and 45-s rules run
// without real waiting. advance() tells how many sleepers it released, and waitForSleepers() lets
// a test wait (bounded) until a thread has gone back to sleep before it steps the time again.
// Thread-safe.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "NetClock.h"

namespace fakes {

class SteppedClock : public NetClock {
public:
    explicit SteppedClock(double start = 1700000000.0) : now_(start) {}

    double now() const override { return now_.load(); }
    bool sleepFor(double seconds, WaitCancel& cancel) override;

    // Moves the time on and wakes every sleeper whose deadline it reached; returns their number.
    int advance(double seconds);
    int sleepers() const;
    bool waitForSleepers(int n, double timeoutSeconds) const;
    // Every sleepFor ever begun, counted; waiting for it to grow tells that a woken thread has done
    // its work and gone back to sleep.
    long sleepsBegun() const;
    bool waitForSleepsBegun(long n, double timeoutSeconds) const;

private:
    struct Sleeper {
        WaitCancel* cancel;
        double deadline;
    };

    std::atomic<double> now_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<Sleeper> sleepers_;
    long sleepsBegun_ = 0;
};

}  // namespace fakes
