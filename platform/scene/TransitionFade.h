#pragma once
// The plain fade between two scenes: over the first half of the duration a layer of the colour
// covers the out scene, then the in scene is shown and the layer fades away over the second half;
// the transition then finishes. Main thread only.
//
//   Director::getInstance()->replaceScene(TransitionFade::create(1.0f, UpdatePreloadLayer::createScene()));

#include "scene/TransitionScene.h"

namespace engine {

class LayerColor;

class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color = Color3B::BLACK);

    void onEnter() override;
    void onExit() override;

    // The covering layer while the fade runs, or nullptr.
    LayerColor* getFadeLayer() const;

protected:
    TransitionFade() = default;
    const char* typeName() const override { return "TransitionFade"; }

private:
    Color3B color_;
};

}  // namespace engine
