// Requests as the servers receive them, byte for byte, and received payloads as the parsers may
// read them: only after a successful decode, with the frame code deciding what a payload is.

#include <gtest/gtest.h>

#include <google/protobuf/unknown_field_set.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WireCodec.h"
#include "activity/ActivityCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "notice/GameNoticeCommand.pb.h"
#include "player/PlayerCommand.pb.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes encoded(const google::protobuf::MessageLite& msg) {
    Bytes out;
    EXPECT_TRUE(wire::encodeMessage(msg, &out));
    return out;
}

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// --- Requests --------------------------------------------------------------------------------

TEST(Request, EnterRoomForRoomOneIsFieldTwoAloneUnderCodeEight) {
    msg::player::CTSEnterRoom request;
    request.set_roomindex(1);
    EXPECT_EQ(encoded(request), (Bytes{0x10, 0x01}));
    EXPECT_EQ(wire::frameCodeOf(request), 8);
}

TEST(Request, PassCarriesIsPassAndErrorCardOnly) {
    msg::player::CTSPlayerOutCard request;
    request.set_ispass(true);
    request.set_cardtype(msg::data::ERROR_CARD);
    EXPECT_EQ(encoded(request), (Bytes{0x10, 0x01, 0x20, 0x0F}));
    EXPECT_EQ(wire::frameCodeOf(request), 20);
}

TEST(Request, RocketCarriesItsCardTextsInOrder) {
    msg::player::CTSPlayerOutCard request;
    request.set_ispass(false);
    request.add_cardsid("4_13");
    request.add_cardsid("4_14");
    request.set_cardtype(msg::data::ROCKET_CARD);
    EXPECT_EQ(encoded(request),
              concat({{0x10, 0x00, 0x1A, 0x04}, bytesOf("4_13"), {0x1A, 0x04}, bytesOf("4_14"), {0x20, 0x0E}}));
}

TEST(Request, AccountLoginCarriesAccountThenPassword) {
    login::CTSAccountLogin request;
    request.set_accountid("box-1");
    request.set_password("ABCD");
    EXPECT_EQ(encoded(request), concat({{0x12, 0x05}, bytesOf("box-1"), {0x1A, 0x04}, bytesOf("ABCD")}));
    EXPECT_EQ(wire::frameCodeOf(request), 40961);
}

TEST(Request, HeartbeatCarriesOnePointZeroAsADouble) {
    msg::player::CTSHeartBeat request;
    request.set_time(1.0);
    EXPECT_EQ(encoded(request), (Bytes{0x11, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(wire::frameCodeOf(request), 34956);
}

TEST(Request, LotteryEnterIsFieldTwoWithOne) {
    msg::world::CTSLotteryEnter request;
    request.set_twj(1);
    EXPECT_EQ(encoded(request), (Bytes{0x10, 0x01}));
    EXPECT_EQ(wire::frameCodeOf(request), 195);
}

TEST(Request, WithoutItsRequiredFieldIsNotEncoded) {
    msg::player::CTSEnterRoom request;  // roomIndex unset
    Bytes out{0xAA};
    std::string text = "left over";
    EXPECT_FALSE(wire::encodeMessage(request, &out));
    EXPECT_FALSE(wire::encodeMessage(request, &text));
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(text.empty());
}

TEST(Request, WithNothingToSayEncodesToNoBytes) {
    msg::player::CTSGetRandomName request;
    Bytes out{0xAA};
    EXPECT_TRUE(wire::encodeMessage(request, &out));
    EXPECT_TRUE(out.empty());
}

TEST(FrameCode, RecordsHaveNone) {
    EXPECT_EQ(wire::frameCodeOf(msg::data::TextInfo::default_instance()), wire::kNoFrameCode);
    EXPECT_EQ(wire::frameCodeOf(login::LogicServerInfo::default_instance()), wire::kNoFrameCode);
    EXPECT_EQ(wire::frameCodeOf(static_cast<const google::protobuf::Descriptor*>(nullptr)), wire::kNoFrameCode);
}

// --- Received payloads -----------------------------------------------------------------------

template <class M>
bool decode(const Bytes& payload, M* msg) {
    return wire::decodeMessage(payload.data(), payload.size(), msg);
}

TEST(Receive, FieldOneWithAnotherCodeStillParsesAndIsNotTheFrameCode) {
    // An out-card notice carrying cmdCode 21, as it may arrive in a frame with code 22.
    msg::player::STCPlayerOutCardNotify notice;
    ASSERT_TRUE(decode({0x08, 0x15, 0x18, 0x01, 0x20, 0x01}, &notice));
    EXPECT_EQ(notice.posmark(), msg::data::POS_MID);
    EXPECT_TRUE(notice.ispass());
    EXPECT_EQ(wire::frameCodeOf(notice), 22);
}

TEST(Receive, EmptyPayloadOfANoticeWithoutRequiredFieldsParses) {
    msg::world::STCGameUpdateNotify notice;
    EXPECT_TRUE(wire::decodeMessage(nullptr, 0, &notice));
    msg::player::STCEnterRoom answer;
    EXPECT_FALSE(wire::decodeMessage(nullptr, 0, &answer));
}

msg::data::OtherPlayerInfo seatedPlayer(int seat) {
    msg::data::OtherPlayerInfo player;
    player.set_title(1);
    player.set_gold(5000);
    player.set_headicon(2);
    player.set_name("p");
    player.set_posmark(static_cast<msg::data::PlayerPosMark>(seat));
    player.set_state(msg::data::IS_READY);
    return player;
}

msg::data::RoleBaseInfo fullRole() {
    msg::data::RoleBaseInfo role;
    role.set_name("r");
    role.set_title(1);
    role.set_playtime(100);
    role.set_victorytime(53);
    role.set_failuretime(47);
    role.set_maximumwinning(3);
    role.set_springtime(0);
    role.set_headicon(4);
    role.set_gold(9000);
    role.set_boomnum(2);
    role.set_nowmumfailed(1);
    role.set_nowimumwinning(2);
    role.set_canuseachievement(5);
    role.set_gmlv(0);
    role.set_taskcompletenum(6);
    return role;
}

// The payload of a message with a missing required field, written without the checks of the
// encoder, as a faulty server would send it.
Bytes partial(const google::protobuf::MessageLite& msg) {
    const std::string bytes = msg.SerializePartialAsString();
    return Bytes(bytes.begin(), bytes.end());
}

struct MissingRequiredCase {
    const char* name;
    std::function<Bytes()> payload;
    std::function<google::protobuf::MessageLite*()> target;
};

class MissingRequired : public testing::TestWithParam<MissingRequiredCase> {};

TEST_P(MissingRequired, FailsTheWholeMessageAndLeavesNothingToRead) {
    std::unique_ptr<google::protobuf::MessageLite> msg(GetParam().target());
    const Bytes payload = GetParam().payload();
    EXPECT_FALSE(decode(payload, msg.get()));
    EXPECT_EQ(msg->ByteSizeLong(), 0u) << "a failed decode must leave an empty message";
}

const MissingRequiredCase kMissingRequired[] = {
    {"EnterRoomWithoutIsSucceed",
     [] {
         msg::player::STCEnterRoom answer;
         answer.set_posmark(msg::data::POS_DOWN);
         answer.set_index(4);
         return partial(answer);
     },
     [] { return new msg::player::STCEnterRoom; }},
    {"RoomInfoWithOnePlayerLackingName",
     [] {
         msg::player::STCGetRoomInfo info;
         *info.add_playerinfos() = seatedPlayer(0);
         *info.add_playerinfos() = seatedPlayer(1);
         info.mutable_playerinfos(1)->clear_name();
         return partial(info);
     },
     [] { return new msg::player::STCGetRoomInfo; }},
    {"LoginAnswerWithRoleLackingTaskCount",
     [] {
         msg::player::STCAccountLogin answer;
         answer.set_issucceed(true);
         *answer.mutable_roledata() = fullRole();
         answer.mutable_roledata()->clear_taskcompletenum();
         return partial(answer);
     },
     [] { return new msg::player::STCAccountLogin; }},
    {"PowerNoticeWithPairLackingValue",
     [] {
         msg::world::STCActivityChangeSpTiketNotify notice;
         notice.set_tiketnum(3);
         notice.add_sp()->set_key(5);
         return partial(notice);
     },
     [] { return new msg::world::STCActivityChangeSpTiketNotify; }},
    {"BiddingResultWithoutTiChuInfo", [] { return Bytes{}; }, [] { return new msg::player::STCGrapTiChuResultNotify; }},
    {"HandOverWithoutPort",
     [] {
         login::STCEnterLogicServerNotify notice;
         notice.set_sessionid("s");
         notice.set_serverip("10.0.0.1");
         return partial(notice);
     },
     [] { return new login::STCEnterLogicServerNotify; }},
};

INSTANTIATE_TEST_SUITE_P(Cases, MissingRequired, testing::ValuesIn(kMissingRequired),
                         [](const testing::TestParamInfo<MissingRequiredCase>& info) { return info.param.name; });

TEST(Receive, NestedRecordsWithAllRequiredFieldsParse) {
    msg::player::STCAccountLogin answer;
    answer.set_issucceed(true);
    *answer.mutable_roledata() = fullRole();
    msg::player::STCAccountLogin read;
    ASSERT_TRUE(decode(encoded(answer), &read));
    EXPECT_EQ(read.roledata().victorytime(), 53);
    EXPECT_EQ(read.roledata().taskcompletenum(), 6);

    msg::player::STCAccountLogin noRole;  // a first login: the account has no role yet
    noRole.set_issucceed(true);
    ASSERT_TRUE(decode(encoded(noRole), &read));
    EXPECT_FALSE(read.has_roledata());
}

// proto2 enums are closed: a value outside the enumeration is not stored in the field but kept
// among the message's unknown fields, so the field reads as absent (its first enumerator).
TEST(Receive, SeatOutsideTheEnumFailsARequiredSeat) {
    msg::player::STCRoomChatNotify notice;  // chatIndex 2, posMark 3
    EXPECT_FALSE(decode({0x18, 0x02, 0x20, 0x03}, &notice));
}

TEST(Receive, SeatOutsideTheEnumLeavesAnOptionalSeatAbsent) {
    msg::player::STCEnterRoom answer;  // isSucceed true, posMark 3, index 7
    ASSERT_TRUE(decode({0x10, 0x01, 0x18, 0x03, 0x20, 0x07}, &answer));
    EXPECT_TRUE(answer.issucceed());
    EXPECT_FALSE(answer.has_posmark());
    EXPECT_EQ(answer.posmark(), msg::data::POS_UP);
    EXPECT_EQ(answer.index(), 7);
    const google::protobuf::UnknownFieldSet& unknown = answer.GetReflection()->GetUnknownFields(answer);
    ASSERT_EQ(unknown.field_count(), 1);
    EXPECT_EQ(unknown.field(0).number(), 3);
    EXPECT_EQ(unknown.field(0).varint(), 3u);
}

TEST(Receive, CardTypeOutsideTheEnumReadsAsSingleCard) {
    for (uint8_t value : {0, 16}) {
        msg::player::STCPlayerOutCardNotify notice;  // posMark 0, isPass false, cardType value
        ASSERT_TRUE(decode({0x18, 0x00, 0x20, 0x00, 0x28, value}, &notice)) << int(value);
        EXPECT_FALSE(notice.has_cardtype());
        EXPECT_EQ(notice.cardtype(), msg::data::SINGLE_CARD);
    }
}

TEST(Receive, UnknownNumbersAndMismatchedWireTypesAreSetAside) {
    // isSucceed true; field 9 unknown to the schema; index (int32) sent length-delimited.
    msg::player::STCEnterRoom answer;
    ASSERT_TRUE(decode({0x10, 0x01, 0x48, 0x05, 0x22, 0x01, 0x41}, &answer));
    EXPECT_TRUE(answer.issucceed());
    EXPECT_FALSE(answer.has_index());
    EXPECT_EQ(answer.GetReflection()->GetUnknownFields(answer).field_count(), 2);
}

TEST(Receive, BytesCutOffInsideAFieldFail) {
    msg::player::STCGetRandomName answer;  // name: length 5, only 2 bytes follow
    EXPECT_FALSE(decode({0x12, 0x05, 'a', 'b'}, &answer));
    EXPECT_FALSE(answer.has_name());
}

TEST(Receive, ARepeatedDecodeStartsFromNothing) {
    msg::world::STCHeadInfoNotify notice;
    ASSERT_TRUE(decode({0x10, 0x01, 0x10, 0x02}, &notice));
    ASSERT_TRUE(decode({0x10, 0x07}, &notice));
    ASSERT_EQ(notice.indexs_size(), 1);
    EXPECT_EQ(notice.indexs(0), 7);
}

}  // namespace
