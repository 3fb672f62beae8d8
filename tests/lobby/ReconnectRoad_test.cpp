// The connection-lost road against the loopback game-server double: a lost connection opens the
// hall's loss pop-up once, its reconnect button puts up the reconnection overlay while the hall
// connects again and asks to be reconnected, and the answer gives the remote back. And the
// running-game confirmation sends its request once, however often OK is pressed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "BreakConnectLayer.h"
#include "CommandRoute.h"
#include "FakeGameServer.h"
#include "LobbyScreens.h"
#include "Message.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "parseJsonData.h"
#include "player/PlayerCommand.pb.h"

namespace {

using fakes::FakeGameServer;
using lobbyTest::OwnerScreen;

constexpr double kWait = 5.0;
constexpr int kReconnectionCmd = 38;
constexpr int kReconnectionAnswerCmd = 39;
constexpr int kReconnectEnterCmd = 32;

// The hall's loss handling in miniature: a loss opens the loss pop-up unless one is up; the
// pop-up's reconnect button runs one reconnection try behind the reconnection overlay.
class HallDouble : public OwnerScreen {
public:
    ENGINE_CREATE_FUNC(HallDouble)

    bool init() override {
        if (!OwnerScreen::init()) return false;
        CommandRoute* routes = CommandRoute::sharedCommandRoute();
        routes->RegistCallback(LOCAL_OFFLINE_NOTIFY, this, &HallDouble::offline_Fc);
        routes->RegistCallback(kReconnectionAnswerCmd, this, &HallDouble::reconnected_Fc);
        return true;
    }
    void offline_Fc(Message*, void*) {
        ++losses;
        if (SystemControlData::GetInstance()->hintLayerType == HintLayer::HINT_HALL_OFFLINE) return;
        addChild(HintLayer::createLayer(HintLayer::HINT_HALL_OFFLINE, 0, this, ""), HintLayer::leaveZOrder,
                 HintLayer::hallOfflineTag);
    }
    void loadingOnline() override {
        OwnerScreen::loadingOnline();
        addChild(BreakConnectLayer::create(), BreakConnectLayer::zOrder, overlayTag);
        if (QPKClient::GetInstance()->setHost(address) == 1)
            QPKClient::GetInstance()->Client_CallMethod_OffLine("session", "role");
    }
    void reconnected_Fc(Message*, void*) {
        removeChildByTag(overlayTag);
        SystemControlData::GetInstance()->hintLayerType = 0;
    }

    static constexpr int overlayTag = 4711;
    std::string address;
    int losses = 0;
};

class ReconnectRoadTest : public lobbyTest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        parseJsonData::GetInstance()->serverPort = server.port();  // no heartbeat thread here
        ReceiveMessagePool::GetInstance()->takeAll();
        hall = HallDouble::create();
        hall->address = server.address();
        scene->addChild(hall);
        step();
        ASSERT_EQ(QPKClient::GetInstance()->setHost(server.address()), 1);
        ASSERT_TRUE(server.waitForConnections(1, kWait));
    }
    void TearDown() override {
        QPKClient::GetInstance()->Disconnect();
        parseJsonData::GetInstance()->serverPort = parseJsonData::defaultServerPort;
        LobbyTest::TearDown();
        ReceiveMessagePool::GetInstance()->takeAll();
    }
    // Waits (bounded, in real time) until the network threads have queued n messages.
    static bool waitForQueued(size_t n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
        while (ReceiveMessagePool::GetInstance()->pendingCount() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }
    HintLayer* lossPopup() const { return dynamic_cast<HintLayer*>(hall->getChildByTag(HintLayer::hallOfflineTag)); }

    FakeGameServer server;
    HallDouble* hall = nullptr;
};

TEST_F(ReconnectRoadTest, LostConnectionReconnectsBehindTheOverlay) {
    std::string answer;
    msg::player::STCReconnection reply;
    reply.set_issucceed(true);
    reply.SerializeToString(&answer);

    server.closeConnection(0);
    ASSERT_TRUE(waitForQueued(1));
    step();
    HintLayer* popup = lossPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(marker(), HintLayer::HINT_HALL_OFFLINE);
    EXPECT_EQ(hall->calls, (std::vector<std::string>{"closeCheckOnlineNumber"}));

    // A second loss while the pop-up is up opens no second one.
    QPKClient::GetInstance()->Client_CallMethod_SendReconnetEnter();  // not connected: a notice
    step();
    EXPECT_GE(hall->losses, 2);
    size_t popups = 0;
    for (engine::Node* child : hall->getChildren()) popups += dynamic_cast<HintLayer*>(child) != nullptr;
    EXPECT_EQ(popups, 1u);

    // OK presses the focused reconnect button: the pop-up closes and the reconnection runs
    // behind the overlay, which keeps the remote from every screen.
    advance(0.2f);
    tapKey(engine::KeyCode::KEY_ENTER);
    EXPECT_EQ(hall->calls, (std::vector<std::string>{"closeCheckOnlineNumber", "loadingOnline"}));
    EXPECT_EQ(marker(), HintLayer::HINT_HALL_OFFLINE);
    ASSERT_NE(hall->getChildByTag(HallDouble::overlayTag), nullptr);
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(server.waitForConnections(2, kWait));
    ASSERT_TRUE(server.waitForFramesWithCmd(kReconnectionCmd, 1, kWait));
    EXPECT_FALSE(okReachesOwner(hall));

    ASSERT_TRUE(server.sendFrame(kReconnectionAnswerCmd, answer));
    ASSERT_TRUE(waitForQueued(1));
    step();
    EXPECT_EQ(hall->getChildByTag(HallDouble::overlayTag), nullptr);
    advance(0.2f);  // the pop-up's close animation has run meanwhile
    EXPECT_EQ(lossPopup(), nullptr);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(marker(), 0);
    EXPECT_TRUE(okReachesOwner(hall));
    EXPECT_EQ(server.framesWithCmd(kReconnectionCmd).size(), 1u);
}

TEST_F(ReconnectRoadTest, RunningGameConfirmationSendsItsRequestOnce) {
    HintLayer* hint = HintLayer::createLayer(HintLayer::HINT_CONTINUE_GAME, 0, hall, "");
    hall->addChild(hint, HintLayer::leaveZOrder);
    advance(0.2f);
    tapKey(engine::KeyCode::KEY_ENTER);
    engine::Button* sure = buttonOf(hint, "Btn_sure_buy");
    for (int i = 0; i < 3; ++i) {
        sure->pressFromRemote();
        sure->releaseFromRemote();
    }
    ASSERT_TRUE(server.waitForFramesWithCmd(kReconnectEnterCmd, 1, kWait));
    EXPECT_FALSE(server.waitForFramesWithCmd(kReconnectEnterCmd, 2, 0.2));
    EXPECT_EQ(marker(), 0);
    // The waiting overlay blocks the remote until the answer, or the connection-lost notice.
    EXPECT_FALSE(inputOn());
    advance(10);
    EXPECT_TRUE(inputOn());
    EXPECT_GE(hall->losses, 1);
}

}  // namespace
