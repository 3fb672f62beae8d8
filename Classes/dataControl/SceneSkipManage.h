#pragma once
// SceneSkipManage: every replacement of the running scene goes through here. While a transition
// runs (any engine transition: qxTransitionScene or the engine's fade) a new scene waits as the
// pending scene and replaces the running scene in the first frame after the transition has been
// replaced by its own new scene; a later request replaces an earlier pending one, which is never
// shown. Otherwise the request goes straight to the director (performed after the current step).
// So network handlers may switch scenes whenever their messages arrive.
//
// One process-wide instance, made on first use; it holds a reference on the pending scene. Its
// per-frame check is named "SceneSkipManage::timerCheckRunningScene". Main thread only.
//
//   SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(next));
//   SceneSkipManage::getInstance()->replaceScene(SceneSkipManage::firstScreenFade(next));

#include "base/Subscription.h"

namespace engine {
class Scene;
}

class SceneSkipManage {
public:
    static constexpr const char* timerKey = "SceneSkipManage::timerCheckRunningScene";
    // The engine fade of the first screen into the next one, in seconds.
    static constexpr float firstScreenFadeSeconds = 1.0f;

    static SceneSkipManage* getInstance();
    SceneSkipManage(const SceneSkipManage&) = delete;
    SceneSkipManage& operator=(const SceneSkipManage&) = delete;

    // A null scene is refused (logged).
    void replaceScene(engine::Scene* scene);
    engine::Scene* getPendingScene() const { return pendingScene; }
    // Forgets the pending scene and its check (a screen that must stay, tests).
    void cancelPending();

    // The engine's black fade of firstScreenFadeSeconds into scene, or null for a null scene.
    static engine::Scene* firstScreenFade(engine::Scene* scene);

    // The hall, which the tables go back to: the lobby registers how it is made, since its
    // library lies above the tables'. createHallScene answers null while none is registered.
    using SceneMaker = engine::Scene* (*)();
    void setHallScene(SceneMaker make) { hallMaker = make; }
    engine::Scene* createHallScene() const { return hallMaker ? hallMaker() : nullptr; }

private:
    SceneSkipManage() = default;
    ~SceneSkipManage();
    void timerCheckRunningScene();
    void setPending(engine::Scene* scene);
    void handOver(engine::Scene* scene);

    engine::Scene* pendingScene = nullptr;  // retained
    engine::Subscription check;             // while a request waits for the transition's end
    SceneMaker hallMaker = nullptr;
};
