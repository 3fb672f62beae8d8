// The JSON data tables of any content: the table the first byte picks holds the rest of the input
// (the others are missing), and every reader takes its rows into the fixed columns without
// writing past them.
#include "FuzzSupport.h"
#include "base/Log.h"
#include "getJsonData.h"
#include "parseJsonData.h"

namespace {

struct FreshTables : parseJsonData {};

const char* const kFiles[] = {
    getJsonData::hallFile,   getJsonData::eventFile,       getJsonData::rechargeFile,   getJsonData::titleFile,
    getJsonData::webnetFile, getJsonData::achievementFile, getJsonData::headFile,       getJsonData::musicFile,
    getJsonData::robotFile,  getJsonData::effectFile,      getJsonData::sweepstakeFile, getJsonData::faceMusicFile,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::LogCapture quiet;
    if (size < 1) return 0;
    fuzz::Scratch& scratch = fuzz::Scratch::get();
    scratch.clear();
    const char* file = kFiles[data[0] % (sizeof kFiles / sizeof kFiles[0])];
    scratch.write(std::string("res/") + file, fuzz::text(data + 1, size - 1));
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
