// The 24 player-wide notices through the received-message pool: what a well-formed notice writes
// into the stores, queues and starts; that a notice lacking a required field or carrying a value
// outside the stores is refused whole; and that the notifications follow either way.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Achievement.h"
#include "BuiltinNotices.h"
#include "CommandRoute.h"
#include "GameTest.h"
#include "ParserTestSupport.h"
#include "ReceiveMessagePool.h"
#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "message/MessageCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "rank/RankCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

namespace {

using parsertest::bytesOf;
using parsertest::withVarint;

// Feeds encoded notices through a ReceiveMessagePool and checks what arrives in the shared
// singletons: the role and table stores, the hint queue and the achievement catalogue. Small
// builders turn values into payload bytes; a table row pairs a command number and a payload with a
// check, and a parameterized test delivers the one and then runs the other. The stores outlive a
// single test, so the fixture resets them first, and a row that needs a special starting state
// sets it inside its payload lambda, just before delivery. The later tests deliver several notices
// in a row to check notifications, queue limits and repeated ids.
RoleControlData* role() { return RoleControlData::GetInstance(); }
SystemControlData* table() { return SystemControlData::GetInstance(); }
HintOrder* hints() { return HintOrder::GetInstance(); }

// Catalogue rows: id 1 title experience >= 100, id 2 daily tasks >= 3, id 3 games >= 10.
const char* const kCatalogue = R"([
  {"id": 1, "title": "t1.png", "award": 5, "type": 10, "param": 100},
  {"id": 2, "title": "t2.png", "award": 5, "type": 9, "param": 3},
  {"id": 3, "title": "t3.png", "award": 5, "type": 1, "param": 10}
])";

// Owns one pool per test and records the two things that would otherwise leave it: the
// notification names posted and the achievement ids it asks to unlock. Everything else a notice
// changes is read back from the singletons.
class Notices : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        parsertest::resetStores();
        writeResource("json_data/achievement_config.json", kCatalogue);
        // Has to match the number of rows in kCatalogue. File and count are both in place before
        // createAchieves builds the catalogue that the progress and unlock rows depend on.
        parseJsonData::GetInstance()->achievementCount = 3;
        AchievementFactory::getInstance()->createAchieves();
        // Records the id instead of sending a request. The lambda holds the fixture's address but
        // is stored in a singleton, which is why TearDown has to take it out again.
        AchieveCheck::GetInstance()->setUnlockSender([this](int id) { unlockRequests.push_back(id); });
        pool.setNotificationPoster([this](const std::string& name) { posted.push_back(name); });
    }
    // Undoes what SetUp left in singletons. The unlock sender matters most: it points into this
    // fixture, which is destroyed after the test, so a later unlock would write through a dangling
    // pointer. The poster needs no such step because the pool holding it goes away with the
    // fixture.
    void TearDown() override {
        AchievementFactory::getInstance()->clear();
        parseJsonData::GetInstance()->achievementCount = 0;
        AchieveCheck::GetInstance()->setUnlockSender(nullptr);
        GameTest::TearDown();
    }

    // One notice through the pool's dispatch, as the per-frame drain runs it.
    void deliver(int cmd, const std::string& payload) {
        // The message is queued first and handled by the update that follows, on the calling
        // thread. Checks can therefore read the stores as soon as deliver returns, without
        // waiting.
        pool.AddRecevieMessage(parsertest::messageOf(cmd, payload));
        pool.update(0);
    }

    // Declared before the pool, which is given its address. Members are built in this order and
    // destroyed in reverse, so the routes exist for the pool's whole life.
    CommandRoute routes;
    ReceiveMessagePool pool{&routes};
    std::vector<std::string> posted;
    // Ids in the order they were requested. EachNotice hands this list to the row's check, which
    // has no other access to the fixture.
    std::vector<int> unlockRequests;
};

// The three colours differ, so a mixed-up channel would show. The default size is not zero, which
// lets a check tell a dropped size, read back as 0, from one that was kept.
msg::data::TextInfo run(const std::string& text, int size = 30) {
    msg::data::TextInfo r;
    r.set_text(text);
    r.set_red(1);
    r.set_green(2);
    r.set_blue(3);
    r.set_size(size);
    return r;
}

// A complete statistics record. Losses are derived, so games 9 and wins 7 give 2 losses. The gold
// of 900 differs from the 4321 the store starts with, so a check on it shows whether the record
// was applied. The portrait is a parameter so that a row can push that one field out of range.
msg::data::RoleBaseInfoSyn syncRecord(int games, int wins, int head = 4) {
    msg::data::RoleBaseInfoSyn r;
    r.set_title(10);
    r.set_playtime(games);
    r.set_victorytime(wins);
    r.set_failuretime(games - wins);
    r.set_maximumwinning(6);
    r.set_springtime(2);
    r.set_headicon(head);
    r.set_gold(900);
    r.set_boomnum(8);
    r.set_nowmumfailed(1);
    r.set_nowimumwinning(3);
    r.set_canuseachievement(12);
    return r;
}

// One row of the table. The payload is a function rather than finished bytes so that it runs
// inside the test, after SetUp; rows use this to preset stores or queues. The name becomes part of
// the test's name, so it has to be unique and made of letters, digits and underscores.
struct NoticeCase {
    const char* name;
    int cmd;
    std::function<std::string()> payload;
    std::function<void(const std::vector<int>& unlockRequests)> expect;
};

class EachNotice : public Notices, public testing::WithParamInterface<NoticeCase> {};

// The payload function runs as an argument of deliver, so whatever it presets is in place before
// the pool handles the notice. The check runs after both parsing and notifications are done.
TEST_P(EachNotice, WritesTheStoresOrRefusesWhole) {
    const NoticeCase& c = GetParam();
    deliver(c.cmd, c.payload());
    c.expect(unlockRequests);
}

std::string goldNotice(int gold) {
    msg::player::STCPlayerGoldChangeNotify n;
    n.set_gold(gold);
    return bytesOf(n);
}

// Entry and run counts are separate so that each limit can be exceeded on its own. Texts name
// their origin: e7r1 is the second run of the eighth entry. Entries with an even index are marked
// exchanged, so entry 7 is not. The address is sent even when the phone is empty.
std::string dailyMatch(int entries, int runsPerEntry, const std::string& phone) {
    msg::player::STCDayDayMatchInfoNotify n;
    n.mutable_info()->set_daydaymatchtime(5);
    n.mutable_info()->set_thirdrankingnum(2);
    n.mutable_info()->set_phonenumber(phone);
    n.mutable_info()->set_receivingaddress("new address");
    for (int i = 0; i < entries; ++i) {
        msg::player::ExchangedShopInfo* e = n.add_exchangedshopinfos();
        e->set_isexchanged(i % 2 == 0);
        for (int k = 0; k < runsPerEntry; ++k)
            *e->add_textinfos() = run("e" + std::to_string(i) + "r" + std::to_string(k));
    }
    return bytesOf(n);
}

// One group for each period, each of a different type, expected in slots 0, 4 and 8. The gold rows
// carry a value2 of 50 only to show that it is dropped, while the win-rate row's 40 has to
// survive. The last group has no rows, just an own rank, which must be stored all the same.
std::string rankNotice() {
    msg::world::STCRankInfoNotify n;
    msg::data::RankInfo* gold = n.add_weekrankinfo();
    gold->set_ranktype(msg::data::GOLD_RANK);
    gold->set_selfrank(7);
    for (int i = 0; i < 3; ++i) {
        msg::data::Ranks* row = gold->add_infos();
        row->set_name("p" + std::to_string(i));
        row->set_value(100 - i);
        row->set_value2(50);
    }
    msg::data::RankInfo* odds = n.add_monthrankinfo();
    odds->set_ranktype(msg::data::ODDS_RANK);
    msg::data::Ranks* row = odds->add_infos();
    row->set_value(60);
    row->set_value2(40);
    msg::data::RankInfo* points = n.add_totalrankinfo();
    points->set_ranktype(msg::data::ACHIEVEMENT_RANK);
    points->set_selfrank(11);
    return bytesOf(n);
}

// Each priority becomes one activity, and its title repeats the number so that a check can tell
// which activity reached which slot. The slot is the priority less 200: 201 belongs in slot 1. Two
// bonus runs against one rank run keep the two lists distinguishable.
std::string activityBegin(std::vector<int> priorities) {
    msg::world::STCActivityBeginNotify n;
    for (int p : priorities) {
        msg::world::ActivityBeginInfo* info = n.add_infos();
        info->set_notifypriority(p);
        *info->mutable_title() = run("title" + std::to_string(p));
        *info->add_ranks() = run("rank");
        *info->add_bonus() = run("bonus");
        *info->add_bonus() = run("bonus2");
    }
    return bytesOf(n);
}

// Entries follow the order of the argument, so in {4, 5, 6, 7} the entry at position 2 has index
// 6. The position in the stored array and the index field are separate things.
std::string activityList(std::vector<int> indexes) {
    msg::world::STCActivityInfoNotify n;
    for (int index : indexes) {
        msg::data::AcitivtyInfo* info = n.add_activityinfos();
        info->set_index(index);
        info->set_showtime("20:00");
        info->set_size(24);
        info->set_red(9);
    }
    return bytesOf(n);
}

std::string headUnlock(std::vector<int> indexes) {
    msg::world::STCHeadUnlockNotify n;
    for (int index : indexes) n.add_indexs(index);
    return bytesOf(n);
}

// Price and number are the same for all goods; the rows vary only the code, which is the field
// that decides between acceptance and refusal.
std::string shopNotice(std::vector<std::string> codes) {
    msg::world::STCShopInfoNotify n;
    for (const std::string& code : codes) {
        msg::data::ShopInfo* goods = n.add_shopinfos();
        goods->set_code(code);
        goods->set_price(30);
        goods->set_num(4);
    }
    n.set_describe("store");
    return bytesOf(n);
}

std::string unlockAnswer(int id, bool succeeded) {
    msg::world::STCAchievementUnlock n;
    n.set_index(id);
    n.set_issucceed(succeeded);
    return bytesOf(n);
}

// The day count is fixed at 3, so a check that finds 0 knows that the notice did not store it.
std::string signInfo(bool signedToday, int priority) {
    msg::world::STCSignInfoNotify n;
    n.set_signdays(3);
    n.set_issign(signedToday);
    n.set_notifypriority(priority);
    return bytesOf(n);
}

// The ticket number travels with the power entry. When the key is refused, as 24 is, the ticket
// number must stay 0 too, which shows that the key is checked before anything is written.
std::string powerNotice(int key) {
    msg::world::STCActivityChangeSpTiketNotify n;
    n.set_tiketnum(6);
    msg::data::HashMapIntInt* sp = n.add_sp();
    sp->set_key(key);
    sp->set_value(3);
    return bytesOf(n);
}

// Used with a payload that announces a five-byte field and carries a single byte. The one row
// named old must still be there, so the lists may be emptied only after the notice has decoded.
void expectRefusedRankLists() {
    EXPECT_EQ(role()->rankLists[0].size(), 1u);
    EXPECT_EQ(role()->rankLists[0][0].name, "old");
}

// Rows ascend by command number. Values in the checks that no payload sends, such as gold 4321,
// win rate 55 or the new achievement 9, are what the stores hold before delivery; finding them
// again means that the notice left that field alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, EachNotice,
    testing::Values(
        NoticeCase{"GoldChangeSetsTheMoney", 7, [] { return goldNotice(500); },
                   [](auto&) { EXPECT_EQ(role()->gold, 500); }},
        NoticeCase{"GoldChangeWithoutGoldKeepsTheMoney", 7, [] { return std::string(); },
                   [](auto&) { EXPECT_EQ(role()->gold, 4321); }},
        NoticeCase{"RoleSyncCopiesTheStatistics", 25,
                   [] {
                       msg::player::STCSynRoleBaseInfoNotify n;
                       *n.mutable_roledata() = syncRecord(9, 7);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       // 7 wins in 9 games are 77.8 percent; the fraction is cut off, not rounded
                       // up to 78.
                       EXPECT_EQ(role()->winRate, 77);
                       EXPECT_EQ(role()->gold, 900);
                       EXPECT_EQ(role()->headIcon, 4);
                       EXPECT_EQ(role()->boomNum, 8);
                       EXPECT_EQ(role()->canUseAchievement, 12);
                       EXPECT_EQ(role()->name, "me");  // not part of the notice
                       EXPECT_TRUE(role()->roleInfoChanged);
                   }},
        NoticeCase{"RoleSyncWithoutGamesShowsAHundredPercent", 25,
                   [] {
                       // With no games played the rate cannot be computed by division, so this
                       // case has its own result of 100.
                       msg::player::STCSynRoleBaseInfoNotify n;
                       *n.mutable_roledata() = syncRecord(0, 0);
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(role()->winRate, 100); }},
        NoticeCase{"RoleSyncWithAPortraitOutOfRangeIsRefused", 25,
                   [] {
                       // Portrait 50 is the first number past 49, which the unlock rows below
                       // accept. The rest of the record is valid, yet neither gold nor portrait
                       // may change, so the range check has to come before the first write.
                       msg::player::STCSynRoleBaseInfoNotify n;
                       *n.mutable_roledata() = syncRecord(9, 7, 50);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->gold, 4321);
                       EXPECT_EQ(role()->headIcon, 3);
                       EXPECT_FALSE(role()->roleInfoChanged);
                   }},
        NoticeCase{"RoleSyncLackingARequiredStatisticIsRefused", 25,
                   [] {
                       msg::player::STCSynRoleBaseInfoNotify n;
                       *n.mutable_roledata() = syncRecord(9, 7);
                       // Takes one required field out of an otherwise valid record. Had the rest
                       // been applied, the win rate would read 77 instead of the earlier 55.
                       n.mutable_roledata()->clear_gold();
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->winRate, 55);
                       EXPECT_FALSE(role()->roleInfoChanged);
                   }},
        NoticeCase{"AchievementPoints", 40,
                   [] {
                       msg::player::STCPlayerAchievementChangeNotify n;
                       n.set_canuseachi(33);
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(role()->canUseAchievement, 33); }},
        NoticeCase{"DailyMatchKeepsEightOfTenEntries", 43, [] { return dailyMatch(10, 2, "123"); },
                   [](auto&) {
                       // This is the number of entries received, not the number stored. Code that
                       // walks exchangedShops must stop at the eight stored entries even when the
                       // count says 10.
                       EXPECT_EQ(role()->exchangedShopCount, 10);
                       EXPECT_EQ(role()->daydayMatchTime, 5);
                       EXPECT_EQ(role()->thirdRankingNum, 2);
                       EXPECT_TRUE(role()->deliveryInfoSet);
                       EXPECT_EQ(role()->phoneNumber, "123");
                       EXPECT_EQ(role()->receivingAddress, "new address");
                       const BuyMessage& last = role()->exchangedShops[7];
                       EXPECT_FALSE(last.isExchanged);
                       EXPECT_EQ(last.pieces[1].text, "e7r1");
                       EXPECT_EQ(last.pieces[1].red, 1);
                       EXPECT_EQ(last.pieces[1].size, 0);  // the received size is dropped
                       // Only two runs were sent for each entry, so the places from 2 to 4 read as
                       // blank text with zero colours.
                       EXPECT_EQ(last.pieces[2].text, "");
                       EXPECT_EQ(last.pieces[4].red, 0);
                   }},
        NoticeCase{"DailyMatchWithSevenRunsKeepsFive", 43, [] { return dailyMatch(1, 7, "1"); },
                   [](auto&) { EXPECT_EQ(role()->exchangedShops[0].pieces[4].text, "e0r4"); }},
        NoticeCase{"DailyMatchWithoutPhoneKeepsTheStoredDelivery", 43, [] { return dailyMatch(0, 0, ""); },
                   [](auto&) {
                       // An empty phone number means that the notice brings no delivery details.
                       // The address it does carry is ignored as well, so phone and address are
                       // replaced together or not at all.
                       EXPECT_FALSE(role()->deliveryInfoSet);
                       EXPECT_EQ(role()->phoneNumber, "kept phone");
                       EXPECT_EQ(role()->receivingAddress, "kept address");
                   }},
        NoticeCase{"TitleExperienceStartsTheTitleAchievements", 49,
                   [] {
                       msg::player::STCPlayerTitleExpChangeNotify n;
                       n.set_titleexp(150);
                       return bytesOf(n);
                   },
                   [](const std::vector<int>& sent) {
                       EXPECT_EQ(role()->title, 150);
                       // 150 reaches the 100 that catalogue row 1 asks for. Rows 2 and 3 count
                       // daily tasks and games, so a change in title experience must not request
                       // them.
                       EXPECT_EQ(sent, std::vector<int>{1});
                   }},
        NoticeCase{"RechargeProgress", 50,
                   [] {
                       msg::player::STCPlayerRechargeChangeNotify n;
                       n.set_value(20);
                       n.set_maxvalue(100);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->rechargeValue, 20);
                       EXPECT_EQ(role()->rechargeMaxValue, 100);
                   }},
        NoticeCase{"RankingsFillTheirSlots", 64, rankNotice,
                   [](auto&) {
                       EXPECT_EQ(role()->selfRank[0], 7);
                       ASSERT_EQ(role()->rankLists[0].size(), 3u);
                       EXPECT_EQ(role()->rankLists[0][1].name, "p1");
                       EXPECT_EQ(role()->rankLists[0][1].value, 99);
                       EXPECT_EQ(role()->rankLists[0][1].value2, 0);  // money lists drop value2
                       ASSERT_EQ(role()->rankLists[4].size(), 1u);    // month, win rate
                       EXPECT_EQ(role()->rankLists[4][0].value2, 40);
                       EXPECT_EQ(role()->selfRank[8], 11);
                       // The own rank of the total achievement list is kept twice, in its slot and
                       // in this separate field, and both must follow the notice.
                       EXPECT_EQ(role()->achievementRank, 11);
                       EXPECT_TRUE(role()->rankLists[1].empty());  // every list emptied first
                   }},
        NoticeCase{"RankingOfAnUnknownTypeIsSkipped", 64,
                   [] {
                       // The generated setter accepts only known enum values, so a type of 9
                       // cannot be set through it. The group is built without its type,
                       // serialized, and given the type as raw bytes afterwards.
                       msg::world::STCRankInfoNotify n;
                       msg::data::RankInfo* odd = n.add_weekrankinfo();
                       odd->set_selfrank(5);
                       odd->add_infos()->set_name("x");
                       // The partial form is needed because the rank type is still unset at this
                       // point; it serializes without insisting on required fields.
                       std::string bytes = odd->SerializePartialAsString();
                       n.clear_weekrankinfo();
                       std::string info = withVarint(bytes, 1, 9);  // rank type 9
                       std::string payload;
                       payload.push_back(0x12);  // field 2, length-delimited
                       // A single byte can hold the length only while it is below 128. This group
                       // is a few bytes long; a larger one would need a length of several bytes
                       // here.
                       payload.push_back(static_cast<char>(info.size()));
                       return payload + info;
                   },
                   [](auto&) {
                       // The notice itself is valid, so the lists are emptied and the old row is
                       // gone. Only the group of unknown type is passed over, which is why its own
                       // rank of 5 is found nowhere.
                       EXPECT_TRUE(role()->rankLists[0].empty());
                       EXPECT_EQ(role()->selfRank[0], 0);
                   }},
        NoticeCase{"RankingThatDoesNotDecodeKeepsTheLists", 64, [] { return std::string("\x12\x05\x08", 3); },
                   [](auto&) { expectRefusedRankLists(); }},
        NoticeCase{"SystemMessageQueuesOneNoticeOfItsRuns", 96,
                   [] {
                       msg::world::STCSystemMessageNotify n;
                       *n.add_messages() = run("a");
                       *n.add_messages() = run("b");
                       return bytesOf(n);
                   },
                   [](auto&) {
                       // Both messages are runs of a single scrolling notice, so the queue grows
                       // by one, not by two.
                       ASSERT_EQ(table()->rollNoticeCount(), 1u);
                       std::vector<RollNoticeData> runs = table()->showRollNotice();
                       ASSERT_EQ(runs.size(), 2u);
                       EXPECT_EQ(runs[1].text, "b");
                       EXPECT_EQ(runs[1].blue, 3);
                   }},
        NoticeCase{"EmptySystemMessageStillQueuesANotice", 96, [] { return std::string(); },
                   [](auto&) {
                       ASSERT_EQ(table()->rollNoticeCount(), 1u);
                       // A queued notice may have no runs at all. Whoever shows notices has to
                       // cope with an empty list even though the count said that one was waiting.
                       EXPECT_TRUE(table()->showRollNotice().empty());
                   }},
        NoticeCase{"CompletedTaskStartsTheDailyTaskAchievements", 113,
                   [] {
                       // The preset makes this completion the third: 2 stored plus the one just
                       // reported reach the 3 that catalogue row 2 asks for.
                       role()->taskCompleteNum = 2;
                       msg::world::STCCompleteTask n;
                       n.set_issucceed(true);
                       return bytesOf(n);
                   },
                   [](const std::vector<int>& sent) {
                       EXPECT_EQ(sent, std::vector<int>{2});
                       EXPECT_EQ(role()->taskCompleteNum, 2);  // the stored count stays
                   }},
        NoticeCase{"FailedTaskStartsNothing", 113,
                   [] {
                       // Starts from the same count as the row above, so a failed task that was
                       // counted by mistake would reach 3 and request achievement 2.
                       role()->taskCompleteNum = 2;
                       msg::world::STCCompleteTask n;
                       n.set_issucceed(false);
                       return bytesOf(n);
                   },
                   [](const std::vector<int>& sent) { EXPECT_TRUE(sent.empty()); }},
        NoticeCase{"TaskOfTheDay", 114,
                   [] {
                       msg::world::STCReceiveTaskNotify n;
                       n.mutable_taskinfo()->set_taskcode("win3");
                       n.mutable_taskinfo()->set_current(1);
                       n.mutable_taskinfo()->set_target(3);
                       n.mutable_taskinfo()->set_bonusgold(500);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->taskCode, "win3");
                       EXPECT_EQ(role()->taskCurrent, 1);
                       EXPECT_EQ(role()->taskTarget, 3);
                       EXPECT_EQ(role()->taskBonusGold, 500);
                   }},
        NoticeCase{"AchievementStateReplacesBothLists", 130,
                   [] {
                       msg::world::STCAchievementInfoNotify n;
                       n.add_indexs(1);
                       n.add_indexs(3);
                       // The two lists have different jobs: indexs is the full set of unlocked
                       // ids, playindexs the ones that are new to the player. Only the second
                       // raises the changed flag.
                       n.add_playindexs(3);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->unlockedAchievements, (std::vector<int>{1, 3}));
                       // The 9 stored earlier is gone, because a state notice replaces the list.
                       // The answer to a single unlock, command 132, appends to it instead.
                       EXPECT_EQ(role()->newAchievements, std::vector<int>{3});
                       EXPECT_TRUE(role()->achievementChanged);
                   }},
        NoticeCase{"AchievementStateWithoutNewOnesLeavesTheFlag", 130,
                   [] {
                       msg::world::STCAchievementInfoNotify n;
                       n.add_indexs(2);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       // The list is replaced even when nothing new was sent, which empties it,
                       // but an empty list must not raise the flag.
                       EXPECT_TRUE(role()->newAchievements.empty());
                       EXPECT_FALSE(role()->achievementChanged);
                   }},
        NoticeCase{"UnlockConfirmedMarksTheCatalogue", 132, [] { return unlockAnswer(3, true); },
                   [](auto&) {
                       EXPECT_TRUE(AchievementFactory::getInstance()->findAchievementFromID(3)->isDeblocking());
                       EXPECT_EQ(AchieveCheck::GetInstance()->unlockedIds, std::vector<int>{3});
                       // The confirmed id goes behind the 9 that was already waiting, so an
                       // announcement not yet shown is not lost.
                       EXPECT_EQ(role()->newAchievements, (std::vector<int>{9, 3}));
                       EXPECT_TRUE(role()->achievementChanged);
                   }},
        NoticeCase{"UnlockOfAnIdNotInTheCatalogueIsStillRecorded", 132, [] { return unlockAnswer(40, true); },
                   [](auto&) {
                       // Id 40 has no catalogue row to mark, hence the unlocked count of 0, yet
                       // the id is remembered as confirmed.
                       EXPECT_EQ(AchieveCheck::GetInstance()->unlockedIds, std::vector<int>{40});
                       EXPECT_EQ(AchievementFactory::getInstance()->unlockedCount(), 0);
                   }},
        NoticeCase{"UnlockRefusedChangesNothing", 132, [] { return unlockAnswer(3, false); },
                   [](auto&) {
                       EXPECT_FALSE(AchievementFactory::getInstance()->findAchievementFromID(3)->isDeblocking());
                       EXPECT_TRUE(AchieveCheck::GetInstance()->unlockedIds.empty());
                       EXPECT_EQ(role()->newAchievements, std::vector<int>{9});
                       EXPECT_FALSE(role()->achievementChanged);
                   }},
        NoticeCase{"PortraitsUnlockedAreMarkedAndAnnounced", 147,
                   [] {
                       return headUnlock({3, 49});
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->headUnlocked[3], 1);
                       EXPECT_EQ(role()->headUnlocked[49], 1);
                       EXPECT_EQ(role()->newHeadLocks, (std::deque<int>{3, 49}));
                   }},
        NoticeCase{"PortraitOutOfRangeRefusesTheWholeNotice", 147,
                   [] {
                       // The valid 3 comes first on purpose: marking portraits while walking the
                       // list would leave it set before 50 is reached. The whole list has to be
                       // checked before any of it is applied.
                       return headUnlock({3, 50});
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->headUnlocked[3], 0);
                       EXPECT_TRUE(role()->newHeadLocks.empty());
                   }},
        NoticeCase{"PortraitBelowTheHeadTableIsRefused", 147,
                   [] {
                       // Lowers the bound for this row. Portrait 10 would fit the store, which
                       // takes numbers up to 49, but with 10 portraits in the table the last valid
                       // number is 9.
                       parseJsonData::GetInstance()->headCount = 10;
                       return headUnlock({10});
                   },
                   [](auto&) { EXPECT_TRUE(role()->newHeadLocks.empty()); }},
        NoticeCase{"PortraitStateMarksAndQueuesSeparately", 148,
                   [] {
                       msg::world::STCHeadInfoNotify n;
                       // Portrait 0 is only in the first list, so it is marked as unlocked without
                       // being announced; 7 is in both and gets both.
                       n.add_indexs(0);
                       n.add_indexs(7);
                       n.add_playindexs(7);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->headUnlocked[0], 1);
                       EXPECT_EQ(role()->headUnlocked[7], 1);
                       EXPECT_EQ(role()->newHeadLocks, std::deque<int>{7});
                   }},
        NoticeCase{"PortraitStateWithANegativeIndexIsRefused", 148,
                   [] {
                       msg::world::STCHeadInfoNotify n;
                       n.add_indexs(0);
                       // The bad number is in the second list while the first is valid. Portrait 0
                       // must stay unmarked, so both lists have to be checked before either is
                       // applied.
                       n.add_playindexs(-1);
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(role()->headUnlocked[0], 0); }},
        NoticeCase{"ActivityListKeepsThreeAndTheCount", 160,
                   [] {
                       return activityList({4, 5, 6, 7});
                   },
                   [](auto&) {
                       // As with the daily match, the count tells how many were sent, here 4,
                       // while only the first three are stored. It must not be used unchecked as a
                       // bound for activityInfos.
                       EXPECT_EQ(table()->activityCount, 4);
                       EXPECT_EQ(table()->activityInfos[2].index, 6);
                       EXPECT_EQ(table()->activityInfos[0].showTime, "20:00");
                       EXPECT_EQ(table()->activityInfos[0].size, 24);
                       EXPECT_EQ(table()->activityInfos[0].red, 9);
                   }},
        NoticeCase{"ActivityListWithAnIndexOutOfRangeIsRefused", 160,
                   [] {
                       // 24 lies outside the accepted indexes. The valid 4 ahead of it is not
                       // stored either, and the count stays 0.
                       return activityList({4, 24});
                   },
                   [](auto&) {
                       EXPECT_EQ(table()->activityCount, 0);
                       EXPECT_EQ(table()->activityInfos[0].index, 0);
                   }},
        NoticeCase{"ActivityResultsStayAlignedAndQueueTheirPopUp", 167,
                   [] {
                       // The results are spread over several lists that belong together by
                       // position: entry i of each describes result i. Every result therefore has
                       // to add one element to every list.
                       msg::world::STCActivityBonusInfoNotify n;
                       for (int i = 0; i < 2; ++i) {
                           msg::data::ActivityBonusInfo* r = n.add_bonusinfo();
                           r->set_id("b" + std::to_string(i));
                           *r->mutable_title() = run("t", 28);
                           r->set_builddate("d" + std::to_string(i));
                           r->set_rank(i + 1);
                       }
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->activityBonusIds, (std::vector<std::string>{"b0", "b1"}));
                       EXPECT_EQ(role()->activityBonusRanks, (std::vector<int>{1, 2}));
                       EXPECT_EQ(role()->activityBonusDates[1], "d1");
                       ASSERT_EQ(role()->activityBonusTitles.size(), 2u);
                       EXPECT_EQ(role()->activityBonusTitles[0].size, 28);  // kept
                       // Neither rank text nor bonus text was sent, but both lists still have two
                       // entries. Without those blank entries a later result's text would slip to
                       // an earlier position.
                       EXPECT_EQ(role()->activityBonusRankTexts.size(), 2u);
                       EXPECT_EQ(role()->activityBonusTexts.size(), 2u);
                       EXPECT_TRUE(role()->activityResultPending);
                       EXPECT_TRUE(role()->hintOrderPending);
                       EXPECT_EQ(hints()->queued(), std::deque<int>{301});
                   }},
        NoticeCase{"NoActivityResultsQueueNothing", 167, [] { return std::string(); },
                   [](auto&) {
                       EXPECT_FALSE(role()->activityResultPending);
                       EXPECT_FALSE(role()->hintOrderPending);
                       EXPECT_TRUE(hints()->queued().empty());
                   }},
        NoticeCase{"ActivityPowerBySlot", 169, [] { return powerNotice(5); },
                   [](auto&) {
                       EXPECT_EQ(role()->activitySp[5], 3);
                       EXPECT_EQ(role()->tiketNum, 6);
                   }},
        NoticeCase{"ActivityPowerForSlot24IsRefused", 169, [] { return powerNotice(24); },
                   [](auto&) { EXPECT_EQ(role()->tiketNum, 0); }},
        NoticeCase{"ActivityEndRemovesItsInvitation", 170,
                   [] {
                       // Ending activity 1 removes the hint 200 + 1 = 201. The 203 beside it
                       // belongs to another activity and has to stay queued.
                       hints()->pushPrior(201);
                       hints()->pushPrior(203);
                       msg::world::STCActivityEndNotify n;
                       n.set_index(1);
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(hints()->queued(), std::deque<int>{203}); }},
        NoticeCase{"ActivityEndOutOfRangeRemovesNothing", 170,
                   [] {
                       hints()->pushPrior(101);
                       msg::world::STCActivityEndNotify n;
                       n.set_index(-99);  // 200 - 99 would name the sign-in board
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(hints()->queued(), std::deque<int>{101}); }},
        NoticeCase{"ActivityStartsFillTheirSlotsAndQueueInOrder", 171,
                   [] {
                       return activityBegin({201, 203});
                   },
                   [](auto&) {
                       // Priority 201 less 200 gives slot 1, and 203 gives slot 3. Slot 2 lies
                       // between them and must stay empty, so slots follow the priority and not
                       // the order of arrival.
                       const ActivityBeginNotice& first = role()->activityNotices[1];
                       ASSERT_EQ(first.title.size(), 1u);
                       EXPECT_EQ(first.title[0].text, "title201");
                       // The received size of 30 is dropped here, as it is for the daily match,
                       // whereas titles of activity results keep theirs.
                       EXPECT_EQ(first.title[0].size, 0);
                       EXPECT_EQ(first.bonus.size(), 2u);
                       EXPECT_EQ(role()->activityNotices[3].title[0].text, "title203");
                       EXPECT_TRUE(role()->activityNotices[2].title.empty());
                       hints()->popPrior();
                       EXPECT_EQ(hints()->checkPrior(), 203);  // 201 was shown first
                   }},
        NoticeCase{"ActivityStartOutsideTheSlotsIsRefusedWhole", 171,
                   [] {
                       // 224 would be slot 24, outside the accepted range. 201 comes first and is
                       // valid, yet neither its slot nor its hint may appear.
                       return activityBegin({201, 224});
                   },
                   [](auto&) {
                       EXPECT_TRUE(role()->activityNotices[1].title.empty());
                       EXPECT_TRUE(hints()->queued().empty());
                   }},
        NoticeCase{"LotteryCoolDownInSeconds", 194,
                   [] {
                       msg::world::STCLotteryInfoNotify n;
                       n.set_freenum(2);
                       // The notice gives the cool-down in milliseconds and the store keeps
                       // seconds: 90000 becomes 90.0.
                       n.set_freecdtime(90000);
                       n.set_goldcost(300);
                       return bytesOf(n);
                   },
                   [](auto&) {
                       EXPECT_EQ(role()->lotteryFreeNum, 2);
                       EXPECT_DOUBLE_EQ(role()->lotteryFreeCdTime, 90.0);
                       EXPECT_EQ(role()->lotteryGoldCost, 300);
                   }},
        NoticeCase{"ShopGoodsReplaceTheList", 226,
                   [] {
                       return shopNotice({"card_10", "Phone-2"});
                   },
                   [](auto&) {
                       ASSERT_EQ(role()->shopGoods.size(), 2u);
                       EXPECT_EQ(role()->shopGoods[1].code, "Phone-2");
                       EXPECT_EQ(role()->shopGoods[1].price, 30);
                       EXPECT_EQ(role()->shopGoods[1].num, 4);
                       EXPECT_EQ(role()->shopDescribe, "store");
                   }},
        NoticeCase{"ShopGoodsCodeThatIsNoFileNameIsRefused", 226,
                   [] {
                       // A code has to be usable as a plain file name, which path separators rule
                       // out. The first code is fine, but one bad entry refuses the whole notice,
                       // so the earlier goods and description both remain.
                       return shopNotice({"ok", "../../x"});
                   },
                   [](auto&) {
                       ASSERT_EQ(role()->shopGoods.size(), 1u);
                       EXPECT_EQ(role()->shopGoods[0].code, "old");
                       EXPECT_EQ(role()->shopDescribe, "old");
                   }},
        NoticeCase{"VouchersHeld", 227,
                   [] {
                       msg::world::STCShoppingCardNotify n;
                       n.set_cardnum(14);
                       return bytesOf(n);
                   },
                   [](auto&) { EXPECT_EQ(role()->shoppingCardNum, 14); }},
        NoticeCase{"SignInNotSignedQueuesTheBoard", 268, [] { return signInfo(false, 101); },
                   [](auto&) {
                       EXPECT_EQ(role()->signDays, 3);
                       EXPECT_FALSE(role()->isSign);
                       EXPECT_EQ(hints()->queued(), std::deque<int>{101});
                       // The default of 9 is returned when the key was never stored. Reading 0
                       // therefore proves that the notice wrote it; the next row gets the 9 back
                       // because nothing was written.
                       EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 9), 0);
                   }},
        NoticeCase{"SignInAlreadySignedChangesNothing", 268, [] { return signInfo(true, 101); },
                   [](auto&) {
                       // The notice carries 3 days, but for a player who has already signed in
                       // they are not stored. Only the signed state itself is seen as true.
                       EXPECT_EQ(role()->signDays, 0);
                       EXPECT_TRUE(role()->isSign);
                       EXPECT_TRUE(hints()->queued().empty());
                       EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("NoticeCode", 9), 9);
                   }}),
    [](const testing::TestParamInfo<NoticeCase>& info) { return info.param.name; });

// Observers are told even when nothing was stored, so they must read the current values and not
// assume a change. Command 7 posts two names and command 226 one, in order of delivery.
TEST_F(Notices, NotificationsFollowAFailedDecodeToo) {
    deliver(7, "");
    // The second byte announces 127 bytes of content and none follow, so decoding fails. The empty
    // payload above fails differently: it is readable but lacks the required gold.
    deliver(226, std::string("\x12\x7f", 2));
    EXPECT_EQ(posted, (std::vector<std::string>{"updateOwnMoney", "updateOwnMoney_G", "updateShop"}));
    EXPECT_EQ(role()->gold, 4321);
    EXPECT_TRUE(log().contains("PzChangeMoney"));
}

TEST_F(Notices, ObserversReadStoresAlreadyWritten) {
    std::vector<int> seen;
    // Replaces the fixture's recorder and reads the store at the moment of posting. If
    // notifications went out before the parser ran, the list would hold 4321. The two entries come
    // from the two names that command 7 posts.
    pool.setNotificationPoster([&seen](const std::string&) { seen.push_back(role()->gold); });
    deliver(7, goldNotice(800));
    EXPECT_EQ(seen, (std::vector<int>{800, 800}));
}

// The second delivery finds 301 still queued and must not add another, or the player would get the
// same pop-up twice.
TEST_F(Notices, ResultPopUpIsQueuedOnceWhileItWaits) {
    msg::world::STCActivityBonusInfoNotify n;
    n.add_bonusinfo()->set_id("x");
    deliver(167, bytesOf(n));
    deliver(167, bytesOf(n));
    EXPECT_EQ(hints()->queued(), std::deque<int>{301});
}

TEST_F(Notices, TheQueueOfScrollingNoticesDropsTheOldestPastThreeHundred) {
    msg::world::STCSystemMessageNotify n;
    // Runs 301 times, with texts from 0 to 300, one more than the queue holds. The oldest, 0, is
    // dropped, so the front reads 1 and the count stays at 300.
    for (int i = 0; i <= 300; ++i) {
        // The message object is reused; without this, each notice would also carry the runs of
        // those before it.
        n.clear_messages();
        *n.add_messages() = run(std::to_string(i));
        deliver(96, bytesOf(n));
    }
    EXPECT_EQ(table()->rollNoticeCount(), 300u);
    EXPECT_EQ(table()->showRollNotice()[0].text, "1");
}

// Like NoticeCase, but the payload is built for a given id, and the check receives the ids to
// compare with. Their order matters, since the lists are expected in order of first arrival.
struct RepeatedUnlockCase {
    const char* name;
    int cmd;
    std::function<std::string(int id)> payload;
    std::vector<int> ids;  // sent in this order, each many times
    std::function<void(const std::vector<int>& ids)> expect;
};

class RepeatedUnlock : public Notices, public testing::WithParamInterface<RepeatedUnlockCase> {};

// Every id is sent 50 times, and the ids alternate: 3, 40, 3, 40 and so on. Comparing only with
// the last stored entry would not catch these repeats; the whole list has to be searched.
TEST_P(RepeatedUnlock, HoldsEachIdOnce) {
    const RepeatedUnlockCase& c = GetParam();
    for (int round = 0; round < 50; ++round) {
        for (int id : c.ids) deliver(c.cmd, c.payload(id));
    }
    c.expect(c.ids);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RepeatedUnlock,
    testing::Values(RepeatedUnlockCase{"AchievementUnlockAnswers",
                                       132,
                                       [](int id) { return unlockAnswer(id, true); },
                                       {3, 40},
                                       [](const std::vector<int>& ids) {
                                           EXPECT_EQ(AchieveCheck::GetInstance()->unlockedIds, ids);
                                           // The 9 was there before the first delivery and keeps
                                           // its place; 3 and 40 follow once each, although 100
                                           // answers arrived.
                                           EXPECT_EQ(role()->newAchievements, (std::vector<int>{9, 3, 40}));
                                       }},
                    RepeatedUnlockCase{"PortraitUnlocks",
                                       147,
                                       [](int id) {
                                           // Names the portrait twice in one notice, so repeats
                                           // inside a notice have to be caught as well as repeats
                                           // between notices.
                                           return headUnlock({id, id});
                                       },
                                       {3, 49},
                                       [](const std::vector<int>& ids) {
                                           EXPECT_EQ(role()->newHeadLocks, std::deque<int>(ids.begin(), ids.end()));
                                       }},
                    RepeatedUnlockCase{"PortraitStates",
                                       148,
                                       [](int id) {
                                           msg::world::STCHeadInfoNotify n;
                                           // Fills only the list that feeds the announcement
                                           // queue, again with a repeat inside the notice.
                                           n.add_playindexs(id);
                                           n.add_playindexs(id);
                                           return bytesOf(n);
                                       },
                                       {7},
                                       [](const std::vector<int>& ids) {
                                           EXPECT_EQ(role()->newHeadLocks, std::deque<int>(ids.begin(), ids.end()));
                                       }},
                    RepeatedUnlockCase{"AchievementStates",
                                       130,
                                       [](int id) {
                                           msg::world::STCAchievementInfoNotify n;
                                           n.add_indexs(id);
                                           // A state notice replaces the list each time, so
                                           // deliveries cannot pile up. What this row tests is the
                                           // same id given twice within one notice.
                                           n.add_playindexs(id);
                                           n.add_playindexs(id);
                                           return bytesOf(n);
                                       },
                                       {2},
                                       [](const std::vector<int>& ids) { EXPECT_EQ(role()->newAchievements, ids); }}),
    [](const testing::TestParamInfo<RepeatedUnlockCase>& info) { return info.param.name; });

// Goes by the table's own count, so a new row is covered without changing this test. Only the
// pointer is compared, no parser is called; a failure prints the command number of the row without
// one.
TEST_F(Notices, EveryBuiltInRowRunsAParser) {
    for (size_t i = 0; i < kBuiltinNoticeCount; ++i)
        EXPECT_NE(builtinNotices()[i].parse, nullptr) << builtinNotices()[i].cmd;
}

}  // namespace
