#pragma once
// Blocking HTTP GETs of the small files the game fetches from its download server (the server
// address, the notices, the version text, the update notes), through libcurl's easy interface.
// The body is collected into a text by writeByte. A transfer fails on: no connection within the
// connect time-out, less than a byte a second for the low-speed time, any transfer error, an HTTP
// status other than 2xx, or a body larger than the limit (no small file is that large; a
// runaway answer is cut off instead of filling memory).
//
// Any thread; each call has its own transfer handle. Redirects are not followed and only http
// and https are spoken; an https peer is verified.
//
//   std::string body;
//   if (downloadText(downloadServerAddress() + "/html5/download/quilbest/version.html", {}, &body)) ...

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>

struct DownloadOptions {
    long connectTimeoutSeconds = 5;  // 0 sets none
    long lowSpeedSeconds = 5;        // below 1 byte/s for this long abandons the transfer
    size_t maxBytes = 1 << 20;
    const std::atomic<bool>* cancelled = nullptr;  // when set and true, the transfer is abandoned
};

// The write callback: appends the block to the std::string behind user and takes it whole.
size_t writeByte(void* data, size_t size, size_t count, void* user);

// True with the whole body in body; false (body empty) on any failure, logged with the address.
bool downloadText(const std::string& url, const DownloadOptions& options, std::string* body);

// One downloadText at a time on a worker thread; its result reaches the callback on the main
// thread through the MainThreadQueue, so the main thread never waits for the network. cancel()
// abandons the transfer under way (its result is dropped); a later start() runs a new one at
// once while the abandoned worker winds down. Nothing reaches a callback after the fetcher is
// destroyed; the destructor cancels and joins its workers.
//
// Main thread only (start, cancel, busy, destruction). A worker is joined when its result
// arrives, also a cancelled one, so none is left behind.
//
//   versionFetch_.start(url, options, [this](bool ok, const std::string& body) { ... });
class TextFetch {
public:
    using Done = std::function<void(bool ok, const std::string& body)>;

    TextFetch() = default;
    ~TextFetch();
    TextFetch(const TextFetch&) = delete;
    TextFetch& operator=(const TextFetch&) = delete;

    // False, starting nothing, while a fetch is outstanding.
    bool start(const std::string& url, const DownloadOptions& options, Done done);
    void cancel();
    bool busy() const { return current_ != nullptr; }

private:
    struct Worker {
        unsigned long number = 0;
        std::atomic<bool> cancelled{false};
        std::thread thread;
    };
    // Joins the worker that has just posted its result (it is ending) and forgets it.
    void retire(unsigned long number);

    std::list<std::unique_ptr<Worker>> workers_;
    Worker* current_ = nullptr;                                              // the fetch whose result is awaited
    unsigned long awaited_ = 0;                                              // its number; every start draws a new one
    std::shared_ptr<TextFetch*> self_ = std::make_shared<TextFetch*>(this);  // expires with the fetcher
};
