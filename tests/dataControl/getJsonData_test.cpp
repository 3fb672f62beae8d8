/*
 * Writes small JSON tables through PackageFiles, reads one row of each into a JsonInfo with the
 * getJsonData readers, and checks the section that was filled. Parameterised suites cover row
 * numbers, the kinds of value a field accepts and tables that cannot be read; the plain tests
 * cover rows that are no objects, the keys of the readers and search paths. Files are put in place
 * before a reader runs, since the readers take nothing but a row number and the record. Values
 * preset in the record tell a field that was left alone from one that was written as zero or
 * empty.
 */
#include "getJsonData.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <string>

#include "PackageFiles.h"
#include "base/Log.h"

namespace {

using dataControlTest::PackageFiles;

// The pictures differ from row to row, so the picture alone shows which row was read.
const char* const kTitles = R"([
  {"id": 1, "name": "first", "max_title_score": 0, "title_pic": "title/a.png"},
  {"id": 2, "name": "second", "max_title_score": 100, "title_pic": "title/b.png"},
  {"id": 3, "name": "third", "max_title_score": 300, "title_pic": "title/c.png"}
])";

// A null expectedPic marks a row number outside the table, for which the reader must not write at
// all.
struct RowCase {
    // Becomes the suffix of the test's name, so it must be unique in the suite and hold only
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    int row;
    const char* expectedPic;  // null: the record stays as it was
};

class RowNumberTest : public ::testing::TestWithParam<RowCase> {};

// Row 1 is element 0 of the array and row 3 is the last of kTitles, so 0 and 4 are the nearest
// numbers outside on either side.
TEST_P(RowNumberTest, RowsCountFromOneAndOthersLeaveTheRecord) {
    PackageFiles files;
    files.put("json_data/title.json", kTitles);
    JsonInfo info;
    // Neither value occurs in kTitles, and neither is a zero or an empty text, so both a row read
    // by mistake and a cleared record would show.
    info.title.title_pic = "before";
    info.title.id = -7;

    getJsonData::parseTitleJSON(GetParam().row, &info);

    if (GetParam().expectedPic) {
        EXPECT_EQ(info.title.title_pic, GetParam().expectedPic);
    } else {
        // Two fields are checked because a refused row must leave the whole section alone, numbers
        // as well as texts.
        EXPECT_EQ(info.title.title_pic, "before");
        EXPECT_EQ(info.title.id, -7);
    }
}

// The extremes guard the step from row number to index: INT_MIN - 1 does not fit an int, so the
// range has to be settled before anything is subtracted.
INSTANTIATE_TEST_SUITE_P(Cases, RowNumberTest,
                         ::testing::Values(RowCase{"zero", 0, nullptr}, RowCase{"first", 1, "title/a.png"},
                                           RowCase{"last", 3, "title/c.png"}, RowCase{"pastTheLast", 4, nullptr},
                                           RowCase{"negative", -1, nullptr}, RowCase{"intMax", INT_MAX, nullptr},
                                           RowCase{"intMin", INT_MIN, nullptr}),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// One JSON value with what an int, a float and a string field must each hold after reading it.
struct KindCase {
    const char* name;
    const char* json;  // the value written for every key of the row; null leaves the keys out
    // Fractions lose their decimals towards zero, and numbers outside the int range end at the
    // nearer limit.
    int number;
    float fraction;
    // Empty for everything but a JSON string, since numbers are not turned into text.
    const char* text;
};

class ValueKindTest : public ::testing::TestWithParam<KindCase> {};

// The same value is written under two keys in each of two tables, so one case meets every field
// type: max_title_score and effect.id are ints, scale is a float and title_pic is a string.
TEST_P(ValueKindTest, EachFieldTakesOnlyItsOwnKind) {
    PackageFiles files;
    const KindCase& c = GetParam();
    // A std::string must not be built from a null pointer, so the absent case gets an empty text
    // that the row builder then ignores.
    std::string v = c.json ? c.json : "";
    // For the value 2.7 and the title keys this gives [{"max_title_score": 2.7, "title_pic":
    // 2.7}]. The absent case gives [{}], which still has a row 1, so the reader runs and meets
    // missing keys instead of a missing row.
    auto row = [&](const char* a, const char* b) {
        return c.json ? std::string("[{\"") + a + "\": " + v + ", \"" + b + "\": " + v + "}]" : std::string("[{}]");
    };
    files.put("json_data/title.json", row("max_title_score", "title_pic"));
    files.put("json_data/Effects.json", row("scale", "id"));
    JsonInfo info;
    // No case expects 99 or "before", so a field that passes was really written: a value of the
    // wrong kind, or no value, resets the field and does not keep the old content.
    info.title.max_title_score = 99;
    info.title.title_pic = "before";
    info.effect.scale = 99;

    // Opened after the files are written and before the first read, so that it covers both
    // readers.
    engine::LogCapture log;
    getJsonData::parseTitleJSON(1, &info);
    getJsonData::parseEffectJSON(1, &info);

    EXPECT_EQ(info.title.max_title_score, c.number);
    EXPECT_EQ(info.effect.id, c.number);
    // Compared with a tolerance of a few float steps, because values such as 2.7 have no exact
    // float form.
    EXPECT_FLOAT_EQ(info.effect.scale, c.fraction);
    EXPECT_EQ(info.title.title_pic, c.text);
    EXPECT_TRUE(log.lines().empty()) << "a value of another kind is no failure";
}

// Traced for "-2.7": the int becomes -2, not -3, the float stays -2.7 and the text is empty. 1e12
// is above 2147483647, so the int ends at INT_MAX while the float keeps the size. The string "12"
// stays text and leaves both numbers at zero, and true does not count as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueKindTest,
    ::testing::Values(KindCase{"integer", "2", 2, 2.0f, ""}, KindCase{"fraction", "0.5", 0, 0.5f, ""},
                      KindCase{"fractionIsTruncated", "2.7", 2, 2.7f, ""},
                      KindCase{"negativeFraction", "-2.7", -2, -2.7f, ""},
                      KindCase{"aboveTheIntRange", "1e12", INT_MAX, 1e12f, ""},
                      KindCase{"belowTheIntRange", "-1e12", INT_MIN, -1e12f, ""},
                      KindCase{"largestUnsigned64", "18446744073709551615", INT_MAX, 1.8446744e19f, ""},
                      KindCase{"aboveTheFloatRange", "1e300", INT_MAX, FLT_MAX, ""},
                      KindCase{"text", "\"12\"", 0, 0.0f, "12"}, KindCase{"boolean", "true", 0, 0.0f, ""},
                      KindCase{"null", "null", 0, 0.0f, ""}, KindCase{"array", "[1]", 0, 0.0f, ""},
                      KindCase{"object", "{\"a\": 1}", 0, 0.0f, ""}, KindCase{"absent", nullptr, 0, 0.0f, ""}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// One state of the table file, with the messages expected from the row count and from a row
// reader. The two are listed apart because a missing file makes them log different texts.
struct FileCase {
    const char* name;
    const char* content;  // null: no file at all
    // What parseJsonSize must return; a table that cannot be read counts as 0 rows, the same as an
    // empty one.
    int rows;
    const char* sizeLog;    // what the row count logs; null for nothing
    const char* readerLog;  // what a row reader logs; null for nothing
    // The default lets the other cases leave it out of their initialisers.
    size_t nesting = 0;     // when set, the file is arrays nested this deep
};

class BrokenTableTest : public ::testing::TestWithParam<FileCase> {};

// Runs the row count and then a row reader on the same file, each under its own log capture, so a
// message from one cannot satisfy the check of the other.
TEST_P(BrokenTableTest, CountsAndReadsLogAndLeaveTheRecord) {
    PackageFiles files;
    const FileCase& c = GetParam();
    // With null content and no nesting nothing is written, which is the missing-file case.
    if (c.content) files.put("json_data/title.json", c.content);
    // A depth of 3 would give [[[]]], so the brackets always match and it is the depth, not the
    // syntax, that the parser has to refuse.
    if (c.nesting > 0) files.put("json_data/title.json", std::string(c.nesting, '[') + std::string(c.nesting, ']'));
    JsonInfo info;
    info.title.title_pic = "before";

    engine::LogCapture countLog;
    EXPECT_EQ(getJsonData::parseJsonSize("json_data/title.json"), c.rows);
    if (c.sizeLog) {
        EXPECT_TRUE(countLog.contains(c.sizeLog));
    } else {
        // A null expectation means complete silence, not merely the lack of one particular
        // message.
        EXPECT_TRUE(countLog.lines().empty());
    }

    engine::LogCapture readLog;
    getJsonData::parseTitleJSON(1, &info);
    // Holds for every case, the empty array included: there row 1 is simply past the end.
    EXPECT_EQ(info.title.title_pic, "before");
    if (c.readerLog) {
        EXPECT_TRUE(readLog.contains(c.readerLog));
    } else {
        EXPECT_TRUE(readLog.lines().empty());
    }
}

// An object or a bare number is valid JSON but no table, so it is logged like a syntax error. Only
// the empty array is a proper table without rows, and it passes in silence. The nested case has 1
// << 20, that is 1048576, brackets on each side.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTableTest,
    ::testing::Values(
        FileCase{"missingFile", nullptr, 0, "json file has parse error!", "file [json_data/title.json] is not exist!"},
        FileCase{"emptyFile", "", 0, "json file has parse error!", "json file has parse error!"},
        FileCase{"brokenJson", "[{\"id\": 1,", 0, "json file has parse error!", "json file has parse error!"},
        FileCase{"objectRoot", "{\"id\": 1, \"title_pic\": \"x\"}", 0, "json file has parse error!",
                 "json file has parse error!"},
        FileCase{"numberRoot", "5", 0, "json file has parse error!", "json file has parse error!"},
        FileCase{"emptyArray", "[]", 0, nullptr, nullptr},
        // Deep enough to overflow the stack of a recursive parser.
        FileCase{"nestedTooDeep", nullptr, 0, "json file has parse error!", "json file has parse error!", 1 << 20}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// The 5 takes up a row of its own, so the count is 2 and row 1 is in range. Its fields are
// therefore reset, id from 9 to 0, whereas a row number out of range would have kept them. The
// object behind it is still found as row 2.
TEST(GetJsonDataTest, RowThatIsNoObjectReadsAsZeros) {
    PackageFiles files;
    files.put("json_data/title.json", R"([5, {"id": 2, "title_pic": "b"}])");
    JsonInfo info;
    info.title.id = 9;
    info.title.title_pic = "before";
    EXPECT_EQ(getJsonData::parseJsonSize("json_data/title.json"), 2);

    getJsonData::parseTitleJSON(1, &info);
    EXPECT_EQ(info.title.id, 0);
    EXPECT_EQ(info.title.title_pic, "");

    getJsonData::parseTitleJSON(2, &info);
    EXPECT_EQ(info.title.title_pic, "b");
}

// Each reader takes exactly the keys of its table, misspellings included, and touches only its
// own section of the record.
TEST(GetJsonDataTest, HallReaderTakesEveryHallKey) {
    // Every number and every text in this row is different, so two keys swapped in the reader
    // would fail the comparison.
    PackageFiles files;
    files.put("json_data/Hall.json", R"([{"id": 1, "name": "n", "lowest_score": 2, "game_multiple": 3,
      "min_money": 4, "max_money": 5, "Image_model_title": "t", "Image_model_pic": "p",
      "Image_model_score": "s", "Image_model_limit": "l", "Image_star_pic": "sp", "Image_star_number": 6,
      "home_money": 7, "game_bg": "bg", "virtul_min": 8, "virtul_max": 9, "virtul_time": 10,
      "virtul_max_number": 11, "game_bg_music": "m", "game_poker_big": "b", "game_poker_middle": "mi",
      "game_poker_small": "sm"}])");
    JsonInfo info;
    // Lies in another section under a field name that the hall section has too; it must survive
    // the read.
    info.event.name = "untouched";
    getJsonData::parseHallJSON(1, &info);
    const JsonInfo::Hall& h = info.hall;
    EXPECT_EQ(h.id, 1);
    EXPECT_EQ(h.name, "n");
    EXPECT_EQ(h.lowest_score, 2);
    EXPECT_EQ(h.game_multiple, 3);
    EXPECT_EQ(h.min_money, 4);
    EXPECT_EQ(h.max_money, 5);
    EXPECT_EQ(h.Image_model_title, "t");
    EXPECT_EQ(h.Image_model_pic, "p");
    EXPECT_EQ(h.Image_model_score, "s");
    EXPECT_EQ(h.Image_model_limit, "l");
    EXPECT_EQ(h.Image_star_pic, "sp");
    EXPECT_EQ(h.Image_star_number, 6);
    EXPECT_EQ(h.home_money, 7);
    EXPECT_EQ(h.game_bg, "bg");
    EXPECT_EQ(h.virtul_min, 8);
    EXPECT_EQ(h.virtul_max, 9);
    EXPECT_EQ(h.virtul_time, 10);
    EXPECT_EQ(h.virtul_max_number, 11);
    EXPECT_EQ(h.game_bg_music, "m");
    EXPECT_EQ(h.game_poker_big, "b");
    EXPECT_EQ(h.game_poker_middle, "mi");
    EXPECT_EQ(h.game_poker_small, "sm");
    EXPECT_EQ(info.event.name, "untouched");
}

// Many keys here also exist in the hall table, such as virtul_min and game_bg_music, so the values
// have to land in the event section and nowhere else.
TEST(GetJsonDataTest, EventReaderTakesEveryEventKey) {
    PackageFiles files;
    files.put("json_data/event.json", R"([{"id": 1, "name": "n", "image_title": "it", "image_pic": "ip",
      "image_limit": "il", "min_score": 2, "style": 3, "virtul_min": 4, "virtul_max": 5, "virtul_time": 6,
      "virtul_max_number": 7, "game_bg_music": "m", "event_icon": "ei", "event_title_pic": "et",
      "event_over_hint": "eo", "game_poker_big": "b", "game_poker_middle": "mi", "game_poker_small": "sm"}])");
    JsonInfo info;
    getJsonData::parseHallEventJSON(1, &info);
    const JsonInfo::Event& e = info.event;
    EXPECT_EQ(e.id, 1);
    EXPECT_EQ(e.name, "n");
    EXPECT_EQ(e.image_title, "it");
    EXPECT_EQ(e.image_pic, "ip");
    EXPECT_EQ(e.image_limit, "il");
    EXPECT_EQ(e.min_score, 2);
    EXPECT_EQ(e.style, 3);
    EXPECT_EQ(e.virtul_min, 4);
    EXPECT_EQ(e.virtul_max, 5);
    EXPECT_EQ(e.virtul_time, 6);
    EXPECT_EQ(e.virtul_max_number, 7);
    EXPECT_EQ(e.game_bg_music, "m");
    EXPECT_EQ(e.event_icon, "ei");
    EXPECT_EQ(e.event_title_pic, "et");
    EXPECT_EQ(e.event_over_hint, "eo");
    EXPECT_EQ(e.game_poker_big, "b");
    EXPECT_EQ(e.game_poker_middle, "mi");
    EXPECT_EQ(e.game_poker_small, "sm");
    // The counterpart of the check in the hall test: the event row's name must not reach the hall
    // section.
    EXPECT_TRUE(info.hall.name.empty());
}

TEST(GetJsonDataTest, RechargeReaderTakesEveryRechargeKey) {
    PackageFiles files;
    files.put("json_data/recharge.json", R"([{"id": 1, "name": "n", "rmb_price": 6, "game_glod_number": 66000,
      "money_pic": "mp", "is_free": 1, "free_tag_pic": "ft", "btn_price_pic": "bp",
      "btn_price_press_pic": "bpp", "btn_full_price_pic": "bfp", "armature_location": "120,45"}])");
    JsonInfo info;
    getJsonData::parseRechargeJSON(1, &info);
    const JsonInfo::Recharge& r = info.recharge;
    EXPECT_EQ(r.id, 1);
    EXPECT_EQ(r.name, "n");
    EXPECT_EQ(r.rmb_price, 6);
    EXPECT_EQ(r.game_glod_number, 66000);
    EXPECT_EQ(r.money_pic, "mp");
    EXPECT_EQ(r.is_free, 1);
    EXPECT_EQ(r.free_tag_pic, "ft");
    EXPECT_EQ(r.btn_price_pic, "bp");
    EXPECT_EQ(r.btn_price_press_pic, "bpp");
    EXPECT_EQ(r.btn_full_price_pic, "bfp");
    // The pair stays one text as written; the reader does not split it into numbers.
    EXPECT_EQ(r.armature_location, "120,45");
}

TEST(GetJsonDataTest, HeadReaderTakesEveryHeadKey) {
    PackageFiles files;
    files.put("json_data/head.json", R"([{"id": 1, "pic": "p", "lock_type": 3, "lock_type_pic": "lp",
      "lock_describle": "ld", "head_voice": "hv", "head_voice_lable": "hl", "voice_type": 2,
      "need_money": 5000, "sex": 1}])");
    JsonInfo info;
    getJsonData::parseHeadJSON(1, &info);
    const JsonInfo::Head& h = info.head;
    EXPECT_EQ(h.id, 1);
    EXPECT_EQ(h.pic, "p");
    EXPECT_EQ(h.lock_type, 3);
    EXPECT_EQ(h.lock_type_pic, "lp");
    EXPECT_EQ(h.lock_describle, "ld");
    EXPECT_EQ(h.head_voice, "hv");
    EXPECT_EQ(h.head_voice_lable, "hl");
    EXPECT_EQ(h.voice_type, 2);
    EXPECT_EQ(h.need_money, 5000);
    EXPECT_EQ(h.sex, 1);
}

// Several keys differ only by an ending, such as title, title_grey and title2, and GreyIcon is
// written with capitals, which matters because JSON keys are matched exactly.
TEST(GetJsonDataTest, AchievementReaderTakesEveryAchievementKey) {
    PackageFiles files;
    files.put("json_data/achievement_config.json", R"([{"id": 1, "title": "t", "title_grey": "tg",
      "title2": "t2", "text": "x", "icon": "i", "GreyIcon": "gi", "award": 5, "type": 8, "param": 3}])");
    JsonInfo info;
    getJsonData::parseAchievement(1, &info);
    const JsonInfo::Achievement& a = info.achievement;
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.title, "t");
    EXPECT_EQ(a.title_grey, "tg");
    EXPECT_EQ(a.title2, "t2");
    EXPECT_EQ(a.text, "x");
    EXPECT_EQ(a.icon, "i");
    EXPECT_EQ(a.GreyIcon, "gi");
    EXPECT_EQ(a.award, 5);
    EXPECT_EQ(a.type, 8);
    EXPECT_EQ(a.param, 3);
}

// Six readers fill one record in turn, and the checks wait until all have run, so a reader that
// wrote into another's section would be caught as well.
TEST(GetJsonDataTest, SmallTableReadersTakeTheirKeys) {
    PackageFiles files;
    files.put("json_data/robotname.json", R"([{"id": 101, "robotname": "r", "min_money": 10, "max_money": 20,
      "rob_head": "rh", "rob_sex": 1, "rob_type": 2}])");
    // pos_end_x is written as the integer 1 on purpose of kind: a float field takes whole numbers
    // too and must hold 1.0.
    files.put("json_data/Effects.json", R"([{"id": 3, "scale": 0.8, "pos_start_x": 0.25, "pos_start_y": 0.5,
      "pos_end_x": 1, "pos_end_y": -0.2, "delay_time": 1.5}])");
    files.put("json_data/webnet.json", R"([{"id": 1, "net_id": "net"}])");
    files.put("json_data/sweepstake.json", R"([{"id": 4, "image1": "i1", "image2": "i2"}])");
    files.put("json_data/facemusic.json", R"([{"id": 5, "face_path": "f.mp3"}])");
    files.put("json_data/title.json", R"([{"id": 6, "name": "n", "max_title_score": 300, "title_pic": "tp"}])");
    JsonInfo info;
    getJsonData::parseRobotJSON(1, &info);
    getJsonData::parseEffectJSON(1, &info);
    // Fills the webnet section from webnet.json, although the method is named after something
    // else; parseFaceEffectJSON likewise fills facemusic.
    getJsonData::parseIPJSON(1, &info);
    getJsonData::parseSweepstakeJSON(1, &info);
    getJsonData::parseFaceEffectJSON(1, &info);
    getJsonData::parseTitleJSON(1, &info);

    EXPECT_EQ(info.robot.id, 101);
    EXPECT_EQ(info.robot.robotname, "r");
    EXPECT_EQ(info.robot.min_money, 10);
    EXPECT_EQ(info.robot.max_money, 20);
    EXPECT_EQ(info.robot.rob_head, "rh");
    EXPECT_EQ(info.robot.rob_sex, 1);
    EXPECT_EQ(info.robot.rob_type, 2);
    EXPECT_EQ(info.effect.id, 3);
    EXPECT_FLOAT_EQ(info.effect.scale, 0.8f);
    EXPECT_FLOAT_EQ(info.effect.pos_start_x, 0.25f);
    EXPECT_FLOAT_EQ(info.effect.pos_start_y, 0.5f);
    EXPECT_FLOAT_EQ(info.effect.pos_end_x, 1.0f);
    EXPECT_FLOAT_EQ(info.effect.pos_end_y, -0.2f);
    EXPECT_FLOAT_EQ(info.effect.delay_time, 1.5f);
    EXPECT_EQ(info.webnet.id, 1);
    EXPECT_EQ(info.webnet.net_id, "net");
    EXPECT_EQ(info.sweepstake.id, 4);
    EXPECT_EQ(info.sweepstake.image1, "i1");
    EXPECT_EQ(info.sweepstake.image2, "i2");
    EXPECT_EQ(info.facemusic.id, 5);
    EXPECT_EQ(info.facemusic.face_path, "f.mp3");
    EXPECT_EQ(info.title.id, 6);
    EXPECT_EQ(info.title.name, "n");
    EXPECT_EQ(info.title.max_title_score, 300);
    EXPECT_EQ(info.title.title_pic, "tp");
}

// The same relative path exists twice, and the copy under the added search path must win;
// otherwise row 1 would give title/a.png from kTitles.
TEST(GetJsonDataTest, SearchPathsApplyToTables) {
    PackageFiles files;
    files.put("patch/json_data/title.json", R"([{"title_pic": "patched"}])");
    files.put("json_data/title.json", kTitles);
    engine::FileUtils::getInstance()->addSearchPath("patch", true);
    JsonInfo info;
    getJsonData::parseTitleJSON(1, &info);
    EXPECT_EQ(info.title.title_pic, "patched");
}

}  // namespace
