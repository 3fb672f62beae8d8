#pragma once
// Readers of the packaged JSON data tables under "json_data/". Every table file is one array of
// row objects; rows are numbered from 1 in file order (the "id" key is read but never used to
// find a row). Each reader parses its whole file again on every call (there is no cache) and
// fills only its own section of the caller's JsonInfo.
//
// Failures are logged and otherwise silent: a missing file logs "file [%s] is not exist!", a file
// that does not parse or whose root is not an array logs "json file has parse error!", and both
// leave the record unchanged, as does a row number outside the table. A key that is absent, or
// whose value is of another kind, reads as 0 or the empty text.
//
// The readers keep no state and may run on any thread (the loading worker uses them), as long as
// the record passed in is not touched by another thread during the call.

#include <string>

#include "JsonInfo.h"

class getJsonData {
public:
    static constexpr const char* hallFile = "json_data/Hall.json";
    static constexpr const char* eventFile = "json_data/event.json";
    static constexpr const char* rechargeFile = "json_data/recharge.json";
    static constexpr const char* titleFile = "json_data/title.json";
    static constexpr const char* webnetFile = "json_data/webnet.json";
    static constexpr const char* achievementFile = "json_data/achievement_config.json";
    static constexpr const char* headFile = "json_data/head.json";
    static constexpr const char* musicFile = "json_data/music.json";
    static constexpr const char* robotFile = "json_data/robotname.json";
    static constexpr const char* effectFile = "json_data/Effects.json";
    static constexpr const char* sweepstakeFile = "json_data/sweepstake.json";
    static constexpr const char* faceMusicFile = "json_data/facemusic.json";

    // The number of rows of the table at path; 0 (and the parse-error line) when the file is
    // missing, broken or not an array.
    static int parseJsonSize(const std::string& path);

    static void parseHallJSON(int row, JsonInfo* info);        // "json_data/Hall.json"
    static void parseHallEventJSON(int row, JsonInfo* info);   // "json_data/event.json"
    static void parseRechargeJSON(int row, JsonInfo* info);    // "json_data/recharge.json"
    static void parseTitleJSON(int row, JsonInfo* info);       // "json_data/title.json"
    static void parseIPJSON(int row, JsonInfo* info);          // "json_data/webnet.json"
    static void parseAchievement(int row, JsonInfo* info);     // "json_data/achievement_config.json"
    static void parseHeadJSON(int row, JsonInfo* info);        // "json_data/head.json"
    static void parseRobotJSON(int row, JsonInfo* info);       // "json_data/robotname.json"
    static void parseEffectJSON(int row, JsonInfo* info);      // "json_data/Effects.json"
    static void parseSweepstakeJSON(int row, JsonInfo* info);  // "json_data/sweepstake.json"
    static void parseFaceEffectJSON(int row, JsonInfo* info);  // "json_data/facemusic.json"
};
