/*
 * Fetches small texts over HTTP with blocking libcurl calls and runs them on worker threads for
 * callers that must not wait. TextFetch::start gives each worker its own cancel flag, which the
 * progress callback polls during the transfer. The finished worker posts a closure that joins the
 * thread, then delivers the result if its number is still the awaited one. That flag is the only
 * state both threads use; the worker list, current_ and awaited_ belong to the main thread.
 */
#include "DownloadText.h"

#include <curl/curl.h>

#include <mutex>

#include "base/Log.h"
#include "base/MainThreadQueue.h"

namespace {

struct Sink {
    std::string* text;
    size_t maxBytes;
    bool overflow = false;
};

// libcurl takes a return value smaller than the block as a write error, so 0 ends the transfer.
// The test comes before the append, so the text never passes the limit: with 1048576 allowed and
// 1048000 held, a block of 1000 is refused and one of 576 still fits.
size_t writeLimited(void* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->text->size() + bytes > sink->maxBytes) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    return writeByte(data, size, count, sink->text);
}

int abandonWhenCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;  // non-zero aborts
}

}  // namespace

size_t writeByte(void* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(static_cast<const char*>(data), size * count);
    return size * count;
}

bool downloadText(const std::string& url, const DownloadOptions& options, std::string* body) {
    static std::once_flag once;
    // Simultaneous first callers wait here until the global set-up has finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    body->clear();
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    Sink sink{body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps libcurl from using signals for its time-outs, which would disturb a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    if (options.connectTimeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeLimited);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress callback only when NOPROGRESS is 0. The const is cast away just
    // to fit the void pointer; the callback only reads the flag.
    if (options.cancelled) {
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abandonWhenCancelled);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(options.cancelled));
    }
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // FAILONERROR covers statuses from 400 up, but an unfollowed redirect such as 302 still ends
    // with CURLE_OK, so the range is tested too.
    if (code != CURLE_OK || status < 200 || status > 299) {
        ENGINE_LOGE("download of %s failed: %s (HTTP %ld)%s", url.c_str(), curl_easy_strerror(code), status,
                    sink.overflow ? ", the answer is too large" : "");
        body->clear();
        return false;
    }
    return true;
}

// Expiring self_ first turns closures still in the queue into no-ops. All flags are raised before
// the first join, so the workers wind down together instead of one after another.
TextFetch::~TextFetch() {
    self_.reset();
    for (auto& worker : workers_) worker->cancelled = true;
    for (auto& worker : workers_) worker->thread.join();
}

void TextFetch::retire(unsigned long number) {
    for (auto it = workers_.begin(); it != workers_.end(); ++it) {
        if ((*it)->number == number) {
            (*it)->thread.join();
            workers_.erase(it);
            return;
        }
    }
}

bool TextFetch::start(const std::string& url, const DownloadOptions& options, Done done) {
    if (current_) return false;
    workers_.push_back(std::make_unique<Worker>());
    Worker* worker = workers_.back().get();
    current_ = worker;
    worker->number = ++awaited_;
    DownloadOptions own = options;
    own.cancelled = &worker->cancelled;
    std::weak_ptr<TextFetch*> alive = self_;
    worker->thread = std::thread([number = worker->number, url, own, done, alive] {
        std::string body;
        const bool ok = downloadText(url, own, &body);
        engine::MainThreadQueue::getInstance()->post([number, ok, body, done, alive] {
            const std::shared_ptr<TextFetch*> fetch = alive.lock();
            if (!fetch) return;
            TextFetch& self = **fetch;
            // Runs before the check below, so a cancelled worker is joined as well. After start
            // (1), cancel and start (2), the late result of 1 finds awaited_ at 2 and is dropped.
            self.retire(number);
            if (!self.current_ || self.awaited_ != number) return;  // cancelled meanwhile
            // Cleared before the callback, so done may call start again at once.
            self.current_ = nullptr;
            done(ok, body);
        });
    });
    return true;
}

// The worker stays in the list because its thread still reads the flag stored there; retire
// removes it later.
void TextFetch::cancel() {
    if (!current_) return;
    current_->cancelled = true;
    current_ = nullptr;
}
