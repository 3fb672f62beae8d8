#pragma once
// A scene that runs between two others: the out scene (the running scene when the transition
// was made) and the in scene (the one it leads to). Run it with Director::replaceScene.
//
// On enter it switches the event dispatcher off (counted, see EventDispatcher::setEnabled), tells
// the out scene onExitTransitionDidStart and enters the in scene. When it is done, finish() asks
// the director to replace it with the in scene (after that step); its exit then switches input
// back on, exits the out scene and tells the in scene onEnterTransitionDidFinish. So a node added
// to the in scene during the transition hears onEnterTransitionDidFinish only at the end.
//
// Drawing: the two scenes are drawn in place of the transition itself, the out scene first and the
// in scene over it unless isInSceneOnTop() says otherwise; the transition's own children with a
// negative Z order go below them, the others above. Subclasses may override draw() to choose.
// Main thread only.

#include "scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    // A transition that only waits for its duration, then finishes; nullptr when scene is null.
    // Subclasses call initWithDuration, run what they show in onEnter, and call finish().
    static TransitionScene* create(float duration, Scene* scene);

    // REQUIRES: scene is not null and is not the running scene.
    bool initWithDuration(float duration, Scene* scene);

    Scene* getInScene() const { return inScene_; }
    Scene* getOutScene() const { return outScene_; }
    float getDuration() const { return duration_; }

    // Hides the out scene, shows the in scene and asks the director for the in scene.
    void finish();
    void hideOutShowIn();

    bool isTransition() const override { return true; }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(DrawList& list, const AffineTransform& transform) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override;
    const char* typeName() const override { return "TransitionScene"; }
    virtual bool isInSceneOnTop() const { return true; }

    Scene* inScene_ = nullptr;   // retained
    Scene* outScene_ = nullptr;  // retained
    float duration_ = 0;

private:
    bool finishAfterDuration_ = false;
};

}  // namespace engine
