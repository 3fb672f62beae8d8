// Login, hall and feature answers: each parser's members and store fields after a well-formed
// answer, and the refusal of one lacking a required field or carrying an index, portrait, cell or
// address out of range.

#include <gtest/gtest.h>

#include <string>

#include "ParserTestSupport.h"
#include "PzLogin.h"
#include "activity/ActivityCommand.pb.h"
#include "base/Log.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "player/PlayerCommand.pb.h"
#include "shop/ShopCommand.pb.h"

namespace {

using parsertest::bytesOf;
using parsertest::parsed;

// Gives the process-wide role record that the parsers write into. Tests read their results from
// it, so what one parse stored stays there until resetStores() runs.
RoleControlData* role() { return RoleControlData::GetInstance(); }

class LoginParsers : public testing::Test {
protected:
    // The stores outlive a single test, so each one starts by putting them back to known values.
    // Those values are recognisable, such as a win rate of 55, 4321 gold and the name "me", which
    // lets a test tell an untouched field from one written with zero.
    void SetUp() override { parsertest::resetStores(); }
    // Captures log output for the length of a test, so tests can require that a refusal names its
    // parser or that a session id is not written out.
    engine::LogCapture log;
};

// Builds a complete role record whose failures are derived as games - wins, so 9 games with 7 wins
// give 2. The remaining fields have fixed values that LoginCopiesTheWholeRole compares one by one;
// a change here must be repeated there.
msg::data::RoleBaseInfo roleRecord(int games, int wins, int head = 5) {
    msg::data::RoleBaseInfo r;
    r.set_name("Wren");
    r.set_title(40);
    r.set_playtime(games);
    r.set_victorytime(wins);
    r.set_failuretime(games - wins);
    r.set_maximumwinning(4);
    r.set_springtime(1);
    r.set_headicon(head);
    r.set_gold(2500);
    r.set_boomnum(6);
    r.set_nowmumfailed(2);
    r.set_nowimumwinning(1);
    r.set_canuseachievement(8);
    r.set_gmlv(1);
    r.set_taskcompletenum(3);
    return r;
}

// The suggested names are set in every answer, with or without a role. That lets the cases show
// that they are stored for an account without a role and left alone otherwise.
std::string loginAnswer(bool ok, bool withRole, int games = 9, int wins = 7, int head = 5) {
    msg::player::STCAccountLogin n;
    n.set_issucceed(ok);
    if (withRole) *n.mutable_roledata() = roleRecord(games, wins, head);
    n.set_malename("Bo");
    n.set_femalename("Ivy");
    return bytesOf(n);
}

// Holds one login answer and the expected outcome in both the parser and the store. noRole is
// separate from ok because an account without a role is still a successful login.
struct LoginCase {
    const char* name;
    std::string payload;
    bool ok;
    bool noRole;
    int winRate;  // stored afterwards (55 untouched)
    int gold;     // stored afterwards (4321 untouched)
    std::string maleName;
};

class Login : public LoginParsers, public testing::WithParamInterface<LoginCase> {};

// Checks the parser's own flags and the shared record together, since a refusal has to show in the
// first and leave the second as it was.
TEST_P(Login, StoresTheRoleOrTheSuggestedNames) {
    const LoginCase& c = GetParam();
    PzLogin p = parsed<PzLogin>(34953, c.payload);
    EXPECT_EQ(p.isSuccess, c.ok);
    EXPECT_EQ(p.noRole, c.noRole);
    EXPECT_EQ(role()->winRate, c.winRate);
    EXPECT_EQ(role()->gold, c.gold);
    EXPECT_EQ(role()->maleName, c.maleName);
}

// The win rate is a whole percentage rounded down: 7 of 9 is 77.7 and is stored as 77, and no
// games at all gives 0 instead of a division by zero. The refused answers keep 55 and 4321 even
// though they carry a role, so nothing may be stored before the flag, the portrait and the
// required fields have been checked. For a refusal noRole stays false, which keeps it distinct
// from an account that still needs a role.
INSTANTIATE_TEST_SUITE_P(
    Cases, Login,
    testing::Values(LoginCase{"SevenWinsOfNine", loginAnswer(true, true), true, false, 77, 2500, ""},
                    LoginCase{"NoGamesYet", loginAnswer(true, true, 0, 0), true, false, 0, 2500, ""},
                    LoginCase{"AccountWithoutRole", loginAnswer(true, false), true, true, 55, 4321, "Bo"},
                    LoginCase{"Refused", loginAnswer(false, true), false, false, 55, 4321, ""},
                    LoginCase{"PortraitOutOfRange", loginAnswer(true, true, 9, 7, 60), false, false, 55, 4321, ""},
                    LoginCase{"RoleLackingAField",
                              [] {
                                  msg::player::STCAccountLogin n;
                                  n.set_issucceed(true);
                                  *n.mutable_roledata() = roleRecord(9, 7);
                                  // The record otherwise matches the one in SevenWinsOfNine, so
                                  // the missing name alone causes the refusal.
                                  n.mutable_roledata()->clear_name();
                                  return bytesOf(n);
                              }(),
                              false, false, 55, 4321, ""}),
    [](const testing::TestParamInfo<LoginCase>& info) { return info.param.name; });

TEST_F(LoginParsers, LoginCopiesTheWholeRole) {
    ASSERT_TRUE(parsed<PzLogin>(34953, loginAnswer(true, true)).isSuccess);
    EXPECT_EQ(role()->name, "Wren");
    EXPECT_EQ(role()->title, 40);
    EXPECT_EQ(role()->headIcon, 5);
    EXPECT_EQ(role()->playTime, 9);
    EXPECT_EQ(role()->victoryTime, 7);
    EXPECT_EQ(role()->failureTime, 2);
    EXPECT_EQ(role()->maximumWinning, 4);
    EXPECT_EQ(role()->springTime, 1);
    EXPECT_EQ(role()->boomNum, 6);
    EXPECT_EQ(role()->nowmumFailed, 2);
    EXPECT_EQ(role()->nowimumWinning, 1);
    EXPECT_EQ(role()->canUseAchievement, 8);
    EXPECT_EQ(role()->gmLv, 1);
    EXPECT_EQ(role()->taskCompleteNum, 3);
}

// The outcome depends on whether the answer carries a role, not on its flag: with the flag false
// and a role present the parser reports success and stores it, and with the role removed it
// reports failure.
TEST_F(LoginParsers, CreatedRoleIsStoredWhateverItsSuccessFlagSays) {
    msg::player::STCCreateRole n;
    n.set_issucceed(false);
    *n.mutable_roledata() = roleRecord(0, 0);
    EXPECT_TRUE(parsed<PzRoleMessage>(4, bytesOf(n)).isSuccess);
    EXPECT_EQ(role()->name, "Wren");
    EXPECT_EQ(role()->winRate, 0);

    // Without this reset the name from the first answer would still be in the store, and the check
    // for "me" could not show that the second answer wrote nothing.
    parsertest::resetStores();
    n.clear_roledata();
    EXPECT_FALSE(parsed<PzRoleMessage>(4, bytesOf(n)).isSuccess);
    EXPECT_EQ(role()->name, "me");
}

TEST_F(LoginParsers, QueueNoticeStoresOnlyWhenItSucceeds) {
    login::STCQueueNotify n;
    n.set_issuccess(true);
    n.set_queueid("q7");
    n.set_currentpos(12);
    n.set_waittime(60);
    PzLoginLineUp p = parsed<PzLoginLineUp>(40966, bytesOf(n));
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.position, 12);
    EXPECT_EQ(role()->queuePos, 12);
    EXPECT_EQ(role()->queueWaitTime, 60);
    EXPECT_EQ(role()->queueId, "q7");

    parsertest::resetStores();
    // The other fields keep their values from the accepted notice, so the message still offers a
    // position and an id. The parser must report position 0 and leave the stored id empty
    // regardless.
    n.set_issuccess(false);
    PzLoginLineUp refused = parsed<PzLoginLineUp>(40966, bytesOf(n));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.position, 0);
    EXPECT_EQ(role()->queueId, "");
}

// One hand-over notice and the address expected in the store. An empty address stands for a
// refusal, and the test then expects the parser's own members to be empty too.
struct HandOverCase {
    const char* name;
    std::string ip;
    int port;
    std::string address;  // the stored logic-server address, "" when refused
};

class HandOver : public LoginParsers, public testing::WithParamInterface<HandOverCase> {};

// An accepted notice is stored as address, colon and port. A refused one gives out neither the
// server address nor the session id, so a caller cannot go on with half of it. The session id must
// stay out of the log in both outcomes.
TEST_P(HandOver, NamesTheLogicServerOnlyWithAUsableAddress) {
    const HandOverCase& c = GetParam();
    login::STCEnterLogicServerNotify n;
    n.set_sessionid("secret-session");
    n.set_serverip(c.ip);
    n.set_host(c.port);
    PzLoginIp p = parsed<PzLoginIp>(40967, bytesOf(n));
    EXPECT_EQ(parseJsonData::GetInstance()->logicServerAddress, c.address);
    EXPECT_EQ(p.serverIp, c.address.empty() ? "" : c.ip);
    EXPECT_EQ(p.sessionId, c.address.empty() ? "" : "secret-session");
    EXPECT_FALSE(log.contains("secret-session"));
}

// The refused ports lie just outside 1 to 65535. The refused addresses show that the text must be
// four dotted numbers and nothing else: no host name, no three-part form, no trailing characters
// and no leading zero. The NUL case passes an explicit length of 15, because building the string
// from the literal alone would stop at the NUL and leave a valid address.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandOver,
    testing::Values(HandOverCase{"DottedAddressAndPort", "10.0.0.7", 9001, "10.0.0.7:9001"},
                    HandOverCase{"PortZero", "10.0.0.7", 0, ""}, HandOverCase{"PortTooLarge", "10.0.0.7", 65536, ""},
                    HandOverCase{"HostName", "logic.example", 9001, ""}, HandOverCase{"ThreeParts", "10.0.7", 9001, ""},
                    HandOverCase{"TrailingText", "10.0.0.7;rm", 9001, ""},
                    // Read up to the NUL the text is an address; the client
                    // would connect to the port written after it.
                    HandOverCase{"NulInsideTheAddress", std::string("127.0.0.1\0:1234", 15), 9001, ""},
                    HandOverCase{"LeadingZero", "10.0.0.07", 9001, ""}),
    [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.name; });

TEST_F(LoginParsers, RoomCountsGoToHallOrActivityRooms) {
    msg::player::STCSynRoomPlayerNum n;
    // Indexes 0 and 2 land in the hall counts, while 5 and 23 land in the activity counts under
    // the same index, without an offset. Each count is 100 + index, so a value in the wrong slot
    // is recognisable. Hall slot 1 stays 0 because no entry names it.
    for (int index : {0, 2, 5, 23}) {
        msg::data::RoomPlayerNum* room = n.add_roomplayerinfo();
        room->set_index(index);
        room->set_playernum(100 + index);
    }
    EXPECT_TRUE(parsed<PzUpdateOnline>(42, bytesOf(n)).isSuccess);
    EXPECT_EQ(role()->roomPlayerNum, (std::array<int, 3>{100, 0, 102}));
    EXPECT_EQ(role()->eventRoomPlayerNum[5], 105);
    EXPECT_EQ(role()->eventRoomPlayerNum[23], 123);
    EXPECT_EQ(role()->eventRoomPlayerNum[0], 0);

    parsertest::resetStores();
    // The added entry refuses the whole message. The entry for index 0 is still in it, yet its
    // count is not stored, so all entries have to be checked before the first is written.
    n.add_roomplayerinfo()->set_index(24);
    EXPECT_FALSE(parsed<PzUpdateOnline>(42, bytesOf(n)).isSuccess);
    EXPECT_EQ(role()->roomPlayerNum[0], 0);
    EXPECT_TRUE(log.contains("PzUpdateOnline"));
}

// Makes a piece of styled text. The size is given so that tests can tell lists that keep it from
// lists that drop it.
msg::data::TextInfo run(const std::string& text, int size) {
    msg::data::TextInfo r;
    r.set_text(text);
    r.set_size(size);
    r.set_green(200);
    return r;
}

TEST_F(LoginParsers, OpenedActivityReplacesItsLists) {
    msg::world::STCOpenActivity n;
    msg::data::AcitivtyRuleInfo* rules = n.mutable_ruleinfo();
    *rules->add_bonusdes() = run("bonus", 20);
    *rules->add_bonusrankdes() = run("rank 1-3", 20);
    *rules->add_ruledes() = run("rule", 20);
    // The score rule has two pieces of text; the second ends up in the rule's second list, and the
    // third list stays empty because no third piece was sent.
    msg::data::AcitivtyScoreInfo* score = rules->add_acitivtyscoreinfo();
    *score->add_textinfo() = run("win", 26);
    *score->add_textinfo() = run("+3", 28);
    msg::data::Ranks* row = n.mutable_rankinfo()->add_rankinfos();
    row->set_name("top");
    row->set_value(90);
    row->set_value2(5);
    n.mutable_rankinfo()->set_selfscore(12);
    n.mutable_rankinfo()->set_selfrank(4);
    n.set_index(5);
    n.set_buyspcostgold(1000);
    n.set_buyspcosttiket(2);
    n.set_endtime(90000);
    ASSERT_TRUE(parsed<PzActiveRole>(164, bytesOf(n)).isSuccess);
    // The reset store already holds one entry in this list, as the next test shows, so a size of 1
    // means the old entry was replaced and not added to.
    ASSERT_EQ(role()->activityBonusDes.size(), 1u);
    EXPECT_EQ(role()->activityBonusDes[0].text, "bonus");
    // The text was sent with size 20, but the bonus list does not take the size over, unlike the
    // score rules below.
    EXPECT_EQ(role()->activityBonusDes[0].size, 0);
    EXPECT_EQ(role()->activityBonusRankDes[0].text, "rank 1-3");
    EXPECT_EQ(role()->activityRuleDes[0].text, "rule");
    ASSERT_EQ(role()->activityRankRows.size(), 1u);
    EXPECT_EQ(role()->activityRankRows[0].name, "top");
    EXPECT_EQ(role()->activityRankRows[0].score, 90);
    EXPECT_EQ(role()->activitySelfScore, 12);
    EXPECT_EQ(role()->activitySelfRank, 4);
    EXPECT_EQ(role()->activityScoreInfoNum, 1);
    ASSERT_EQ(role()->activityScoreInfos.size(), 1u);
    const ActivityUpdateNotice& rule = role()->activityScoreInfos[0];
    ASSERT_EQ(rule.second.size(), 1u);
    EXPECT_EQ(rule.second[0].size, 28);  // score rules keep their size
    EXPECT_TRUE(rule.third.empty());
    EXPECT_EQ(role()->activityIndex, 5);
    EXPECT_EQ(role()->activitySpGoldPrice, 1000);
    EXPECT_EQ(role()->activitySpTiketPrice, 2);
    // The end time is stored as a thousandth of the number sent: 90000 becomes 90.0.
    EXPECT_DOUBLE_EQ(role()->activityEndTime, 90.0);
}

TEST_F(LoginParsers, OpenedActivityWithoutRulesEmptiesTheListsAndOutOfRangeIsRefused) {
    // An empty payload is a valid answer in which no field is set. It counts as success and clears
    // the lists, so entries of a previously opened activity do not remain.
    EXPECT_TRUE(parsed<PzActiveRole>(164, "").isSuccess);
    EXPECT_TRUE(role()->activityBonusDes.empty());
    EXPECT_TRUE(role()->activityRankRows.empty());
    EXPECT_EQ(role()->activityScoreInfoNum, 0);

    parsertest::resetStores();
    msg::world::STCOpenActivity n;
    n.set_index(30);
    EXPECT_FALSE(parsed<PzActiveRole>(164, bytesOf(n)).isSuccess);
    // The refused answer has no rules either, and accepting it would have emptied this list. The
    // surviving entry shows that the index is checked before anything is cleared.
    EXPECT_EQ(role()->activityBonusDes.size(), 1u);
    EXPECT_EQ(role()->activityIndex, 0);
}

struct LotteryCase {
    const char* name;
    bool succeeded;
    std::string code;
    bool ok;
    int cell;
};

class LotteryDraw : public LoginParsers, public testing::WithParamInterface<LotteryCase> {};

// The code arrives as text and has to be a number that names a cell. A refusal also reports 0,
// which is a real cell as the Cell0 case shows, so callers must look at ok before using prizeCode.
TEST_P(LotteryDraw, NamesACellOfTheWheel) {
    const LotteryCase& c = GetParam();
    msg::world::STCLottery n;
    n.set_issucceed(c.succeeded);
    n.set_code(c.code);
    PzLotteryAwardInfor p = parsed<PzLotteryAwardInfor>(193, bytesOf(n));
    EXPECT_EQ(p.ok, c.ok);
    EXPECT_EQ(p.prizeCode, c.cell);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LotteryDraw,
    testing::Values(LotteryCase{"Cell12", true, "12", true, 12}, LotteryCase{"Cell0", true, "0", true, 0},
                    LotteryCase{"Refused", false, "12", false, 0}, LotteryCase{"Cell14", true, "14", false, 0},
                    LotteryCase{"Negative", true, "-1", false, 0}, LotteryCase{"NotANumber", true, "x", false, 0}),
    [](const testing::TestParamInfo<LotteryCase>& info) { return info.param.name; });

TEST_F(LoginParsers, PortraitUnlockAnswerNamesAPortraitOfTheTable) {
    msg::world::STCUnLockHead n;
    n.set_issucceed(true);
    n.set_index(8);
    PzUnlockHead p = parsed<PzUnlockHead>(146, bytesOf(n));
    EXPECT_TRUE(p.ok);
    EXPECT_EQ(p.index, 8);
    // The flag is still true here, so the refusal comes from the index alone. The last check
    // reverses this: a valid index with a false flag is reported as 0.
    n.set_index(50);
    EXPECT_FALSE(parsed<PzUnlockHead>(146, bytesOf(n)).ok);
    n.set_index(8);
    n.set_issucceed(false);
    EXPECT_EQ(parsed<PzUnlockHead>(146, bytesOf(n)).index, 0);
}

// These answers mostly pass on a flag or a few values. The empty payload shows that a missing flag
// reads as false, and the truncated one shows that bytes which do not parse are reported as a
// failure in the same way.
TEST_F(LoginParsers, PlainAnswersCopyTheirFlag) {
    msg::player::STCSyncWorldTime time;
    EXPECT_FALSE(parsed<PzWorldTime>(2, bytesOf(time)).isSuccess);  // worldTime is required
    time.set_worldtime(1.5e9);
    EXPECT_TRUE(parsed<PzWorldTime>(2, bytesOf(time)).isSuccess);

    msg::player::STCGetRandomName name;
    name.set_name("Ash");
    name.set_sex(1);
    PzCreatName suggested = parsed<PzCreatName>(29, bytesOf(name));
    EXPECT_EQ(suggested.name, "Ash");
    EXPECT_EQ(suggested.sex, 1);

    msg::player::STCEnterHall hall;
    hall.set_issucceed(true);
    EXPECT_TRUE(parsed<PzEnterHall>(31, bytesOf(hall)).isSucceed);
    msg::player::STCPlayerRecharge recharge;
    recharge.set_issucceed(true);
    EXPECT_TRUE(parsed<PzShowRechargeResult>(51, bytesOf(recharge)).isSucceed);
    EXPECT_FALSE(parsed<PzShowRechargeResult>(51, "").isSucceed);
    msg::world::STCEnterActivity activity;
    activity.set_issucceed(true);
    EXPECT_TRUE(parsed<PzEnterActivity>(162, bytesOf(activity)).isSucceed);
    msg::world::STCLotteryEnter lottery;
    lottery.set_issucceed(true);
    EXPECT_TRUE(parsed<PzLotterEnter>(196, bytesOf(lottery)).ok);
    msg::world::STCExchangeShop exchange;
    exchange.set_issucceed(true);
    EXPECT_TRUE(parsed<PzShopBuy>(225, bytesOf(exchange)).ok);
    EXPECT_FALSE(parsed<PzShopBuy>(225, std::string("\x18", 1)).ok);  // cut inside a field
}

}  // namespace
