// Room and table messages: each parser's effect on the player and table records and on its own
// members, and the refusal of a message whose seat, card list, deal or room index no table may
// take (nothing stored, the flag false).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParserTestSupport.h"
#include "PzTable.h"
#include "activity/ActivityCommand.pb.h"
#include "base/Log.h"
#include "player/PlayerCommand.pb.h"

namespace {

using parsertest::bytesOf;
using parsertest::parsed;
using parsertest::withVarint;

// The parsers write into these two shared records, so whatever one parse stores is still there at
// the next parse and in the next test. A test reads the outcome here as well as from the returned
// parser object. A test that parses twice and needs a fresh start for the second must reset the
// stores in between.
RoleControlData* role() { return RoleControlData::GetInstance(); }
SystemControlData* table() { return SystemControlData::GetInstance(); }

// Cards are stored as colour times 100 plus count, which ends at 414 for "4_14", so 999 can come
// from no message. A list that still equals this was not written, whereas an accepted message with
// no cards leaves an empty list.
const std::vector<int> kUntouched = {999};

class TableParsers : public testing::Test {
protected:
    // The records outlive the fixture object, so each test has to begin by putting them back.
    // Expectations further down lean on the values this leaves: own seat 1, gold 4321, activity
    // index 0, the card lists holding 999, and -1 for the room state, the first bidder and the
    // chat seat.
    void SetUp() override { parsertest::resetStores(); }
    engine::LogCapture log;
};

// The 54 card texts of one deck in a fixed order: the four suits of three to two, the jokers.
std::vector<std::string> deck() {
    // A card's index is 13 times its colour plus its count: "0_12" is at 12, "3_0" at 39, "3_12"
    // at 51. The jokers follow at 52 and 53. The swaps in deal() and the slices taken by the tests
    // depend on this order.
    std::vector<std::string> cards;
    for (int colour = 0; colour < 4; ++colour)
        for (int count = 0; count <= 12; ++count) cards.push_back(std::to_string(colour) + "_" + std::to_string(count));
    cards.push_back("4_13");
    cards.push_back("4_14");
    return cards;
}

// A deal: seat s gets cards [17 s, 17 s + 17) of the deck, the bottom the last three, which are
// moved to the front so the bottom reads 4_14, 0_12, 3_0 as in the documented example.
std::string deal(const std::function<void(msg::player::STCGameBeginNotify&)>& edit = nullptr) {
    // Swapping, unlike overwriting, keeps the 54 cards distinct, so the unedited deal stays valid.
    // The displaced cards end up in hands: "4_13" goes to index 12 in seat 0's hand and "3_12" to
    // index 39 in seat 2's.
    std::vector<std::string> cards = deck();
    std::swap(cards[51], cards[53]);  // 4_14
    std::swap(cards[52], cards[12]);  // 0_12
    // By now index 53 holds "3_12", put there by the first swap, so the order of the three lines
    // matters. Afterwards indices 51 to 53 read "4_14", "0_12", "3_0".
    std::swap(cards[53], cards[39]);  // 3_0
    msg::player::STCGameBeginNotify n;
    n.set_tichupos(msg::data::POS_MID);
    for (int seat = 0; seat < 3; ++seat) {
        msg::data::CardInfo* hand = n.add_cardinfos();
        hand->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
        // Seat 0 gets indices 0 to 16, seat 1 gets 17 to 33 and seat 2 gets 34 to 50, which leaves
        // exactly 51 to 53 for the bottom.
        for (int i = 0; i < 17; ++i) hand->add_cards(cards[17 * seat + i]);
    }
    for (int i = 51; i < 54; ++i) n.add_tichucards(cards[i]);
    // The edit comes after the whole deal is built, so a bad case starts from a valid message and
    // states just its own change.
    if (edit) edit(n);
    return bytesOf(n);
}

// Shows that the unedited deal is accepted; without that, the refusals below would prove nothing
// about their edits.
TEST_F(TableParsers, GameBeginFilesTheDealBySeat) {
    PzBeginGame p = parsed<PzBeginGame>(13, deal());
    ASSERT_TRUE(p.isSuccess);
    EXPECT_EQ(table()->bottomCards, (std::vector<int>{414, 12, 300}));
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(table()->seatCards[seat].size(), 17u) << seat;
    EXPECT_EQ(table()->seatCards[0][0], 0);
    // Seat 2's last card is deck index 50, "3_11", which is stored as 3 * 100 + 11 = 311.
    EXPECT_EQ(table()->seatCards[2].back(), 311);
    EXPECT_EQ(table()->grapTiChuPos, 1);
}

// The edit changes the message in place before it is serialised. The name becomes part of the
// gtest test name, so it may hold only letters, digits and underscores and must differ from the
// others.
struct BadDeal {
    const char* name;
    std::function<void(msg::player::STCGameBeginNotify&)> edit;
};

class RefusedDeals : public TableParsers, public testing::WithParamInterface<BadDeal> {};

// All four card lists are compared because a parser that stored while reading would already have
// filed the earlier hands when it met a fault in a later one. The log must also name the parser
// that refused.
TEST_P(RefusedDeals, LeaveTheTableAsItWas) {
    PzBeginGame p = parsed<PzBeginGame>(13, deal(GetParam().edit));
    EXPECT_FALSE(p.isSuccess);
    EXPECT_EQ(table()->bottomCards, kUntouched);
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(table()->seatCards[seat], kUntouched);
    EXPECT_EQ(table()->grapTiChuPos, -1);
    EXPECT_TRUE(log.contains("PzBeginGame"));
}

// The edits cover duplicates, counts, card texts and seats. "0_13" has a colour and a count that
// both occur in the deck, but not together: counts 13 and 14 belong to colour 4. "12" lacks the
// separator. POS_UP is seat 0, so giving it to the second hand deals seat 0 twice and seat 1 not
// at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDeals,
    testing::Values(BadDeal{"CardTwiceAcrossHands",
                            [](auto& n) { n.mutable_cardinfos(1)->set_cards(0, n.cardinfos(0).cards(0)); }},
                    BadDeal{"BottomCardAlsoInAHand", [](auto& n) { n.set_tichucards(0, n.cardinfos(2).cards(3)); }},
                    BadDeal{"SixteenCards", [](auto& n) { n.mutable_cardinfos(0)->mutable_cards()->RemoveLast(); }},
                    BadDeal{"EighteenCards", [](auto& n) { n.mutable_cardinfos(0)->add_cards("4_14"); }},
                    BadDeal{"TwoBottomCards", [](auto& n) { n.mutable_tichucards()->RemoveLast(); }},
                    BadDeal{"NoCardOfADeck", [](auto& n) { n.mutable_cardinfos(0)->set_cards(0, "0_13"); }},
                    BadDeal{"CardOutOfRange", [](auto& n) { n.mutable_cardinfos(0)->set_cards(0, "5_1"); }},
                    BadDeal{"MalformedCard", [](auto& n) { n.mutable_cardinfos(0)->set_cards(0, "12"); }},
                    BadDeal{"SeatDealtTwice", [](auto& n) { n.mutable_cardinfos(1)->set_posmark(msg::data::POS_UP); }},
                    BadDeal{"SeatMissing", [](auto& n) { n.mutable_cardinfos()->RemoveLast(); }},
                    BadDeal{"FirstBidderMissing", [](auto& n) { n.clear_tichupos(); }}),
    [](const testing::TestParamInfo<BadDeal>& info) { return info.param.name; });

// The seat is added to the serialised bytes as field 3 and not through a typed setter, so the same
// helper can also send a number that no seat has, such as 5.
std::string enterRoom(bool ok, int seat) {
    msg::player::STCEnterRoom n;
    n.set_issucceed(ok);
    return withVarint(bytesOf(n), 3, static_cast<uint64_t>(seat));
}

// The neighbours go round the table: down is (seat + 1) % 3 and up is (seat + 2) % 3. For seat 2
// that gives down 0 and up 1.
struct EnterCase {
    const char* name;
    int seat;
    int activityIndex;
    int up, down;
    int ownGold;  // the own seat's money afterwards
};

class EnterRoom : public TableParsers, public testing::WithParamInterface<EnterCase> {};

// The seat money starts at 7 everywhere to show whether it was written. In a hall room the own
// seat takes the player's 4321; with activity index 5 it keeps the 7.
TEST_P(EnterRoom, SeatsThePlayerAndHisNeighbours) {
    const EnterCase& c = GetParam();
    role()->activityIndex = c.activityIndex;
    role()->seatGold = {7, 7, 7};
    PzHome p = parsed<PzHome>(9, enterRoom(true, c.seat));
    ASSERT_TRUE(p.isSuccess);
    EXPECT_EQ(role()->ownSeat, c.seat);
    EXPECT_EQ(role()->upSeat, c.up);
    EXPECT_EQ(role()->downSeat, c.down);
    EXPECT_EQ(role()->seatName[c.seat], "me");
    EXPECT_EQ(role()->seatHeadIcon[c.seat], 3);
    EXPECT_EQ(role()->seatGold[c.seat], c.ownGold);
    // Index 1 is expected for all three seat numbers, so this flag goes by the place on the
    // screen, where the player himself is in the middle, and not by seat.
    EXPECT_TRUE(role()->playerInfoShown[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, EnterRoom,
                         testing::Values(EnterCase{"Seat0InAHallRoom", 0, 0, 2, 1, 4321},
                                         EnterCase{"Seat1InAnActivityRoom", 1, 5, 0, 2, 7},
                                         EnterCase{"Seat2InAHallRoom", 2, 0, 1, 0, 4321}),
                         [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

// The three payloads fail for different reasons: the server's refusal with a valid seat, an
// acceptance with an impossible seat, and no content at all. Own seat 1 is the value from the
// reset, so it shows that neither 2 nor 0 was stored.
TEST_F(TableParsers, EnterRoomRefusedOrWithAnUnknownSeatStoresNothing) {
    EXPECT_FALSE(parsed<PzHome>(9, enterRoom(false, 2)).isSuccess);
    EXPECT_FALSE(parsed<PzHome>(9, enterRoom(true, 5)).isSuccess);  // would read as seat 0
    EXPECT_FALSE(parsed<PzHome>(9, "").isSuccess);
    EXPECT_EQ(role()->ownSeat, 1);
    EXPECT_FALSE(role()->playerInfoShown[1]);
}

// Builds a complete, ready player with no cards. Callers add hands, passes or another state to the
// result.
msg::data::OtherPlayerInfo player(int seat, const std::string& name, int gold) {
    msg::data::OtherPlayerInfo p;
    p.set_title(1);
    p.set_gold(gold);
    p.set_headicon(102);  // a computer player's head: not the table's index to check here
    p.set_name(name);
    p.set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    p.set_state(msg::data::IS_READY);
    return p;
}

// The players are sent in the order 2, 1, 0, so the expected arrays hold only if each entry is
// filed by its seat mark and not by its position in the message.
TEST_F(TableParsers, RoomInformationSeatsEveryPlayerAndTheOwnMoneyOutsideActivities) {
    msg::player::STCGetRoomInfo n;
    *n.add_playerinfos() = player(2, "down", 300);
    *n.add_playerinfos() = player(1, "me", 1000);
    *n.add_playerinfos() = player(0, "up", 200);
    PzOtherRoleMessage p = parsed<PzOtherRoleMessage>(11, bytesOf(n));
    ASSERT_TRUE(p.isSuccess);
    EXPECT_EQ(p.seatCount, 3);
    EXPECT_EQ(role()->seatName, (std::array<std::string, 3>{"up", "me", "down"}));
    EXPECT_EQ(role()->seatGold, (std::array<int, 3>{200, 1000, 300}));
    EXPECT_EQ(role()->seatHeadIcon[0], 102);
    EXPECT_EQ(role()->playerInfoShown, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(role()->gold, 1000);

    // The first parse has set the gold to 1000. The reset brings back 4321, so the second parse
    // can show that it leaves the gold alone.
    parsertest::resetStores();
    role()->activityIndex = 4;
    EXPECT_TRUE(parsed<PzOtherRoleMessage>(11, bytesOf(n)).isSuccess);
    EXPECT_EQ(role()->gold, 4321);  // an activity score is no money
}

// The first entry is valid by itself, yet its name must not appear: the list has to be checked as
// a whole before anything is stored.
TEST_F(TableParsers, RoomInformationGivingASeatTwiceIsRefused) {
    msg::player::STCGetRoomInfo n;
    *n.add_playerinfos() = player(0, "a", 1);
    *n.add_playerinfos() = player(0, "b", 2);
    PzOtherRoleMessage p = parsed<PzOtherRoleMessage>(11, bytesOf(n));
    EXPECT_FALSE(p.isSuccess);
    EXPECT_EQ(p.seatCount, 0);
    EXPECT_EQ(role()->seatName[0], "");
}

std::string bid(int seat, bool grabs) {
    msg::player::STCGrapTiChuResultNotify n;
    n.mutable_tichuinfo()->set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    n.mutable_tichuinfo()->set_istichu(grabs);
    return bytesOf(n);
}

// A pass by seat 2 hands the bid to seat (2 + 1) % 3 = 0. A grab by seat 1 ends the bidding and
// gives that seat the first turn to play. The second parse works on the records left by the first,
// so grabTimes reads 2 after both.
TEST_F(TableParsers, BidResultPassesOnOrDecidesTheLandlord) {
    PzGropHost pass = parsed<PzGropHost>(16, bid(2, false));
    EXPECT_TRUE(pass.isSuccess);
    EXPECT_FALSE(pass.landlordDecided);
    EXPECT_EQ(table()->passPos, 2);
    EXPECT_EQ(table()->grapTiChuPos, 0);

    PzGropHost grab = parsed<PzGropHost>(16, bid(1, true));
    EXPECT_TRUE(grab.landlordDecided);
    EXPECT_EQ(table()->landlordPos, 1);
    EXPECT_EQ(table()->outCardPos, 1);
    EXPECT_EQ(table()->grabTimes, 2);

    EXPECT_FALSE(parsed<PzGropHost>(16, withVarint("", 2, 0)).isSuccess);  // an empty bid record
}

// The card type is written as a raw field 5, so that a case can send a type outside the known
// ones, such as 16.
std::string played(int seat, bool pass, int type, std::vector<std::string> cards) {
    msg::player::STCPlayerOutCardNotify n;
    n.set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    n.set_ispass(pass);
    for (const std::string& card : cards) n.add_cardsid(card);
    return withVarint(bytesOf(n), 5, static_cast<uint64_t>(type));
}

// The last three members are the table values expected afterwards. For a refused play they equal
// the starting values, and the cards stay at 999.
struct PlayCase {
    const char* name;
    std::string payload;
    bool ok;
    std::vector<int> cards;
    int cardType;
    int passCount;  // starting from 1
    bool bomb;      // starting from true
};

class PlayedCards : public TableParsers, public testing::WithParamInterface<PlayCase> {};

// The starting values are chosen so that a change shows: a pass raises passCount from 1 to 2, a
// play drops it to 0, and a refusal leaves it at 1. bombPlayed starts true so that clearing it can
// be seen.
TEST_P(PlayedCards, MoveTheTableOn) {
    const PlayCase& c = GetParam();
    table()->passCount = 1;
    table()->bombPlayed = true;
    table()->currentCardType = 2;
    PzOutCards p = parsed<PzOutCards>(22, c.payload);
    EXPECT_EQ(p.isSuccess, c.ok);
    EXPECT_EQ(table()->playedCards, c.cards);
    EXPECT_EQ(table()->currentCardType, c.cardType);
    EXPECT_EQ(table()->passCount, c.passCount);
    EXPECT_EQ(table()->bombPlayed, c.bomb);
}

// A pass sends type 15 and the empty play sends 9, but the stored type stays 2: it changes only
// along with cards. The rocket (14) and four of a kind (4) set the bomb flag, a pair clears it.
// The seat case appends a second value, 3, for field 3 after the valid seat 0, so the parser has
// to notice a seat that the enum does not know.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlayedCards,
    testing::Values(PlayCase{"PassCountsAndClearsTheBomb", played(0, true, 15, {}), true, {}, 2, 2, false},
                    PlayCase{"RocketIsABomb", played(2, false, 14, {"4_13", "4_14"}), true, {413, 414}, 14, 0, true},
                    PlayCase{"FourOfAKindIsABomb",
                             played(2, false, 4, {"0_5", "1_5", "2_5", "3_5"}),
                             true,
                             {5, 105, 205, 305},
                             4,
                             0,
                             true},
                    PlayCase{"PairIsNoBomb", played(1, false, 2, {"0_5", "1_5"}), true, {5, 105}, 2, 0, false},
                    PlayCase{"EmptyListKeepsTheType", played(1, false, 9, {}), true, {}, 2, 0, false},
                    PlayCase{"CardTwiceIsRefused", played(1, false, 2, {"0_5", "0_5"}), false, kUntouched, 2, 1, true},
                    PlayCase{"CardOutOfRangeIsRefused", played(1, false, 1, {"0_15"}), false, kUntouched, 2, 1, true},
                    PlayCase{"UnknownTypeIsRefused", played(1, false, 16, {"0_5"}), false, kUntouched, 2, 1, true},
                    PlayCase{"SeatOutOfRangeIsRefused", withVarint(played(0, false, 1, {"0_5"}), 3, 3), false,
                             kUntouched, 2, 1, true},
                    PlayCase{"TwentyOneCardsAreRefused",
                             played(1, false, 9,
                                    [] {
                                        // The first 21 cards of the deck, "0_0" to "1_7", are all
                                        // different and well formed, so it is the length that is
                                        // wrong here.
                                        std::vector<std::string> cards = deck();
                                        cards.resize(21);
                                        return cards;
                                    }()),
                             false, kUntouched, 2, 1, true}),
    [](const testing::TestParamInfo<PlayCase>& info) { return info.param.name; });

// The second parse moves the seat from 2 to 0, so a pass is recorded as that seat's move just as a
// play is.
TEST_F(TableParsers, PlayedCardsRecordTheSeat) {
    EXPECT_TRUE(parsed<PzOutCards>(22, played(2, false, 1, {"1_11"})).isPass == false);
    EXPECT_EQ(table()->lastOutPos, 2);
    EXPECT_TRUE(parsed<PzOutCards>(22, played(0, true, 15, {})).isPass);
    EXPECT_EQ(table()->lastOutPos, 0);
}

TEST_F(TableParsers, ChatCarriesSeatIndexAndKind) {
    msg::player::STCRoomChatNotify n;
    n.set_posmark(msg::data::POS_DOWN);
    n.set_chatindex(4);
    n.set_chattype(msg::data::EXPRESSION_CHAT);
    PzChat p = parsed<PzChat>(19, bytesOf(n));
    EXPECT_TRUE(p.isSuccess);
    EXPECT_EQ(p.chatType, 1);
    EXPECT_EQ(table()->chatPos, 2);
    EXPECT_EQ(table()->chatIndex, 4);

    // Without this reset the seat 2 from the accepted chat would still be stored, and the -1 below
    // could not show that the refused one wrote nothing.
    parsertest::resetStores();
    EXPECT_FALSE(parsed<PzChat>(19, withVarint(bytesOf(n), 2, 7)).isSuccess);  // no such kind
    EXPECT_EQ(table()->chatPos, -1);
}

// An undecodable message must leave -1 and not 0, because 0 is a real seat and the caller would
// apply the state or the doubling to that player.
TEST_F(TableParsers, StateAndDoubleAnswersNameNoSeatUnlessTheyDecode) {
    PzRoleState broken = parsed<PzRoleState>(24, "");
    EXPECT_EQ(broken.posMark, -1);
    msg::player::STCPlayerStateChangedNotify state;
    state.set_posmark(msg::data::POS_DOWN);
    state.set_state(msg::data::IS_AUTO);
    PzRoleState good = parsed<PzRoleState>(24, bytesOf(state));
    EXPECT_EQ(good.posMark, 2);
    EXPECT_EQ(good.state, 2);

    EXPECT_EQ(parsed<PzRedouble>(53, "").pos, -1);
    msg::player::STCPlayerRedoubleNotify twice;
    twice.set_pos(msg::data::POS_MID);
    twice.set_isredouble(true);
    PzRedouble doubled = parsed<PzRedouble>(53, bytesOf(twice));
    EXPECT_EQ(doubled.pos, 1);
    EXPECT_TRUE(doubled.isRedouble);
}

// Room 2 may be entered but is no activity room, so the index stays 0. Room 5 is stored. Index 24
// is refused although the message says yes, and the 5 from before stays.
TEST_F(TableParsers, MayEnterAnswerSetsTheActivityRoomOnly) {
    auto answer = [](int room) {
        msg::player::STCRequestEnterRoom n;
        n.set_iscanenter(true);
        n.set_roomindex(room);
        return bytesOf(n);
    };
    EXPECT_TRUE(parsed<PzIsPlaying>(27, answer(2)).isCanEnter);
    EXPECT_EQ(role()->activityIndex, 0);
    EXPECT_TRUE(parsed<PzIsPlaying>(27, answer(5)).isCanEnter);
    EXPECT_EQ(role()->activityIndex, 5);
    EXPECT_FALSE(parsed<PzIsPlaying>(27, answer(24)).isCanEnter);
    EXPECT_EQ(role()->activityIndex, 5);
}

TEST_F(TableParsers, PlainAnswersCopyTheirFields) {
    msg::player::STCGetSendGold gift;
    gift.set_issucceed(true);
    gift.set_value(300);
    gift.set_num(2);
    PzGetSendMoney money = parsed<PzGetSendMoney>(37, bytesOf(gift));
    EXPECT_TRUE(money.ok);
    EXPECT_EQ(money.value, 300);
    EXPECT_EQ(money.num, 2);
    // The message still carries the value 300; the 0 shows that the parser looks at the success
    // flag before it copies the amount.
    gift.set_issucceed(false);
    EXPECT_EQ(parsed<PzGetSendMoney>(37, bytesOf(gift)).value, 0);  // only when ok

    msg::player::STCReconnection back;
    back.set_issucceed(true);
    back.set_isingame(true);
    EXPECT_TRUE(parsed<PzOffLine>(39, bytesOf(back)).inGame);
    // isingame is still true in the message, so a failed reconnection must override it.
    back.set_issucceed(false);
    EXPECT_FALSE(parsed<PzOffLine>(39, bytesOf(back)).inGame);

    msg::player::STCReconnectionEnter enter;
    enter.set_isucceed(true);
    EXPECT_TRUE(parsed<PzCheckOnline>(33, bytesOf(enter)).iSucceed);
    msg::player::STCReadyGameRequest ready;
    ready.set_issucceed(true);
    EXPECT_TRUE(parsed<PzGameReady>(46, bytesOf(ready)).isSucceed);
    EXPECT_FALSE(parsed<PzGameReady>(46, "").isSucceed);

    msg::world::STCActivityRoomGameEndNotify end;
    end.set_oldrank(9);
    end.set_currentrank(4);
    EXPECT_TRUE(parsed<PzActiveGameOver>(168, bytesOf(end)).isSuccess);
    EXPECT_EQ(role()->activityOldRank, 9);
    EXPECT_EQ(role()->activityCurrentRank, 4);
}

// A valid message that the restore tests change in one respect. The hands are short because a
// restore may come in the middle of a game, so the 17-card rule of a fresh deal does not apply.
msg::player::STCReconnectionGame restore() {
    msg::player::STCReconnectionGame n;
    n.set_isucceed(true);
    n.set_roomstate(msg::data::OUT_CARD);
    n.set_graptichupos(msg::data::POS_DOWN);
    n.set_grapnum(2);
    n.set_outcardpos(msg::data::POS_UP);
    n.set_currentcardtypr(msg::data::DOUBLE_CARD);
    n.set_tichuoutcardnum(3);
    n.set_roomindex(1);
    n.add_tichucards("4_14");
    n.add_tichucards("0_12");
    n.add_tichucards("3_0");
    // Own seat 1: upper 0, lower 2.
    msg::data::OtherPlayerInfo* up = n.add_playerinfos();
    *up = player(0, "up", 200);
    up->set_state(msg::data::IS_AUTO);
    up->add_cards("1_1");
    up->add_lastoutcard("2_2");
    // Two of the three players have passed, seats 0 and 2, and that makes the expected passCount
    // of 2.
    up->set_ispass(true);
    up->set_boomsnum(1);
    msg::data::OtherPlayerInfo* own = n.add_playerinfos();
    *own = player(1, "me", 1000);
    own->add_cards("0_0");
    // "4_14" is also among the bottom cards. A restored hand may hold a bottom card, unlike a hand
    // in a fresh deal, where the same overlap is refused.
    own->add_cards("4_14");
    own->set_isredouble(true);
    own->set_isoperaredouble(true);
    msg::data::OtherPlayerInfo* down = n.add_playerinfos();
    *down = player(2, "down", 300);
    down->set_state(msg::data::IS_FLEE);
    down->add_cards("3_3");
    down->set_ispass(true);
    return n;
}

// The own seat is moved from 1 to 2 so that seat number and view differ. Card lists go by view: 0
// is upper, 1 own, 2 lower. Seat 0 is now the lower neighbour, so its "1_1" lands in list 2 as
// 101. Names, bomb counts and doubling flags stay at the seat number, so seat 0's one bomb is at
// index 0.
TEST_F(TableParsers, RestoredHandFilesHandsByViewAndSeatsBySeat) {
    role()->ownSeat = 2;
    role()->upSeat = 1;
    role()->downSeat = 0;
    PzOnlineDate p = parsed<PzOnlineDate>(35, bytesOf(restore()));
    ASSERT_TRUE(p.isSuccess);
    // The own player (seat 2) lands in list 1 whatever his seat number; upper is seat 1.
    EXPECT_EQ(table()->seatCards[1], std::vector<int>{303});
    EXPECT_EQ(table()->seatCards[0], (std::vector<int>{0, 414}));
    EXPECT_EQ(table()->seatCards[2], std::vector<int>{101});
    EXPECT_EQ(table()->lastOutCards[2], std::vector<int>{202});
    EXPECT_TRUE(table()->lastOutCards[0].empty());
    EXPECT_EQ(table()->bottomCards, (std::vector<int>{414, 12, 300}));
    // The neighbours' states follow the view too: upper is seat 1, which is ready, and lower is
    // seat 0, which is on auto.
    EXPECT_EQ(table()->upState, msg::data::IS_READY);
    EXPECT_EQ(table()->downState, msg::data::IS_AUTO);
    EXPECT_EQ(table()->boomsNum, (std::array<int, 3>{1, 0, 0}));
    EXPECT_EQ(table()->passCount, 2);
    EXPECT_EQ(role()->seatName, (std::array<std::string, 3>{"up", "me", "down"}));
    EXPECT_TRUE(role()->seatRedouble[1]);
    EXPECT_TRUE(role()->seatOperaRedouble[1]);
    EXPECT_EQ(table()->roomState, msg::data::OUT_CARD);
    EXPECT_EQ(table()->landlordPos, 2);
    EXPECT_EQ(table()->grapTiChuPos, 2);
    EXPECT_EQ(table()->grapNum, 2);
    EXPECT_EQ(table()->outCardPos, 0);
    EXPECT_EQ(table()->currentCardType, msg::data::DOUBLE_CARD);
    EXPECT_EQ(table()->restoredOutCardNum, 3);
    EXPECT_EQ(table()->restoredRoomIndex, 1);
}

// An answer that decodes but reports failure differs from a refused one: it clears the hands and
// the bottom cards, while a refused message leaves even those at 999. The last played cards and
// the room state are not touched.
TEST_F(TableParsers, RestoreThatFailedEmptiesTheHandsAndNothingElse) {
    msg::player::STCReconnectionGame n = restore();
    n.set_isucceed(false);
    EXPECT_FALSE(parsed<PzOnlineDate>(35, bytesOf(n)).isSuccess);
    EXPECT_TRUE(table()->bottomCards.empty());
    for (const auto& hand : table()->seatCards) EXPECT_TRUE(hand.empty());
    EXPECT_EQ(table()->lastOutCards[0], kUntouched);
    EXPECT_EQ(table()->roomState, -1);
}

// The type is optional in the message. If it were read without checking for presence, the field's
// default would replace the stored 9.
TEST_F(TableParsers, RestoreWithoutACurrentTypeKeepsTheStoredOne) {
    msg::player::STCReconnectionGame n = restore();
    n.clear_currentcardtypr();
    table()->currentCardType = 9;
    EXPECT_TRUE(parsed<PzOnlineDate>(35, bytesOf(n)).isSuccess);
    EXPECT_EQ(table()->currentCardType, 9);
}

// The edit returns the bytes, unlike the one for deals, because some faults can be made only after
// serialising, where a raw value replaces what the typed setters would allow.
struct BadRestore {
    const char* name;
    std::function<std::string(msg::player::STCReconnectionGame&)> edit;
};

class RefusedRestores : public TableParsers, public testing::WithParamInterface<BadRestore> {};

// The own seat is 1 here, as the reset leaves it. Cards, names and room state are all checked,
// since a fault late in the message must undo nothing: no part may have been stored before the
// checks are over.
TEST_P(RefusedRestores, KeepTheTable) {
    msg::player::STCReconnectionGame n = restore();
    EXPECT_FALSE(parsed<PzOnlineDate>(35, GetParam().edit(n)).isSuccess);
    EXPECT_EQ(table()->bottomCards, kUntouched);
    EXPECT_EQ(table()->seatCards[1], kUntouched);
    EXPECT_EQ(table()->lastOutCards[1], kUntouched);
    EXPECT_EQ(role()->seatName[0], "");
    EXPECT_EQ(table()->roomState, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRestores,
    testing::Values(BadRestore{"CardInTwoHands",
                               [](auto& n) {
                                   n.mutable_playerinfos(2)->add_cards("1_1");
                                   return bytesOf(n);
                               }},
                    BadRestore{"PlayedCardStillInAHand",
                               [](auto& n) {
                                   n.mutable_playerinfos(1)->add_lastoutcard("0_0");
                                   return bytesOf(n);
                               }},
                    BadRestore{"FourBottomCards",
                               [](auto& n) {
                                   n.add_tichucards("2_9");
                                   return bytesOf(n);
                               }},
                    BadRestore{"MalformedCard",
                               [](auto& n) {
                                   n.mutable_playerinfos(0)->add_cards("x_1");
                                   return bytesOf(n);
                               }},
                    BadRestore{"RoomIndexOutOfRange",
                               [](auto& n) {
                                   n.set_roomindex(24);
                                   return bytesOf(n);
                               }},
                    BadRestore{"SeatGivenTwice",
                               [](auto& n) {
                                   n.mutable_playerinfos(2)->set_posmark(msg::data::POS_UP);
                                   return bytesOf(n);
                               }},
                    BadRestore{"PlayerSeatOutOfRange",
                               [](auto& n) {
                                   std::string bytes = bytesOf(n);
                                   // A fourth player entry is put together by hand, since seat 3
                                   // is not a value of the enum. Its seat is appended as raw field
                                   // 5.
                                   msg::data::OtherPlayerInfo odd = player(0, "x", 1);
                                   std::string info = withVarint(bytesOf(odd), 5, 3);
                                   // In the protobuf wire format 0x42 is field 8 with a
                                   // length-delimited value (8 * 8 + 2 = 66), and an entry of a
                                   // repeated field may simply be appended to the message. The
                                   // length is written as one byte, which is valid only below 128;
                                   // a longer name or more fields in the entry would need a real
                                   // varint.
                                   return bytes + std::string(1, '\x42') +
                                          std::string(1, static_cast<char>(info.size())) + info;
                               }},
                    BadRestore{"TurnSeatOutOfRange", [](auto& n) { return withVarint(bytesOf(n), 6, 3); }},
                    BadRestore{"StateOutOfRange", [](auto& n) { return withVarint(bytesOf(n), 2, 9); }},
                    BadRestore{"HandOfTwentyOne",
                               [](auto& n) {
                                   n.mutable_playerinfos(1)->clear_cards();
                                   std::vector<std::string> cards = deck();
                                   for (int i = 20; i < 41; ++i) n.mutable_playerinfos(1)->add_cards(cards[i]);
                                   return bytesOf(n);
                               }}),
    [](const testing::TestParamInfo<BadRestore>& info) { return info.param.name; });

}  // namespace
