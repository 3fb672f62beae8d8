#include "DownloadText.h"

#include <curl/curl.h>

#include <mutex>

#include "base/Log.h"

namespace {

struct Sink {
    std::string* text;
    size_t maxBytes;
    bool overflow = false;
};

size_t writeLimited(void* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const size_t bytes = size * count;
    if (sink->text->size() + bytes > sink->maxBytes) {
        sink->overflow = true;
        return 0;  // aborts the transfer
    }
    return writeByte(data, size, count, sink->text);
}

}  // namespace

size_t writeByte(void* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(static_cast<const char*>(data), size * count);
    return size * count;
}

bool downloadText(const std::string& url, const DownloadOptions& options, std::string* body) {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    body->clear();
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    Sink sink{body, options.maxBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    if (options.connectTimeoutSeconds > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, options.lowSpeedSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeLimited);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK || status < 200 || status > 299) {
        ENGINE_LOGE("download of %s failed: %s (HTTP %ld)%s", url.c_str(), curl_easy_strerror(code), status,
                    sink.overflow ? ", the answer is too large" : "");
        body->clear();
        return false;
    }
    return true;
}
