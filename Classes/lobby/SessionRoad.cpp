#include "SessionRoad.h"

#include "RoadPlaceholders.h"
#include "RoleControlData.h"
#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "SceneSkipManage.h"
#include "SelectHeadPortraitScene.h"
#include "ServerAddress.h"
#include "net/PzLogin.h"
#include "qpkConfiguration.h"
#include "qxTransitionScene.h"

namespace SessionRoad {

namespace {

void openWithDiamonds(engine::Scene* next, float fadeOutSeconds) {
    const qpkConfiguration* c = qpkConfiguration::getInstance();
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::create(
        SceneFadeOut::create(fadeOutSeconds), SceneDiamondsIn::create(c->inTime, c->gridWidth, c->gridHeight), next));
}

}  // namespace

void openRoleCreation(float fadeOutSeconds) {
    RoleControlData* role = RoleControlData::GetInstance();
    openWithDiamonds(SelectHeadPortraitScene::createScene(role->femaleName, role->maleName), fadeOutSeconds);
}

void openHall(float fadeOutSeconds) { openWithDiamonds(HallPlaceholderScene::createScene(), fadeOutSeconds); }

bool logicServerOf(const PzLoginIp& handOver, std::string* address) {
    return makeServerAddress(handOver.serverIp, handOver.port, address);
}

}  // namespace SessionRoad
