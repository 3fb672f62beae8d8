/*
 * Looks a display text up by its key in a freshly parsed property list, turning each failed lookup
 * into an empty string and a log line.
 */
#include "ChineseWord.h"

#include "base/Log.h"
#include "base/Value.h"
#include "platform/FileUtils.h"

std::string ChineseWord(const std::string& key) {
    const engine::ValueVector root = engine::FileUtils::getInstance()->getValueVectorFromFile(kChineseWordsFile);
    // The emptiness test must come first, because front() on an empty vector is undefined.
    if (root.empty() || root.front().getType() != engine::Value::Type::Map) {
        ENGINE_LOGE("ChineseWord: %s has no dictionary of texts; \"%s\" is empty", kChineseWordsFile, key.c_str());
        return std::string();
    }
    const engine::ValueMap& words = root.front().asValueMap();
    const auto found = words.find(key);
    if (found == words.end()) {
        ENGINE_LOGE("ChineseWord: no text under the key \"%s\"", key.c_str());
        return std::string();
    }
    return found->second.asString();
}

std::string ChineseWord(const char* key) {
    if (!key) {
        ENGINE_LOGE("ChineseWord: no key given");
        return std::string();
    }
    // The explicit std::string selects the other overload; passing the pointer would call this
    // function again without end.
    return ChineseWord(std::string(key));
}
