#include "RechargeFileCache.h"

#include <mutex>

#include "base/Log.h"
#include "base/Value.h"
#include "extensions/AssetManager.h"
#include "platform/FileUtils.h"

namespace {

std::mutex& fileMutex() {
    static std::mutex mutex;
    return mutex;
}

// No update package may replace the pending payments.
[[maybe_unused]] const bool protectedFromUpdates =
    (engine::AssetManager::protectStoredFile(RechargeFileCache::fileName), true);

std::string recordPath() { return engine::FileUtils::getInstance()->getWritablePath() + RechargeFileCache::fileName; }

// REQUIRES: fileMutex() held.
engine::ValueMap load(const std::string& path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // No file is the normal state with nothing pending; only a file that exists and fails to
    // read deserves the engine's error line.
    if (!files->isFileExist(path)) return engine::ValueMap();
    return files->getValueMapFromFile(path);
}

// REQUIRES: fileMutex() held.
void save(const engine::ValueMap& records, const std::string& path) {
    if (!engine::FileUtils::getInstance()->writeToFile(records, path)) {
        // The report sent at payment time is then the only one; nothing else can be done here.
        ENGINE_LOGE("pending recharges could not be saved");
    }
}

}  // namespace

void RechargeFileCache::addRecord(const char* key, const char* value) {
    if (!key || !value) {
        ENGINE_LOGE("pending recharge without an order key or shop id is not stored");
        return;
    }
    std::lock_guard<std::mutex> lock(fileMutex());
    const std::string path = recordPath();
    engine::ValueMap records = load(path);
    records[key] = engine::Value(std::string(value));
    save(records, path);
}

void RechargeFileCache::removeRecord(const char* key) {
    if (!key) return;
    std::lock_guard<std::mutex> lock(fileMutex());
    const std::string path = recordPath();
    engine::ValueMap records = load(path);
    records.erase(key);
    save(records, path);
}

std::map<std::string, std::string> RechargeFileCache::getAllRecord() {
    std::lock_guard<std::mutex> lock(fileMutex());
    std::map<std::string, std::string> result;
    for (const auto& entry : load(recordPath())) result.emplace(entry.first, entry.second.asString());
    return result;
}
