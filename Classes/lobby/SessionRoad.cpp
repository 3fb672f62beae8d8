#include "SessionRoad.h"

#include "HallScene.h"
#include "PzLogin.h"
#include "RoleControlData.h"
#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "SceneSkipManage.h"
#include "SelectHeadPortraitScene.h"
#include "ServerAddress.h"
#include "qpkConfiguration.h"
#include "qxTransitionScene.h"

namespace SessionRoad {

void openWithDiamonds(engine::Scene* next, float fadeOutSeconds) {
    const qpkConfiguration* c = qpkConfiguration::getInstance();
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::create(
        SceneFadeOut::create(fadeOutSeconds), SceneDiamondsIn::create(c->inTime, c->gridWidth, c->gridHeight), next));
}

void openRoleCreation(float fadeOutSeconds) {
    RoleControlData* role = RoleControlData::GetInstance();
    openWithDiamonds(SelectHeadPortraitScene::createScene(role->femaleName, role->maleName), fadeOutSeconds);
}

void openHall(float fadeOutSeconds) { openWithDiamonds(HallScene::createScene(), fadeOutSeconds); }

bool logicServerOf(const PzLoginIp& handOver, std::string* address) {
    return makeServerAddress(handOver.serverIp, handOver.port, address);
}

}  // namespace SessionRoad
