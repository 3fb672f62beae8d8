#pragma once
// Functions posted from any thread to run on the main thread. The director drains the queue once
// per frame, after the timers; a function posted while the drain runs waits for the next frame.
// post() is thread-safe, also while the process exits (the queue is never destroyed); drain() is
// for the main thread only.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue* getInstance();

    void post(std::function<void()> fn);
    void drain();  // runs every function queued before the call, in posting order
    size_t pending() const;
    void clear();  // drops what is queued (tests start from an empty queue)

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> functions_;
};

}  // namespace engine
