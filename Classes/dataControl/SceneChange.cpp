#include "SceneChange.h"

#include <cmath>

#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

float sceneChangeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

SceneChange::~SceneChange() {
    engine::Director::getInstance()->getScheduler()->unschedule(timerKey, this);
    if (scene) scene->release();
}

void SceneChange::setScene(engine::Scene* newScene) {
    if (newScene) newScene->retain();
    if (scene) scene->release();
    scene = newScene;
}

bool SceneChange::isRunning() const {
    return engine::Director::getInstance()->getScheduler()->isScheduled(timerKey, const_cast<SceneChange*>(this));
}

bool SceneChange::init(float seconds) {
    duration = sceneChangeSeconds(seconds);
    return true;
}

void SceneChange::StartChange() {
    elapsed = 0;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { timer(dt); }, this, 0, false,
                                                              timerKey);
}

void SceneChange::timer(float dt) {
    elapsed += dt;
    if (!onUpdate(elapsed)) return;
    if (elapsed + sceneChangeTolerance < duration) return;
    engine::Director::getInstance()->getScheduler()->unschedule(timerKey, this);
    onEndChange();
}

void SceneChange::onEndChange() {
    if (endCallback) endCallback(scene);
}

void SceneChange::cancelChange() { engine::Director::getInstance()->getScheduler()->unschedule(timerKey, this); }

void SceneInChange::onEndChange() {
    if (scene) scene->setVisible(true);
    SceneChange::onEndChange();
}

void SceneOutChange::onEndChange() {
    if (scene) scene->setVisible(false);
    SceneChange::onEndChange();
}
