/*
 * Passes a scene to the director at once when no transition runs, otherwise keeps it and polls
 * each frame until the transition is over. Both paths end in handOver, which tells a
 * qxTransitionScene which scene is running at that moment. At most one scene waits, and
 * pendingScene owns a reference to it until the check takes that over.
 */
#include "SceneSkipManage.h"

#include "base/Log.h"
#include "qxTransitionScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"
#include "scene/TransitionFade.h"

SceneSkipManage* SceneSkipManage::getInstance() {
    static SceneSkipManage instance;
    return &instance;
}

SceneSkipManage::~SceneSkipManage() { cancelPending(); }

void SceneSkipManage::cancelPending() {
    check.cancel();
    setPending(nullptr);
}

void SceneSkipManage::setPending(engine::Scene* scene) {
    // Retain comes first, so setting the scene that already waits cannot drop its last reference.
    if (scene) scene->retain();
    if (pendingScene) pendingScene->release();
    pendingScene = scene;
}

void SceneSkipManage::replaceScene(engine::Scene* scene) {
    if (!scene) {
        ENGINE_LOGE("SceneSkipManage::replaceScene: the scene is null");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    if (!director->isRunningSceneTransition()) {
        // A request that came while a transition ran but lost its check (the scheduler was reset)
        // is overtaken by this one.
        setPending(nullptr);
        handOver(scene);
        return;
    }
    setPending(scene);
    engine::Scheduler* scheduler = director->getScheduler();
    // A running check picks up whatever scene is pending when the transition ends, so a later
    // request needs no second one.
    if (!check.active())
        check = scheduler->scheduleScoped([this](float) { timerCheckRunningScene(); }, 0, engine::kRepeatForever, 0,
                                          timerKey);
}

void SceneSkipManage::timerCheckRunningScene() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isRunningSceneTransition()) return;
    check.cancel();
    engine::Scene* scene = pendingScene;
    // The field's reference passes to the local variable, which is released only after the
    // director has been given the scene.
    pendingScene = nullptr;
    if (scene) {
        handOver(scene);
        scene->release();
    }
}

void SceneSkipManage::handOver(engine::Scene* scene) {
    engine::Director* director = engine::Director::getInstance();
    // A transition made while another scene ran starts from the screen it now replaces.
    if (auto* transition = dynamic_cast<qxTransitionScene*>(scene))
        transition->takeOutScene(director->getRunningScene());
    director->replaceScene(scene);
}

engine::Scene* SceneSkipManage::firstScreenFade(engine::Scene* scene) {
    if (!scene) return nullptr;
    return engine::TransitionFade::create(firstScreenFadeSeconds, scene);
}
