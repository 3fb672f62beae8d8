#pragma once
// SceneChange: one timed half of a scene transition, acting on one scene. A half is started once
// (StartChange), then its timer runs every frame: it passes the time since the start to onUpdate
// and ends (onEndChange, which calls the end callback with the scene) in the first frame in which
// onUpdate has answered true and the half's duration has passed. SceneInChange shows its scene
// when it ends, SceneOutChange hides it.
//
// A half holds a reference on its scene. Its timer (named "SceneChange::timer") is the half's own
// and goes when the half ends, is cancelled or is destroyed. Durations that are not a
// finite number of seconds of at least 0 (a missing configuration) count as 0: the half then ends
// as soon as its own condition holds. Main thread only.
//
//   SceneFadeOut* out = SceneFadeOut::create(0.3f);
//   out->setScene(oldScene);
//   out->endCallback = [](engine::Scene* scene) { ... };
//   out->StartChange();

#include <functional>

#include "base/Ref.h"
#include "base/Subscription.h"

namespace engine {
class Scene;
}

class SceneChange : public engine::Ref {
public:
    static constexpr const char* timerKey = "SceneChange::timer";

    SceneChange(const SceneChange&) = delete;
    SceneChange& operator=(const SceneChange&) = delete;

    // Takes a reference on the scene and drops the one on the scene held before (null allowed).
    void setScene(engine::Scene* newScene);
    engine::Scene* getScene() const { return scene; }
    float getDuration() const { return duration; }
    float getElapsed() const { return elapsed; }
    // Between StartChange and the end (or cancelChange).
    bool isRunning() const;

    virtual void StartChange();
    virtual void onEndChange();
    // The half's own condition for ending, told the time since the start.
    virtual bool onUpdate(float elapsed) = 0;
    virtual bool init(float duration);
    // Stops a running half without ending it: no onEndChange, no callback. What the half put on
    // its scene is taken away again.
    virtual void cancelChange();

    std::function<void(engine::Scene*)> endCallback;

protected:
    SceneChange() = default;
    ~SceneChange() override;

    engine::Scene* scene = nullptr;  // retained
    float duration = 0;
    float elapsed = 0;

private:
    void timer(float dt);

    engine::Subscription tick;  // while running
};

class SceneInChange : public SceneChange {
public:
    // Makes the scene visible, then ends as a half does.
    void onEndChange() override;

protected:
    SceneInChange() = default;
};

class SceneOutChange : public SceneChange {
public:
    // Makes the scene invisible, then ends as a half does.
    void onEndChange() override;

protected:
    SceneOutChange() = default;
};

// The seconds value a half keeps: a finite number of at least 0, else 0.
float sceneChangeSeconds(float seconds);
// Frame times are summed in single precision: a time short of a mark by less than this counts as
// having reached it, so 18 frames of 1/60 s make 0.3 s.
constexpr float sceneChangeTolerance = 1e-6f;
