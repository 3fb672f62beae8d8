// The stores' save and reload: any keys and texts given to the settings and to the pending
// recharges come back exactly after a flush and a fresh read, or are refused; a settings file of
// any content reads as settings or as none.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <map>
#include <string>

#include "FuzzSupport.h"
#include "RechargeFileCache.h"
#include "base/Log.h"
#include "platform/UserDefault.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    fuzz::Scratch& scratch = fuzz::Scratch::get();
    scratch.clear();
    FuzzedDataProvider in(data, size);
    auto* settings = engine::UserDefault::getInstance();

    if (in.ConsumeBool()) {  // a settings file of any content
        scratch.write("home/UserDefault.xml", in.ConsumeRemainingBytesAsString());
        engine::UserDefault::resetForTests();
        settings->getStringForKey("key");
        return 0;
    }

    engine::UserDefault::resetForTests();
    std::map<std::string, std::string> stored;
    std::map<std::string, std::string> records;
    while (in.remaining_bytes() > 0) {
        std::string key = in.ConsumeRandomLengthString(32);
        std::string value = in.ConsumeRandomLengthString(64);
        const std::string keyText = key.substr(0, key.find('\0'));  // what a C string key holds
        if (settings->setStringForKey(keyText.c_str(), value)) stored[keyText] = value;
        const std::string valueText = value.substr(0, value.find('\0'));
        RechargeFileCache::addRecord(keyText.c_str(), valueText.c_str());
        records[keyText] = valueText;
    }
    if (!settings->flush()) std::abort();
    engine::UserDefault::resetForTests();
    for (const auto& entry : stored) {
        if (settings->getStringForKey(entry.first.c_str(), "\x01missing") != entry.second) std::abort();
    }
    if (RechargeFileCache::getAllRecord() != records) std::abort();
    return 0;
}
