/*
 * Covers the two scenes with a coloured layer whose single action sequence drives the transition:
 * fade in, swap the scenes, fade out, finish.
 */
#include "scene/TransitionFade.h"

#include <climits>

#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "scene/LayerColor.h"

namespace engine {
namespace {

// The covering layer's tag among the transition's own children.
constexpr int kFadeLayerTag = 0x7ade;

}  // namespace

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* t = new TransitionFade();
    if (!t->initWithDuration(duration, scene)) {
        t->release();
        return nullptr;
    }
    t->color_ = color;
    t->autorelease();
    return t;
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    // The in scene is drawn over the out scene, so it would show from the first frame if it were
    // not hidden until the swap.
    inScene_->setVisible(false);
    LayerColor* layer = LayerColor::create(Color4B(color_, 0));
    // The layer starts with alpha 0, and its top Z order keeps it above both scenes.
    addChild(layer, INT_MAX, kFadeLayerTag);
    float half = duration_ / 2;
    layer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                      FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kFadeLayerTag);
}

LayerColor* TransitionFade::getFadeLayer() const { return static_cast<LayerColor*>(getChildByTag(kFadeLayerTag)); }

}  // namespace engine
