#pragma once
// The online table against the logic-server double (FakeSessionServers, its table a FakeTable) on
// the stepped frame clock: the stores as the hall's enter-room answer leaves them, the client
// connected to the logic server, and walks that let the server answer each frame's requests
// before the next frame, so the frame clock alone decides every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "FakeSessionServers.h"
#include "GameCache.h"
#include "GameSceneNet.h"
#include "GameTest.h"
#include "HallScene.h"
#include "Message.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RoleControlData.h"
#include "SceneChild.h"
#include "SceneSkipManage.h"
#include "ServerFrames.h"
#include "SystemControlData.h"
#include "WireCards.h"
#include "WireTypes.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "player/PlayerCommand.pb.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace onlineTableTest {

class OnlineTable : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        GameCache::getInstance()->init();
        qpkConfiguration::getInstance()->doubleTime = 10;  // as the configuration file has it
        parseJsonData::GetInstance()->init();              // the tables' row counts
        parseJsonData::GetInstance()->parse_Hall_Data();
        parseJsonData::GetInstance()->parse_Head_Data();
        ReceiveMessagePool::GetInstance()->takeAll();
        SceneSkipManage::getInstance()->cancelPending();
        SystemControlData::GetInstance()->clearMessage();
        SystemControlData::GetInstance()->reconnectPending = false;
        script.ownSeat = 1;
        script.firstBidder = 1;
        script.bids = {{0, -1, 1}};  // the client declines, the down seat takes the landlord
        servers.table().setScript(script);
        // What the hall's enter-room answer leaves in the stores.
        RoleControlData* role = RoleControlData::GetInstance();
        role->roomIndex = 0;
        role->activityIndex = 0;
        role->ownSeat = 1;
        role->upSeat = 0;
        role->downSeat = 2;
        role->name = "Player One";
        role->seatName[1] = role->name;
        role->headIcon = 3;
        role->seatHeadIcon[1] = 3;
        role->clearLayerMessage();
        role->playerInfoShown[1] = true;
        ASSERT_EQ(QPKClient::GetInstance()->setHost(servers.logic().address()), 1);
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) step();
        lobbyTest::closeSession();
        GameTest::TearDown();
    }

    // Lets the server answer what the last frame sent, and the answers reach the queue, before
    // the next frame: the frame clock alone decides every time.
    void settle() { frames.settle(); }
    bool walkUntil(const std::function<bool()>& arrived, float seconds) {
        return lobbyTest::walkFrames(
            [this] {
                step();
                settle();
            },
            arrived, seconds);
    }

    GameSceneNet* enter() {
        director()->runWithScene(GameSceneNet::createScene());
        step();
        return findTable();
    }
    GameSceneNet* findTable() const { return engine::testing::childOfType<GameSceneNet>(runningScene()); }
    // The client (seat 1) is to bid.
    static bool ownTurnToBid(const GameSceneNet* table) {
        return table->getTableState() == LandlordsScene::GAME_ROB_LANDLORD && table->getCurrentSeat() == 1;
    }
    size_t sent(int cmd) { return servers.logic().framesWithCmd(cmd).size(); }

    fakes::TableScript script;
    fakes::FakeSessionServers servers;
    // The login server too: the way back to a table after a lost connection starts there.
    lobbyTest::ServerFrames frames{&servers.login(), &servers.logic()};
};

}  // namespace onlineTableTest
