#include "PopupLayer.h"

#include <cmath>

#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "scene/Node.h"

namespace {

// Scales and fades the node to the target over the duration, then calls done.
engine::Node* animate(const char* name, engine::Node* node, float duration, float scale, uint8_t opacity,
                      std::function<void()> done) {
    if (!node) {
        ENGINE_LOGE("%s: the node is null", name);
        return nullptr;
    }
    if (!std::isfinite(duration) || duration < 0) duration = 0;
    node->stopActionByTag(popupActionTag);
    engine::FiniteTimeAction* action =
        engine::Spawn::create(engine::ScaleTo::create(duration, scale), engine::FadeTo::create(duration, opacity));
    if (done) action = engine::Sequence::create(action, engine::CallFunc::create(std::move(done)));
    action->setTag(popupActionTag);
    node->runAction(action);
    return node;
}

}  // namespace

engine::Node* PopupLayer(engine::Node* node, float duration, float startScale, uint8_t startOpacity,
                         std::function<void()> done) {
    if (node) {
        node->setScale(startScale);
        node->setOpacity(startOpacity);
    }
    return animate("PopupLayer", node, duration, 1.0f, 255, std::move(done));
}

engine::Node* DestroyLayer(engine::Node* node, float duration, float endScale, uint8_t endOpacity,
                           std::function<void()> done) {
    return animate("DestroyLayer", node, duration, endScale, endOpacity, std::move(done));
}

engine::Node* openPopup(engine::Node* node, std::function<void()> done) {
    return PopupLayer(node, popupSeconds, popupScale, popupOpacity, std::move(done));
}

engine::Node* closePopup(engine::Node* node, std::function<void()> done) {
    return DestroyLayer(node, popupSeconds, popupScale, popupOpacity, std::move(done));
}
