/*
 * Fills small JSON tables, loads them into parseJsonData and compares the row counts and columns
 * that result. Most tests put their text into a PackageFiles object, often built with rows(), then
 * call init() and the parse function of the table they look at. The showCurrentTitle() tests
 * mostly write the count and columns by hand, which keeps files out of the picture. Tests that
 * load or fill a store make their own FreshStore, so rows loaded in one cannot reach the next.
 * Where log text matters, the LogCapture is declared before the call that logs.
 */
#include "parseJsonData.h"

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>

#include "PackageFiles.h"
#include "base/Log.h"

namespace {

using dataControlTest::PackageFiles;

// Adds nothing to its base; it gives a test a local store that starts empty and ends with the
// test, unlike the single one behind GetInstance().
struct FreshStore : parseJsonData {};

// A JSON array of n rows made by row(i) for i = 1 to n.
template <class Row>
std::string rows(int n, Row row) {
    // The comma goes before every row but the first, so n = 2 gives "[{...},{...}]" and n = 0
    // gives "[]". row(i) has to return a std::string, because the separator in front of it is a
    // bare character pointer.
    std::string text = "[";
    for (int i = 1; i <= n; ++i) text += (i > 1 ? "," : "") + row(i);
    return text + "]";
}

// titleRow(3) gives id 3, score 300 and picture "t3". Scores rise with the row number, so the last
// row kept is also the highest title.
std::string titleRow(int i) {
    return "{\"id\": " + std::to_string(i) + ", \"max_title_score\": " + std::to_string(i * 100) +
           ", \"title_pic\": \"t" + std::to_string(i) + "\"}";
}

// Neither init() nor a parse function runs here, so these values come from construction alone.
TEST(ParseJsonDataTest, NewStoreHasTheDefaultAddressesAndPort) {
    FreshStore store;
    EXPECT_EQ(store.serverPort, 978);
    EXPECT_TRUE(store.serverAddress.empty());
    EXPECT_TRUE(store.logicServerAddress.empty());
    EXPECT_TRUE(store.buildId.get().empty());
    EXPECT_EQ(store.clockWarnSeconds, 5);
    EXPECT_EQ(store.hallCount, 0);
}

// Every table gets a different number of rows, so a count taken from the wrong file would show.
// The rows hold nothing but an id: counting must not depend on the other keys. All the numbers
// stay within the columns, with recharge exactly at its limit of 8.
TEST(ParseJsonDataTest, InitCountsEveryTable) {
    PackageFiles files;
    auto idRow = [](int i) { return "{\"id\": " + std::to_string(i) + "}"; };
    files.put("json_data/Hall.json", rows(2, idRow));
    files.put("json_data/event.json", rows(5, idRow));
    files.put("json_data/head.json", rows(16, idRow));
    files.put("json_data/achievement_config.json", rows(13, idRow));
    files.put("json_data/recharge.json", rows(8, idRow));
    files.put("json_data/music.json", rows(4, idRow));
    files.put("json_data/title.json", rows(12, idRow));
    files.put("json_data/robotname.json", rows(20, idRow));
    files.put("json_data/Effects.json", rows(14, idRow));
    FreshStore store;
    store.init();
    EXPECT_EQ(store.hallCount, 2);
    EXPECT_EQ(store.eventCount, 5);
    EXPECT_EQ(store.headCount, 16);
    EXPECT_EQ(store.achievementCount, 13);
    EXPECT_EQ(store.rechargeCount, 8);
    EXPECT_EQ(store.musicCount, 4);
    EXPECT_EQ(store.titleCount, 12);
    EXPECT_EQ(store.robotCount, 20);
    EXPECT_EQ(store.effectCount, 14);
}

// hallCount is zero in a new store anyway, so the log line is what shows that init() did try to
// read the tables.
TEST(ParseJsonDataTest, MissingTablesCountZero) {
    PackageFiles files;
    FreshStore store;
    engine::LogCapture log;
    store.init();
    EXPECT_EQ(store.hallCount, 0);
    EXPECT_EQ(store.achievementCount, 0);
    EXPECT_TRUE(log.contains("json file has parse error!"));
}

struct CapacityCase {
    const char* name;
    const char* file;
    int rowsInFile;
    // A pointer to a data member lets each case name the counter it is about, so one test body
    // serves all the tables.
    int parseJsonData::*count;
    int capacity;
};

class CapacityTest : public ::testing::TestWithParam<CapacityCase> {};

// Only the table under test exists; the others are missing and may log lines of their own. That is
// why the test looks for the words "only the first" and not for an empty log.
TEST_P(CapacityTest, CountNeverExceedsTheColumns) {
    PackageFiles files;
    const CapacityCase& c = GetParam();
    files.put(c.file, rows(c.rowsInFile, [](int i) { return "{\"id\": " + std::to_string(i) + "}"; }));
    FreshStore store;
    engine::LogCapture log;
    store.init();
    // The member access binds tighter than the .* operator, so this reads the store's field chosen
    // by c.count. With 25 event rows and room for 24 the result is 24; with 3 hall rows and room
    // for 3 it is 3.
    EXPECT_EQ(store.*c.count, std::min(c.rowsInFile, c.capacity));
    // Comparing two booleans checks both directions: the warning must appear when rows are cut off
    // and must not appear when the table is exactly full.
    EXPECT_EQ(log.contains("only the first"), c.rowsInFile > c.capacity);
}

// Hall and head are tried both exactly full and one row over (3 and 4, 50 and 51), where an
// off-by-one would show. The name becomes part of the test's name, so it must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CapacityTest,
    ::testing::Values(CapacityCase{"hallFull", "json_data/Hall.json", 3, &parseJsonData::hallCount, 3},
                      CapacityCase{"hallOverfull", "json_data/Hall.json", 4, &parseJsonData::hallCount, 3},
                      CapacityCase{"eventOverfull", "json_data/event.json", 25, &parseJsonData::eventCount, 24},
                      CapacityCase{"headFull", "json_data/head.json", 50, &parseJsonData::headCount, 50},
                      CapacityCase{"headOverfull", "json_data/head.json", 51, &parseJsonData::headCount, 50},
                      CapacityCase{"rechargeOverfull", "json_data/recharge.json", 9, &parseJsonData::rechargeCount, 8},
                      CapacityCase{"titleOverfull", "json_data/title.json", 30, &parseJsonData::titleCount, 24},
                      CapacityCase{"effectOverfull", "json_data/Effects.json", 17, &parseJsonData::effectCount, 16}),
    [](const ::testing::TestParamInfo<CapacityCase>& info) { return std::string(info.param.name); });

TEST(ParseJsonDataTest, OverfullTableKeepsItsFirstRows) {
    PackageFiles files;
    files.put("json_data/title.json", rows(30, titleRow));
    FreshStore store;
    store.init();
    store.parse_Title_Data();
    EXPECT_EQ(store.titlePic[0], "t1");
    EXPECT_EQ(store.titlePic[23], "t24");
    // INT_MAX reaches every title, so the answer is the last row kept: "t24", and not "t30" from
    // the end of the file.
    EXPECT_EQ(store.showCurrentTitle(INT_MAX), "t24");
}

TEST(ParseJsonDataTest, LoadingCopiesRowsIntoTheirColumns) {
    PackageFiles files;
    files.put("json_data/Hall.json", rows(3, [](int i) {
                  // Digits are appended as text, which gives each column its own value: row 3 has
                  // lowest_score "3" + "0" = 30, and row 1 has home_money 15 and virtul_max_number
                  // 100.
                  std::string n = std::to_string(i);
                  return "{\"lowest_score\": " + n + "0, \"game_multiple\": " + n + ", \"home_money\": " + n +
                         "5, \"game_bg\": \"bg" + n + "\", \"virtul_max_number\": " + n + "00}";
              }));
    files.put("json_data/event.json", rows(4, [](int i) {
                  return "{\"event_icon\": \"icon" + std::to_string(i) + "\", \"min_score\": " + std::to_string(i) +
                         "}";
              }));
    files.put("json_data/recharge.json", R"([{"game_glod_number": 20000, "armature_location": "96,84"},
                                            {"game_glod_number": 66000, "armature_location": "-30,15"}])");
    files.put("json_data/head.json", R"([{"pic": "h0", "lock_describle": "d0", "need_money": 0, "sex": 1},
                                        {"pic": "h1", "lock_describle": "d1", "need_money": 5000, "voice_type": 2}])");
    files.put("json_data/Effects.json", R"([{"id": 1, "scale": 2, "delay_time": 0.5}])");
    FreshStore store;
    // init() comes before the parse functions. The event columns are checked below although no
    // parse call for them follows, so init() alone has to fill them.
    store.init();
    store.parse_Hall_Data();
    store.parse_Recharge_Data();
    store.parse_Head_Data();
    store.parse_effect_Data();

    EXPECT_EQ(store.hallLowestScore[2], 30);
    EXPECT_EQ(store.hallGameMultiple[1], 2);
    EXPECT_EQ(store.hallHomeMoney[0], 15);
    EXPECT_EQ(store.hallGameBg[2], "bg3");
    EXPECT_EQ(store.hallVirtulMaxNumber[0], 100);
    EXPECT_EQ(store.eventIcon[3], "icon4");
    EXPECT_EQ(store.eventMinScore[0], 1);
    EXPECT_EQ(store.rechargeGameGlodNumber[1], 66000);
    EXPECT_EQ(store.rechargeArmaturePoint[0], engine::Vec2(96, 84));
    // The file says "-30,15", yet 30 is expected: the minus sign is skipped, as in the
    // ArmaturePointTest cases.
    EXPECT_EQ(store.rechargeArmaturePoint[1], engine::Vec2(30, 15));
    EXPECT_EQ(store.headPic[1], "h1");
    EXPECT_EQ(store.headLockDescrible[0], "d0");
    EXPECT_EQ(store.headNeedMoney[1], 5000);
    EXPECT_EQ(store.headSex[0], 1);
    EXPECT_EQ(store.headVoiceType[1], 2);
    EXPECT_FLOAT_EQ(store.effectScale[0], 2.0f);
    EXPECT_FLOAT_EQ(store.effectDelayTime[0], 0.5f);
}

// Five rows fill indexes 0 to 4, and the remaining indexes up to 11 repeat the fifth.
// parse_face_effect_Data() needs no init() before it.
TEST(ParseJsonDataTest, ShortFaceTableRepeatsItsLastRow) {
    PackageFiles files;
    files.put("json_data/facemusic.json",
              rows(5, [](int i) { return "{\"face_path\": \"f" + std::to_string(i) + ".mp3\"}"; }));
    FreshStore store;
    store.parse_face_effect_Data();
    EXPECT_EQ(store.facePath[0], "f1.mp3");
    EXPECT_EQ(store.facePath[4], "f5.mp3");
    for (size_t i = 5; i < 12; ++i) EXPECT_EQ(store.facePath[i], "f5.mp3") << "face " << i + 1;
}

// With no row at all there is nothing to repeat, so the paths stay empty and the log names the
// absent file.
TEST(ParseJsonDataTest, MissingFaceTableLeavesEveryFaceSilent) {
    PackageFiles files;
    FreshStore store;
    engine::LogCapture log;
    store.parse_face_effect_Data();
    for (const std::string& path : store.facePath) EXPECT_TRUE(path.empty());
    EXPECT_TRUE(log.contains("file [json_data/facemusic.json] is not exist!"));
}

TEST(ParseJsonDataTest, IpTableIsOnlyCheckedForPresence) {
    PackageFiles files;
    FreshStore store;
    engine::LogCapture log;
    store.parse_ip_Data();
    EXPECT_TRUE(log.contains("file [json_data/webnet.json] is not exist!"));
}

struct ArmatureCase {
    const char* name;
    const char* text;
    float x;
    float y;
};

class ArmaturePointTest : public ::testing::TestWithParam<ArmatureCase> {};

TEST_P(ArmaturePointTest, ReadsTwoUnsignedNumbers) {
    engine::Vec2 p = parseJsonData::parseArmatureLocation(GetParam().text);
    EXPECT_FLOAT_EQ(p.x, GetParam().x);
    EXPECT_FLOAT_EQ(p.y, GetParam().y);
}

// The number for y is looked for after the comma, while the search for x may run past it: ",45"
// gives 45 for both. Exponents are not read, so "1e5" gives 1, and a number too large for a float
// becomes FLT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArmaturePointTest,
    ::testing::Values(ArmatureCase{"plain", "120,45", 120, 45}, ArmatureCase{"signsAreSkipped", "-30,15", 30, 15},
                      ArmatureCase{"bothSigned", "-30,-15", 30, 15},
                      ArmatureCase{"fractions", "12.5,7.25", 12.5f, 7.25f}, ArmatureCase{"spaces", " 96 , 84 ", 96, 84},
                      ArmatureCase{"empty", "", 0, 0}, ArmatureCase{"noDigit", "x,y", 0, 0},
                      ArmatureCase{"noComma", "120", 120, 0}, ArmatureCase{"nothingAfterComma", "120,", 120, 0},
                      ArmatureCase{"onlyAfterComma", ",45", 45, 45}, ArmatureCase{"trailingPoint", "7.,8", 7, 8},
                      ArmatureCase{"hugeNumber", "1e5,99999999999999999999999999999999999999999", 1, FLT_MAX}),
    [](const ::testing::TestParamInfo<ArmatureCase>& info) { return std::string(info.param.name); });

struct TitleCase {
    const char* name;
    int score;
    const char* picture;
};

class ShowCurrentTitleTest : public ::testing::TestWithParam<TitleCase> {};

// Titles start at 0, 100 and 300. A score equal to a limit has reached it, so 99 gives "a" and 100
// gives "b"; a score below them all still gets the first picture.
TEST_P(ShowCurrentTitleTest, PicksTheHighestTitleReached) {
    FreshStore store;
    store.titleCount = 3;
    store.titleMaxScore = {};
    store.titleMaxScore[0] = 0;
    store.titleMaxScore[1] = 100;
    store.titleMaxScore[2] = 300;
    store.titlePic[0] = "a";
    store.titlePic[1] = "b";
    store.titlePic[2] = "c";
    EXPECT_EQ(store.showCurrentTitle(GetParam().score), GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowCurrentTitleTest,
                         ::testing::Values(TitleCase{"belowEveryTitle", -5, "a"}, TitleCase{"firstExactly", 0, "a"},
                                           TitleCase{"betweenTitles", 99, "a"}, TitleCase{"secondExactly", 100, "b"},
                                           TitleCase{"aboveTheLast", 100000, "c"}, TitleCase{"intMin", INT_MIN, "a"},
                                           TitleCase{"intMax", INT_MAX, "c"}),
                         [](const ::testing::TestParamInfo<TitleCase>& info) { return std::string(info.param.name); });

TEST(ShowCurrentTitleBoundsTest, NoTitlesGiveNoPicture) {
    FreshStore store;
    EXPECT_EQ(store.showCurrentTitle(1000), "");
}

// Limits of 500 and 100 are out of order on purpose. 50 reaches neither and falls back to the
// first row, 200 reaches only the second, and 600 reaches both, where the later row wins despite
// its lower limit. The highest title is therefore picked only if the table is sorted by rising
// score.
TEST(ShowCurrentTitleBoundsTest, ScoreBelowAnUnorderedFirstTitleStillGivesTheFirst) {
    FreshStore store;
    store.titleCount = 2;
    store.titleMaxScore[0] = 500;
    store.titleMaxScore[1] = 100;
    store.titlePic[0] = "first";
    store.titlePic[1] = "second";
    EXPECT_EQ(store.showCurrentTitle(50), "first");
    EXPECT_EQ(store.showCurrentTitle(200), "second");
    EXPECT_EQ(store.showCurrentTitle(600), "second") << "the last qualifying row in table order";
}

TEST(ShowCurrentTitleBoundsTest, CountBeyondTheColumnsReadsOnlyTheColumns) {
    FreshStore store;
    store.titleCount = 1000;  // a caller that wrote the count by hand
    store.titlePic[23] = "last";
    // The limits become 0 to 23, all reached by INT_MAX, so the search has to go through to index
    // 23 and stop there whatever the count says.
    for (int i = 0; i < parseJsonData::titleCapacity; ++i) store.titleMaxScore[static_cast<size_t>(i)] = i;
    EXPECT_EQ(store.showCurrentTitle(INT_MAX), "last");
}

TEST(ParseJsonDataTest, GetInstanceIsOneStore) {
    EXPECT_EQ(parseJsonData::GetInstance(), parseJsonData::GetInstance());
}

// The two texts differ in both letter and length, so a mixture of them would equal neither. Empty
// is accepted too, because the reader may look before the first write.
TEST(BuildIdTest, HostThreadWritesWhileMainThreadReadsWholeTexts) {
    FreshStore store;
    const std::string a(64, 'a');
    const std::string b(4096, 'b');  // long enough that a torn copy would show
    std::atomic<bool> done{false};
    std::thread host([&] {
        for (int i = 0; i < 2000; ++i) store.buildId = (i % 2 ? a : b);
        // Set only after the last write. The loop ends on i = 1999, an odd number, so the final
        // text is a.
        done = true;
    });
    while (!done) {
        std::string seen = store.buildId;
        ASSERT_TRUE(seen.empty() || seen == a || seen == b);
    }
    host.join();
    EXPECT_EQ(store.buildId.get(), a);
}

}  // namespace
