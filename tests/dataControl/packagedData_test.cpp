// The packaged tables and configuration as the build ships them: they must read through the same
// readers the game uses, with the row counts and shapes the screens rely on.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "JsonInfo.h"
#include "base/Log.h"
#include "getJsonData.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "qpkConfiguration.h"

namespace {

// Lets each test build a store of its own as a local, so counts and columns loaded by one test are
// not seen by the next.
struct FreshStore : parseJsonData {};

class PackagedDataTest : public ::testing::Test {
protected:
    // FileUtils is one instance shared by the whole process, so an earlier test may have left
    // another root, extra search paths or remembered lookups. The cache is purged last, after root
    // and paths are set, so that no path resolved under the old settings is used again.
    void SetUp() override {
        auto* files = engine::FileUtils::getInstance();
        files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        files->setSearchPaths({});
        files->purgeCachedEntries();
    }
};

// Loads the tables in one store, treats every logged line as a failure and then checks the row
// counts. Exact counts stand where a fixed number of rows is needed, lower bounds where more rows
// do no harm.
TEST_F(PackagedDataTest, EveryTableLoadsWithoutAnError) {
    // Must exist before the store, so that messages logged while it is built and initialised are
    // caught too.
    engine::LogCapture log;
    FreshStore store;
    store.init();
    store.parse_Hall_Data();
    store.parse_Recharge_Data();
    store.parse_Title_Data();
    store.parse_Head_Data();
    store.parse_effect_Data();
    store.parse_face_effect_Data();
    store.parse_ip_Data();
    // ADD_FAILURE does not end the test, so all messages are reported in one run.
    for (const engine::LogLine& line : log.lines()) ADD_FAILURE() << line.text;

    EXPECT_EQ(store.hallCount, 3) << "three stake tiers";
    EXPECT_GE(store.eventCount, 4) << "activity rooms start at server room 3";
    EXPECT_EQ(store.rechargeCount, 8) << "the shop has eight product ids";
    EXPECT_EQ(store.effectCount, 14) << "the table uses effect rows 1 to 14";
    EXPECT_GT(store.headCount, 0);
    EXPECT_GT(store.titleCount, 0);
    EXPECT_GT(store.achievementCount, 0);
    EXPECT_GT(store.musicCount, 0);
    EXPECT_GE(store.robotCount, 2) << "the single-player table draws two different robots";
    for (const std::string& path : store.facePath) EXPECT_FALSE(path.empty());
}

TEST_F(PackagedDataTest, HallTiersRiseAndEveryMaximumAdmitsItsMinimum) {
    FreshStore store;
    store.init();
    store.parse_Hall_Data();
    // A zero-based index into the store's columns, unlike the row numbers of the getJsonData
    // readers, which start at 1.
    for (size_t r = 0; r < 3; ++r) {
        EXPECT_GT(store.hallLowestScore[r], 0);
        EXPECT_GT(store.hallGameMultiple[r], 0);
        EXPECT_LE(store.hallMinMoney[r], store.hallMaxMoney[r]) << "room " << r;
        EXPECT_FALSE(store.hallGameBg[r].empty());
        EXPECT_FALSE(store.hallGameBgMusic[r].empty());
        // The first tier has no lower neighbour, and r - 1 would wrap round to a huge index
        // because r is unsigned.
        if (r > 0) {
            EXPECT_GT(store.hallMinMoney[r], store.hallMinMoney[r - 1]);
        }
    }
}

TEST_F(PackagedDataTest, TitlesRiseSoTheHighestReachedIsChosen) {
    FreshStore store;
    store.init();
    store.parse_Title_Data();
    // Comparing each title with the one before it is enough to prove the whole column rises. Equal
    // neighbours fail too, since two titles with one threshold could not be told apart by score.
    for (int i = 1; i < store.titleCount; ++i) {
        EXPECT_LT(store.titleMaxScore[static_cast<size_t>(i - 1)], store.titleMaxScore[static_cast<size_t>(i)]);
    }
    // A score of 0 must already earn the first title, so a new player has a picture to show.
    EXPECT_EQ(store.showCurrentTitle(0), store.titlePic[0]);
}

TEST_F(PackagedDataTest, RobotRowsMatchTheirHeadIds) {
    const int robots = getJsonData::parseJsonSize(getJsonData::robotFile);
    std::set<std::string> names;
    for (int row = 1; row <= robots; ++row) {
        // Made anew for each row: a reader that refuses a row leaves the record alone, and a
        // shared one would then pass with the values of the row before.
        JsonInfo info;
        getJsonData::parseRobotJSON(row, &info);
        // Row 1 must carry id 101, row 2 id 102 and so on, so a gap or a reordered row breaks the
        // lookup from head id to row.
        EXPECT_EQ(info.robot.id, 100 + row) << "a seat's head id minus 100 is its robot row";
        EXPECT_LE(info.robot.min_money, info.robot.max_money);
        EXPECT_FALSE(info.robot.rob_head.empty());
        names.insert(info.robot.robotname);
    }
    // The set drops repeated names, so it is smaller than the row count as soon as two robots
    // share one.
    EXPECT_EQ(names.size(), static_cast<size_t>(robots)) << "names are distinct";
}

TEST_F(PackagedDataTest, LotteryHasFourteenCells) {
    EXPECT_EQ(getJsonData::parseJsonSize(getJsonData::sweepstakeFile), 14);
}

TEST_F(PackagedDataTest, ConfigurationHasTransitionsAndPlayableGuides) {
    qpkConfiguration c(dataControl::readDataFile(qpkConfiguration::configurationFile));
    EXPECT_GT(c.outTime, 0);
    EXPECT_GT(c.inTime, 0);
    EXPECT_GT(c.gridWidth, 0);
    EXPECT_GT(c.gridHeight, 0);
    EXPECT_GT(c.doubleTime, 0);
    // Without this an empty list would skip the loop below and pass with nothing checked.
    ASSERT_FALSE(c.guideAnimations.empty());
    for (const qpkConfiguration::GuideAnimationInfo& g : c.guideAnimations) {
        // Together with the next check this allows the types 1 to 13.
        EXPECT_GT(g.type, 0);
        EXPECT_LT(g.type, 14);
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(g.voice)) << g.voice;
        ASSERT_FALSE(g.poker.empty());
        // A card left at NO_COUNT has no value of its own, so none may appear in a guide's hand.
        for (const poker& card : g.poker) EXPECT_NE(card.count, poker::NO_COUNT) << "type " << g.type;
        EXPECT_FALSE(g.action.empty());
    }
}

// True for a text that names a packaged file instead of saying something to the player.
bool namesAFile(const std::string& text) {
    // Any slash is enough, so even a harmless text such as "1/2" counts as a file name here and
    // would fail the label checks.
    return text.find('/') != std::string::npos || text.find(".png") != std::string::npos ||
           text.find(".mp3") != std::string::npos;
}

// These columns go straight into text labels (the activity's closing toast, the portrait panel's
// voice caption and unlock condition), so a picture path there would be shown as it stands.
TEST_F(PackagedDataTest, TextsShownInLabelsAreWordsNotFileNames) {
    FreshStore store;
    store.init();
    store.parse_Hall_Data();
    store.parse_Head_Data();
    // The counts are checked before the loops because a count of 0 would skip them, and a negative
    // one would turn into a huge bound when cast to size_t.
    ASSERT_GT(store.eventCount, 0);
    ASSERT_GT(store.headCount, 0);
    for (size_t e = 0; e < static_cast<size_t>(store.eventCount); ++e) {
        EXPECT_FALSE(store.eventOverHint[e].empty()) << "event row " << e;
        EXPECT_FALSE(namesAFile(store.eventOverHint[e])) << store.eventOverHint[e];
    }
    for (size_t h = 0; h < static_cast<size_t>(store.headCount); ++h) {
        EXPECT_FALSE(store.headVoiceLable[h].empty()) << "head " << h;
        EXPECT_FALSE(namesAFile(store.headVoiceLable[h])) << store.headVoiceLable[h];
        // Only lock type 3 shows the description, so other types may leave it empty. The file name
        // check after this block applies to every type, and an empty text passes it.
        if (store.headLockType[h] == 3) {
            EXPECT_FALSE(store.headLockDescrible[h].empty()) << "head " << h << " is unlocked as described";
        }
        EXPECT_FALSE(namesAFile(store.headLockDescrible[h])) << store.headLockDescrible[h];
    }
}

TEST_F(PackagedDataTest, PortraitGreetingsSpeakInTheirPortraitsVoice) {
    FreshStore store;
    store.init();
    store.parse_Head_Data();
    for (size_t h = 0; h < static_cast<size_t>(store.headCount); ++h) {
        // A non-zero headSex selects the man's folder. Searching backwards from position 0 can
        // match only at the very start, so this is a prefix test.
        const char* folder = store.headSex[h] ? "music/voice_man/" : "music/voice_woman/";
        EXPECT_EQ(store.headVoice[h].rfind(folder, 0), 0u) << "head " << h << ": " << store.headVoice[h];
    }
}

TEST_F(PackagedDataTest, EveryChatPhraseHasAVoiceForEverySpeaker) {
    constexpr int chatPhrases = 9;  // the table's chat panel offers phrases 1 to 9
    FreshStore store;
    store.init();
    store.parse_Head_Data();
    // Heads and robots both bring voice types; the set merges them, so a type used by many
    // speakers is checked once.
    std::set<int> voiceTypes;
    for (size_t h = 0; h < static_cast<size_t>(store.headCount); ++h) voiceTypes.insert(store.headVoiceType[h]);
    for (int row = 1; row <= store.robotCount; ++row) {
        JsonInfo info;
        getJsonData::parseRobotJSON(row, &info);
        voiceTypes.insert(info.robot.rob_type);
    }
    ASSERT_FALSE(voiceTypes.empty());
    auto* files = engine::FileUtils::getInstance();
    // Each type needs 18 files, nine phrases for two speakers. Type 2 with phrase 3 looks for
    // music/voice_chat/Man_Chat_3_2.mp3 and its Woman counterpart.
    for (int type : voiceTypes) {
        for (int phrase = 1; phrase <= chatPhrases; ++phrase) {
            for (const char* speaker : {"Man", "Woman"}) {
                const std::string path = std::string("music/voice_chat/") + speaker + "_Chat_" +
                                         std::to_string(phrase) + "_" + std::to_string(type) + ".mp3";
                EXPECT_TRUE(files->isFileExist(path)) << path;
            }
        }
    }
}

// Collects every text of a JSON value that names a picture or a sound.
void namedFiles(const rapidjson::Value& v, std::vector<std::string>& out) {
    // Walks arrays and objects recursively and adds to out without clearing it. Numbers, booleans
    // and null are passed over.
    if (v.IsString()) {
        std::string text(v.GetString(), v.GetStringLength());
        auto endsWith = [&](const char* tail) {
            std::string t(tail);
            // The length is compared first, because the unsigned subtraction would wrap for a text
            // shorter than the ending.
            return text.size() >= t.size() && text.compare(text.size() - t.size(), t.size(), t) == 0;
        };
        if (endsWith(".png") || endsWith(".mp3")) out.push_back(text);
    } else if (v.IsArray()) {
        for (const auto& e : v.GetArray()) namedFiles(e, out);
    } else if (v.IsObject()) {
        // Only member values are searched; a key that looks like a file name is not collected.
        for (const auto& m : v.GetObject()) namedFiles(m.value, out);
    }
}

// Walks the raw JSON instead of going through the readers, so columns that no reader takes are
// checked as well.
TEST_F(PackagedDataTest, EveryPictureAndSoundTheTablesNameIsPackaged) {
    const char* tables[] = {"json_data/Configuration.json", getJsonData::hallFile,   getJsonData::eventFile,
                            getJsonData::rechargeFile,      getJsonData::titleFile,  getJsonData::webnetFile,
                            getJsonData::achievementFile,   getJsonData::headFile,   getJsonData::musicFile,
                            getJsonData::robotFile,         getJsonData::effectFile, getJsonData::sweepstakeFile,
                            getJsonData::faceMusicFile};
    auto* files = engine::FileUtils::getInstance();
    for (const char* table : tables) {
        rapidjson::Document doc;
        // Parse copies the strings into the document, so the temporary file text may go away after
        // this statement.
        doc.Parse(files->getStringFromFile(table).c_str());
        ASSERT_FALSE(doc.HasParseError()) << table;
        std::vector<std::string> named;
        namedFiles(doc, named);
        for (const std::string& path : named) EXPECT_TRUE(files->isFileExist(path)) << table << " names " << path;
    }
}

}  // namespace
