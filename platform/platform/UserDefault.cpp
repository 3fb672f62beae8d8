/*
 * Keeps key-value settings in one in-memory map that is filled from a property-list file on first
 * access and written back by flush(). The setters go through store() and the getters look the key
 * up directly, but both take mutex_ and then call loadLocked() before touching values_. A lookup
 * that finds nothing returns the caller's default and adds no entry.
 */
#include "platform/UserDefault.h"

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "platform/PropertyList.h"

namespace engine {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + "UserDefault.xml"; }

// The caller must already hold mutex_; std::mutex is not recursive, so this method must not lock
// it again.
void UserDefault::loadLocked() {
    if (loaded_) return;
    // Set before the read, so a missing or broken file is tried once and the empty map then stands
    // until resetForTests().
    loaded_ = true;
    values_.clear();
    auto* fu = FileUtils::getInstance();
    std::string path = getFilePath();
    if (!fu->isFileExist(path)) return;  // first run: no settings yet
    Value root;
    if (!parsePropertyList(fu->getStringFromFile(path), root) || root.getType() != Value::Type::Map) {
        ENGINE_LOGE("UserDefault: \"%s\" is broken, starting from empty settings", path.c_str());
        return;
    }
    values_ = std::move(root.asValueMap());
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    // A std::string key cannot be built from a null pointer, hence the replacement.
    auto it = values_.find(key ? key : "");
    return it == values_.end() ? defaultValue : it->second.asInt();
}

bool UserDefault::store(const char* key, Value value) {
    if (!key) return false;
    if (value.getType() == Value::Type::String && !isStorableText(value.asString())) {
        ENGINE_LOGE("UserDefault: the value of \"%s\" holds a NUL and is not stored", key);
        return false;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    values_[key] = std::move(value);
    return true;
}

bool UserDefault::setIntegerForKey(const char* key, int value) { return store(key, Value(value)); }

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    auto it = values_.find(key ? key : "");
    return it == values_.end() ? defaultValue : it->second.asString();
}

bool UserDefault::setStringForKey(const char* key, const std::string& value) { return store(key, Value(value)); }

bool UserDefault::hasKey(const char* key) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    return values_.count(key ? key : "") != 0;
}

void UserDefault::deleteValueForKey(const char* key) {
    std::lock_guard<std::mutex> lock(mutex_);
    loadLocked();
    values_.erase(key ? key : "");
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Without this load, a flush before any other access would overwrite the saved settings with
    // an empty map.
    loadLocked();
    return FileUtils::getInstance()->writeToFile(values_, getFilePath());
}

void UserDefault::resetForTests() {
    UserDefault* self = getInstance();
    std::lock_guard<std::mutex> lock(self->mutex_);
    self->loaded_ = false;
    self->values_.clear();
}

}  // namespace engine
