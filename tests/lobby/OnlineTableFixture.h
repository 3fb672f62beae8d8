#pragma once
// The online table against the session server doubles on the stepped frame clock: the stores as
// the hall's enter-room answer leaves them (own seat 1, room 0), the client connected to the
// logic server, and frames stepped only once the servers have answered what the last frame sent,
// so that the frame clock alone decides every time.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "FakeSessionServers.h"
#include "GameCache.h"
#include "GameSceneNet.h"
#include "GameTest.h"
#include "QPKClient.h"
#include "ReceiveMessagePool.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "SystemControlData.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace lobbyTest {

class OnlineTableTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(LL_RESOURCES_DIR);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        GameCache::getInstance()->init();
        qpkConfiguration::getInstance()->doubleTime = 10;  // as the configuration file has it
        parseJsonData::GetInstance()->init();              // the row counts of the tables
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
        QPKClient::GetInstance()->Disconnect();
        ReceiveMessagePool::GetInstance()->takeAll();
        SceneSkipManage::getInstance()->cancelPending();
        GameTest::TearDown();
    }

    // Lets the logic server (and the login server too with withLoginServer) answer what the last
    // frame sent, and the answers reach the queue, before the next frame.
    void settle() {
        if (QPKClient::GetInstance()->getConnectState() != Connected) return;
        const long loginMark = servers.login().idleMark();
        const long logicMark = servers.logic().idleMark();
        if (withLoginServer) servers.login().waitIdleSince(loginMark, 2);
        servers.logic().waitIdleSince(logicMark, 2);
        const size_t sent = (withLoginServer ? servers.login().scriptedSent() : 0) + servers.logic().scriptedSent();
        const size_t expected = sent - answered;
        answered = sent;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (ReceiveMessagePool::GetInstance()->pendingCount() < expected && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    }
    bool walkUntil(const std::function<bool()>& arrived, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (arrived()) return true;
            step();
            settle();
        }
        return arrived();
    }

    GameSceneNet* enter() {
        director()->runWithScene(GameSceneNet::createScene());
        step();
        return findTable();
    }
    GameSceneNet* findTable() const {
        if (!runningScene()) return nullptr;
        for (engine::Node* child : runningScene()->getChildren())
            if (auto* t = dynamic_cast<GameSceneNet*>(child)) return t;
        return nullptr;
    }
    size_t sent(int cmd) { return servers.logic().framesWithCmd(cmd).size(); }

    fakes::TableScript script;
    fakes::FakeSessionServers servers;
    size_t answered = 0;
    bool withLoginServer = false;
};

}  // namespace lobbyTest
