#include "getJsonData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdint>
#include <initializer_list>

#include "DataFiles.h"
#include "ValueConversion.h"
#include "base/JsonNesting.h"
#include "base/Log.h"

namespace {

// One key of a table section and where its value goes. Exactly one of the member pointers is set.
template <class Section>
struct Field {
    const char* key;
    int Section::*number = nullptr;
    float Section::*fraction = nullptr;
    std::string Section::*text = nullptr;
};

template <class Section>
Field<Section> number(const char* key, int Section::*m) {
    Field<Section> f{key};
    f.number = m;
    return f;
}

template <class Section>
Field<Section> fraction(const char* key, float Section::*m) {
    Field<Section> f{key};
    f.fraction = m;
    return f;
}

template <class Section>
Field<Section> text(const char* key, std::string Section::*m) {
    Field<Section> f{key};
    f.text = m;
    return f;
}

// Integer fields take the integer value; a fraction is truncated and anything out of range is
// clamped, so a hand-edited table can never wrap a stake or a price.
int readNumber(const rapidjson::Value& v) {
    if (v.IsInt()) return v.GetInt();
    if (v.IsInt64()) return dataControl::clampToInt(v.GetInt64());
    if (v.IsUint64()) return INT32_MAX;
    if (v.IsNumber()) return dataControl::clampToInt(v.GetDouble());
    return 0;
}

float readFraction(const rapidjson::Value& v) { return v.IsNumber() ? dataControl::clampToFloat(v.GetDouble()) : 0.0f; }

std::string readText(const rapidjson::Value& v) {
    return v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : std::string();
}

// Parses the table text; false (after logging) when it is no JSON array.
bool parseTable(const std::string& source, rapidjson::Document& doc) {
    // The parser recurses once per level: a deep table would end the process instead.
    if (!engine::jsonNestingWithin(source)) {
        ENGINE_LOGE("json file has parse error!");
        return false;
    }
    doc.Parse(source.c_str(), source.size());
    if (doc.HasParseError() || !doc.IsArray()) {
        ENGINE_LOGE("json file has parse error!");
        return false;
    }
    return true;
}

template <class Section>
void readRow(const char* path, int row, Section* section, std::initializer_list<Field<Section>> fields) {
    if (!dataControl::dataFileExists(path)) {
        ENGINE_LOGE("file [%s] is not exist!", path);
        return;
    }
    rapidjson::Document doc;
    if (!parseTable(dataControl::readDataFile(path), doc)) return;
    if (row < 1 || static_cast<rapidjson::SizeType>(row) > doc.Size()) return;

    const rapidjson::Value& element = doc[static_cast<rapidjson::SizeType>(row - 1)];
    static const rapidjson::Value absent;  // a null: every kind test fails, so fields read as 0
    for (const Field<Section>& f : fields) {
        const rapidjson::Value* v = &absent;
        if (element.IsObject()) {
            auto it = element.FindMember(f.key);
            if (it != element.MemberEnd()) v = &it->value;
        }
        if (f.number)
            section->*f.number = readNumber(*v);
        else if (f.fraction)
            section->*f.fraction = readFraction(*v);
        else
            section->*f.text = readText(*v);
    }
}

}  // namespace

int getJsonData::parseJsonSize(const std::string& path) {
    rapidjson::Document doc;
    if (!parseTable(dataControl::readDataFile(path), doc)) return 0;
    return dataControl::clampToInt(static_cast<int64_t>(doc.Size()));
}

void getJsonData::parseHallJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Hall;
    readRow<S>(hallFile, row, &info->hall,
               {number("id", &S::id),
                text("name", &S::name),
                number("lowest_score", &S::lowest_score),
                number("game_multiple", &S::game_multiple),
                number("min_money", &S::min_money),
                number("max_money", &S::max_money),
                text("Image_model_title", &S::Image_model_title),
                text("Image_model_pic", &S::Image_model_pic),
                text("Image_model_score", &S::Image_model_score),
                text("Image_model_limit", &S::Image_model_limit),
                text("Image_star_pic", &S::Image_star_pic),
                number("Image_star_number", &S::Image_star_number),
                number("home_money", &S::home_money),
                text("game_bg", &S::game_bg),
                number("virtul_min", &S::virtul_min),
                number("virtul_max", &S::virtul_max),
                number("virtul_time", &S::virtul_time),
                number("virtul_max_number", &S::virtul_max_number),
                text("game_bg_music", &S::game_bg_music),
                text("game_poker_big", &S::game_poker_big),
                text("game_poker_middle", &S::game_poker_middle),
                text("game_poker_small", &S::game_poker_small)});
}

void getJsonData::parseHallEventJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Event;
    readRow<S>(eventFile, row, &info->event,
               {number("id", &S::id), text("name", &S::name), text("image_title", &S::image_title),
                text("image_pic", &S::image_pic), text("image_limit", &S::image_limit),
                number("min_score", &S::min_score), number("style", &S::style), number("virtul_min", &S::virtul_min),
                number("virtul_max", &S::virtul_max), number("virtul_time", &S::virtul_time),
                number("virtul_max_number", &S::virtul_max_number), text("game_bg_music", &S::game_bg_music),
                text("event_icon", &S::event_icon), text("event_title_pic", &S::event_title_pic),
                text("event_over_hint", &S::event_over_hint), text("game_poker_big", &S::game_poker_big),
                text("game_poker_middle", &S::game_poker_middle), text("game_poker_small", &S::game_poker_small)});
}

void getJsonData::parseRechargeJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Recharge;
    readRow<S>(rechargeFile, row, &info->recharge,
               {number("id", &S::id), text("name", &S::name), number("rmb_price", &S::rmb_price),
                number("game_glod_number", &S::game_glod_number), text("money_pic", &S::money_pic),
                number("is_free", &S::is_free), text("free_tag_pic", &S::free_tag_pic),
                text("btn_price_pic", &S::btn_price_pic), text("btn_price_press_pic", &S::btn_price_press_pic),
                text("btn_full_price_pic", &S::btn_full_price_pic), text("armature_location", &S::armature_location)});
}

void getJsonData::parseTitleJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Title;
    readRow<S>(titleFile, row, &info->title,
               {number("id", &S::id), text("name", &S::name), number("max_title_score", &S::max_title_score),
                text("title_pic", &S::title_pic)});
}

void getJsonData::parseIPJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Webnet;
    readRow<S>(webnetFile, row, &info->webnet, {number("id", &S::id), text("net_id", &S::net_id)});
}

void getJsonData::parseAchievement(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Achievement;
    readRow<S>(
        achievementFile, row, &info->achievement,
        {number("id", &S::id), text("title", &S::title), text("title_grey", &S::title_grey), text("title2", &S::title2),
         text("text", &S::text), text("icon", &S::icon), text("GreyIcon", &S::GreyIcon), number("award", &S::award),
         number("type", &S::type), number("param", &S::param)});
}

void getJsonData::parseHeadJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Head;
    readRow<S>(
        headFile, row, &info->head,
        {number("id", &S::id), text("pic", &S::pic), number("lock_type", &S::lock_type),
         text("lock_type_pic", &S::lock_type_pic), text("lock_describle", &S::lock_describle),
         number("need_money", &S::need_money), text("head_voice", &S::head_voice),
         text("head_voice_lable", &S::head_voice_lable), number("sex", &S::sex), number("voice_type", &S::voice_type)});
}

void getJsonData::parseRobotJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Robot;
    readRow<S>(robotFile, row, &info->robot,
               {number("id", &S::id), text("robotname", &S::robotname), number("min_money", &S::min_money),
                number("max_money", &S::max_money), text("rob_head", &S::rob_head), number("rob_sex", &S::rob_sex),
                number("rob_type", &S::rob_type)});
}

void getJsonData::parseEffectJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Effect;
    readRow<S>(effectFile, row, &info->effect,
               {number("id", &S::id), fraction("scale", &S::scale), fraction("pos_start_x", &S::pos_start_x),
                fraction("pos_start_y", &S::pos_start_y), fraction("pos_end_x", &S::pos_end_x),
                fraction("pos_end_y", &S::pos_end_y), fraction("delay_time", &S::delay_time)});
}

void getJsonData::parseSweepstakeJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::Sweepstake;
    readRow<S>(sweepstakeFile, row, &info->sweepstake,
               {number("id", &S::id), text("image1", &S::image1), text("image2", &S::image2)});
}

void getJsonData::parseFaceEffectJSON(int row, JsonInfo* info) {
    if (!info) return;
    using S = JsonInfo::FaceMusic;
    readRow<S>(faceMusicFile, row, &info->facemusic, {number("id", &S::id), text("face_path", &S::face_path)});
}
