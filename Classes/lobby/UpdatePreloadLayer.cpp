#include "UpdatePreloadLayer.h"

#include <cstdio>

#include "CodeTrans.h"
#include "qpkUpgrade.h"
#include "scene/Label.h"
#include "scene/Scene.h"

namespace {

// "当前版本：" (the running version:) in GBK, followed by the version.
constexpr const char* kVersionPrefixGbk = "\xB5\xB1\xC7\xB0\xB0\xE6\xB1\xBE\xA3\xBA";

}  // namespace

engine::Scene* UpdatePreloadLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (UpdatePreloadLayer* layer = UpdatePreloadLayer::create()) scene->addChild(layer);
    return scene;
}

bool UpdatePreloadLayer::init() {
    if (!PreloadLayer::init()) return false;
    qpkUpgrade* panel = qpkUpgrade::getInstance();
    panel->setVisible(false);

    engine::Label* version = engine::Label::createWithSystemFont(
        CodeTrans::gbk2utf8(kVersionPrefixGbk) + qpkUpgrade::kRunningVersion, "Arial", 20);
    version->setAnchorPoint(engine::Vec2(0, 0));
    version->setPosition(engine::Vec2(0, 10));
    addChild(version);

    if (panel->getVersionState() != VERSION_CURRENT) {
        panel->removeFromParent();
        addChild(panel, kPanelZ, kPanelTag);
    }
    return true;
}

void UpdatePreloadLayer::onEnterTransitionDidFinish() {
    PreloadLayer::onEnterTransitionDidFinish();
    schedule([this](float dt) { checkStart(dt); }, kCheckKey);
}

void UpdatePreloadLayer::checkStart(float) {
    engine::Node* panel = getChildByTag(kPanelTag);
    if (panel && panel->isVisible()) return;
    if (panel) {
        panel->setVisible(true);
        qpkUpgrade::getInstance()->checkUpdate();
        return;
    }
    unschedule(kCheckKey);
    start();
}
