// Every request function against the loopback server double: the frame that arrives decodes back
// to the values given, under the message's own command code, with length 12 + payload and
// without field 1.

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeGameServer.h"
#include "RoleControlData.h"
#include "SteppedClock.h"
#include "achievement/AchievementCommand.pb.h"
#include "activity/ActivityCommand.pb.h"
#include "gm/GmCommand.pb.h"
#include "head/HeadCommand.pb.h"
#include "login/LoginCommand.pb.h"
#include "lottery/LotteryCommand.pb.h"
#include "GxBuffer.h"
#include "Message.h"
#include "RequestFrame.h"
#include "parseJsonData.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "player/PlayerCommand.pb.h"
#include "shop/ShopCommand.pb.h"
#include "sign/SignCommand.pb.h"
#include "task/TaskCommand.pb.h"

namespace {

using fakes::FakeGameServer;
using google::protobuf::Message;

// The limit passed to each wait on the server double.
constexpr double kWait = 5.0;

constexpr poker kSpadesFour{poker::HEI, poker::COUNT_4};     // "0_1" on the wire
constexpr poker kDiamondsFour{poker::FANG, poker::COUNT_4};  // "3_1"

// One row drives both parameterised tests below: the first uses cmd, make and decoded, the second
// dropsQueueFirst. The name becomes part of the test's name, so it must be unique and free of
// spaces and punctuation.
struct RequestCase {
    const char* name;
    std::function<void(QPKClient&)> call;
    int cmd;
    std::function<std::unique_ptr<Message>()> make;  // an empty message of the request's type
    const char* decoded;                             // its text form after decoding the payload
    bool dropsQueueFirst = false;                    // clears the send queue before it frames
};

// Returns a factory and not an object, so each test that runs a row parses into a fresh message
// with nothing left over from another. The base pointer lets rows of different protobuf types
// share one table.
template <class M>
std::function<std::unique_ptr<Message>()> as() {
    return [] { return std::unique_ptr<Message>(new M()); };
}

// Member order matters. The client is given pointers to the pool and the clock, so it is declared
// last: it is built after them and destroyed before them.
class RequestFixture {
protected:
    RequestFixture() : client(&pool, &clock) {
        // The parseJsonData object is shared by the whole process. The server member is already
        // constructed when this body runs, so its port is known, and it is stored before any test
        // calls connect.
        parseJsonData::GetInstance()->serverPort = server.port();  // no heartbeat thread in these tests
    }
    ~RequestFixture() {
        // Disconnecting comes first, while the server, clock and pool still exist. The default
        // port is then put back so that later tests in the same process do not inherit this
        // server's port.
        client.Disconnect();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
    }

    // True only when the client reports success and the server has seen the connection too. If
    // setHost fails, the && skips the wait.
    bool connect() { return client.setHost(server.address()) == 1 && server.waitForConnections(1, kWait); }

    FakeGameServer server;
    fakes::SteppedClock clock;
    ReceiveMessagePool pool;
    QPKClient client;
};

// The fixture is a plain class without a gtest base, so it can be combined with TestWithParam here
// and with testing::Test for the edge cases below.
class Requests : public RequestFixture, public testing::TestWithParam<RequestCase> {};

TEST_P(Requests, FrameDecodesBackToTheValuesGiven) {
    const RequestCase& c = GetParam();
    ASSERT_TRUE(connect());
    c.call(client);
    // The frame crosses a real loopback connection, so the test must wait for its arrival before
    // frames()[0] can be read.
    ASSERT_TRUE(server.waitForFrames(1, kWait));
    fakes::ReceivedFrame frame = server.frames()[0];
    EXPECT_EQ(frame.cmd, c.cmd);
    EXPECT_EQ(frame.length, static_cast<int32_t>(12 + frame.payload.size()));
    // The length field leaves out its own four bytes, hence 16 here against 12 above. A two-byte
    // payload has length 14 and puts 18 bytes on the connection. The total also shows that nothing
    // was sent besides this frame.
    EXPECT_EQ(server.bytesReceived(0), 16 + frame.payload.size());  // the length field told the truth
    // The client was given the fixture's clock, so the stamp can be compared exactly instead of
    // within a tolerance; fractions of the clock value are dropped.
    EXPECT_EQ(frame.timestamp, std::floor(clock.now()));

    std::unique_ptr<Message> decoded = c.make();
    ASSERT_TRUE(decoded->ParseFromString(frame.payload));
    // The text form prints only fields that are set, so one comparison catches a wrong value, a
    // missing field and an extra one. A flag sent as false still shows, as in "isGrap: false",
    // because it was set explicitly.
    EXPECT_EQ(decoded->ShortDebugString(), c.decoded);
    // Field 1 is looked up by number, so the check works for every message type in the table.
    // HasField tells an unset field from one sent with its default value, which reading the value
    // could not. The assertion guards the dereference that follows.
    const google::protobuf::FieldDescriptor* cmdCode = decoded->GetDescriptor()->FindFieldByNumber(1);
    ASSERT_NE(cmdCode, nullptr);
    EXPECT_FALSE(decoded->GetReflection()->HasField(*decoded, cmdCode));
    // A request that went out leaves no local notice behind; one that is refused queues one, as
    // the next test shows.
    EXPECT_EQ(pool.pendingCount(), 0u);
}

// A frame the server does not take stays queued after the write gives up, with the connection
// lost; the request then finds it still queued unless it drops the queue first.
TEST_P(Requests, OnlyTheHallEntryAndTheReconnectionDropTheSendQueueFirst) {
    const RequestCase& c = GetParam();
    // With a short send timeout, the write that gets stuck below gives up quickly instead of
    // holding up every row of the table.
    client.setSendTimeoutMs(20);
    ASSERT_TRUE(connect());
    // With the server no longer reading, the socket buffers fill up and a write eventually cannot
    // finish. This must follow connect, which needs the server to respond.
    server.setReading(false);
    const std::string big(1 << 19, 'x');
    // Each frame carries 524288 bytes, so 200 of them offer about 100 MB, far beyond usual socket
    // buffers. The loop normally ends when the client leaves Connected; the bound only keeps it
    // from running forever, and the assertion below then fails.
    for (int i = 0; i < 200 && client.getConnectState() == Connected; ++i) {
        GxBuffer frame;
        writeRequestFrame(frame, 224, std::floor(clock.now()), big.data(), static_cast<unsigned>(big.size()));
        client.sendBuffer(&frame);
    }
    ASSERT_EQ(client.getConnectState(), Closed);
    // Frames written completely have left the queue, so what remains is the single frame that got
    // stuck. The expectation after the call depends on starting from exactly one.
    ASSERT_EQ(client.queuedFrames(), 1u);
    // Empties the pool of whatever losing the connection queued, so that the count at the end
    // belongs to the request alone.
    pool.takeAll();

    c.call(client);
    // The refused request is not queued itself, so the count stays 1 where the stuck frame is kept
    // and falls to 0 where the queue is dropped first. Had the new frame been queued as well, the
    // results would be 2 and 1.
    EXPECT_EQ(client.queuedFrames(), c.dropsQueueFirst ? 0u : 1u);
    EXPECT_EQ(pool.pendingCount(), 1u);  // refused all the same: the connection is gone
}

// Long enough that the protobuf length prefix needs two bytes, since one byte reaches only 127.
const std::string kLong(400, 'n');

// A new request needs a row with its command code and the exact text of its fields in field-number
// order, without field 1. Set the last member only if the request clears the send queue. Flags
// have a row for each value, and the pass row hands over two cards to show that none of them is
// sent.
INSTANTIATE_TEST_SUITE_P(
    AllFunctions, Requests,
    testing::Values(
        RequestCase{"Heart", [](QPKClient& c) { c.Client_CallMethodHeart(); }, 34956, as<msg::player::CTSHeartBeat>(), "time: 1"},
        RequestCase{"SyncWorldTime", [](QPKClient& c) { c.Client_CallMethod(); }, 1, as<msg::player::CTSSyncWorldTime>(), "worldTime: 1"},
        RequestCase{"EnterHall", [](QPKClient& c) { c.Client_CallMethod_Player("Zed"); }, 30, as<msg::player::CTSEnterHall>(),
                    "name: \"Zed\"", true},
        RequestCase{"ChangeHeadIcon", [](QPKClient& c) { c.Client_CallMethod(7); }, 5, as<msg::player::CTSChangeHeadIcon>(),
                    "iconIndex: 7"},
        RequestCase{"EnterRoom", [](QPKClient& c) { c.Client_CallMethod_InHome(2); }, 8, as<msg::player::CTSEnterRoom>(), "roomIndex: 2"},
        RequestCase{"BeginGame", [](QPKClient& c) { c.Client_CallMethod_BeginGame(); }, 12, as<msg::player::CTSReadyGameRequest>(),
                    "isReady: true"},
        RequestCase{"Bid", [](QPKClient& c) { c.Client_CallMethod_IsGrap(true); }, 14, as<msg::player::CTSGrapTiChu>(), "isGrap: true"},
        RequestCase{"NoBid", [](QPKClient& c) { c.Client_CallMethod_IsGrap(false); }, 14, as<msg::player::CTSGrapTiChu>(), "isGrap: false"},
        RequestCase{"AccountLogin", [](QPKClient& c) { c.Client_CallMethodAccount("serial-1", "TEST"); }, 40961,
                    as<login::CTSAccountLogin>(), "accountId: \"serial-1\" password: \"TEST\""},
        RequestCase{"OutCards",
                    [](QPKClient& c) { c.Client_CallMethod_PlayerOutCards(msg::data::DOUBLE_CARD, false, {kSpadesFour, kDiamondsFour}); },
                    20, as<msg::player::CTSPlayerOutCard>(), "isPass: false cardsId: \"0_1\" cardsId: \"3_1\" cardType: DOUBLE_CARD"},
        RequestCase{"OutJokers",
                    [](QPKClient& c) {
                        // Jokers have no suit but still need a colour index on the wire: NO_COLOR
                        // is written as 4, and the two jokers as counts 13 and 14. The parsers
                        // read the same numbers back as codes 413 and 414.
                        c.Client_CallMethod_PlayerOutCards(msg::data::ROCKET_CARD, false,
                                                           {{poker::NO_COLOR, poker::SMALL_JOKER}, {poker::NO_COLOR, poker::BIG_JOKER}});
                    },
                    20, as<msg::player::CTSPlayerOutCard>(), "isPass: false cardsId: \"4_13\" cardsId: \"4_14\" cardType: ROCKET_CARD"},
        RequestCase{"PassSendsNoCards",
                    [](QPKClient& c) { c.Client_CallMethod_PlayerOutCards(msg::data::ERROR_CARD, true, {kSpadesFour, kDiamondsFour}); }, 20,
                    as<msg::player::CTSPlayerOutCard>(), "isPass: true cardType: ERROR_CARD"},
        RequestCase{"Face", [](QPKClient& c) { c.Client_CallMethod_Chat(3, msg::data::EXPRESSION_CHAT); }, 17,
                    as<msg::player::CTSRoomChat>(), "chatType: EXPRESSION_CHAT chatIndex: 3"},
        RequestCase{"Phrase", [](QPKClient& c) { c.Client_CallMethod_Chat(0, msg::data::NORMAL_CHAT); }, 17,
                    as<msg::player::CTSRoomChat>(), "chatType: NORMAL_CHAT chatIndex: 0"},
        RequestCase{"ExitHome", [](QPKClient& c) { c.Client_CallMethod_ExitHome(); }, 23, as<msg::player::CTSPlayerLeaveRoom>(),
                    "isExit: true"},
        RequestCase{"Regist", [](QPKClient& c) { c.Client_CallMethodRegist("acc", "pw"); }, 40963, as<login::CTSAccountRegist>(),
                    "accountId: \"acc\" password: \"pw\""},
        RequestCase{"RoomInfo", [](QPKClient& c) { c.Client_CallMethod_IsReady(); }, 10, as<msg::player::CTSGetRoomInfo>(), "index: 1"},
        RequestCase{"EnterActivity", [](QPKClient& c) { c.Client_CallMethod_EnterActivity(5); }, 161,
                    as<msg::world::CTSEnterActivity>(), "index: 5"},
        RequestCase{"UpdateMessage", [](QPKClient& c) { c.Client_CallMethod_UpdateMessage("123", "Road 1"); }, 44,
                    as<msg::player::CTSChangeReceiveAwardInfo>(), "phoneNumber: \"123\" receivingAddress: \"Road 1\""},
        RequestCase{"CanEnter", [](QPKClient& c) { c.Client_CallMethod_CanEnter(); }, 26, as<msg::player::CTSRequestEnterRoom>(),
                    "enter: true"},
        RequestCase{"RandomName", [](QPKClient& c) { c.Client_CallMethod_CreatName(1); }, 28, as<msg::player::CTSGetRandomName>(),
                    "sex: 1"},
        RequestCase{"RandomNameOtherSex", [](QPKClient& c) { c.Client_CallMethod_CreatName(0); }, 28,
                    as<msg::player::CTSGetRandomName>(), "sex: 0"},
        RequestCase{"CreateRole", [](QPKClient& c) { c.Client_CallMethod_CreatRole("Ann", 4); }, 3, as<msg::player::CTSCreateRole>(),
                    "roleName: \"Ann\" headIndex: 4"},
        RequestCase{"CompleteTask", [](QPKClient& c) { c.Client_CallMethod_CompliteTask("t9"); }, 112,
                    as<msg::world::CTSCompleteTask>(), "taskCode: \"t9\""},
        RequestCase{"UnlockHead", [](QPKClient& c) { c.Client_CallMethod_HeadLock(11); }, 145, as<msg::world::CTSUnLockHead>(),
                    "index: 11"},
        RequestCase{"HeadAnimationShown", [](QPKClient& c) { c.Client_CallMethod_HeadLockOver(12); }, 144,
                    as<msg::world::CTSPlayHeadAnimation>(), "index: 12"},
        RequestCase{"AchievementAnimationShown", [](QPKClient& c) { c.Client_CallMethod_AchieveOver(13); }, 128,
                    as<msg::world::CTSPlayAchievementAnimation>(), "index: 13"},
        RequestCase{"AchievementUnlock", [](QPKClient& c) { c.Client_CallMethod_CompliteAchieve(14); }, 131,
                    as<msg::world::CTSAchievementUnlock>(), "index: 14"},
        RequestCase{"ReliefMoney", [](QPKClient& c) { c.Client_CallMethod_HaveNoMoney(); }, 36, as<msg::player::CTSGetSendGold>(),
                    "abc: 1"},
        RequestCase{"Reconnection", [](QPKClient& c) { c.Client_CallMethod_OffLine("s-1", "Ann"); }, 38,
                    as<msg::player::CTSReconnection>(), "sessionId: \"s-1\" roleName: \"Ann\"", true},
        RequestCase{"RejoinHand", [](QPKClient& c) { c.Client_CallMethod_GetOtherInfor(); }, 34, as<msg::player::CTSReconnectionGame>(),
                    "ttt: 1"},
        RequestCase{"ActivityBonus", [](QPKClient& c) { c.Client_CallMethod_GetAwardResult("b7"); }, 165,
                    as<msg::world::CTSReceiveActivityBonus>(), "bonusId: \"b7\""},
        RequestCase{"LotteryEnter", [](QPKClient& c) { c.Client_CallMethod_SendCanEnterLottery(); }, 195,
                    as<msg::world::CTSLotteryEnter>(), "twj: 1"},
        RequestCase{"Lottery", [](QPKClient& c) { c.Client_CallMethod_SendLottery(); }, 192, as<msg::world::CTSLottery>(), "twj: 1"},
        RequestCase{"ExchangeShop", [](QPKClient& c) { c.Client_CallMethod_SendBuyGoods("g_1"); }, 224, as<msg::world::CTSExchangeShop>(),
                    "code: \"g_1\""},
        RequestCase{"GmCommand", [](QPKClient& c) { c.Client_CallMethod_GmMoney("[1,2]"); }, 256, as<msg::world::CTSGmCommand>(),
                    "arrayJsonStr: \"[1,2]\""},
        RequestCase{"ReconnectEnter", [](QPKClient& c) { c.Client_CallMethod_SendReconnetEnter(); }, 32,
                    as<msg::player::CTSReconnectionEnter>(), "ttt: 1"},
        RequestCase{"SignIn", [](QPKClient& c) { c.Client_CallMethod_SendSign(); }, 266, as<msg::world::CTSSignIn>(), "twj: 1"},
        RequestCase{"OnlineCount", [](QPKClient& c) { c.Client_CallMethod_SendUpdateOnline(); }, 41,
                    as<msg::player::CTSSynRoomPlayerNum>(), "twj: 1"},
        RequestCase{"QueueUpdate", [](QPKClient& c) { c.Clinet_CallMethod_SendRequestLineUpServer("q-3"); }, 40965,
                    as<login::CTSQueueUpdate>(), "queueId: \"q-3\""},
        RequestCase{"LinkGameServer", [](QPKClient& c) { c.Client_CallMethod_SendLinkGameSever("s-2"); }, 34952,
                    as<msg::player::CTSAccountLogin>(), "sessionId: \"s-2\""},
        RequestCase{"AutoPlay", [](QPKClient& c) { c.Client_CallMethod_SendDeposit(true); }, 47, as<msg::player::CTSPlayerAuto>(),
                    "isAuto: true"},
        RequestCase{"AutoPlayOff", [](QPKClient& c) { c.Client_CallMethod_SendDeposit(false); }, 47, as<msg::player::CTSPlayerAuto>(),
                    "isAuto: false"},
        RequestCase{"RechargeReport", [](QPKClient& c) { c.Client_CallMethod_SendReChargeResult("o1", "ab12"); }, 51,
                    as<msg::player::CTSPlayerRecharge>(), "orderId: \"o1\" shopId: \"ab12\""},
        RequestCase{"Redouble", [](QPKClient& c) { c.Client_CallMethod_SendRedouble(false); }, 52, as<msg::player::CTSPlayerRedouble>(),
                    "isRedouble: false"},
        RequestCase{"RedoubleYes", [](QPKClient& c) { c.Client_CallMethod_SendRedouble(true); }, 52,
                    as<msg::player::CTSPlayerRedouble>(), "isRedouble: true"}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

// The same fixture without a table, for cases that need several requests or look at state other
// than the frame.
class RequestEdges : public RequestFixture, public testing::Test {};

// The byte 0x10 is the tag of field 2 as a varint and 0x01 its value, so a true flag and room
// index 1 have the same payload. Only the command code tells the two frames apart, which is why it
// is checked for the second. The length is 12 + 2 = 14.
TEST_F(RequestEdges, CanEnterIsTheHeaderAndTwoPayloadBytes) {
    ASSERT_TRUE(connect());
    client.Client_CallMethod_CanEnter();
    client.Client_CallMethod_InHome(1);
    ASSERT_TRUE(server.waitForFrames(2, kWait));
    auto frames = server.frames();
    EXPECT_EQ(frames[0].payload, std::string("\x10\x01", 2));
    EXPECT_EQ(frames[0].length, 14);
    EXPECT_EQ(frames[1].payload, std::string("\x10\x01", 2));
    EXPECT_EQ(frames[1].cmd, 8);
}

// Names of 400 and session ids of 900 characters must arrive uncut, so a fixed-size buffer on the
// way to the frame would fail here. Both frames are awaited first, and they arrive in the order of
// the calls.
TEST_F(RequestEdges, LongTextsAreSentWhole) {
    ASSERT_TRUE(connect());
    client.Client_CallMethod_Player(kLong);
    client.Client_CallMethod_SendLinkGameSever(std::string(900, 's'));
    ASSERT_TRUE(server.waitForFrames(2, kWait));
    msg::player::CTSEnterHall hall;
    ASSERT_TRUE(hall.ParseFromString(server.frames()[0].payload));
    EXPECT_EQ(hall.name(), kLong);
    msg::player::CTSAccountLogin link;
    ASSERT_TRUE(link.ParseFromString(server.frames()[1].payload));
    EXPECT_EQ(link.sessionid().size(), 900u);
}

// The first card is valid and the second has no count. The whole play must be dropped, since
// sending the valid card alone would be a different move.
TEST_F(RequestEdges, PlayedCardsWithSomethingThatIsNoCardSendNothing) {
    ASSERT_TRUE(connect());
    client.Client_CallMethod_PlayerOutCards(msg::data::DOUBLE_CARD, false, {kSpadesFour, {poker::HEI, poker::NO_COUNT}});
    // Frames on one connection arrive in order, so a valid request sent afterwards serves as a
    // marker. If the first frame to arrive is this one, the play before it sent nothing, and no
    // fixed delay is needed to show it.
    client.Client_CallMethod_BeginGame();
    ASSERT_TRUE(server.waitForFrames(1, kWait));
    EXPECT_EQ(server.frames().front().cmd, 12);  // only the request after it
}

TEST_F(RequestEdges, AnAccountLoginStartsANewPlayersRecord) {
    // The role record is a singleton that outlives the test, so it is filled with recognisable
    // values first. Otherwise the checks could pass merely because the record was already blank.
    RoleControlData* role = RoleControlData::GetInstance();
    role->name = "first player";
    role->gold = 5000;
    role->headUnlocked[3] = 1;
    ASSERT_TRUE(connect());
    client.Client_CallMethodAccount("serial-2", "TEST");
    // These checks follow the call without waiting for the server, so the record must be cleared
    // within the request itself and not when a reply is handled.
    EXPECT_EQ(role->name, "");
    EXPECT_EQ(role->gold, 0);
    EXPECT_EQ(role->headUnlocked[3], 0);
}

// The fixture does not connect by itself, and connect is left out on purpose. Both requests are
// therefore refused locally, including the login, which has other work to do besides sending.
TEST_F(RequestEdges, RequestsWhileNotConnectedEachQueueOneNotice) {
    client.Client_CallMethod_BeginGame();
    client.Client_CallMethodAccount("serial", "TEST");
    auto queued = pool.takeAll();
    // Two refusals give two notices: they are not merged into one. The size is asserted first
    // because the loop below would pass without checking anything on an empty list.
    ASSERT_EQ(queued.size(), 2u);
    for (const auto& m : queued) EXPECT_EQ(m->cmd, LOCAL_OFFLINE_NOTIFY);
    // A refused request does not open a connection on its own; the state stays as it was.
    EXPECT_EQ(client.getConnectState(), Closed);
}

}  // namespace
