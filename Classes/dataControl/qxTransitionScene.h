#pragma once
// qxTransitionScene: the transition between the main screens. It pairs two halves: the out half
// (a SceneOutChange, normally SceneFadeOut) acts on the scene that was running when the
// transition was made and starts with the transition; the in half (a SceneInChange, normally
// SceneDiamondsIn) acts on the new scene and starts inDelay later (the out half's duration times
// a factor). Until the in half starts only the old scene is drawn; then the new scene under the
// old one until the out half ends; the transition's own children (the black grid) over both.
// When both halves have ended the director replaces the transition with the new scene (after
// that frame's step), which then hears onEnterTransitionDidFinish.
//
// Input: the engine's transition base switches the counted input switch off on enter and back
// on when the transition exits, whether it ended or was cut short by another replacement; a
// transition cut short cancels both halves, so nothing of it acts afterwards, and exits the new
// scene it was leading to.
//
// The transition holds references on both halves and, through its base, on both scenes. Main
// thread only.
//
//   SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(HallScene::createScene()));

#include "SceneChange.h"
#include "scene/TransitionScene.h"

class SceneInChange;
class SceneOutChange;

class qxTransitionScene : public engine::TransitionScene {
public:
    static constexpr const char* inTimerKey = "qxTransitionScene::timerInScene";

    // The transition to scene, or null (a null half or scene, or the scene already running).
    static qxTransitionScene* create(SceneOutChange* out, SceneInChange* in, engine::Scene* scene);
    static qxTransitionScene* create(SceneOutChange* out, SceneInChange* in, float factor, engine::Scene* scene);
    // The compositions the screens use, timed by the configuration file (outTime, inTime,
    // gridWidth, gridHeight): the fade then the grid from the top-left corner, and the same with
    // the grid from the bottom-right corner for the way from a table back to the hall.
    static qxTransitionScene* createStandard(engine::Scene* scene);
    static qxTransitionScene* createTowardsHall(engine::Scene* scene);

    // Makes the running scene the out scene, when the transition was made while another scene ran
    // (a transition that waited while another one ran). Before the transition enters only.
    void takeOutScene(engine::Scene* running);

    void onEnter() override;
    // Taken over as the out scene of another transition: both halves stop, so it never asks for
    // its own replacement.
    void onExitTransitionDidStart() override;
    // Exits early (cut short) also stop both halves and exit the in scene that will not be shown.
    void onExit() override;
    void draw(engine::DrawList& list, const engine::AffineTransform& transform) override;

    SceneOutChange* getOutChange() const { return outChange; }
    SceneInChange* getInChange() const { return inChange; }
    float getInDelay() const { return inDelay; }
    bool isInStarted() const { return inStarted; }
    bool isOutEnded() const { return outEnded; }
    bool isInEnded() const { return inEnded; }

protected:
    qxTransitionScene() = default;
    ~qxTransitionScene() override;
    const char* typeName() const override { return "qxTransitionScene"; }

    void timerInScene();
    void stopHalves();
    // index 0: the out half ended, 1: the in half ended.
    void endNotification(engine::Scene* scene, int index);

private:
    SceneOutChange* outChange = nullptr;  // retained
    SceneInChange* inChange = nullptr;    // retained
    float inDelay = 0;
    bool inStarted = false;
    bool outEnded = false;
    bool inEnded = false;
};
