// The achievement catalogue and the checks: completion per type, the locked achievements a value
// completes, and the unlock requests each check sends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AchieveCheck.h"
#include "Achievement.h"
#include "AchievementFactory.h"
#include "GameTest.h"
#include "RoleControlData.h"
#include "parseJsonData.h"

namespace {

RoleControlData* role() { return RoleControlData::GetInstance(); }

// One row per type 1 to 10 (ids 1 to 10) with parameter 10 (3 for the ranking), then a second
// games-played row (id 11) with parameter 5.
std::string catalogueTable() {
    // The generated rows end in a comma because the row with id 11 closes the list. The ranking
    // row gets the smaller parameter 3, as a place is matched differently from a count.
    std::string rows = "[";
    for (int type = 1; type <= 10; ++type) {
        rows += "{\"id\": " + std::to_string(type) + ", \"title\": \"achievement/title_" + std::to_string(type) +
                ".png\", \"award\": " + std::to_string(type) + ", \"type\": " + std::to_string(type) +
                ", \"param\": " + (type == 8 ? "3" : "10") + "},";
    }
    return rows + "{\"id\": 11, \"award\": 1, \"type\": 1, \"param\": 5}]";
}

// The fixture uses its own factory instead of the shared one, so locks set in one test do not
// reach another. The check's unlock requests go into a list and not to a server.
class Achievements : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The catalogue is built from the table and the row count, so both must be set before
        // createAchieves().
        writeResource("json_data/achievement_config.json", catalogueTable());
        parseJsonData::GetInstance()->achievementCount = 11;
        catalogue.createAchieves();
        check.setUnlockSender([this](int id) { sent.push_back(id); });
        // The statistics live in the role singleton. They are zeroed so that a check case starts
        // from nothing but what its own record step sets.
        role()->playTime = role()->victoryTime = role()->maximumWinning = role()->nowmumFailed = 0;
        role()->boomNum = role()->springTime = 0;
        role()->gold = 0;
    }
    void TearDown() override {
        parseJsonData::GetInstance()->achievementCount = 0;
        GameTest::TearDown();
    }

    // Must stay declared before the check, which is constructed with its address and works on this
    // catalogue.
    AchievementFactory catalogue;
    AchieveCheck check{&catalogue};
    std::vector<int> sent;
};

TEST_F(Achievements, CatalogueHoldsEveryRowLockedWithItsRowAsId) {
    ASSERT_EQ(catalogue.achievements().size(), 11u);
    for (int i = 0; i < 11; ++i) {
        Achievement* a = catalogue.achievements()[i];
        EXPECT_EQ(a->id, i + 1);
        EXPECT_FALSE(a->isDeblocking());
    }
    Achievement* third = catalogue.findAchievementFromID(3);
    EXPECT_EQ(third->getTitleFile(), "achievement/title_3.png");
    EXPECT_EQ(third->getAchievementPointCount(), 3);
    EXPECT_EQ(third->getType(), 3);
    // The rows name no award picture, and a missing entry reads as an empty string.
    EXPECT_EQ(third->getAwardFile(), "");
    EXPECT_EQ(catalogue.findAchievementFromID(12), nullptr);
    EXPECT_EQ(catalogue.createAchieves(), 11);  // built anew, not appended
    EXPECT_EQ(catalogue.achievements().size(), 11u);
}

TEST_F(Achievements, MissingTableGivesAnEmptyCatalogue) {
    // The table file is still there; the row count of 0 alone empties the catalogue. A check on it
    // finds nothing to unlock and answers false.
    parseJsonData::GetInstance()->achievementCount = 0;
    EXPECT_EQ(catalogue.createAchieves(), 0);
    EXPECT_TRUE(catalogue.achievements().empty());
    EXPECT_FALSE(check.checkGameTimes());
}

struct CompleteCase {
    const char* name;
    int id;
    int value;
    bool complete;
};

class Completion : public Achievements, public testing::WithParamInterface<CompleteCase> {};

TEST_P(Completion, ComparesTheValueWithTheParameter) {
    const CompleteCase& c = GetParam();
    // isComplete() takes the value by address, so it is given a local copy and not the const case
    // itself.
    int value = c.value;
    EXPECT_EQ(catalogue.findAchievementFromID(c.id)->isComplete(&value), c.complete);
}

// A ranking is complete at exactly its parameter: with 3, places 2 and 4 both fail. The other
// types tested need at least their parameter, so 10 passes and 9 does not. A value of -1 passes
// too, as it would when read as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Cases, Completion,
    testing::Values(CompleteCase{"RankingPlaceItself", 8, 3, true}, CompleteCase{"RankingPlaceAbove", 8, 2, false},
                    CompleteCase{"RankingPlaceBelow", 8, 4, false}, CompleteCase{"GamesAtTheParameter", 1, 10, true},
                    CompleteCase{"GamesBelow", 1, 9, false}, CompleteCase{"NegativeReadsAsLarge", 3, -1, true}),
    [](const testing::TestParamInfo<CompleteCase>& info) { return info.param.name; });

TEST_F(Achievements, ExaminingSkipsUnlockedAndOtherTypesInCatalogueOrder) {
    int games = 12;
    // The list starts with a stale entry on purpose. Two results and not three show that the call
    // replaces the contents. Twelve games complete both games-played rows, with parameters 10 and
    // 5.
    std::vector<Achievement*> out{nullptr};
    catalogue.examineCompleteAchievement(out, Achievement::GAME_TIMES, &games);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->id, 1);
    EXPECT_EQ(out[1]->id, 11);
    catalogue.findAchievementFromID(1)->setLockStaus(true);
    catalogue.examineCompleteAchievement(out, Achievement::GAME_TIMES, &games);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0]->id, 11);
}

// The record step runs in the test body, after SetUp has zeroed the statistics. An empty sent list
// also means that the check must answer false.
struct CheckCase {
    const char* name;
    std::function<void()> record;  // sets the statistic just below or at the threshold
    std::function<bool(AchieveCheck&)> run;
    std::vector<int> sent;
};

class Checks : public Achievements, public testing::WithParamInterface<CheckCase> {};

TEST_P(Checks, AskToUnlockWhatTheStatisticCompletes) {
    const CheckCase& c = GetParam();
    c.record();
    EXPECT_EQ(c.run(check), !c.sent.empty());
    EXPECT_EQ(sent, c.sent);
}

// Games, wins, streaks and springs count the game being finished, so a record of 9 meets 10, and 4
// games meet just the parameter 5. Money and bombs are taken as they stand, so 9 is not enough. At
// the int limit the extra game must not turn the record negative.
INSTANTIATE_TEST_SUITE_P(
    Cases, Checks,
    testing::Values(
        CheckCase{"NinthGameCountsAsTenth",
                  [] { role()->playTime = 9; },
                  [](AchieveCheck& c) { return c.checkGameTimes(); },
                  {1, 11}},
        CheckCase{"FourthGameOnlyTheSmallerOne",
                  [] { role()->playTime = 4; },
                  [](AchieveCheck& c) { return c.checkGameTimes(); },
                  {11}},
        CheckCase{"Wins", [] { role()->victoryTime = 9; }, [](AchieveCheck& c) { return c.checkWinTimes(); }, {2}},
        CheckCase{"MoneyAsHeld", [] { role()->gold = 10; }, [](AchieveCheck& c) { return c.checkHuanLeJuan(); }, {3}},
        CheckCase{"MoneyBelow", [] { role()->gold = 9; }, [](AchieveCheck& c) { return c.checkHuanLeJuan(); }, {}},
        CheckCase{"WinStreak",
                  [] { role()->maximumWinning = 9; },
                  [](AchieveCheck& c) { return c.checkLianShengTimes(); },
                  {4}},
        CheckCase{"LossStreak",
                  [] { role()->nowmumFailed = 9; },
                  [](AchieveCheck& c) { return c.checkLianLoseTimes(); },
                  {5}},
        CheckCase{
            "BombsAsCounted", [] { role()->boomNum = 9; }, [](AchieveCheck& c) { return c.checkBombTimes(); }, {}},
        CheckCase{"Springs", [] { role()->springTime = 9; }, [](AchieveCheck& c) { return c.checkSpriceTimes(); }, {7}},
        CheckCase{"RankingPlace", [] {}, [](AchieveCheck& c) { return c.checkRanking(3); }, {8}},
        CheckCase{"DailyTasks", [] {}, [](AchieveCheck& c) { return c.checkDayTask(10); }, {9}},
        CheckCase{"Title", [] {}, [](AchieveCheck& c) { return c.checkTitle(11); }, {10}},
        CheckCase{"RecordAtTheIntLimitDoesNotWrap",
                  [] { role()->playTime = 2147483647; },
                  [](AchieveCheck& c) { return c.checkGameTimes(); },
                  {1, 11}}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Asking does not mark the achievement as unlocked, so the same request goes out until
// setLockStaus() is called.
TEST_F(Achievements, ACheckRepeatedBeforeTheAnswerAsksAgain) {
    EXPECT_TRUE(check.checkTitle(10));
    EXPECT_TRUE(check.checkTitle(10));
    EXPECT_EQ(sent, (std::vector<int>{10, 10}));
    catalogue.findAchievementFromID(10)->setLockStaus(true);  // the server's confirmation
    EXPECT_FALSE(check.checkTitle(10));
}

TEST_F(Achievements, DestroyingAnAchievementTakesItOut) {
    Achievement* fifth = catalogue.findAchievementFromID(5);
    // Destroying takes the achievement out and disposes of it, so the pointer must not be used
    // afterwards.
    catalogue.destroyAchievement(fifth);
    EXPECT_EQ(catalogue.findAchievementFromID(5), nullptr);
    EXPECT_EQ(catalogue.achievements().size(), 10u);
    // A created achievement joins at the end of the list, even though id 2 is already in the
    // catalogue.
    Achievement* made = catalogue.createAchievement(2);
    EXPECT_EQ(catalogue.achievements().back(), made);
    // Removing, unlike destroying, just detaches the achievement. The caller owns it from here and
    // has to delete it. The size is back to 10 after one added and one removed.
    catalogue.removeAchievement(made);
    delete made;
    EXPECT_EQ(catalogue.achievements().size(), 10u);
}

}  // namespace
