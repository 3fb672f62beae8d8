#pragma once
// Downloads and installs an update package: reads the version file, compares it with the version
// stored in the settings under the version key, downloads the package (libcurl) on a worker
// thread, unpacks it (minizip) into the storage folder and records the new version. The package
// may not exceed its announced size or the package limit, and may not replace the application's
// stores (the settings file and every file named by protectStoredFile); only https is fetched
// unless http is allowed. Progress,
// success and errors reach the delegate on the main thread only, through the MainThreadQueue, so
// a delegate never needs a lock; nothing reaches it after the manager is destroyed.
//
// The manager is used from the main thread (construction, start, destruction). One operation runs
// at a time; the destructor cancels a running one and waits for its worker (bounded by the
// transfer's abort, not by the download's length).
//
//   auto* assets = new engine::AssetManager(packageUrl, versionUrl, FileUtils::getInstance()->getWritablePath());
//   assets->setDelegate(this);
//   assets->setConnectionTimeout(5);
//   engine::UserDefault::getInstance()->setStringForKey(assets->getVersionKey().c_str(), "1.1.45626");
//   assets->checkUpdate();   // later: onError(ErrorCode::NoNewVersion) or onNewVersion("1.1.45627")
//   assets->update();        // onProgress(0..100) ..., then onSuccess() or onError(code)

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

namespace engine {

class AssetManagerDelegate;

class AssetManager {
public:
    enum class ErrorCode : int {
        CreateFile = 0,    // the storage folder or the downloaded file could not be written
        Network = 1,       // the version file or the package could not be fetched
        NoNewVersion = 2,  // the version file equals the stored version
        Uncompress = 3,    // the package is not a zip, is broken, or has an unsafe entry name
    };

    // storagePath: where the package is unpacked; a relative path lies under the writable path.
    // connectionTimeout: seconds, as setConnectionTimeout.
    AssetManager(const std::string& packageUrl, const std::string& versionFileUrl, const std::string& storagePath,
                 unsigned int connectionTimeout = 0);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Not owned. The delegate must outlive the manager or be reset first.
    void setDelegate(AssetManagerDelegate* delegate);
    AssetManagerDelegate* getDelegate() const;

    // The largest package accepted; a larger one (announced or received) fails the download.
    static constexpr uint64_t kDefaultMaxPackageBytes = 256ull << 20;
    void setMaxPackageBytes(uint64_t bytes) { maxPackageBytes_ = bytes; }
    uint64_t getMaxPackageBytes() const { return maxPackageBytes_; }
    // Plain http for the version file and the package (and their redirects); off by default.
    void setAllowHttp(bool allow) { allowHttp_ = allow; }
    bool getAllowHttp() const { return allowHttp_; }
    // Names a store of the application (relative to the writable path, e.g. "recharge.xml") that
    // no package may replace. Any thread; for the process's lifetime.
    static void protectStoredFile(const std::string& nameInWritablePath);

    // Seconds to wait for a connection; 0 sets none (the transfer library's own default).
    void setConnectionTimeout(unsigned int seconds) { connectionTimeout_ = seconds; }
    unsigned int getConnectionTimeout() const { return connectionTimeout_; }

    const std::string& getPackageUrl() const { return packageUrl_; }
    const std::string& getVersionFileUrl() const { return versionFileUrl_; }
    const std::string& getStoragePath() const { return storagePath_; }  // ends with '/'

    // The settings key of the installed version: "current-version-code" followed by the
    // (signed) std::hash of the package address, unless the caller set another.
    const std::string& getVersionKey() const { return versionKey_; }
    void setVersionKey(const std::string& key) { versionKey_ = key; }
    // The version stored under the key ("" when none).
    std::string getVersion() const;
    void deleteVersion();

    // Fetches the version file. Reports NoNewVersion when it equals the stored version,
    // Network when it cannot be fetched or is empty, onNewVersion otherwise. False when another
    // operation is still running (nothing is started then).
    bool checkUpdate();
    // The check above, then (only for a new version) the download, the unpack, the new version
    // stored and flushed, and onSuccess. Progress is reported as whole percents that only grow.
    bool update();
    bool isBusy() const { return busy_; }

private:
    struct Shared;
    struct Job {
        std::string packageUrl;
        std::string versionFileUrl;
        std::string storagePath;
        std::string versionKey;
        unsigned int connectionTimeout;
        bool download;
        uint64_t maxPackageBytes;
        bool allowHttp;
    };
    void start(bool download);
    void run(const Job& job);

    std::string packageUrl_;
    std::string versionFileUrl_;
    std::string storagePath_;
    std::string versionKey_;
    unsigned int connectionTimeout_ = 0;
    uint64_t maxPackageBytes_ = kDefaultMaxPackageBytes;
    bool allowHttp_ = false;
    std::shared_ptr<Shared> shared_;  // what posted callbacks may still touch
    std::atomic<bool> busy_{false};
    std::thread worker_;
};

// Callbacks of an AssetManager, always on the main thread.
class AssetManagerDelegate {
public:
    virtual ~AssetManagerDelegate() = default;
    virtual void onError(AssetManager::ErrorCode) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess() {}
    // The version file names another version than the stored one (checkUpdate only).
    virtual void onNewVersion(const std::string& /*version*/) {}
};

}  // namespace engine
