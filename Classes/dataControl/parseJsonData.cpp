/*
 * Turns row-wise JSON tables into parallel arrays on one shared instance, so that the same index
 * across a table's arrays describes one row. Control runs in two stages: init() measures the
 * tables and stores the row counts, then the parse_ methods pull rows through the getJsonData
 * readers and spread their fields over the arrays. The counts link the two stages, and while they
 * are still 0 the count-driven copies do nothing. Two lookups complete the picture: one picks a
 * title picture by score from the filled arrays, the other turns a coordinate text into a point
 * while the recharge rows are copied.
 */
#include "parseJsonData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "JsonInfo.h"
#include "ValueConversion.h"
#include "base/Log.h"
#include "getJsonData.h"

namespace {

// The rows of a table that fit its columns; the rest are dropped with one log line.
int keptRows(const char* file, int rows, int capacity) {
    // A missing or broken file arrives here as 0 rows and passes through unchanged, so the later
    // copy loop simply does not run.
    if (rows <= capacity) return rows;
    ENGINE_LOGE("json table [%s] has %d rows, only the first %d are kept", file, rows, capacity);
    return capacity;
}

// Reads rows 1 to count of a table into one record, handing each to copy with its index. A row
// the reader fails on leaves the record as the previous row left it, and that is copied again.
template <class Read, class Copy>
void copyRows(int count, Read read, Copy copy) {
    // One heap record serves the whole table. It is not reset between rows, which is why a failed
    // read repeats the previous row; if the very first read fails, the freshly built record is
    // copied.
    auto info = std::make_unique<JsonInfo>();
    for (int row = 1; row <= count; ++row) {
        read(row, info.get());
        // Table rows start at 1 and array indexes at 0, so row 1 lands in index 0 and row 24 in
        // index 23.
        copy(static_cast<size_t>(row - 1), *info);
    }
}

// The unsigned decimal number at text[pos], digits with an optional fraction; 0 when pos is npos.
float numberAt(const std::string& text, size_t pos) {
    if (pos == std::string::npos) return 0.0f;
    size_t end = pos;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // The point counts only when a digit follows it: "12.5" is taken whole, while "12." and "12.x"
    // both end after the 2 and give 12.
    if (end + 1 < text.size() && text[end] == '.' && std::isdigit(static_cast<unsigned char>(text[end + 1]))) {
        ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    }
    double value = 0;
    // from_chars ignores the locale, so the point is the decimal separator on every device. The
    // range holds only digits and at most one point, which leaves a value too large for a double
    // as the way to fail; that reads as 0.
    auto result = std::from_chars(text.data() + pos, text.data() + end, value, std::chars_format::fixed);
    if (result.ec != std::errc()) return 0.0f;
    return dataControl::clampToFloat(value);
}

// Finds the first digit at or after from. A from of npos is handed straight back, so a failed
// search can be passed along the chain and ends as 0 in numberAt.
size_t firstDigit(const std::string& text, size_t from) {
    if (from == std::string::npos) return std::string::npos;
    for (size_t i = from; i < text.size(); ++i) {
        // The cast matters because isdigit is undefined for negative values, which bytes of
        // non-ASCII text can be where char is signed.
        if (std::isdigit(static_cast<unsigned char>(text[i]))) return i;
    }
    return std::string::npos;
}

}  // namespace

// The instance is never deleted, so the pointer stays valid until the process ends and callers
// must not free it.
parseJsonData* parseJsonData::GetInstance() {
    // Function-local statics are created once even when the host thread and the main thread
    // ask at the same moment.
    static parseJsonData* instance = new parseJsonData();
    return instance;
}

void parseJsonData::init() {
    hallCount = keptRows(getJsonData::hallFile, getJsonData::parseJsonSize(getJsonData::hallFile), hallCapacity);
    eventCount = keptRows(getJsonData::eventFile, getJsonData::parseJsonSize(getJsonData::eventFile), eventCapacity);
    headCount = keptRows(getJsonData::headFile, getJsonData::parseJsonSize(getJsonData::headFile), headCapacity);
    // This count, like those for music and robots, is not capped: the class has no columns for
    // these tables, so there is no array to overrun.
    achievementCount = getJsonData::parseJsonSize(getJsonData::achievementFile);
    rechargeCount =
        keptRows(getJsonData::rechargeFile, getJsonData::parseJsonSize(getJsonData::rechargeFile), rechargeCapacity);
    musicCount = getJsonData::parseJsonSize(getJsonData::musicFile);
    titleCount = keptRows(getJsonData::titleFile, getJsonData::parseJsonSize(getJsonData::titleFile), titleCapacity);
    robotCount = getJsonData::parseJsonSize(getJsonData::robotFile);
    effectCount =
        keptRows(getJsonData::effectFile, getJsonData::parseJsonSize(getJsonData::effectFile), effectCapacity);
}

void parseJsonData::parse_Hall_Data() {
    // The cap is applied again because the counts are public and array indexing is unchecked; a
    // count changed after init() still cannot push a write past the columns.
    copyRows(std::min(hallCount, hallCapacity), getJsonData::parseHallJSON, [this](size_t i, const JsonInfo& info) {
        const JsonInfo::Hall& h = info.hall;
        hallLowestScore[i] = h.lowest_score;
        hallGameMultiple[i] = h.game_multiple;
        hallMinMoney[i] = h.min_money;
        hallMaxMoney[i] = h.max_money;
        hallImageStarNumber[i] = h.Image_star_number;
        hallImageModelTitle[i] = h.Image_model_title;
        hallImageModelPic[i] = h.Image_model_pic;
        hallImageModelScore[i] = h.Image_model_score;
        hallImageModelLimit[i] = h.Image_model_limit;
        hallGameBgMusic[i] = h.game_bg_music;
        hallGameBg[i] = h.game_bg;
        hallImageStarPic[i] = h.Image_star_pic;
        hallGamePokerBig[i] = h.game_poker_big;
        hallGamePokerMiddle[i] = h.game_poker_middle;
        hallGamePokerSmall[i] = h.game_poker_small;
        hallHomeMoney[i] = h.home_money;
        hallVirtulMin[i] = h.virtul_min;
        hallVirtulMax[i] = h.virtul_max;
        hallVirtulTime[i] = h.virtul_time;
        hallVirtulMaxNumber[i] = h.virtul_max_number;
    });
    // The second call starts with a record of its own, so nothing read from the hall table can
    // carry over into the event columns.
    copyRows(std::min(eventCount, eventCapacity), getJsonData::parseHallEventJSON,
             [this](size_t i, const JsonInfo& info) {
                 const JsonInfo::Event& e = info.event;
                 eventImageTitle[i] = e.image_title;
                 eventImagePic[i] = e.image_pic;
                 eventImageLimit[i] = e.image_limit;
                 eventGameBgMusic[i] = e.game_bg_music;
                 eventIcon[i] = e.event_icon;
                 eventTitlePic[i] = e.event_title_pic;
                 eventOverHint[i] = e.event_over_hint;
                 eventGamePokerBig[i] = e.game_poker_big;
                 eventGamePokerMiddle[i] = e.game_poker_middle;
                 eventGamePokerSmall[i] = e.game_poker_small;
                 eventMinScore[i] = e.min_score;
                 eventStyle[i] = e.style;
                 eventVirtulMin[i] = e.virtul_min;
                 eventVirtulMax[i] = e.virtul_max;
                 eventVirtulTime[i] = e.virtul_time;
                 eventVirtulMaxNumber[i] = e.virtul_max_number;
             });
}

void parseJsonData::parse_Recharge_Data() {
    copyRows(std::min(rechargeCount, rechargeCapacity), getJsonData::parseRechargeJSON,
             [this](size_t i, const JsonInfo& info) {
                 const JsonInfo::Recharge& r = info.recharge;
                 rechargeRmbPrice[i] = r.rmb_price;
                 rechargeGameGlodNumber[i] = r.game_glod_number;
                 rechargeMoneyPic[i] = r.money_pic;
                 rechargeIsFree[i] = r.is_free;
                 rechargeFreeTagPic[i] = r.free_tag_pic;
                 rechargeBtnPricePic[i] = r.btn_price_pic;
                 rechargeBtnPricePressPic[i] = r.btn_price_press_pic;
                 rechargeBtnFullPricePic[i] = r.btn_full_price_pic;
                 // The location text is converted once here and only the resulting point is kept.
                 rechargeArmaturePoint[i] = parseArmatureLocation(r.armature_location);
             });
}

void parseJsonData::parse_Title_Data() {
    copyRows(std::min(titleCount, titleCapacity), getJsonData::parseTitleJSON, [this](size_t i, const JsonInfo& info) {
        titleId[i] = info.title.id;
        titleName[i] = info.title.name;
        titleMaxScore[i] = info.title.max_title_score;
        titlePic[i] = info.title.title_pic;
    });
}

void parseJsonData::parse_Head_Data() {
    copyRows(std::min(headCount, headCapacity), getJsonData::parseHeadJSON, [this](size_t i, const JsonInfo& info) {
        const JsonInfo::Head& h = info.head;
        headId[i] = h.id;
        headPic[i] = h.pic;
        headLockType[i] = h.lock_type;
        headLockTypePic[i] = h.lock_type_pic;
        headLockDescrible[i] = h.lock_describle;
        headVoice[i] = h.head_voice;
        headVoiceLable[i] = h.head_voice_lable;
        headNeedMoney[i] = h.need_money;
        headSex[i] = h.sex;
        headVoiceType[i] = h.voice_type;
    });
}

void parseJsonData::parse_effect_Data() {
    copyRows(std::min(effectCount, effectCapacity), getJsonData::parseEffectJSON,
             [this](size_t i, const JsonInfo& info) {
                 const JsonInfo::Effect& e = info.effect;
                 effectId[i] = e.id;
                 effectScale[i] = e.scale;
                 effectPosStartX[i] = e.pos_start_x;
                 effectPosStartY[i] = e.pos_start_y;
                 effectPosEndX[i] = e.pos_end_x;
                 effectPosEndY[i] = e.pos_end_y;
                 effectDelayTime[i] = e.delay_time;
             });
}

void parseJsonData::parse_face_effect_Data() {
    // The loop count is fixed rather than taken from the file. With a 10-row file, rows 11 and 12
    // fail to read and indexes 10 and 11 repeat the path of row 10; with no file at all, the
    // entries stay empty.
    copyRows(faceSoundCount, getJsonData::parseFaceEffectJSON,
             [this](size_t i, const JsonInfo& info) { facePath[i] = info.facemusic.face_path; });
}

void parseJsonData::parse_ip_Data() {
    JsonInfo info;
    getJsonData::parseIPJSON(1, &info);
}

std::string parseJsonData::showCurrentTitle(int score) const {
    const int titles = std::min(titleCount, titleCapacity);
    if (titles <= 0) return std::string();
    int chosen = 0;
    // The scan does not stop at the first match, so the last qualifying row wins and the result
    // relies on rising score order. With limits 0, 100 and 500, a score of 250 passes rows 0 and 1
    // and yields index 1; a score of -5 passes none and keeps index 0.
    for (int i = 0; i < titles; ++i) {
        if (titleMaxScore[static_cast<size_t>(i)] <= score) chosen = i;
    }
    return titlePic[static_cast<size_t>(chosen)];
}

engine::Vec2 parseJsonData::parseArmatureLocation(const std::string& text) {
    const size_t comma = text.find(',');
    const float x = numberAt(text, firstDigit(text, 0));
    // Without a comma, npos is passed on instead of npos + 1, which would wrap to 0 and make y
    // repeat x. For example "120.5,-40" gives (120.5, 40), "120" gives (120, 0), and "120," also
    // gives y = 0 because the search starts at the end of the text.
    const float y = numberAt(text, firstDigit(text, comma == std::string::npos ? comma : comma + 1));
    return engine::Vec2(x, y);
}
