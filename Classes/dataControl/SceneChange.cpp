/*
 * Runs a half from a repeating scheduler callback that sums frame times and asks onUpdate whether
 * the half may end. The in and out variants set the scene's visibility before the base class calls
 * the end callback, which thus finds it settled. Cancelling leaves visibility alone.
 */
#include "SceneChange.h"

#include <cmath>

#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Scheduler.h"

float sceneChangeSeconds(float seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

SceneChange::~SceneChange() {
    tick.cancel();
    if (scene) scene->release();
}

void SceneChange::setScene(engine::Scene* newScene) {
    // Retaining first keeps the scene alive when it is set again and this half holds its last
    // reference.
    if (newScene) newScene->retain();
    if (scene) scene->release();
    scene = newScene;
}

bool SceneChange::isRunning() const { return tick.active(); }

bool SceneChange::init(float seconds) {
    duration = sceneChangeSeconds(seconds);
    return true;
}

void SceneChange::StartChange() {
    elapsed = 0;
    tick = engine::Director::getInstance()->getScheduler()->scheduleScoped(
        [this](float dt) {
            engine::RefGuard keep(this);  // the end callback may drop the last reference on the half
            timer(dt);
        },
        0, engine::kRepeatForever, 0, timerKey);
}

void SceneChange::timer(float dt) {
    elapsed += dt;
    if (!onUpdate(elapsed)) return;
    if (elapsed + sceneChangeTolerance < duration) return;
    // Stopped before the callback, so a half restarted from there keeps its new timer.
    tick.cancel();
    onEndChange();
}

void SceneChange::onEndChange() {
    if (endCallback) endCallback(scene);
}

void SceneChange::cancelChange() { tick.cancel(); }

void SceneInChange::onEndChange() {
    if (scene) scene->setVisible(true);
    SceneChange::onEndChange();
}

void SceneOutChange::onEndChange() {
    if (scene) scene->setVisible(false);
    SceneChange::onEndChange();
}
