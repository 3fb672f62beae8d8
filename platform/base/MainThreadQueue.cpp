#include "base/MainThreadQueue.h"

namespace engine {

// Never destroyed: detached network and host threads may still post while the process exits.
MainThreadQueue* MainThreadQueue::getInstance() {
    static MainThreadQueue* queue = new MainThreadQueue();
    return queue;
}

void MainThreadQueue::post(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(mutex_);
    functions_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(functions_);
    }
    for (auto& fn : batch) fn();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return functions_.size();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    functions_.clear();
}

}  // namespace engine
