#pragma once
// A text that one thread writes while another reads it. Every read returns a whole copy taken
// under the lock, every write replaces the whole text under it, so a reader never sees a text
// half-written. Any thread may call any operation.
//
//   store->buildId = idFromHost;          // host thread
//   std::string account = store->buildId; // main thread

#include <mutex>
#include <string>
#include <utility>

class SharedText {
public:
    SharedText() = default;
    SharedText(const SharedText&) = delete;
    SharedText& operator=(const SharedText&) = delete;

    std::string get() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }

    void set(std::string text) {
        std::lock_guard<std::mutex> lock(mutex_);
        text_ = std::move(text);
    }

    operator std::string() const { return get(); }
    SharedText& operator=(std::string text) {
        set(std::move(text));
        return *this;
    }

private:
    mutable std::mutex mutex_;
    std::string text_;
};
