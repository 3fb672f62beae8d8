// The JSON data tables of any content: every table file holds the input, and every reader takes
// its rows into the fixed columns without writing past them.
#include "FuzzSupport.h"
#include "base/Log.h"
#include "getJsonData.h"
#include "parseJsonData.h"

namespace {

struct FreshTables : parseJsonData {};

const char* const kFiles[] = {
    getJsonData::hallFile,        getJsonData::eventFile,      getJsonData::rechargeFile,
    getJsonData::titleFile,       getJsonData::webnetFile,     getJsonData::achievementFile,
    getJsonData::headFile,        getJsonData::musicFile,      getJsonData::robotFile,
    getJsonData::effectFile,      getJsonData::sweepstakeFile, getJsonData::faceMusicFile,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    fuzz::Scratch& scratch = fuzz::Scratch::get();
    const std::string text = fuzz::text(data, size);
    for (const char* file : kFiles) scratch.write(std::string("res/") + file, text);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    FreshTables tables;
    tables.init();
    tables.parse_Hall_Data();
    tables.parse_Recharge_Data();
    tables.parse_Title_Data();
    tables.parse_Head_Data();
    tables.parse_effect_Data();
    tables.parse_face_effect_Data();
    tables.parse_ip_Data();
    return 0;
}
