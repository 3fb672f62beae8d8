/*
 * Darkens the old scene by setting the opacity of one tagged layer from the time since the start.
 * The layer is looked up by its tag and no pointer to it is kept, so a scene without it is passed
 * over. Ending and cancelling both remove it.
 */
#include "SceneFadeOut.h"

#include "scene/LayerColor.h"
#include "scene/Scene.h"

SceneFadeOut* SceneFadeOut::create(float duration) {
    auto* half = new SceneFadeOut();
    if (!half->init(duration)) {
        half->release();
        return nullptr;
    }
    half->autorelease();
    return half;
}

int SceneFadeOut::opacityAt(float elapsed, float duration) {
    if (!(duration > 0) || elapsed + sceneChangeTolerance >= duration) return 255;
    if (!(elapsed > 0)) return 0;
    // 0.1 s of 0.3 s gives 85; the tolerance keeps a sum just short of that from truncating to 84.
    return static_cast<int>((elapsed + sceneChangeTolerance) * 255 / duration);
}

void SceneFadeOut::StartChange() {
    SceneOutChange::StartChange();
    if (!scene) return;
    removeLayer();  // a half started again keeps one layer
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 0)), layerZOrder, layerTag);
}

bool SceneFadeOut::onUpdate(float now) {
    if (scene) {
        if (engine::Node* layer = scene->getChildByTag(layerTag))
            layer->setOpacity(static_cast<uint8_t>(opacityAt(now, duration)));
    }
    return true;
}

void SceneFadeOut::onEndChange() {
    // Removed before the end callback, which may set another scene on this half.
    removeLayer();
    SceneOutChange::onEndChange();
}

void SceneFadeOut::cancelChange() {
    SceneOutChange::cancelChange();
    removeLayer();
}

void SceneFadeOut::removeLayer() {
    if (!scene) return;
    if (engine::Node* layer = scene->getChildByTag(layerTag)) scene->removeChild(layer, true);
}
