/*
 * Each overlay carries its own timer, a delay followed by a callback, run as an action on the
 * overlay. Removing the overlay with cleanup before the delay ends drops that action too, so an
 * answered request queues no connection-lost notice.
 */
#include "Wait.h"

#include <cmath>

#include "Message.h"
#include "ReceiveMessagePool.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "base/Log.h"
#include "scene/Director.h"
#include "scene/Scene.h"

Wait* Wait::addWaitLayer(float seconds) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return nullptr;
    // Tested before the sign, because NaN is never less than 0 and would pass the next test.
    if (!std::isfinite(seconds)) {
        ENGINE_LOGE("Wait::addWaitLayer: %g seconds; waiting %g", seconds, offlineSeconds);
        seconds = offlineSeconds;
    }
    if (seconds < 0) seconds = 0;
    Wait* overlay = Wait::create();
    if (!overlay) return nullptr;
    running->addChild(overlay, waitZOrder, waitTag);
    // Compared after the corrections above, so a NaN or infinite time also ends in the notice.
    const bool declaresLoss = seconds == offlineSeconds;
    overlay->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create([overlay, declaresLoss] {
                                     // The overlay that ran out goes, not whichever other one carries the tag.
                                     overlay->removeFromParentAndCleanup(true);
                                     if (declaresLoss)
                                         ReceiveMessagePool::GetInstance()->AddRecevieMessage(Message::makeOutLine());
                                 })));
    return overlay;
}

void Wait::removeWaitLayer() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) return;
    if (engine::Node* overlay = running->getChildByTag(waitTag)) running->removeChild(overlay, true);
}
