/*
 * Turns the game-update notice into a scene change that waits its turn. The notice only schedules
 * a callback; that callback polls until no transition runs, unschedules itself and hands a freshly
 * built hint scene to SceneSkipManage. The scene's name is how a screen recognises a hint that
 * another one has already put up.
 */
#include "RegistLayer.h"

#include "CommandRoute.h"
#include "SceneSkipManage.h"
#include "base/Log.h"
#include "qxHint.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"

RegistLayer::RegistLayer() { route(gameUpdateCmd, &RegistLayer::getVersionUpdate); }

void RegistLayer::getVersionUpdate(Message*, void*) { showVersionHint(); }

void RegistLayer::showVersionHint() {
    schedule([this](float dt) { timerVersionHint(dt); }, versionHintKey);
}

void RegistLayer::timerVersionHint(float) {
    engine::Director* director = engine::Director::getInstance();
    // Returning with the callback still scheduled is the retry: the next call tests again.
    if (director->isRunningSceneTransition()) return;
    unschedule(versionHintKey);
    // Every live screen answers the notice; the first one's hint is the one shown.
    if (isVersionHintScene(director->getNextScene()) || isVersionHintScene(director->getRunningScene())) return;
    if (engine::Scene* scene = createVersionHintScene()) SceneSkipManage::getInstance()->replaceScene(scene);
}

bool RegistLayer::isVersionHintScene(const engine::Scene* scene) {
    return scene && scene->getName() == versionHintSceneName;
}

engine::Scene* RegistLayer::createVersionHintScene() {
    qxHint* hint = qxHint::create();
    if (!hint) {
        ENGINE_LOGE("RegistLayer: the out-of-service hint cannot be made");
        return nullptr;
    }
    hint->setTitle(hintTitle);
    hint->setContent(hintContent);
    engine::Button* quit = hint->addButton();
    quit->loadTextures(quitPicture, quitPicture, "");
    quit->addTouchEventListener([](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) engine::Director::getInstance()->end();
    });
    engine::Scene* scene = engine::Scene::create();
    // isVersionHintScene compares this name; without it each answering screen would replace the
    // hint with its own.
    scene->setName(versionHintSceneName);
    scene->addChild(hint);
    return scene;
}
