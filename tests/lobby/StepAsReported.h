#pragma once
// Frames only as the workers report: until the condition holds, a frame is stepped whenever the
// main-thread queue holds something, and otherwise the caller yields. The workers run in real
// time, so the frame clock stays put while nothing has come back and no frame-clock time-out
// fires early. Gives up after 20 s of real time; returns whether the condition held.

#include <chrono>
#include <functional>
#include <thread>

#include "base/MainThreadQueue.h"

inline bool stepAsReported(const std::function<void()>& step, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition() && std::chrono::steady_clock::now() < limit) {
        if (engine::MainThreadQueue::getInstance()->pending() > 0) {
            step();
        } else {
            std::this_thread::yield();
        }
    }
    return condition();
}
