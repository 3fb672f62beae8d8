#pragma once
// Upgrade: the self-update's engine side, a layer that drives the engine's asset manager (version
// check, package download to a temporary file on the manager's worker, unpacking into the
// writable folder) and hands the unpacked installable file to the host, which installs it.
// Subclasses name the addresses, the file and the running version, and show what happens.
//
// The host is given a file only when it is sound: the package came whole (its announced length,
// HTTP success; the manager deletes a partial one), it unpacked, the installable file is in it
// and not empty, and its version is higher than the running one. Anything else deletes the file,
// puts the running version back as the installed one (so a retry downloads again) and is
// reported as a failed download. The host's installer checks the package's signature.
//
// The newest version text is fetched on a worker as well (fetchNewestVersion): the main thread
// never waits for the network. A check that has not answered within kVersionCheckTimeout seconds
// of frames, or whose file holds no version (isVersionText), fails like a failed GET.
// getNewestVersion answers from the last completed check.
//
// Main thread only: the manager's callbacks and the checks' results arrive through the
// main-thread queue.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DownloadText.h"
#include "base/Subscription.h"
#include "extensions/AssetManager.h"
#include "scene/Layer.h"

class Upgrade : public engine::Layer, public engine::AssetManagerDelegate {
public:
    // The failure the panel reports for a GET of its own; the manager's codes are the others.
    static constexpr int kErrorNetwork = 1;
    static constexpr int kErrorNoNewVersion = 2;
    static constexpr float kVersionCheckTimeout = 10.0f;

    ~Upgrade() override;

    virtual std::string getApkAddr() const = 0;
    virtual std::string getVersionAddr() const = 0;
    virtual std::string getDownloadFile() const = 0;
    virtual std::string getCurrentVersion() const = 0;
    // The newest version text of the last completed check; empty before the first one and after
    // a failed one.
    virtual std::string getNewestVersion() const { return newest_; }
    // Whether any check has completed (answered, failed or timed out).
    bool hasCheckedVersion() const { return versionChecked_; }
    // Starts a check of the newest version on a worker, or joins the one under way; done runs on
    // the main thread with the text, empty (after onError(1)) when it could not be had in time.
    void fetchNewestVersion(std::function<void(const std::string&)> done);
    bool isCheckingVersion() const { return versionFetch_.busy(); }
    void onSuccess() override;
    // The manager's check found another version than the installed one; a text that is no
    // version fails like a failed GET (onError(1)). Otherwise the panel waits for the player.
    void onNewVersion(const std::string& version) override;
    // Clears the downloading flag; subclasses call it last.
    virtual void onError(int code);

    bool init() override;
    // Starts the download and unpacking (sets the downloading flag), or the version check only.
    void upgrade();
    void checkUpdate();
    // Stores text as the installed version under the manager's version key.
    void setVersion(const std::string& text);
    bool isDownloading() const { return downloading_; }
    engine::AssetManager* assetManager() const { return assets_.get(); }
    void setConnectTimeout(unsigned int seconds);

protected:
    Upgrade() = default;
    // The download-text options of the panel's own GETs (its connect time-out).
    unsigned int connectTimeout() const { return connectTimeout_; }

private:
    void onError(engine::AssetManager::ErrorCode code) override { onError(static_cast<int>(code)); }
    // Why the unpacked file may not go to the host; nullptr when it may.
    const char* refusal(const std::string& path) const;
    void makeAssetManager();
    void recycleAssetManager();
    void finishVersionCheck(bool ok, const std::string& text);

    std::unique_ptr<engine::AssetManager> assets_;
    bool downloading_ = false;
    unsigned int connectTimeout_ = 0;
    std::string newest_;
    bool versionChecked_ = false;
    TextFetch versionFetch_;
    std::vector<std::function<void(const std::string&)>> versionWaiters_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // expires with the panel
    engine::Subscription versionTimeout_;                   // while a version check waits
};
