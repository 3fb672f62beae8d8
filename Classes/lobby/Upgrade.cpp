#include "Upgrade.h"

#include <sys/stat.h>

#include "CallJavaStaticFunctionVoid.h"
#include "DownloadText.h"
#include "UpgradeVersion.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"

namespace {

constexpr const char* kVersionTimeoutKey = "Upgrade::versionCheckTimeout";

}  // namespace

Upgrade::~Upgrade() {
    versionTimeout_.cancel();
    // The manager's worker may still report; it must not reach a delegate that is going.
    if (assets_) assets_->setDelegate(nullptr);
}

bool Upgrade::init() {
    if (!engine::Layer::init()) return false;
    makeAssetManager();
    downloading_ = false;
    setVersion(getCurrentVersion());
    return true;
}

void Upgrade::makeAssetManager() {
    if (assets_) assets_->setDelegate(nullptr);
    assets_ = std::make_unique<engine::AssetManager>(
        getApkAddr(), getVersionAddr(), engine::FileUtils::getInstance()->getWritablePath(), connectTimeout_);
    assets_->setDelegate(this);
    // The download server is a setting of the build: plain http only where it is configured so
    // (a local server), and then never for an https address.
    assets_->setAllowHttp(getApkAddr().rfind("http://", 0) == 0 && getVersionAddr().rfind("http://", 0) == 0);
}

void Upgrade::recycleAssetManager() {
    // The manager's worker has sent its last report and is ending. A fresh manager, once that
    // report has returned, lets the old one join it: the panel lives as long as the process and
    // must not leave a finished thread behind.
    std::weak_ptr<int> alive = life_;
    engine::MainThreadQueue::getInstance()->post([this, alive] {
        if (!alive.expired() && !assets_->isBusy()) makeAssetManager();
    });
}

void Upgrade::setConnectTimeout(unsigned int seconds) {
    connectTimeout_ = seconds;
    if (assets_) assets_->setConnectionTimeout(seconds);
}

void Upgrade::setVersion(const std::string& text) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(assets_->getVersionKey().c_str(), text);
    settings->flush();
}

void Upgrade::upgrade() {
    downloading_ = true;
    assets_->update();
}

void Upgrade::checkUpdate() { assets_->checkUpdate(); }

void Upgrade::fetchNewestVersion(std::function<void(const std::string&)> done) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // A check whose time-out timer is gone (the engine was restarted meanwhile) is not awaited.
    if (versionFetch_.busy() && !versionTimeout_.active()) {
        versionFetch_.cancel();
        versionWaiters_.clear();
    }
    versionWaiters_.push_back(std::move(done));
    if (versionFetch_.busy()) return;
    DownloadOptions options;
    options.connectTimeoutSeconds = connectTimeout_;
    versionFetch_.start(getVersionAddr(), options,
                        [this](bool ok, const std::string& text) { finishVersionCheck(ok, text); });
    versionTimeout_ = scheduler->scheduleScoped(
        [this](float) {
            ENGINE_LOGE("the version check has not answered in %.0f s", kVersionCheckTimeout);
            versionFetch_.cancel();
            finishVersionCheck(false, std::string());
        },
        0, 0, kVersionCheckTimeout, kVersionTimeoutKey);
}

void Upgrade::finishVersionCheck(bool fetched, const std::string& text) {
    versionTimeout_.cancel();
    const bool ok = fetched && isVersionText(text);
    if (fetched && !ok) ENGINE_LOGE("the version file holds no version");
    newest_ = ok ? text : std::string();
    versionChecked_ = true;
    std::vector<std::function<void(const std::string&)>> waiters;
    waiters.swap(versionWaiters_);
    if (!ok) onError(kErrorNetwork);
    for (const auto& waiter : waiters) waiter(newest_);
}

const char* Upgrade::refusal(const std::string& path) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return "the package holds no installable file";
    if (info.st_size == 0) return "the installable file is empty";
    const std::string version = assets_->getVersion();
    if (!isVersionText(version) || !isHigherVersion(version, getCurrentVersion()))
        return "the package is no newer version";
    return nullptr;
}

void Upgrade::onSuccess() {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + getDownloadFile();
    if (const char* why = refusal(path)) {
        ENGINE_LOGE("update refused: %s", why);
        engine::FileUtils::getInstance()->removeFile(path);
        setVersion(getCurrentVersion());
        onError(static_cast<int>(engine::AssetManager::ErrorCode::Uncompress));
        return;
    }
    CallJavaStaticFunctionVoid(appActivityClassPath(), "updateversion", path);
    recycleAssetManager();
}

void Upgrade::onNewVersion(const std::string& version) {
    // The manager read the same version file as the panel's own check: what is no version there
    // is a failed download here too, and the player gets the failure's way on (retry or quit).
    if (!isVersionText(version)) {
        ENGINE_LOGE("the version file holds no version");
        onError(kErrorNetwork);
    }
}

void Upgrade::onError(int) {
    downloading_ = false;
    // Also the panel's own failed GET comes here; a manager still at work is left alone.
    if (!assets_->isBusy()) recycleAssetManager();
}
