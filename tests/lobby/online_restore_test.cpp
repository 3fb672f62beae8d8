// The online table when the own player does not answer and when the connection goes mid-hand,
// against the session server doubles on the stepped frame clock: the own time-outs move and then
// switch auto-play on; a connection dropped while bidding or playing is found again through the
// login and logic servers, and the same hand comes back (cards, turn, multiple, clocks) and is
// played to its end; a running hand that cannot be right is a failed restore and leads to the
// hall; a loop that never reaches the server gives up after its twenty ticks.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "BreakConnectLayer.h"
#include "ChineseWord.h"
#include "FakeDownloadServer.h"
#include "HallScene.h"
#include "HintLayer.h"
#include "HintOrder.h"
#include "LineUp.h"
#include "LobbyScreens.h"
#include "Message.h"
#include "NoticeTip.h"
#include "OnlineTableTest.h"
#include "ServerAddress.h"
#include "Wait.h"
#include "WireCards.h"
#include "base/MainThreadQueue.h"
#include "platform/UserDefault.h"
#include "player/PlayerCommand.pb.h"
#include "qpkUpgrade.h"
#include "ui/Button.h"
#include "ui/Helper.h"

namespace {

using fakes::FakeTable;

constexpr int kOwn = 1;

std::vector<int> codesOf(const PokerHeap* heap) {
    std::vector<int> codes;
    for (const auto& entry : heap->getPokers()) codes.push_back(wire::cardCodeOf(entry.first->getPoker()));
    std::sort(codes.begin(), codes.end());
    return codes;
}

std::vector<int> sorted(std::vector<int> codes) {
    std::sort(codes.begin(), codes.end());
    return codes;
}

// What the player sees of a running hand.
struct Seen {
    int state = 0;
    int turn = -1;
    int landlord = -1;
    int multiple = 0;
    std::vector<int> ownHand;
    std::vector<size_t> counts;
    std::vector<std::vector<int>> rows;

    bool operator==(const Seen& o) const {
        return state == o.state && turn == o.turn && landlord == o.landlord && multiple == o.multiple &&
               ownHand == o.ownHand && counts == o.counts && rows == o.rows;
    }
};

Seen seenAt(const GameSceneNet* table) {
    Seen seen;
    seen.state = table->getTableState();
    seen.turn = table->getCurrentSeat();
    seen.landlord = seen.state >= LandlordsScene::GAME_DOUBLE ? table->getLandlordSeat() : -1;
    seen.multiple = table->getGameMultiple();
    seen.ownHand = codesOf(table->getOwnHandHeap());
    for (int view = 0; view < 3; ++view) {
        seen.counts.push_back(table->getHandHeap(view)->getQuantity());
        seen.rows.push_back(codesOf(table->getOutHeap(view)));
    }
    return seen;
}

class OnlineRestore : public onlineTableTest::OnlineTable {
protected:
    void SetUp() override {
        OnlineTable::SetUp();
        parseJsonData* json = parseJsonData::GetInstance();
        json->serverAddress = servers.loginAddress();
        json->serverPort = servers.loginPort();  // no heartbeat on the login connection
        RoleControlData::GetInstance()->account = "device-7";
        SystemControlData* session = SystemControlData::GetInstance();
        session->hintLayerType = 0;
        session->reconnectGameFailed = false;
    }
    void TearDown() override {
        OnlineTable::TearDown();
        parseJsonData::GetInstance()->serverAddress.clear();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
        SystemControlData::GetInstance()->hintLayerType = 0;
    }

    // Real time until the client has noticed the server's close and queued its notice.
    static bool noticedTheLoss() {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < limit) {
            if (QPKClient::GetInstance()->getConnectState() != Connected &&
                ReceiveMessagePool::GetInstance()->pendingCount() > 0)
                return true;
            std::this_thread::yield();
        }
        return false;
    }
    // The server closes the client's connection; the table opens its connection-lost pop-up. The
    // notice is queued by the receive thread after the state changed and maybe after other
    // messages: a frame is stepped only while something is queued, so the table's own timers do
    // not run on while the thread is still on its way (a loaded machine).
    void dropConnection(GameSceneNet* table) {
        servers.table().dropClient();
        ASSERT_TRUE(noticedTheLoss());
        auto shown = [&] { return table->getChildByTag(HintLayer::tableOfflineTag) != nullptr; };
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!shown() && std::chrono::steady_clock::now() < limit) {
            if (ReceiveMessagePool::GetInstance()->pendingCount() > 0)
                step();
            else
                std::this_thread::yield();
        }
        ASSERT_TRUE(shown());
        frames.resync();
    }
    // The pop-up's reconnect button (it has the focus), then the loop's first tick.
    void pressReconnect(GameSceneNet* table) {
        advance(0.3f);  // the pop-up's opening
        tapKey(engine::KeyCode::KEY_ENTER);
        ASSERT_TRUE(table->isReconnecting());
        ASSERT_TRUE(table->getReconnectOverlay());
        EXPECT_TRUE(table->getReconnectOverlay()->isHoldingInput());
    }
    bool handEnded(const GameSceneNet* table) {
        return servers.table().stage() == FakeTable::Stage::Ended && table->getTableState() == LandlordsScene::GAME_END;
    }
    bool ownTurnToPlay(const GameSceneNet* table) {
        return table->getTableState() == LandlordsScene::GAME_PLAY_HAND && table->getCurrentSeat() == kOwn &&
               servers.table().turn() == kOwn && servers.table().stage() == FakeTable::Stage::Playing;
    }
    // Frames for that long, each once the servers have answered.
    void walk(float seconds) {
        walkUntil([] { return false; }, seconds);
    }
    // A fresh own turn of the play: the own clock has just been started.
    bool ownTurnBegun(const GameSceneNet* table) {
        return ownTurnToPlay(table) && table->getClockSeconds(kOwn) == LandlordsScene::turnSeconds;
    }
    bool inHall() {
        return runningScene() && runningScene()->getName() == HallScene::kName &&
               !director()->isRunningSceneTransition();
    }
    // A hand the server deals while the player is not at a table (readied on its own).
    void dealWithoutTable() {
        QPKClient::GetInstance()->Client_CallMethod_BeginGame();
        ASSERT_TRUE(servers.logic().waitForFramesWithCmd(12, 1, 2));
        settle();
        ReceiveMessagePool::GetInstance()->takeAll();
        ASSERT_EQ(servers.table().stage(), FakeTable::Stage::Bidding);
    }
    // The restored hand is the server's: the own cards, the own bidding turn and its clock.
    void expectOwnBiddingRestored(const GameSceneNet* table) {
        EXPECT_TRUE(ownTurnToBid(table));
        EXPECT_EQ(codesOf(table->getOwnHandHeap()), sorted(servers.table().handCodes(kOwn)));
        EXPECT_EQ(table->getClockSeconds(kOwn), LandlordsScene::bidSeconds);
        EXPECT_FALSE(table->hasLeftTable());
    }
    // The player left a running hand for the hall (connected, nothing queued) and presses quick
    // start: the hall offers to go back to the hand. The offer, or null (failed) when none shows.
    HintLayer* quickStartFromTheHall() {
        dealWithoutTable();
        HintOrder::GetInstance()->clearPrior();
        parseJsonData::GetInstance()->parse_Title_Data();
        qpkConfiguration::getInstance()->updateOnlineTime = 5;
        qpkConfiguration::getInstance()->sendMoney = 0;
        RoleControlData::GetInstance()->gold = 5000;
        SystemControlData::GetInstance()->activityCount = 0;
        engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 1);
        director()->runWithScene(HallScene::createScene());
        step();
        step();
        auto* hall = engine::testing::childOfType<HallScene>(runningScene());
        EXPECT_TRUE(hall);
        if (!hall) return nullptr;
        hall->hall_quick_start(nullptr, engine::Widget::TouchEventType::ENDED);
        HintLayer* offer = nullptr;
        EXPECT_TRUE(walkUntil(
            [&] {
                for (engine::Node* child : hall->getChildren())
                    if (auto* hint = dynamic_cast<HintLayer*>(child);
                        hint && hint->getType() == HintLayer::HINT_CONTINUE_GAME)
                        offer = hint;
                return offer != nullptr;
            },
            2));
        return offer;
    }
};

TEST_F(OnlineRestore, OwnTimeOutsMoveAndThenSwitchAutoPlayOn) {
    script.autoSeats = {{true, false, false}};  // the server announces the up seat on auto-play
    servers.table().setScript(script);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    EXPECT_TRUE(table->isAutoPlayMarkerShown(LandlordsScene::VIEW_UP));
    EXPECT_FALSE(table->isAutoPlayMarkerShown(LandlordsScene::VIEW_DOWN));

    // The bidding clock runs out: a declined bid, the first counted time-out.
    walk(LandlordsScene::bidSeconds - 1);
    EXPECT_EQ(sent(14), 0u);
    ASSERT_TRUE(walkUntil([&] { return sent(14) == 1; }, 2));
    EXPECT_EQ(table->getOwnTimeOutCount(), 1);
    // The double clock runs out: no double, not counted.
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    ASSERT_TRUE(walkUntil([&] { return sent(52) == 1; }, 12));
    ASSERT_TRUE(walkUntil([&] { return ownTurnToPlay(table); }, 10));
    EXPECT_EQ(table->getOwnTimeOutCount(), 1);
    // After one time-out the own turn has the short clock; when it runs out the table answers for
    // the player and switches auto-play on.
    EXPECT_EQ(table->getClockSeconds(kOwn), LandlordsScene::shortTurnSeconds);
    walk(LandlordsScene::shortTurnSeconds - 1);
    EXPECT_EQ(sent(20), 0u);
    EXPECT_FALSE(table->isOwnTrusteeship());
    ASSERT_TRUE(walkUntil([&] { return sent(20) == 1; }, 2));
    EXPECT_TRUE(table->isOwnTrusteeship());
    ASSERT_EQ(sent(47), 1u);
    msg::player::CTSPlayerAuto deposit;
    ASSERT_TRUE(deposit.ParseFromString(servers.logic().framesWithCmd(47)[0].payload));
    EXPECT_TRUE(deposit.isauto());
    msg::player::CTSPlayerOutCard timedOut;
    ASSERT_TRUE(timedOut.ParseFromString(servers.logic().framesWithCmd(20)[0].payload));
    // Following a set the time-out passes; leading it plays the lowest single.
    EXPECT_TRUE(timedOut.ispass() || timedOut.cardsid_size() == 1);

    // On auto-play every own turn is answered a second after it starts, to the end of the hand.
    ASSERT_TRUE(walkUntil([&] { return ownTurnBegun(table) || handEnded(table); }, 30));
    if (!handEnded(table)) {
        const size_t plays = sent(20);
        walk(LandlordsScene::ownMoveDelay * 0.8f);
        EXPECT_EQ(sent(20), plays);
        ASSERT_TRUE(walkUntil([&] { return sent(20) == plays + 1; }, 1));
    }
    ASSERT_TRUE(walkUntil([&] { return handEnded(table); }, 240));
    EXPECT_EQ(servers.table().ignoredMoves(), 0);
    // A hand that ends on auto-play leaves the table.
    EXPECT_TRUE(walkUntil([&] { return inHall(); }, 5));
}

// Each reconnection decides on a fresh version check, the same one the hall asks: a forced update
// seen before says nothing about the server now, and a forced update now refuses.
TEST_F(OnlineRestore, TheReconnectionDecidesOnAFreshVersionCheck) {
    fakes::FakeDownloadServer download;
    const std::string savedServer = downloadServerAddress();
    setDownloadServerAddress(download.baseAddress());
    const std::string version = fakes::FakeDownloadServer::pathOf("version.html");
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    auto untilChecked = [panel] {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (panel->isCheckingVersion() && engine::MainThreadQueue::getInstance()->pending() == 0 &&
               std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    };
    auto walkChecking = [&](const std::function<bool()>& arrived, float seconds) {
        return lobbyTest::walkFrames(
            [&] {
                step();
                settle();
                untilChecked();
            },
            arrived, seconds);
    };
    download.serve(version, "1.2.0");
    bool checked = false;
    panel->checkVersionState([&checked](int) { checked = true; });
    ASSERT_TRUE(walkChecking([&checked] { return checked; }, 12));
    ASSERT_EQ(panel->getVersionState(), VERSION_FORCED) << "a forced update was published once";

    download.serve(version, qpkUpgrade::kRunningVersion);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    pressReconnect(table);
    EXPECT_TRUE(walkChecking([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 5))
        << "withdrawn again: the table logs in again and the hand comes back";
    EXPECT_EQ(servers.login().framesWithCmd(40961).size(), 1u);

    download.serve(version, "1.2.0");
    dropConnection(table);
    pressReconnect(table);
    EXPECT_TRUE(walkChecking(
        [&] {
            return runningScene() && runningScene()->getName() == RegistLayer::versionHintSceneName &&
                   !director()->isRunningSceneTransition();
        },
        5))
        << "a forced update ends the loop in the out-of-service hint";
    EXPECT_EQ(servers.login().framesWithCmd(40961).size(), 1u) << "no login for this version";
    setDownloadServerAddress(savedServer);
}

struct DropCase {
    const char* name;
    LandlordsScene::GAME_STATE stage;  // where the connection goes
    int clock;                         // the own clock of the restored hand
};

class DroppedHand : public OnlineRestore, public testing::WithParamInterface<DropCase> {};

TEST_P(DroppedHand, ComesBackTheSameAndIsPlayedToItsEnd) {
    script.firstBidder = 0;
    script.bids = {{0, -1, 1}};  // the up seat declines, the client declines, the down seat takes it
    servers.table().setScript(script);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    const LandlordsScene::GAME_STATE stage = GetParam().stage;
    if (stage != LandlordsScene::GAME_ROB_LANDLORD) {
        table->btnNoRob();
        ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
        walk(0.1f);  // the other seats' answers, kept for the stage, are shown
    }
    if (stage == LandlordsScene::GAME_PLAY_HAND) {
        table->onBtnDouble();
        ASSERT_TRUE(walkUntil([&] { return ownTurnToPlay(table); }, 10));
    }
    const Seen before = seenAt(table);
    ASSERT_EQ(before.ownHand, sorted(servers.table().handCodes(kOwn)));
    ASSERT_EQ(table->getClockSeconds(kOwn) > 0, true);

    dropConnection(table);
    // Nothing of this turn can reach the server: its clock stops.
    EXPECT_EQ(table->getClockSeconds(kOwn), -1);
    // A second notice of the same loss opens nothing more.
    Message* again = new Message();
    again->outLine();
    ReceiveMessagePool::GetInstance()->AddRecevieMessage(again);
    step();
    size_t popups = 0;
    for (engine::Node* child : table->getChildren()) popups += dynamic_cast<HintLayer*>(child) != nullptr;
    EXPECT_EQ(popups, 1u);

    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 5));
    step();

    // The way back: the account login, the session resume, may-I-enter, the running hand.
    ASSERT_EQ(servers.login().framesWithCmd(40961).size(), 1u);
    msg::player::CTSReconnection resume;
    ASSERT_EQ(sent(38), 1u);
    ASSERT_TRUE(resume.ParseFromString(servers.logic().framesWithCmd(38)[0].payload));
    EXPECT_EQ(resume.sessionid(), servers.script().sessionId);
    EXPECT_EQ(resume.rolename(), "Player One");
    EXPECT_EQ(sent(26), 1u);
    EXPECT_EQ(sent(34), 1u);
    EXPECT_FALSE(table->getChildByTag(HintLayer::tableOfflineTag));
    EXPECT_FALSE(table->getReconnectOverlay());
    EXPECT_FALSE(SystemControlData::GetInstance()->reconnectGameFailed);
    EXPECT_FALSE(table->hasLeftTable());

    // The same hand: cards, turn, rows, landlord, multiple; the turn's clock runs afresh.
    const Seen after = seenAt(table);
    EXPECT_TRUE(after == before);
    EXPECT_EQ(after.ownHand, sorted(servers.table().handCodes(kOwn)));
    EXPECT_EQ(table->getClockSeconds(kOwn), GetParam().clock);
    EXPECT_EQ(table->getClockSeconds(0), -1);
    EXPECT_EQ(table->getClockSeconds(2), -1);

    // Played on to its end through the new connection.
    if (stage == LandlordsScene::GAME_ROB_LANDLORD) {
        table->btnNoRob();
        ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    }
    if (stage != LandlordsScene::GAME_PLAY_HAND) {
        table->onBtnNoDouble();
        ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_PLAY_HAND; }, 5));
    }
    table->setOwnTrusteeshipState(true);
    ASSERT_TRUE(walkUntil([&] { return handEnded(table); }, 240));
    EXPECT_EQ(servers.table().ignoredMoves(), 0);
    EXPECT_EQ(table->hasLandlordWon(), servers.table().winner() == servers.table().landlord());
    EXPECT_TRUE(walkUntil([&] { return inHall(); }, 5));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, DroppedHand,
    testing::Values(DropCase{"DuringBidding", LandlordsScene::GAME_ROB_LANDLORD, LandlordsScene::bidSeconds},
                    DropCase{"DuringDoubling", LandlordsScene::GAME_DOUBLE, 10},
                    DropCase{"DuringPlay", LandlordsScene::GAME_PLAY_HAND, LandlordsScene::turnSeconds}),
    [](const testing::TestParamInfo<DropCase>& info) { return info.param.name; });

struct BadRecord {
    const char* name;
    std::function<void(msg::player::STCReconnectionGame*)> edit;
};

class RefusedRestore : public OnlineRestore, public testing::WithParamInterface<BadRecord> {};

TEST_P(RefusedRestore, IsAFailedRestoreThatLeadsToTheHall) {
    servers.table().setRestoreEdit(GetParam().edit);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 5));
    step();
    EXPECT_TRUE(table->hasLeftTable());
    // The hall takes the failure up with its notice.
    EXPECT_TRUE(findByName(HallScene::kToastName));
    ASSERT_TRUE(walkUntil([&] { return inHall(); }, 5));
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(23, 1, 2));
    EXPECT_EQ(sent(23), 1u);
}

// A card text of the record.
std::string cardText(int code) { return wire::cardTextOf(wire::pokerOfCardCode(code)); }

INSTANTIATE_TEST_SUITE_P(
    Records, RefusedRestore,
    testing::Values(
        BadRecord{"RefusedByTheServer", [](auto* r) { r->set_isucceed(false); }},
        BadRecord{"TwoBottomCards", [](auto* r) { r->mutable_tichucards()->RemoveLast(); }},
        BadRecord{"BottomCardInAHand", [](auto* r) { *r->mutable_tichucards(0) = r->playerinfos(0).cards(0); }},
        BadRecord{"ACardTwice", [](auto* r) { r->mutable_playerinfos(2)->add_cards(r->playerinfos(0).cards(0)); }},
        BadRecord{"HandShortOfSeventeen", [](auto* r) { r->mutable_playerinfos(1)->mutable_cards()->RemoveLast(); }},
        BadRecord{"RoomWithoutARow", [](auto* r) { r->set_roomindex(23); }},
        BadRecord{"BidderOutOfTheRange", [](auto* r) { r->set_grapnum(3); }},
        BadRecord{"PlayedCardsWhileBidding",
                  [](auto* r) { r->mutable_playerinfos(0)->add_lastoutcard(cardText(413)); }}),
    [](const testing::TestParamInfo<BadRecord>& info) { return info.param.name; });

struct StageCase {
    const char* name;
    enum Stage { Dealing, BottomCards, DoubleWait } stage;  // where the connection goes
};

class StageTimer : public OnlineRestore, public testing::WithParamInterface<StageCase> {};

TEST_P(StageTimer, StopsWithTheConnection) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    const StageCase::Stage at = GetParam().stage;
    if (at == StageCase::Dealing) {
        // The cards are being dealt.
        ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DEAL; }, 5));
    } else {
        ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    }
    if (at == StageCase::DoubleWait) {
        // The own seat takes it; the others' double answers come before the stage and are kept.
        table->btnRobLandlord();
        ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
        table->onBtnNoDouble();
        // Every seat has answered: the table waits before the own turn, and the server has nothing
        // to send until the own play.
        ASSERT_TRUE(walkUntil([&] { return table->getClockSeconds(kOwn) == -1 && servers.table().turn() == kOwn; }, 1));
        ASSERT_EQ(table->getTableState(), LandlordsScene::GAME_DOUBLE);
    } else if (at == StageCase::BottomCards) {
        // The down seat takes it: its bottom cards are being shown.
        table->btnNoRob();
        ASSERT_TRUE(walkUntil([&] { return table->getLandlordSeat() == 2; }, 2));
        ASSERT_EQ(table->getTableState(), LandlordsScene::GAME_ROB_LANDLORD);
    }
    const LandlordsScene::GAME_STATE stage = table->getTableState();
    const size_t plays = sent(20), doubles = sent(52);
    dropConnection(table);

    // Long past the deal, the pause, the double stage and a turn: nothing began offline.
    advance(LandlordsScene::turnSeconds + qpkConfiguration::getInstance()->doubleTime + 5);
    EXPECT_EQ(table->getTableState(), stage);
    for (int seat = 0; seat < 3; ++seat) EXPECT_EQ(table->getClockSeconds(seat), -1) << seat;
    EXPECT_EQ(table->getOwnTimeOutCount(), 0);
    EXPECT_FALSE(table->isOwnTrusteeship());
    EXPECT_FALSE(table->getButton("Button_double")->isVisible());

    // Back on line, the hand goes on where the server has it.
    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 5));
    step();
    EXPECT_EQ(sent(20), plays);
    EXPECT_EQ(sent(52), doubles);
    if (at == StageCase::Dealing) {
        expectOwnBiddingRestored(table);
    } else if (at == StageCase::DoubleWait) {
        EXPECT_TRUE(ownTurnToPlay(table));
        EXPECT_EQ(table->getClockSeconds(kOwn), LandlordsScene::turnSeconds);
    } else {
        EXPECT_EQ(table->getTableState(), LandlordsScene::GAME_DOUBLE);
        EXPECT_EQ(table->getClockSeconds(kOwn), LandlordsScene::bidSeconds);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, StageTimer,
                         testing::Values(StageCase{"Dealing", StageCase::Dealing},
                                         StageCase{"BottomCardPause", StageCase::BottomCards},
                                         StageCase{"DoubleWait", StageCase::DoubleWait}),
                         [](const testing::TestParamInfo<StageCase>& info) { return info.param.name; });

TEST_F(OnlineRestore, AHandRestoredWhileItWasStillBeingDealtTakesTheDealsPlace) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DEAL; }, 5));
    dropConnection(table);
    pressReconnect(table);
    // Back within the dealing animation's time.
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 3));
    step();
    EXPECT_FALSE(table->getChildByName(LandlordsScene::dealerName));
    // Long past the end the deal would have had: the restored hand is all there is.
    walk(6);
    EXPECT_TRUE(ownTurnToBid(table));
    EXPECT_GT(table->getClockSeconds(kOwn), 0);
    EXPECT_EQ(codesOf(table->getOwnHandHeap()), sorted(servers.table().handCodes(kOwn)));
    EXPECT_EQ(table->getHandHeap(LandlordsScene::VIEW_UP)->getQuantity(), 17u);
    EXPECT_EQ(table->getHandHeap(LandlordsScene::VIEW_DOWN)->getQuantity(), 17u);
    EXPECT_EQ(table->getBottomHeap()->getQuantity(), 3u);
    EXPECT_EQ(sent(14), 0u);
}

struct NoHandCase {
    const char* name;
    msg::data::RoomState state;
};

class RestoredWithoutHand : public OnlineRestore, public testing::WithParamInterface<NoHandCase> {};

TEST_P(RestoredWithoutHand, ClearsTheTableAndGoesOnToTheNextHand) {
    script.gold = {{8000, 5000, 6000}};  // the own money within the room's bounds for a next hand
    servers.table().setScript(script);
    const msg::data::RoomState state = GetParam().state;
    servers.table().setRestoreEdit([state](msg::player::STCReconnectionGame* r) { r->set_roomstate(state); });
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && !table->isRejoining(); }, 5));
    EXPECT_EQ(sent(12), 2u);  // ready again
    // The next hand is dealt and bid at this table.
    ASSERT_TRUE(walkUntil([&] { return servers.table().handsDealt() == 2 && ownTurnToBid(table); }, 10));
    EXPECT_EQ(codesOf(table->getOwnHandHeap()), sorted(servers.table().handCodes(kOwn)));
    EXPECT_EQ(table->getClockSeconds(kOwn), LandlordsScene::bidSeconds);
    EXPECT_FALSE(table->hasLeftTable());
    EXPECT_FALSE(SystemControlData::GetInstance()->reconnectGameFailed);
}

INSTANTIATE_TEST_SUITE_P(States, RestoredWithoutHand,
                         testing::Values(NoHandCase{"NotBegun", msg::data::NOT_BEGIN},
                                         NoHandCase{"Ended", msg::data::ENDED}),
                         [](const testing::TestParamInfo<NoHandCase>& info) { return info.param.name; });

TEST_F(OnlineRestore, EnteringWithARunningHandAsksForItInsteadOfReadying) {
    dealWithoutTable();
    SystemControlData::GetInstance()->reconnectPending = true;
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return servers.table().restoresSent() == 1 && ownTurnToBid(table); }, 5));
    EXPECT_EQ(sent(34), 1u);
    EXPECT_EQ(sent(10), 0u);
    EXPECT_EQ(sent(12), 1u);  // the one that dealt the hand
    EXPECT_FALSE(SystemControlData::GetInstance()->reconnectPending);
    expectOwnBiddingRestored(table);
}

TEST_F(OnlineRestore, TheHallsRejoinTakesThePlayerBackToTheRunningHand) {
    HintLayer* offer = quickStartFromTheHall();
    ASSERT_TRUE(offer);
    EXPECT_TRUE(SystemControlData::GetInstance()->reconnectPending);
    offer->btn_SendBuy(
        dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(offer->getLayoutRoot(), "Btn_sure_buy")));

    // Accepted: the table opens and asks for the running hand, which comes back whole.
    ASSERT_TRUE(walkUntil(
        [&] {
            GameSceneNet* table = findTable();
            return table && servers.table().restoresSent() == 1 && ownTurnToBid(table);
        },
        10));
    GameSceneNet* table = findTable();
    EXPECT_EQ(sent(32), 1u);
    EXPECT_EQ(sent(34), 1u);
    EXPECT_EQ(sent(8), 0u);
    EXPECT_EQ(sent(10), 0u);
    EXPECT_FALSE(SystemControlData::GetInstance()->reconnectPending);
    EXPECT_EQ(director()->getEventDispatcher()->getDisabledCount(), 0);  // no waiting overlay left
    expectOwnBiddingRestored(table);

    // And is played on from there.
    table->btnNoRob();
    ASSERT_TRUE(walkUntil([&] { return table->getTableState() == LandlordsScene::GAME_DOUBLE; }, 5));
    EXPECT_EQ(servers.table().ignoredMoves(), 0);
}

TEST_F(OnlineRestore, ARefusedRejoinEndsTheWaitWithTheHallsNotice) {
    HintLayer* offer = quickStartFromTheHall();
    ASSERT_TRUE(offer);
    auto* hall = engine::testing::childOfType<HallScene>(runningScene());
    // The hand ends on the server before the player confirms: the rejoin is refused.
    QPKClient::GetInstance()->Client_CallMethod_ExitHome();
    ASSERT_TRUE(servers.logic().waitForFramesWithCmd(23, 1, 2));
    offer->btn_SendBuy(
        dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(offer->getLayoutRoot(), "Btn_sure_buy")));
    ASSERT_TRUE(walkUntil([&] { return sent(32) == 1 && findByName(HallScene::kToastName); }, 2));
    EXPECT_EQ(director()->getEventDispatcher()->getDisabledCount(), 0);
    // The wait that the confirmation began has ended: no lost connection is reported later.
    walk(Wait::offlineSeconds + 1);
    EXPECT_EQ(engine::testing::childOfType<HallScene>(runningScene()), hall);
    for (engine::Node* child : hall->getChildren())
        if (auto* hint = dynamic_cast<HintLayer*>(child)) {
            EXPECT_NE(hint->getType(), HintLayer::HINT_HALL_OFFLINE);
        }
    EXPECT_FALSE(findTable());
}

TEST_F(OnlineRestore, ALogicServerOutOfReachShowsTheNetworkErrorAndTheTableStays) {
    {
        // The hand-over names a port nobody listens on.
        fakes::FakeGameServer gone;
        fakes::SessionScript session = servers.script();
        session.handOverPort = gone.port();
        servers.setScript(session);
    }
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return !table->isReconnecting() && !table->getReconnectOverlay(); }, 3));
    walk(0.2f);
    const std::vector<std::string> toasts = lobbyTest::toastsOn(runningScene());
    EXPECT_EQ(toasts, std::vector<std::string>{ChineseWord(noticeTipKey(13))});
    EXPECT_EQ(sent(38), 0u);
    // No second loop: the table waits, without a connection, for the player to leave it.
    advance(GameSceneNet::reconnectTickSeconds * (GameSceneNet::reconnectTries + 2));
    EXPECT_FALSE(table->isReconnecting());
    EXPECT_FALSE(table->hasLeftTable());
    EXPECT_EQ(findTable(), table);
    EXPECT_NE(QPKClient::GetInstance()->getConnectState(), Connected);
}

TEST_F(OnlineRestore, TheLoopGivesUpAfterItsTicksAndGoesToTheHallOnce) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    {
        // A login server that has gone: every try is refused.
        fakes::FakeGameServer gone;
        parseJsonData::GetInstance()->serverAddress = gone.address();
    }
    dropConnection(table);
    pressReconnect(table);
    advance(GameSceneNet::reconnectTickSeconds * (GameSceneNet::reconnectTries - 1));
    EXPECT_EQ(table->getReconnectTicks(), GameSceneNet::reconnectTries - 1);
    ASSERT_TRUE(table->getReconnectOverlay());
    EXPECT_TRUE(table->getReconnectOverlay()->isHoldingInput());
    EXPECT_FALSE(table->hasLeftTable());
    advance(GameSceneNet::reconnectTickSeconds);
    EXPECT_TRUE(table->hasLeftTable());
    EXPECT_FALSE(table->isReconnecting());
    EXPECT_FALSE(table->getReconnectOverlay());
    EXPECT_EQ(SystemControlData::GetInstance()->hintLayerType, 0);
    EXPECT_TRUE(advanceUntil([&] { return inHall(); }, 5));
}

TEST_F(OnlineRestore, AQueueOnTheWayBackHandsTheRoadToTheQueueScreen) {
    fakes::SessionScript session = servers.script();
    session.queuePositions = {4};
    servers.setScript(session);
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    pressReconnect(table);
    // The table is gone with the replaced scene; the queue screen waits for the hand-over.
    auto queueShown = [&] {
        if (!runningScene()) return false;
        for (engine::Node* child : runningScene()->getChildren())
            if (dynamic_cast<LineUp*>(child)) return true;
        return false;
    };
    ASSERT_TRUE(walkUntil(queueShown, 3));
    EXPECT_EQ(RoleControlData::GetInstance()->roomIndex, 0);
    // The queue screen's own road (session login, hall) ends in the hall; the table resumed nothing.
    EXPECT_TRUE(walkUntil([&] { return inHall(); }, 10));
    EXPECT_EQ(sent(38), 0u);
    EXPECT_EQ(sent(34952), 1u);
}

TEST_F(OnlineRestore, ARoadThatStopsAnsweringIsALostConnectionAgain) {
    GameSceneNet* table = enter();
    ASSERT_TRUE(table);
    ASSERT_TRUE(walkUntil([&] { return ownTurnToBid(table); }, 10));
    dropConnection(table);
    servers.logic().setSilent(true);  // the session resume is never answered
    pressReconnect(table);
    ASSERT_TRUE(walkUntil([&] { return sent(38) == 1; }, 3));
    EXPECT_TRUE(table->isRejoining());
    EXPECT_FALSE(table->getChildByTag(HintLayer::tableOfflineTag));
    advance(GameSceneNet::rejoinSeconds - 2);
    EXPECT_FALSE(table->getChildByTag(HintLayer::tableOfflineTag));
    ASSERT_TRUE(advanceUntil([&] { return table->getChildByTag(HintLayer::tableOfflineTag) != nullptr; }, 3));
    EXPECT_NE(QPKClient::GetInstance()->getConnectState(), Connected);
    EXPECT_FALSE(table->hasLeftTable());
}

}  // namespace
