#include "extensions/AssetManager.h"

#include <curl/curl.h>
#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <vector>

#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "extensions/ZipUnpacker.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"

namespace engine {

struct AssetManager::Shared {
    AssetManagerDelegate* delegate = nullptr;  // main thread only
    bool alive = true;                         // main thread only
    std::atomic<bool> cancelled{false};        // read by the worker
};

namespace {

// A version file is a line of text; anything longer is not one.
constexpr size_t kMaxVersionBytes = 64 * 1024;

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string trimmed(const std::string& s) {
    const char* space = " \t\r\n";
    size_t first = s.find_first_not_of(space);
    if (first == std::string::npos) return std::string();
    size_t last = s.find_last_not_of(space);
    return s.substr(first, last - first + 1);
}

struct Transfer {
    std::atomic<bool>* cancelled = nullptr;
    std::string* text = nullptr;  // version fetch
    std::FILE* file = nullptr;    // package download
    uint64_t maxFileBytes = 0;
    uint64_t fileBytes = 0;
    CURL* curl = nullptr;
    bool overflow = false;
    std::function<void(int)> progress;
    int lastPercent = -1;
};

size_t writeToTransfer(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (t->text) {
        if (t->text->size() + bytes > kMaxVersionBytes) {
            t->overflow = true;
            return 0;  // aborts the transfer
        }
        t->text->append(data, bytes);
        return bytes;
    }
    // The announced size, when the server gave one, bounds the package as well as the limit.
    uint64_t limit = t->maxFileBytes;
    curl_off_t announced = -1;
    if (curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced >= 0) {
        limit = std::min(limit, static_cast<uint64_t>(announced));
    }
    if (bytes > limit - std::min(limit, t->fileBytes)) {
        ENGINE_LOGE("AssetManager: the package exceeds %llu bytes", static_cast<unsigned long long>(limit));
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    t->fileBytes += bytes;
    return std::fwrite(data, 1, bytes, t->file);
}

std::mutex& protectedFilesMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string>& protectedFiles() {
    static std::vector<std::string> names{"UserDefault.xml"};
    return names;
}

// The protected stores that lie inside the storage folder, relative to it.
std::vector<std::string> protectedNamesIn(const std::string& storagePath) {
    const std::string writable = FileUtils::getInstance()->getWritablePath();
    std::vector<std::string> names;
    std::lock_guard<std::mutex> lock(protectedFilesMutex());
    for (const std::string& name : protectedFiles()) {
        const std::string full = writable + name;
        if (full.compare(0, storagePath.size(), storagePath) == 0) names.push_back(full.substr(storagePath.size()));
    }
    return names;
}

int transferProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->cancelled->load()) return 1;  // aborts the transfer
    if (t->progress && total > 0) {
        int percent = static_cast<int>(now * 100 / total);
        if (percent > 100) percent = 100;
        if (percent > t->lastPercent) {
            t->lastPercent = percent;
            t->progress(percent);
        }
    }
    return 0;
}

// One blocking GET. True when the transfer completed with an HTTP status below 400.
bool fetch(const std::string& url, unsigned int connectTimeout, bool allowHttp, Transfer& t) {
    initCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    t.curl = curl;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Only https (and http where allowed), also after a redirect: the address comes from a
    // setting, the redirect from the server.
    const char* protocols = allowHttp ? "http,https" : "https";
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    if (connectTimeout > 0) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    // A transfer that moves less than a byte a second for 5 s is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 5L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToTransfer);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, transferProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK && !t.cancelled->load()) {
        ENGINE_LOGE("AssetManager: GET %s failed: %s", url.c_str(), curl_easy_strerror(code));
    }
    curl_easy_cleanup(curl);
    return code == CURLE_OK;
}

std::string fileNameOf(const std::string& url) {
    std::string path = url.substr(0, url.find_first_of("?#"));
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") name = "package";
    return name;
}

}  // namespace

AssetManager::AssetManager(const std::string& packageUrl, const std::string& versionFileUrl,
                           const std::string& storagePath, unsigned int connectionTimeout)
    : packageUrl_(packageUrl),
      versionFileUrl_(versionFileUrl),
      connectionTimeout_(connectionTimeout),
      shared_(std::make_shared<Shared>()) {
    std::string storage = storagePath;
    if (!FileUtils::isAbsolutePath(storage)) storage = FileUtils::getInstance()->getWritablePath() + storage;
    if (!storage.empty() && storage.back() != '/') storage.push_back('/');
    storagePath_ = storage;
    char key[64];
    std::snprintf(key, sizeof key, "current-version-code%zd",
                  static_cast<ssize_t>(std::hash<std::string>()(packageUrl)));
    versionKey_ = key;
}

AssetManager::~AssetManager() {
    shared_->alive = false;
    shared_->delegate = nullptr;
    shared_->cancelled = true;
    if (worker_.joinable()) worker_.join();
}

void AssetManager::setDelegate(AssetManagerDelegate* delegate) { shared_->delegate = delegate; }

void AssetManager::protectStoredFile(const std::string& nameInWritablePath) {
    std::lock_guard<std::mutex> lock(protectedFilesMutex());
    std::vector<std::string>& names = protectedFiles();
    if (std::find(names.begin(), names.end(), nameInWritablePath) == names.end()) names.push_back(nameInWritablePath);
}

AssetManagerDelegate* AssetManager::getDelegate() const { return shared_->delegate; }

std::string AssetManager::getVersion() const {
    return UserDefault::getInstance()->getStringForKey(versionKey_.c_str());
}

void AssetManager::deleteVersion() {
    UserDefault::getInstance()->deleteValueForKey(versionKey_.c_str());
    UserDefault::getInstance()->flush();
}

bool AssetManager::checkUpdate() {
    if (busy_) {
        ENGINE_LOGE("AssetManager: an update is already running");
        return false;
    }
    start(false);
    return true;
}

bool AssetManager::update() {
    if (busy_) {
        ENGINE_LOGE("AssetManager: an update is already running");
        return false;
    }
    start(true);
    return true;
}

void AssetManager::start(bool download) {
    if (worker_.joinable()) worker_.join();  // the last one has finished: busy_ was clear
    busy_ = true;
    // The worker gets its own copy of the settings, so the caller may change them meanwhile.
    Job job{packageUrl_,        versionFileUrl_, storagePath_,     versionKey_,
            connectionTimeout_, download,        maxPackageBytes_, allowHttp_};
    worker_ = std::thread([this, job] { run(job); });
}

void AssetManager::run(const Job& job) {
    std::shared_ptr<Shared> shared = shared_;
    // Everything the delegate hears goes through the main thread's queue; the last message also
    // clears the busy flag there, so a new operation can only start once this one is reported.
    auto post = [this, shared](std::function<void(AssetManagerDelegate*)> report, bool last) {
        MainThreadQueue::getInstance()->post([this, shared, report, last] {
            if (!shared->alive) return;
            if (last) busy_ = false;
            if (shared->delegate) report(shared->delegate);
        });
    };
    auto fail = [&](ErrorCode code) { post([code](AssetManagerDelegate* d) { d->onError(code); }, true); };

    const std::string stored = trimmed(UserDefault::getInstance()->getStringForKey(job.versionKey.c_str()));

    std::string versionText;
    Transfer versionTransfer;
    versionTransfer.cancelled = &shared->cancelled;
    versionTransfer.text = &versionText;
    if (!fetch(job.versionFileUrl, job.connectionTimeout, job.allowHttp, versionTransfer) || versionTransfer.overflow) {
        fail(ErrorCode::Network);
        return;
    }
    const std::string newest = trimmed(versionText);
    if (newest.empty()) {
        ENGINE_LOGE("AssetManager: the version file is empty");
        fail(ErrorCode::Network);
        return;
    }
    if (newest == stored) {
        fail(ErrorCode::NoNewVersion);
        return;
    }
    if (!job.download) {
        post([newest](AssetManagerDelegate* d) { d->onNewVersion(newest); }, true);
        return;
    }

    if (!FileUtils::getInstance()->createDirectory(job.storagePath)) {
        fail(ErrorCode::CreateFile);
        return;
    }
    const std::string archive = job.storagePath + fileNameOf(job.packageUrl) + ".download";
    std::FILE* file = std::fopen(archive.c_str(), "wb");
    if (!file) {
        ENGINE_LOGE("AssetManager: cannot create [%s]", archive.c_str());
        fail(ErrorCode::CreateFile);
        return;
    }
    Transfer packageTransfer;
    packageTransfer.cancelled = &shared->cancelled;
    packageTransfer.file = file;
    packageTransfer.maxFileBytes = job.maxPackageBytes;
    packageTransfer.progress = [&](int percent) {
        post([percent](AssetManagerDelegate* d) { d->onProgress(percent); }, false);
    };
    bool fetched = fetch(job.packageUrl, job.connectionTimeout, job.allowHttp, packageTransfer);
    bool closed = std::fclose(file) == 0;
    if (!fetched || !closed) {
        std::remove(archive.c_str());
        fail(fetched ? ErrorCode::CreateFile : ErrorCode::Network);
        return;
    }
    if (packageTransfer.lastPercent < 100) {
        post([](AssetManagerDelegate* d) { d->onProgress(100); }, false);
    }

    UnzipLimits limits;
    limits.protectedNames = protectedNamesIn(job.storagePath);
    UnzipResult unpacked = unpackZip(archive, job.storagePath, limits);
    std::remove(archive.c_str());
    FileUtils::getInstance()->purgeCachedEntries();
    if (unpacked != UnzipResult::Ok) {
        fail(unpacked == UnzipResult::WriteFailed ? ErrorCode::CreateFile : ErrorCode::Uncompress);
        return;
    }
    UserDefault::getInstance()->setStringForKey(job.versionKey.c_str(), newest);
    UserDefault::getInstance()->flush();
    post([](AssetManagerDelegate* d) { d->onSuccess(); }, true);
}

}  // namespace engine
