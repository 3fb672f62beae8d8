#pragma once
// The connected lobby fixture with the hall itself running over the logic-server double (its
// hall desk answering what the hall asks on its own), for screens the hall opens: the packaged
// tables the hall reads and no queued pop-ups.

#include "ConnectedScreens.h"
#include "FakeHallServer.h"
#include "HallScene.h"
#include "HintOrder.h"
#include "RoleControlData.h"
#include "SceneChild.h"
#include "parseJsonData.h"
#include "platform/UserDefault.h"
#include "qpkConfiguration.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace lobbyTest {

class ConnectedHallTest : public ConnectedLobbyTest {
protected:
    void SetUp() override {
        ConnectedLobbyTest::SetUp();
        HintOrder::GetInstance()->clearPrior();
        parseJsonData* data = parseJsonData::GetInstance();
        data->init();
        data->parse_Hall_Data();
        data->parse_Title_Data();
        data->parse_Head_Data();
        qpkConfiguration* config = qpkConfiguration::getInstance();
        config->updateOnlineTime = 5;
        config->sendMoney = 0;
        RoleControlData* role = RoleControlData::GetInstance();
        role->gold = 5000;
        role->gmLv = 0;
        role->lastActivityRoom = 0;
        SystemControlData::GetInstance()->activityCount = 0;
        engine::UserDefault::getInstance()->setIntegerForKey("NoticeCode", 1);  // the board is not queued
    }
    void TearDown() override {
        HintOrder::GetInstance()->clearPrior();
        RoleControlData::GetInstance()->gmLv = 0;
        ConnectedLobbyTest::TearDown();
    }

    // The hall in place of the fixture's screen, its opening frames run.
    HallScene* openHall() {
        director()->replaceScene(HallScene::createScene());
        step();
        step();
        return hall();
    }
    HallScene* hall() const { return engine::testing::childOfType<HallScene>(runningScene()); }
    // A released touch on the widget, as the remote's OK makes it (also on a hidden widget).
    static void click(engine::Widget* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->pressFromRemote());
        widget->releaseFromRemote();
    }

    fakes::FakeHallServer hallDesk{server};
};

}  // namespace lobbyTest
